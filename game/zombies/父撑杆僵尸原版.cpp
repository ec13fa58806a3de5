/*
 * Moves the zombie by the name of the animation that is playing: a fast run, then a vault or a
 * stab, then a plain walk. The early-warning area picks the vault or the stab, and the handler for
 * finished animations turns either one into the walk. Two flags link these steps: one asks for a
 * position correction, the other records that it has been made.
 */
#include "game/zombies/父撑杆僵尸原版.h"

#include "engine/core/Resources.h"
#include "engine/core/SceneTree.h"
#include "game/battle/父子弹.h"
#include "game/plants/父植物.h"

void 父撑杆僵尸原版::on_ready() {
    父僵尸原版::on_ready();
    if (auto* n = get<eng::Node2D>("原版动画/ZombiePolevaulterOuterarmUpper")) n->look = 上臂贴图;
    _部件可见({"原版动画/ZombiePolevaulterPole2", "原版动画/ZombiePolevaulterPole"}, true);
    if (auto* ap = 动画()) {
        ap->set_speed_scale(奔跑动画倍率);
        ap->animation_finished.connect([this](const std::string& n) { _on_animation_finished(n); }, this);
    }
    动画速度初始 = 1;
    // The undivided speed is saved first, so the initial speed stays three times the speed used
    // from here on.
    移动速度初始 = 移动速度;
    移动速度 = 移动速度 / 3;
    if (auto* 区域 = get<eng::Area>("Area提前跳跃"))
        区域->area_entered.connect([this](eng::Area* a) { _on_area提前跳跃_area_entered(a); }, this);
}

void 父撑杆僵尸原版::_动画速度校正() {
    auto* ap = 动画();
    if (!ap) return;
    const std::string 现在 = ap->current_animation();
    // With a random factor of 1 and a status factor of 0.5, the run and the vault play at 1.5 and
    // everything else at 0.5.
    double f = 随机动画倍率 * 属性变速倍率;
    ap->set_speed_scale(现在 == "奔跑" || 现在 == "撑杆" ? f * 奔跑动画倍率 : f);
}

void 父撑杆僵尸原版::on_process(double delta) {
    auto* ap = _帧开始(0.5);
    if (!ap) return;
    const std::string 现在 = ap->current_animation();
    const double p = 当前动画位置;
    if (现在 == "奔跑") {
        if (p >= 0 && p <= 3.9) _移动(delta * 2);
    } else if (现在 == "行走") {
        if (p >= 0 && p <= 3.9) _移动(delta);
    } else if (现在 == "吃") {
        _按窗口咬(p, {1.1, 1.2, 1.3}, {2.0, 2.1, 2.2});
    }
}

void 父撑杆僵尸原版::_on_animation_finished(const std::string& 动画名) {
    auto* ap = 动画();
    if (动画名 == "倒下") {
        _移除();
    } else if (动画名 == "撑杆") {
        位置需要校正 = true;
        行走类型 = "行走";
        if (ap) ap->play("行走");
        有撑杆状态 = false;
        _身体区域开(true);
    } else if (动画名 == "攻击_刺") {
        位置需要校正 = false;
        行走类型 = "行走";
        if (ap) ap->play("行走");
        if (auto* 植物 = dynamic_cast<父植物*>(要刺的植物.get())) {
            if (tree() && tree()->resources().has(长矛模板)) {
                auto made = tree()->resources().instantiate(长矛模板);
                if (auto* 矛 = dynamic_cast<eng::Node2D*>(made.get())) {
                    // The plant's position is read first and applied after add_child, because a
                    // global position depends on the parent.
                    eng::Vec2 在 = 植物->global_position();
                    植物->add_child(std::move(made));
                    矛->set_global_position(在);
                }
            }
            // A plant with 300 hit points drops to 80, while one already at 80 or less is removed.
            if (植物->血量 > 刺后血量) 植物->血量 = 刺后血量;
            else 植物->queue_free();
        }
        有撑杆状态 = false;
        _身体区域开(true);
    }
}

void 父撑杆僵尸原版::_位置校正() {
    // Nothing here clears the first flag, so the shift happens at most once: 148.7 px to the left,
    // or to the right while charmed.
    if (位置校正状态 || !位置需要校正) return;
    位置校正状态 = true;
    set_position(position() + eng::Vec2{魅惑状态 ? 撑杆位移 : -撑杆位移, 0});
}

void 父撑杆僵尸原版::_on_area提前跳跃_area_entered(eng::Area* 区域) {
    if (!区域 || 区域->name() != "Area父植物" || 已倒下) return;
    auto* 植物 = dynamic_cast<父植物*>(父子弹::区域所属(区域));
    if (!植物 || 植物->无视) return;
    当前植物 = 植物->ref();
    if (植物->身高 == "贴地" || 名称 != "印第安僵尸") return;
    auto* ap = 动画();
    if (!ap) return;
    if (有撑杆状态) {
        if (植物->名称.find("坚果") != std::string::npos) {
            // A stab leaves the body where it stands, so it asks for no correction, unlike the
            // vault below.
            位置需要校正 = false;
            ap->play("攻击_刺");
            要刺的植物 = 植物->ref();
        } else {
            位置需要校正 = true;
            ap->play("撑杆");
        }
    } else {
        ap->play(吃类型);
    }
}

void 父撑杆僵尸原版::_掉手() {
    _掉手部件("原版动画/ZombiePolevaulterOuterarmUpper",
             {"原版动画/ZombiePolevaulterOuterarmLower", "原版动画/ZombieOuterarmHand"});
}

void 父撑杆僵尸原版::_隐藏里面的手臂() {
    _部件可见({"原版动画/ZombiePolevaulterInnerarmUpper", "原版动画/ZombiePolevaulterInnerarmLower",
              "原版动画/ZombiePolevaulterInnerhand", "原版动画/ZombiePolevaulterPole2", "原版动画/ZombiePolevaulterPole"},
             false);
}

void 父撑杆僵尸原版::_隐藏原版头() {
    _部件可见({"原版动画/animHead1/原版头", "原版动画/animHead2", "原版动画/animHair"}, false);
}

void 父撑杆僵尸原版::_显示原版头() {
    _部件可见({"原版动画/animHead1", "原版动画/animHead1/原版头", "原版动画/animHead2", "原版动画/animHair"}, true);
}
