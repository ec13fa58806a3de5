/*
 * Runs two loops over one player: the timer step picks the sway and counts awake calls, and the
 * frame step watches that sway's position to make its sun. They share 长大, which chooses both the
 * sway and the kind of sun. 成长中 keeps the timer step from replacing the growth animation until an
 * animation end clears it.
 */
#include "game/plants/父阳光菇头.h"

#include "engine/core/Timer.h"
#include "game/battle/mk.h"

void 父阳光菇头::on_ready() {
    if (auto* ap = 动画()) ap->animation_finished.connect([this](const std::string& 名) { _on_animation_finished(名); }, this);
    auto* 计时器 = get<eng::Timer>("计时器");
    if (在植物预览中()) {
        if (计时器) 计时器->stop();
    } else if (计时器) {
        计时器->timeout.connect([this] { _on_计时器_timeout(); }, this);
    }
    // Starts the first sway without waiting for a tick; when awake, this call already counts as
    // one.
    _on_计时器_timeout();
}

void 父阳光菇头::_显示(const char* 路径, bool 显示) {
    if (auto* n = get<eng::Node2D>(路径)) n->set_visible(显示);
}

void 父阳光菇头::_on_计时器_timeout() {
    auto* ap = 动画();
    if (!ap) return;
    // Tested before the day check. Awake from setup, the count is 12 after the eleventh timer
    // tick, and the twelfth tick grows.
    if (清醒时间 >= 长大所需清醒 && !长大) {
        _显示("身体/闭眼睡觉", false);
        ap->play("长大");
        长大 = true;
        成长中 = true;
    }
    if (成长中) return;
    _显示("身体/闭眼睡觉", false);
    _显示("睡眠动画", false);
    Mk* m = mk();
    场景属性* s = m ? m->场景状态() : nullptr;
    if (s && s->白天 && !吃过咖啡) {
        ap->play(长大 ? "睡眠大摇摆" : "睡眠小摇摆");
        _显示("身体/闭眼睡觉", true);
        _显示("睡眠动画", true);
    } else {
        ap->play(长大 ? "清醒大摇摆" : "清醒小摇摆");
        ++清醒时间;
    }
}

void 父阳光菇头::on_process(double) {
    auto* ap = 动画();
    if (!ap) return;
    const std::string 现在 = ap->current_animation();
    if (现在 != "清醒小摇摆" && 现在 != "清醒大摇摆") return;
    const double p = ap->current_position();
    当前动画位置 = p;
    if (p >= 生产位置 && !已生产) {
        已生产 = true;
        Mk* m = mk();
        eng::Node* 场景 = m ? m->场景.get() : nullptr;
        if (!场景 || 在植物预览中()) return;
        auto made = m->实例化({长大 ? 普通太阳 : 迷你太阳});
        auto* sun = dynamic_cast<eng::Node2D*>(made.get());
        if (!sun) return;
        const int z = sun->z_index();
        const eng::Vec2 在 = global_position();
        场景->add_child(std::move(made));
        sun->set_global_position(在);
        sun->set_rotation(rotation());
        sun->set_z_index(z + 1);
    } else if (p > 0 && p < 生产位置) {
        // Reopens the latch once the sway is back before 3.8 s.
        已生产 = false;
    }
}
