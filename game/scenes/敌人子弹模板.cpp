/*
 * Turns a table of enemy bullets into scene templates: each row holds the path, the numbers and a
 * drawing function, and one builder makes the node tree from it. The tree has the same part names
 * as the other projectiles, while shadow, hit area and visibility box all follow from the row's
 * radius. A new bullet of the usual kind therefore needs only a new row.
 */
#include "game/scenes/敌人子弹模板.h"

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

#include "engine/core/Area.h"
#include "engine/core/Resources.h"
#include "engine/core/Timer.h"
#include "game/battle/父子弹.h"
#include "game/plants/动画基类.h"
#include "game/scenes/战斗模板.h"
#include "game/scenes/静默部件.h"
#include "game/zombies/小鬼鸡僵尸.h"

using eng::Color;
using eng::Rect2;
using eng::Vec2;
using 战斗模板::area;
using 战斗模板::part;

namespace 敌人子弹模板 {

namespace {
constexpr double kPi = std::numbers::pi;
const Color kOutline{0, 0, 0, 0.6f};

// --- one row per bullet the enemies fire ---
struct 子弹值 {
    const char* 路径;
    const char* 名;
    double 伤害;
    double 速度;
    const char* 轨迹;
    double 半径;
    // A plain function pointer, so the lambdas in the table cannot capture anything and get the
    // radius as an argument.
    eng::Look (*画)(double 半径);
    /// Seconds until it leaves on its own timer "消失时钟" (0: none).
    double 消失 = 0;
    // Last in the struct so that most rows can leave it out and get a plain 父子弹; a row gives its
    // own maker only when the bullet needs a subclass.
    std::function<std::unique_ptr<父子弹>()> 类 = [] { return std::make_unique<父子弹>(); };
};

// The outline lies halfway between the fill and black: (240, 120, 30) gets about (120, 60, 15).
eng::Look 球(Color c, double r) { return eng::Look{}.circle({0, 0}, r, c).outlined(c.lerp(Color{0, 0, 0, 1}, 0.5f), 1); }

const std::vector<子弹值>& 表() {
    static const std::vector<子弹值> t = {
        // The imp chicken drops its ball onto the plant below it.
        {"资源/合成僵尸/小鬼鸡僵尸/小鬼鸡子弹", "小鬼鸡子弹", 20, 4, "下射", 5,
         [](double r) { return 球(Color::rgb8(240, 120, 30), r).line({{-r, 0}, {r, 0}}, Color{0.3f, 0.1f, 0, 1}, 1); }, 1.2,
         [] { return std::unique_ptr<父子弹>(std::make_unique<小鬼鸡子弹>()); }},
        {"资源/合成僵尸/特工小鬼僵尸/特工小鬼僵尸子弹", "特工小鬼僵尸子弹", 40, 4, "平射", 6,
         [](double r) { return 球(Color::rgb8(40, 40, 40), r).line({{2, -r}, {6, -r - 5}}, Color::rgb8(250, 200, 60), 1.5); }},
        {"资源/合成僵尸/魔法尸/魔法尸子弹", "魔法尸子弹", 20, 4, "平射", 6,
         [](double r) { return 球(Color::rgb8(170, 90, 255), r).circle({0, 0}, r * 0.45, Color{1, 1, 1, 0.7f}); }},
        {"资源/合成僵尸/魔法尸/魔法尸子弹狂暴", "魔法尸子弹狂暴", 40, 5, "平射", 8,
         [](double r) { return 球(Color::rgb8(230, 50, 80), r).circle({0, 0}, r * 0.45, Color::rgb8(255, 200, 120)); }},
        {"资源/合成僵尸/潜水艇僵尸/僵尸豌豆子弹水中", "僵尸豌豆子弹水中", 20, 5.8, "平射", 7,
         [](double r) { return 球(Color::rgb8(60, 190, 150), r).circle({-2, -2}, r * 0.3, Color{1, 1, 1, 0.6f}); }},
        {"资源/合成僵尸/海豚潜水僵尸/海豚子弹", "海豚子弹", 20, 5.8, "平射", 6,
         [](double r) {
             return eng::Look{}.polygon({{-r, 0}, {0, -r}, {r * 1.4, 0}, {0, r}}, Color::rgb8(120, 190, 250)).outlined(kOutline, 1);
         }},
        {"资源/野生植物/野生寒冰菇/野生寒冰菇子弹", "野生寒冰菇子弹", 20, 5.8, "平射", 7,
         [](double r) {
             eng::Look l = 球(Color::rgb8(170, 225, 255), r);
             // Three lines through the centre, 60 degrees apart, make six rays.
             for (int i = 0; i < 3; ++i) {
                 double a = i * kPi / 3;
                 l.line({{-r * std::cos(a), -r * std::sin(a)}, {r * std::cos(a), r * std::sin(a)}}, Color{1, 1, 1, 0.9f}, 1);
             }
             return l;
         }},
        // The star zombie's head fires stars straight along its row.
        {"资源/合成僵尸/杨桃僵尸/杨桃僵尸星星子弹", "杨桃僵尸星星子弹", 20, 5.8, "平射", 8,
         [](double r) {
             std::vector<Vec2> pts;
             for (int i = 0; i < 10; ++i) {
                 // Ten points 36 degrees apart, starting at the top, alternate between the full
                 // radius and 0.45 of it: 8 and 3.6 here.
                 double a = -kPi / 2 + i * kPi / 5, rr = i % 2 ? r * 0.45 : r;
                 pts.push_back({rr * std::cos(a), rr * std::sin(a)});
             }
             return eng::Look{}.polygon(pts, Color::rgb8(250, 220, 60)).outlined(kOutline, 1);
         }},
    };
    return t;
}

std::unique_ptr<eng::Node> 构建(const 子弹值& v) {
    auto b = v.类();
    // Replaces whatever name the maker gave, so the table decides it.
    b->set_name(v.名);
    b->伤害 = v.伤害;
    b->速度 = v.速度;
    b->运动轨迹 = v.轨迹;
    part(b.get(), "影子", {0, 40})->look.ellipse({0, 0}, {v.半径, v.半径 * 0.4}, Color{0, 0, 0, 0.25f});
    auto* pic = part(b.get(), "子弹贴图");
    part(pic, "参考");
    part(pic, "子弹贴图")->look = v.画(v.半径);
    // The side is the diameter, 12 for radius 6; trimmings drawn beyond the radius, such as a
    // fuse, do not count for hits.
    area(b.get(), "Area父子弹", {v.半径 * 2, v.半径 * 2});
    auto* n = b->make_child<eng::VisibleOnScreenNotifier>("屏幕通知");
    n->rect = Rect2(-v.半径 - 1, -v.半径 - 1, v.半径 * 2 + 2, v.半径 * 2 + 2);
    b->make_child<父子弹动画>("AnimationPlayer");
    // Added only for rows with a time, so code looking for "消失时钟" must expect it to be missing.
    if (v.消失 > 0) b->make_child<eng::Timer>("消失时钟", v.消失, true, false);
    静默部件::静默(b.get());
    b->claim_descendants();
    return std::unique_ptr<eng::Node>(b.release());
}
} // namespace

void 注册(eng::ResourceRegistry& r) {
    // The factory keeps a reference to the row. That holds because the table is static and
    // constant; looping over copies would leave it dangling.
    for (auto& v : 表()) r.add(v.路径, [&v] { return 构建(v); });
}

} // namespace 敌人子弹模板
