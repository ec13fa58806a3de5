/*
 * Builds the battle's tools and their slots as node trees: pictures are drawn from shapes, timings
 * mostly come from k值, and each builder hands back an owned root node. 加道具栏 puts the three filled
 * slots in the top bar, and 加换位卡牌 hangs the swap card below the hammer slot, which therefore has
 * to exist first. 注册 makes the separate scenes available by path, among them the hit effect, the
 * swap item and the older shovel. Nodes and animations are named by plain strings, so a rename has
 * to reach the code that looks them up.
 */
#include "game/scenes/道具模板.h"

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Area.h"
#include "engine/core/Resources.h"
#include "engine/core/Timer.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/battle/换位.h"
#include "game/battle/父铲子.h"
#include "game/battle/道具.h"
#include "game/scenes/卡牌模板.h"
#include "game/scenes/战斗模板.h"

using eng::Color;
using eng::Rect2;
using eng::Vec2;
using 战斗模板::part;

namespace 道具模板 {

namespace {
// --- scene values ---
struct 道具值 {
    Vec2 槽大小{70, 78};
    double 槽距 = 74;        // between the shovel and the hammer slot
    // Measured from slot origin to slot origin: slots 78 high leave a gap of 12.
    double 第二行 = 90;      // the can slot and the swap card stand this far below
    double 锤长度 = 0.5;     // "锤"
    double 浇水长度 = 1.5;   // "绿水壶", played at 1.667
    double 特效时长 = 0.3;   // the hit effect's "消失时钟"
    Vec2 锤区{44, 44};
    Color 木板 = Color::rgb8(120, 80, 40), 木板边 = Color::rgb8(70, 45, 20);
};
const 道具值 k值;

eng::Look 铲子图() {
    eng::Look l;
    l.rect(Rect2(-3, -26, 6, 28), Color::rgb8(140, 100, 60));
    l.polygon({{-12, 2}, {12, 2}, {9, 20}, {0, 26}, {-9, 20}}, Color::rgb8(170, 176, 186))
        .outlined(Color::rgb8(90, 94, 104), 1.5);
    return l;
}

eng::Look 锤子图() {
    eng::Look l;
    l.rect(Rect2(-3, -6, 6, 32), Color::rgb8(140, 100, 60));
    l.round_rect(Rect2(-16, -20, 32, 16), 3, Color::rgb8(120, 124, 134)).outlined(Color::rgb8(60, 60, 70), 1.5);
    return l;
}

eng::Look 水壶图() {
    eng::Look l;
    l.round_rect(Rect2(-14, -8, 28, 24), 5, Color::rgb8(80, 170, 80)).outlined(Color::rgb8(30, 90, 30), 1.5);
    l.line({{12, -2}, {24, -14}}, Color::rgb8(80, 170, 80), 4).line({{-12, -4}, {-18, 6}, {-12, 12}}, Color::rgb8(30, 90, 30), 2);
    return l;
}

// Appends to the look, so it has to run after the picture is assigned; a later assignment would
// wipe the text.
void 写字(eng::Node2D* n, const char* 字) { n->look.text({0, 17}, 字, 10, Color{1, 1, 1, 1}, eng::TextAlign::Center); }

std::unique_ptr<eng::Node2D> 构建锤子() {
    auto h = std::make_unique<父锤子>();
    h->look = 锤子图();
    写字(h.get(), "锤子");
    战斗模板::area(h.get(), "Area父锤子", k值.锤区);  // takes no mouse: the press goes to the cell below
    战斗模板::sound(h.get(), "音效锤子挥舞", "锤子挥舞");
    auto* ap = h->make_child<eng::AnimationPlayer>("AnimationPlayer");
    eng::Animation 锤(k值.锤长度, false);
    // Strike and recovery: -0.9 is reached at 0.2 s, and the remaining 0.3 s bring the hammer back
    // to 0, so the next swing starts from rest.
    锤.rotation_track(".").key(0, 0.0).key(k值.锤长度 * 0.4, -0.9).key(k值.锤长度, 0.0);
    ap->add_animation("锤", std::move(锤));
    return h;
}

std::unique_ptr<eng::Node2D> 构建水壶() {
    auto c = std::make_unique<父水壶>();
    c->look = 水壶图();
    写字(c.get(), "水壶");
    战斗模板::sound(c.get(), "音效水壶浇水", "水壶浇水");
    auto* ap = c->make_child<eng::AnimationPlayer>("AnimationPlayer");
    eng::Animation 浇(k值.浇水长度, false);
    // Tilts until 0.45 s, holds 0.5 until 1.2 s through two equal keys, and is upright again at
    // 1.5 s.
    浇.rotation_track(".").key(0, 0.0).key(k值.浇水长度 * 0.3, 0.5).key(k值.浇水长度 * 0.8, 0.5).key(k值.浇水长度, 0.0);
    ap->add_animation("绿水壶", std::move(浇));
    return c;
}

std::unique_ptr<eng::Node2D> 构建默认铲子() {
    auto s = std::make_unique<父铲子>("道具");
    s->look = 铲子图();
    写字(s.get(), "铲子");
    return s;
}

/// One slot: its picture, silver picture, tool, fused-tool holder, bar, pick-up sound and press area.
void 加槽(eng::Node* 顶栏, const char* 名, Vec2 在, std::unique_ptr<eng::Node2D> 道具, const char* 键) {
    auto* slot = 顶栏->make_child<父道具槽高级>(名);
    // The slot's kind is its node name, so renaming a slot also changes 类型.
    slot->类型 = 名;
    slot->set_position(在);
    // Runs from y -40 to 38, so the middle of the frame lies at -1 and not at the slot's origin.
    // The press area and the -40 in 加换位卡牌 depend on this.
    const Rect2 框(-k值.槽大小.x / 2, -40, k值.槽大小.x, k值.槽大小.y);
    auto* frame = part(slot, "道具槽带进度条");
    frame->look.round_rect(框, 6, k值.木板).outlined(k值.木板边, 3);
    frame->look.text({-28, -28}, 键, 11, Color::rgb8(255, 230, 150));
    auto* silver = part(slot, "铲子槽银色");
    silver->look.round_rect(框, 6, Color::rgb8(180, 184, 190)).outlined(Color::rgb8(110, 110, 120), 3);
    // Starts hidden, in the same rectangle as the wooden frame, so showing it moves nothing.
    silver->hide();
    slot->add_child(std::move(道具));
    part(slot, "新道具");
    auto* bar = slot->make_child<eng::ProgressBar>("技能进度条", Vec2{k值.槽大小.x - 10, 5});
    // The bar is 60 wide from x -30, which leaves 5 on either side of the 70 wide frame, and its
    // lower edge at 36.5 stays inside the frame's 38.
    bar->set_position({-k值.槽大小.x / 2 + 5, 31.5});
    bar->set_colors(Color::rgb8(120, 230, 90), Color::rgb8(40, 30, 20));
    战斗模板::sound(slot, "音效拿铲子", "拿铲子");
    auto* a = slot->make_child<eng::Area>("Area道具槽");
    // Centred on y -1 to cover the same -40 to 38 as the frame.
    a->add_child(eng::CollisionShape::rect(k值.槽大小, {0, -1}));
    // Layer, mask and monitoring are all off, so the area takes no part in overlaps with others;
    // what remains is its shape for the mouse.
    a->collision_layer = 0;
    a->collision_mask = 0;
    a->monitoring = false;
}

std::unique_ptr<eng::Node> 构建锤子特效() {
    auto e = std::make_unique<锤子特效>();
    e->look.circle({0, 0}, 24, Color::rgb8(255, 240, 150, 170)).text({0, 5}, "砰", 16, Color::rgb8(140, 60, 0),
                                                                       eng::TextAlign::Center);
    e->make_child<eng::Timer>("消失时钟", k值.特效时长, true, true);
    return e;
}

std::unique_ptr<eng::Node> 构建换位选择框() {
    auto f = std::make_unique<eng::Node2D>("换位选择框");
    // The fill has alpha 0, so just the yellow outline shows and what lies behind stays visible.
    f->look.round_rect(Rect2(-38, -48, 76, 96), 6, Color{0, 0, 0, 0}).outlined(Color::rgb8(255, 230, 60), 3);
    f->set_z_index(5);
    return f;
}

std::unique_ptr<eng::Node> 构建换位物品() {
    auto s = std::make_unique<换位>();
    s->look.circle({-10, 0}, 9, Color::rgb8(90, 200, 250)).circle({10, 0}, 9, Color::rgb8(250, 170, 60));
    s->look.line({{-10, -12}, {10, -12}}, Color{1, 1, 1, 1}, 2).line({{10, 12}, {-10, 12}}, Color{1, 1, 1, 1}, 2);
    s->look.text({0, 28}, "换位", 11, Color{1, 1, 1, 1}, eng::TextAlign::Center);
    return s;
}

std::unique_ptr<eng::Node> 构建奖杯() {
    auto i = std::make_unique<向日葵奖杯道具>();
    i->look.polygon({{-14, -20}, {14, -20}, {8, 4}, {-8, 4}}, Color::rgb8(250, 210, 60)).rect(Rect2(-4, 4, 8, 10),
                                                                                         Color::rgb8(200, 160, 40));
    auto* a = i->make_child<eng::Area>("Area道具");
    // 40 by 40 around y -6 spans -26 to 14, from a little above the cup down to the foot of the
    // stem.
    a->add_child(eng::CollisionShape::rect({40, 40}, {0, -6}));
    a->collision_layer = 0;
    a->collision_mask = 0;
    a->monitoring = false;
    auto* tip = part(i.get(), "提示", {0, -40});
    tip->look.round_rect(Rect2(-50, -12, 100, 22), 5, Color::rgb8(40, 30, 20, 225));
    // The text starts empty and the panel hidden, so both have to be set before the tip can be
    // read. The label's box equals the panel's rectangle, which centres the text across it.
    auto* l = tip->make_child<eng::Label>("说明", "", 12);
    l->set_position({-50, -12});
    l->set_size({100, 22});
    l->set_align(eng::TextAlign::Center);
    tip->hide();
    return i;
}

std::unique_ptr<eng::Node> 构建旧版铲子槽() {
    auto s = std::make_unique<铲子槽旧版>();
    // The sizes are written out here, so a change to k值.槽大小 does not reach this older slot.
    s->look.round_rect(Rect2(-35, -40, 70, 78), 6, k值.木板).outlined(k值.木板边, 3);
    auto* sh = s->make_child<铲子旧版>("铲子");
    sh->look = 铲子图();
    part(s.get(), "新铲子");
    战斗模板::sound(s.get(), "音效拿铲子", "拿铲子");
    auto* a = s->make_child<eng::Area>("Area铲子槽");
    a->add_child(eng::CollisionShape::rect({70, 78}));
    a->collision_layer = 0;
    a->collision_mask = 0;
    a->monitoring = false;
    return s;
}
} // namespace

void 加道具栏(eng::Node* 顶栏, Vec2 起点) {
    加槽(顶栏, "铲子槽", 起点, 构建默认铲子(), "1");
    // Slots 70 wide and 74 apart leave a gap of 4.
    加槽(顶栏, "锤子槽", 起点 + Vec2{k值.槽距, 0}, 构建锤子(), "2");
    加槽(顶栏, "水壶槽", 起点 + Vec2{0, k值.第二行}, 构建水壶(), "4");
}

void 加换位卡牌(eng::Node* 场景) {
    eng::Node* 顶栏 = 场景->get_node_or_null("太阳收集器模块");
    // 顶栏 may be null, so the lookup is guarded before the shared early return below.
    auto* 锤槽 = 顶栏 ? 顶栏->get<eng::Node2D>("锤子槽") : nullptr;
    // Without a top bar or hammer slot nothing is added, and an existing holder stops a second
    // card, so repeated calls leave one.
    if (!锤槽 || 顶栏->get_node_or_null("换位卡牌槽")) return;
    // The slot is drawn around its origin, so the card's holder is shifted left by half a card to
    // share its centre line. The y offset 90 - 40 = 50 is the top edge of the can slot, which puts
    // the card's row level with it.
    auto* holder = part(顶栏, "换位卡牌槽", 锤槽->position() + Vec2{-卡牌模板::卡牌大小.x / 2, k值.第二行 - 40});
    holder->add_child(卡牌模板::装成卡牌(std::make_unique<换位卡牌>(), 换位卡牌::路径));
}

void 注册(eng::ResourceRegistry& 表) {
    表.add(k锤子特效, [] { return 构建锤子特效(); });
    表.add(k换位选择框, [] { return 构建换位选择框(); });
    表.add(换位卡牌::物品路径, [] { return 构建换位物品(); });
    表.add(换位卡牌::路径, [] { return 卡牌模板::装成卡牌(std::make_unique<换位卡牌>(), 换位卡牌::路径); });
    表.add(k旧版铲子槽, [] { return 构建旧版铲子槽(); });
    表.add(k旧版铲子, [] {
        auto s = std::make_unique<铲子旧版>();
        s->look = 铲子图();
        // release() hands the node straight to a pointer of the base type, so it has an owner
        // throughout and the lambda returns unique_ptr<Node>.
        return std::unique_ptr<eng::Node>(s.release());
    });
    表.add(k向日葵奖杯道具, [] { return 构建奖杯(); });
}

} // namespace 道具模板
