/*
 * Plays one animation on request and, when that same animation ends, shows a sibling panel found
 * through the parent.
 */
#include "game/battle/僵尸进家界面.h"

#include "engine/core/AnimationPlayer.h"

僵尸进家界面::僵尸进家界面(std::string name) : eng::Node2D(std::move(name)) {
    // It plays over the paused battle.
    set_process_mode(eng::ProcessMode::Always);
}

eng::AnimationPlayer* 僵尸进家界面::动画() const { return get<eng::AnimationPlayer>("AnimationPlayer"); }

void 僵尸进家界面::on_ready() {
    if (auto* ap = 动画()) ap->animation_finished.connect([this](const std::string& n) { _on_animation_finished(n); }, this);
}

void 僵尸进家界面::_动画播放() {
    if (auto* ap = 动画()) ap->play("僵尸进家");
}

void 僵尸进家界面::_on_animation_finished(const std::string& 动画名) {
    // Another animation's end must not bring up the panel, and without a parent there is nowhere
    // to look for it.
    if (动画名 != "僵尸进家" || !parent()) return;
    if (auto* over = parent()->get<eng::Node2D>("游戏结束界面")) over->show();
}
