/*
 * Runs a mushroom head's sleeping and waking as a chain of animations. _睡眠开始 hooks the player's
 * end notice and plays the first one; each end then reads 醒着() afresh to choose the next, so a
 * change of state waits for the current animation to finish.
 */
#include "game/plants/日间睡眠头.h"

#include "game/battle/mk.h"

bool 日间睡眠头::醒着() const {
    Mk* m = mk();
    场景属性* s = m ? m->场景状态() : nullptr;
    // Without a scene state only coffee counts as awake.
    return 吃过咖啡 || (s && !s->白天);
}

void 日间睡眠头::_显示睡眠(bool 显示) {
    if (auto* z = get<eng::Node2D>("睡眠动画")) z->set_visible(显示);
}

void 日间睡眠头::_睡眠开始() {
    // A copy (the planting preview) drives its own player, never the one its original was given.
    eng::Node* 主 = owner() ? owner() : this;
    if (!动画.get() || !主->is_ancestor_of(动画.get()))
        动画 = eng::Ref<eng::AnimationPlayer>(get<eng::AnimationPlayer>("AnimationPlayer"));
    eng::AnimationPlayer* ap = 动画.get();
    _显示睡眠(false);
    if (!ap) return;
    ap->animation_finished.connect([this](const std::string& 名) { _on_animation_finished(名); }, this);
    if (!醒着()) {
        ap->play("摇摆_睡眠", 1);
        _显示睡眠(true);
    } else {
        ap->play("摇摆", 1);
    }
}

void 日间睡眠头::_on_animation_finished(const std::string& 名) {
    eng::AnimationPlayer* ap = 动画.get();
    if (!ap) return;
    const bool 醒 = 醒着();
    // Sleep is not checked here: the sway that follows an attack decides at its own end.
    if (名 == "攻击") {
        ap->play("摇摆", 1);
    } else if (名 == "摇摆" || 名 == "摇摆_睡眠") {
        _显示睡眠(!醒);
        if (!醒) ap->play("摇摆_睡眠", 1);
        else if (名 == "摇摆") _醒着摇摆结束();
        else ap->play("摇摆", 1);
    }
}

void 日间睡眠头::_醒着摇摆结束() {
    if (auto* ap = 动画.get()) ap->play(有僵尸 ? "攻击" : "摇摆", 有僵尸 ? 攻击速度 : 1);
}

void 日间睡眠头::_动画停止() {
    if (auto* ap = 动画.get()) ap->stop();
}
