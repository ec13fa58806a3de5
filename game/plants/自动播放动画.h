#pragma once
// A player that starts one animation at its own setup, at a pace of its scene (the fuses of the
// one-shot plants): under a stopped plant it stands still until the plant is planted.
#include <string>

#include "engine/core/AnimationPlayer.h"

class 自动播放动画 : public eng::AnimationPlayer {
    ENG_NODE(自动播放动画)
public:
    explicit 自动播放动画(std::string name = "AnimationPlayer", std::string 动画名 = "", double 速度 = 1)
        : eng::AnimationPlayer(std::move(name)), 自动播放(std::move(动画名)), 速度(速度) {}
    std::string 自动播放;
    double 速度 = 1;

protected:
    自动播放动画(const 自动播放动画&) = default;
    void on_ready() override {
        set_speed_scale(速度);
        if (has_animation(自动播放)) play(自动播放);
    }
};
