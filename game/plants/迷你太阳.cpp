/*
 * Builds the mini sun's button, picture, timer and pop-out animation, then wires them up once the
 * node is ready. The pop plays first, its end starts the countdown, and the timeout frees the sun
 * unless it has been collected. A press on the button starts the collecting instead, which stops
 * the countdown.
 */
#include "game/plants/迷你太阳.h"

#include <numbers>

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Area.h"
#include "engine/core/Control.h"
#include "engine/core/Timer.h"

迷你太阳模块::迷你太阳模块(std::string name) : 太阳基础(std::move(name)) {
    if (auto* b = 按钮()) {
        b->look = eng::Look{};
        // With kRadius 15 this is a 36 by 36 button from -18, -18, so it is centred on the sun.
        b->set_size({kRadius * 2.4, kRadius * 2.4});
        b->set_position({-kRadius * 1.2, -kRadius * 1.2});
    }
    auto* pic = make_child<eng::Node2D>("贴图");
    pic->look = 太阳外观(kRadius);
    pic->look.text({0, 4}, "15", 10, eng::Color::rgb8(160, 90, 10), eng::TextAlign::Center);
    make_child<eng::Timer>("消失时钟", kLying, true);
    auto* p = make_child<eng::AnimationPlayer>("AnimationPlayer");
    eng::Animation pop(0.6, false);
    pop.scale_track("贴图").key(0, eng::Vec2{0.3, 0.3}).key(0.6, eng::Vec2{1, 1});
    pop.position_track("贴图").key(0, eng::Vec2{0, -10}).key(0.25, eng::Vec2{0, -40}).key(0.6, eng::Vec2{0, 0});
    p->add_animation("阳光产出", std::move(pop));
}

void 迷你太阳模块::on_ready() {
    // Only a press takes it.
    if (auto* b = 按钮()) b->button_down.connect([this] { _收集阳光动画(); }, this);
    if (auto* n = get<eng::VisibleOnScreenNotifier>("VisibleOnScreenNotifier"))
        n->screen_exited.connect([this] { if (!已收集) queue_free(); }, this);
    auto* anim = get<eng::AnimationPlayer>("AnimationPlayer");
    auto* timer = get<eng::Timer>("消失时钟");
    if (anim && timer) anim->animation_finished.connect([timer](const std::string&) { timer->start(kLying); }, this);
    if (timer) timer->timeout.connect([this] { if (!已收集) queue_free(); }, this);
    if (anim) anim->play("阳光产出");
}

void 迷你太阳模块::on_process(double) {
    // The turn is per call and ignores the delta: 2 degrees each time, a full circle in 180 calls.
    if (auto* pic = get<eng::Node2D>("贴图")) pic->set_rotation(pic->rotation() + kTurn * std::numbers::pi / 180.0);
}

void 迷你太阳模块::on_collect_started() {
    if (auto* t = get<eng::Timer>("消失时钟")) t->stop();
}
