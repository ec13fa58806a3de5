/*
 * Assembles the spliced sunflower as a body with a swaying stem and a separate head of petals and
 * face, and registers the builder by path. The head is built on its own and joined to the body in
 * the last step, which takes ownership of both.
 */
#include "game/scenes/合成植物模板.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Resources.h"
#include "game/plants/动画基类.h"
#include "game/plants/枝合向日葵.h"
#include "game/scenes/战斗模板.h"
#include "game/scenes/静默部件.h"

using eng::Color;
using eng::Vec2;
using 战斗模板::part;

namespace 合成植物模板 {

namespace {
constexpr double kPi = std::numbers::pi;

// --- scene values of the spliced sunflower ---
struct 向日葵值 {
    int 血量 = 300;
    double 花瓣半径 = 15;   // where the five petals sit around the face
    Vec2 花瓣大小{8, 5};
    double 摇摆 = 2.0;
    Color 脸 = Color::rgb8(140, 90, 30);
};
const 向日葵值 k向日葵;

// A one-sided swing: out to 幅度 at half time and back to 0, so the loop closes without a jump.
eng::Animation 摇摆(double 长度, double 幅度) {
    eng::Animation a(长度, true);
    a.rotation_track(".").key(0, 0.0).key(长度 / 2, 幅度).key(长度, 0.0);
    return a;
}

std::unique_ptr<eng::Node> 构建枝合向日葵() {
    // The leading :: is needed because this namespace has a path constant with the class's name.
    auto p = std::make_unique<::枝合向日葵>();
    p->血量 = k向日葵.血量;
    auto [pic, stem] = 战斗模板::加植物身体(p.get());
    stem->make_child<父植物动画>("AnimationPlayer")->add_animation("摇摆", 摇摆(k向日葵.摇摆, 0.05));
    stem->get<eng::AnimationPlayer>("AnimationPlayer")->play("摇摆");

    auto head = std::make_unique<枝合向日葵头>();
    head->set_position({0, -18});
    auto* rig = part(head.get(), "原版动画");
    // Five petals, white until a card colours them (their colour is their modulate).
    for (int i = 1; i <= 枝合向日葵头::花瓣数; ++i) {
        // Angles are in radians and start straight up: with five petals the first sits at (0,
        // -15), the second at about (14.3, -4.6).
        const double a = -kPi / 2 + (i - 1) * 2 * kPi / 枝合向日葵头::花瓣数;
        auto* petal = rig->make_child<花瓣>("花瓣" + std::to_string(i));
        petal->set_position({std::cos(a) * k向日葵.花瓣半径, std::sin(a) * k向日葵.花瓣半径});
        // Turning by the same angle points the petal's long axis away from the face.
        petal->set_rotation(a);
        petal->look.ellipse({0, 0}, k向日葵.花瓣大小, Color{1, 1, 1, 1}).outlined(Color::rgb8(120, 120, 120), 1);
    }
    // The face draws above its petals.
    auto* face = part(rig, "脸");
    face->set_z_index(1);
    face->look.circle({0, 0}, 10, k向日葵.脸).circle({-3, -2}, 1.5, Color{0, 0, 0, 1}).circle({3, -2}, 1.5,
                                                                                           Color{0, 0, 0, 1});
    // Same period as the stem with a slightly wider swing, so head and stem move in step.
    head->make_child<eng::AnimationPlayer>("AnimationPlayer")->add_animation("摇摆", 摇摆(k向日葵.摇摆, 0.06));
    head->get<eng::AnimationPlayer>("AnimationPlayer")->play("摇摆");
    pic->look.text({0, 30}, "枝合向日葵", 9, Color{1, 1, 1, 1}, eng::TextAlign::Center);

    return 战斗模板::装头收尾(std::move(p), pic, std::move(head));
}
} // namespace

void 注册(eng::ResourceRegistry& 表) { 表.add(枝合向日葵, [] { return 构建枝合向日葵(); }); }

} // namespace 合成植物模板
