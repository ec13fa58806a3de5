#pragma once
// The potato mine head: buried ("入土", repeating) it counts the ticks of "出土时钟"; at
// `出土等待时间` it rises ("出土", with its sound "出土音效") and is armed once that ends ("摇摆").
// From the tick of rising on, its light blinks faster the nearer a zombie stands (240 / distance)
// and a zombie in "Area攻击判定" sets it off: the body releases its blast and leaves (or, for a mine
// whose blast has an animation first, only the trigger node is hidden). A display copy never rises.
// Children: "AnimationPlayer" ("入土", "出土", "摇摆"), "原版" with the light
// "原版/灯/灯1/土豆雷指示灯", "出土音效", "Area攻击判定", "出土时钟".
#include <string>

#include "engine/core/AnimationPlayer.h"
#include "game/plants/父植物.h"

/// The mine's light: blinks "闪烁" at a speed; its blink may fire a projectile.
class 父土豆雷指示灯 : public eng::Node2D {
    ENG_NODE(父土豆雷指示灯)
public:
    explicit 父土豆雷指示灯(std::string name = "土豆雷指示灯") : eng::Node2D(std::move(name)) {}
    /// Projectile template path; empty = none.
    std::string 子弹;
    bool 闪烁时发射子弹 = false;

    /// Plays "闪烁" (again once it has ended).
    void _播放();
    void _播放速度修改(double 速度);
    /// Called by the "闪烁" track: one projectile of the body's camp and row at the point "点".
    void _发射子弹();

    eng::AnimationPlayer* 动画() const { return get<eng::AnimationPlayer>("AnimationPlayer"); }

protected:
    父土豆雷指示灯(const 父土豆雷指示灯&) = default;
};

class 父土豆雷头 : public 父植物头 {
    ENG_NODE(父土豆雷头)
public:
    explicit 父土豆雷头(std::string name = "头") : 父植物头(std::move(name)) {}

    // --- settings of each scene ---
    bool 碰到僵尸就爆炸 = true;
    bool 爆炸前有动画 = false;
    eng::Ref<eng::AnimationPlayer> 动画;
    eng::Ref<eng::Node2D> 技能触发节点;
    int 出土等待时间 = 15;
    eng::Ref<父土豆雷指示灯> 土豆雷指示灯;

    // --- state ---
    bool 可爆炸 = false;
    bool 有僵尸 = false;
    int 时间 = 0;
    bool 已出土 = false;
    double 僵尸最小距离 = -1;
    double 指示灯闪烁速度 = 1;

    /// A zombie right at the mine counts as this many px away (240 / 0 has no value).
    static constexpr double 最近距离 = 1;
    static constexpr double 闪烁满距 = 240;

    void _on_出土时钟_timeout();
    void _on_animation_finished(const std::string& 名);
    bool _可爆炸() const override { return 可爆炸; }

protected:
    父土豆雷头(const 父土豆雷头&) = default;
    void on_ready() override;
};
