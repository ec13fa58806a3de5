#pragma once
// The loss screen: its animation "僵尸进家" plays over the paused battle; when it ends, the
// battle's game-over panel "游戏结束界面" shows, whose button leaves the battle.
#include <string>

#include "engine/core/Node2D.h"

namespace eng {
class AnimationPlayer;
}

class 僵尸进家界面 : public eng::Node2D {
    ENG_NODE(僵尸进家界面)
public:
    explicit 僵尸进家界面(std::string name = "僵尸进家界面");
    /// Shows the animation "僵尸进家" (playing it again while it runs lets it run on).
    void _动画播放();
    void _on_animation_finished(const std::string& 动画名);

protected:
    僵尸进家界面(const 僵尸进家界面&) = default;
    void on_ready() override;

private:
    eng::AnimationPlayer* 动画() const;
};
