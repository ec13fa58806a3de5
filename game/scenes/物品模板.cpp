/*
 * Builds coins and the conveyor belt module and registers them by resource path. Coins differ by a
 * row of values and share one builder. The belt is laid out from the seed card spacing, so its
 * length, the card holder and the dealing point move together when that spacing changes. It can
 * also be built directly with another card pool, while the registered form uses the default one.
 */
#include "game/scenes/物品模板.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Area.h"
#include "engine/core/Resources.h"
#include "engine/core/Timer.h"
#include "engine/ui/Label.h"
#include "game/battle/传送带太阳收集器模块.h"
#include "game/battle/父钱币.h"
#include "game/cards/父卡牌.h"
#include "game/scenes/卡牌模板.h"
#include "game/scenes/战斗模板.h"
#include "game/scenes/静默部件.h"

using eng::Color;
using eng::Rect2;
using eng::Vec2;

namespace 物品模板 {

namespace {
// --- scene values of the coins and the belt ---
struct 钱币场景值 {
    const char* 名;
    const char* 运动类型;
    int 价值;
    Color 颜色;
    const char* 文字;
};
const 钱币场景值 k金币{"过关奖励金币", "过关奖励", 10, Color::rgb8(245, 200, 50), "金"};
const 钱币场景值 k掉落金币{"僵尸掉落金币", "僵尸掉落", 50, Color::rgb8(245, 200, 50), "金"};
const 钱币场景值 k掉落银币{"僵尸掉落银币", "僵尸掉落", 10, Color::rgb8(200, 205, 215), "银"};
constexpr double k旋转长度 = 0.8;
constexpr double k出卡间隔 = 3.0;
constexpr double k传送带长 = 8 * 卡牌模板::卡牌间距 + 8;  // where the seed bar stands in other levels

std::unique_ptr<eng::Node> 构建钱币(const 钱币场景值& v) {
    auto c = std::make_unique<父钱币>(v.名);
    c->运动类型 = v.运动类型;
    c->价值 = v.价值;
    auto* pic = 战斗模板::part(c.get(), "贴图");
    pic->look.circle({0, 0}, 12, v.颜色).outlined(v.颜色.lerp(Color{0, 0, 0, 1}, 0.4f), 2);
    pic->look.text({0, -8}, v.文字, 12, Color::rgb8(90, 60, 10), eng::TextAlign::Center);
    auto* ap = c->make_child<eng::AnimationPlayer>("AnimationPlayer");
    eng::Animation spin(k旋转长度, true);
    // Narrowing to a fifth of the width at 0.4 s and back looks like a coin turning about its
    // upright axis. The height stays at 1.
    spin.scale_track("贴图").key(0, Vec2{1, 1}).key(k旋转长度 / 2, Vec2{0.2, 1}).key(k旋转长度, Vec2{1, 1});
    ap->add_animation("旋转", std::move(spin));
    战斗模板::sound(c.get(), "收集音效", "钱币收集");
    战斗模板::sound(c.get(), "收集音效2", "银币收集");
    战斗模板::area(c.get(), "area钱币", {30, 30});
    c->set_z_index(1);
    静默部件::静默(c.get());
    c->claim_descendants();
    return c;
}
} // namespace

// The sun panel ends at x = 96 and the belt starts at 98. The belt is the parent of the card
// holder, so card positions are counted from the belt's edge, while the dealing point is counted
// from the module's.
std::unique_ptr<传送带太阳收集器模块> 构建传送带(const char* 卡牌范围) {
    auto m = std::make_unique<传送带太阳收集器模块>();
    m->卡牌范围 = 卡牌范围;
    m->look.round_rect({4, 0, 92, 86}, 6, Color::rgb8(120, 80, 40)).outlined(Color::rgb8(70, 45, 20), 3);
    m->look.text({50, 8}, "阳光", 16, Color::rgb8(250, 220, 80), eng::TextAlign::Center);
    auto* sun = m->make_child<eng::Label>("阳光值", "50", 20);
    sun->set_position({4, 58});
    sun->set_size({92, 24});
    sun->set_align(eng::TextAlign::Center);
    sun->set_color(Color::rgb8(40, 30, 20));
    auto* mask = 战斗模板::part(m.get(), "传送带蒙板遮罩", {98, 0});
    mask->look.round_rect({0, 0, k传送带长, 86}, 6, Color::rgb8(70, 70, 76)).outlined(Color::rgb8(40, 40, 44), 3);
    for (double x = 10; x < k传送带长; x += 40) mask->look.line({{x, 78}, {x + 20, 78}}, Color::rgb8(110, 110, 118), 3);
    // A belt card slides left down to its x -203 in the holder: that is the belt's left end.
    战斗模板::part(mask, "卡牌", {4 - 父卡牌::传送带左端, 9});
    // With a spacing of p the belt is 8p + 8 long, so this x is 98 + 7p + 4. The leftmost resting
    // place is 98 + 4, exactly 7p to the left, which leaves room for eight cards in a row.
    战斗模板::part(m.get(), "出卡位置", {98 + k传送带长 - 卡牌模板::卡牌间距 - 4, 9});
    // Repeats every 3 s and runs from setup.
    m->make_child<eng::Timer>("生成卡牌时钟", k出卡间隔, false, true);
    静默部件::静默(m.get());
    m->claim_descendants();
    return m;
}

void 注册(eng::ResourceRegistry& 表) {
    表.add(过关奖励金币, [] { return 构建钱币(k金币); });
    表.add(僵尸掉落金币, [] { return 构建钱币(k掉落金币); });
    表.add(僵尸掉落银币, [] { return 构建钱币(k掉落银币); });
    // The registry deals in plain nodes, so the typed pointer is released and wrapped again as its
    // base class.
    表.add(传送带, [] { return std::unique_ptr<eng::Node>(构建传送带().release()); });
}

} // namespace 物品模板
