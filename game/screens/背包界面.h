#pragma once
// The backpack: item cells (父道具格子) that show their description in the panel "介绍" when the
// mouse enters them; it only displays. As its own screen its close button "关闭按钮" leads to the
// main menu; as the main menu's overlay it hides it. The button script 背包 leads to the screen.
#include <string>

#include "engine/core/Node2D.h"

class 背包界面 : public eng::Node2D {
    ENG_NODE(背包界面)
public:
    explicit 背包界面(std::string name = "背包界面") : eng::Node2D(std::move(name)) {}

    static constexpr const char* 路径 = "资源/UI/背包/背包界面";

    void _on_关闭按钮_button_up();

protected:
    背包界面(const 背包界面&) = default;
    void on_ready() override;
};

/// An item cell: its title "标题", picture "图标", text "内容" and state icon "使用状态" (hidden while
/// usable, else the picture of its state), and an area that reports the mouse (in the main menu's
/// overlay, which stops the mouse from reaching the menu, a control "悬停" over the cell does).
class 父道具格子 : public eng::Node2D {
    ENG_NODE(父道具格子)
public:
    explicit 父道具格子(std::string name = "父道具格子", std::string 状态 = "使用中")
        : eng::Node2D(std::move(name)), 使用状态(std::move(状态)) {}

    /// "使用", "使用中" or "已使用".
    std::string 使用状态;
    static constexpr const char* 使用 = "资源/UI/背包/使用";
    static constexpr const char* 使用中 = "资源/UI/背包/使用中";
    static constexpr const char* 已使用 = "资源/UI/背包/已使用";

    /// Copies the cell into the holding screen's panel "介绍" and shows it.
    void _on_area_mouse_entered();

protected:
    父道具格子(const 父道具格子&) = default;
    void on_ready() override;
};

/// The backpack button: the normal click on the press of its button "背包", the backpack screen on release.
class 背包 : public eng::Node2D {
    ENG_NODE(背包)
public:
    explicit 背包(std::string name = "背包") : eng::Node2D(std::move(name)) {}

protected:
    背包(const 背包&) = default;
    void on_ready() override;
};
