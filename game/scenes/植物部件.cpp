/*
 * Makes short animations from a length and a kind of motion, and adds two stock drawings to a node
 * or a look. Callers choose the moved part by track path, and key times scale with the length.
 */
#include "game/scenes/植物部件.h"

#include "engine/core/Node2D.h"

using eng::Color;
using eng::Vec2;

namespace 植物部件 {

// A sway of 2 s has its extremes at 0.5 s and 1.5 s. The motions return to rest at the end, so
// they can loop without a jump, except the swell, which ends large and bright.
eng::Animation 动画(double 长度, bool 循环, 动作 动, const std::string& 轨) {
    eng::Animation a(长度, 循环);
    const double 半 = 长度 / 2;
    switch (动) {
    case 动作::静: break;
    case 动作::呼吸: a.scale_track(轨).key(0, Vec2{1, 1}).key(半, Vec2{1.04, 0.96}).key(长度, Vec2{1, 1}); break;
    case 动作::摇: a.rotation_track(轨).key(0, 0.0).key(半 / 2, 0.08).key(半 * 1.5, -0.08).key(长度, 0.0); break;
    case 动作::抖:
        a.position_track(轨).key(0, Vec2{0, 0}).key(长度 * 0.25, Vec2{-2, 0}).key(长度 * 0.5, Vec2{2, 0})
            .key(长度 * 0.75, Vec2{-2, 0}).key(长度, Vec2{0, 0});
        break;
    case 动作::胀:
        a.scale_track(轨).key(0, Vec2{1, 1}).key(长度, Vec2{1.35, 1.35});
        a.modulate_track(轨).key(0, Color{1, 1, 1, 1}).key(长度, Color{1.6f, 1.4f, 1.4f, 1});
        break;
    }
    return a;
}

void 加睡眠动画(eng::Node* n, Vec2 在) {
    auto* z = n->make_child<eng::Node2D>("睡眠动画");
    z->set_position(在);
    const Color 白 = Color{1, 1, 1, 0.9f};
    z->look.text({0, 0}, "z", 10, 白).text({6, -8}, "z", 12, 白).text({13, -18}, "Z", 14, 白);
    z->hide();
}

void 写名(eng::Look& l, const std::string& 名, double y) {
    l.text({0, y}, 名, 9, Color{1, 1, 1, 1}, eng::TextAlign::Center);
}

} // namespace 植物部件
