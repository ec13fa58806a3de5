/*
 * Fits the common zombie's part names, glide window and eating factor of 2 to the shared steps of
 * its base, which do the moving and biting.
 */
#include "game/zombies/父普通僵尸原版.h"

void 父普通僵尸原版::on_ready() {
    父僵尸原版::on_ready();
    // Comes after the base set-up, so the screen door starts out hidden on this rig.
    _部件可见({"原版动画/animScreendoor/原版铁门"}, false);
    if (auto* ap = 动画())
        ap->animation_finished.connect([this](const std::string&) { _移除(); }, this);
}

void 父普通僵尸原版::_动画速度校正() { _行走和吃变速(2); }

void 父普通僵尸原版::on_process(double delta) { _原版帧(delta, 0.2, 在滑行窗口); }

void 父普通僵尸原版::_掉手() {
    _掉手部件("原版动画/ZombieOuterarmUpper", {"原版动画/ZombieOuterarmLower", "原版动画/ZombieOuterarmHand/手吃",
                                               "原版动画/ZombieOuterarmHand/手走"});
}

void 父普通僵尸原版::_隐藏原版头() {
    _部件可见({"原版动画/animHair", "原版动画/animHead1/原版头", "原版动画/animHead2", "原版动画/ZombieMustache",
              "原版动画/animTongue"},
             false);
}

void 父普通僵尸原版::_显示原版头() {
    _部件可见({"原版动画/animHead1", "原版动画/animHair", "原版动画/animHead1/原版头", "原版动画/animHead2"}, true);
}
