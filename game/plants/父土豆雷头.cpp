/*
 * Takes a potato mine from burial to blast. on_ready plays "入土" and connects the timer, whose
 * timeouts count up to 出土等待时间 and bring the mine out. From then on each timeout sets the light's
 * blink speed from the nearest zombie and, if contact may set the mine off, tests the area for
 * one.
 */
#include "game/plants/父土豆雷头.h"

#include <algorithm>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Area.h"
#include "engine/core/Timer.h"
#include "game/battle/mk.h"
#include "game/battle/父子弹.h"
#include "game/plants/放子弹.h"

// --- the light ---

void 父土豆雷指示灯::_播放() {
    if (auto* ap = 动画()) ap->play("闪烁");
}

void 父土豆雷指示灯::_播放速度修改(double 速度) {
    if (auto* ap = 动画()) ap->set_speed_scale(速度);
}

void 父土豆雷指示灯::_发射子弹() {
    Mk* m = mk();
    if (!闪烁时发射子弹 || 子弹.empty() || !m) return;
    // The body is the root of the template the light stands in.
    auto* 身 = dynamic_cast<战场对象*>(owner());
    auto* 点 = get<eng::Node2D>("点");
    父子弹* 弹 = 放子弹(m->子弹.get(), 子弹,
                       {点 ? 点->global_position() : global_position(), rotation(), 身 && 身->僵尸阵营});
    if (弹 && 身) 弹->行数 = 身->行数;
}

// --- the head ---

void 父土豆雷头::on_ready() {
    eng::Node* 主 = owner() ? owner() : this;
    // A player set beforehand is kept only if it lies under this head's owner; otherwise the head
    // takes its own child and shows "原版".
    if (!动画.get() || !主->is_ancestor_of(动画.get())) {
        动画 = eng::Ref<eng::AnimationPlayer>(get<eng::AnimationPlayer>("AnimationPlayer"));
        if (auto* 原版 = get<eng::Node2D>("原版")) 原版->show();
    }
    if (!土豆雷指示灯.get() || !主->is_ancestor_of(土豆雷指示灯.get()))
        土豆雷指示灯 = eng::Ref<父土豆雷指示灯>(get<父土豆雷指示灯>("原版/灯/灯1/土豆雷指示灯"));
    if (auto* ap = 动画.get()) {
        ap->animation_finished.connect([this](const std::string& 名) { _on_animation_finished(名); }, this);
        ap->play("入土");
    }
    auto* 时钟 = get<eng::Timer>("出土时钟");
    if (!时钟) return;
    if (在植物预览中()) 时钟->stop();
    else 时钟->timeout.connect([this] { _on_出土时钟_timeout(); }, this);
}

void 父土豆雷头::_on_出土时钟_timeout() {
    Mk* m = mk();
    ++时间;
    if (时间 >= 出土等待时间 && !已出土) {
        已出土 = true;
        if (auto* ap = 动画.get()) ap->play("出土");
        if (auto* 声 = get<eng::AudioPlayer>("出土音效")) 声->play();
    }
    if (!已出土 || !m) return;
    auto* 区域 = get<eng::Area>("Area攻击判定");
    僵尸最小距离 = m->获取区域内僵尸的最小距离(区域);
    // Speed is inverse to distance: from 200 to 100 it doubles, as long as both exceed 最近距离, which
    // caps it.
    指示灯闪烁速度 = 闪烁满距 / std::max(僵尸最小距离, 最近距离);
    if (auto* 灯 = 土豆雷指示灯.get()) {
        灯->_播放速度修改(指示灯闪烁速度);
        灯->_播放();
    }
    if (!碰到僵尸就爆炸) return;
    本体 = eng::Ref<父植物>(dynamic_cast<父植物*>(parent() ? parent()->parent() : nullptr));
    if (!m->判断区域内有僵尸土豆雷版(区域)) return;
    // Hiding 技能触发节点 is the signal here, and the head and body stay in place.
    if (爆炸前有动画 && 技能触发节点.get()) {
        技能触发节点->hide();
        return;
    }
    hide();
    if (auto* 身 = 本体.get()) {
        身->_释放灰烬();
        身->queue_free();
    }
}

void 父土豆雷头::_on_animation_finished(const std::string&) {
    if (auto* ap = 动画.get()) ap->play("摇摆");
    可爆炸 = true;
}
