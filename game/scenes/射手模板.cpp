/*
 * Assembles the pea-shooter family, its projectiles and the effects of their hits from two tables
 * of scene values. A shooter's factory makes the body, makes a head of the row's kind, fits it
 * through 装头 with look, muzzle, animations, timer, sound and ammunition, and then links body and
 * head to each other. The public 装头 gives a head from elsewhere the same fitting, found by plant
 * name. A row with an empty name answers to "向日葵三发射手" in the label and in the lookups alike.
 */
#include "game/scenes/射手模板.h"

#include <functional>
#include <memory>
#include <numbers>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Area.h"
#include "engine/core/Resources.h"
#include "engine/core/Timer.h"
#include "engine/ui/ProgressBar.h"
#include "game/battle/战斗辅助.h"
#include "game/battle/父子弹.h"
#include "game/plants/三发射手.h"
#include "game/plants/保龄球射手.h"
#include "game/plants/冰豌豆子弹.h"
#include "game/plants/动画基类.h"
#include "game/plants/双发射手.h"
#include "game/plants/向日葵三发射手.h"
#include "game/plants/坚果保龄球子弹.h"
#include "game/plants/寒冰三发射手.h"
#include "game/plants/寒冰射手.h"
#include "game/plants/寒冰机枪射手.h"
#include "game/plants/小喷豌豆射手.h"
#include "game/plants/机枪射手.h"
#include "game/plants/樱桃保龄球射手.h"
#include "game/plants/火豌豆子弹.h"
#include "game/plants/父三发射手头.h"
#include "game/plants/父双发射手头.h"
#include "game/plants/父机枪射手头.h"
#include "game/plants/父豌豆射手头.h"
#include "game/plants/豌豆射手.h"
#include "game/scenes/战斗模板.h"
#include "game/scenes/静默部件.h"
#include "game/plants/辣椒机枪射手.h"

using eng::Color;
using eng::Rect2;
using eng::Vec2;
using 战斗模板::area;
using 战斗模板::part;

namespace 射手模板 {

namespace {
constexpr double kPi = std::numbers::pi;

// Kind of head, not of plant: the three triple shooters share 三发 and differ in body, bullet and
// colours.
enum class 头种 { 豌豆, 寒冰, 保龄, 樱桃保龄, 小喷保龄, 双发, 三发, 机枪, 寒冰机枪, 辣椒机枪 };

// --- scene values of each shooter ---
struct 射手值 {
    const char* 名称;  // plant name; "" for a body that declares none
    const char* 路径;
    std::function<std::unique_ptr<父植物>()> 本体;
    头种 头;
    const char* 子弹;
    int 血量 = 300;
    double 判断周期 = 0.5;   // seconds between row checks
    double 攻击长度 = 4.5;   // seconds of animation time (longer than the last shot window)
    double 摇摆长度 = 3.0;
    Color 头色 = Color::rgb8(90, 200, 70);
    Color 标记色 = Color::rgb8(60, 150, 45);
};

// Turns a plant class into a factory for the table; each call makes a new plant.
template <class T>
std::function<std::unique_ptr<父植物>()> 造() {
    return [] { return std::unique_ptr<父植物>(std::make_unique<T>()); };
}

// The gatlings' attack animation keys this many shots per cycle, evenly spread.
constexpr int kGatlingShots = 4;

const std::vector<射手值>& 射手表() {
    // Filled by a lambda called on the spot, so the rows can share the colour names while the
    // finished table stays const. It is never changed afterwards, and the factories keep
    // references into it.
    static const std::vector<射手值> t = [] {
        const Color 绿 = Color::rgb8(90, 200, 70), 深绿 = Color::rgb8(50, 150, 40), 冰 = Color::rgb8(110, 190, 255),
                    冰深 = Color::rgb8(60, 130, 220), 坚果 = Color::rgb8(190, 140, 80), 樱桃 = Color::rgb8(210, 40, 50),
                    紫 = Color::rgb8(170, 110, 200), 火 = Color::rgb8(240, 90, 30), 金 = Color::rgb8(250, 210, 60);
        std::vector<射手值> v;
        // The numbers after the bullet are health, check period, attack length and sway length,
        // then come the head and mark colours.
        v.push_back({"豌豆射手", 豌豆射手, 造<::豌豆射手>(), 头种::豌豆, 豌豆子弹, 300, 0.5, 4.5, 3.0, 绿, 深绿});
        v.push_back({"寒冰射手", 寒冰射手, 造<::寒冰射手>(), 头种::寒冰, 冰豌豆子弹, 300, 0.5, 3.0, 3.0, 冰, 冰深});
        v.push_back({"保龄球射手", 保龄球射手, 造<::保龄球射手>(), 头种::保龄,
                     "资源/合成植物/坚果保龄球射手/坚果保龄球子弹", 300, 0.5, 6.0, 3.0, 坚果, 深绿});
        v.push_back({"樱桃保龄球射手", 樱桃保龄球射手, 造<::樱桃保龄球射手>(), 头种::樱桃保龄,
                     "资源/合成植物/坚果保龄球射手/樱桃保龄球射手/樱桃保龄球射手子弹", 300, 0.5, 6.0, 3.0, 樱桃, 坚果});
        v.push_back({"小喷豌豆射手", 小喷豌豆射手, 造<::小喷豌豆射手>(), 头种::小喷保龄,
                     "资源/合成植物/坚果保龄球射手/小喷豌豆射手/小喷保龄球子弹", 300, 0.5, 4.5, 3.0, 紫, 深绿});
        v.push_back({"双发射手", 双发射手, 造<::双发射手>(), 头种::双发, 豌豆子弹, 300, 0.5, 4.5, 3.0, 绿, 深绿});
        v.push_back({"三发射手", 三发射手, 造<::三发射手>(), 头种::三发, 豌豆子弹, 300, 0.5, 4.5, 3.0, 绿, 深绿});
        v.push_back({"寒冰三发射手", 寒冰三发射手, 造<::寒冰三发射手>(), 头种::三发, 冰豌豆子弹, 300, 0.5, 4.5, 3.0,
                     冰, 冰深});
        v.push_back({"", 向日葵三发射手, 造<::向日葵三发射手>(), 头种::三发, 豌豆子弹, 300, 0.5, 4.5, 3.0, 金, 深绿});
        v.push_back({"机枪射手", 机枪射手, 造<::机枪射手>(), 头种::机枪, 豌豆子弹, 300, 0.5, 4.5, 3.0, 绿,
                     Color::rgb8(40, 70, 40)});
        v.push_back({"寒冰机枪射手", 寒冰机枪射手, 造<::寒冰机枪射手>(), 头种::寒冰机枪, 冰豌豆子弹, 300, 0.5, 4.5, 3.0,
                     冰, Color::rgb8(40, 60, 110)});
        v.push_back({"辣椒机枪射手", 辣椒机枪射手, 造<::辣椒机枪射手>(), 头种::辣椒机枪, "", 300, 0.5, 4.5, 3.0, 火,
                     Color::rgb8(110, 30, 20)});
        return v;
    }();
    return t;
}

// --- scene values of each projectile ---
struct 子弹值 {
    const char* 路径;
    std::function<std::unique_ptr<父子弹>()> 类;
    double 伤害 = 20;
    double 速度 = 5.8;          // px per frame
    // Also decides the build: 构建子弹 compares this text with "坚果保龄球" to choose the three damage
    // looks and the spin.
    const char* 轨迹 = "平射";
    bool 减速 = false;
    const char* 命中效果 = "销毁";
    const char* 火焰特效 = "";
    // Has no default: a row that stopped before it would leave a null pointer.
    const char* 粒子;
    Color 颜色;
    double 半径 = 7;
};

template <class T>
std::function<std::unique_ptr<父子弹>()> 造弹() {
    return [] { return std::unique_ptr<父子弹>(std::make_unique<T>()); };
}

// These three paths are used three times: in the bullet rows, for registration and for the pool.
constexpr const char* 豌豆粒子 = "资源/植物/豌豆射手/豌豆子弹粒子";
constexpr const char* 冰豌豆粒子 = "资源/植物/寒冰射手/冰豌豆子弹粒子";
constexpr const char* 坚果粒子 = "资源/合成植物/坚果保龄球射手/坚果保龄球粒子";

const std::vector<子弹值>& 子弹表() {
    static const std::vector<子弹值> t = {
        {豌豆子弹, 造弹<父子弹>(), 20, 5.8, "平射", false, "销毁", "", 豌豆粒子, Color::rgb8(120, 220, 60), 7},
        {冰豌豆子弹, 造弹<父冰豌豆子弹>(), 20, 5.8, "平射", true, "销毁", "", 冰豌豆粒子, Color::rgb8(150, 210, 255),
         7},
        {火豌豆子弹无球, 造弹<火豌豆子弹>(), 20, 5.8, "平射", false, "销毁", "", 火豌豆粒子, Color::rgb8(250, 120, 30),
         6},
        {"资源/合成植物/坚果保龄球射手/坚果保龄球子弹", 造弹<父保龄球子弹>(), 60, 3.0, "坚果保龄球", false, "销毁", "",
         坚果粒子, Color::rgb8(190, 140, 80), 13},
        {"资源/合成植物/坚果保龄球射手/樱桃保龄球射手/樱桃保龄球射手子弹", 造弹<樱桃保龄球射手子弹>(), 60, 3.0,
         "坚果保龄球", false, "樱桃炸弹爆炸", "", 坚果粒子, Color::rgb8(210, 40, 50), 12},
        {"资源/合成植物/坚果保龄球射手/小喷豌豆射手/小喷保龄球子弹", 造弹<父保龄球子弹>(), 30, 3.5, "坚果保龄球", false,
         "销毁", "", 坚果粒子, Color::rgb8(170, 110, 200), 8},
    };
    return t;
}

// The fire pea's flame: its animation's length.
constexpr double k火豌豆火焰时长 = 0.6;

// --- the head: its look, animations, timer and muzzle ---

std::unique_ptr<父植物头> 造头(头种 k) {
    switch (k) {
    case 头种::豌豆: return std::make_unique<父豌豆射手头>();
    case 头种::寒冰: return std::make_unique<父寒冰射手头>();
    case 头种::保龄: return std::make_unique<保龄球射手头>();
    case 头种::樱桃保龄: return std::make_unique<樱桃保龄球射手头>();
    case 头种::小喷保龄: return std::make_unique<小喷菇保龄球射手头>();
    case 头种::双发: return std::make_unique<父双发射手头>();
    case 头种::三发: return std::make_unique<父三发射手头>();
    case 头种::机枪: return std::make_unique<父机枪射手头>();
    case 头种::寒冰机枪: return std::make_unique<寒冰机枪射手头>();
    case 头种::辣椒机枪: return std::make_unique<辣椒机枪射手头>();
    }
    // Reached only by a value with no case above. 构建射手 uses the head at once, so a new kind needs
    // its case here.
    return nullptr;
}

// Gatlings differ in four places that ask this: helmet and barrel, muzzle node, player class and
// the keyed shots.
bool 是机枪(头种 k) { return k == 头种::机枪 || k == 头种::寒冰机枪 || k == 头种::辣椒机枪; }
bool 是双发(头种 k) { return k == 头种::双发; }
bool 是三发(头种 k) { return k == 头种::三发; }

void 画头(eng::Node2D* 头, const 射手值& v) {
    auto& l = 头->look;
    l.circle({0, 0}, 13, v.头色).outlined(Color{0, 0.25f, 0, 1}, 1);
    l.rect(Rect2(9, -5, 12, 10), v.头色.lerp(Color{0, 0, 0, 1}, 0.15f)).outlined(Color{0, 0.25f, 0, 1}, 1);
    l.circle({3, -4}, 2.2, Color{0, 0, 0, 1});
    if (是双发(v.头)) l.polygon({{-12, -6}, {-22, -14}, {-14, 0}}, v.标记色);  // the repeater's crest
    if (是三发(v.头)) {
        l.circle({-6, -14}, 3, v.标记色).circle({0, -15}, 3, v.标记色).circle({6, -14}, 3, v.标记色);
    }
    if (是机枪(v.头)) {
        l.rect(Rect2(-13, -15, 26, 7), v.标记色);  // the helmet
        l.rect(Rect2(9, -7, 16, 14), Color::rgb8(60, 60, 60));
    }
    if (v.头 == 头种::保龄 || v.头 == 头种::樱桃保龄 || v.头 == 头种::小喷保龄)
        l.circle({-4, 10}, 5, Color::rgb8(150, 100, 50));  // the ball it holds
    // std::string would accept the empty name, but the label would then show nothing.
    const std::string 标签 = v.名称[0] ? v.名称 : "向日葵三发射手";
    l.text({0, 30}, 标签, 9, Color{1, 1, 1, 1}, eng::TextAlign::Center);
}

void 加头动画(父植物头* 头, const 射手值& v) {
    eng::AnimationPlayer* ap = nullptr;
    // The class depends on the kind, but the node has the same name in all three cases.
    if (v.头 == 头种::寒冰) ap = 头->make_child<寒冰射手动画>("AnimationPlayer");
    else if (是机枪(v.头)) ap = 头->make_child<eng::AnimationPlayer>("AnimationPlayer");
    else ap = 头->make_child<父植物头动画>("AnimationPlayer");
    eng::Animation attack(v.攻击长度, true);
    // These key times are fixed and do not stretch with the row, so an attack has to last longer
    // than 1.3.
    attack.scale_track(".").key(0, Vec2{1, 1}).key(1.0, Vec2{1.12, 0.92}).key(1.3, Vec2{1, 1});
    if (是机枪(v.头)) {
        auto& keys = attack.method_track(".");
        // Puts each shot in the middle of its quarter. With a length of 4.5 they fall at 0.5625,
        // 1.6875, 2.8125 and 3.9375, that is 1.125 apart. The gap across the loop is 1.125 as
        // well: 0.5625 after the last shot and 0.5625 before the first.
        for (int i = 0; i < kGatlingShots; ++i)
            keys.key(v.攻击长度 * (i + 0.5) / kGatlingShots, eng::call_method(&父机枪射手头::_发射子弹));
    }
    ap->add_animation("攻击", std::move(attack));
    eng::Animation sway(v.摇摆长度, true);
    // Starts and ends at angle 0, so the loop has no jump; the lean of -0.05 comes halfway.
    sway.rotation_track(".").key(0, 0.0).key(v.摇摆长度 / 2, -0.05).key(v.摇摆长度, 0.0);
    ap->add_animation("摇摆", std::move(sway));
}

// Makes the muzzle under the node path of its family: 原版动画/GatlingPeaBarrel2 for gatlings, 头/嘴 for
// double and triple heads, 头/头/嘴 for the rest. Names and depth both belong to the path.
void 加嘴(父植物头* 头, 头种 k) {
    const Vec2 嘴{20, 0};
    if (是机枪(k)) {
        auto* rig = part(头, "原版动画");
        part(rig, "GatlingPeaBarrel2", {25, 0});
    } else if (是双发(k) || 是三发(k)) {
        part(part(头, "头"), "嘴", 嘴);
    } else {
        part(part(part(头, "头"), "头"), "嘴", 嘴);
    }
}

void 装头(父植物头& head, const 射手值& v) {
    画头(&head, v);
    加嘴(&head, v.头);
    加头动画(&head, v);
    head.make_child<eng::Timer>("判断有僵尸时钟", v.判断周期, false, true);
    auto* 发射 = head.make_child<eng::AudioPlayer>("发射", 战斗辅助::音效("投掷或发射2"));
    发射->set_bus("音效");
    // The head classes keep their bullet in separate fields, so the type has to be found first.
    // The first match wins, and a head of none of these four types gets no bullet from the row.
    // 辣椒机枪射手 passes an empty path.
    if (auto* h = dynamic_cast<父豌豆射手头*>(&head)) h->子弹 = v.子弹;
    else if (auto* h2 = dynamic_cast<父双发射手头*>(&head)) h2->子弹 = v.子弹;
    else if (auto* h3 = dynamic_cast<父三发射手头*>(&head)) h3->子弹 = v.子弹;
    else if (auto* h4 = dynamic_cast<父机枪射手头*>(&head)) h4->子弹路径 = v.子弹;
}

// Builds one shooter from the body outwards: health, picture and stem, then the head with its
// fittings, and last the links between the two.
std::unique_ptr<父植物> 构建射手(const 射手值& v) {
    auto p = v.本体();
    p->血量 = v.血量;
    auto [pic, stem] = 战斗模板::加植物身体(p.get());
    {
        auto* ap = stem->make_child<父植物动画>("AnimationPlayer");
        eng::Animation sway(2.0, true);
        sway.rotation_track(".").key(0, 0.0).key(1.0, 0.06).key(2.0, 0.0);
        ap->add_animation("摇摆", std::move(sway));
        // The stem starts swaying right away; the head's animations are only added, not started
        // here.
        ap->play("摇摆");
    }

    auto head = 造头(v.头);
    head->set_position({0, -18});
    装头(*head, v);

    // The move leaves head empty, so what follows works through the returned pointer.
    auto* h = pic->add_child(std::move(head));
    // Body and head refer to each other, which needs both to exist and the head to hang in the
    // tree.
    h->本体 = p->ref_as<父植物>();
    p->植物头 = h->ref_as<父植物头>();
    静默部件::静默(p.get());
    p->claim_descendants();
    return p;
}

std::unique_ptr<父子弹> 构建子弹(const 子弹值& v) {
    auto b = v.类();
    // Named as its scene, so what is on the field says what it is.
    const std::string 路径 = v.路径;
    // Takes the text after the last slash. In a path without one, rfind gives npos, adding 1 wraps
    // to 0, and the whole path becomes the name.
    b->set_name(路径.substr(路径.rfind('/') + 1));
    b->伤害 = v.伤害;
    b->速度 = v.速度;
    b->运动轨迹 = v.轨迹;
    b->减速 = v.减速;
    b->命中效果 = v.命中效果;
    b->火焰特效 = v.火焰特效;
    b->粒子 = v.粒子;
    part(b.get(), "影子", {0, 40})->look.ellipse({0, 0}, {v.半径, v.半径 * 0.4}, Color{0, 0, 0, 0.25f});
    auto* pic = part(b.get(), "子弹贴图");
    auto* ref = part(pic, "参考");
    eng::Look ball;
    ball.circle({0, 0}, v.半径, v.颜色).outlined(v.颜色.lerp(Color{0, 0, 0, 1}, 0.5f), 1);
    // Compares the text, not the pointers. A bowling ball gets no inner 子弹贴图 node: its looks are
    // stored on the bullet instead.
    if (std::string(v.轨迹) == "坚果保龄球") {
        // Three looks: whole, cracked, battered.
        b->保龄球子弹1 = ball;
        b->保龄球子弹2 = ball;
        b->保龄球子弹2.line({{-v.半径 * 0.6, -v.半径 * 0.5}, {0, 0}}, Color{0, 0, 0, 1}, 1.5);
        // Copies the cracked look, so the battered one shows both lines.
        b->保龄球子弹3 = b->保龄球子弹2;
        b->保龄球子弹3.line({{0, 0}, {v.半径 * 0.6, v.半径 * 0.5}}, Color{0, 0, 0, 1}, 1.5);
        b->旋转速度 = 6;
    } else {
        part(pic, "子弹贴图")->look = ball;
    }
    (void)ref;
    area(b.get(), "Area父子弹", {v.半径 * 2, v.半径 * 2});
    auto* n = b->make_child<eng::VisibleOnScreenNotifier>("屏幕通知");
    // Reaches 1 px beyond the ball on each side: radius 7 gives a square from -8 to 8.
    n->rect = Rect2(-v.半径 - 1, -v.半径 - 1, v.半径 * 2 + 2, v.半径 * 2 + 2);
    if (std::string(v.路径) == 火豌豆子弹无球) b->make_child<火豌豆子弹动画>("AnimationPlayer");
    else b->make_child<父子弹动画>("AnimationPlayer");
    静默部件::静默(b.get());
    b->claim_descendants();
    return b;
}

// Five dots, 72 degrees apart on a circle of radius 8, in the colour passed in. The pea, ice and
// nut bursts differ only in name and colour.
std::unique_ptr<eng::Node> 构建粒子(const char* name, Color c) {
    auto p = std::make_unique<父粒子>(name);
    p->发射时长 = 0.3;
    for (int i = 0; i < 5; ++i) {
        double a = i * 2 * kPi / 5;
        p->look.circle({8 * std::cos(a), 8 * std::sin(a)}, 2.5, c);
    }
    p->claim_descendants();
    return p;
}

std::unique_ptr<eng::Node> 构建火豌豆粒子() {
    // A flame where the pea struck: it burns nothing, it only shows and sounds.
    auto f = std::make_unique<::火豌豆粒子>();
    f->look.ellipse({0, -10}, {22, 26}, Color::rgb8(255, 140, 30, 200)).ellipse({0, -6}, {12, 16},
                                                                              Color::rgb8(255, 230, 90, 220));
    auto* ap = f->make_child<eng::AnimationPlayer>("AnimationPlayer");
    eng::Animation a(k火豌豆火焰时长, false);
    // Grows from half size to 1.3 times its height while it fades out, both over the same 0.6 s.
    a.scale_track(".").key(0, Vec2{0.5, 0.5}).key(k火豌豆火焰时长, Vec2{1, 1.3});
    a.modulate_track(".").key(0, Color{1, 1, 1, 1}).key(k火豌豆火焰时长, Color{1, 1, 1, 0});
    ap->add_animation("爆炸", std::move(a));
    f->claim_descendants();
    return f;
}
} // namespace

// Gives the scene path for a plant name, or an empty string when no row has it.
std::string 路径(const std::string& 植物名) {
    for (auto& v : 射手表())
        if (植物名 == (v.名称[0] ? v.名称 : "向日葵三发射手")) return v.路径;
    return "";
}

// Finds the row and passes it to the overload above that takes one. An unknown name leaves the
// head as it was.
void 装头(父植物头& 头, const std::string& 植物名) {
    for (auto& v : 射手表())
        if (植物名 == (v.名称[0] ? v.名称 : "向日葵三发射手")) return 装头(头, v);
}

// Lists the names in table order, in the form that 路径 and 装头 accept.
std::vector<std::string> 植物名() {
    std::vector<std::string> out;
    for (auto& v : 射手表()) out.push_back(v.名称[0] ? v.名称 : "向日葵三发射手");
    return out;
}

void 注册(eng::ResourceRegistry& 表) {
    // Holds a reference to the row, which stays valid because the table is static.
    for (auto& v : 射手表()) 表.add(v.路径, [&v] { return std::unique_ptr<eng::Node>(构建射手(v).release()); });
    for (auto& v : 子弹表()) 表.add(v.路径, [&v] { return std::unique_ptr<eng::Node>(构建子弹(v).release()); });
    表.add(豌豆粒子, [] { return 构建粒子("豌豆子弹粒子", Color::rgb8(140, 230, 80)); });
    表.add(冰豌豆粒子, [] { return 构建粒子("冰豌豆子弹粒子", Color::rgb8(170, 220, 255)); });
    表.add(坚果粒子, [] { return 构建粒子("坚果保龄球粒子", Color::rgb8(160, 110, 60)); });
    // A burst comes with nearly every hit: freed ones are kept and handed out again.
    for (const char* 路径 : {豌豆粒子, 冰豌豆粒子, 坚果粒子}) 表.pool(路径, 父粒子::复原);
    // Stays out of the pool list above, whose reset function belongs to 父粒子.
    表.add(火豌豆粒子, [] { return 构建火豌豆粒子(); });
}

} // namespace 射手模板
