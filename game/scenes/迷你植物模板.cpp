/*
 * Turns one table of values into the scenes of the mini plants, and adds the potato and blast that
 * the potato mine leads to. Registration binds each resource path to a builder, which makes a
 * fresh tree on every call: it creates the plant's class, draws the body, adds the clock and then
 * the parts its kind needs. The chain of the mine runs by path, from the mini to its potato and
 * from the potato to its blast. The node and animation names are fixed strings shared with the
 * plant classes.
 */
#include "game/scenes/迷你植物模板.h"

#include <functional>
#include <memory>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Area.h"
#include "engine/core/Resources.h"
#include "engine/core/Timer.h"
#include "game/battle/父灰烬.h"
#include "game/plants/无行为迷你植物.h"
#include "game/plants/迷你植物.h"
#include "game/scenes/射手模板.h"
#include "game/scenes/战斗模板.h"
#include "game/scenes/静默部件.h"

using eng::Color;
using eng::Rect2;
using eng::Vec2;
using 战斗模板::area;
using 战斗模板::part;

namespace 迷你植物模板 {

namespace {
// Chooses the clock's name, the barrel and the healing parts; 无 gets a drawn body and nothing
// more.
enum class 种 { 无, 射手, 猫尾草, 治愈, 土豆雷 };

// --- scene values of each mini: where it rides on its host (inside the host's row band on both
// lawns), its timer, its animations (seconds, the player at speed 1) and its shot ---
struct 迷你值 {
    const char* 路径;
    std::function<std::unique_ptr<父迷你植物头>()> 类;
    种 行为;
    Vec2 偏移;
    Color 色;
    const char* 标签;
    /// "判断有僵尸时钟", "治愈时钟" or "出土时钟" (0: none).
    double 周期 = 0;
    /// "攻击", "治愈" or "出土".
    double 动作长度 = 0;
    // Read for shooters, the cattail and the potato mine; the other kinds get no sway here.
    double 摇摆长度 = 2.0;
    const char* 子弹 = "";
};

// Gives back a factory, not a plant: each call of the result makes a new T and passes it on as the
// base type.
template <class T>
std::function<std::unique_ptr<父迷你植物头>()> 造() {
    return [] { return std::unique_ptr<父迷你植物头>(std::make_unique<T>()); };
}

constexpr const char* k小喷菇子弹 = "资源/植物/小喷菇/小喷菇子弹";
constexpr const char* k猫尾草子弹 = "资源/植物/猫尾草/猫尾草子弹";
constexpr const char* k土豆子弹 = "资源/迷你植物/迷你土豆雷/土豆子弹/土豆子弹";
constexpr const char* k迷你土豆雷爆炸 = "资源/迷你植物/迷你土豆雷/迷你土豆雷爆炸";

// Rows are filled by position, so a new field belongs at the end of the struct. Values left out
// take the defaults: the "葵" row stops after 2.0 and 1.0, so its sway stays 2.0 and its bullet
// empty.
const 迷你值 k表[] = {
    {"资源/迷你植物/迷你豌豆射手/父迷你豌豆射手头", 造<父迷你豌豆射手头>(), 种::射手, {16, -30},
     Color::rgb8(90, 200, 70), "豌", 0.5, 2.0, 2.0, 射手模板::豌豆子弹},
    {"资源/迷你植物/迷你寒冰射手/父迷你寒冰射手头", 造<父迷你寒冰射手头>(), 种::射手, {16, -30},
     Color::rgb8(110, 190, 255), "冰", 0.5, 2.0, 2.0, 射手模板::冰豌豆子弹},
    {"资源/迷你植物/迷你小喷菇/父迷你小喷菇头2", 造<父迷你小喷菇头>(), 种::射手, {16, -30},
     Color::rgb8(170, 100, 200), "喷", 0.5, 1.5, 2.0, k小喷菇子弹},
    {"资源/迷你植物/迷你猫尾草/父迷你猫尾草头", 造<父迷你猫尾草头>(), 种::猫尾草, {14, -34},
     Color::rgb8(200, 120, 190), "猫", 0.5, 1.0, 1.0, k猫尾草子弹},
    {"资源/迷你植物/迷你向日葵/父迷你向日葵头", 造<父迷你向日葵头>(), 种::治愈, {16, -30},
     Color::rgb8(250, 210, 40), "葵", 2.0, 1.0},
    {"资源/迷你植物/迷你阳光菇/父迷你阳光菇头", 造<父迷你阳光菇头>(), 种::治愈, {16, -30},
     Color::rgb8(240, 190, 60), "菇", 2.0, 1.0},
    {"资源/迷你植物/迷你土豆雷旧版/父迷你土豆雷头", 造<父迷你土豆雷头>(), 种::土豆雷, {16, -24},
     Color::rgb8(190, 150, 90), "雷", 1.0, 1.0},
    {"资源/迷你植物/迷你坚果/父迷你坚果头", 造<父迷你坚果头>(), 种::无, {16, -30}, Color::rgb8(190, 140, 80), "坚"},
    {"资源/迷你植物/迷你火爆辣椒/父迷你火爆辣椒头", 造<父迷你火爆辣椒头>(), 种::无, {16, -30},
     Color::rgb8(220, 50, 30), "椒"},
};

// The potato and its blast.
struct 土豆值 {
    double 上升 = 0.4;   // "上升时钟": it rises this long, 1 px a frame
    double 飞天 = 0.5;   // the jump
    double 摇摆 = 0.6;
    double 半径 = 8;
    int 爆炸伤害 = 300;
    double 爆炸时长 = 0.5;
    Vec2 爆炸范围{70, 70};
};
// A const object without an initialiser compiles only while every member has a default value.
const 土豆值 k土豆;

// Swings to one side and back. The first and last keys are equal, so the loop has no jump.
eng::Animation 摆动(double 长度, double 幅度) {
    eng::Animation a(长度, true);
    a.rotation_track(".").key(0, 0.0).key(长度 / 2, 幅度).key(长度, 0.0);
    return a;
}

// The peak comes at 60% of the length: for 2.0 seconds it is reached at 1.2, leaving 0.8 for the
// return.
eng::Animation 一下(double 长度, bool 循环, Vec2 峰) {
    eng::Animation a(长度, 循环);
    a.scale_track(".").key(0, Vec2{1, 1}).key(长度 * 0.6, 峰).key(长度, Vec2{1, 1});
    return a;
}

void 画身(父迷你植物头& m, const 迷你值& v) {
    const Color 边 = v.色.lerp(Color{0, 0, 0, 1}, 0.4f);
    m.look.circle({0, 0}, 9, v.色).outlined(边, 1);
    if (v.行为 == 种::射手) m.look.rect(Rect2(6, -3, 7, 6), v.色).outlined(边, 1);
    m.look.text({0, -6}, v.标签, 9, Color{1, 1, 1, 1}, eng::TextAlign::Center);
}

void 装射手(父迷你射手头& m, const 迷你值& v) {
    m.子弹 = v.子弹;
    // "头/身体" sits at x 13, exactly where the barrel drawn by 画身 (x 6 to 13) ends; move the two
    // together.
    part(part(&m, "头"), "身体", {13, 0});
    auto* ap = m.make_child<eng::AnimationPlayer>("AnimationPlayer");
    ap->add_animation("攻击", 一下(v.动作长度, true, {1.15, 0.9}));
    ap->add_animation("摇摆", 摆动(v.摇摆长度, 0.08));
    战斗模板::sound(&m, "发射", "投掷或发射2");
}

void 装猫尾草(父迷你猫尾草头& m, const 迷你值& v) {
    m.子弹 = v.子弹;
    auto* rig = part(&m, "原版动画");
    const Vec2 杆[3] = {{7, -6}, {0, -9}, {-7, -6}};
    for (int i = 0; i < 3; ++i) {
        // "原版动画/香蒲000N杆子X/香蒲000M香蒲X": the stalk, and the cattail at its tip.
        std::string 路径 = 父迷你猫尾草头::嘴[i];
        // Takes the middle and last names of a three-part path. For "x/yy/z", a is 2 and b is 4,
        // giving "yy" and "z". Building from 嘴 keeps the nodes in step with the paths the class
        // holds.
        size_t a = 路径.find('/') + 1, b = 路径.rfind('/');
        auto* stalk = part(rig, 路径.substr(a, b - a), 杆[i]);
        stalk->look.line({{0, 8}, {0, 0}}, Color::rgb8(70, 140, 60), 1.5);
        part(stalk, 路径.substr(b + 1))->look.ellipse({0, -2}, {2, 4}, Color::rgb8(140, 80, 50));
    }
    auto* ap = m.make_child<eng::AnimationPlayer>("AnimationPlayer");
    ap->add_animation("攻击", 一下(v.动作长度, false, {1.1, 0.9}));
    eng::Animation sway(v.摇摆长度, false);
    // The same curve as 摆动, which always loops; this one plays once.
    sway.rotation_track(".").key(0, 0.0).key(v.摇摆长度 / 2, 0.06).key(v.摇摆长度, 0.0);
    ap->add_animation("摇摆", std::move(sway));
}

void 装治愈(父迷你植物头& m, const 迷你值& v) {
    auto* 图 = part(&m, "治愈动画", {0, -14});
    图->look.text({0, 0}, "+", 16, Color::rgb8(120, 255, 120), eng::TextAlign::Center);
    // The animation has no visibility track, so playing "治愈" does not by itself reveal the icon.
    图->hide();
    // The player hangs under the icon, so "." means the icon and the plant stays still. The first
    // position key repeats the icon's own offset of -14, and from there it rises 12 pixels.
    auto* ap = 图->make_child<eng::AnimationPlayer>("AnimationPlayer");
    eng::Animation heal(v.动作长度, false);
    heal.position_track(".").key(0, Vec2{0, -14}).key(v.动作长度, Vec2{0, -26});
    heal.modulate_track(".").key(0, Color{1, 1, 1, 1}).key(v.动作长度, Color{1, 1, 1, 0.2f});
    ap->add_animation("治愈", std::move(heal));
}

void 装土豆雷(父迷你土豆雷头& m, const 迷你值& v) {
    m.土豆子弹 = {k土豆子弹};
    auto* ap = m.make_child<eng::AnimationPlayer>("AnimationPlayer");
    // Under ground it shows half; it rises out in "出土".
    eng::Animation under(v.摇摆长度, true);
    // Two equal keys hold the half height for the whole loop. "出土" starts from that same scale and
    // ends at full height, which "出土摇摆" leaves alone because it only rotates.
    under.scale_track(".").key(0, Vec2{1, 0.5}).key(v.摇摆长度, Vec2{1, 0.5});
    ap->add_animation("摇摆", std::move(under));
    eng::Animation rise(v.动作长度, false);
    rise.scale_track(".").key(0, Vec2{1, 0.5}).key(v.动作长度, Vec2{1, 1});
    ap->add_animation("出土", std::move(rise));
    ap->add_animation("出土摇摆", 摆动(v.摇摆长度, 0.06));
}

std::unique_ptr<eng::Node> 构建(const 迷你值& v) {
    auto m = v.类();
    m->初始位置偏移 = v.偏移;
    画身(*m, v);
    // Kind 无 falls through to the last name too, but its period is 0, so the next line makes no
    // clock.
    const char* 时钟名 = v.行为 == 种::治愈 ? "治愈时钟" : v.行为 == 种::土豆雷 ? "出土时钟" : "判断有僵尸时钟";
    if (v.周期 > 0) m->make_child<eng::Timer>(时钟名, v.周期, false, true);
    // The parts follow the real class while the clock follows 行为, so a table row must have the two
    // in agreement. Healing plants have no class test and are chosen by 行为.
    if (auto* s = dynamic_cast<父迷你射手头*>(m.get())) 装射手(*s, v);
    else if (auto* c = dynamic_cast<父迷你猫尾草头*>(m.get())) 装猫尾草(*c, v);
    else if (auto* p = dynamic_cast<父迷你土豆雷头*>(m.get())) 装土豆雷(*p, v);
    else if (v.行为 == 种::治愈) 装治愈(*m, v);
    静默部件::静默(m.get());
    // Comes last, when all the children are in place.
    m->claim_descendants();
    return std::unique_ptr<eng::Node>(m.release());
}

std::unique_ptr<eng::Node> 构建土豆子弹() {
    auto b = std::make_unique<::土豆子弹>();
    b->爆炸 = {k迷你土豆雷爆炸};
    const double r = k土豆.半径;
    // The picture rolls and jumps; the potato itself only moves along its row.
    auto* pic = part(b.get(), "贴图");
    pic->look.ellipse({0, 0}, {r, r * 0.8}, Color::rgb8(190, 150, 90)).outlined(Color::rgb8(110, 80, 40), 1);
    pic->look.circle({-3, -2}, 1.2, Color{0, 0, 0, 1}).circle({3, -2}, 1.2, Color{0, 0, 0, 1});
    auto* a = area(b.get(), "area土豆子弹", {r * 2, r * 2});
    (void)a;
    auto* n = b->make_child<eng::VisibleOnScreenNotifier>("屏幕通知");
    // One pixel wider than the potato on every side: radius 8 gives -9 to 9. It belongs to the
    // potato, so the picture's jump does not move it.
    n->rect = Rect2(-r - 1, -r - 1, r * 2 + 2, r * 2 + 2);
    auto* ap = b->make_child<eng::AnimationPlayer>("AnimationPlayer");
    eng::Animation roll(k土豆.摇摆, true);
    // A full turn in radians, so the end of the loop meets its start.
    roll.rotation_track("贴图").key(0, 0.0).key(k土豆.摇摆, 6.2832);
    ap->add_animation("摇摆", std::move(roll));
    eng::Animation jump(k土豆.飞天, false);
    jump.position_track("贴图").key(0, Vec2{0, 0}).key(k土豆.飞天 / 2, Vec2{0, -20}).key(k土豆.飞天, Vec2{0, 0});
    ap->add_animation("飞天", std::move(jump));
    b->make_child<eng::Timer>("上升时钟", k土豆.上升, true, true);
    静默部件::静默(b.get());
    b->claim_descendants();
    return b;
}

std::unique_ptr<eng::Node> 构建迷你土豆雷爆炸() {
    auto e = std::make_unique<父灰烬>("迷你土豆雷爆炸");
    e->伤害 = k土豆.爆炸伤害;
    e->持续时间 = k土豆.爆炸时长;
    const Vec2 s = k土豆.爆炸范围;
    // The outer ellipse has radii of 35 and just fills the 70 by 70 hit area; the inner one is
    // half that size.
    e->look.ellipse({0, 0}, {s.x / 2, s.y / 2}, Color::rgb8(250, 170, 60, 200))
        .ellipse({0, 0}, {s.x / 4, s.y / 4}, Color::rgb8(255, 240, 150, 230))
        .text({0, -4}, "嘭", 14, Color::rgb8(120, 40, 10), eng::TextAlign::Center);
    area(e.get(), "Area灰烬", s);
    e->claim_descendants();
    return e;
}
} // namespace

void 注册(eng::ResourceRegistry& 表) {
    // The lambda keeps a reference to the table row itself, which lives as long as the program.
    // Rows from a local copy would be gone by the time a builder is called.
    for (const 迷你值& v : k表) 表.add(v.路径, [&v] { return 构建(v); });
    表.add(k土豆子弹, [] { return 构建土豆子弹(); });
    表.add(k迷你土豆雷爆炸, [] { return 构建迷你土豆雷爆炸(); });
}

} // namespace 迷你植物模板
