/*
 * Builds the suns and runs their life from appearing to paying. A press, the mouse or the
 * auto-collect setting leads to _收集阳光动画, which marks the sun as collected, lets the subclass halt
 * its own removal through on_collect_started, and starts the flight. The end of the flight calls
 * _收集阳光, which adds 价值() to mk's total and frees the node. The two subclasses differ in how a sun
 * arrives and in what removes it when nobody collects it.
 */
#include "game/battle/太阳.h"

#include <numbers>

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Area.h"
#include "engine/core/Control.h"
#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "game/battle/mk.h"

namespace {
constexpr double kRadius = 26;
constexpr double kOneDegree = std::numbers::pi / 180.0;
// The three heights a sky sun may stop at (drawn as randi 3..5).
constexpr double kStops[] = {368, 468, 568};
} // namespace

eng::Look 太阳外观(double r) {
    eng::Look l;
    const eng::Color ray = eng::Color::rgb8(255, 200, 40, 200);
    for (int i = 0; i < 8; ++i) {
        double a = i * std::numbers::pi / 4;
        eng::Vec2 d{std::cos(a), std::sin(a)};
        eng::Vec2 side{-d.y, d.x};
        // Each ray is a triangle whose base at 0.8 r disappears under the disc drawn afterwards,
        // while its tip reaches 1.35 r, about 35 for r = 26.
        l.polygon({d * (r * 0.8) + side * (r * 0.22), d * (r * 1.35), d * (r * 0.8) - side * (r * 0.22)}, ray);
    }
    l.circle({0, 0}, r, eng::Color::rgb8(255, 225, 60)).outlined(eng::Color::rgb8(235, 160, 20), 2);
    l.circle({0, 0}, r * 0.62, eng::Color::rgb8(255, 245, 150));
    return l;
}

// --- shared collection ---

太阳基础::太阳基础(std::string name) : eng::Node2D(std::move(name)) {
    类型 = "阳光";
    auto* b = make_child<eng::BaseButton>("按钮");
    b->set_size({kRadius * 2.4, kRadius * 2.4});
    // Half the button's size of 62.4 is taken off both ways, so the node's origin is the centre of
    // the sun.
    b->set_position({-kRadius * 1.2, -kRadius * 1.2});
    b->look = 太阳外观(kRadius);
    for (auto& s : b->look.shapes) {  // the look is drawn in the button's own coordinates
        s.pos += eng::Vec2{kRadius * 1.2, kRadius * 1.2};
        for (auto& p : s.points) p += eng::Vec2{kRadius * 1.2, kRadius * 1.2};
    }
    auto* n = make_child<eng::VisibleOnScreenNotifier>("VisibleOnScreenNotifier");
    n->rect = {-kRadius, -kRadius, kRadius * 2, kRadius * 2};
}

eng::BaseButton* 太阳基础::按钮() const { return get<eng::BaseButton>("按钮"); }

bool 太阳基础::auto_collect() const {
    Mk* m = mk();
    return m && m->自动收集阳光状态.value_or(false);
}

void 太阳基础::connect_button(bool any_input) {
    if (auto* b = 按钮()) {
        b->button_down.connect([this] { _收集阳光动画(); }, this);
        if (any_input) b->gui_input.connect([this](eng::InputEvent&) { _收集阳光动画(); }, this);
        else b->mouse_entered.connect([this] { _收集阳光动画(); }, this);
    }
    // An uncollected sun is dropped once it leaves the screen; a collected one must stay, or its
    // flight would end without the pay.
    if (auto* n = get<eng::VisibleOnScreenNotifier>("VisibleOnScreenNotifier"))
        n->screen_exited.connect([this] { if (!已收集) queue_free(); }, this);
}

void 太阳基础::_收集阳光动画() {
    // 已收集 lets further presses, mouse moves and auto-collect frames pass without effect, so one
    // sun starts one flight. Outside a tree the flag stays unset, and a later call can still
    // collect.
    if (已收集 || !tree()) return;
    已收集 = true;
    on_collect_started();
    if (Mk* m = mk()) m->音效播放随机音调(m->阳光收集音效);
    auto tw = tree()->create_tween(this);
    tw->tween_property(this, &eng::Node2D::global_position, &eng::Node2D::set_global_position, kCounter, kFlight)
        ->set_trans(eng::Trans::Sine)
        ->set_ease(eng::Ease::InOut);
    tw->tween_callback([this] { _收集阳光(); });
}

void 太阳基础::_收集阳光() {
    if (Mk* m = mk()) m->阳光值 += 价值();
    queue_free();
}

// --- produced sun ---

父太阳::父太阳(std::string name) : 太阳基础(std::move(name)) {
    make_child<eng::Timer>("消失时钟", kLying, true);
    auto* p = make_child<eng::AnimationPlayer>("AnimationPlayer");
    eng::Animation pop(0.6, false);
    pop.scale_track("按钮").key(0, eng::Vec2{0.3, 0.3}).key(0.6, eng::Vec2{1, 1});
    // The last key is the button's resting offset, so the hop rises to 40 above it and lands
    // centred on the node again.
    pop.position_track("按钮")
        .key(0, eng::Vec2{-kRadius * 1.2, -kRadius * 1.2 - 10})
        .key(0.25, eng::Vec2{-kRadius * 1.2, -kRadius * 1.2 - 40})
        .key(0.6, eng::Vec2{-kRadius * 1.2, -kRadius * 1.2});
    p->add_animation("阳光产出", std::move(pop));
    eng::Animation fade(1.0, false);
    fade.modulate_track("按钮").key(0, eng::Color{1, 1, 1, 1}).key(1.0, eng::Color{1, 1, 1, 0});
    p->add_animation("阳光消失", std::move(fade));
}

int 父太阳::价值() const {
    // Text that std::stoi cannot read, or a number too large for int, is worth 0 instead of
    // throwing out of the pay.
    try {
        return std::stoi(阳光值);
    } catch (...) {
        return 0;
    }
}

void 父太阳::on_ready() {
    connect_button(false);
    auto* anim = get<eng::AnimationPlayer>("AnimationPlayer");
    auto* timer = get<eng::Timer>("消失时钟");
    // The stages hand over to each other: the end of the pop starts the 7 s timer, the timer
    // starts the fade, and the end of the fade frees the sun.
    if (anim) anim->animation_finished.connect([this, timer](const std::string& name) {
        if (name == "阳光产出" && timer) timer->start(kLying);
        else if (name == "阳光消失") queue_free();
    }, this);
    if (timer) timer->timeout.connect([anim] { if (anim) anim->play("阳光消失"); }, this);
    if (auto_collect()) {
        if (auto* b = 按钮()) b->set_modulate({1, 1, 1, 1});
        _收集阳光动画();
    } else if (anim) {
        anim->play("阳光产出");
    }
}

void 父太阳::on_process(double) {
    if (auto_collect() && !已收集) {
        // The setting can be switched on while the sun is fading, so the button gets its full
        // alpha back for the flight.
        if (auto* b = 按钮()) b->set_modulate({1, 1, 1, 1});
        _收集阳光动画();
    }
}

void 父太阳::on_collect_started() {
    // Neither the lying time nor the fading may remove a sun that is already on its way.
    if (auto* t = get<eng::Timer>("消失时钟")) t->stop();
    if (auto* a = get<eng::AnimationPlayer>("AnimationPlayer"); a && a->current_is("阳光消失")) a->stop();
}

// --- sky sun ---

掉落太阳::掉落太阳(std::string name) : 太阳基础(std::move(name)) { make_child<eng::Timer>("Timer", kLying, true); }

void 掉落太阳::on_ready() {
    connect_button(true);
    if (tree()) {
        set_position({static_cast<double>(tree()->rng().randi_range(200, 800)), kStartY});
        // The draw minus 3 is an index from 0 to 2: a 4 picks kStops[1], a stop at 468.
        最低位置 = kStops[tree()->rng().randi_range(3, 5) - 3];
    }
    if (auto* t = get<eng::Timer>("Timer")) t->timeout.connect([this] { if (!已收集) queue_free(); }, this);
    if (auto_collect()) _收集阳光动画();
}

void 掉落太阳::on_process(double) {
    if (已收集) return;
    // The fall goes by frames, not by delta: 1 down and one degree of turn per call, so the way
    // from 88 to 468 takes 380 calls.
    if (position().y < 最低位置) {
        set_rotation(rotation() + kOneDegree);
        set_position(position() + eng::Vec2{0, 1});
    } else if (!倒计时) {
        // 倒计时 keeps the frames after landing from starting the 6 s timer again.
        倒计时 = true;
        if (auto* t = get<eng::Timer>("Timer")) t->start(kLying);
    }
    if (auto_collect()) _收集阳光动画();
}

void 掉落太阳::on_collect_started() {
    if (auto* t = get<eng::Timer>("Timer")) t->stop();
}
