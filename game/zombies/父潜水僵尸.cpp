/*
 * Switches between swimming and eating as the dive, surfacing and submerging animations finish.
 * Each switch sets the height together with the next animation, so the zombie is low while it
 * swims and normal while it eats.
 */
#include "game/zombies/父潜水僵尸.h"

void 父潜水僵尸::on_ready() {
    父僵尸原版::on_ready();
    if (auto* ap = 动画())
        ap->animation_finished.connect([this](const std::string& n) { _on_animation_finished(n); }, this);
}

void 父潜水僵尸::on_process(double delta) {
    // Shifts the body 30 px once, early in the first swim, before the shared step moves it.
    if (auto* ap = 动画(); ap && !位置校正状态 && ap->current_is("行走_潜水") && ap->current_position() < 1) {
        位置校正状态 = true;
        set_position(position() - eng::Vec2{跳水位移, 0});
    }
    _原版帧(delta, 0.2, 普通滑行窗口);
}

void 父潜水僵尸::_on_animation_finished(const std::string& 动画名) {
    auto* ap = 动画();
    if (动画名 == "跳水") {
        _生成水花_跳水();
        行走类型 = "行走_潜水";
        if (ap) ap->play(行走类型);
        身高 = "矮";
    }
    if (动画名 == "出水") {
        if (ap) ap->play(吃类型);
        身高 = "正常";
    }
    if (动画名 == "入水") {
        if (ap) ap->play(行走类型);
        身高 = "矮";
    }
}

void 父潜水僵尸::_掉头() {
    // Read before the base call, so that only the first loss of the head can spawn the fall.
    const bool 第一次 = !掉头状态;
    父僵尸原版::_掉头();
    // It sinks with its head: no defeat steps (a hit that already defeated it has spawned its fall).
    if (第一次 && !已倒下) _生成倒下动画();
}

void 父潜水僵尸::_掉手() {
    _掉手部件("原版动画/ZombieSnorkleOuterarmUpper", {"原版动画/ZombieOuterarmLower", "原版动画/ZombieOuterarmHand"});
}

void 父潜水僵尸::_隐藏原版头() {
    _部件可见({"原版动画/animHead1/原版头", "原版动画/animHead1/口", "原版动画/animHead1/管", "原版动画/animHead1/下巴",
              "原版动画/animHeadJaw"},
             false);
}

void 父潜水僵尸::_显示原版头() {
    _部件可见({"原版动画/animHead1/原版头", "原版动画/animHead1/口", "原版动画/animHead1/管", "原版动画/animHead1/下巴"},
             true);
}
