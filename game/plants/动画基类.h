#pragma once
// Animation players that take their pace from mk when they are set up: projectiles, plant bodies, heads.
#include "engine/core/AnimationPlayer.h"

class 父子弹动画 : public eng::AnimationPlayer {
    ENG_NODE(父子弹动画)
public:
    explicit 父子弹动画(std::string name = "AnimationPlayer") : eng::AnimationPlayer(std::move(name)) {}

protected:
    void on_ready() override;
};

class 父植物动画 : public eng::AnimationPlayer {
    ENG_NODE(父植物动画)
public:
    explicit 父植物动画(std::string name = "AnimationPlayer") : eng::AnimationPlayer(std::move(name)) {}

protected:
    void on_ready() override;
};

class 父植物头动画 : public eng::AnimationPlayer {
    ENG_NODE(父植物头动画)
public:
    explicit 父植物头动画(std::string name = "AnimationPlayer") : eng::AnimationPlayer(std::move(name)) {}

protected:
    void on_ready() override;
};
