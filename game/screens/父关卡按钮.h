#pragma once
// A level button of a selection screen: released while unlocked, it records the level in mk (its
// scene path, its own name, the screen it stands on), unlocks its reward cards for the library and
// opens the level; it shows its clear mark once the level is cleared (its saved record, or the
// win's entry in mk.关卡按钮解锁数据). The unlock chain and the saving of the records are not
// built yet: every button is unlocked by its scene.
// Children (made by its template): the press control "关卡按钮" with its title "关卡按钮/关卡标题"
// and the clear mark "过关图标"; the owning screen holds the loading overlay "加载界面".
#include <string>

#include "engine/core/Node2D.h"

class 父关卡按钮 : public eng::Node2D {
    ENG_NODE(父关卡按钮)
public:
    explicit 父关卡按钮(std::string name = "父关卡按钮", std::string 关卡场景 = "");

    bool 已解锁 = false;
    bool 已过关 = false;
    std::string 解锁卡牌1, 解锁卡牌2, 解锁卡牌3;
    /// Path of the level scene.
    std::string 关卡场景;

    void _on_关卡按钮_button_down();
    void _on_关卡按钮_button_up();

protected:
    父关卡按钮(const 父关卡按钮&) = default;
    void on_enter_tree() override;
    void on_ready() override;

private:
    /// The selection screen the button stands on.
    eng::Node* 所在界面() const;
};
