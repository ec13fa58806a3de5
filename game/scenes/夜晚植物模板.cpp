/*
 * Builds the night plants and their projectiles from two tables of scene values. Registration ties
 * the path of a row to a factory that reads that row when it runs. For a plant, 构建植物 sets up the
 * body and hands over to the routine for its kind, which draws it and, where the kind has a head,
 * adds that with its animations and timer. For a projectile, 构建子弹 copies the shared values, then
 * adds the parts its kind of flight needs. Ammunition, splash and hit particles are passed on as
 * paths, not as built nodes.
 */
#include "game/scenes/夜晚植物模板.h"

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Area.h"
#include "engine/core/Particles.h"
#include "engine/core/Resources.h"
#include "engine/core/Timer.h"
#include "game/battle/碰撞表.h"
#include "game/plants/功能植物.h"
#include "game/plants/咖啡豆.h"
#include "game/plants/父大喷菇头.h"
#include "game/plants/父小喷菇头.h"
#include "game/plants/父阳光菇头.h"
#include "game/plants/蘑菇子弹.h"
#include "game/scenes/战斗模板.h"
#include "game/scenes/植物部件.h"
#include "game/scenes/静默部件.h"

using eng::Color;
using eng::Rect2;
using eng::Vec2;
using 战斗模板::area;
using 战斗模板::part;
using 战斗模板::sound;
using namespace 植物部件;

namespace 夜晚植物模板 {

namespace {
constexpr double kPi = std::numbers::pi;

// --- scene values: periods and animation lengths (seconds of animation time) ---
struct 时长值 {
    double 判断周期 = 0.5;
    // puff-shroom (its player runs at 1.5; the attack at 2 on top)
    double 小喷摇摆 = 1.2, 小喷睡眠 = 2.0, 小喷攻击 = 1.0;
    // fume and gloom
    double 大喷摇摆 = 1.5, 大喷睡眠 = 2.0, 大喷攻击 = 1.4, 忧郁攻击 = 2.0;
    // sun-shroom: a sway of 20 s and a tick every 8 s make a sun every 24 s; it grows at 96 s
    double 阳光菇计时 = 8.0, 阳光菇摇摆 = 20.0, 阳光菇长大 = 1.5;
    double 咖啡豆 = 1.0;
    // projectiles (their players run at the projectile pace, 3.333333)
    double 小喷射程 = 2.3, 杨桃射程 = 2.0, 区域弹 = 2.0, 溅射 = 1.7;
    double 喷射粒子 = 0.5, 溅射时钟 = 0.05, 开启碰撞 = 0.1, 忧郁弹 = 0.15;
};
// A const object with no initialiser compiles only while each field of 时长值 keeps its default
// value.
const 时长值 k时长;

struct 颜色值 {
    static constexpr Color 紫 = Color::rgb8(170, 100, 200), 深紫 = Color::rgb8(100, 50, 130);
    static constexpr Color 菇柄 = Color::rgb8(235, 225, 200), 孢子 = Color::rgb8(210, 150, 240);
    static constexpr Color 冰 = Color::rgb8(140, 200, 255), 黄 = Color::rgb8(250, 210, 60);
    static constexpr Color 荷叶 = Color::rgb8(70, 170, 70), 咖啡 = Color::rgb8(120, 70, 30);
};

// --- projectiles ---
enum class 弹种 { 飞, 喷射, 区域, 溅射, 环 };

// One projectile. 类 makes the object and 种 decides which parts it gets, so the two have to fit
// each other. The rows of 子弹表 fill the fields by position: a field added in the middle shifts the
// values after it.
struct 子弹值 {
    const char* 路径;
    std::function<std::unique_ptr<父子弹>()> 类;
    弹种 种;
    double 伤害 = 20, 速度 = 5.8;
    const char* 轨迹 = "平射";
    bool 穿甲 = false, 减速 = false;
    Color 颜色;
    // 区域 is a full width and height and 偏移 its centre: the spray's 320 at offset 160 covers x 0 to
    // 320, all of it ahead of the bullet. For 环 only x counts, as a radius.
    Vec2 区域{12, 12}, 偏移{};
    /// Length of its flight "飞行" in animation time (0: it flies until it leaves the screen).
    double 射程 = 0;
    // Path of the splash scene; read for the kind 区域 alone.
    const char* 溅射片 = "";
};

// Wraps a class as a factory that returns the base pointer, so that rows of different classes
// share one field type.
template <class T>
std::function<std::unique_ptr<父子弹>()> 造弹() {
    return [] { return std::unique_ptr<父子弹>(std::make_unique<T>()); };
}

// The table is made on the first call and then lives to the end of the program without changing,
// which keeps the row references held by the factories valid. The leading :: in 造弹<::小喷菇子弹> picks
// the class, since a path constant of the same name lies in this namespace.
const std::vector<子弹值>& 子弹表() {
    static const std::vector<子弹值> t = {
        {小喷菇子弹, 造弹<::小喷菇子弹>(), 弹种::飞, 20, 5.8, "平射", false, false, 颜色值::孢子, {12, 12}, {}, k时长.小喷射程},
        {大喷菇远程子弹, 造弹<::小喷菇子弹>(), 弹种::飞, 10, 6, "平射", false, false, 颜色值::孢子, {10, 10}},
        {大喷菇子弹, 造弹<父大喷菇子弹>(), 弹种::喷射, 20, 0, "平射", true, false, 颜色值::紫, {320, 36}, {160, 0}},
        {大喷菇子弹gpu, 造弹<父大喷菇弹GPU>(), 弹种::区域, 60, 0, "平射", true, false, 颜色值::紫, {400, 36}, {200, 0},
         k时长.区域弹, 大喷菇子弹溅射},
        {大喷菇子弹溅射, 造弹<父大喷菇子弹溅射>(), 弹种::溅射, 20, 4, "自由角度", true, false, 颜色值::紫, {40, 20}, {},
         k时长.溅射},
        {忧郁菇子弹, 造弹<::忧郁菇子弹>(), 弹种::环, 20, 0, "平射", true, false, 颜色值::深紫, {130, 0}},
        {忧郁菇大招子弹, 造弹<::忧郁菇子弹>(), 弹种::环, 60, 0, "平射", true, false, 颜色值::紫, {130, 0}},
        {寒冰大喷菇子弹, 造弹<::寒冰大喷菇子弹>(), 弹种::喷射, 20, 0, "平射", true, true, 颜色值::冰, {320, 36}, {160, 0}},
        {寒冰大喷菇子弹GPU, 造弹<::寒冰大喷菇子弹GPU>(), 弹种::区域, 60, 0, "平射", true, true, 颜色值::冰, {400, 36},
         {200, 0}, k时长.区域弹, 寒冰大喷菇子弹溅射},
        {寒冰大喷菇子弹溅射, 造弹<::寒冰大喷菇子弹溅射>(), 弹种::溅射, 20, 4, "自由角度", true, true, 颜色值::冰, {40, 20},
         {}, k时长.溅射},
        {冰锥子弹, 造弹<::冰锥子弹>(), 弹种::飞, 10, 6, "平射", false, true, 颜色值::冰, {12, 8}},
        {杨桃小喷菇子弹, 造弹<::杨桃小喷菇子弹>(), 弹种::飞, 20, 5, "自由角度", false, false, 颜色值::黄, {12, 12}, {},
         k时长.杨桃射程},
    };
    return t;
}

std::unique_ptr<父子弹> 构建子弹(const 子弹值& v) {
    auto b = v.类();
    b->伤害 = v.伤害;
    b->速度 = v.速度;
    b->运动轨迹 = v.轨迹;
    b->穿甲 = v.穿甲;
    b->减速 = v.减速;
    part(b.get(), "影子");
    auto* pic = part(b.get(), "子弹贴图");
    part(pic, "参考");
    // Inside the node of the same name: the drawing goes on this inner one.
    auto* 图 = part(pic, "子弹贴图");
    switch (v.种) {
    case 弹种::飞:
        b->粒子 = 大喷菇子弹粒子;
        // Drawn from the width alone: 冰锥子弹 with {12, 8} shows a circle of radius 6 but has an area
        // only 8 high.
        图->look.circle({0, 0}, v.区域.x / 2, v.颜色).outlined(v.颜色.lerp(Color{0, 0, 0, 1}, 0.4f), 1);
        area(b.get(), "Area父子弹", v.区域, v.偏移);
        b->make_child<eng::VisibleOnScreenNotifier>("屏幕通知")->rect = Rect2(-8, -8, 16, 16);
        break;
    case 弹种::喷射: {
        // The spray itself: the bullet lives as long as it does.
        auto* 粒子子弹 = part(b.get(), "粒子子弹");
        auto* 喷 = 粒子子弹->make_child<eng::Particles>("大喷菇喷射粒子");
        喷->amount = 14;
        // Life and speed set how far the spray shows: 0.5 s at 420 to 660 carries a particle 210
        // to 330, close to the 320 of the area. Change them together, or the picture no longer
        // matches the reach.
        喷->lifetime = k时长.喷射粒子;
        喷->direction = {1, 0};
        喷->spread_degrees = 8;
        喷->speed_min = 420;
        喷->speed_max = 660;
        喷->gravity = {0, 0};
        喷->color_start = v.颜色;
        喷->color_end = Color{v.颜色.r, v.颜色.g, v.颜色.b, 0};
        喷->size_start = 10;
        喷->size_end = 18;
        area(b.get(), "Area父子弹", v.区域, v.偏移);
        break;
    }
    case 弹种::区域: {
        b->通过子弹计算僵尸伤害 = true;
        b->粒子 = 大喷菇子弹粒子;
        // The cast is not checked at run time: a row of the kind 区域 must name 父大喷菇弹GPU or a class
        // derived from it.
        static_cast<父大喷菇弹GPU*>(b.get())->大喷菇子弹溅射 = v.溅射片;
        图->look.ellipse({v.偏移.x, 0}, {v.区域.x / 2, 16}, Color{v.颜色.r, v.颜色.g, v.颜色.b, 0.55f});
        area(b.get(), "Area父子弹", v.区域, v.偏移);
        b->make_child<eng::Timer>("溅射时钟", k时长.溅射时钟, true, true);
        break;
    }
    case 弹种::溅射:
        图->look.ellipse({0, 0}, {v.区域.x / 2, v.区域.y / 2}, Color{v.颜色.r, v.颜色.g, v.颜色.b, 0.7f});
        area(b.get(), "Area父子弹", v.区域, v.偏移);
        b->make_child<eng::Timer>("开启碰撞时钟", k时长.开启碰撞, true, true);
        break;
    case 弹种::环: {
        // The same 130 as the detection circle of the gloom heads in 装喷菇.
        const double r = v.区域.x;
        图->look.circle({0, 0}, r, Color{v.颜色.r, v.颜色.g, v.颜色.b, 0.35f}).outlined(v.颜色, 3);
        auto* a = b->make_child<eng::Area>("Area父子弹");
        a->add_child(eng::CollisionShape::circle(r));
        b->make_child<eng::Timer>("子弹销毁时钟", k时长.忧郁弹, true, true);
        break;
    }
    }
    // A limited flight is full for four fifths of its length and fades over the last: 2.3 stays
    // opaque up to 1.84. At the player's pace of 3.333333 that whole flight takes about 0.69 s.
    // Rows with 0 get no animation player here.
    if (v.射程 > 0) {
        b->动画结束时移除 = true;
        auto* ap = b->make_child<子弹射程动画>("AnimationPlayer");
        eng::Animation a(v.射程, false);
        a.modulate_track("子弹贴图").key(0, Color{1, 1, 1, 1}).key(v.射程 * 0.8, Color{1, 1, 1, 1}).key(v.射程, Color{1, 1, 1, 0});
        ap->add_animation(子弹射程动画::动画名, std::move(a));
    }
    静默部件::静默(b.get());
    b->claim_descendants();
    return b;
}

std::unique_ptr<eng::Node> 构建命中粒子() {
    auto p = std::make_unique<::大喷菇子弹粒子>();
    p->发射时长 = 0.3;
    // Five spores, 72 degrees apart, on a circle of radius 7.
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * kPi / 5;
        p->look.circle({7 * std::cos(a), 7 * std::sin(a)}, 2.5, 颜色值::孢子);
    }
    p->claim_descendants();
    return p;
}

// --- the plants ---
enum class 种 { 小喷, 大喷, 忧郁, 阳光菇, 咖啡豆, 咖啡豆荷叶, 阳光菇荷叶, 路灯花荷叶 };

// One plant. 名称 is more than a label: its text also picks the head class, the ammunition and the
// lily pad, so renaming a row can change what is built. A row without 主色 comes out purple.
struct 植物值 {
    const char* 名称;
    const char* 路径;
    种 类;
    int 血量 = 300;
    Color 主色 = 颜色值::紫;
};

const std::vector<植物值>& 植物表() {
    static const std::vector<植物值> t = {
        {"小喷菇", 小喷菇, 种::小喷, 300},
        {"坚果小喷菇", 坚果小喷菇, 种::小喷, 1500, Color::rgb8(190, 140, 80)},
        {"豌豆小喷菇", 豌豆小喷菇, 种::小喷, 300, Color::rgb8(120, 200, 80)},
        {"杨桃小喷菇", 杨桃小喷菇, 种::小喷, 300, 颜色值::黄},
        {"大喷菇", 大喷菇, 种::大喷, 300},
        {"寒冰机枪大喷菇", 寒冰机枪大喷菇, 种::大喷, 300, 颜色值::冰},
        {"忧郁菇", 忧郁菇, 种::忧郁, 300, 颜色值::深紫},
        {"忧郁菇荷叶", 忧郁菇荷叶, 种::忧郁, 300, 颜色值::深紫},
        {"阳光菇", 阳光菇, 种::阳光菇, 300, 颜色值::黄},
        {"咖啡豆", 咖啡豆, 种::咖啡豆, 300, 颜色值::咖啡},
        {"咖啡豆荷叶", 咖啡豆荷叶, 种::咖啡豆荷叶, 300, 颜色值::咖啡},
        {"阳光菇荷叶", 阳光菇荷叶, 种::阳光菇荷叶, 300, 颜色值::黄},
        {"路灯花荷叶", 路灯花荷叶, 种::路灯花荷叶, 300, Color::rgb8(255, 240, 150)},
    };
    return t;
}

/// A mushroom's cap and stem on its head, facing right.
void 画蘑菇(eng::Look& l, double 大, Color c) {
    // 大 scales the shapes but not the outline. At 0.9 the cap is 27 wide and 18 high, centred 9
    // above the origin.
    l.rect(Rect2(-5 * 大, -6 * 大, 10 * 大, 14 * 大), 颜色值::菇柄)
        .ellipse({0, -10 * 大}, {15 * 大, 10 * 大}, c)
        .outlined(c.lerp(Color{0, 0, 0, 1}, 0.4f), 1.5)
        .circle({-6 * 大, -13 * 大}, 2.5 * 大, Color{1, 1, 1, 0.7f})
        .circle({3 * 大, -2 * 大}, 1.6 * 大, Color{0, 0, 0, 1});
}

/// The lily pad under a lily-pad fusion.
void 画荷叶(eng::Look& l) {
    l.ellipse({0, 14}, {30, 10}, 颜色值::荷叶).outlined(颜色值::荷叶.lerp(Color{0, 0, 0, 1}, 0.4f), 1.5)
        .polygon({{0, 14}, {8, 4}, {14, 10}}, Color::rgb8(72, 150, 214));
}

/// The day-sleep animations of a mushroom head: "摇摆", "摇摆_睡眠" and "攻击", none looping.
void 加睡眠动画组(eng::AnimationPlayer* ap, double 摇摆, double 睡眠, double 攻击) {
    ap->add_animation("摇摆", 动画(摇摆, false, 动作::摇));
    ap->add_animation("摇摆_睡眠", 动画(睡眠, false, 动作::呼吸));
    ap->add_animation("攻击", 动画(攻击, false, 动作::胀));
}

// Fits a puff-shroom head of the class that goes with the plant's name; an unlisted name gets the
// plain head. The nut and pea versions still fire the plain puff bullet.
void 装小喷菇(父植物& p, eng::Node2D* pic, const 植物值& v) {
    const std::string 名 = v.名称;
    父小喷菇头* h = nullptr;
    if (名 == "坚果小喷菇") h = 加头<坚果小喷菇头>(p, pic);
    else if (名 == "豌豆小喷菇") h = 加头<豌豆小喷菇头>(p, pic);
    else if (名 == "杨桃小喷菇") h = 加头<杨桃小喷菇头>(p, pic);
    else h = 加头<父小喷菇头>(p, pic);
    h->set_position({0, 6});
    h->子弹 = 名 == "杨桃小喷菇" ? 杨桃小喷菇子弹 : 小喷菇子弹;
    auto* rig = part(h, "原版");
    auto* 身 = part(rig, "身体");
    画蘑菇(身->look, 0.9, v.主色);
    part(身, "口", {12, -4});
    if (名 == "杨桃小喷菇") {
        // Its star: up, down, back and the two forward diagonals.
        auto* 位置 = part(h, "位置", {0, -8});
        // Each string is both the node's name and its angle. As y grows downwards, 270 lands at
        // (0, -14), straight up, and 330 at about (12, -7), up and forward.
        for (const char* 度 : {"270", "90", "180", "330", "30"}) {
            const double a = std::strtol(度, nullptr, 10) * kPi / 180;
            part(位置, 度, {14 * std::cos(a), 14 * std::sin(a)});
        }
        auto* ap = 播放器(h, "新动画");
        加睡眠动画组(ap, k时长.小喷摇摆, k时长.小喷睡眠, k时长.小喷攻击);
    } else {
        // The same three animations as above, under a player of the puff-shroom's own class.
        auto* ap = 播放器<小喷菇头动画>(h);
        加睡眠动画组(ap, k时长.小喷摇摆, k时长.小喷睡眠, k时长.小喷攻击);
    }
    sound(h, "发射", "小喷菇发射");
    加睡眠动画(h, {10, -26});
    // The star fires backwards too, so it watches a square reaching 150 to either side. The others
    // watch a strip from x 0 to 260, 40 high.
    if (名 == "杨桃小喷菇") area(h, "Area攻击判定", {300, 300}, {0, -10});
    else area(h, "Area攻击判定", {260, 40}, {130, -10});
    时钟(h, "判断有僵尸时钟", k时长.判断周期);
}

// Fits both the fume and the gloom heads. Of the names that come here, the two not tested for are
// the gloom ones, so they share the last branch.
void 装喷菇(父植物& p, eng::Node2D* pic, const 植物值& v) {
    const std::string 名 = v.名称;
    喷菇头* h = nullptr;
    if (名 == "大喷菇") {
        h = 加头<父大喷菇头>(p, pic);
        h->判定距离 = "整行";
        h->子弹 = 大喷菇子弹, h->大招子弹 = 大喷菇子弹gpu, h->远程子弹 = 大喷菇远程子弹;
    } else if (名 == "寒冰机枪大喷菇") {
        h = 加头<寒冰机枪大喷菇头>(p, pic);
        h->判定距离 = "整行";
        h->子弹 = 寒冰大喷菇子弹, h->大招子弹 = 寒冰大喷菇子弹GPU, h->远程子弹 = 冰锥子弹;
    } else {
        h = 名 == "忧郁菇荷叶" ? 加头<忧郁菇荷叶头>(p, pic) : 加头<父忧郁菇头>(p, pic);
        h->子弹 = 忧郁菇子弹, h->大招子弹 = 忧郁菇大招子弹, h->远程子弹 = 大喷菇远程子弹;
    }
    const bool 忧郁 = 名.find("忧郁") != std::string::npos;
    画蘑菇(h->look, 忧郁 ? 1.2 : 1.3, v.主色);
    if (忧郁)
        for (int i = 0; i < 6; ++i)  // the gloom's spikes
            h->look.circle({16 * std::cos(i * kPi / 3), -12 + 12 * std::sin(i * kPi / 3)}, 3, 颜色值::紫);
    // Reads from the inside out: 身体, then 头, 嘴 and 口, each the child of the one before. Only 口 is
    // given a place.
    part(part(part(part(h, "身体"), "头"), "嘴"), "口", {18, -6});
    auto* ap = 播放器(h);
    加睡眠动画组(ap, k时长.大喷摇摆, k时长.大喷睡眠, 忧郁 ? k时长.忧郁攻击 : k时长.大喷攻击);
    sound(h, "发射", "大喷菇发射");
    加睡眠动画(h, {14, -30});
    if (忧郁) {
        auto* a = h->make_child<eng::Area>("Area攻击判定");
        // The gloom watches all round, hence a circle instead of the strip ahead used below.
        a->add_child(eng::CollisionShape::circle(130));
        碰撞表::套用(*a);
    } else {
        // 320 wide around 178 gives x 18 to 338: the strip begins level with the mouth.
        area(h, "Area攻击判定", {320, 40}, {178, -10});
    }
    时钟(h, "判断有僵尸时钟", k时长.判断周期);
}

void 装阳光菇(父植物& p, eng::Node2D* pic, const 植物值& v) {
    auto* h = 加头<父阳光菇头>(p, pic);
    auto* 身 = part(h, "身体");
    画蘑菇(身->look, 0.8, v.主色);
    auto* 闭眼 = part(身, "闭眼睡觉");
    闭眼->look.line({{-2, -3}, {5, -3}}, Color{0, 0, 0, 1}, 1.5);
    闭眼->hide();
    auto* ap = 播放器(h);
    // The asleep and awake versions move alike; both names exist so that either state has its own
    // animation to ask for.
    for (const char* 名 : {"睡眠小摇摆", "清醒小摇摆"}) ap->add_animation(名, 动画(k时长.阳光菇摇摆, false, 动作::呼吸, "身体"));
    for (const char* 名 : {"睡眠大摇摆", "清醒大摇摆"}) {
        eng::Animation a(k时长.阳光菇摇摆, false);
        // Sways around the grown size and comes back to 1.4, where it began, so a replay does not
        // jump.
        a.scale_track("身体").key(0, Vec2{1.4, 1.4}).key(k时长.阳光菇摇摆 / 2, Vec2{1.45, 1.35}).key(k时长.阳光菇摇摆, Vec2{1.4, 1.4});
        ap->add_animation(名, std::move(a));
    }
    eng::Animation 长大(k时长.阳光菇长大, false);
    // Ends at 1.4, the scale at which the large sways start; change the two together.
    长大.scale_track("身体").key(0, Vec2{1, 1}).key(k时长.阳光菇长大, Vec2{1.4, 1.4});
    ap->add_animation("长大", std::move(长大));
    加睡眠动画(h, {10, -24});
    时钟(h, "计时器", k时长.阳光菇计时);
}

// Has no head: the player sits on the plant itself. The bean drops 20 px in the first 0.6 s and
// fades to 0.3 over the full second.
void 装咖啡豆(父植物& p, eng::Node2D* pic, const 植物值& v) {
    pic->look.ellipse({0, -4}, {9, 12}, v.主色).outlined(Color::rgb8(60, 30, 10), 1.5).line({{0, -14}, {0, 6}}, Color::rgb8(60, 30, 10), 1.5);
    auto* ap = 播放器(&p);
    eng::Animation a(k时长.咖啡豆, false);
    a.position_track("植物").key(0, Vec2{0, -20}).key(k时长.咖啡豆 * 0.6, Vec2{0, 0});
    a.modulate_track("植物").key(0, Color{1, 1, 1, 1}).key(k时长.咖啡豆, Color{1, 1, 1, 0.3f});
    ap->add_animation("动画", std::move(a));
}

std::unique_ptr<父植物> 构建植物(const 植物值& v) {
    std::unique_ptr<父植物> p;
    if (v.类 == 种::咖啡豆) p = std::make_unique<::咖啡豆>();
    else p = std::make_unique<名称植物>(v.名称);
    p->血量 = v.血量;
    // Of the rows in 植物表, the coffee bean and the coffee and plantern lily pads are not night
    // plants.
    p->夜间植物 = v.类 != 种::咖啡豆 && v.类 != 种::咖啡豆荷叶 && v.类 != 种::路灯花荷叶;
    const std::string 名 = v.名称;
    if (名.find("荷叶") != std::string::npos) {
        p->水陆类型 = "水";
        p->头上可以种植物 = true;
    }
    auto [pic, stem] = 战斗模板::加植物身体(p.get());
    // Empties the stem's drawing; these plants are drawn on the head or on the picture.
    stem->look = eng::Look{};
    // The pad goes in first, so that the bean or lamp added to the same look below lies over it.
    if (p->水陆类型 == "水") 画荷叶(pic->look);
    switch (v.类) {
    case 种::小喷: 装小喷菇(*p, pic, v); break;
    case 种::大喷:
    case 种::忧郁: 装喷菇(*p, pic, v); break;
    case 种::阳光菇:
    case 种::阳光菇荷叶: 装阳光菇(*p, pic, v); break;
    case 种::咖啡豆: 装咖啡豆(*p, pic, v); break;
    // This row and the lamp below get a drawing but no head, animation or timer.
    case 种::咖啡豆荷叶: pic->look.ellipse({0, 0}, {8, 10}, v.主色); break;
    case 种::路灯花荷叶: {
        pic->look.line({{0, 10}, {0, -20}}, Color::rgb8(60, 140, 50), 3).circle({0, -26}, 9, v.主色);
        auto* 光 = p->make_child<eng::Area>("Area路灯花");
        光->add_child(eng::CollisionShape::circle(160));
        碰撞表::套用(*光);
        break;
    }
    }
    写名(pic->look, 名);
    静默部件::静默(p.get());
    p->claim_descendants();
    return p;
}
} // namespace

void 注册(eng::ResourceRegistry& 表) {
    // The lambda refers to its row and does not copy it, which relies on the table being static.
    // release() passes ownership on to the base-typed pointer.
    for (auto& v : 植物表()) 表.add(v.路径, [&v] { return std::unique_ptr<eng::Node>(构建植物(v).release()); });
    for (auto& v : 子弹表()) 表.add(v.路径, [&v] { return std::unique_ptr<eng::Node>(构建子弹(v).release()); });
    表.add(大喷菇子弹粒子, [] { return 构建命中粒子(); });
}

} // namespace 夜晚植物模板
