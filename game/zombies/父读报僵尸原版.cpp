/*
 * Lets the newspaper zombie walk on after its shock and sets its playback speed from the current
 * animation. Movement and bites come from the shared frame step.
 */
#include "game/zombies/父读报僵尸原版.h"

void 父读报僵尸原版::on_ready() {
    父僵尸原版::on_ready();
    if (auto* ap = 动画())
        ap->animation_finished.connect(
            [this](const std::string& n) {
                if (n == "震惊")
                    if (auto* a = 动画()) a->play(行走类型);
            },
            this);
}

void 父读报僵尸原版::_动画速度校正() {
    auto* ap = 动画();
    if (!ap) return;
    const std::string 现在 = ap->current_animation();
    const double f = 随机动画倍率 * 属性变速倍率;
    // With a combined factor of 0.5, the shock plays at 0.5, while walking or eating without the
    // paper plays at 1.
    if (现在 == "震惊") ap->set_speed_scale(f);
    else if (现在 == 行走类型) ap->set_speed_scale(现在 == "行走_无报纸" ? f * 生气倍率 : f);
    else if (现在 == 吃类型) ap->set_speed_scale(现在 == "吃_无报纸" ? f * 生气倍率 : f);
}

void 父读报僵尸原版::on_process(double delta) { _原版帧(delta, 0.2, 普通滑行窗口); }

void 父读报僵尸原版::_掉手() {
    // Ends repeated calls before they touch the hands, which the first call frees after the arm
    // has dropped.
    if (掉手状态) return;
    _掉手部件("原版动画/ZombiePaperLeftarmUpper", {"原版动画/ZombiePaperLeftarmLower", "原版动画/ZombiePaperHands"});
    if (auto* 手 = get_node_or_null("原版动画/ZombiePaperHands")) 手->queue_free();
}

void 父读报僵尸原版::_隐藏原版头() {
    _部件可见({"原版动画/animHair", "原版动画/animHead1/原版头", "原版动画/animHeadJaw", "原版动画/animHairpiece",
              "原版动画/animHeadPupils", "原版动画/animHeadGlasses"},
             false);
}

void 父读报僵尸原版::_显示原版头() {
    _部件可见({"原版动画/animHead1", "原版动画/animHair", "原版动画/animHead1/原版头", "原版动画/animHeadJaw",
              "原版动画/animHairpiece", "原版动画/animHeadGlasses"},
             true);
}
