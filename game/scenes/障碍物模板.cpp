/*
 * Builds the obstacles, what some of them leave behind, and the enemies that share their body. The
 * ten obstacles are rows of one table, which 种类, 路径 and 注册 all read, so a new row is listed, found
 * by name and registered without further code. 构建 makes an obstacle from a row; the carts, the
 * submarine and the dolphin have builders of their own but get picture, ice, clock and area from
 * the same 加障碍物身体. The obstacle factories refer to the table's rows, which therefore have to stay
 * in place.
 */
#include "game/scenes/障碍物模板.h"

#include <functional>
#include <memory>
#include <numbers>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Area.h"
#include "engine/core/Resources.h"
#include "engine/core/Timer.h"
#include "game/battle/父子弹.h"
#include "game/battle/父灰烬.h"
#include "game/scenes/僵尸画法.h"
#include "game/scenes/战斗模板.h"
#include "game/scenes/静默部件.h"
#include "game/zombies/僵尸部件动画.h"
#include "game/zombies/小丑盒爆炸.h"
#include "game/zombies/小推车小鬼僵尸.h"
#include "game/zombies/潜水艇僵尸.h"
#include "game/zombies/父障碍物.h"

using eng::Color;
using eng::Rect2;
using eng::Vec2;
using 战斗模板::area;
using 战斗模板::part;

namespace 障碍物模板 {

namespace {
constexpr double kPi = std::numbers::pi;
const Color kOutline{0, 0, 0, 0.6f};
const Color kBlack{0, 0, 0, 1};

// --- the ten obstacles: name, hit points, outcome, height, look ---
struct 障碍物值 {
    // Also the root node's name and the key that 路径 searches for, so it has to be unique in the
    // table.
    const char* 种类名;  ///< the kind's script name, which also names its scene
    const char* 路径;
    // The label drawn under the obstacle. It can differ from 种类名, as "铁桶" does for 铁桶障碍物.
    const char* 名称;
    double 血量;
    const char* 自爆类型 = "无";
    const char* 身高 = "正常";
    bool 饰品2不可穿透 = false;
    // Called for each obstacle built, so a row has to set it: calling an empty std::function
    // throws.
    std::function<eng::Look()> 画 = {};
    /// How far its picture stands above the ground (a door's is drawn around its middle).
    double 抬高 = 0;
};

// This look and the ones after it stand on the ground at about y 0 and rise into negative y, so
// their rows need no 抬高.
eng::Look 小丑盒() {
    eng::Look l;
    l.rect(Rect2(-16, -30, 32, 30), Color::rgb8(200, 60, 200)).outlined(kOutline, 1);
    for (double x : {-10.0, 0.0, 10.0}) l.rect(Rect2(x - 3, -30, 6, 30), Color::rgb8(250, 220, 60));
    l.line({{16, -18}, {24, -18}, {24, -10}}, Color::rgb8(120, 120, 130), 2);
    l.circle({0, -38}, 8, Color::rgb8(240, 240, 240)).outlined(kOutline, 1).circle({0, -36}, 2.5, Color::rgb8(230, 40, 40));
    return l;
}
eng::Look 橄榄帽() {
    eng::Look l;
    l.ellipse({0, -12}, {18, 14}, Color::rgb8(200, 40, 40)).outlined(kOutline, 1);
    l.line({{-2, -26}, {-2, 2}}, Color{1, 1, 1, 0.9f}, 2);
    l.line({{6, -10}, {18, -10}}, Color::rgb8(200, 200, 200), 2).line({{6, -4}, {18, -4}}, Color::rgb8(200, 200, 200), 2);
    return l;
}
eng::Look 矿工帽() {
    eng::Look l;
    l.ellipse({0, -10}, {17, 11}, Color::rgb8(250, 200, 40)).outlined(kOutline, 1);
    l.rect(Rect2(-20, -3, 40, 4), Color::rgb8(200, 150, 30));
    l.circle({-10, -12}, 5, Color::rgb8(255, 250, 200)).outlined(kOutline, 1);
    return l;
}
eng::Look 草丛() {
    eng::Look l;
    const Color g = Color::rgb8(40, 130, 40);
    // Seven blades whose tips spread wider than their feet, 7 a step against 6. The remainder
    // keeps the sign of i, so the heights differ by side: i = -3 puts the tip at -28, i = 0 at -22
    // and i = 3 at -16.
    for (int i = -3; i <= 3; ++i) l.polygon({{i * 6.0 - 4, 0}, {i * 7.0, -22.0 + (i % 2) * 6}, {i * 6.0 + 4, 0}}, g);
    return l;
}
eng::Look 罐子() {
    eng::Look l;
    l.polygon({{-10, -40}, {10, -40}, {8, -34}, {18, -20}, {14, 0}, {-14, 0}, {-18, -20}, {-8, -34}},
              Color::rgb8(170, 110, 70))
        .outlined(kOutline, 1);
    l.line({{-16, -18}, {16, -18}}, Color::rgb8(240, 210, 120), 2).text({0, -14}, "?", 12, Color::rgb8(250, 240, 200),
                                                                             eng::TextAlign::Center);
    return l;
}
eng::Look 黄鸭() {
    eng::Look l;
    const Color y = Color::rgb8(250, 220, 40);
    l.ellipse({0, -10}, {18, 10}, y).outlined(kOutline, 1);
    l.circle({-10, -24}, 8, y).outlined(kOutline, 1).circle({-13, -26}, 1.5, kBlack);
    l.polygon({{-18, -23}, {-26, -21}, {-18, -19}}, Color::rgb8(240, 130, 40));
    return l;
}
/// A zombie accessory standing on the lawn on its own, drawn larger.
std::function<eng::Look()> 饰品(僵尸画法::头饰 k, Color c) {
    return [k, c] { return 僵尸画法::头饰外观(k, c); };
}
// Captures by value, because the returned function is stored in the table and outlives the
// arguments. The rows that use it also set 抬高.
std::function<eng::Look()> 盾(僵尸画法::盾 k, Color c) {
    return [k, c] { return 僵尸画法::盾外观(k, c); };
}

const std::vector<障碍物值>& 表() {
    // Built at first use and not changed after that. 注册 keeps references to the rows, so the
    // vector must not be resized or rebuilt.
    static const std::vector<障碍物值> t = [] {
        using 僵尸画法::头饰;
        // The rows are positional, so the defaults before 画 are written out to reach it, and 抬高
        // follows just where it is not 0. 铁门 is the one row with 饰品2不可穿透 set, and 草丛 the one with
        // 身高 "矮".
        std::vector<障碍物值> v = {
            {"小丑盒障碍物", "资源/障碍物/小丑盒障碍物/小丑盒障碍物", "小丑盒", 370, "小丑盒", "正常", false, 小丑盒},
            {"报纸障碍物", "资源/障碍物/报纸障碍物/报纸障碍物", "报纸障碍物", 150, "无", "正常", false,
             盾(僵尸画法::盾::报纸, Color::rgb8(235, 230, 215)), 22},
            {"橄榄帽障碍物", "资源/障碍物/橄榄帽障碍物/橄榄帽障碍物", "橄榄帽", 800, "无", "正常", false, 橄榄帽},
            {"矿工帽障碍物", "资源/障碍物/矿工帽障碍物/矿工帽障碍物", "矿工帽障碍物", 370, "无", "正常", false, 矿工帽},
            {"草丛障碍物", "资源/障碍物/草丛障碍物/草丛障碍物", "草丛障碍物", 200, "无", "矮", false, 草丛},
            {"铁桶障碍物", "资源/障碍物/铁桶障碍物/铁桶障碍物", "铁桶", 1100, "无", "正常", false,
             饰品(头饰::铁桶, Color::rgb8(160, 165, 175))},
            {"铁门障碍物", "资源/障碍物/铁门障碍物/铁门障碍物", "铁门", 1100, "无", "正常", true,
             盾(僵尸画法::盾::铁门, Color::rgb8(150, 150, 160)), 44},
            {"随机罐子障碍物", "资源/障碍物/随机罐子/随机罐子障碍物", "随机罐子障碍物", 200, "随机罐子", "正常", false, 罐子},
            {"黄鸭障碍物", "资源/障碍物/黄鸭障碍物/黄鸭障碍物", "黄鸭障碍物", 200, "无", "正常", false, 黄鸭},
            {"路障障碍物", "资源/障碍物/路障障碍物/路障障碍物", "路障", 370, "无", "正常", false,
             饰品(头饰::路障, Color::rgb8(240, 130, 40))},
        };
        return v;
    }();
    return t;
}

/// The common parts of an obstacle body: looks under "贴图", the ice overlay, its status clock and
/// its area, in the groups of the enemies.
void 加障碍物身体(父障碍物& o, const eng::Look& 整, double 比例, Vec2 区域, bool 障碍物组 = true, double 抬高 = 0) {
    // The carts, the submarine and the dolphin pass false: they take the body without being
    // counted as obstacles.
    if (障碍物组) o.add_to_group("障碍物");
    o.add_to_group("敌人");
    // 抬高 moves the part itself, so the scale set next does not multiply it: the 铁门 picture is
    // raised by 44, not by about 70.
    auto* pic = part(&o, "贴图", {0, -抬高});
    // Scales the picture and not the area: the 小丑盒 box is drawn 32 wide and appears about 51 wide
    // at 1.6, close to the 50 of its area.
    pic->set_scale({比例, 比例});
    僵尸画法::三态(pic, 整);
    auto* ice = part(&o, "冰", {0, -区域.y / 2});
    // Reaches 4 beyond the area on each side and shares its centre: for 50 by 56 the ice is 58 by
    // 64 around y -28.
    ice->look.round_rect(Rect2(-区域.x / 2 - 4, -区域.y / 2 - 4, 区域.x + 8, 区域.y + 8), 6, Color{0.6f, 0.85f, 1, 0.45f});
    ice->set_visible(false);
    o.make_child<eng::Timer>("状态时钟", 1.0, false, true);
    // Raised by half its height, so the area's lower edge rests on the ground line.
    area(&o, "Area父障碍物", 区域, {0, -区域.y / 2});
}

std::unique_ptr<eng::Node> 构建(const 障碍物值& v) {
    auto o = std::make_unique<父障碍物>(v.种类名);
    o->名称 = v.名称;
    o->血量 = o->最大血量 = v.血量;
    o->自爆类型 = v.自爆类型;
    o->身高 = v.身高;
    o->饰品2不可穿透 = v.饰品2不可穿透;
    part(o.get(), "影子")->look.ellipse({0, 0}, {22, 6}, Color{0, 0, 0, 0.25f});
    加障碍物身体(*o, v.画(), 1.6, {50, 56}, true, v.抬高);
    part(o.get(), "名字", {0, 10})->look.text({0, 0}, v.名称, 8, Color{1, 1, 1, 0.9f}, eng::TextAlign::Center);
    静默部件::静默(o.get());
    // Comes after the last child is added, so that it finds the complete tree.
    o->claim_descendants();
    return o;
}

// --- what breaking leaves behind ---

std::unique_ptr<eng::Node> 构建小丑盒爆炸() {
    auto s = std::make_unique<小丑盒爆炸>();
    auto* pic = part(s.get(), "贴图");
    pic->look = 小丑盒();
    auto* ap = s->make_child<eng::AnimationPlayer>("AnimationPlayer");
    eng::Animation a(0.8, false);
    // Stretches to 1.6 high by 0.4 s, then collapses to 0.6 while it still widens.
    a.scale_track("贴图").key(0, Vec2{1, 1}).key(0.4, Vec2{1.3, 1.6}).key(0.8, Vec2{1.6, 0.6});
    ap->add_animation("弹出", std::move(a));
    s->claim_descendants();
    return s;
}

std::unique_ptr<eng::Node> 构建罐子粒子() {
    auto p = std::make_unique<父粒子>("随机罐子粒子");
    p->发射时长 = 0.5;
    // Seven shards on a ring around {0, -20}, each about 51 degrees on from the last. i = 0 gives
    // the triangle {14, -20}, {24, -20}, {18, -14}.
    for (int i = 0; i < 7; ++i) {
        double a = i * 2 * kPi / 7;
        p->look.polygon({{14 * std::cos(a), 14 * std::sin(a) - 20}, {20 * std::cos(a) + 4, 20 * std::sin(a) - 20},
                         {18 * std::cos(a), 18 * std::sin(a) - 14}},
                        Color::rgb8(170, 110, 70));
    }
    p->claim_descendants();
    return p;
}

/// The zombie side's cherry blast: three cells wide, it chars zombies and destroys obstacles of the
/// player's side and removes the player's plants it touches.
std::unique_ptr<eng::Node> 构建僵尸樱桃炸弹爆炸() {
    auto a = std::make_unique<父灰烬>("僵尸樱桃炸弹爆炸");
    a->僵尸阵营 = true;
    a->伤害 = 0;
    a->持续时间 = 0.6;
    a->look.circle({0, -30}, 110, Color::rgb8(250, 120, 40, 170)).circle({0, -30}, 70, Color::rgb8(255, 220, 90, 200));
    a->look.text({0, -36}, "爆", 22, Color::rgb8(120, 20, 10), eng::TextAlign::Center);
    // Spans x -120 to 120, slightly beyond the drawn circle of radius 110, and y -160 to 100. This
    // rectangle and not the picture sets the reach, so the two have to be resized together.
    area(a.get(), "Area灰烬", {240, 260}, {0, -30});
    auto* boom = 战斗模板::sound(a.get(), "爆炸音效", "樱桃炸弹爆炸");
    boom->set_autoplay(true);
    a->claim_descendants();
    return a;
}
// --- the obstacle-bodied enemies: they join "敌人" only ---

eng::Look 推车(Color 车身) {
    eng::Look l;
    l.round_rect(Rect2(-34, -34, 62, 24), 5, 车身).outlined(kOutline, 1);
    l.rect(Rect2(-40, -14, 74, 6), Color::rgb8(120, 120, 130));
    l.circle({-22, -6}, 7, Color::rgb8(40, 40, 40)).circle({16, -6}, 7, Color::rgb8(40, 40, 40));
    return l;
}

/// The imp at the wheel, with the cart's player ("开车": it bobs as it drives).
eng::Node2D* 加车头(eng::Node* holder, const char* 名, Vec2 at) {
    auto* head = part(holder, 名, at);
    head->look.round_rect(Rect2(-8, -14, 16, 16), 3, Color::rgb8(140, 70, 50));
    head->look.circle({0, -22}, 9, Color::rgb8(150, 170, 140)).outlined(kOutline, 1);
    head->look.circle({-4, -23}, 2.2, Color{1, 1, 1, 1}).circle({-4, -23}, 1, kBlack);
    auto* ap = head->make_child<eng::AnimationPlayer>("AnimationPlayer");
    // Makes "." the head, which is the player's parent.
    ap->set_root_path("..");
    eng::Animation drive(0.5, true);
    // The keys are full positions, so they are built from at; fixed numbers would put both drivers
    // in the same place. The head rises 2 at 0.25 s and is back at 0.5 s, where the loop starts
    // again.
    drive.position_track(".").key(0, at).key(0.25, at + Vec2{0, -2}).key(0.5, at);
    ap->add_animation("开车", std::move(drive));
    return head;
}

void 加小推车声音(eng::Node* n) {
    战斗模板::sound(n, "小鬼僵尸音效", "小鬼僵尸叫");
    战斗模板::sound(n, "启动音效", "小推车启动");
}

// --- the two carts: body, hit points, paint, label and where the driver's head sits ---
struct 车值 {
    double 血量;
    Color 漆;
    const char* 字;
    const char* 车头所在;  ///< the picture node the head (with its "开车" player) goes under
    const char* 车头名;
    Vec2 车头位置;
    const char* 撞击区域;
    bool 炮管 = false;
};

// 车 needs a constructor that takes a name and has to derive from 父障碍物, because 加障碍物身体 takes it by
// that reference. The steps are the same for both carts, and the differences come from v.
template <class 车>
std::unique_ptr<eng::Node> 构建车(const char* 名, const 车值& v) {
    auto o = std::make_unique<车>(名);
    o->血量 = o->最大血量 = v.血量;
    part(o.get(), "影子")->look.ellipse({0, 0}, {40, 7}, Color{0, 0, 0, 0.3f});
    eng::Look cart = 推车(v.漆);
    // Barrel and label have to be in the look before 加障碍物身体 receives it, since the state pictures
    // are made from it there.
    if (v.炮管) cart.round_rect(Rect2(-46, -46, 40, 14), 6, Color::rgb8(250, 210, 60)).outlined(kOutline, 1);
    cart.text({-4, -18}, v.字, 8, Color{1, 1, 1, 1}, eng::TextAlign::Center);
    加障碍物身体(*o, cart, 1.0, {70, 50}, false);
    // The path has to exist by now, so this follows 加障碍物身体, which makes 贴图 and, through 三态, the
    // 状态1 below it.
    加车头(o->get_node_or_null(v.车头所在), v.车头名, v.车头位置);
    // Spans x -48 to -28, so it reaches 13 past the body area's left edge at -35 and meets what
    // stands there first.
    area(o.get(), v.撞击区域, {20, 40}, {-38, -20});
    加小推车声音(o.get());
    静默部件::静默(o.get());
    o->claim_descendants();
    return o;
}

std::unique_ptr<eng::Node> 构建小推车小鬼() {
    return 构建车<小推车小鬼僵尸>("小推车小鬼僵尸", {700, Color::rgb8(90, 160, 220), "飙车小鬼", "贴图", "父小推车头",
                                                   {6, -34}, "Area小推车小鬼僵尸"});
}

std::unique_ptr<eng::Node> 构建加农炮小鬼() {
    // The head goes under 贴图/状态1 and not under 贴图 as on the other cart, so it belongs to that one
    // state's picture.
    return 构建车<加农炮小鬼僵尸>("加农炮小鬼僵尸", {1100, Color::rgb8(120, 160, 60), "加农炮小鬼", "贴图/状态1",
                                                   "玉米加农炮小车", {10, -34}, "Area加农炮小鬼僵尸", true});
}

std::unique_ptr<eng::Node> 构建警示牌() {
    auto s = std::make_unique<父倒下动画>("小推车小鬼僵尸警示牌");
    // Names the animation added further down; the two have to match.
    s->动画名 = "警示";
    s->动画速度 = 0.5;
    auto* sign = part(s.get(), "牌");
    sign->look.line({{0, 0}, {0, -40}}, Color::rgb8(110, 80, 40), 3);
    sign->look.polygon({{0, -78}, {22, -40}, {-22, -40}}, Color::rgb8(250, 210, 40)).outlined(kBlack, 2);
    sign->look.text({0, -62}, "!", 16, kBlack, eng::TextAlign::Center).text({0, -34}, "小推车", 9, Color{1, 1, 1, 1},
                                                                            eng::TextAlign::Center);
    auto* ap = s->make_child<eng::AnimationPlayer>("AnimationPlayer");
    eng::Animation blink(3.0, false);
    // Two dips to 0.3, at 0.5 and 1.5, make the blink. Full strength returns at 2.0, and the last
    // second fades the sign out.
    blink.modulate_track("牌").key(0, Color{1, 1, 1, 1}).key(0.5, Color{1, 1, 1, 0.3f}).key(1.0, Color{1, 1, 1, 1})
        .key(1.5, Color{1, 1, 1, 0.3f}).key(2.0, Color{1, 1, 1, 1}).key(3.0, Color{1, 1, 1, 0});
    ap->add_animation("警示", std::move(blink));
    s->claim_descendants();
    return s;
}

std::unique_ptr<eng::Node> 构建小推车爆炸() {
    auto s = std::make_unique<小推车爆炸>();
    auto* pic = part(s.get(), "贴图");
    pic->look.circle({0, -24}, 42, Color::rgb8(200, 220, 255, 200)).circle({0, -24}, 26, Color::rgb8(255, 255, 255, 220));
    // Six rays, 60 degrees apart, from radius 30 to 52 around {0, -24}; the first runs from {30,
    // -24} to {52, -24}.
    for (int i = 0; i < 6; ++i) {
        double a = i * kPi / 3;
        pic->look.line({{30 * std::cos(a), -24 + 30 * std::sin(a)}, {52 * std::cos(a), -24 + 52 * std::sin(a)}},
                       Color::rgb8(120, 170, 230), 3);
    }
    战斗模板::sound(s.get(), "爆炸音效", "冰车爆炸");
    auto* ap = s->make_child<eng::AnimationPlayer>("AnimationPlayer");
    eng::Animation a(1.0, false);
    a.scale_track("贴图").key(0, Vec2{0.4, 0.4}).key(0.5, Vec2{1.2, 1.2}).key(1.0, Vec2{1.4, 1.4});
    // Solid until 0.4, then fading while the scale still grows, so nothing is left to see at 1.0.
    a.modulate_track("贴图").key(0.4, Color{1, 1, 1, 1}).key(1.0, Color{1, 1, 1, 0});
    ap->add_animation("爆炸", std::move(a));
    s->claim_descendants();
    return s;
}

std::unique_ptr<eng::Node> 构建水花动画() {
    auto s = std::make_unique<水花动画>();
    auto* ring = part(s.get(), "波纹");
    ring->look.ellipse({0, 0}, {46, 8}, Color{0.85f, 0.95f, 1, 0.55f});
    auto* ap = s->make_child<eng::AnimationPlayer>("AnimationPlayer");
    eng::Animation wave(1.6, true);
    // First and last key are equal, so the wave repeats without a jump.
    wave.scale_track("波纹").key(0, Vec2{0.9, 1}).key(0.8, Vec2{1.1, 1.2}).key(1.6, Vec2{0.9, 1});
    ap->add_animation("波动", std::move(wave));
    s->claim_descendants();
    return s;
}

std::unique_ptr<eng::Node> 构建潜水艇(const eng::ResourceRegistry& r) {
    auto o = std::make_unique<潜水艇僵尸>();
    o->血量 = o->最大血量 = 1600;
    eng::Look sub;
    const Color hull = Color::rgb8(90, 100, 110);
    sub.ellipse({0, -16}, {46, 16}, hull).outlined(kOutline, 1);
    sub.round_rect(Rect2(-8, -48, 24, 22), 4, hull).outlined(kOutline, 1);
    sub.line({{10, -48}, {10, -62}, {0, -62}}, Color::rgb8(70, 80, 90), 3);
    sub.rect(Rect2(-52, -20, 12, 8), Color::rgb8(60, 190, 150));
    sub.circle({-20, -16}, 4, Color::rgb8(200, 230, 255)).circle({0, -16}, 4, Color::rgb8(200, 230, 255));
    sub.text({20, -12}, "潜水艇", 8, Color{1, 1, 1, 1}, eng::TextAlign::Center);
    加障碍物身体(*o, sub, 1.0, {90, 50}, false);
    part(o.get(), "炮口", {-54, -16});
    // Looked up when the submarine is built and not when it is registered, so the order of the two
    // add calls does not matter. If the ripple scene is absent, the submarine is built without it.
    if (r.has("资源/合成僵尸/潜水艇僵尸/水花动画")) o->add_child(r.instantiate("资源/合成僵尸/潜水艇僵尸/水花动画"));
    auto* ap = o->make_child<eng::AnimationPlayer>("AnimationPlayer");
    eng::Animation 登场(1.0, false), 入水(0.8, false), 出水(0.8, false);
    // The keys are absolute and end at {0, 0}, where 加障碍物身体 puts 贴图 while 抬高 is 0. Passing another
    // 抬高 would mean shifting these keys as well.
    登场.position_track("贴图").key(0, Vec2{0, 30}).key(1.0, Vec2{0, 0});
    // 入水 ends 30 down at alpha 0.45, exactly where 出水 begins, so one can follow the other without
    // a jump. Both move the picture alone, and the area stays where it is.
    入水.position_track("贴图").key(0, Vec2{0, 0}).key(0.8, Vec2{0, 30});
    入水.modulate_track("贴图").key(0, Color{1, 1, 1, 1}).key(0.8, Color{1, 1, 1, 0.45f});
    出水.position_track("贴图").key(0, Vec2{0, 30}).key(0.8, Vec2{0, 0});
    出水.modulate_track("贴图").key(0, Color{1, 1, 1, 0.45f}).key(0.8, Color{1, 1, 1, 1});
    ap->add_animation("登场", std::move(登场));
    ap->add_animation("入水", std::move(入水));
    ap->add_animation("出水", std::move(出水));
    o->make_child<eng::Timer>("潜水时钟", 6.0, false, true);
    o->make_child<eng::Timer>("发射时钟", 2.0, false, true);
    静默部件::静默(o.get());
    o->claim_descendants();
    return o;
}

std::unique_ptr<eng::Node> 构建海豚() {
    auto o = std::make_unique<海豚>();
    o->血量 = o->最大血量 = 300;
    eng::Look d;
    const Color grey = Color::rgb8(110, 130, 160);
    d.ellipse({0, -22}, {14, 24}, grey).outlined(kOutline, 1);
    d.polygon({{-6, -44}, {-22, -40}, {-8, -36}}, grey).circle({-4, -36}, 2, kBlack);
    d.ellipse({2, -16}, {8, 14}, Color::rgb8(200, 210, 225));
    d.text({0, 8}, "海豚", 8, Color{1, 1, 1, 1}, eng::TextAlign::Center);
    加障碍物身体(*o, d, 1.0, {34, 50}, false);
    part(o.get(), "炮口", {-22, -40});
    auto* ap = o->make_child<eng::AnimationPlayer>("AnimationPlayer");
    eng::Animation sway(3.0, true);
    sway.rotation_track("贴图").key(0, 0.0).key(1.5, -0.15).key(3.0, 0.0);
    // Fires at 1.5, the furthest point of the tilt, so the loop gives one shot in 3 seconds. There
    // is no separate shooting clock: changing the loop's length also changes the rate of fire.
    sway.method_track(".").key(1.5, eng::call_method(&海豚::_发射子弹));
    ap->add_animation("摇摆", std::move(sway));
    // Started here, after the animation is added under this name, so the swaying and shooting need
    // no further call.
    ap->play("摇摆");
    静默部件::静默(o.get());
    o->claim_descendants();
    return o;
}
} // namespace

std::vector<std::string> 种类() {
    std::vector<std::string> out;
    for (auto& v : 表()) out.push_back(v.种类名);
    return out;
}

// Searches the rows in turn and compares by content, as one side is a std::string.
std::string 路径(const std::string& 种类名) {
    for (auto& v : 表())
        if (种类名 == v.种类名) return v.路径;
    // An unknown name gives an empty string and no error, so the caller has to test for it.
    return "";
}

void 注册(eng::ResourceRegistry& r) {
    // v refers to a row of the static table and not to a copy, so the captured reference stays
    // valid after the loop.
    for (auto& v : 表()) r.add(v.路径, [&v] { return 构建(v); });
    r.add("资源/僵尸/小丑僵尸/小丑盒爆炸", [] { return 构建小丑盒爆炸(); });
    r.add("资源/合成僵尸/小推车小鬼僵尸/小推车小鬼僵尸", [] { return 构建小推车小鬼(); });
    r.add("资源/合成僵尸/加农炮小鬼僵尸/加农炮小鬼僵尸", [] { return 构建加农炮小鬼(); });
    r.add("资源/合成僵尸/小推车小鬼僵尸/小推车小鬼僵尸警示牌", [] { return 构建警示牌(); });
    r.add(小推车小鬼僵尸::小推车爆炸, [] { return 构建小推车爆炸(); });
    r.add("资源/合成僵尸/潜水艇僵尸/水花动画", [] { return 构建水花动画(); });
    // The factory keeps a reference to r, so the registry has to stay at the same address as long
    // as the submarine can be built.
    r.add("资源/合成僵尸/潜水艇僵尸/潜水艇僵尸", [&r] { return 构建潜水艇(r); });
    r.add("资源/合成僵尸/海豚潜水僵尸/海豚", [] { return 构建海豚(); });
    r.add("资源/粒子/随机罐子粒子", [] { return 构建罐子粒子(); });
    // A scene already registered at this path is kept, so which blast is used depends on the order
    // in which the templates register.
    if (!r.has("资源/植物/樱桃炸弹/僵尸樱桃炸弹爆炸"))
        r.add("资源/植物/樱桃炸弹/僵尸樱桃炸弹爆炸", [] { return 构建僵尸樱桃炸弹爆炸(); });
}

} // namespace 障碍物模板
