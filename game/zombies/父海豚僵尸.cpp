/*
 * Takes the rider from its first walk to the ride and on to the walk without a dolphin. Each
 * finished dive or jump changes the walk animation and the speed and turns the body area back on.
 * The frame step then makes up the drawn movement before the shared step runs.
 */
#include "game/zombies/父海豚僵尸.h"

#include "game/battle/mk.h"

void 父海豚僵尸::on_ready() {
    父僵尸原版::on_ready();
    if (Mk* m = mk()) m->音效播放(m->海豚僵尸登场音效);
    if (auto* ap = 动画())
        ap->animation_finished.connect([this](const std::string& n) { _on_animation_finished(n); }, this);
}

void 父海豚僵尸::on_process(double delta) {
    if (auto* ap = 动画()) {
        const std::string 现在 = ap->current_animation();
        const double p = ap->current_position();
        // Only the first second of the new walk qualifies, and the flag keeps a looping walk from
        // shifting the body again.
        if (!位置校正状态1 && 现在 == "行走_骑海豚" && p < 1) {
            位置校正状态1 = true;
            set_position(position() - eng::Vec2{跳水位移, 0});
        }
        if (!位置校正状态2 && 现在 == "行走_无海豚" && p < 1) {
            位置校正状态2 = true;
            set_position(position() - eng::Vec2{跳起位移, 0});
        }
    }
    _原版帧(delta, 0.2, 普通滑行窗口);
}

void 父海豚僵尸::_on_animation_finished(const std::string& 动画名) {
    auto* ap = 动画();
    if (动画名 == "跳水") {
        行走类型 = "行走_骑海豚";
        if (ap) ap->play(行走类型);
        移动速度 *= 骑行倍率;
        _身体区域开(true);
    } else if (动画名 == "跳起") {
        行走类型 = "行走_无海豚";
        if (ap) ap->play(行走类型);
        // The factors multiply: a scene speed of 10 becomes 30 on the dolphin and 9 afterwards.
        移动速度 *= 跳后倍率;
        _身体区域开(true);
    }
}

void 父海豚僵尸::_掉手() {
    _掉手部件("原版动画/ZombieDolphinriderOuterarmUpper", {"原版动画/ZombieOuterarmLower", "原版动画/ZombieOuterarmHand"});
}

void 父海豚僵尸::_隐藏原版头() { _部件可见({"原版动画/animHead1/原版头", "原版动画/animHead2"}, false); }

void 父海豚僵尸::_显示原版头() { _部件可见({"原版动画/animHead1/原版头", "原版动画/animHead2"}, true); }
