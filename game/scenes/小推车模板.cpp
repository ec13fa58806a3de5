/*
 * Assembles the mower node trees in code and registers a builder for each under its resource path.
 * One template makes the body, drive animation, start sound and contact area for the mower type it
 * is given. A finishing step runs last, after extra parts such as the snow-pea head are attached.
 * The registered lambdas release the typed pointer into a plain node pointer, so ownership passes
 * to the caller.
 */
#include "game/scenes/小推车模板.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Area.h"
#include "engine/core/Resources.h"
#include "game/battle/寒冰射手小推车头.h"
#include "game/battle/父小推车.h"
#include "game/scenes/射手模板.h"
#include "game/scenes/战斗模板.h"
#include "game/scenes/静默部件.h"

using eng::Color;
using eng::Rect2;
using eng::Vec2;

namespace 小推车模板 {

namespace {
// --- scene values of the mowers ---
struct 小推车值 {
    Vec2 区域{56, 40};
    Vec2 区域偏移{0, -22};
    double 开车长度 = 0.4;  // one bounce of the drive, looping
    Color 车身 = Color::rgb8(200, 50, 40), 泳池车身 = Color::rgb8(60, 120, 210), 寒冰车身 = Color::rgb8(120, 190, 240);
};
const 小推车值 k值;

// T is constructed from its name alone and must convert to 父小推车, which is what the caller
// receives.
template <class T>
std::unique_ptr<父小推车> 构建车(const std::string& 名, Color 车身, const std::string& 标签) {
    auto m = std::make_unique<T>(名);
    战斗模板::part(m.get(), "影子", {0, 2})->look.ellipse({0, 0}, {30, 7}, Color{0, 0, 0, 0.3f});
    // The body rig ("小推车头" marks it, the cart imp uses the same).
    auto* rig = m->template make_child<父小推车头>("小推车头");
    rig->look.round_rect(Rect2(-26, -34, 44, 24), 4, 车身).outlined(Color{0, 0, 0, 0.6f}, 1);
    rig->look.rect(Rect2(-30, -40, 6, 30), Color::rgb8(90, 90, 90));
    rig->look.line({{-26, -40}, {-38, -58}}, Color::rgb8(70, 70, 70), 3);
    rig->look.circle({-16, -8}, 7, Color::rgb8(40, 40, 40)).circle({10, -8}, 7, Color::rgb8(40, 40, 40));
    rig->look.text({-4, -31}, 标签, 9, Color{1, 1, 1, 1}, eng::TextAlign::Center);
    auto* ap = m->template make_child<eng::AnimationPlayer>("AnimationPlayer");
    eng::Animation drive(k值.开车长度, true);
    // The rig is 3 units up at 0.2 s and back at 0 at 0.4 s; equal first and last keys keep the
    // loop from jumping.
    drive.position_track("小推车头").key(0, Vec2{0, 0}).key(k值.开车长度 / 2, Vec2{0, -3}).key(k值.开车长度, Vec2{0, 0});
    ap->add_animation("开车", std::move(drive));
    战斗模板::sound(m.get(), "启动音效", "小推车启动");
    战斗模板::area(m.get(), "Area小推车", k值.区域, k值.区域偏移);
    return m;
}

// Called once the last child is attached, so both calls work on the finished tree.
std::unique_ptr<父小推车> 完成(std::unique_ptr<父小推车> m) {
    静默部件::静默(m.get());
    if (auto* rig = m->get_node_or_null("小推车头")) rig->set_process(false);
    m->claim_descendants();
    return m;
}
} // namespace

std::unique_ptr<父小推车> 构建(bool 泳池) {
    if (泳池) return 完成(构建车<::泳池小推车>("泳池小推车", k值.泳池车身, "泳池小推车"));
    return 完成(构建车<父小推车>("小推车", k值.车身, "小推车"));
}

std::unique_ptr<父小推车> 构建寒冰射手小推车() {
    auto m = 构建车<::寒冰射手小推车>("寒冰射手小推车", k值.寒冰车身, "寒冰射手小推车");
    m->有影子 = false;
    auto head = std::make_unique<寒冰射手小推车头>("头");
    head->set_position({4, -52});
    射手模板::装头(*head, "寒冰射手");
    // The head hangs on the rig, not on the mower, so it bounces with the drive animation.
    m->get_node_or_null("小推车头")->add_child(std::move(head));
    return 完成(std::move(m));
}

void 注册(eng::ResourceRegistry& 表) {
    表.add(小推车, [] { return std::unique_ptr<eng::Node>(构建(false).release()); });
    表.add(泳池小推车, [] { return std::unique_ptr<eng::Node>(构建(true).release()); });
    表.add(寒冰射手小推车, [] { return std::unique_ptr<eng::Node>(构建寒冰射手小推车().release()); });
}

} // namespace 小推车模板
