/*
 * Moves a progress bar in timed steps and ties the half-way step to the battle's change between
 * day and night. Steps end in 移到, which tweens the fill, records the target and sends the head
 * after it with a second tween of equal length. Both tweens are kept in tweens_, because the reset
 * has to stop them before it puts the parts back.
 */
#include "game/battle/关卡进度条.h"

#include "engine/core/AnimationPlayer.h"
#include "engine/core/SceneTree.h"
#include "game/battle/mk.h"

namespace {
const eng::Color kFlagRed = eng::Color::rgb8(200, 40, 40);
const eng::Color kPole = eng::Color::rgb8(120, 90, 50);

// The flag starts at 旗帜位置 and climbs 15 units, from y -1 to y -16, with x held at 8.
eng::Animation raise_flag(const std::string& flag) {
    eng::Animation a(0.6, false);
    a.position_track(flag).key(0, eng::Vec2{8, -1}).key(0.6, eng::Vec2{8, -16});
    return a;
}

// A pole with its flag and the flag's own player (animation "升旗").
void add_pole(eng::Node* bar, const std::string& pole_name, const std::string& flag_name, double x, eng::Color flag) {
    auto* pole = bar->make_child<eng::Node2D>(pole_name);
    pole->set_position({x, -6});
    pole->look.rect({-1, -18, 2, 30}, kPole);
    auto* f = pole->make_child<eng::Node2D>(flag_name);
    f->set_position(父关卡进度条::旗帜位置);
    f->look.polygon({{-8, -4}, {0, -4}, {0, 6}, {-8, 6}}, flag);
    auto* p = pole->make_child<eng::AnimationPlayer>("AnimationPlayer");
    p->add_animation("升旗", raise_flag(flag_name));
}

// The last key returns to scale 1, so the bar keeps its size after the pulse.
eng::Animation pulse(const std::string& path) {
    eng::Animation a(1.0, false);
    a.scale_track(path).key(0, eng::Vec2{1, 1}).key(0.5, eng::Vec2{1.2, 1.2}).key(1.0, eng::Vec2{1, 1});
    return a;
}
} // namespace

父关卡进度条::父关卡进度条(std::string name, bool dusk) : eng::ProgressBar(std::move(name), {160, 18}), dusk_(dusk) {
    set_range(0, 100);
    set_fill_mode(Fill::RightToLeft);
    set_colors(eng::Color::rgb8(110, 200, 60), eng::Color::rgb8(60, 45, 30));
    auto* head = make_child<eng::Node2D>("进度头");
    head->set_position({153, 9});
    head->look.circle({0, 0}, 10, eng::Color::rgb8(150, 160, 130)).outlined(eng::Color::rgb8(40, 40, 40), 2);
    head->look.text({0, -7}, "僵", 12, eng::Color::rgb8(30, 30, 30), eng::TextAlign::Center);
    add_pole(this, "进度旗竿", "进度旗帜", 8, kFlagRed);
    // This pole stands where the head arrives at half-way: 进度头位置(50) gives x = 152 - 1.36 * 50 =
    // 84.
    add_pole(this, dusk_ ? "进度旗竿夜晚" : "进度旗竿白天", dusk_ ? "进度旗帜夜晚" : "进度旗帜白天", 84,
             dusk_ ? eng::Color::rgb8(70, 60, 160) : eng::Color::rgb8(240, 200, 60));
    auto* own = make_child<eng::AnimationPlayer>("AnimationPlayer");
    own->add_animation("最后一波", pulse("."));
    own->add_animation("一大波僵尸", pulse("."));
    own->add_animation(dusk_ ? "夜幕降临" : "黎明到来", pulse("."));
    own->set_root_path("..");
}

eng::Node2D* 父关卡进度条::半程旗竿() const { return get<eng::Node2D>(dusk_ ? "进度旗竿夜晚" : "进度旗竿白天"); }

// A bar has just one of the two half-way poles, so one of these paths finds nothing and is
// skipped.
void 父关卡进度条::on_ready() {
    for (const char* flag : {"进度旗竿/进度旗帜", "进度旗竿夜晚/进度旗帜夜晚", "进度旗竿白天/进度旗帜白天"})
        if (auto* f = get<eng::Node2D>(flag)) f->set_position({f->position().x, -1});
}

void 父关卡进度条::移到(double target) {
    // Drops the tweens that have ended, so the list holds little more than the moves a reset would
    // have to kill.
    std::erase_if(tweens_, [](const std::shared_ptr<eng::Tween>& t) { return t->finished(); });
    auto tw = tree()->create_tween(this);
    tw->tween_method<double>([this](double v) { set_value(v); }, value(), target, 过渡时间);
    tweens_.push_back(tw);
    目标_ = target;
    _同步进度头位置(target);
}

// The step counts from the value shown now, not from 目标_.
void 父关卡进度条::加(double n) { 移到(value() + n); }

// The head gets its own tween with the same duration as the fill, so the two arrive together; a
// target of 100 brings it to x = 152 - 136 = 16.
void 父关卡进度条::_同步进度头位置(double 新进度值) {
    auto* head = 进度头();
    if (!head || !tree()) return;
    auto tw = tree()->create_tween(this);
    tw->tween_property(head, &eng::Node2D::position, &eng::Node2D::set_position, 进度头位置(新进度值), 过渡时间);
    tweens_.push_back(tw);
}

// The pole raised depends on dusk_, while the light the scene turns to depends on `day`. Without a
// scene the bar and its flag still move and just the change of light is left out.
void 父关卡进度条::半程(bool day) {
    移到(50);
    if (auto* pole = 半程旗竿())
        if (auto* p = pole->get<eng::AnimationPlayer>("AnimationPlayer")) p->play("升旗");
    Mk* m = mk();
    eng::Node* scene = m ? m->场景.get() : nullptr;
    if (auto* s = dynamic_cast<场景属性*>(scene)) s->白天 = day;
    if (scene)
        if (auto* anim = scene->get<eng::AnimationPlayer>("AnimationPlayer"))
            anim->play(day ? "夜晚过渡白天" : "白天过渡夜晚");
}

void 父关卡进度条::_进度条加到黎明到来() { 半程(true); }
void 父关卡进度条::_进度条加到夜幕降临() { 半程(false); }

void 父关卡进度条::_进度条加到最后一波() {
    移到(100);
    if (auto* p = get<eng::AnimationPlayer>("进度旗竿/AnimationPlayer")) p->play("升旗");
}

void 父关卡进度条::播放(const std::string& anim) {
    if (auto* p = get<eng::AnimationPlayer>("AnimationPlayer")) p->play(anim);
}

void 父关卡进度条::_进度条复原() {
    // A step still moving would pull the bar off the empty state again.
    for (auto& t : tweens_) t->kill();
    tweens_.clear();
    // The rest place set by the constructor, one unit right of what 进度头位置(0) gives.
    if (auto* head = 进度头()) head->set_position({153, 9});
    if (auto* f = get<eng::Node2D>(dusk_ ? "进度旗竿夜晚/进度旗帜夜晚" : "进度旗竿白天/进度旗帜白天"))
        f->set_position(旗帜位置);
    set_value(0);
    目标_ = 0;
    if (auto* f = get<eng::Node2D>("进度旗竿/进度旗帜")) f->set_position(旗帜位置);
}
