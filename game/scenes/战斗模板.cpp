/*
 * Builds the node trees of the fight in code: the zombie on the common rig with the pieces that
 * drop off it, its fall and its charred end, and the test shooter with its pea and particles.
 * Small helpers make parts, sounds and areas, and the builders hang them under a root by fixed
 * names, which the animation tracks use to find their targets. Zombie numbers come from a 僵尸场景值
 * row, the shooter's from k射手. Whole scenes claim their descendants only once the tree is
 * complete. 注册 hands the registry one factory for each path.
 */
#include "game/scenes/战斗模板.h"

#include <numbers>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Area.h"
#include "engine/core/Timer.h"
#include "game/battle/父子弹.h"
#include "game/battle/父灰烬.h"
#include "game/battle/碰撞表.h"
#include "game/battle/战斗辅助.h"
#include "game/plants/动画基类.h"
#include "game/plants/测试射手头.h"
#include "game/plants/父植物.h"
#include "game/scenes/进化格子模板.h"
#include "game/scenes/静默部件.h"
#include "game/zombies/僵尸部件动画.h"
#include "game/zombies/父普通僵尸原版.h"

using eng::Color;
using eng::Rect2;
using eng::Vec2;

namespace 战斗模板 {

// The parent owns the new node; the returned pointer only borrows it, so a caller may chain on it
// or ignore it.
eng::Node2D* part(eng::Node* parent, const std::string& name, Vec2 at) {
    auto* n = parent->make_child<eng::Node2D>(name);
    n->set_position(at);
    return n;
}

eng::AudioPlayer* sound(eng::Node* parent, const std::string& name, const std::string& sound_name) {
    auto* p = parent->make_child<eng::AudioPlayer>(name, 战斗辅助::音效(sound_name));
    p->set_bus("音效");
    return p;
}

// The name is more than a label here: the collision table takes its rule from it, so renaming an
// area such as "Area父子弹" changes what it meets.
eng::Area* area(eng::Node* parent, const std::string& name, Vec2 size, Vec2 offset) {
    auto* a = parent->make_child<eng::Area>(name);
    a->add_child(eng::CollisionShape::rect(size, offset));
    碰撞表::套用(*a);
    return a;
}

namespace {
constexpr double kPi = std::numbers::pi;

// --- scene values of the test shooter and its pea ---
struct 射手场景值 {
    int 血量 = 300;
    double 判断有僵尸周期 = 0.5;
    double 攻击长度 = 4.5;   // at the head pace of 3.333333, one shot every 1.35 s
    double 摇摆长度 = 3.0;
    double 豌豆伤害 = 20;
    double 豌豆速度 = 5.8;
    double 粒子时长 = 0.3;
};
const 射手场景值 k射手;

/// Parts, areas, players and timers have no frame step and take no input: keep them off the tree's
/// per-frame lists, so a lawn full of rigs costs only the nodes that act.
void 静置(eng::Node* n, bool root = true) {
    // The root of the first call keeps its frame step, since the recursion passes false only for
    // what lies below it. A descendant that must act each frame has to be switched on again
    // afterwards, as 构建测试射手 does for its head.
    if (!root) n->set_process(false);
    n->set_process_input(false);
    for (auto& c : n->children()) 静置(c.get(), false);
}


/// A look of three states for an accessory, from whole to battered.
void accessory_looks(eng::Node* container, Color c, Rect2 r) {
    // The shade moves 22% further towards dark grey per state: 0 for "状态1", 0.22 for "状态2" and
    // 0.44 for "状态3". The two worn states also get a scratch from near the top left corner to the
    // centre, and only the first state starts visible.
    for (int k = 1; k <= 3; ++k) {
        auto* look = part(container, "状态" + std::to_string(k), {});
        Color shade = c.lerp(Color{0.2f, 0.2f, 0.2f, 1}, 0.22f * (k - 1));
        look->look.rect(r, shade).outlined(Color{0, 0, 0, 0.6f}, 1);
        if (k > 1) look->look.line({{r.pos.x + 3, r.pos.y + 4}, {r.pos.x + r.size.x / 2, r.pos.y + r.size.y / 2}},
                                   Color{0.1f, 0.1f, 0.1f, 1}, 1.5);
        look->set_visible(k == 1);
    }
}

} // namespace

eng::Animation 部件掉落动画(double 长度) {
    eng::Animation a(长度, false);
    a.position_track("贴图").key(0, Vec2{0, 0}).key(长度, Vec2{-12, 55});
    a.rotation_track("贴图").key(0, 0.0).key(长度, -1.4);
    a.modulate_track("贴图").key(长度 * 0.7, Color{1, 1, 1, 1}).key(长度, Color{1, 1, 1, 0});
    return a;
}

std::unique_ptr<父部件掉落动画> 部件掉落场景(const std::string& name, const std::string& anim, eng::Look picture,
                                          const std::string& sound_name, bool leave, double length) {
    auto d = std::make_unique<父部件掉落动画>(name);
    // This must equal the name under which the animation is added below; both come from `anim`.
    d->动画名 = anim;
    d->播完移除 = leave;
    auto* pic = part(d.get(), "贴图", {});
    pic->look = std::move(picture);
    // The name of the sound node derives from the animation, so "掉头" gives "掉头音效". With no sound
    // the field is left alone and no sound node is made.
    if (!sound_name.empty()) d->音效名 = anim + "音效";
    // The part tumbles down and fades; its player and sound join it when it falls.
    d->构建播放器 = [anim, sound_name, length](父部件掉落动画& self) {
        // This body runs after the function has returned, which is why the names and the length
        // are captured by value. It reads the node's name from `self`, so 音效名 has to be set before
        // the fall.
        if (!sound_name.empty()) sound(&self, self.音效名, sound_name);
        auto* ap = self.make_child<eng::AnimationPlayer>("AnimationPlayer");
        ap->add_animation(anim, 部件掉落动画(length));
    };
    d->set_visible(false);
    return d;
}

// --- zombies ---

const 僵尸场景值& 普通僵尸值() {
    // Built on the first call and kept for the whole run, so callers may hold the reference.
    static const 僵尸场景值 v = [] {
        僵尸场景值 z;
        z.名称 = "普通僵尸";
        return z;
    }();
    return v;
}

// Current and maximum values are set from the same number, so a zombie starts whole: an accessory
// of 370 gives 370 of 370. A row with 0 for an accessory means the kind has none, and 构建普通僵尸 then
// builds no node for it.
void 套用场景值(父僵尸原版& z, const 僵尸场景值& 值) {
    z.名称 = 值.名称;
    z.最大血量 = z.血量 = 值.血量;
    z.移动速度 = 值.移动速度;
    z.攻击力 = 值.攻击力;
    z.饰品1血量 = z.饰品1最大血量 = 值.饰品1血量;
    z.饰品2血量 = z.饰品2最大血量 = 值.饰品2血量;
    z.饰品2不可穿透 = 值.饰品2不可穿透;
    z.饰品1图数 = 值.饰品1图数;
    z.add_to_group("僵尸");
    z.add_to_group("敌人");
}

// Works in three stages: the record and the drawn rig, then the drop scenes, areas and clock, and
// last the animations. The class receives references to the parts it later hides or swaps; those
// for accessories are filled only when the row has them. Part positions are relative to the ground
// point between the feet, with y negative upwards.
std::unique_ptr<父普通僵尸原版> 构建普通僵尸(const 僵尸场景值& 值) {
    // An empty name falls back for the node here and for the label on the body below, but 名称
    // itself stays empty.
    auto z = std::make_unique<::普通僵尸>(值.名称.empty() ? "普通僵尸" : 值.名称);
    套用场景值(*z, 值);

    auto* ap = z->make_child<eng::AnimationPlayer>("AnimationPlayer");

    auto* 影子 = part(z.get(), "影子", {0, 0});
    影子->look.ellipse({0, 0}, {22, 6}, Color{0, 0, 0, 0.3f});

    // The rig: body, head, outer arm and the door slot, each a part the losses hide or swap.
    auto* rig = part(z.get(), "原版动画", {});
    // Legs, body and upper arm use the clothes colour, while head, forearm and hand use the skin
    // colour, so one row recolours the whole figure.
    part(rig, "ZombieLegs", {})->look.line({{-8, -22}, {-10, 0}}, 值.衣服, 5).line({{6, -22}, {9, 0}}, 值.衣服, 5);
    auto* body = part(rig, "ZombieBody", {});
    body->look.round_rect(Rect2(-14, -58, 28, 38), 5, 值.衣服).outlined(Color{0, 0, 0, 0.6f}, 1);
    body->look.rect(Rect2(-3, -56, 6, 20), Color::rgb8(170, 30, 30));
    body->look.text({0, -8}, 值.名称.empty() ? "僵尸" : 值.名称, 9, Color{1, 1, 1, 1}, eng::TextAlign::Center);
    // The face is the whole drawn head, so hiding it at head loss leaves none.
    auto* head1 = part(rig, "animHead1", {0, -70});
    auto* face = part(head1, "原版头", {});
    face->look.circle({0, 0}, 13, 值.皮肤).outlined(Color{0, 0, 0, 0.6f}, 1);
    face->look.circle({-5, -2}, 3.5, Color{1, 1, 1, 1}).circle({-5, -2}, 1.5, Color{0, 0, 0, 1});
    face->look.circle({3, -2}, 3, Color{1, 1, 1, 1}).circle({3, -2}, 1.3, Color{0, 0, 0, 1});
    part(rig, "animHair", {0, -82})->look.line({{-6, 0}, {0, -5}, {5, 0}}, Color{0.2f, 0.2f, 0.2f, 1}, 2);
    part(rig, "animHead2", {-2, -60})->look.rect(Rect2(-8, -3, 14, 6), 值.皮肤.lerp(Color{0, 0, 0, 1}, 0.15f));
    auto* mustache = part(rig, "ZombieMustache", {-3, -64});
    mustache->look.rect(Rect2(-6, -1, 10, 3), Color{0.15f, 0.1f, 0.05f, 1});
    // Part of every rig but hidden from the start; a kind that wears it only has to show it.
    mustache->set_visible(false);
    part(rig, "animTongue", {-6, -58})->look.rect(Rect2(-2, 0, 4, 4), Color::rgb8(200, 60, 80));
    auto* upper = part(rig, "ZombieOuterarmUpper", {-10, -52});
    upper->look.line({{0, 0}, {-8, 12}}, 值.衣服, 5);
    auto* lower = part(rig, "ZombieOuterarmLower", {-18, -40});
    lower->look.line({{0, 0}, {-6, 10}}, 值.皮肤, 4);
    auto* hand = part(rig, "ZombieOuterarmHand", {-24, -30});
    part(hand, "手吃", {})->look.circle({0, 0}, 3.5, 值.皮肤);
    part(hand, "手走", {});
    auto* door = part(rig, "animScreendoor", {-26, -50});
    part(door, "原版铁门", {})->look.rect(Rect2(-10, -20, 20, 48), 值.饰品2颜色);

    // Without hit points neither the slot nor the reference exists, so code that uses 饰品1 must
    // allow for an empty reference.
    if (值.饰品1血量 > 0) {
        auto* slot = part(rig, "饰品1槽", {0, -82});
        auto* acc = part(slot, "饰品1", {});
        // The box ends at the slot's origin, on top of the head. The drop picture further down
        // uses the same box and the same position, so the falling piece starts exactly where the
        // worn one sat; change them together.
        accessory_looks(acc, 值.饰品1颜色, Rect2(-11, -16, 22, 16));
        z->饰品1 = acc->ref_as<eng::Node2D>();
    }
    if (值.饰品2血量 > 0) {
        auto* slot = part(rig, "饰品2槽", {-26, -50});
        auto* acc = part(slot, "饰品2", {});
        accessory_looks(acc, 值.饰品2颜色, Rect2(-11, -22, 22, 50));
        z->饰品2 = acc->ref_as<eng::Node2D>();
    }

    // The arm stump and an empty picture for the lost forearm and hand.
    z->掉手贴图.line({{0, 0}, {-4, 6}}, 值.衣服, 5).circle({-4, 6}, 2, Color::rgb8(170, 30, 30));
    z->空贴图 = eng::Look{};

    // Holds the accessory drops only. Head and arm drops hang directly under the zombie and are
    // kept in references of their own.
    auto* hurt = part(z.get(), "受伤动画", {});
    eng::Look acc1_pic, acc2_pic;
    acc1_pic.rect(Rect2(-11, -16, 22, 16), 值.饰品1颜色);
    acc2_pic.rect(Rect2(-11, -22, 22, 50), 值.饰品2颜色);
    // A kind without an accessory carries no drop scene for it.
    if (值.饰品1血量 > 0)
        hurt->add_child(部件掉落场景("饰品1掉落动画", "饰品1掉落", acc1_pic, "", false, 值.掉落长度))
            ->set_position({0, -82});
    if (值.饰品2血量 > 0)
        hurt->add_child(部件掉落场景("饰品2掉落动画", "饰品2掉落", acc2_pic, "", false, 值.掉落长度))
            ->set_position({-26, -50});

    // Copied from the finished face, so the falling head looks like the one it replaces, and
    // changes to the face above carry over.
    eng::Look head_pic = face->look;
    auto* hd = z->add_child(部件掉落场景("掉头动画", "掉头", head_pic, "掉头", true, 值.掉落长度));
    hd->set_position({0, -70});
    z->掉头动画 = hd->ref_as<eng::Node2D>();
    eng::Look arm_pic;
    // Forearm and hand in one picture: the line starts at the forearm's place (-18, -40) and the
    // circle at its end lands on (-24, -30), where the rig has its hand.
    arm_pic.line({{0, 0}, {-6, 10}}, 值.皮肤, 4).circle({-6, 10}, 3.5, 值.皮肤);
    auto* hand_drop = z->add_child(部件掉落场景("掉手动画", "掉手", arm_pic, "掉手", true, 值.掉落长度));
    hand_drop->set_position({-18, -40});
    z->掉手动画 = hand_drop->ref_as<eng::Node2D>();
    z->原版头 = face->ref_as<eng::Node2D>();

    auto* ice = part(z.get(), "冰", {0, -40});
    ice->look.round_rect(Rect2(-20, -45, 40, 85), 6, Color{0.6f, 0.85f, 1, 0.45f});
    ice->set_visible(false);

    area(z.get(), "Area父僵尸", {30, 70}, {0, -35});
    area(z.get(), "Area僵尸移动", {10, 10}, {0, -5});

    z->声音表 = {{"吃掉", "吃掉"}, {"倒下1", "僵尸倒下1"}, {"倒下2", "僵尸倒下2"}, {"掉头音效", "掉头"}};

    auto* clock = z->make_child<eng::Timer>("状态时钟", 值.状态时钟周期, false, true);
    (void)clock;

    // Animations: the walk rocks the rig at each step, the eat lunges it at each bite, the idle sways
    // the head. Each drives the rig root, one lookup a frame, so a crowd stays cheap.
    {
        // The steps sit at fixed times and only the last key follows the row, so 行走长度 must be
        // greater than 3.4 to keep the keys in order. The first and last angles are equal, which
        // lets the loop close without a jump. The eating animation below works alike, with 2.8 as
        // its limit.
        eng::Animation walk(值.行走长度, true);
        walk.rotation_track("原版动画")
            .key(0, 0.0).key(1.2, -0.08).key(2.1, 0.0).key(3.4, -0.08).key(值.行走长度, 0.0);
        ap->add_animation("行走", std::move(walk));
        eng::Animation eat(值.吃长度, true);
        eat.rotation_track("原版动画")
            .key(0, 0.0).key(1.05, -0.22).key(1.6, 0.0).key(2.8, -0.22).key(值.吃长度, 0.0);
        ap->add_animation("吃", std::move(eat));
        // This rig has one idle motion, registered under three names so that asking for any of
        // them finds an animation.
        for (const char* idle : {"摇摆", "摇摆_鸭子", "摇摆_铁门"}) {
            eng::Animation sway(值.摇摆长度, true);
            sway.rotation_track("原版动画/animHead1").key(0, 0.0).key(值.摇摆长度 / 2, 0.1).key(值.摇摆长度, 0.0);
            ap->add_animation(idle, std::move(sway));
        }
        // Does not loop, so the body ends on its side after a quarter turn.
        eng::Animation fall(值.倒下长度, false);
        fall.rotation_track("原版动画").key(0, 0.0).key(值.倒下长度, -kPi / 2);
        ap->add_animation("倒下", std::move(fall));
    }
    // Comes after the last add_child, so that the drop scenes, areas and clock belong to the
    // zombie too.
    z->claim_descendants();
    静置(z.get());
    return z;
}

namespace {
// Body and legs repeat the numbers of the living rig, so the figure does not jump when this scene
// takes its place. Those boxes must be kept in step with 构建普通僵尸.
std::unique_ptr<eng::Node> 构建倒下动画(const 僵尸场景值& 值) {
    auto s = std::make_unique<父倒下动画>("普通僵尸倒下原版");
    auto* rig = part(s.get(), "原版动画", {});
    // It falls headless: the head has dropped on its own by then.
    rig->look.round_rect(Rect2(-14, -58, 28, 38), 5, 值.衣服).line({{-8, -22}, {-10, 0}}, 值.衣服, 5)
        .line({{6, -22}, {9, 0}}, 值.衣服, 5);
    auto* ap = s->make_child<eng::AnimationPlayer>("AnimationPlayer");
    ap->add_animation("倒下", 倒下渐隐动画(值.倒下长度));
    s->claim_descendants();
    return s;
}

// The single body box is 58 high instead of 38, reaching down to the ground so that it covers the
// legs as well. The head has the centre and radius of the living one.
std::unique_ptr<eng::Node> 构建黑化动画() { return 构建黑化("僵尸黑化动画", Rect2(-14, -58, 28, 58), 5, {0, -70}, 13); }
} // namespace

// Half the fall time is added for the fade: a fall of 2 s gives an animation of 3 s that lies flat
// at 2 s and is invisible at 3 s.
eng::Animation 倒下渐隐动画(double 倒下长度) {
    eng::Animation a(倒下长度 * 1.5, false);
    a.rotation_track("原版动画").key(0, 0.0).key(倒下长度, -kPi / 2);
    a.modulate_track("原版动画").key(倒下长度, Color{1, 1, 1, 1}).key(倒下长度 * 1.5, Color{1, 1, 1, 0});
    return a;
}

// The rig is squashed to a tenth of its height and widened by a fifth. "黑化" must be both the name
// the scene plays and the name the animation is added under.
std::unique_ptr<父倒下动画> 构建黑化(const std::string& 名, Rect2 身子, double 圆角, Vec2 头心, double 头半径) {
    auto s = std::make_unique<父倒下动画>(名);
    s->动画名 = "黑化";
    s->动画速度 = 2;
    auto* rig = part(s.get(), "焦黑", {});
    rig->look.round_rect(身子, 圆角, Color{0.08f, 0.08f, 0.08f, 1}).circle(头心, 头半径, Color{0.1f, 0.1f, 0.1f, 1});
    auto* ap = s->make_child<eng::AnimationPlayer>("AnimationPlayer");
    eng::Animation a(2.0, false);
    a.scale_track("焦黑").key(0, Vec2{1, 1}).key(2.0, Vec2{1.2, 0.1});
    a.modulate_track("焦黑").key(1.2, Color{1, 1, 1, 1}).key(2.0, Color{1, 1, 1, 0});
    ap->add_animation("黑化", std::move(a));
    s->claim_descendants();
    return s;
}

// --- projectiles and the test shooter ---

std::unique_ptr<父子弹> 构建测试豌豆() {
    auto b = std::make_unique<父子弹>("测试豌豆");
    b->伤害 = k射手.豌豆伤害;
    b->速度 = k射手.豌豆速度;
    // Only a path is stored, so the particle template must be registered as well as the pea.
    b->粒子 = 测试豌豆粒子路径;
    part(b.get(), "影子", {0, 40})->look.ellipse({0, 0}, {7, 3}, Color{0, 0, 0, 0.25f});
    auto* pic = part(b.get(), "子弹贴图", {});
    part(pic, "参考", {});
    part(pic, "子弹贴图", {})->look.circle({0, 0}, 7, Color::rgb8(120, 220, 60)).outlined(Color{0, 0.3f, 0, 1}, 1);
    area(b.get(), "Area父子弹", {14, 14}, {});
    auto* n = b->make_child<eng::VisibleOnScreenNotifier>("屏幕通知");
    // One unit wider on each side than the pea of radius 7, leaving room for its outline.
    n->rect = Rect2(-8, -8, 16, 16);
    b->make_child<父子弹动画>("AnimationPlayer");
    b->claim_descendants();
    静置(b.get());
    return b;
}

namespace {
// The bare skeleton of a projectile: the nodes have their usual names but no drawing, and damage
// and speed stay at the class defaults.
std::unique_ptr<eng::Node> 构建父子弹模块() {
    auto b = std::make_unique<父子弹>("父子弹");
    part(b.get(), "影子", {});
    auto* pic = part(b.get(), "子弹贴图", {});
    part(pic, "参考", {});
    part(pic, "子弹贴图", {});
    area(b.get(), "Area父子弹", {10, 10}, {});
    b->make_child<eng::VisibleOnScreenNotifier>("屏幕通知");
    b->make_child<父子弹动画>("AnimationPlayer");
    b->claim_descendants();
    return b;
}

std::unique_ptr<eng::Node> 构建测试豌豆粒子() {
    auto p = std::make_unique<父粒子>("测试豌豆粒子");
    p->发射时长 = k射手.粒子时长;
    for (int i = 0; i < 5; ++i) {
        // Five dots 72 degrees apart on a circle of radius 8.
        double a = i * 2 * kPi / 5;
        p->look.circle({8 * std::cos(a), 8 * std::sin(a)}, 2.5, Color::rgb8(140, 230, 80));
    }
    p->claim_descendants();
    return p;
}
} // namespace

// Returns borrowed pointers into the body's tree, valid as long as 本体 lives. The head is not added
// here; it goes under 植物 beside the stem, through 装头收尾 or by hand.
植物画面 加植物身体(eng::Node* 本体) {
    本体->add_to_group("植物");
    area(本体, "Area父植物", {50, 60}, {0, -10});
    part(本体, "影子", {0, 18})->look.ellipse({0, 0}, {20, 6}, Color{0, 0, 0, 0.3f});
    进化格子模板::加进化面板(本体);
    part(本体, "睡眠动画")->set_visible(false);
    auto* pic = part(本体, "植物");
    part(pic, "附属植物");
    auto* stem = part(pic, "茎和叶");
    stem->look.line({{0, 18}, {0, -5}}, Color::rgb8(40, 140, 40), 4)
        .ellipse({-8, 14}, {8, 3}, Color::rgb8(50, 160, 50))
        .ellipse({8, 14}, {8, 3}, Color::rgb8(50, 160, 50));
    return {pic, stem};
}

// 画面 must belong to 本体's tree, since only 本体 is returned. The head is used through `h` because `头`
// is empty once moved, and claiming comes last so that the head is included.
std::unique_ptr<eng::Node> 装头收尾(std::unique_ptr<父植物> 本体, eng::Node* 画面, std::unique_ptr<父植物头> 头) {
    auto* h = 画面->add_child(std::move(头));
    h->本体 = 本体->ref_as<父植物>();
    本体->植物头 = h->ref_as<父植物头>();
    静默部件::静默(本体.get());
    本体->claim_descendants();
    return 本体;
}

std::unique_ptr<父植物> 构建测试射手() {
    auto p = std::make_unique<父茎和叶>("测试射手");
    p->名称 = "测试射手";
    p->血量 = k射手.血量;
    auto [pic, stem] = 加植物身体(p.get());
    {
        auto* ap = stem->make_child<父植物动画>("AnimationPlayer");
        // The path starts at the player, so ".." is the stem and the track "." turns the stem
        // alone.
        ap->set_root_path("..");
        eng::Animation sway(2.0, true);
        sway.rotation_track(".").key(0, 0.0).key(1.0, 0.06).key(2.0, 0.0);
        ap->add_animation("摇摆", std::move(sway));
        ap->play("摇摆");
    }
    auto head = std::make_unique<测试射手头>("头");
    head->子弹 = 测试豌豆路径;
    head->set_position({0, -18});
    head->look.circle({0, 0}, 13, Color::rgb8(90, 200, 70)).outlined(Color{0, 0.3f, 0, 1}, 1);
    head->look.rect(Rect2(8, -5, 12, 10), Color::rgb8(70, 170, 50));
    head->look.text({0, 28}, "测试射手", 9, Color{1, 1, 1, 1}, eng::TextAlign::Center);
    part(head.get(), "嘴", {18, 0});
    head->make_child<eng::Timer>("判断有僵尸时钟", k射手.判断有僵尸周期, false, true);
    {
        auto* ap = head->make_child<父植物头动画>("AnimationPlayer");
        eng::Animation attack(k射手.攻击长度, true);
        // The squash takes only the start of the cycle: at the head's pace it peaks after 0.3 s
        // and is over by 0.39 s of the 1.35 s, and the head then keeps its normal size until the
        // loop restarts.
        attack.scale_track(".").key(0, Vec2{1, 1}).key(1.0, Vec2{1.15, 0.9}).key(1.3, Vec2{1, 1});
        ap->add_animation("攻击", std::move(attack));
        eng::Animation sway(k射手.摇摆长度, true);
        sway.rotation_track(".").key(0, 0.0).key(k射手.摇摆长度 / 2, -0.05).key(k射手.摇摆长度, 0.0);
        ap->add_animation("摇摆", std::move(sway));
    }
    auto* h = pic->add_child(std::move(head));
    h->本体 = p->ref_as<父植物>();
    p->植物头 = h->ref_as<父植物头>();
    p->claim_descendants();
    静置(p.get());
    // 静置 has just switched off everything below the root, the head included. Swapping these two
    // lines would leave the head without its frame step.
    h->set_process(true);
    return p;
}

// The shooter names the pea by path and the pea names its particles, so those three entries depend
// on one another.
void 注册(eng::ResourceRegistry& 表) {
    表.add(普通僵尸路径, [] { return std::unique_ptr<eng::Node>(构建普通僵尸(普通僵尸值()).release()); });
    表.add(普通僵尸倒下路径, [] { return 构建倒下动画(普通僵尸值()); });
    表.add(僵尸黑化路径, [] { return 构建黑化动画(); });
    表.add(父子弹模块路径, [] { return 构建父子弹模块(); });
    表.add(测试射手路径, [] { return std::unique_ptr<eng::Node>(构建测试射手().release()); });
    表.add(测试豌豆路径, [] { return std::unique_ptr<eng::Node>(构建测试豌豆().release()); });
    表.add(测试豌豆粒子路径, [] { return 构建测试豌豆粒子(); });
}

} // namespace 战斗模板
