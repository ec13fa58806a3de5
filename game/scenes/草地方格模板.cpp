#include "game/scenes/草地方格模板.h"

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Area.h"
#include "engine/core/Resources.h"
#include "game/battle/栽种粒子.h"
#include "game/battle/父草地方格.h"
#include "game/battle/草坪几何.h"
#include "game/scenes/战斗模板.h"

namespace 草地方格模板 {

namespace {
// --- scene values of a cell ---
struct 方格值 {
    /// Plants on a pool cell bob this far, once a cycle.
    static constexpr double 漂浮高度 = 3;
    static constexpr double 漂浮长度 = 2.0;
};

/// A burst thrown up and falling back: soil (brown squares) or a splash (blue drops).
std::unique_ptr<eng::Node> 构建粒子(const char* 名, eng::Color 色, eng::Particles::Dot 形) {
    auto p = std::make_unique<栽种粒子>(名);
    p->amount = 10;
    p->lifetime = 0.45;
    p->spread_degrees = 70;
    p->speed_min = 80;
    p->speed_max = 160;
    p->gravity = {0, 520};
    p->color_start = 色;
    p->color_end = {色.r, 色.g, 色.b, 0};
    p->size_start = 6;
    p->size_end = 3;
    p->dot = 形;
    return p;
}
} // namespace

void 注册(eng::ResourceRegistry& 表) {
    表.add("资源/粒子/栽种土块粒子",
           [] { return 构建粒子("栽种土块粒子", eng::Color::rgb8(120, 84, 44), eng::Particles::Dot::Square); });
    表.add("资源/粒子/栽种水花粒子",
           [] { return 构建粒子("栽种水花粒子", eng::Color::rgb8(170, 215, 255), eng::Particles::Dot::Circle); });
}

std::unique_ptr<父草地方格> 构建(int rows, int row, int column, const std::string& 方格类型) {
    namespace G = 草坪几何;
    std::unique_ptr<父草地方格> cell = rows == 6 ? std::make_unique<草地方格模块6行>(G::cell_name(row, column))
                                                 : std::make_unique<父草地方格>(G::cell_name(row, column));
    eng::Rect2 rect = G::cell_rect(rows, row, column);
    cell->set_position(rect.pos + rect.size * 0.5);
    cell->行数 = std::to_string(row);
    cell->方格类型 = 方格类型;
    cell->种植位置()->set_position(G::planting_point(rows, row, column) - cell->position());
    战斗模板::part(cell.get(), "图标");
    // One area serves the mouse and the zombies; the cell itself watches nothing (collision table).
    战斗模板::area(cell.get(), "Area草方格", rect.size);

    auto* ap = cell->make_child<eng::AnimationPlayer>("AnimationPlayer");
    eng::Animation 漂浮(方格值::漂浮长度, true);
    for (const char* holder : {"植物", "荷叶"})
        漂浮.position_track(holder)
            .key(0, eng::Vec2{0, 0})
            .key(方格值::漂浮长度 / 2, eng::Vec2{0, -方格值::漂浮高度})
            .key(方格值::漂浮长度, eng::Vec2{0, 0});
    ap->add_animation("漂浮", std::move(漂浮));
    战斗模板::sound(cell.get(), "音效种1", "种下");
    战斗模板::sound(cell.get(), "音效种2", "种下2");
    战斗模板::sound(cell.get(), "铲子铲掉植物音效", "铲子铲掉植物");
    cell->claim_descendants();
    return cell;
}

} // namespace 草地方格模板
