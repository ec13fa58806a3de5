/*
 * Plugs the imp's part names and glide window into the shared frame step of its base, and removes
 * the zombie as soon as one of its animations finishes.
 */
#include "game/zombies/父小鬼僵尸原版.h"

void 父小鬼僵尸原版::on_ready() {
    父僵尸原版::on_ready();
    if (auto* ap = 动画()) ap->animation_finished.connect([this](const std::string&) { _移除(); }, this);
}

void 父小鬼僵尸原版::on_process(double delta) { _原版帧(delta, 0.5, 在滑行窗口); }

void 父小鬼僵尸原版::_掉手() {
    _掉手部件("原版动画/ZombieImpOuterarmUpper", {"原版动画/ZombieOuterarmLower"});
}

void 父小鬼僵尸原版::_隐藏原版头() {
    _部件可见({"原版动画/animHead1/原版头", "原版动画/animHead2"}, false);
}

void 父小鬼僵尸原版::_显示原版头() {
    _部件可见({"原版动画/animHead1", "原版动画/animHead1/原版头", "原版动画/animHead2"}, true);
}
