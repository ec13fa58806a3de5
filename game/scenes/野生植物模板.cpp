/*
 * Builds the wild ice-shroom and its floating heal text, and registers both. The shroom is a body
 * with a separate head: the body carries the hit points and the group, the head carries the bar,
 * the skill clock and the animations, and two references tie them together. A skill acts through
 * its animation, whose method track calls the head halfway through, so movement and action stay in
 * step.
 */
#include "game/scenes/野生植物模板.h"

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Resources.h"
#include "engine/core/Timer.h"
#include "game/scenes/战斗模板.h"
#include "game/scenes/静默部件.h"
#include "game/zombies/僵尸部件动画.h"
#include "game/zombies/野生寒冰菇.h"

using eng::Color;
using eng::Rect2;
using eng::Vec2;
using 战斗模板::part;

namespace 野生植物模板 {

namespace {
const Color kOutline{0, 0, 0, 0.6f};

// --- scene values ---
struct 寒冰菇值 {
    int 血量 = 1500;
    // The two parts of 技能1 last 1.2 s each, 2.4 s together, which fits within one period.
    double 技能周期 = 4.0;  ///< seconds between skills
    double 出生长度 = 1.0, 摇摆长度 = 2.0, 技能长度 = 1.2, 倒下长度 = 1.0, 治愈长度 = 0.8;
};
const 寒冰菇值 k值;

// One pulse: from normal size to 到 at half time and back, so a skill ends in the pose it began in.
// With 长 1.2 the peak is at 0.6 s, the moment at which the skills below place their action.
eng::Animation 一下(double 长, Vec2 到) {
    eng::Animation a(长, false);
    a.scale_track(".").key(0, Vec2{1, 1}).key(长 * 0.5, 到).key(长, Vec2{1, 1});
    return a;
}

std::unique_ptr<eng::Node> 构建寒冰菇() {
    auto p = std::make_unique<野生寒冰菇>();
    p->血量 = k值.血量;
    auto [pic, stem] = 战斗模板::加植物身体(p.get());
    p->add_to_group("敌人");
    // Starts from an empty look, so nothing that 加植物身体 may have drawn on the stem stays.
    stem->look = eng::Look{};
    stem->look.round_rect(Rect2(-9, -4, 18, 22), 6, Color::rgb8(225, 240, 250)).outlined(kOutline, 1);

    auto head = std::make_unique<野生寒冰菇头>("头");
    head->set_position({0, -10});
    head->look.ellipse({0, -6}, {26, 18}, Color::rgb8(110, 190, 240)).outlined(kOutline, 1);
    head->look.circle({-12, -12}, 4, Color{1, 1, 1, 0.9f}).circle({6, -16}, 3, Color{1, 1, 1, 0.9f})
        .circle({14, -6}, 3.5, Color{1, 1, 1, 0.9f});
    head->look.line({{-10, 2}, {-3, 5}}, Color{0, 0, 0, 1}, 2).line({{10, 2}, {3, 5}}, Color{0, 0, 0, 1}, 2);
    head->look.text({0, 26}, "野生寒冰菇", 9, Color{1, 1, 1, 1}, eng::TextAlign::Center);
    part(head.get(), "炮口", {-24, 0});
    auto* bar = part(head.get(), "血条", {-25, -34});
    bar->look.rect(Rect2(0, 0, 50, 5), Color::rgb8(40, 40, 40, 200));
    // Drawn from the part's own left edge, so scaling it in x shortens the bar towards the left,
    // inside the dark rectangle of the same size.
    part(bar, "值")->look.rect(Rect2(0, 0, 50, 5), Color::rgb8(220, 60, 60));
    part(bar, "数", {25, -11})->look.text({0, 0}, std::to_string(k值.血量), 8, Color{1, 1, 1, 1}, eng::TextAlign::Center);
    auto* heal = part(head.get(), "治愈", {0, -10});
    heal->look.circle({0, 0}, 30, Color::rgb8(120, 255, 160, 110));
    heal->set_visible(false);
    {
        auto* ap = heal->make_child<eng::AnimationPlayer>("AnimationPlayer");
        ap->set_root_path("..");
        eng::Animation a(k值.治愈长度, false);
        a.scale_track(".").key(0, Vec2{0.5, 0.5}).key(k值.治愈长度, Vec2{1.3, 1.3});
        ap->add_animation("治愈", std::move(a));
    }
    head->make_child<eng::Timer>("技能时钟", k值.技能周期, false, true);
    {
        // Which skill animation calls which action: the second part of 技能1 shoots, 技能2 changes row,
        // 技能3 freezes, 技能4 heals.
        auto* ap = head->make_child<eng::AnimationPlayer>("AnimationPlayer");
        // "." in the tracks has to mean the head, because the method tracks call members of 野生寒冰菇头
        // on it.
        ap->set_root_path("..");
        eng::Animation born(k值.出生长度, false);
        born.scale_track(".").key(0, Vec2{0.2, 0.2}).key(k值.出生长度, Vec2{1, 1});
        ap->add_animation("出生", std::move(born));
        eng::Animation sway(k值.摇摆长度, true);
        // Ends at the angle it starts with, so the loop has no jump.
        sway.rotation_track(".").key(0, 0.0).key(k值.摇摆长度 / 2, 0.06).key(k值.摇摆长度, 0.0);
        ap->add_animation("摇摆", std::move(sway));
        const double L = k值.技能长度;
        // The first part is movement alone, with no method track.
        ap->add_animation("技能1第一段", 一下(L, {1.2, 0.85}));
        eng::Animation shot = 一下(L, {0.85, 1.15});
        shot.method_track(".").key(L * 0.5, eng::call_method(&野生寒冰菇头::_发射子弹));
        ap->add_animation("技能1第二段", std::move(shot));
        eng::Animation move = 一下(L, {1.1, 1.1});
        move.method_track(".").key(L * 0.5, eng::call_method(&野生寒冰菇头::_换行));
        ap->add_animation("技能2", std::move(move));
        eng::Animation freeze = 一下(L, {1.3, 1.3});
        freeze.method_track(".").key(L * 0.5, eng::call_method(&野生寒冰菇头::_冻结));
        ap->add_animation("技能3", std::move(freeze));
        eng::Animation heal_anim = 一下(L, {1.05, 1.05});
        heal_anim.method_track(".").key(L * 0.5, eng::call_method(&野生寒冰菇头::_回血));
        ap->add_animation("技能4", std::move(heal_anim));
        eng::Animation fall(k值.倒下长度, false);
        // No key restores the size, so the shroom stays flat at the end.
        fall.scale_track(".").key(0, Vec2{1, 1}).key(k值.倒下长度, Vec2{1.2, 0.1});
        ap->add_animation("倒下", std::move(fall));
    }
    // head is empty after the move, so the two links are set through h.
    auto* h = pic->add_child(std::move(head));
    h->本体 = p->ref_as<父植物>();
    p->植物头 = h->ref_as<父植物头>();
    静默部件::静默(p.get());
    p->claim_descendants();
    return std::unique_ptr<eng::Node>(p.release());
}

std::unique_ptr<eng::Node> 构建回血动画() {
    auto s = std::make_unique<父倒下动画>("回血动画");
    // Has to match the name given to add_animation below.
    s->动画名 = "回血";
    // Fixed text: it does not follow the amount healed.
    part(s.get(), "字", {0, -60})->look.text({0, 0}, "+50", 14, Color::rgb8(120, 255, 140), eng::TextAlign::Center);
    auto* ap = s->make_child<eng::AnimationPlayer>("AnimationPlayer");
    eng::Animation a(1.0, false);
    a.position_track("字").key(0, Vec2{0, -60}).key(1.0, Vec2{0, -90});
    // The first key is at 0.5 s, so the text stays solid for the first half of its rise from -60
    // to -90 and fades in the second.
    a.modulate_track("字").key(0.5, Color{1, 1, 1, 1}).key(1.0, Color{1, 1, 1, 0});
    ap->add_animation("回血", std::move(a));
    s->claim_descendants();
    return s;
}
} // namespace

void 注册(eng::ResourceRegistry& r) {
    r.add("资源/野生植物/野生寒冰菇/野生寒冰菇", [] { return 构建寒冰菇(); });
    r.add(野生寒冰菇头::回血动画, [] { return 构建回血动画(); });
}

} // namespace 野生植物模板
