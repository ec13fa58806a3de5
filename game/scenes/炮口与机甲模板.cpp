/*
 * Builds lobbed projectiles, a test composite plant and a plant mech with its shell, and registers
 * them by resource path. Plants own a universal muzzle that refers back to the plant and to the
 * animation player, so both must exist before the muzzle is wired. The muzzle's magazine receives
 * a resource path for each kind of projectile, and which kinds are switched on is a separate
 * setting. Round projectiles share one finishing function, which takes over the half-built node
 * and completes it.
 */
#include "game/scenes/炮口与机甲模板.h"

#include <functional>
#include <memory>

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Area.h"
#include "engine/core/Resources.h"
#include "engine/core/Timer.h"
#include "engine/ui/ProgressBar.h"
#include "game/battle/父子弹.h"
#include "game/plants/动画基类.h"
#include "game/plants/万能炮口.h"
#include "game/plants/父植物机甲头.h"
#include "game/scenes/射手模板.h"
#include "game/scenes/战斗模板.h"
#include "game/scenes/静默部件.h"

using eng::Color;
using eng::Rect2;
using eng::Vec2;
using 战斗模板::area;
using 战斗模板::part;

namespace 炮口与机甲模板 {

namespace {
// --- the lobbed projectiles the muzzles carry, one row each ---
struct 投掷值 {
    const char* 路径;
    const char* 名;
    double 伤害;
    double 半径;
    Color 色;
};
const 投掷值 k投掷[] = {
    {卷心菜子弹, "卷心菜子弹", 40, 9, Color::rgb8(120, 200, 90)},
    {西瓜子弹, "西瓜子弹", 80, 12, Color::rgb8(60, 150, 60)},
    {玉米子弹, "玉米子弹", 20, 6, Color::rgb8(250, 220, 90)},
    {玉米炮子弹, "玉米炮子弹", 300, 14, Color::rgb8(240, 200, 60)},
    {黄油子弹, "黄油子弹", 40, 7, Color::rgb8(255, 240, 150)},
};

// Sets what is special to a lobbed shot, then hands the node over for the common parts. The values
// and the shadow go in first, because b is empty after the move in the last line.
std::unique_ptr<eng::Node> 构建投掷(const 投掷值& v) {
    auto b = std::make_unique<父子弹>(v.名);
    b->伤害 = v.伤害;
    b->运动轨迹 = "抛物线";
    b->粒子 = "资源/植物/豌豆射手/豌豆子弹粒子";
    // The shadow is drawn 40 below the projectile and flattened to 0.4 of its height: a radius of
    // 12 gives an ellipse of 12 by 4.8.
    part(b.get(), "影子", {0, 40})->look.ellipse({0, 0}, {v.半径, v.半径 * 0.4}, Color{0, 0, 0, 0.25f});
    eng::Look 贴图;
    贴图.circle({0, 0}, v.半径, v.色).outlined(v.色.lerp(Color{0, 0, 0, 1}, 0.5f), 1);
    return 装子弹部件(std::move(b), v.半径, std::move(贴图));
}

// --- the test composite plant: its parts and its muzzle's motion are set by whoever plants it ---
struct 组合值 {
    double 摇摆 = 2.0;  // the cycle its muzzle fires in
    Vec2 炮口{22, -18};
};
const 组合值 k组合;

std::unique_ptr<eng::Node> 构建测试组合植物() {
    auto p = std::make_unique<父组合植物>("测试组合植物");
    p->名称 = "测试组合植物";
    auto [pic, stem] = 战斗模板::加植物身体(p.get());
    (void)stem;
    auto* body = part(pic, "身体", {0, -18});
    body->look.circle({0, 0}, 14, Color::rgb8(150, 180, 200)).outlined(Color::rgb8(60, 80, 100), 1.5)
        .rect(Rect2(10, -5, 14, 10), Color::rgb8(110, 140, 160));
    pic->look.text({0, 30}, "组合植物", 9, Color{1, 1, 1, 1}, eng::TextAlign::Center);
    auto* ap = p->make_child<eng::AnimationPlayer>("AnimationPlayer");
    eng::Animation sway(k组合.摇摆, true);
    // The squeeze peaks at a fixed 1.25 s, so the cycle length has to stay above that for the keys
    // to remain in order.
    sway.scale_track("植物/身体").key(0, Vec2{1, 1}).key(1.25, Vec2{1.12, 0.9}).key(k组合.摇摆, Vec2{1, 1});
    ap->add_animation("摇摆", std::move(sway));
    ap->play("摇摆");
    // Hung on the picture, not on "身体", so the squeeze does not move it. At {22, -18} it lies just
    // inside the barrel's end, which reaches x = 24 at the same height.
    auto* muzzle = pic->make_child<万能炮口>("万能炮口");
    muzzle->set_position(k组合.炮口);
    装炮口模板(muzzle->子弹);
    // The muzzle gets the player it follows and the plant it belongs to, and the plant gets a
    // reference to the muzzle. The player is created above for this reason.
    muzzle->动画 = ap->ref_as<eng::AnimationPlayer>();
    muzzle->根节点 = p->ref_as<父植物>();
    p->万能炮口 = muzzle->ref();
    静默部件::静默(p.get());
    p->claim_descendants();
    return std::unique_ptr<eng::Node>(p.release());
}

// --- the plant mech ---
struct 机甲值 {
    int 血量 = 2000;
    int 冷却时间 = 750;
    int 手动技能价格 = 50;
    double 判断周期 = 0.5;
    double 摇摆 = 2.0, 攻击 = 1.0;   // neither repeats: they chain at their ends
    double 重装周期 = 1.0;           // the pea muzzle's timer
    Vec2 大炮{46, -30}, 副炮{20, -52};
    // its cannon shell
    double 炮弹伤害 = 200;
    double 飞行 = 1.6, 射程 = 900;
};
const 机甲值 k机甲;

// Unlike the round projectiles, the shell flies by animation. The clip is added but not started
// here.
std::unique_ptr<eng::Node> 构建机甲子弹() {
    auto b = std::make_unique<植物机甲子弹路径>();
    b->伤害 = k机甲.炮弹伤害;
    b->穿甲 = true;
    part(b.get(), "路径");
    auto* pic = part(b.get(), "子弹贴图");
    part(pic, "参考");
    part(pic, "子弹贴图")->look.ellipse({0, 0}, {14, 8}, Color::rgb8(90, 96, 110)).outlined(Color::rgb8(40, 40, 50), 1.5)
        .ellipse({-10, 0}, {6, 4}, Color::rgb8(250, 160, 40, 200));
    area(b.get(), "Area父子弹", {28, 16});
    auto* ap = b->make_child<eng::AnimationPlayer>("AnimationPlayer");
    eng::Animation fly(k机甲.飞行, false);
    // Moves the empty node "路径" from 0 to 900 in 1.6 s, about 560 a second. The picture and the
    // hit area are not its children, so this track alone does not shift them.
    fly.position_track("路径").key(0, Vec2{0, 0}).key(k机甲.飞行, Vec2{k机甲.射程, 0});
    ap->add_animation("飞行", std::move(fly));
    静默部件::静默(b.get());
    b->claim_descendants();
    return b;
}

std::unique_ptr<eng::Node> 构建机甲() {
    auto p = std::make_unique<父植物>("植物机甲");
    p->名称 = "植物机甲";
    p->血量 = k机甲.血量;
    p->add_to_group("植物机甲");
    auto [pic, stem] = 战斗模板::加植物身体(p.get());
    stem->look = eng::Look{};
    const Color 钢 = Color::rgb8(150, 160, 176), 暗 = Color::rgb8(70, 78, 92), 绿 = Color::rgb8(90, 200, 70);
    // The legs are drawn on the body's picture and the rest on the head's rig, so they stand still
    // while the rig bobs.
    pic->look.rect(Rect2(-22, 6, 12, 20), 暗).rect(Rect2(10, 6, 12, 20), 暗);  // legs
    pic->look.text({0, 40}, "植物机甲", 10, Color{1, 1, 1, 1}, eng::TextAlign::Center);

    // The head is built apart and joined at the end. Its player's tracks are relative to the head,
    // so they need no path through the plant.
    auto head = std::make_unique<父植物机甲头>();
    head->自动攻击 = false;
    head->冷却时间 = k机甲.冷却时间;
    head->手动技能价格 = k机甲.手动技能价格;
    head->子弹 = 机甲子弹;
    auto* rig = part(head.get(), "原版动画");
    rig->look.round_rect(Rect2(-30, -44, 60, 52), 8, 钢).outlined(暗, 2)
        .circle({-8, -24}, 9, 绿).circle({-8, -24}, 3, Color{0, 0, 0, 1});
    auto* cannon = part(rig, "大炮", k机甲.大炮);
    cannon->look.rect(Rect2(-18, -7, 26, 14), 暗).rect(Rect2(6, -9, 6, 18), 钢);
    auto* gun = part(rig, "副炮", k机甲.副炮);
    gun->look.rect(Rect2(-8, -4, 16, 8), 绿.lerp(暗, 0.3f));
    auto* ap = head->make_child<eng::AnimationPlayer>("AnimationPlayer");
    eng::Animation sway(k机甲.摇摆, false);
    sway.position_track("原版动画").key(0, Vec2{0, 0}).key(k机甲.摇摆 / 2, Vec2{0, -3}).key(k机甲.摇摆, Vec2{0, 0});
    ap->add_animation("摇摆", std::move(sway));
    eng::Animation attack(k机甲.攻击, false);
    // Position keys are absolute, so the recoil is written around the cannon's resting place. It
    // holds still until the firing moment, jumps back 8 within 0.08 s, and eases home by the end
    // of the clip. The firing moment plus 0.08 must stay below 攻击.
    attack.position_track("原版动画/大炮").key(0, k机甲.大炮).key(父植物机甲头::发射时刻, k机甲.大炮)
        .key(父植物机甲头::发射时刻 + 0.08, k机甲.大炮 + Vec2{-8, 0}).key(k机甲.攻击, k机甲.大炮);
    ap->add_animation("攻击", std::move(attack));
    head->make_child<eng::Timer>("判断有僵尸时钟", k机甲.判断周期, false, true);
    auto* bar = head->make_child<eng::ProgressBar>("冷却进度条", Vec2{60, 6});
    bar->set_position({-30, -56});
    bar->set_colors(Color::rgb8(80, 200, 255), Color{0, 0, 0, 0.4f});

    // A child of the small gun, so it follows the rig's bob.
    auto* muzzle = gun->make_child<万能炮口机甲>();
    muzzle->set_position({10, 0});
    装炮口模板(muzzle->子弹);
    // The magazine knows the templates of the other kinds too, but the pea is the one switched on
    // here.
    muzzle->子弹.有(炮口子弹::种类::豌豆) = true;
    muzzle->make_child<eng::Timer>("Timer", k机甲.重装周期, false, true);
    muzzle->动画 = ap->ref_as<eng::AnimationPlayer>();
    muzzle->根节点 = p->ref_as<父植物>();
    p->万能炮口 = muzzle->ref();

    head->set_position({0, -4});
    // Gives up both the plant and the head, so neither may be used after this call. The references
    // taken above still hold, since moving a unique_ptr does not move its object.
    return 战斗模板::装头收尾(std::move(p), pic, std::move(head));
}
} // namespace

// Takes ownership and returns the same node as a plain Node, so set the projectile's own fields
// before calling. The hit area is the circle's bounding square, and the screen notice is 1 wider
// on each side to cover the outline: radius 12 gives 24 by 24 and 26 by 26.
std::unique_ptr<eng::Node> 装子弹部件(std::unique_ptr<父子弹> b, double 半径, eng::Look 贴图) {
    auto* pic = part(b.get(), "子弹贴图");
    part(pic, "参考");
    part(pic, "子弹贴图")->look = std::move(贴图);
    area(b.get(), "Area父子弹", {半径 * 2, 半径 * 2});
    auto* n = b->make_child<eng::VisibleOnScreenNotifier>("屏幕通知");
    n->rect = Rect2(-半径 - 1, -半径 - 1, 半径 * 2 + 2, 半径 * 2 + 2);
    b->make_child<父子弹动画>("AnimationPlayer");
    静默部件::静默(b.get());
    b->claim_descendants();
    return b;
}

// Fills in paths only and leaves the switches for which kinds are loaded untouched. A new kind
// needs its own line here to have a template.
void 装炮口模板(炮口子弹::弹仓& 仓) {
    using K = 炮口子弹::种类;
    仓.模板(K::西瓜) = 西瓜子弹;
    仓.模板(K::豌豆) = 射手模板::豌豆子弹;
    仓.模板(K::卷心菜) = 卷心菜子弹;
    仓.模板(K::烟雾) = "资源/植物/小喷菇/小喷菇子弹";
    仓.模板(K::星星) = "资源/植物/杨桃/杨桃子弹";
    仓.模板(K::尖刺) = "资源/植物/猫尾草/猫尾草子弹";
    仓.模板(K::玉米) = 玉米子弹;
    仓.模板(K::玉米炮) = 玉米炮子弹;
    仓.模板(K::黄油) = 黄油子弹;
    仓.模板(K::阳光) = "太阳子弹";
}

void 注册(eng::ResourceRegistry& 表) {
    // v refers to a row of the static table, so the captured reference stays valid after the loop.
    for (const 投掷值& v : k投掷) 表.add(v.路径, [&v] { return 构建投掷(v); });
    表.add(测试组合植物, [] { return 构建测试组合植物(); });
    表.add(植物机甲, [] { return 构建机甲(); });
    表.add(机甲子弹, [] { return 构建机甲子弹(); });
}

} // namespace 炮口与机甲模板
