#pragma once
// The general pea-shooter head: it checks its row on a repeating timer, attacks while an enemy is in
// view, and fires one projectile of `子弹` each attack cycle once the attack passes 1 s. In manual
// mode the player clicks the plant to fire; a cooldown bar runs down and each shot may cost sun. A
// one-shot head leaves with its body after its first shot.
// Children (made by its template): "AnimationPlayer" with "摇摆" and "攻击", the shot sound "发射",
// the muzzle "头/头/嘴", the timer "判断有僵尸时钟" and, in manual mode, the bar "冷却进度条".
#include <string>

#include "engine/core/AnimationPlayer.h"
#include "game/battle/找过的节点.h"
#include "game/plants/父植物.h"

namespace eng {
class ProgressBar;
} // namespace eng

class 父豌豆射手头 : public 父植物头 {
    ENG_NODE(父豌豆射手头)
public:
    explicit 父豌豆射手头(std::string name = "头") : 父植物头(std::move(name)) {}

    /// Speed of the clicked attack and of the idle after it.
    static constexpr double 手动动画速度 = 1.7;
    /// What the cooldown bar loses each frame.
    static constexpr int 冷却每帧 = 2;

    // --- settings of each scene ---
    /// Projectile template path.
    std::string 子弹;
    /// "整行" (in view anywhere in the row) or "3格" (less than 320 px ahead).
    std::string 判定距离 = "整行";
    bool 一次性 = false;
    int 冷却时间 = 0;
    int 手动技能价格 = 0;

    // --- fields ---
    bool 已攻击 = false;
    bool 有僵尸 = false;
    bool 冷却完成 = true;
    bool 可以释放技能 = false;
    bool 攻击状态 = false;
    double 当前动画位置 = 0;

    virtual void _on_判断有僵尸时钟_timeout();
    /// The manual fire request of a click on the body.
    void _动画播放攻击() override;
    void _动画播放摇摆() override;
    void _动画停止() override;
    void _进入冷却();

    eng::AnimationPlayer* 动画() const;
    eng::ProgressBar* 冷却进度条() const;

protected:
    父豌豆射手头(const 父豌豆射手头&) = default;
    void on_ready() override;
    void on_process(double delta) override;
    /// One frame of the cooldown bar, and whether a click may fire now (cooled and sun enough).
    void _冷却一帧();
    void _移除本体();

private:
    void _发射一颗();
    // Asked for every frame.
    mutable 找过的节点<eng::AnimationPlayer> 动画_;
    mutable 找过的节点<eng::ProgressBar> 冷却进度条_;
};

/// The snow pea's head (also the head of the snow-pea lawnmower).
class 父寒冰射手头 : public 父豌豆射手头 {
    ENG_NODE(父寒冰射手头)
public:
    explicit 父寒冰射手头(std::string name = "头") : 父豌豆射手头(std::move(name)) {}

protected:
    父寒冰射手头(const 父寒冰射手头&) = default;
};

class 保龄球射手头 : public 父豌豆射手头 {
    ENG_NODE(保龄球射手头)
public:
    explicit 保龄球射手头(std::string name = "头") : 父豌豆射手头(std::move(name)) {}

protected:
    保龄球射手头(const 保龄球射手头&) = default;
};

class 父保龄球射手头 : public 父豌豆射手头 {
    ENG_NODE(父保龄球射手头)
public:
    explicit 父保龄球射手头(std::string name = "头") : 父豌豆射手头(std::move(name)) {}

protected:
    父保龄球射手头(const 父保龄球射手头&) = default;
};

class 樱桃保龄球射手头 : public 父保龄球射手头 {
    ENG_NODE(樱桃保龄球射手头)
public:
    explicit 樱桃保龄球射手头(std::string name = "头") : 父保龄球射手头(std::move(name)) {}

protected:
    樱桃保龄球射手头(const 樱桃保龄球射手头&) = default;
};

/// The small-puff bowling head paces its animation 1.1 times faster.
class 小喷菇保龄球射手头 : public 父保龄球射手头 {
    ENG_NODE(小喷菇保龄球射手头)
public:
    explicit 小喷菇保龄球射手头(std::string name = "头") : 父保龄球射手头(std::move(name)) {}
    static constexpr double 动画倍率 = 1.1;

protected:
    小喷菇保龄球射手头(const 小喷菇保龄球射手头&) = default;
    void on_ready() override;
};

/// The snow pea's head animation player: twice the normal pace.
class 寒冰射手动画 : public eng::AnimationPlayer {
    ENG_NODE(寒冰射手动画)
public:
    explicit 寒冰射手动画(std::string name = "AnimationPlayer") : eng::AnimationPlayer(std::move(name)) {}

protected:
    void on_ready() override { set_speed_scale(2); }
};
