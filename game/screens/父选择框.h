#pragma once
// A settings check box: its button "选择框" and the icon "选择框/图标", whose picture is the state
// (ticked exactly when it shows `勾选图标`). A press flips it, the release saves it (Saved选择框,
// file named after the node), and it loads itself when it enters the tree. Each kind reacts when
// the icon's picture changes, by a press or by a load that changes it; a box shared by the main
// menu's settings window and the pause menu bears one node name and so one file.
#include <string>

#include "engine/core/Node2D.h"

class 父选择框 : public eng::Node2D {
    ENG_NODE(父选择框)
public:
    explicit 父选择框(std::string name = "父选择框") : eng::Node2D(std::move(name)) {}

    static constexpr const char* 勾选图标 = "资源/UI/options_checkbox1";
    static constexpr const char* 未勾选图标 = "资源/UI/options_checkbox0";

    /// The icon shows the ticked picture.
    bool 已勾选() const;
    /// Sets the state as a press would (the flag, the picture, the reaction), without saving.
    void 设为(bool 勾选);

    void _on_选择框_button_down();
    void _on_选择框_button_up();
    void _自我保存();
    void _自我读取();

protected:
    父选择框(const 父选择框&) = default;
    void on_enter_tree() override;
    void on_ready() override;
    /// What the kind does when the icon turns ticked (true) or unticked (false).
    virtual void _图标变化(bool /*勾选*/) {}
};

/// Full screen when ticked; the 1600 × 900 window when unticked.
class 全屏选择框 : public 父选择框 {
    ENG_NODE(全屏选择框)
public:
    explicit 全屏选择框(std::string name = "全屏选择框") : 父选择框(std::move(name)) {}

protected:
    全屏选择框(const 全屏选择框&) = default;
    void _图标变化(bool 勾选) override;
};

/// Ticked: the live battle's mowers are removed (the battle also checks at the start of play).
class 清空小推车选择框 : public 父选择框 {
    ENG_NODE(清空小推车选择框)
public:
    explicit 清空小推车选择框(std::string name = "清空小推车选择框") : 父选择框(std::move(name)) {}

protected:
    清空小推车选择框(const 清空小推车选择框&) = default;
    void _图标变化(bool 勾选) override;
};

/// Suns collect themselves while ticked (mk.自动收集阳光状态).
class 自动收集阳光选择框 : public 父选择框 {
    ENG_NODE(自动收集阳光选择框)
public:
    explicit 自动收集阳光选择框(std::string name = "自动收集阳光选择框") : 父选择框(std::move(name)) {}

protected:
    自动收集阳光选择框(const 自动收集阳光选择框&) = default;
    void _图标变化(bool 勾选) override;
};
