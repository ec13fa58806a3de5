#pragma once
// The fire pea: its hit particles are a flame segment that plays the fire-pea sound and burns
// nothing (the pea's own hit is its whole damage); when something hides the pea it releases its
// fire effect, when its scene has one.
#include "engine/core/AnimationPlayer.h"
#include "game/battle/父子弹.h"
#include "game/plants/爆炸载体.h"

class 火豌豆子弹 : public 父子弹 {
    ENG_NODE(火豌豆子弹)
public:
    explicit 火豌豆子弹(std::string name = "火豌豆子弹") : 父子弹(std::move(name)) {}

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

/// The flame a fire pea leaves where it hits: a flame segment told what it touched; its setup plays
/// the fire-pea sound.
class 火豌豆粒子 : public 父火爆辣椒爆炸, public 碰到物品记录 {
    ENG_NODE(火豌豆粒子)
public:
    explicit 火豌豆粒子(std::string name = "火豌豆粒子") : 父火爆辣椒爆炸(std::move(name)) {}

protected:
    火豌豆粒子(const 火豌豆粒子&) = default;
    void on_ready() override;
};
