/*
 * Builds the five tombstone scenes and registers one factory for each. A single number from 1 to 5
 * picks the table row, the node name and the path. The two rise animations differ only in where
 * they end, and they move the picture alone: the area the hammer finds stays in place.
 */
#include "game/scenes/墓碑模板.h"

#include <memory>
#include <string>

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Resources.h"
#include "game/plants/父墓碑.h"
#include "game/scenes/战斗模板.h"

using eng::Color;
using eng::Rect2;
using eng::Vec2;

namespace 墓碑模板 {

namespace {
// --- scene values: each tombstone's slab, and the rise ---
struct 墓碑值 {
    double 宽, 高, 圆角;
    Color 石;
};
const 墓碑值 k表[] = {
    {40, 52, 14, Color::rgb8(150, 150, 158)},
    {46, 46, 6, Color::rgb8(132, 136, 140)},
    {36, 58, 18, Color::rgb8(160, 156, 148)},
    {44, 50, 10, Color::rgb8(120, 124, 136)},
    {38, 44, 4, Color::rgb8(146, 140, 150)},
};
constexpr double k出土长度 = 0.6;
/// How far below its place a tombstone starts, and where the top row's lower one ends.
constexpr double k出土深度 = 40, k低矮高度 = 10;

eng::Animation 出土(double 终点y) {
    eng::Animation a(k出土长度, false);
    a.position_track("墓碑图").key(0, Vec2{0, k出土深度}).key(k出土长度, Vec2{0, 终点y});
    a.scale_track("墓碑图").key(0, Vec2{1, 0.2}).key(k出土长度, Vec2{1, 1});
    return a;
}

// k must be 1 to 5: it counts from 1 while the table counts from 0.
std::unique_ptr<eng::Node> 构建(int k) {
    const 墓碑值& v = k表[k - 1];
    auto t = std::make_unique<父墓碑>("墓碑" + std::to_string(k));
    auto* pic = 战斗模板::part(t.get(), "墓碑图", {0, k出土深度});
    pic->look.ellipse({0, 10}, {v.宽 * 0.6, 6}, Color::rgb8(90, 70, 50, 200));
    // The bottom edge stays at y = 10 whatever the height: row 1, 52 tall, spans y -42 to 10.
    pic->look.round_rect(Rect2(-v.宽 / 2, 10 - v.高, v.宽, v.高), v.圆角, v.石).outlined(v.石.lerp(Color{0, 0, 0, 1}, 0.4f), 2);
    pic->look.text({0, 10 - v.高 * 0.75}, "墓", 16, Color::rgb8(70, 70, 76), eng::TextAlign::Center);
    // The hammer finds it by this area.
    战斗模板::area(t.get(), "Area墓碑", {v.宽, v.高}, {0, 10 - v.高 / 2});
    auto* ap = t->make_child<eng::AnimationPlayer>("AnimationPlayer");
    ap->add_animation("出土", 出土(0));
    ap->add_animation("出土_低矮", 出土(k低矮高度));
    t->claim_descendants();
    return t;
}
} // namespace

void 注册(eng::ResourceRegistry& 表) {
    for (int k = 1; k <= 5; ++k) 表.add("资源/植物/墓碑吞噬者/墓碑" + std::to_string(k), [k] { return 构建(k); });
}

} // namespace 墓碑模板
