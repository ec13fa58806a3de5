/*
 * Plays out a coin's collection, from the first trigger to the saved total. on_ready wires the
 * hover area, and both the hover and a reward coin's own start lead to _收集, where 已收集 lets a
 * single call through. The tween started there ends in _到达, which books the value and frees the
 * coin.
 */
#include "game/battle/父钱币.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Area.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Tween.h"
#include "game/battle/mk.h"
#include "game/battle/钱币槽.h"

父钱币::父钱币(std::string name) : eng::Node2D(std::move(name)) { 类型 = "钱币"; }

void 父钱币::on_ready() {
    if (auto* ap = get<eng::AnimationPlayer>("AnimationPlayer")) ap->play("旋转");
    if (auto* a = get<eng::Area>("area钱币")) a->mouse_entered.connect([this] { _on_area钱币_mouse_entered(); }, this);
    if (运动类型 == "过关奖励") _收集();
}

void 父钱币::_收集() {
    // The tree is tested before the flag is set, so a call outside the tree leaves the coin
    // collectable.
    if (已收集 || !tree()) return;
    已收集 = true;
    if (auto* s = get<eng::AudioPlayer>(运动类型 == "过关奖励" ? "收集音效" : "收集音效2")) s->play();
    Mk* m = mk();
    auto* counter = dynamic_cast<eng::Node2D*>(m ? m->钱币槽.get() : nullptr);
    auto tw = tree()->create_tween(this);
    // Without a counter the coin waits the same 0.5 s in place, so _到达 still runs and frees it.
    if (counter)
        tw->tween_property(this, &eng::Node2D::global_position, &eng::Node2D::set_global_position,
                           counter->global_position(), 飞行时间)
            ->set_trans(eng::Trans::Sine)
            ->set_ease(eng::Ease::InOut);
    else
        tw->tween_interval(飞行时间);
    tw->tween_callback([this] { _到达(); });
}

void 父钱币::_到达() {
    Mk* m = mk();
    if (auto* counter = dynamic_cast<钱币槽*>(m ? m->钱币槽.get() : nullptr)) {
        m->钱币数 = counter->钱币() + 价值;
        counter->显示(m->钱币数);
        counter->_自我保存();
    }
    queue_free();
}
