/*
 * Assembles the fused explosive plants, their projectiles and their effects as node trees, and
 * registers a factory for each by resource path. A plant starts from a common body, gets a head
 * with its animations, timers and areas, and is then closed by a finishing step. The potato-style
 * mines share one head builder, while other fusions put an existing one-shot head on a new body.
 * Projectiles are named by path, so plants and projectiles are linked through the registry.
 */
#include "game/scenes/合成爆炸植物模板.h"

#include <memory>
#include <numbers>

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Area.h"
#include "engine/core/Resources.h"
#include "engine/core/Timer.h"
#include "engine/ui/ProgressBar.h"
#include "game/plants/功能植物.h"
#include "game/plants/合成爆炸植物.h"
#include "game/plants/父寒冰菇头.h"
#include "game/plants/父豌豆射手头.h"
#include "game/scenes/一次性植物模板.h"
#include "game/scenes/战斗模板.h"
#include "game/scenes/植物部件.h"
#include "game/scenes/炮口与机甲模板.h"
#include "game/scenes/静默部件.h"

using eng::Color;
using eng::Rect2;
using eng::Vec2;
using 战斗模板::area;
using 战斗模板::part;
using 战斗模板::sound;
using namespace 植物部件;

namespace 合成爆炸植物模板 {

namespace {
// --- scene values ---
struct 值表 {
    int 血量 = 300;
    // the cherry-blossom bomb: its fuse and idle
    double 闪烁 = 1.0, 樱花摇摆 = 2.0;
    // the fused mines: one tick a second, armed after 15; their rig's animations
    double 出土周期 = 1.0;
    int 出土等待 = 15;
    double 入土 = 1.0, 出土 = 0.8, 雷摇摆 = 1.6, 辣椒爆炸 = 0.6;
    double 鞭炮头高 = 10;  // the firecracker head stands this far above the planting point
    // the leaves
    double 叶伤害 = 20, 叶半径 = 6;
    double 爆开 = 0.3;
    // the doom-shroom shooter: its cannon, its cooldown and the spark check
    int 毁灭冷却 = 3600;
    double 判断周期 = 0.5, 攻击 = 1.6, 摇摆 = 3.0, 火花周期 = 0.2;
    double 毁灭弹半径 = 10;
    // the charm flame
    double 魅惑火焰 = 0.8;
};
const 值表 k;

struct 颜色值 {
    static constexpr Color 樱花 = Color::rgb8(255, 170, 200), 花心 = Color::rgb8(250, 220, 90);
    static constexpr Color 土豆 = Color::rgb8(190, 140, 80), 土 = Color::rgb8(110, 80, 45);
    static constexpr Color 叶 = Color::rgb8(240, 120, 160), 辣椒 = Color::rgb8(230, 40, 20), 鞭炮 = Color::rgb8(220, 50, 40);
    static constexpr Color 水兵 = Color::rgb8(70, 130, 200), 魅惑 = Color::rgb8(240, 120, 200);
    static constexpr Color 毁灭 = Color::rgb8(60, 40, 90), 火花 = Color::rgb8(255, 210, 60);
};

// Comes last in a builder, once head, label and timers hang on the plant, so that the whole tree
// is covered.
std::unique_ptr<eng::Node> 收尾(std::unique_ptr<父植物> p) {
    静默部件::静默(p.get());
    p->claim_descendants();
    return p;
}

// --- the cherry-blossom bomb ---
std::unique_ptr<eng::Node> 构建樱花炸弹() {
    auto p = std::make_unique<父茎和叶>("樱花炸弹");
    p->名称 = "樱花炸弹";
    p->血量 = k.血量;
    auto [pic, stem] = 战斗模板::加植物身体(p.get());
    auto* h = pic->make_child<父樱花炸弹头>("头");
    h->set_position({0, -14});
    // Five blossom petals on a ring of radius 9, the first straight up at (0, -9). With radius 7
    // neighbouring petals overlap.
    for (int i = 0; i < 5; ++i) {
        const double a = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / 5;
        h->look.circle({std::cos(a) * 9, std::sin(a) * 9}, 7, 颜色值::樱花);
    }
    h->look.circle({0, 0}, 5, 颜色值::花心);
    auto* ap = 播放器(h);
    ap->add_animation("摇摆", 动画(k.樱花摇摆, true, 动作::摇));
    ap->add_animation("闪烁", 动画(k.闪烁, false, 动作::胀));
    h->make_child<eng::Timer>("种植物时钟", 父樱花炸弹头::种植等待, true, false);
    写名(pic->look, "樱花炸弹");
    return 收尾(std::move(p));
}

// --- the fused mines: a potato with its light, its rig player "新动画" ---
template <class H>
H* 装合成雷(父植物& p, eng::Node2D* pic, Color 顶色, const char* 标) {
    // H has to offer 出土等待时间 and 动画 besides what 加头 needs. The caller gets a borrowed pointer; the
    // plant's tree owns the head.
    auto* h = 加头<H>(p, pic);
    h->出土等待时间 = k.出土等待;
    auto* rig = part(h, "新动画植物");
    rig->look.ellipse({0, 0}, {18, 14}, 颜色值::土豆).outlined(颜色值::土, 1.5).circle({-5, -3}, 2, Color{0, 0, 0, 1})
        .circle({5, -3}, 2, Color{0, 0, 0, 1}).ellipse({0, -13}, {9, 5}, 顶色);
    rig->look.text({0, 2}, 标, 10, Color{1, 1, 1, 1}, eng::TextAlign::Center);
    part(h, "土堆", {0, 10})->look.ellipse({0, 0}, {22, 7}, 颜色值::土);
    auto* ap = 播放器(h, "新动画");
    eng::Animation 入土(k.入土, true);
    // While buried the rig bobs between 14 and 12 below its place. The loop ends on its first
    // value, and the single scale key holds it squashed throughout.
    入土.position_track("新动画植物").key(0, Vec2{0, 14}).key(k.入土 / 2, Vec2{0, 12}).key(k.入土, Vec2{0, 14});
    入土.scale_track("新动画植物").key(0, Vec2{0.6, 0.4});
    ap->add_animation("入土", std::move(入土));
    eng::Animation 出土(k.出土, false);
    // Starts from the buried pose, offset 14 and scale (0.6, 0.4), so the change from 入土 shows no
    // jump, and ends at the rest pose that 摇摆 works from. Change the poses of both animations
    // together.
    出土.position_track("新动画植物").key(0, Vec2{0, 14}).key(k.出土, Vec2{0, 0});
    出土.scale_track("新动画植物").key(0, Vec2{0.6, 0.4}).key(k.出土, Vec2{1, 1});
    ap->add_animation("出土", std::move(出土));
    ap->add_animation("摇摆", 动画(k.雷摇摆, true, 动作::呼吸, "新动画植物"));
    // The head keeps a reference to its rig player; 构建辣椒土豆雷 adds its explosion animation through
    // it, so this must be set before the head is returned.
    h->动画 = ap->template ref_as<eng::AnimationPlayer>();
    sound(h, "出土音效", "土豆雷出土");
    area(h, "Area攻击判定", {80, 60}, {0, -10});
    时钟(h, "出土时钟", k.出土周期);
    return h;
}

std::unique_ptr<父植物> 雷身(const char* 名) {
    auto p = std::make_unique<名称植物>(名);
    p->血量 = k.血量;
    return p;
}

std::unique_ptr<eng::Node> 构建绯樱土豆雷(bool 鞭炮) {
    auto p = 雷身("绯樱土豆雷");
    auto [pic, stem] = 战斗模板::加植物身体(p.get());
    // Empties the stem's drawing but keeps its node, so the mine shows no stalk.
    stem->look = eng::Look{};
    if (鞭炮) {
        auto* h = 装合成雷<鞭炮地雷头>(*p, pic, 颜色值::鞭炮, "鞭");
        // Raises the whole head, its mound and trigger area included, since they are children of
        // it.
        h->set_position({0, -k.鞭炮头高});
    } else {
        // The cherry mine is given its leaf projectile by resource path; the firecracker head gets
        // none here.
        装合成雷<父绯樱土豆雷头>(*p, pic, 颜色值::樱花, "樱")->子弹 = {绯樱土豆雷子弹};
    }
    写名(pic->look, 鞭炮 ? "鞭炮地雷" : "绯樱土豆雷");
    return 收尾(std::move(p));
}

std::unique_ptr<eng::Node> 构建辣椒土豆雷() {
    auto p = 雷身("辣椒土豆雷");
    auto [pic, stem] = 战斗模板::加植物身体(p.get());
    stem->look = eng::Look{};
    auto* h = 装合成雷<辣椒土豆雷头>(*p, pic, 颜色值::辣椒, "椒");
    // Goes with the "爆炸" animation added below: the flag announces an animation before the blast,
    // and the player has to hold one.
    h->爆炸前有动画 = true;
    h->技能触发节点 = h->make_child<隐藏通知点>("技能触发节点")->ref_as<eng::Node2D>();
    h->动画->add_animation("爆炸", 动画(k.辣椒爆炸, false, 动作::胀, "新动画植物"));
    写名(pic->look, "辣椒土豆雷");
    return 收尾(std::move(p));
}

// --- the bodies on a one-shot head as it is ---
std::unique_ptr<eng::Node> 构建套头(const char* 名, const char* 头, const char* 水陆, Color 色) {
    auto p = 雷身(名);
    p->水陆类型 = 水陆;
    // The conversion to std::string compares the text; two char pointers would compare addresses.
    // Of the heads passed by 注册, "寒冰菇" is the one that makes a night plant.
    p->夜间植物 = std::string(头) == "寒冰菇";
    auto [pic, stem] = 战斗模板::加植物身体(p.get());
    stem->look = eng::Look{};
    一次性植物模板::装头(头, *p, pic);
    pic->look.circle({-16, -26}, 5, 色);  // the partner's badge
    写名(pic->look, 名);
    // Has to follow 装头, which puts the head on the plant. The cast yields null for the potato mine
    // and squash heads, so they keep their own skill.
    if (auto* 冰 = dynamic_cast<父寒冰菇头*>(p->植物头.get()); 冰 && std::string(名) == "魅惑寒冰菇")
        冰->技能 = "全屏冻结或魅惑";
    return 收尾(std::move(p));
}

// --- the doom-shroom shooter ---
std::unique_ptr<eng::Node> 构建毁灭菇射手() {
    // The leading :: picks the class, as the plain name is the path constant in this namespace.
    auto p = std::make_unique<::毁灭菇射手>();
    p->血量 = k.血量;
    p->本体植物 = "豌豆射手";
    auto [pic, stem] = 战斗模板::加植物身体(p.get());
    // The fuse on top of the cannon, its three sparks shown while it is cooled down.
    auto* rope = part(part(part(pic, "新动画"), "植物"), "绳子", {-2, -40});
    rope->look.line({{0, 8}, {4, 0}}, Color::rgb8(90, 70, 50), 2);
    for (int i = 1; i <= 3; ++i) {
        // The sparks stand at (1, -5), (4, -2) and (7, -5): spaced 3 apart, with the odd ones 3
        // higher.
        auto* f = part(rope, "火花" + std::to_string(i), {4.0 + (i - 2) * 3, -2.0 - (i % 2) * 3});
        f->look.circle({0, 0}, 2.2, 颜色值::火花);
        f->hide();
    }
    时钟(p.get(), "冷却时钟", k.火花周期);

    auto head = std::make_unique<父豌豆射手头>();
    // Pairs with the looping "攻击" animation below, whose next round re-arms the head.
    head->自动攻击 = false;
    head->冷却时间 = k.毁灭冷却;
    head->子弹 = 毁灭菇子弹;
    head->set_position({0, -18});
    head->look.circle({0, 0}, 15, 颜色值::毁灭).outlined(Color::rgb8(30, 20, 50), 1.5)
        .rect(Rect2(10, -6, 14, 12), 颜色值::毁灭).circle({-5, -4}, 2.5, Color::rgb8(255, 80, 80));
    // The mouth stands at the barrel's tip: the barrel starts at x 10 and is 14 long, which gives
    // 24. Move both together.
    part(part(head.get(), "头"), "头")->make_child<eng::Node2D>("嘴")->set_position({24, 0});
    时钟(head.get(), "判断有僵尸时钟", k.判断周期);
    auto* ap = 播放器(head.get());
    eng::Animation attack(k.攻击, true);  // a manual head re-arms as the attack comes round again
    // The cannon squashes at 1.0 s and is back in shape at 1.2, then rests until the loop restarts
    // at 1.6 in the same shape.
    attack.scale_track(".").key(0, Vec2{1, 1}).key(1.0, Vec2{1.15, 0.9}).key(1.2, Vec2{1, 1});
    ap->add_animation("攻击", std::move(attack));
    ap->add_animation("摇摆", 动画(k.摇摆, true, 动作::呼吸));
    sound(head.get(), "发射", "投掷或发射2");
    auto* bar = head->make_child<eng::ProgressBar>("冷却进度条", Vec2{40, 5});
    // Half the bar's width of 40 to the left, which centres it over the head.
    bar->set_position({-20, -30});
    bar->set_colors(Color::rgb8(180, 90, 255), Color{0, 0, 0, 0.4f});
    写名(pic->look, "毁灭菇射手");
    return 战斗模板::装头收尾(std::move(p), pic, std::move(head));
}

// --- projectiles and effects ---
std::unique_ptr<eng::Node> 构建叶子() {
    auto b = std::make_unique<::绯樱土豆雷子弹>();
    b->伤害 = k.叶伤害;
    b->粒子 = 绯樱土豆雷子弹粒子;
    const double r = k.叶半径;
    // The leaf has three drawings of its own, so the look handed to 装子弹部件 below is empty.
    b->叶子1.ellipse({0, 0}, {r, r * 0.5}, 颜色值::叶);
    b->叶子2.ellipse({0, 0}, {r * 0.8, r * 0.6}, 颜色值::樱花);
    b->叶子3.polygon({{-r, 0}, {0, -r * 0.5}, {r, 0}, {0, r * 0.5}}, 颜色值::叶.lerp(Color{1, 1, 1, 1}, 0.3f));
    return 炮口与机甲模板::装子弹部件(std::move(b), r, eng::Look{});
}

std::unique_ptr<eng::Node> 构建叶子粒子() {
    auto n = std::make_unique<::绯樱土豆雷子弹粒子>();
    n->look.circle({0, 0}, 6, 颜色值::叶);
    auto* ap = 播放器(n.get());
    ap->add_animation("爆开", 动画(k.爆开, false, 动作::胀));
    n->claim_descendants();
    return n;
}

std::unique_ptr<eng::Node> 构建毁灭菇子弹() {
    auto b = std::make_unique<父子弹>("毁灭菇子弹");
    b->伤害 = 0;  // its blast does the harm
    // The hit effect is chosen by this name; with damage 0 a projectile without it would do
    // nothing on a hit.
    b->命中效果 = "毁灭菇爆炸";
    eng::Look 贴图;
    贴图.circle({0, 0}, k.毁灭弹半径, 颜色值::毁灭).outlined(Color::rgb8(150, 80, 220), 1.5);
    // The same radius feeds the drawing and the projectile's parts, so the two stay in proportion
    // when it is changed.
    return 炮口与机甲模板::装子弹部件(std::move(b), k.毁灭弹半径, std::move(贴图));
}

std::unique_ptr<eng::Node> 构建魅惑火焰() {
    auto n = std::make_unique<::魅惑火焰特效>();
    n->look.ellipse({0, -14}, {18, 24}, 颜色值::魅惑.lerp(Color{1, 1, 1, 0}, 0.2f));
    auto* ap = 播放器(n.get());
    eng::Animation a(k.魅惑火焰, false);
    // Growth and fading share one length, so the flame is largest just as it becomes fully
    // transparent at 0.8 s.
    a.scale_track(".").key(0, Vec2{0.6, 0.4}).key(k.魅惑火焰, Vec2{1.1, 1.4});
    a.modulate_track(".").key(0, Color{1, 1, 1, 1}).key(k.魅惑火焰, Color{1, 1, 1, 0});
    ap->add_animation("燃烧", std::move(a));
    n->claim_descendants();
    return n;
}
} // namespace

void 注册(eng::ResourceRegistry& 表) {
    表.add(樱花炸弹, [] { return 构建樱花炸弹(); });
    // One builder serves this mine and the firecracker below; the flag picks head, colour and
    // label, while both plants carry the name "绯樱土豆雷".
    表.add(绯樱土豆雷, [] { return 构建绯樱土豆雷(false); });
    表.add(鞭炮地雷, [] { return 构建绯樱土豆雷(true); });
    表.add(辣椒土豆雷, [] { return 构建辣椒土豆雷(); });
    表.add(水兵菇土豆雷, [] { return 构建套头("水兵菇土豆雷", "土豆雷", "水", 颜色值::水兵); });
    表.add(水兵菇窝瓜, [] { return 构建套头("水兵菇窝瓜", "窝瓜", "水", 颜色值::水兵); });
    表.add(魅惑寒冰菇, [] { return 构建套头("魅惑寒冰菇", "寒冰菇", "陆", 颜色值::魅惑); });
    表.add(毁灭菇射手, [] { return 构建毁灭菇射手(); });
    表.add(绯樱土豆雷子弹, [] { return 构建叶子(); });
    表.add(绯樱土豆雷子弹粒子, [] { return 构建叶子粒子(); });
    表.add(毁灭菇子弹, [] { return 构建毁灭菇子弹(); });
    表.add(魅惑火焰特效, [] { return 构建魅惑火焰(); });
}

} // namespace 合成爆炸植物模板
