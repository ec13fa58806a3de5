/*
 * Builds the node tree of one polygon-drawn zombie and registers its builder under a resource
 * path. A small struct holds the numbers and colours; the builder applies them to the zombie,
 * hangs the parts on each other joint by joint, then adds the drop pieces, areas, sounds, timer
 * and animations. The animation tracks find parts by node path, so renaming or re-parenting a part
 * means changing its tracks too. The calls that quiet and claim the tree come last, when the parts
 * they work on exist.
 */
#include "game/scenes/旧版僵尸模板.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Resources.h"
#include "engine/core/Timer.h"
#include "game/scenes/僵尸画法.h"
#include "game/scenes/战斗模板.h"
#include "game/scenes/静默部件.h"
#include "game/zombies/僵尸部件动画.h"
#include "game/zombies/父普通僵尸.h"

using eng::Color;
using eng::Rect2;
using eng::Vec2;
using 战斗模板::area;
using 战斗模板::part;

namespace 旧版僵尸模板 {

namespace {
const Color kOutline{0, 0, 0, 0.6f};
const Color kBlack{0, 0, 0, 1};

// --- scene values of the ice-magic zombie ---
struct 旧版值 {
    僵尸场景值 值;
    const char* 行走 = "行走_魔法师";
    double 行走长度 = 4.0, 吃长度 = 3.6, 摇摆长度 = 2.0, 倒下长度 = 1.0;
    Color 袍 = Color::rgb8(70, 120, 200), 冠 = Color::rgb8(170, 225, 255);
};
// Filled by a lambda on the first call and kept in a function static, so later calls share one
// object and the returned reference stays valid after the caller ends.
const 旧版值& 冰魔法() {
    static const 旧版值 v = [] {
        旧版值 k;
        k.值.名称 = "冰魔法僵尸";
        k.值.血量 = 270;
        k.值.移动速度 = 20.8;
        k.值.饰品1血量 = 150;
        return k;
    }();
    return v;
}

std::unique_ptr<eng::Node> 构建(const 旧版值& k) {
    auto z = std::make_unique<冰魔法僵尸>();
    const auto& v = k.值;
    战斗模板::套用场景值(*z, v);
    // The same string is the key of the walk animation added below, so the zombie's walk type and
    // its clip change together through this one field.
    z->行走类型 = k.行走;
    part(z.get(), "影子")->look.ellipse({0, 0}, {22, 6}, Color{0, 0, 0, 0.3f});

    // Polygons hung on a chain of bones: the body carries the head and the arms.
    auto* poly = part(z.get(), "僵尸贴图多边形");
    // The legs hang beside the body, not under it: the walk's body tilt leaves them standing,
    // while the fall turns their shared parent and takes both along.
    auto* legs = part(poly, "腿");
    legs->look.polygon({{-10, -24}, {-2, -24}, {-6, 0}, {-14, 0}}, 战斗模板::普通僵尸值().衣服)
        .polygon({{2, -24}, {10, -24}, {12, 0}, {4, 0}}, 战斗模板::普通僵尸值().衣服);
    auto* body = part(poly, "身体", {0, -24});
    body->look.polygon({{-15, 0}, {-13, -36}, {13, -36}, {16, 0}}, k.袍).outlined(kOutline, 1);
    body->look.polygon({{-4, -36}, {4, -36}, {0, -10}}, k.冠);
    body->look.text({0, 12}, v.名称, 9, Color{1, 1, 1, 1}, eng::TextAlign::Center);
    auto* head = part(body, "头", {0, -48});
    eng::Look face;
    face.polygon({{-12, -6}, {-8, -14}, {8, -14}, {12, -4}, {8, 12}, {-8, 12}}, v.皮肤).outlined(kOutline, 1);
    face.circle({-5, -2}, 3, Color{1, 1, 1, 1}).circle({-5, -2}, 1.3, kBlack).circle({4, -2}, 2.6, Color{1, 1, 1, 1});
    face.line({{-6, 7}, {4, 8}}, Color::rgb8(80, 40, 40), 1.5);
    // Copied, not moved, because the fallen-head piece further down draws the same face.
    head->look = face;
    auto* crown = part(head, "饰品1槽", {0, -14});
    auto* acc = part(crown, "饰品1");
    eng::Look ice;
    ice.polygon({{-12, 0}, {-10, -12}, {-5, -4}, {0, -16}, {5, -4}, {10, -12}, {12, 0}}, k.冠).outlined(kOutline, 1);
    僵尸画法::三态(acc, ice);
    z->饰品1 = acc->ref_as<eng::Node2D>();
    // Sits on the head at the same {0, -14} as the worn crown, so the falling piece starts where
    // the crown was.
    head->add_child(战斗模板::部件掉落场景("饰品1掉落动画", "饰品1掉落", ice, "", false, v.掉落长度))->set_position({0, -14});
    auto* arm = part(body, "右胳膊", {-13, -32});
    arm->look.polygon({{0, -3}, {-10, 10}, {-6, 13}, {3, 2}}, k.袍);
    part(arm, "右手臂", {-8, 11})->look.polygon({{0, 0}, {-8, 10}, {-4, 12}, {3, 2}}, v.皮肤);
    part(body, "左胳膊", {12, -32})->look.polygon({{0, -3}, {8, 12}, {4, 14}, {-3, 2}}, k.袍);

    // The bones: the same chain, drawn by nothing of its own.
    auto* bones = part(z.get(), "骨骼");
    part(part(part(bones, "身体", {0, -24}), "头", {0, -48}), "关节");

    // The bars above its head.
    part(z.get(), "饰品1血量", {0, -122})->look.text({0, 0}, std::to_string(v.饰品1血量), 8, k.冠, eng::TextAlign::Center);
    part(z.get(), "本体血量", {0, -110})
        ->look.text({0, 0}, std::to_string(v.血量), 8, Color::rgb8(255, 240, 160), eng::TextAlign::Center);

    z->掉手贴图.polygon({{0, -3}, {-4, 4}, {0, 6}, {3, 2}}, k.袍).circle({-2, 5}, 2, Color::rgb8(170, 30, 30));
    z->空贴图 = eng::Look{};
    auto 掉手 = std::make_unique<父普通僵尸掉手>("掉手动画");
    掉手->look.polygon({{0, 0}, {-8, 10}, {-4, 12}, {3, 2}}, v.皮肤);
    // This piece hangs on the root, so its place is the sum of the offsets down the arm: body {0,
    // -24}, upper arm {-13, -32} and lower arm {-8, 11} give {-21, -45}. If one of those joints
    // moves, this must follow.
    掉手->set_position({-21, -45});
    掉手->set_visible(false);
    z->掉手动画 = z->add_child(std::move(掉手))->ref_as<eng::Node2D>();
    auto* hd = z->add_child(战斗模板::部件掉落场景("掉头动画", "掉头", face, "掉头", true, v.掉落长度));
    // Again a sum for a child of the root: body -24 plus head -48 gives -72, the height of the
    // worn head.
    hd->set_position({0, -72});
    z->掉头动画 = hd->ref_as<eng::Node2D>();

    auto* 冰 = part(z.get(), "冰", {0, -40});
    冰->look.round_rect(Rect2(-20, -45, 40, 85), 6, Color{0.6f, 0.85f, 1, 0.45f});
    冰->set_visible(false);
    area(z.get(), "Area普通僵尸", {30, 72}, {0, -36});
    area(z.get(), "Area僵尸移动", {10, 10}, {0, -5});
    战斗模板::sound(z.get(), "吃掉", "吃掉");
    战斗模板::sound(z.get(), "倒下1", "僵尸倒下1");
    战斗模板::sound(z.get(), "倒下2", "僵尸倒下2");
    战斗模板::sound(z.get(), "掉头音效", "掉头");
    z->make_child<eng::Timer>("状态时钟", v.状态时钟周期, false, true);

    auto* ap = z->make_child<eng::AnimationPlayer>("AnimationPlayer");
    eng::Animation walk(k.行走长度, true);
    walk.rotation_track("僵尸贴图多边形/身体").key(0, 0.0).key(k.行走长度 / 2, -0.1).key(k.行走长度, 0.0);
    ap->add_animation(k.行走, std::move(walk));
    eng::Animation eat(k.吃长度, true);
    // Two bites a loop, with the arm fully raised at 1.35 s and 3.35 s. These inner times are
    // fixed seconds, so 吃长度 has to stay above 3.35 to keep the keys in order.
    eat.rotation_track("僵尸贴图多边形/身体/右胳膊").key(0, 0.0).key(1.35, -1.0).key(1.8, 0.0).key(3.35, -1.0).key(k.吃长度, 0.0);
    ap->add_animation("吃", std::move(eat));
    eng::Animation sway(k.摇摆长度, true);
    sway.rotation_track("僵尸贴图多边形/身体/头").key(0, 0.0).key(k.摇摆长度 / 2, 0.1).key(k.摇摆长度, 0.0);
    ap->add_animation("摇摆", std::move(sway));
    // The clip lasts half as long again as the fall itself. With 倒下长度 at 1.0 the picture reaches a
    // quarter turn at 1.0 s, then lies there and fades out until 1.5 s.
    eng::Animation fall(k.倒下长度 * 1.5, false);
    fall.rotation_track("僵尸贴图多边形").key(0, 0.0).key(k.倒下长度, -1.5708);
    fall.modulate_track("僵尸贴图多边形").key(k.倒下长度, Color{1, 1, 1, 1}).key(k.倒下长度 * 1.5, Color{1, 1, 1, 0});
    ap->add_animation("倒下", std::move(fall));
    静默部件::静默(z.get());
    z->claim_descendants();
    return std::unique_ptr<eng::Node>(z.release());
}
} // namespace

void 注册(eng::ResourceRegistry& r) {
    r.add("资源/合成僵尸/冰魔法僵尸/冰魔法僵尸", [] { return 构建(冰魔法()); });
}

} // namespace 旧版僵尸模板
