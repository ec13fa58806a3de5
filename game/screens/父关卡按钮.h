#pragma once
// A level button of a selection screen. The buttons of a screen stand in one holder in play order
// and form an unlock chain: at each tick of its timer "解锁时钟" a button unlocks once the button
// before it is cleared (the first always, unless its name holds "测试"; mini-game buttons always).
// Pressed while unlocked it shows the screen's loading overlay; released, it records the level in
// mk (its scene path, its own name, the screen it stands on), unlocks its reward cards for the card
// library and opens the level. It keeps its two flags in its own record (Saved关卡按钮, file named
// after the node): read when it enters the tree, written when it leaves.
// Children (made by its template): the press control "关卡按钮" with its title "关卡按钮/关卡标题",
// the player "AnimationPlayer" ("变彩色", "变黑白"), the clear mark "过关图标" and the timer
// "解锁时钟". The owning screen holds the loading overlay "加载界面" and the notice "未建成提示".
#include <memory>
#include <string>

#include "engine/core/Node2D.h"

namespace eng {
class Wait;
}

class 父关卡按钮 : public eng::Node2D {
    ENG_NODE(父关卡按钮)
public:
    explicit 父关卡按钮(std::string name = "父关卡按钮") : eng::Node2D(std::move(name)) {}

    // --- settings of each button scene ---
    bool 已解锁 = false;
    bool 已过关 = false;
    /// Loads its record on entering the tree and saves it on leaving; off, the scene's values stand.
    bool 自动保存 = true;
    /// Library cards unlocked when the level is launched ("" for none).
    std::string 解锁卡牌1, 解锁卡牌2, 解锁卡牌3;
    /// Path of the level scene: set by the subclass at setup, or by the mini-game rule.
    std::string 关卡场景;

    /// How long the screen says that a level is not built yet.
    static constexpr double 未建成提示时长 = 3.0;

    /// The setup: the mini-game rule (小游戏G关卡按钮 opens 资源/关卡小游戏/小游戏关卡_G); the
    /// subclasses set their own scene instead.
    virtual void _设置关卡场景();
    /// The chain step of "解锁时钟".
    void _on_解锁时钟_timeout();
    void _on_关卡按钮_button_down();
    void _on_关卡按钮_button_up();
    void _on_关卡按钮_mouse_entered();
    void _on_关卡按钮_mouse_exited();

protected:
    父关卡按钮(const 父关卡按钮&) = default;
    void on_enter_tree() override;
    void on_ready() override;
    void on_exit_tree() override;

private:
    /// The selection screen the button stands on.
    eng::Node* 所在界面() const;
    /// Plays "变彩色" or "变黑白".
    void 显示(bool 彩色);
};
