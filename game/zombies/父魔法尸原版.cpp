/*
 * Drives a caster that alternates between walking and casting. Each frame takes one branch
 * according to the animation playing, and the end of a walk starts the matching cast. 已射击 carries
 * over between frames, so one pass through an attack animation gives one bullet.
 */
#include "game/zombies/父魔法尸原版.h"

#include "engine/core/Resources.h"
#include "engine/core/SceneTree.h"
#include "game/battle/mk.h"
#include "game/battle/父子弹.h"
#include "game/zombies/敌人出弹.h"

void 父魔法尸原版::on_ready() {
    父僵尸原版::on_ready();
    if (auto* ap = 动画())
        ap->animation_finished.connect([this](const std::string& n) { _on_animation_finished(n); }, this);
}

void 父魔法尸原版::on_process(double delta) {
    auto* ap = _帧开始(0.2);
    if (!ap) return;
    const std::string 现在 = ap->current_animation();
    const double p = 当前动画位置;
    if (现在 == 攻击类型) _施法(现在, p);
    else if (现在 == 行走类型) {
        if (普通滑行窗口(p)) _移动(delta);
    } else if (现在 == 吃类型) {
        _按窗口咬(p, {1, 1.1, 1.2}, {2.75, 2.85, 2.95});
    }
}

void 父魔法尸原版::_施法(const std::string& 现在, double p) {
    // Positions below 0.5 re-arm the staff and 0.6667 to 1 fires: a frame at 0.7 shoots, the next
    // at 0.75 finds 已射击 set.
    if (p > 0 && p < 重装结束) 已射击 = false;
    if (p < 施法开始 || p > 施法结束 || 已射击) return;
    已射击 = true;
    const char* 模板 = 魔法尸子弹;
    if (现在 == "攻击_狂暴") {
        模板 = 魔法尸子弹狂暴;
        // The count starts at 1, so two casts raise it to 3; the third calls _被击败 and still sends
        // its bullet below.
        if (狂暴次数 < 狂暴施法上限) ++狂暴次数;
        else _被击败();
    }
    敌人出弹(*this, 模板, 法杖, 行数, 僵尸阵营);
}

void 父魔法尸原版::_on_animation_finished(const std::string& 动画名) {
    auto* ap = 动画();
    if (!ap || 已倒下) return;
    if (动画名 == "行走_魔法尸") {
        ap->play("攻击_魔法尸");
    } else if (动画名 == "行走_狂暴") {
        攻击类型 = "攻击_狂暴";
        ap->play("攻击_狂暴");
    } else if (动画名 == "进入狂暴") {
        ap->play(行走类型);
    }
}

void 父魔法尸原版::_掉手() {
    _掉手部件("原版动画/右胳膊上1", {"原版动画/右胳膊下", "原版动画/右手"});
}

void 父魔法尸原版::_隐藏原版头() {
    _部件可见({"原版动画/头1", "原版动画/头1/眼白", "原版动画/下颚", "原版动画/帽子1"}, false);
}

void 父魔法尸原版::_显示原版头() {
    _部件可见({"原版动画/头1", "原版动画/头1/眼白", "原版动画/下颚", "原版动画/帽子1"}, true);
}
