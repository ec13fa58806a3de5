/*
 * Builds small battle objects from shapes, animations and timers, which reach a battle in two
 * ways. 注册 stores factories for the splash, mini sun, arrow and sleep symbol, to be made by path,
 * while 铺浓雾 and 加测试按钮和附属植物库 add their nodes straight to a given scene. The main sizes and
 * durations sit in k值, so animation keys and lengths that share a value change together.
 */
#include "game/scenes/部件模板.h"

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Area.h"
#include "engine/core/Resources.h"
#include "engine/core/Timer.h"
#include "engine/ui/TextureButton.h"
#include "game/battle/场上部件.h"
#include "game/battle/碰撞表.h"
#include "game/plants/迷你太阳.h"
#include "game/scenes/战斗模板.h"

using eng::Color;
using eng::Rect2;
using eng::Vec2;
using 战斗模板::part;

namespace 部件模板 {

namespace {
// --- scene values ---
struct 部件值 {
    double 水花长度 = 0.8;
    double 睡眠长度 = 2.0;
    Vec2 浓雾块{80, 100};
    int 浓雾列 = 10, 浓雾行 = 6;
    double 浓雾渐变 = 0.4;
    Vec2 测试按钮{870, 8};
    Vec2 测试按钮大小{90, 30};
};
const 部件值 k值;

std::unique_ptr<eng::Node> 构建水花() {
    auto s = std::make_unique<水花原版>();
    auto* rig = part(s.get(), "原版动画");
    rig->look.ellipse({0, 0}, {26, 8}, Color::rgb8(170, 215, 255, 220)).circle({-12, -10}, 4, Color::rgb8(200, 230, 255))
        .circle({10, -14}, 3, Color::rgb8(200, 230, 255));
    auto* ap = rig->make_child<eng::AnimationPlayer>("AnimationPlayer");
    eng::Animation a(k值.水花长度, false);
    // Grows from 0.4 to 1.3 while the next track fades it over the same 0.8 s, so it vanishes at
    // its largest.
    a.scale_track(".").key(0, Vec2{0.4, 0.4}).key(k值.水花长度, Vec2{1.3, 1.3});
    a.modulate_track(".").key(0, Color{1, 1, 1, 1}).key(k值.水花长度, Color{1, 1, 1, 0});
    ap->add_animation("动画", std::move(a));
    s->claim_descendants();
    return s;
}

std::unique_ptr<eng::Node> 构建睡眠() {
    auto s = std::make_unique<睡眠动画>();
    for (auto [名, 在] : {std::pair{"睡眠符号", Vec2{8, -30}}, std::pair{"睡眠符号2", Vec2{18, -44}}}) {
        auto* z = part(s.get(), 名, 在);
        z->look.text({0, 0}, "Z", 14, Color::rgb8(230, 230, 255), eng::TextAlign::Center);
        auto* ap = z->make_child<eng::AnimationPlayer>("AnimationPlayer");
        eng::Animation a(k值.睡眠长度, true);
        // Position keys replace the node's position, so they start from 在; keys starting at zero
        // would pull both symbols to the same place.
        a.position_track(".").key(0, 在).key(k值.睡眠长度, 在 + Vec2{6, -14});
        // Alpha is 0 at both ends, which hides the jump back to the start when the loop restarts.
        a.modulate_track(".").key(0, Color{1, 1, 1, 0}).key(0.4, Color{1, 1, 1, 1}).key(k值.睡眠长度, Color{1, 1, 1, 0});
        ap->add_animation("睡眠", std::move(a));
    }
    // Finds the node by the name given in the loop above, so the two have to stay the same. The
    // first symbol gets no timer.
    s->get_node_or_null("睡眠符号2")->make_child<eng::Timer>("Timer", 睡眠动画::kOffset, true);
    s->claim_descendants();
    return s;
}

std::unique_ptr<eng::Node> 构建箭头() {
    auto a = std::make_unique<移动箭头>();
    a->look.polygon({{-30, -8}, {8, -8}, {8, -20}, {30, 0}, {8, 20}, {8, 8}, {-30, 8}}, Color::rgb8(250, 250, 250, 150));
    auto* area = a->make_child<eng::Area>("Area移动箭头");
    area->add_child(eng::CollisionShape::rect({40, 40}));
    // Layer 0 with a mask lets the arrow notice what is on 僵尸移动层 without being found by other
    // areas itself.
    area->collision_layer = 0;
    area->collision_mask = 战斗模板::僵尸移动层;
    area->input_pickable = false;
    a->claim_descendants();
    return a;
}

eng::Look 浓雾图(int k) {
    eng::Look l;
    const Vec2 s = k值.浓雾块;
    // k runs from 1 to 8, which gives alpha 0.75 to 0.96.
    const float a = 0.72f + 0.03f * k;
    // Drawn 6 larger on each side than the 80 by 100 block, so neighbouring pieces overlap by 12
    // and leave no gap.
    l.round_rect(Rect2(-s.x / 2 - 6, -s.y / 2 - 6, s.x + 12, s.y + 12), 18, Color(0.86f, 0.88f, 0.92f, a));
    // Each look swirls differently.
    for (int i = 0; i < 3; ++i)
        l.ellipse({-20.0 + 20 * i + (k % 3) * 4, -25.0 + ((k + i) % 4) * 15}, {14, 7}, Color(1, 1, 1, 0.35f));
    return l;
}

std::unique_ptr<浓雾> 构建浓雾块() {
    auto f = std::make_unique<浓雾>();
    eng::Look* 图[] = {&f->浓雾1, &f->浓雾2, &f->浓雾3, &f->浓雾4, &f->浓雾5, &f->浓雾6, &f->浓雾7, &f->浓雾8};
    // The array holds pointers to the members, so this fills the piece's own eight looks. Which of
    // them the 浓雾 part shows is not chosen here.
    for (int k = 0; k < 8; ++k) *图[k] = 浓雾图(k + 1);
    part(f.get(), "浓雾");
    auto* area = f->make_child<eng::Area>("Area浓雾");
    area->add_child(eng::CollisionShape::rect(k值.浓雾块));
    碰撞表::套用(*area);
    auto* ap = f->make_child<eng::AnimationPlayer>("AnimationPlayer");
    eng::Animation 隐(k值.浓雾渐变, false), 显(k值.浓雾渐变, false);
    // Both animations fade the 浓雾 part and leave the area alone, so hiding the picture does not by
    // itself end its overlaps.
    隐.modulate_track("浓雾").key(0, Color{1, 1, 1, 1}).key(k值.浓雾渐变, Color{1, 1, 1, 0});
    显.modulate_track("浓雾").key(0, Color{1, 1, 1, 0}).key(k值.浓雾渐变, Color{1, 1, 1, 1});
    ap->add_animation("隐藏", std::move(隐));
    ap->add_animation("显示", std::move(显));
    f->make_child<eng::Timer>("浓雾显示时钟", 浓雾::kTick, false);
    f->claim_descendants();
    return f;
}
} // namespace

void 铺浓雾(eng::Node2D* 节点) {
    if (!节点) return;
    const Vec2 s = k值.浓雾块;
    // The pieces stand right of the lawn until the battle slides the fog in.
    for (int c = 0; c < k值.浓雾列; ++c)
        for (int r = 0; r < k值.浓雾行; ++r) {
            auto* f = 节点->add_child(构建浓雾块());
            // Centres of the 10 by 6 grid: x from 1140 to 1860 and y from 50 to 550, so 60 pieces
            // cover 800 by 600. A second call would lay another set on top.
            f->set_position({1100 + s.x * (c + 0.5), s.y * (r + 0.5)});
        }
}

void 加测试按钮和附属植物库(eng::Node* 场景) {
    auto* t = 场景->make_child<测试白天夜晚切换按钮>("测试按钮");
    t->set_position(k值.测试按钮);
    t->set_z_index(22);
    auto* b = t->make_child<eng::TextureButton>("按钮", k值.测试按钮大小);
    b->set_text("测试过关");
    t->hide();
    场景->make_child<对象附属植物库>("对象附属植物库");
}

void 注册(eng::ResourceRegistry& 表) {
    表.add(k水花, [] { return 构建水花(); });
    表.add(k迷你太阳, [] { return std::make_unique<迷你太阳模块>(); });
    表.add(k移动箭头, [] { return 构建箭头(); });
    表.add(k睡眠动画, [] { return 构建睡眠(); });
}

} // namespace 部件模板
