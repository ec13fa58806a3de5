/*
 * Builds the scenes of the sunflowers, nuts, lily pad, eaters and other utility plants from one
 * table, plus the healing effect. 注册 stores a builder per row; 构建 makes the row's class, sets its
 * values and body, then picks one 装… function by the plant's name to add its head, looks, timers
 * and animations. Most of these functions link head and plant in both directions, through 本体 and
 * 植物头. All durations come from the shared k周期, and silencing and claiming the tree come last, once
 * the parts are in place.
 */
#include "game/scenes/功能植物模板.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Resources.h"
#include "engine/core/Timer.h"
#include "game/plants/功能植物.h"
#include "game/plants/动画基类.h"
#include "game/plants/坚果.h"
#include "game/plants/父双发射手头.h"
#include "game/plants/向日葵.h"
#include "game/battle/道具.h"
#include "game/scenes/射手模板.h"
#include "game/scenes/战斗模板.h"
#include "game/scenes/进化格子模板.h"
#include "game/scenes/静默部件.h"

using eng::Color;
using eng::Rect2;
using eng::Vec2;
using 战斗模板::part;

namespace 功能植物模板 {

namespace {
// --- scene values ---
struct 植物值 {
    // Also the switch in 构建: the name decides which 装… function runs, so renaming a row changes
    // how it is built.
    const char* 名称;
    const char* 路径;
    std::function<std::unique_ptr<父植物>()> 本体;
    int 血量 = 300;
    const char* 水陆类型 = "陆";
    const char* 种植条件 = "无植物";
    Color 主色;
};

// Durations in seconds, in one place so that a timer and the animation keys that depend on it are
// changed together.
struct 周期值 {
    double 生产 = 1.0;         // production ticks
    double 荷叶长大 = 10.0;    // until the lily pad carries a plant
    double 荷叶初始缩放 = 0.6;
    double 掉手 = 0.5;
    double 吞噬 = 3.0;         // the grave buster's "动画"
    double 盲盒交互 = 2.0;
    double 掉手动画 = 0.8;
    double 治愈 = 0.6;
    double 熔岩铲 = 0.8;
};
const 周期值 k周期;

// The arguments are copied into the factory, but a const char* is copied as a pointer, so names
// passed in must be literals or outlive the table.
template <class T, class... A>
std::function<std::unique_ptr<父植物>()> 造(A... a) {
    return [=] { return std::unique_ptr<父植物>(std::make_unique<T>(a...)); };
}

// In each row the bare name is the path constant and the name with :: is the plant class. Static,
// because the registered builders keep references to the rows.
const std::vector<植物值>& 植物表() {
    static const std::vector<植物值> t = {
        {"向日葵", 向日葵, 造<::向日葵>(), 300, "陆", "无植物", Color::rgb8(250, 210, 40)},
        {"双子向日葵", 双子向日葵, 造<::双子向日葵>(), 300, "陆", "无植物", Color::rgb8(250, 190, 30)},
        {"坚果", 坚果, 造<父坚果>(), 4000, "陆", "无植物", Color::rgb8(190, 140, 80)},
        {"双发射手坚果", 双发射手坚果, 造<::双发射手坚果>(), 4000, "陆", "无植物", Color::rgb8(180, 150, 80)},
        {"双发寒冰坚果", 双发寒冰坚果, 造<::双发寒冰坚果>(), 4000, "陆", "无植物", Color::rgb8(150, 170, 200)},
        {"大嘴花坚果", 大嘴花坚果, 造<::大嘴花坚果>(), 4000, "陆", "无植物", Color::rgb8(160, 110, 170)},
        {"荷叶", 荷叶, 造<名称植物>("荷叶"), 300, "水", "无植物", Color::rgb8(70, 170, 70)},
        {"墓碑吞噬者", 墓碑吞噬者, 造<名称植物>("墓碑吞噬者"), 300, "陆", "无条件", Color::rgb8(120, 80, 160)},
        {"坚果吞噬者", 坚果吞噬者, 造<名称植物>("坚果吞噬者"), 300, "陆", "无条件", Color::rgb8(150, 100, 60)},
        {"庆典盲盒", 庆典盲盒, 造<名称植物>("庆典盲盒"), 300, "陆", "无植物", Color::rgb8(230, 80, 120)},
        {"花盆", 花盆, 造<名称植物>("花盆"), 300, "陆", "无植物", Color::rgb8(170, 90, 50)},
        {"缠绕水草", 缠绕水草, 造<名称植物>("缠绕水草"), 300, "水", "无植物", Color::rgb8(40, 120, 80)},
        {"火爆熔岩铲", 火爆熔岩铲, 造<::火爆熔岩铲>(), 300, "陆", "无植物", Color::rgb8(230, 80, 30)},
    };
    return t;
}

// Adds the text to the look it is given, so whatever was drawn there before stays.
void 写名(eng::Look& l, const std::string& 名, double y) {
    l.text({0, y}, 名, 9, Color{1, 1, 1, 1}, eng::TextAlign::Center);
}

// The cracks add up: 0 draws none, 1 the left one, and 2 passes both tests and draws the left one,
// the right one and the short one below.
eng::Look 坚果贴图(Color c, int 裂) {
    eng::Look l;
    l.ellipse({0, -8}, {20, 26}, c).outlined(c.lerp(Color{0, 0, 0, 1}, 0.5f), 1.5);
    l.circle({-6, -14}, 3, Color{1, 1, 1, 1}).circle({6, -14}, 3, Color{1, 1, 1, 1});
    l.circle({-5, -14}, 1.4, Color{0, 0, 0, 1}).circle({7, -14}, 1.4, Color{0, 0, 0, 1});
    const Color 缝 = Color{0.2f, 0.1f, 0.05f, 1};
    if (裂 >= 1) l.line({{-14, -24}, {-6, -4}, {-12, 8}}, 缝, 1.5);
    if (裂 >= 2) l.line({{12, -26}, {4, -6}, {14, 10}}, 缝, 1.5).line({{-4, 10}, {4, 16}}, 缝, 1.5);
    return l;
}

/// A timer that repeats, runs from setup and stands still with its stopped body.
void 时钟(eng::Node* n, const char* 名, double 周期) { n->make_child<eng::Timer>(名, 周期, false, true); }

// The scale goes from 1 to a slight squash at half time and back to 1, so a looping use has no
// jump. 轨 is the path of the node to scale. The player is returned so that callers can add more
// animations, as 装盲盒 does.
eng::AnimationPlayer* 播放器(eng::Node* n, const char* 名, double 长度, bool 循环, const char* 轨) {
    auto* ap = n->make_child<eng::AnimationPlayer>("AnimationPlayer");
    eng::Animation a(长度, 循环);
    a.scale_track(轨).key(0, Vec2{1, 1}).key(长度 / 2, Vec2{1.05, 0.95}).key(长度, Vec2{1, 1});
    ap->add_animation(名, std::move(a));
    return ap;
}

void 装向日葵(父植物& p, eng::Node2D* pic, Color c) {
    auto* face = pic->make_child<向日葵重制>("向日葵重制");
    face->set_position({0, -18});
    for (int i = 0; i < 10; ++i) {
        // 0.6283 is a tenth of a full turn, so the ten petals close the ring evenly.
        double a = i * 0.6283;
        face->look.circle({std::cos(a) * 14, std::sin(a) * 14}, 7, c);
    }
    face->look.circle({0, 0}, 10, Color::rgb8(140, 90, 30)).circle({-3, -2}, 1.5, Color{0, 0, 0, 1})
        .circle({3, -2}, 1.5, Color{0, 0, 0, 1});
    auto* ap = face->make_child<eng::AnimationPlayer>("AnimationPlayer");
    eng::Animation sway(2.0, true);
    sway.rotation_track(".").key(0, 0.0).key(1.0, 0.08).key(2.0, 0.0);
    ap->add_animation("摇摆", std::move(sway));
    ap->play("摇摆");
    // The class found by the cast, not the name, decides what is filled in: this branch also adds
    // the evolution slots, the next one draws the second, smaller flower.
    if (auto* s = dynamic_cast<::向日葵*>(&p)) {
        s->小太阳 = {"普通太阳"};
        进化格子模板::装向日葵进化格子(&p);
    }
    if (auto* s = dynamic_cast<::双子向日葵*>(&p)) {
        s->小太阳 = {"普通太阳"};
        face->look.circle({22, -6}, 8, c).circle({22, -6}, 5, Color::rgb8(140, 90, 30));
    }
    写名(pic->look, p.名称, 30);
    时钟(&p, "生产时钟", k周期.生产);
}

// The fallback of 构建, shared by the plain nut and the two with a shooter head. The plain one
// leaves at the 手炮 test below; the rest is for the shooters.
void 装坚果(父植物& p, eng::Node2D* pic, Color c) {
    auto* 身子 = part(part(pic, "身体"), "坚果身体");
    if (auto* n = dynamic_cast<父坚果*>(&p)) {
        n->正常贴图 = 坚果贴图(c, 0);
        n->受伤贴图1 = 坚果贴图(c, 1);
        n->受伤贴图2 = 坚果贴图(c, 2);
        身子->look = n->正常贴图;
    }
    写名(pic->look, p.名称, 30);
    auto* 手炮 = dynamic_cast<手炮坚果*>(&p);
    if (!手炮) return;
    auto 头 = std::make_unique<父双发射手头>(手炮->手炮);
    射手模板::装头(*头, "双发射手");
    // Set after 装头, so the ice pea is the bullet that remains.
    if (dynamic_cast<::双发寒冰坚果*>(&p)) 头->子弹 = 射手模板::冰豌豆子弹;
    头->set_position({16, -8});
    头->set_scale({0.8, 0.8});
    auto* h = 身子->add_child(std::move(头));
    // The head has been moved into the tree by now, so only h may be used. The head gets its plant
    // here and the plant its head on the next line.
    h->本体 = p.ref_as<父植物>();
    p.植物头 = h->ref_as<父植物头>();
    auto* 掉 = 身子->make_child<双发射手坚果掉手动画>("坚果掉手动画1");
    // Same place as the shooter head and as the first key of "掉落", so the hidden copy takes over
    // without a jump; move all three together.
    掉->set_position({16, -8});
    掉->look.circle({0, 0}, 9, Color::rgb8(90, 200, 70)).rect(Rect2(6, -4, 10, 8), Color::rgb8(70, 170, 60));
    掉->hide();
    auto* ap = 掉->make_child<eng::AnimationPlayer>("AnimationPlayer");
    eng::Animation a(k周期.掉手动画, false);
    a.position_track(".").key(0, Vec2{16, -8}).key(k周期.掉手动画, Vec2{26, 30});
    a.modulate_track(".").key(0, Color{1, 1, 1, 1}).key(k周期.掉手动画, Color{1, 1, 1, 0});
    ap->add_animation("掉落", std::move(a));
    时钟(&p, "掉手时钟", k周期.掉手);
}

// The cracked pictures go to the head here and not to the plant, since 坚果头 holds the nut's body.
// The pointer to the body stays valid when the head is moved, as only its ownership changes.
void 装大嘴花坚果(父植物& p, eng::Node2D* pic, Color c) {
    auto 头 = std::make_unique<坚果头>();
    头->受伤贴图1 = 坚果贴图(c, 1);
    头->受伤贴图2 = 坚果贴图(c, 2);
    auto* 身子 = part(part(头.get(), "植物"), "WallnutBody");
    身子->look = 坚果贴图(c, 0);
    auto* h = pic->add_child(std::move(头));
    h->本体 = p.ref_as<父植物>();
    p.植物头 = h->ref_as<父植物头>();
    写名(pic->look, "大嘴花坚果", 30);
}

// 头类 must derive from 父植物头 and build without arguments. Sets both links, so a caller only adds
// looks and timers.
template <class 头类>
头类* 加头(父植物& p, eng::Node2D* pic) {
    auto* h = pic->make_child<头类>();
    h->本体 = p.template ref_as<父植物>();
    p.植物头 = h->template ref_as<父植物头>();
    return h;
}

void 装荷叶(父植物& p, eng::Node2D* pic, Color c) {
    auto* h = 加头<父荷叶头>(p, pic);
    auto* rig = part(h, "原版动画");
    rig->look.ellipse({0, 8}, {30, 12}, c).outlined(c.lerp(Color{0, 0, 0, 1}, 0.4f), 1.5)
        .polygon({{0, 8}, {8, -2}, {14, 4}}, Color::rgb8(72, 150, 214));
    // Only the drawing starts at 0.6; the head itself keeps its scale, so things hung on it are
    // not shrunk.
    rig->set_scale({k周期.荷叶初始缩放, k周期.荷叶初始缩放});
    h->make_child<eng::Timer>("长大时钟", k周期.荷叶长大, false, true);
    时钟(h, "生产时钟", k周期.生产);
    写名(pic->look, "荷叶", 28);
}

void 装吞噬者(父植物& p, eng::Node2D* pic, Color c) {
    // Reads the name from the plant itself. 构建 does not copy the row's name over, so the
    // constructor must have set it.
    auto* h = p.名称 == "坚果吞噬者" ? 加头<坚果吞噬者头>(p, pic) : 加头<父墓碑吞噬者头>(p, pic);
    h->look.ellipse({0, -4}, {18, 14}, c).polygon({{-12, -14}, {-6, -24}, {0, -14}, {6, -24}, {12, -14}}, c);
    h->look.circle({-5, -6}, 2, Color{1, 1, 1, 1}).circle({5, -6}, 2, Color{1, 1, 1, 1});
    auto* ap = h->make_child<eng::AnimationPlayer>("AnimationPlayer");
    eng::Animation a(k周期.吞噬, false);
    // The swing is uneven: over 3 s it leans to 0.15 at 0.75, to -0.15 at 1.5, then takes the
    // whole second half to straighten.
    a.rotation_track(".").key(0, 0.0).key(k周期.吞噬 / 4, 0.15).key(k周期.吞噬 / 2, -0.15).key(k周期.吞噬, 0.0);
    ap->add_animation("动画", std::move(a));
    写名(pic->look, p.名称, 26);
}

void 装盲盒(父植物& p, eng::Node2D* pic, Color c) {
    auto* h = 加头<庆典盲盒头>(p, pic);
    h->look.rect(Rect2(-16, -24, 32, 28), c).outlined(Color::rgb8(120, 30, 60), 1.5)
        .rect(Rect2(-3, -24, 6, 28), Color::rgb8(250, 220, 80)).text({0, -6}, "?", 14, Color{1, 1, 1, 1},
                                                                       eng::TextAlign::Center);
    // "交互" plays once and "摇摆" loops, both in the same player; neither is started here.
    auto* ap = 播放器(h, "交互", k周期.盲盒交互, false, ".");
    eng::Animation sway(1.0, true);
    sway.rotation_track(".").key(0, 0.0).key(0.5, 0.06).key(1.0, 0.0);
    ap->add_animation("摇摆", std::move(sway));
    写名(pic->look, "庆典盲盒", 26);
}

void 装花盆(父植物& p, eng::Node2D* pic, Color c) {
    auto* h = 加头<父花盆头>(p, pic);
    h->look.polygon({{-18, -6}, {18, -6}, {12, 16}, {-12, 16}}, c).outlined(c.lerp(Color{0, 0, 0, 1}, 0.4f), 1.5);
    写名(pic->look, "花盆", 28);
}

void 装水草(父植物& p, eng::Node2D* pic, Color c) {
    auto* h = 加头<缠绕水草头旧版>(p, pic);
    h->look.line({{-8, 14}, {-4, -10}, {-10, -24}}, c, 4).line({{6, 14}, {8, -8}, {2, -22}}, c, 4);
    // Both hands share this parent, so they can be moved or hidden as one.
    auto* 手 = part(h, "手");
    part(手, "右手", {12, -12})->look.circle({0, 0}, 4, c);
    part(手, "左手", {-12, -12})->look.circle({0, 0}, 4, c);
    播放器(h, "摇摆", 2.0, true, ".");
    写名(pic->look, "缠绕水草", 28);
}

void 装熔岩铲(父植物& p, eng::Node2D* pic, Color c) {
    pic->look.polygon({{-12, -10}, {12, -10}, {9, 8}, {0, 14}, {-9, 8}}, c);
    // The player hangs on the plant itself, so the track names the "植物" child. This plant gets no
    // head, and 植物头 is left unset.
    auto* ap = 播放器(&p, "动画", k周期.熔岩铲, false, "植物");
    (void)ap;
    if (auto* s = dynamic_cast<::火爆熔岩铲*>(&p)) s->火爆辣椒爆炸一格 = {射手模板::一格火焰};
}

std::unique_ptr<父植物> 构建(const 植物值& v) {
    auto p = v.本体();
    p->血量 = v.血量;
    p->水陆类型 = v.水陆类型;
    p->种植条件 = v.种植条件;
    auto [pic, stem] = 战斗模板::加植物身体(p.get());
    // Made a std::string so that the tests below compare characters and not pointers.
    const std::string 名 = v.名称;
    // The search for "坚果" catches every nut in the table, so only the two sunflowers keep a stem
    // and its sway. A new plant without a stem has to be added here.
    if (名 == "荷叶" || 名 == "缠绕水草" || 名 == "花盆" || 名 == "庆典盲盒" || 名 == "墓碑吞噬者" ||
        名 == "坚果吞噬者" || 名 == "火爆熔岩铲" || 名.find("坚果") != std::string::npos)
        stem->look = eng::Look{};  // no stem under these
    else {
        auto* ap = stem->make_child<父植物动画>("AnimationPlayer");
        eng::Animation sway(2.0, true);
        sway.rotation_track(".").key(0, 0.0).key(1.0, 0.05).key(2.0, 0.0);
        ap->add_animation("摇摆", std::move(sway));
        ap->play("摇摆");
    }
    // Names are matched exactly and any other name ends in 装坚果, so a new row needs its own branch.
    // 大嘴花坚果 has one because its nut is a head.
    if (名 == "向日葵" || 名 == "双子向日葵") 装向日葵(*p, pic, v.主色);
    else if (名 == "大嘴花坚果") 装大嘴花坚果(*p, pic, v.主色);
    else if (名 == "荷叶") 装荷叶(*p, pic, v.主色);
    else if (名 == "墓碑吞噬者" || 名 == "坚果吞噬者") 装吞噬者(*p, pic, v.主色);
    else if (名 == "庆典盲盒") 装盲盒(*p, pic, v.主色);
    else if (名 == "花盆") 装花盆(*p, pic, v.主色);
    else if (名 == "缠绕水草") 装水草(*p, pic, v.主色);
    else if (名 == "火爆熔岩铲") 装熔岩铲(*p, pic, v.主色);
    else 装坚果(*p, pic, v.主色);
    // Last, so that the parts added by the 装… functions are covered as well.
    静默部件::静默(p.get());
    p->claim_descendants();
    return p;
}

// The plus sign rises 20 units while it fades out over 0.6 s. The animation is only added here,
// not started.
std::unique_ptr<eng::Node> 构建治愈特效() {
    auto e = std::make_unique<::治愈特效>();
    e->look.text({0, -30}, "+", 22, Color::rgb8(120, 255, 120), eng::TextAlign::Center);
    auto* ap = e->make_child<eng::AnimationPlayer>("AnimationPlayer");
    eng::Animation a(k周期.治愈, false);
    a.position_track(".").key(0, Vec2{0, 0}).key(k周期.治愈, Vec2{0, -20});
    a.modulate_track(".").key(0, Color{1, 1, 1, 1}).key(k周期.治愈, Color{1, 1, 1, 0});
    ap->add_animation("治愈", std::move(a));
    e->claim_descendants();
    return e;
}
} // namespace

// Wraps the argument in a std::string to compare by content, so it must not be null. An unknown
// name gives "".
const char* 路径(const char* 植物名) {
    for (auto& v : 植物表())
        if (std::string(植物名) == v.名称) return v.路径;
    return "";
}

void 注册(eng::ResourceRegistry& 表) {
    // The reference to the row stays good because 植物表() is static; each request builds a new
    // plant.
    for (auto& v : 植物表()) 表.add(v.路径, [&v] { return std::unique_ptr<eng::Node>(构建(v).release()); });
    表.add(治愈特效, [] { return 构建治愈特效(); });
}

} // namespace 功能植物模板
