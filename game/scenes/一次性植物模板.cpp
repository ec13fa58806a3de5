/*
 * Builds the node trees of the single-use plants, their explosions, the squash's crushing
 * projectile and the ice block. 注册 is the entry point: it hands the registry a lambda per resource
 * path, and a tree is built only when its lambda is called. A plant goes through 构建植物, which
 * creates the body, lets 装头 add the head with its picture, animations and timers, and then
 * finishes the tree. The blasts have their own builders and end in 完成. Behaviour classes find
 * child nodes and animations by name, so a renamed one must be changed on both sides.
 */
#include "game/scenes/一次性植物模板.h"

#include <functional>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Area.h"
#include "engine/core/Resources.h"
#include "engine/core/Timer.h"
#include "game/battle/父子弹.h"
#include "game/plants/功能植物.h"
#include "game/plants/动画基类.h"
#include "game/plants/父土豆雷头.h"
#include "game/plants/父寒冰菇头.h"
#include "game/plants/父樱桃炸弹头.h"
#include "game/plants/父窝瓜头.h"
#include "game/plants/爆炸载体.h"
#include "game/plants/自动播放动画.h"
#include "game/plants/野生寒冰菇冰块.h"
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

namespace 一次性植物模板 {

namespace {
// --- scene values: timers and animation lengths (seconds of animation time) ---
struct 时长值 {
    double 出土周期 = 1.0;           // the mine counts one tick a second
    int 出土等待 = 15;
    double 入土 = 1.0, 出土 = 0.8, 雷摇摆 = 1.6, 闪烁 = 0.5;
    double 樱桃引信 = 1.0;
    double 辣椒引信 = 1.6;           // its player runs at 2: 0.8 s
    double 窝瓜判断 = 0.3, 窝瓜摇摆 = 2.0, 窝瓜看 = 0.5, 窝瓜跳起 = 0.4, 跳起调用 = 0.1, 窝瓜下落 = 0.3, 窝瓜落地 = 0.6;
    double 冰摇摆 = 1.5, 冰睡眠 = 2.0, 冰攻击 = 1.0;
    // the blasts' own animations (the cherry's at 1.85, the doom's at 0.74)
    double 土豆雷爆炸 = 1.0, 樱桃爆炸 = 1.2, 毁灭爆炸 = 1.5, 辣椒爆炸 = 1.2, 一格 = 1.0;
    double 火焰段 = 1.0, 火焰段加长 = 1.6;
};
// One read-only set shared by the builders, so an animation and the keys derived from its length
// change together.
const 时长值 k时长;

struct 颜色值 {
    static constexpr Color 土豆 = Color::rgb8(190, 140, 80), 土 = Color::rgb8(110, 80, 45), 灯 = Color::rgb8(255, 60, 40);
    static constexpr Color 樱桃 = Color::rgb8(210, 30, 40), 柄 = Color::rgb8(60, 140, 50);
    static constexpr Color 辣椒 = Color::rgb8(230, 40, 20), 窝瓜 = Color::rgb8(120, 170, 60);
    static constexpr Color 冰 = Color::rgb8(150, 210, 255), 冰深 = Color::rgb8(80, 150, 220);
    static constexpr Color 火 = Color::rgb8(255, 120, 20, 220), 火心 = Color::rgb8(255, 230, 90, 230);
    static constexpr Color 爆 = Color::rgb8(255, 160, 40, 230), 紫 = Color::rgb8(150, 60, 170, 220);
};

struct 植物值 {
    const char* 名称;
    const char* 路径;
    int 血量 = 300;
    bool 夜间植物 = false;
};
// The table is a local static, so its entries live until the program ends; 注册 relies on that,
// because its lambdas keep references to them.
const std::vector<植物值>& 植物表() {
    static const std::vector<植物值> t = {
        {"土豆雷", 土豆雷, 300}, {"樱桃炸弹", 樱桃炸弹, 300}, {"火爆辣椒", 火爆辣椒, 300},
        {"窝瓜", 窝瓜, 300},     {"寒冰菇", 寒冰菇, 300, true},
    };
    return t;
}

// --- the plants ---

/// The picture and head of each plant.
void 装土豆雷(父植物& p, eng::Node2D* pic) {
    p.本体植物 = "土豆雷";
    auto* h = 加头<父土豆雷头>(p, pic);
    // Counted in ticks of 出土时钟: 15 ticks of 1.0 s make a wait of 15 s.
    h->出土等待时间 = k时长.出土等待;
    auto* rig = part(h, "原版");
    rig->hide();  // shown by the head when it drives its own player
    auto* 身 = part(rig, "身体");
    身->look.ellipse({0, 0}, {18, 14}, 颜色值::土豆).outlined(颜色值::土, 1.5).circle({-5, -3}, 2, Color{0, 0, 0, 1})
        .circle({5, -3}, 2, Color{0, 0, 0, 1});
    auto* 灯 = part(part(rig, "灯", {0, -16}), "灯1");
    auto* l = 灯->make_child<父土豆雷指示灯>("土豆雷指示灯");
    l->look.circle({0, 0}, 4, 颜色值::灯);
    part(l, "点");
    auto* lp = 播放器(l);
    // One flash fades from 1.8 times brightness to half in 0.5 s. It does not loop, so another
    // flash needs another play.
    eng::Animation 闪(k时长.闪烁, false);
    闪.modulate_track(".").key(0, Color{1.8f, 1.8f, 1.8f, 1}).key(k时长.闪烁, Color{0.5f, 0.5f, 0.5f, 1});
    lp->add_animation("闪烁", std::move(闪));
    part(h, "土堆", {0, 10})->look.ellipse({0, 0}, {22, 7}, 颜色值::土);
    auto* ap = 播放器(h);
    // Loops while the mine is buried: the bob starts and ends at 14, so the repeat has no jump.
    // The single scale key holds the body at 0.6 by 0.4 throughout.
    eng::Animation 入土(k时长.入土, true);
    入土.position_track("原版").key(0, Vec2{0, 14}).key(k时长.入土 / 2, Vec2{0, 12}).key(k时长.入土, Vec2{0, 14});
    入土.scale_track("原版").key(0, Vec2{0.6, 0.4});
    ap->add_animation("入土", std::move(入土));
    eng::Animation 出土(k时长.出土, false);
    // Starts from the buried pose, 14 down and 0.6 by 0.4, so the body rises from where 入土 left
    // it, at most 2 units off.
    出土.position_track("原版").key(0, Vec2{0, 14}).key(k时长.出土, Vec2{0, 0});
    出土.scale_track("原版").key(0, Vec2{0.6, 0.4}).key(k时长.出土, Vec2{1, 1});
    ap->add_animation("出土", std::move(出土));
    ap->add_animation("摇摆", 动画(k时长.雷摇摆, true, 动作::呼吸, "原版"));
    sound(h, "出土音效", "土豆雷出土");
    area(h, "Area攻击判定", {80, 60}, {0, -10});
    时钟(h, "出土时钟", k时长.出土周期);
}

void 装樱桃炸弹(父植物& p, eng::Node2D* pic) {
    auto* h = 加头<父樱桃炸弹头>(p, pic);
    h->set_position({0, -12});
    h->look.line({{-9, -6}, {0, -22}, {9, -6}}, 颜色值::柄, 2.5).circle({-10, 0}, 11, 颜色值::樱桃)
        .circle({10, 2}, 11, 颜色值::樱桃).circle({-13, -3}, 2.5, Color{1, 1, 1, 0.7f});
    auto* ap = 播放器<自动播放动画>(h, "AnimationPlayer", "准备爆炸");
    ap->add_animation("准备爆炸", 动画(k时长.樱桃引信, false, 动作::胀));
    sound(h, "准备爆炸音效", "樱桃准备爆炸");
}

void 装火爆辣椒(父植物& p, eng::Node2D* pic) {
    auto* h = 加头<父火爆辣椒头>(p, pic);
    h->look.polygon({{-6, -26}, {6, -26}, {9, 4}, {0, 18}, {-9, 4}}, 颜色值::辣椒).outlined(Color::rgb8(120, 20, 10), 1.5)
        .rect(Rect2(-3, -32, 6, 7), 颜色值::柄).circle({-3, -12}, 2, Color{0, 0, 0, 1}).circle({3, -12}, 2, Color{0, 0, 0, 1});
    auto* ap = 播放器<火爆辣椒动画>(h);
    eng::Animation 引信 = 动画(k时长.辣椒引信, false, 动作::胀);
    // A shake of 2 to each side that ends where it began. With a length of 1.6 the keys fall at
    // 0.48 and 0.96, which at player speed 2 is 0.24 s and 0.48 s of real time.
    引信.position_track(".").key(0, Vec2{0, 0}).key(k时长.辣椒引信 * 0.3, Vec2{-2, 0}).key(k时长.辣椒引信 * 0.6, Vec2{2, 0})
        .key(k时长.辣椒引信, Vec2{0, 0});
    ap->add_animation("准备爆炸", std::move(引信));
}

void 装窝瓜(父植物& p, eng::Node2D* pic) {
    auto* h = 加头<父窝瓜头>(p, pic);
    h->判定距离 = "3格";
    h->look.round_rect(Rect2(-20, -34, 40, 40), 12, 颜色值::窝瓜).outlined(Color::rgb8(60, 100, 30), 1.5)
        .rect(Rect2(-12, -20, 9, 4), Color{0, 0, 0, 1}).rect(Rect2(3, -20, 9, 4), Color{0, 0, 0, 1});
    auto* ap = 播放器(h);
    ap->add_animation("摇摆", 动画(k时长.窝瓜摇摆, true, 动作::呼吸));
    // Both glances share one shape and differ in the sign of the angle: the turn takes the first
    // half, 0.25 s, and the last key repeats the angle to hold it until 0.5 s.
    for (auto [名, 转] : {std::pair{"右看", 0.25}, std::pair{"左看", -0.25}}) {
        eng::Animation 看(k时长.窝瓜看, false);
        看.rotation_track(".").key(0, 0.0).key(k时长.窝瓜看 / 2, 转).key(k时长.窝瓜看, 转);
        ap->add_animation(名, std::move(看));
    }
    eng::Animation 跳起(k时长.窝瓜跳起, false);
    // The glances end tilted by 0.25 to one side, so the jump sets the rotation back to 0.
    跳起.rotation_track(".").key(0, 0.0);
    跳起.scale_track(".").key(0, Vec2{1.1, 0.85}).key(k时长.窝瓜跳起, Vec2{0.9, 1.15});
    // The animation itself calls _跳起, 0.1 s into its 0.4 s. Moving this key changes when that call
    // comes, and without the key the animation would only stretch the picture.
    跳起.method_track(".").key(k时长.跳起调用, eng::call_method(&父窝瓜头::_跳起));
    ap->add_animation("跳起", std::move(跳起));
    ap->add_animation("下落", 动画(k时长.窝瓜下落, false, 动作::静));
    eng::Animation 落地(k时长.窝瓜落地, false);
    // The landed squash stays 1.3 wide and flattens further, from 0.6 to 0.5 of its height, over
    // 0.6 s.
    落地.scale_track(".").key(0, Vec2{1.3, 0.6}).key(k时长.窝瓜落地, Vec2{1.3, 0.5});
    ap->add_animation("落地", std::move(落地));
    时钟(h, "判断有僵尸时钟", k时长.窝瓜判断);
}

void 装寒冰菇(父植物& p, eng::Node2D* pic) {
    auto* h = 加头<父寒冰菇头>(p, pic);
    h->look.rect(Rect2(-6, -8, 12, 18), Color::rgb8(230, 240, 250)).ellipse({0, -12}, {20, 12}, 颜色值::冰)
        .outlined(颜色值::冰深, 1.5).circle({-7, -14}, 3, Color{1, 1, 1, 1}).circle({6, -10}, 2.5, Color{1, 1, 1, 1});
    auto* ap = 播放器(h);
    ap->add_animation("摇摆", 动画(k时长.冰摇摆, false, 动作::抖));
    ap->add_animation("摇摆_睡眠", 动画(k时长.冰睡眠, false, 动作::呼吸));
    ap->add_animation("攻击", 动画(k时长.冰攻击, false, 动作::胀));
    加睡眠动画(h, {12, -28});
}

} // namespace

// Chooses the head by name. The last branch takes whatever name is left, so a plant added to the
// table without a branch of its own would get the ice-shroom's head.
void 装头(const std::string& 名, 父植物& p, eng::Node2D* pic) {
    if (名 == "土豆雷") 装土豆雷(p, pic);
    else if (名 == "樱桃炸弹") 装樱桃炸弹(p, pic);
    else if (名 == "火爆辣椒") 装火爆辣椒(p, pic);
    else if (名 == "窝瓜") 装窝瓜(p, pic);
    else 装寒冰菇(p, pic);
}

namespace {

std::unique_ptr<父植物> 构建植物(const 植物值& v) {
    std::unique_ptr<父植物> p;
    // The leading :: is needed: inside this namespace the bare name is the resource path, not the
    // class. The pepper has a class of its own, while the other table entries share 名称植物 and are
    // told apart by name.
    if (std::string(v.名称) == "火爆辣椒") p = std::make_unique<::火爆辣椒>();
    else p = std::make_unique<名称植物>(v.名称);
    p->血量 = v.血量;
    p->夜间植物 = v.夜间植物;
    auto [pic, stem] = 战斗模板::加植物身体(p.get());
    // An empty look keeps the stem node in the tree but draws nothing for it.
    stem->look = eng::Look{};
    const std::string 名 = v.名称;
    装头(名, *p, pic);
    写名(pic->look, 名);
    静默部件::静默(p.get());
    // Comes after the last child has been added, so that the whole tree is there when it runs.
    p->claim_descendants();
    return p;
}

// --- the explosions ---

/// A flame segment at `在`, playing "爆炸" (and "爆炸_加长", the one-cell fire's).
父火爆辣椒爆炸* 加火焰段(eng::Node* n, const std::string& 名, Vec2 在) {
    auto* s = n->make_child<父火爆辣椒爆炸>(名);
    s->set_position(在);
    s->look.ellipse({0, -16}, {26, 30}, 颜色值::火).ellipse({0, -10}, {13, 18}, 颜色值::火心);
    auto* ap = 播放器(s);
    // Two lengths of one animation, with keys as fractions of the length. At 1.0 the flame has
    // flared up by 0.3, stays opaque to 0.6 and is gone at 1.0; at 1.6 these points are 0.48, 0.96
    // and 1.6.
    for (auto [动名, 长] : {std::pair{"爆炸", k时长.火焰段}, std::pair{"爆炸_加长", k时长.火焰段加长}}) {
        eng::Animation a(长, false);
        a.scale_track(".").key(0, Vec2{0.6, 0.4}).key(长 * 0.3, Vec2{1.1, 1.2}).key(长, Vec2{0.9, 1.4});
        a.modulate_track(".").key(0, Color{1, 1, 1, 1}).key(长 * 0.6, Color{1, 1, 1, 1}).key(长, Color{1, 1, 1, 0});
        ap->add_animation(动名, std::move(a));
    }
    return s;
}

/// The blast's own animation "爆炸": it burns bright, then fades (its area keeps its size).
void 加爆炸动画(父爆炸动画& b, double 长) {
    auto* ap = 播放器(&b);
    eng::Animation a(长, false);
    // Brightness drops from 1.4 to normal in the first half, then alpha falls to 0. For the
    // cherry's 1.2 s the change comes at 0.6 s.
    a.modulate_track(".").key(0, Color{1.4f, 1.4f, 1.4f, 1}).key(长 * 0.5, Color{1, 1, 1, 1}).key(长, Color{1, 1, 1, 0});
    ap->add_animation(父爆炸动画::动画名, std::move(a));
}

// Last step of the blast builders, to be called once all children are in place. It takes the
// pointer over and returns it as a plain eng::Node, so T must derive from that class.
template <class T>
std::unique_ptr<eng::Node> 完成(std::unique_ptr<T> b) {
    静默部件::静默(b.get());
    b->claim_descendants();
    return b;
}

// 有字 picks the carrier class and sets 碰到即移除; the picture, area, sound and animation are built the
// same way for both.
std::unique_ptr<eng::Node> 构建土豆雷爆炸(bool 有字) {
    std::unique_ptr<父土豆雷爆炸> b;
    if (有字) b = std::make_unique<父土豆雷爆炸>();
    else b = std::make_unique<::土豆雷爆炸无文字>();
    // The plain blast removes what it touches uncharred; the ring's text-less ones char.
    b->碰到即移除 = 有字;
    b->look.circle({0, -20}, 38, 颜色值::爆).circle({0, -20}, 22, 颜色值::火心);
    auto* 字 = b->make_child<父土豆雷文字>();
    字->set_position({0, -30});
    字->look.text({0, 0}, "嘭!", 20, Color::rgb8(120, 40, 10), eng::TextAlign::Center);
    area(b.get(), "Area灰烬", {100, 80}, {0, -20});
    sound(b.get(), "土豆雷爆炸音效", "土豆雷爆炸");
    加爆炸动画(*b, k时长.土豆雷爆炸);
    return 完成(std::move(b));
}

// One builder serves both cherry blasts, which differ here only in the carrier type T. Because the
// type of b depends on T, make_child needs the template keyword in front of it.
template <class T>
std::unique_ptr<eng::Node> 构建樱桃爆炸() {
    auto b = std::make_unique<T>();
    b->look.circle({0, -10}, 80, 颜色值::爆).circle({0, -10}, 50, 颜色值::火心);
    // Name, place and radius of the clouds. The ellipse is flattened to 0.6 of its radius: 34
    // across gives 20.4 upwards.
    for (auto [名, 在, 半径] : {std::tuple{"大云", Vec2{-30, -30}, 34.0}, std::tuple{"小云", Vec2{40, 10}, 22.0},
                                std::tuple{"小云动画", Vec2{10, -60}, 18.0}}) {
        auto* 云 = b->template make_child<父樱桃炸弹云>(名);
        云->set_position(在);
        云->look.ellipse({0, 0}, {半径, 半径 * 0.6}, Color::rgb8(90, 80, 70, 200));
    }
    area(b.get(), "Area灰烬", {250, 300}, {0, -10});
    加爆炸动画(*b, k时长.樱桃爆炸);
    return 完成(std::move(b));
}

std::unique_ptr<eng::Node> 构建毁灭菇爆炸() {
    auto b = std::make_unique<父毁灭菇爆炸动画>();
    b->look.circle({0, -10}, 200, 颜色值::紫).circle({0, -10}, 110, Color::rgb8(230, 120, 240, 220));
    // The hit area is 480 across, wider than the drawn circle, whose radius of 200 spans 400.
    area(b.get(), "Area灰烬", {480, 480}, {0, -10});
    sound(b.get(), "爆炸音效", "毁灭菇爆炸");
    加爆炸动画(*b, k时长.毁灭爆炸);
    return 完成(std::move(b));
}

/// The twelve segments in a row (80 px apart from the first column) or a column (42 px apart).
template <class T>
std::unique_ptr<eng::Node> 构建整排火(bool 竖) {
    // Segment names count from 1 but positions from 0: the twelfth stands at 11 * 80 = 880 in a
    // row, or at 11 * 42 = 462 in a column.
    auto b = std::make_unique<T>();
    for (int i = 1; i <= 父火爆辣椒爆炸完整::段数; ++i)
        加火焰段(b.get(), 父火爆辣椒爆炸完整::段名(i), 竖 ? Vec2{0, (i - 1) * 42.0} : Vec2{(i - 1) * 80.0, 0});
    // The area is centred on the line of flames. The column's 520 around 230 reaches from -30 to
    // 490, over segments at 0 to 462; the row's 960 around 440 reaches from -40 to 920, which is
    // 40 past the segments at 0 and 880. A change of spacing or count needs new numbers here.
    if (竖) area(b.get(), "Area灰烬", {60, 520}, {0, 230});
    else area(b.get(), "Area灰烬", {960, 60}, {440, -30});
    sound(b.get(), "辣椒爆炸音效", "辣椒爆炸");
    加爆炸动画(*b, k时长.辣椒爆炸);
    // The carrier itself only holds the flames; its own picture stays clear.
    return 完成(std::move(b));
}

// A single flame at the carrier's origin. The carrier's own animation lasts 1.0 s, while the flame
// also has the 1.6 s 爆炸_加长 to play.
std::unique_ptr<eng::Node> 构建一格火() {
    auto b = std::make_unique<::火爆辣椒爆炸一格>();
    加火焰段(b.get(), "火爆辣椒爆炸", {0, 0});
    area(b.get(), "Area灰烬", {70, 80}, {0, -20});
    sound(b.get(), "辣椒爆炸音效", "辣椒爆炸");
    加爆炸动画(*b, k时长.一格);
    return 完成(std::move(b));
}

std::unique_ptr<eng::Node> 构建窝瓜子弹() {
    // Crushes whatever of its row stands under the squash's landing: it never moves.
    auto b = std::make_unique<父子弹>("窝瓜子弹");
    b->伤害 = 1800;
    b->速度 = 0;
    b->运动轨迹 = "平射要求行数";
    b->穿甲 = true;
    part(b.get(), "影子");
    // The inner part has the same name as its parent, so its path is 子弹贴图/子弹贴图; renaming either
    // level changes that path.
    auto* 贴图 = part(b.get(), "子弹贴图");
    part(贴图, "参考");
    part(贴图, "子弹贴图");
    area(b.get(), "Area父子弹", {90, 60}, {0, -10});
    b->make_child<父子弹动画>("AnimationPlayer");
    return 完成(std::move(b));
}

std::unique_ptr<eng::Node> 构建冰块() {
    auto b = std::make_unique<::野生寒冰菇冰块>();
    // Its count runs on while the game is paused, as the freeze of its plant does.
    b->set_process_mode(eng::ProcessMode::Always);
    b->look.round_rect(Rect2(-30, -46, 60, 62), 6, Color::rgb8(170, 220, 255, 150)).outlined(Color::rgb8(230, 245, 255, 220), 2);
    // The block's on_ready only connects the timeout and makes no start() call, so the timer is
    // set here to begin by itself.
    b->make_child<eng::Timer>("消失时钟", ::野生寒冰菇冰块::时长, true, true);
    return 完成(std::move(b));
}
} // namespace

void 注册(eng::ResourceRegistry& 表) {
    // Capturing v by reference works because the table is static and outlives this call. release()
    // lets the plant be returned as a pointer to the base class, the type the other builders
    // return too.
    for (auto& v : 植物表()) 表.add(v.路径, [&v] { return std::unique_ptr<eng::Node>(构建植物(v).release()); });
    表.add(土豆雷爆炸, [] { return 构建土豆雷爆炸(true); });
    表.add(土豆雷爆炸无文字, [] { return 构建土豆雷爆炸(false); });
    表.add(樱桃炸弹爆炸, [] { return 构建樱桃爆炸<父樱桃炸弹爆炸动画>(); });
    表.add(樱花炸弹爆炸, [] { return 构建樱桃爆炸<樱花炸弹爆炸动画>(); });
    表.add(毁灭菇爆炸, [] { return 构建毁灭菇爆炸(); });
    // false lays the flames in a row and true in a column. The :: picks the carrier classes, since
    // the bare names are paths here.
    表.add(火爆辣椒爆炸完整, [] { return 构建整排火<::父火爆辣椒爆炸完整>(false); });
    表.add(火爆辣椒爆炸一列, [] { return 构建整排火<::火爆辣椒爆炸一列>(true); });
    表.add(火爆辣椒爆炸一格, [] { return 构建一格火(); });
    表.add(窝瓜子弹, [] { return 构建窝瓜子弹(); });
    表.add(野生寒冰菇冰块, [] { return 构建冰块(); });
}

} // namespace 一次性植物模板
