#pragma once
// The day sleep every mushroom head shares (the ice-shroom's too): a head is awake at night or once
// it has had coffee, and asleep by day otherwise. Its state shows in its animation: asleep
// "摇摆_睡眠" with the sleep picture "睡眠动画" shown, swaying "摇摆", attacking "攻击"; every change
// happens at the end of an animation, so a woken head finishes its sleeping cycle and sways once
// before it may attack, and an awake head without coffee falls asleep at the end of a sway.
// Children: the animation player it drives (its own "AnimationPlayer" unless `动画` is set first),
// "睡眠动画".
#include <string>

#include "engine/core/AnimationPlayer.h"
#include "game/plants/父植物.h"

class 日间睡眠头 : public 父植物头 {
public:
    explicit 日间睡眠头(std::string name) : 父植物头(std::move(name)) {}

    /// The player it drives.
    eng::Ref<eng::AnimationPlayer> 动画;
    /// The last target test found something to attack.
    bool 有僵尸 = false;
    /// Speed of "攻击" (the starfruit puff-shroom attacks at 1).
    double 攻击速度 = 2;

    /// Night, or coffee.
    bool 醒着() const;
    eng::AnimationPlayer* 动画播放器() const { return 动画.get(); }
    /// The day-sleep step at the end of an animation of `动画`.
    virtual void _on_animation_finished(const std::string& 名);
    void _动画停止() override;

protected:
    日间睡眠头(const 日间睡眠头&) = default;
    /// Takes its own player when the scene set none, wires its end notice and plays the first
    /// animation: "摇摆_睡眠" with the sleep picture when asleep, else "摇摆".
    void _睡眠开始();
    /// An awake sway ended: attack when there is something to attack, else sway again.
    virtual void _醒着摇摆结束();
    void _显示睡眠(bool 显示);
};
