/*
 * Draws zombies out of simple shapes and makes the animations that move them. 画 takes a 骨架 with
 * part names, scale and an extra-parts function, adds the named nodes under a rig and returns a 部位
 * with anchor points and node pointers. 做动画 uses that 部位 to form its track paths, so part names
 * tie the drawing to the motion and must change together. The headgear, shield and plant-head
 * functions return plain looks, and 三态 turns a look into three stages of wear. The rig's feet are
 * at y 0, up is negative, and the figures face left.
 */
#include "game/scenes/僵尸画法.h"

#include <numbers>

#include "game/scenes/战斗模板.h"

using eng::Color;
using eng::Rect2;
using eng::Vec2;
using 战斗模板::part;

namespace 僵尸画法 {

namespace {
constexpr double kPi = std::numbers::pi;
const Color kOutline{0, 0, 0, 0.6f};
const Color kBlack{0, 0, 0, 1};
const Color kWhite{1, 1, 1, 1};

// Blends towards black by t, where 0 leaves the colour as it is and 1 gives black. The target
// takes the alpha of c, so darkening never changes the transparency.
Color 暗(Color c, float t) { return c.lerp(Color{0, 0, 0, c.a}, t); }

// --- the rigs' own parts ---

void 普通部件(eng::Node2D* rig, const 配色& 色, 部位& 部) {
    auto* must = part(rig, "ZombieMustache", 部.头心 + Vec2{-3, 6});
    must->look.rect(Rect2(-6, -1, 10, 3), Color{0.15f, 0.1f, 0.05f, 1});
    // Hidden until 画 sees the 胡子 bit, which finds this node by name, shows it and replaces the
    // thin stripe with a full beard.
    must->set_visible(false);
    part(rig, "animTongue", 部.头心 + Vec2{-6, 12})->look.rect(Rect2(-2, 0, 4, 4), Color::rgb8(200, 60, 80));
    // The holder itself draws nothing; the door is its child. At scale 1 its position is the same
    // point as 饰品2槽.
    auto* door = part(rig, "animScreendoor", {-26, -50});
    part(door, "原版铁门")->look.rect(Rect2(-10, -20, 20, 48), 色.饰品2);
}

void 小鬼部件(eng::Node2D* rig, const 配色& 色, 部位& 部) {
    // The inner forearm: the agent imp throws from it.
    part(rig, "ZombieImpInnerarmLower", {8, -34})->look.line({{0, 0}, {5, 8}}, 色.皮肤, 3);
    (void)部;
}

void 撑杆部件(eng::Node2D* rig, const 配色& 色, 部位&) {
    for (const char* n : {"ZombiePolevaulterInnerarmUpper", "ZombiePolevaulterInnerarmLower"})
        part(rig, n, {8, -50})->look.line({{0, 0}, {6, 12}}, 暗(色.衣服, 0.2f), 4);
    part(rig, "ZombiePolevaulterInnerhand", {14, -36})->look.circle({0, 0}, 3, 色.皮肤);
    // Both pole parts sit at the rig's origin and their shapes carry the offset. That is why 长矛 in
    // 画 can swap their looks using the same coordinates, and why a rotation of the pole turns
    // about the feet rather than the hand.
    part(rig, "ZombiePolevaulterPole", {})->look.line({{-40, -44}, {30, -44}}, Color::rgb8(200, 170, 90), 3);
    part(rig, "ZombiePolevaulterPole2", {})->look.circle({30, -44}, 2.5, Color::rgb8(200, 170, 90));
}

void 海豚骑手部件(eng::Node2D* rig, const 配色&, 部位&) {
    // The dolphin it carries, then rides.
    auto* d = part(rig, "海豚", {4, -30});
    const Color grey = Color::rgb8(110, 130, 160);
    d->look.ellipse({0, 0}, {30, 9}, grey).outlined(kOutline, 1);
    d->look.polygon({{-28, -2}, {-40, -8}, {-36, 2}}, grey).polygon({{2, -8}, {8, -18}, {12, -7}}, grey);
    d->look.polygon({{26, -3}, {42, -6}, {40, 2}, {26, 4}}, grey).circle({-22, -3}, 1.8, kBlack);
    d->look.ellipse({0, 4}, {18, 3}, Color::rgb8(200, 210, 225));
    d->set_z_index(1);
}

void 潜水部件(eng::Node2D* rig, const 配色&, 部位& 部) {
    // Mask and snorkel on the face, a jaw below it.
    const Color glass = Color::rgb8(120, 200, 240);
    // Mask, snorkel and chin are children of the head part, so they move and disappear with it.
    // 部.头 must already be set, which holds because 画 calls this function after building the head.
    // The jaw below hangs on the rig and does not follow the head.
    part(部.头, "口")->look.round_rect(Rect2(-11, -7, 14, 9), 3, Color{glass.r, glass.g, glass.b, 0.8f}).outlined(kOutline, 1);
    part(部.头, "管")->look.line({{6, -2}, {10, -2}, {10, -24}}, Color::rgb8(250, 220, 60), 3);
    part(部.头, "下巴")->look.rect(Rect2(-8, 6, 12, 4), 暗(Color::rgb8(150, 170, 140), 0.2f));
    part(rig, "animHeadJaw", 部.头心 + Vec2{-2, 12})->look.rect(Rect2(-6, -1, 10, 3), Color::rgb8(90, 60, 50));
}

void 读报部件(eng::Node2D* rig, const 配色&, 部位& 部) {
    // These four parts are siblings of the head, placed by 头心. Hiding or turning the head leaves
    // them as they are; each has to be addressed by its own name.
    part(rig, "animHeadJaw", 部.头心 + Vec2{-2, 11})->look.rect(Rect2(-7, -1, 12, 3), Color::rgb8(120, 80, 70));
    part(rig, "animHairpiece", 部.头心 + Vec2{4, -13})->look.line({{-4, 0}, {2, -6}, {6, -1}}, Color{0.85f, 0.85f, 0.85f, 1}, 2);
    part(rig, "animHeadPupils", 部.头心 + Vec2{-4, -2})->look.circle({0, 0}, 1.2, kBlack);
    part(rig, "animHeadGlasses", 部.头心 + Vec2{-4, -2})
        ->look.line({{-5, 0}, {-1, -3}, {3, 0}}, kBlack, 1).circle({-2, 0}, 4, Color{0.8f, 0.9f, 1, 0.35f}).outlined(kBlack, 1);
}

void 小鬼鸡部件(eng::Node2D* rig, const 配色&, 部位&) {
    // The imp rides a big chicken and holds a ball to throw.
    auto* hen = part(rig, "鸡", {0, -14});
    hen->look.ellipse({0, 0}, {22, 14}, Color::rgb8(245, 245, 235)).outlined(kOutline, 1);
    hen->look.circle({-20, -16}, 7, Color::rgb8(245, 245, 235)).outlined(kOutline, 1);
    hen->look.polygon({{-27, -17}, {-35, -14}, {-27, -12}}, Color::rgb8(250, 170, 40));
    hen->look.polygon({{-22, -23}, {-19, -29}, {-16, -23}}, Color::rgb8(220, 40, 40)).circle({-22, -17}, 1.3, kBlack);
    hen->look.line({{-6, 12}, {-8, 22}}, Color::rgb8(250, 170, 40), 2).line({{6, 12}, {8, 22}}, Color::rgb8(250, 170, 40), 2);
    // Behind the rider, who has no legs drawn: 画 skips them for this rig and lifts the body by 22
    // instead.
    hen->set_z_index(-1);
    auto* body = part(rig, "身体", {});
    part(body, "篮球", {-16, -48})->look.circle({0, 0}, 5, Color::rgb8(240, 120, 30)).outlined(kOutline, 1);
}

void 魔法尸部件(eng::Node2D* rig, const 配色&, 部位& 部) {
    part(rig, "帽子1", 部.头心 + Vec2{0, -11})->look.rect(Rect2(-13, -2, 26, 3), Color::rgb8(60, 30, 90));
    auto* staff = part(rig, "法杖", {-30, -52});
    staff->look.line({{0, -10}, {6, 40}}, Color::rgb8(120, 80, 40), 3).circle({0, -12}, 5, Color::rgb8(180, 90, 255)).outlined(kOutline, 1);
}
} // namespace

// The strings are the node names 画 gives to head, face, jaw, upper arm, lower arm and hand, in
// that order; the flag adds hair and the last value adds the rig's own parts. 画 compares the
// addresses of some of these objects, so pass the objects themselves: a copy would lose the
// special cases.
const 骨架 普通骨架{"普通", 1, "animHead1", "原版头", "animHead2", "ZombieOuterarmUpper", "ZombieOuterarmLower",
                    "ZombieOuterarmHand", true, 普通部件};
const 骨架 小鬼骨架{"小鬼", 0.7, "animHead1", "原版头", "animHead2", "ZombieImpOuterarmUpper", "ZombieOuterarmLower",
                    "ZombieOuterarmHand", false, 小鬼部件};
const 骨架 撑杆骨架{"撑杆", 1, "animHead1", "原版头", "animHead2", "ZombiePolevaulterOuterarmUpper",
                    "ZombiePolevaulterOuterarmLower", "ZombieOuterarmHand", true, 撑杆部件};
const 骨架 海豚骑手骨架{"海豚骑手", 1, "animHead1", "原版头", "animHead2", "ZombieDolphinriderOuterarmUpper",
                        "ZombieOuterarmLower", "ZombieOuterarmHand", false, 海豚骑手部件};
const 骨架 潜水骨架{"潜水", 1, "animHead1", "原版头", "animHead2", "ZombieSnorkleOuterarmUpper", "ZombieOuterarmLower",
                    "ZombieOuterarmHand", false, 潜水部件};
const 骨架 读报骨架{"读报", 1, "animHead1", "原版头", "animHead2", "ZombiePaperLeftarmUpper", "ZombiePaperLeftarmLower",
                    "ZombiePaperHands", true, 读报部件};
const 骨架 小鬼鸡骨架{"小鬼鸡", 0.7, "animHead1", "原版头", "animHead2", "ZombieImpOuterarmUpper", "ZombieOuterarmLower",
                      "ZombieOuterarmHand", false, 小鬼鸡部件};
// This rig names its parts differently from the others, so code that animates a head or an arm
// must take the name from 部位 or 骨架 and not assume "animHead1".
const 骨架 魔法尸骨架{"魔法尸", 1, "头1", "眼白", "下颚", "右胳膊上1", "右胳膊下", "右手", false, 魔法尸部件};

部位 画(eng::Node2D* rig, const 骨架& 架, const 配色& 色, unsigned 附件) {
    const double s = 架.比例;
    部位 out;
    // The chicken rider sits high on its bird.
    const double 座 = &架 == &小鬼鸡骨架 ? -22 : 0;
    // 座 is negative, so it raises the points and is subtracted from the height. For 小鬼鸡骨架, with s
    // = 0.7, the head centre is at y -49 - 22 = -71 and 高 is 49 + 22 = 71.
    out.头心 = {0, -70 * s + 座};
    out.饰品1槽 = out.头心 + Vec2{0, -12 * s};
    out.饰品2槽 = {-26, -50 * s};
    out.手臂 = {-10 * s, -52 * s + 座};
    out.高 = 70 * s - 座;
    // A path as seen from the animation's root, which means the rig node must be called "原版动画" for
    // the arm tracks to find their target.
    out.上臂 = std::string("原版动画/") + 架.上臂;

    if (&架 != &小鬼鸡骨架)
        part(rig, "ZombieLegs")->look.line({{-8, -22 * s}, {-10, 0}}, 色.衣服, 5).line({{6, -22 * s}, {9, 0}}, 色.衣服, 5);
    auto* body = part(rig, "ZombieBody", {0, 座});
    body->look.round_rect(Rect2(-14 * s, -58 * s, 28 * s, 38 * s), 5, 色.衣服).outlined(kOutline, 1);
    if (s >= 1) body->look.rect(Rect2(-3, -56, 6, 20), Color::rgb8(170, 30, 30));
    body->look.text({0, -8 * s}, 色.名称, 9, kWhite, eng::TextAlign::Center);
    // The head part holds the face, which is the whole drawn head: hiding it shows the head gone.
    out.头 = part(rig, 架.头, out.头心);
    out.脸 = part(out.头, 架.脸);
    out.脸->look.circle({0, 0}, 13 * s, 色.皮肤).outlined(kOutline, 1);
    out.脸->look.circle({-5 * s, -2}, 3.5 * s, kWhite).circle({-5 * s, -2}, 1.5, kBlack);
    out.脸->look.circle({3 * s, -2}, 3 * s, kWhite).circle({3 * s, -2}, 1.3, kBlack);
    part(rig, 架.下巴, out.头心 + Vec2{-2, 10 * s})->look.rect(Rect2(-8 * s, -3, 14 * s, 6), 暗(色.皮肤, 0.15f));
    if (架.有头发) part(rig, "animHair", out.头心 + Vec2{0, -12})->look.line({{-6, 0}, {0, -5}, {5, 0}}, Color{0.2f, 0.2f, 0.2f, 1}, 2);

    // Each arm part starts where the line of the one before ends: at s = 1 the upper arm is at
    // {-10, -52}, the lower arm at {-18, -40} and the hand at {-24, -30}. All three are children
    // of the rig, so a change of length must be carried over by hand to the next offsets.
    auto* upper = part(rig, 架.上臂, out.手臂);
    upper->look.line({{0, 0}, {-8, 12 * s}}, 色.衣服, 5);
    part(rig, 架.下臂, out.手臂 + Vec2{-8, 12 * s})->look.line({{0, 0}, {-6, 10 * s}}, 色.皮肤, 4);
    auto* hand = part(rig, 架.手, out.手臂 + Vec2{-14, 22 * s});
    hand->look.circle({0, 0}, 3.5 * s, 色.皮肤);
    if (&架 == &普通骨架) {
        part(hand, "手吃");
        part(hand, "手走");
    }
    // Runs after head and arm exist, because the extra parts use the anchors and the head node,
    // and before the attachments, because those look up and alter parts made here. A rig without
    // extra parts may leave the function empty.
    if (架.加部件) 架.加部件(rig, 色, out);

    // 附件 is a set of bits, so several attachments can be combined in one call. Only the ordinary
    // rig brings a mustache node; for the others it is created here. The look is emptied first so
    // that nothing of the old stripe remains under the beard.
    if (附件 & 胡子) {
        auto* beard = rig->get<eng::Node2D>("ZombieMustache");
        if (!beard) beard = part(rig, "ZombieMustache");
        beard->set_position(out.头心 + Vec2{-2, 8});
        beard->set_visible(true);
        beard->look = eng::Look{};
        beard->look.polygon({{-12, -4}, {8, -4}, {4, 16}, {-4, 20}, {-10, 12}}, Color::rgb8(60, 40, 25)).outlined(kOutline, 1);
    }
    if (附件 & 旗帜) {
        auto* flag = part(rig, "旗帜", {-24, -30});
        flag->look.line({{0, 0}, {0, -70}}, Color::rgb8(110, 80, 40), 3);
        flag->look.polygon({{0, -70}, {-26, -64}, {-22, -52}, {0, -48}}, Color::rgb8(200, 40, 40)).outlined(kOutline, 1);
        flag->look.circle({-12, -59}, 4, Color::rgb8(240, 230, 220));
    }
    if (附件 & 鸭子圈) {
        auto* ring = part(rig, "鸭子圈", {0, -28});
        ring->look.ellipse({0, 0}, {20, 7}, Color::rgb8(250, 210, 50)).outlined(kOutline, 1);
        ring->look.circle({-18, -8}, 5, Color::rgb8(250, 210, 50))
            .polygon({{-23, -8}, {-30, -6}, {-23, -5}}, Color::rgb8(240, 130, 40));
    }
    if (附件 & 长矛) {
        // Turns the vaulting pole into a spear: the round end at x 30 gives way to a blade at the
        // left end, in front of the zombie. Rigs without pole parts are left unchanged, as both
        // lookups are checked.
        if (auto* tip = rig->get<eng::Node2D>("ZombiePolevaulterPole2"))
            tip->look = eng::Look{}.polygon({{-40, -48}, {-52, -44}, {-40, -40}}, Color::rgb8(200, 200, 210));
        if (auto* pole = rig->get<eng::Node2D>("ZombiePolevaulterPole"))
            pole->look = eng::Look{}.line({{-40, -44}, {30, -44}}, Color::rgb8(120, 80, 40), 3);
    }
    if (附件 & 背包) {
        auto* pack = part(rig, "炸弹包", {10, -40 * s});
        pack->look.round_rect(Rect2(0, -10, 10, 18), 3, Color::rgb8(40, 40, 40)).circle({5, 12}, 4, Color::rgb8(30, 30, 30));
        pack->look.line({{5, 8}, {8, 3}}, Color::rgb8(250, 200, 60), 1.5);
        pack->set_z_index(-1);
    }
    return out;
}

// --- motions ---

eng::Animation 做动画(const 动画项& 项, const 部位& 部) {
    // Key times are mostly fractions of the length, so one motion serves different durations.
    // Angles are in radians, and a negative one leans the figure to the left, the way it walks.
    const double L = 项.长度;
    eng::Animation a(L, 项.循环);
    const std::string 臂 = 部.上臂;
    const Vec2 低{0, 项.深};
    // Wrapped in a lambda so that the position track is requested only by the motions that move
    // the rig.
    auto 身 = [&]() -> eng::ValueTrack& { return a.position_track("原版动画"); };
    switch (项.动) {
    // A walk rocks the body at each step, an eat swings the arm at each bite: one track each, so a
    // crowd stays cheap.
    case 动作::走:
        // The caps fix the step times for long clips and the fractions take over below about 4
        // seconds. With L = 2 the keys are at 0, 0.6, 1.04, 1.7 and 2; with L = 10 they are at 0,
        // 1.2, 2.1, 3.4 and 10. Either way they stay in order and inside the clip.
        a.rotation_track("原版动画").key(0, 0.0).key(std::min(1.2, L * 0.3), -0.08).key(std::min(2.1, L * 0.52), 0.0)
            .key(std::min(3.4, L * 0.85), -0.08).key(L, 0.0);
        // One key at the start puts the rig at depth 深, or back at zero. With neither 复位 nor a
        // depth there is no position track, and the animation leaves the rig's offset alone.
        if (项.复位 || 项.深 != 0) 身().key(0, 低);
        break;
    case 动作::吃:
        a.rotation_track(臂).key(0, 0.0).key(std::min(1.05, L * 0.33), -0.9).key(L * 0.5, 0.0).key(L * 0.87, -0.9).key(L, 0.0);
        if (项.复位 || 项.深 != 0) 身().key(0, 低);
        break;
    case 动作::摇摆:
        // The head's name comes from the node itself, since it differs between rigs; "animHead1"
        // is only the fallback when 部位 holds no head.
        a.rotation_track("原版动画/" + std::string(部.头 ? 部.头->name() : "animHead1")).key(0, 0.0).key(L / 2, 0.1).key(L, 0.0);
        break;
    case 动作::倒下:
        // A quarter turn about the feet: a point 70 above the ground comes to rest 70 to the left,
        // at ground level.
        a.rotation_track("原版动画").key(0, 0.0).key(L, -kPi / 2);
        break;
    case 动作::跳水:
        // An arc to the left that ends at the swimming depth. With 位移 80 and 深 20 the rig goes
        // from {0, 0} over {-40, -30} to {-80, 20}. Only the rig moves inside its parent, and it
        // keeps that offset until something sets it again.
        身().key(0, Vec2{0, 0}).key(L * 0.5, Vec2{-项.位移 * 0.5, -30}).key(L, Vec2{-项.位移, 项.深});
        a.rotation_track("原版动画").key(0, 0.0).key(L * 0.5, -0.5).key(L, -0.1);
        break;
    case 动作::跳起:
        身().key(0, 低).key(L * 0.5, Vec2{-项.位移 * 0.5, -55}).key(L, Vec2{-项.位移, 项.深});
        a.rotation_track("原版动画").key(0, 0.0).key(L * 0.5, -0.3).key(L, 0.0);
        break;
    case 动作::游:
        身().key(0, 低).key(L * 0.5, 低 + Vec2{0, 3}).key(L, 低);
        a.rotation_track(臂).key(0, 0.6).key(L / 2, -0.6).key(L, 0.6);
        break;
    case 动作::出水:
        身().key(0, Vec2{0, 28}).key(L, Vec2{0, 项.深});
        break;
    case 动作::入水:
        身().key(0, Vec2{0, 0}).key(L, Vec2{0, 项.深});
        break;
    case 动作::撑杆:
        身().key(0, Vec2{0, 0}).key(L * 0.5, Vec2{-项.位移 * 0.5, -40}).key(L, Vec2{-项.位移, 0});
        break;
    case 动作::刺:
        // Of the rigs in this file only 撑杆骨架 builds this node. The turn moves the shaft alone, as
        // ZombiePolevaulterPole2 is a separate part.
        a.rotation_track("原版动画/ZombiePolevaulterPole").key(0, 0.0).key(L * 0.5, -0.3).key(L, 0.0);
        break;
    case 动作::震惊:
        // Width and height change in opposite directions, which reads as a wobble, and the last
        // key restores the normal scale so that no distortion is left behind.
        a.scale_track("原版动画").key(0, Vec2{1, 1}).key(L * 0.2, Vec2{1.12, 0.9}).key(L * 0.4, Vec2{0.94, 1.08})
            .key(L * 0.6, Vec2{1.08, 0.95}).key(L, Vec2{1, 1});
        break;
    case 动作::施法:
        a.rotation_track(臂).key(0, 0.0).key(L * 0.6, -2.2).key(L, 0.0);
        a.rotation_track("原版动画").key(0, 0.0).key(L * 0.6, 0.06).key(L, 0.0);
        break;
    case 动作::狂暴:
        a.scale_track("原版动画").key(0, Vec2{1, 1}).key(L * 0.5, Vec2{1.18, 1.18}).key(L, Vec2{1, 1});
        a.modulate_track("原版动画").key(0, Color{1, 1, 1, 1}).key(L * 0.5, Color{1.4f, 0.7f, 0.7f, 1}).key(L, Color{1, 1, 1, 1});
        break;
    case 动作::飞起:
        // 飞起 ends at -50, 飞 starts and ends there and 降落 leaves from there. Change the height in
        // all three together, or the body jumps when one follows another.
        身().key(0, Vec2{0, 0}).key(L, Vec2{0, -50});
        break;
    case 动作::飞:
        身().key(0, Vec2{0, -50}).key(L * 0.5, Vec2{0, -56}).key(L, Vec2{0, -50});
        a.rotation_track(臂).key(0, 0.0).key(L * 0.4, -1.6).key(L * 0.6, 0.4).key(L, 0.0);
        break;
    case 动作::降落:
        身().key(0, Vec2{0, -50}).key(L, Vec2{0, 0});
        break;
    }
    // Visibility is set by a single key at time 0, with paths counted from the rig. The method
    // calls below go to ".", the animation's root node itself.
    for (auto& [路径, 可见] : 项.显隐) a.visible_track("原版动画/" + 路径).key(0, 可见);
    for (auto& k : 项.键) a.method_track(".").key(k.时刻, k.调用);
    return a;
}

// --- looks ---

eng::Look 头饰外观(头饰 k, Color c) {
    // Headgear is drawn upwards from about y 0, its lower edge, so it can be set on a slot such as
    // 饰品1槽. The colour c covers the main shape and bands derived from it, other details have fixed
    // colours, and 无 returns an empty look.
    eng::Look l;
    switch (k) {
    case 头饰::路障:
        l.polygon({{-12, 0}, {0, -24}, {12, 0}}, c).outlined(kOutline, 1);
        l.rect(Rect2(-14, -2, 28, 4), 暗(c, 0.2f));
        l.line({{-7, -10}, {7, -10}}, Color{1, 1, 1, 0.8f}, 2);
        break;
    case 头饰::铁桶:
        l.polygon({{-12, 2}, {-10, -18}, {10, -18}, {12, 2}}, c).outlined(kOutline, 1);
        l.rect(Rect2(-12, -4, 24, 3), 暗(c, 0.3f));
        l.line({{-6, -17}, {-6, 0}}, Color{1, 1, 1, 0.5f}, 1.5);
        break;
    case 头饰::庆典帽:
        l.polygon({{-10, 0}, {2, -26}, {10, 0}}, c).outlined(kOutline, 1);
        l.circle({2, -27}, 3, Color::rgb8(255, 240, 90));
        l.line({{-6, -8}, {7, -12}}, Color::rgb8(255, 240, 90), 2);
        break;
    case 头饰::蛋糕:
        l.rect(Rect2(-12, -14, 24, 14), c).outlined(kOutline, 1);
        l.rect(Rect2(-12, -16, 24, 4), Color::rgb8(240, 90, 140));
        l.line({{0, -16}, {0, -24}}, Color::rgb8(255, 250, 200), 2).circle({0, -26}, 2, Color::rgb8(255, 170, 40));
        break;
    case 头饰::坚果头:
        l.ellipse({0, -8}, {14, 12}, c).outlined(kOutline, 1);
        l.circle({-4, -10}, 1.8, kBlack).circle({4, -10}, 1.8, kBlack);
        break;
    case 头饰::魔术帽:
        l.rect(Rect2(-9, -24, 18, 22), c).outlined(kOutline, 1);
        l.rect(Rect2(-15, -3, 30, 4), 暗(c, 0.2f));
        l.rect(Rect2(-9, -8, 18, 3), Color::rgb8(200, 60, 200));
        break;
    case 头饰::无: break;
    }
    return l;
}

eng::Look 盾外观(盾 k, Color c) {
    eng::Look l;
    switch (k) {
    case 盾::铁门:
        l.rect(Rect2(-11, -24, 22, 52), c).outlined(kOutline, 1.5);
        // Bars every 8 from -18 up to 22, six in all; the bound of 26 keeps them inside the door,
        // whose lower edge is at 28.
        for (double y = -18; y < 26; y += 8) l.line({{-9, y}, {9, y}}, Color{0.3f, 0.3f, 0.35f, 1}, 1);
        l.rect(Rect2(-3, -2, 6, 4), Color{0.2f, 0.2f, 0.2f, 1});
        break;
    case 盾::冰盾:
        // The alpha of c is replaced by 0.85, so the ice is slightly see-through whatever colour
        // comes in.
        l.round_rect(Rect2(-11, -24, 22, 50), 8, Color{c.r, c.g, c.b, 0.85f}).outlined(Color{1, 1, 1, 0.8f}, 1.5);
        l.line({{-5, -16}, {4, 10}}, Color{1, 1, 1, 0.7f}, 1.5);
        break;
    case 盾::坚果盾:
        l.ellipse({0, 2}, {13, 26}, c).outlined(kOutline, 1.5);
        l.circle({-4, -6}, 2, kBlack).circle({4, -6}, 2, kBlack);
        break;
    case 盾::报纸:
        l.rect(Rect2(-13, -16, 26, 30), c).outlined(kOutline, 1);
        for (double y = -11; y < 10; y += 5) l.line({{-10, y}, {10, y}}, Color{0.35f, 0.35f, 0.35f, 1}, 1);
        l.line({{0, -16}, {0, 14}}, Color{0.5f, 0.5f, 0.5f, 1}, 1);
        break;
    case 盾::无: break;
    }
    return l;
}

eng::Look 植物头外观(植物头饰 k) {
    eng::Look l;
    switch (k) {
    case 植物头饰::豌豆:
        // Drawn around its own centre, unlike the headgear: at the head's centre the radius of 14
        // just covers a full-size face of radius 13. The barrel points left, the way the zombie
        // faces.
        l.circle({0, 0}, 14, Color::rgb8(90, 200, 70)).outlined(kOutline, 1);
        l.rect(Rect2(-26, -5, 14, 10), Color::rgb8(70, 170, 50)).outlined(kOutline, 1);
        l.circle({2, -3}, 3, kWhite).circle({1, -3}, 1.5, kBlack);
        l.polygon({{6, -13}, {14, -18}, {10, -10}}, Color::rgb8(60, 150, 50));
        break;
    case 植物头饰::杨桃:
        l.polygon({{0, -18}, {5, -6}, {17, -5}, {8, 3}, {11, 15}, {0, 8}, {-11, 15}, {-8, 3}, {-17, -5}, {-5, -6}},
                  Color::rgb8(250, 220, 60))
            .outlined(kOutline, 1);
        l.circle({-3, -1}, 1.8, kBlack).circle({3, -1}, 1.8, kBlack);
        break;
    case 植物头饰::无: break;
    }
    return l;
}

void 三态(eng::Node* container, const eng::Look& whole) {
    for (int k = 1; k <= 3; ++k) {
        auto* look = part(container, "状态" + std::to_string(k));
        look->look = whole;
        // Every stage starts from its own copy of the whole look and is darkened by 0, 0.2 and
        // 0.4. This runs before the cracks are added, so they keep their colour; stage 2 gets one
        // crack, stage 3 gets both.
        for (auto& s : look->look.shapes) s.fill = s.fill.lerp(Color{0.15f, 0.15f, 0.15f, s.fill.a}, 0.2f * (k - 1));
        if (k > 1) look->look.line({{-8, -12}, {-1, -4}}, Color{0.1f, 0.1f, 0.1f, 1}, 1.5);
        if (k > 2) look->look.line({{6, -14}, {1, -2}}, Color{0.1f, 0.1f, 0.1f, 1}, 1.5);
        // Only the first stage is shown to begin with. Switching stages means hiding one child and
        // showing another, as all three occupy the same place.
        look->set_visible(k == 1);
    }
}

} // namespace 僵尸画法
