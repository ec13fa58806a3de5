#pragma once
// The fire pea: when it is hidden (its hit hides it) it releases its flame; the flame is a short
// ash of the plants' side that scorches what it touches and plays the fire-pea sound.
#include "engine/core/AnimationPlayer.h"
#include "game/battle/父子弹.h"
#include "game/battle/父灰烬.h"

class 火豌豆子弹 : public 父子弹 {
    ENG_NODE(火豌豆子弹)
public:
    explicit 火豌豆子弹(std::string name = "火豌豆子弹") : 父子弹(std::move(name)) {}
    void _子弹碰撞僵尸后处理(eng::Node* 目标) override;

protected:
    火豌豆子弹(const 火豌豆子弹&) = default;
    void on_hidden() override;

private:
    bool 已释放_ = false;
};

/// The fire pea's animation player (the bullet pace).
class 火豌豆子弹动画 : public eng::AnimationPlayer {
    ENG_NODE(火豌豆子弹动画)
public:
    explicit 火豌豆子弹动画(std::string name = "AnimationPlayer") : eng::AnimationPlayer(std::move(name)) {}

protected:
    void on_ready() override;
};

/// The flame a fire pea leaves: an ash of the plants' side that lives for its animation.
class 火豌豆粒子 : public 父灰烬 {
    ENG_NODE(火豌豆粒子)
public:
    explicit 火豌豆粒子(std::string name = "火豌豆粒子") : 父灰烬(std::move(name)) { 类型 = "本体灰烬"; }
    eng::Ref<eng::Node> 碰到物品;
    double 动画速度 = 1;

protected:
    火豌豆粒子(const 火豌豆粒子&) = default;
    void on_ready() override;
};
