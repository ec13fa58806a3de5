/*
 * Runs the shooter in three parts: the timer stores the nearest enemy, the end of an animation
 * reads it to choose sway or attack, and the frame step fires as the attack passes its windows.
 * The stored enemy only opens the attack; it is not handed to the projectile.
 */
#include "game/plants/父猫尾草头.h"

#include "engine/core/Timer.h"
#include "game/battle/mk.h"
#include "game/plants/放子弹.h"

void 父猫尾草头::on_ready() {
    // _接查看时钟 stops a display copy's timer.
    _接查看时钟([this] { _on_判断有僵尸时钟_timeout(); });
    动画 = eng::Ref<eng::AnimationPlayer>(get<eng::AnimationPlayer>("AnimationPlayer"));
    if (auto* ap = 动画.get()) {
        ap->animation_finished.connect([this](const std::string& 名) { _on_animation_finished(名); }, this);
        ap->play("摇摆");
    }
}

void 父猫尾草头::_on_判断有僵尸时钟_timeout() {
    if (在植物预览中()) {
        if (auto* t = get<eng::Timer>("判断有僵尸时钟")) t->stop();
        return;
    }
    Mk* m = mk();
    eng::Node* 敌 = m ? m->取最近的僵尸() : nullptr;
    // A look that finds nobody clears the old target, so the next sway repeats. An attack already
    // playing still runs to its end.
    最近的僵尸 = 敌 ? 敌->ref() : eng::Ref<eng::Node>();
}

void 父猫尾草头::_on_animation_finished(const std::string& 名) {
    auto* ap = 动画.get();
    if (!ap) return;
    if (名 == "攻击") ap->play("摇摆", 1);
    else if (名 == "摇摆") ap->play(最近的僵尸.get() ? "攻击" : "摇摆", 最近的僵尸.get() ? 2 : 1);
}

void 父猫尾草头::on_process(double) {
    // Two shots an attack, each in its window.
    static const std::vector<射击窗口> 窗口 = {
        {0, 0.1, false}, {0.8333, 0.9333, true, 0}, {1, 1.1, false}, {1.6667, 1.7667, true, 1}};
    auto* ap = 动画.get();
    if (!ap) return;
    auto 段 = 跟踪_.前进(*ap, "攻击");
    当前动画位置 = ap->current_position();
    跑窗口(段, 窗口, 已攻击, [this](int) { _发射子弹(); });
}

void 父猫尾草头::_发射子弹() {
    Mk* m = mk();
    if (!m) return;
    m->音效播放(m->发射音效);
    // Without a muzzle node the shot leaves from the head's own position.
    auto* 口 = get<eng::Node2D>("原版动画/CattailTail2");
    放子弹(m->子弹.get(), 子弹, {口 ? 口->global_position() : global_position(), 0, 僵尸阵营});
}

void 父猫尾草头::_动画停止() {
    if (auto* ap = 动画.get()) ap->stop();
}
