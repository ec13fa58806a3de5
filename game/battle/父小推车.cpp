/*
 * Runs one mower from standing to driving off, and lets a dragged mower replace a standing one.
 * The parent decides its state: under a node named "小推车" the frame step wakes it, elsewhere it
 * stops it. A zombie's touch only sets 开车, and the frame step does the moving.
 */
#include "game/battle/父小推车.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Area.h"
#include "game/battle/mk.h"
#include "game/battle/tfmk.h"
#include "game/cards/父卡牌.h"
#include "game/zombies/父僵尸原版.h"

父小推车::父小推车(std::string name) : eng::Node2D(std::move(name)) {
    类型 = "小推车";
    价格 = 50;
}

void 父小推车::on_ready() {
    if (!动画.get()) 动画 = eng::Ref<eng::AnimationPlayer>(get<eng::AnimationPlayer>("AnimationPlayer"));
    if (auto* a = get<eng::Area>("Area小推车")) {
        a->area_entered.connect([this](eng::Area* o) { _on_area小推车_area_entered(o); }, this);
        a->input_event.connect([this](eng::InputEvent& ev) { _on_area小推车_input_event(ev); }, this);
    }
    _设置();
}

void 父小推车::_动画播放摇摆() {
    set_process_mode(eng::ProcessMode::Inherit);
    set_process(true);
    无视 = false;
    已激活_ = true;
}

void 父小推车::_动画停止() {
    // Disabling also ends the frame step, so a stopped mower cannot wake itself: whoever drops it
    // into the holder must call _动画播放摇摆.
    set_process_mode(eng::ProcessMode::Disabled);
    无视 = true;
    已激活_ = false;
}

void 父小推车::on_process(double) {
    const bool in_holder = parent() && parent()->name() == "小推车";
    if (in_holder && !已激活_) _动画播放摇摆();
    if (!in_holder) {
        // Dragged from a card: inert until it is dropped on a mower.
        _动画停止();
        return;
    }
    if (开车) {
        set_position(position() + eng::Vec2{每帧横移, 0});
        // The shift is per frame and ignores the time passed. At x 1175 one step gives 1180, which
        // stays; the next gives 1185 and frees it.
        if (position().x > 离场横坐标) queue_free();
    }
}

void 父小推车::_on_area小推车_area_entered(eng::Area* 区域) {
    if (无视 || !区域) return;
    auto* 僵尸 = dynamic_cast<战场对象*>(区域->parent());
    if (!僵尸 || 僵尸->类型 != "僵尸" || !僵尸->僵尸阵营 || 僵尸->行数 != 行数) return;
    // A zombie of another class still starts the mower but is not killed here.
    if (auto* z = dynamic_cast<父僵尸原版*>(区域->parent())) {
        z->血量 = 0;
        z->_掉头();
    }
    开车 = true;
    if (auto* ap = 动画.get()) ap->play("开车", 开车动画速度);
    if (auto* s = get<eng::AudioPlayer>("启动音效")) s->play();
}

void 父小推车::_on_area小推车_input_event(eng::InputEvent& ev) {
    if (!ev.is_action_pressed("sbzj")) return;
    Tfmk* t = tfmk();
    Mk* m = mk();
    auto* 新 = dynamic_cast<父小推车*>(t ? t->pick_data.get() : nullptr);
    eng::Node* holder = m ? m->小推车.get() : nullptr;
    if (!新 || 新 == this || 新->类型 != "小推车" || !holder) return;
    ev.handled = true;
    新->reparent(holder, false);
    if (auto* card = m->当前卡牌.get()) card->_进入卡牌冷却();
    m->阳光值 -= 新->价格;
    新->set_z_index(0);
    新->行数 = 行数;
    // Both now share one holder, so this mower's local position fits the new one unchanged.
    新->set_position(position());
    新->_动画播放摇摆();
    if (新->有影子)
        if (auto* 影子 = 新->get<eng::Node2D>("影子")) 影子->show();
    t->_复原();
    queue_free();
}

void 父小推车::_兑换钱币(double 音调) {
    if (Mk* m = mk()) m->生成金币(global_position(), "过关奖励", 音调);
    queue_free();
}

void 寒冰射手小推车::_设置() {
    if (auto* 影子 = get<eng::Node2D>("影子")) 影子->hide();
}
