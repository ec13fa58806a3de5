#include "game/zombies/小鬼鸡僵尸.h"

#include "engine/core/Resources.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "game/battle/mk.h"

void 小鬼鸡僵尸::on_ready() {
    父僵尸原版::on_ready();
    if (auto* ap = 动画())
        ap->animation_finished.connect([this](const std::string& n) { _on_animation_finished(n); }, this);
}

void 小鬼鸡僵尸::_动画速度校正() {
    auto* ap = 动画();
    if (!ap) return;
    const std::string 现在 = ap->current_animation();
    const double f = 随机动画倍率 * 属性变速倍率;
    if (现在 == 行走类型) ap->set_speed_scale(f);
    else if (现在 == 吃类型) ap->set_speed_scale(f * 2);
}

void 小鬼鸡僵尸::on_process(double delta) { _原版帧(delta, 0.2, 普通滑行窗口); }

void 小鬼鸡僵尸::_on_animation_finished(const std::string& 动画名) {
    auto* ap = 动画();
    if (动画名 == "飞起") {
        if (ap) ap->play(吃类型);
        身高 = "飞行";
    } else if (动画名 == "降落") {
        if (ap) ap->play(行走类型);
        身高 = "正常";
    }
}

void 小鬼鸡僵尸::_发射子弹() {
    Mk* m = mk();
    eng::Node* 容器 = m ? m->子弹.get() : nullptr;
    auto* 点 = get<eng::Node2D>(投掷点);
    if (!容器 || !点 || !tree() || !tree()->resources().has(小鬼鸡子弹)) return;
    auto made = tree()->resources().instantiate(小鬼鸡子弹);
    auto* 球 = dynamic_cast<父子弹*>(made.get());
    if (!球) return;
    球->僵尸阵营 = 僵尸阵营;
    球->行数 = 行数;
    const eng::Vec2 在 = 点->global_position();
    容器->add_child(std::move(made));
    球->set_global_position(在);
    球->角度 = rotation();
}

void 小鬼鸡子弹::on_ready() {
    父子弹::on_ready();
    if (auto* t = get<eng::Timer>("消失时钟")) {
        t->timeout.connect([this] { queue_free(); }, this);
        t->start();
    }
}
