/*
 * Switches the imp chicken between walking and flying as its clips end, and throws its balls.
 */
#include "game/zombies/小鬼鸡僵尸.h"

#include "engine/core/Resources.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "game/battle/mk.h"
#include "game/zombies/敌人出弹.h"

void 小鬼鸡僵尸::on_ready() {
    父僵尸原版::on_ready();
    if (auto* ap = 动画())
        ap->animation_finished.connect([this](const std::string& n) { _on_animation_finished(n); }, this);
}

void 小鬼鸡僵尸::_动画速度校正() { _行走和吃变速(2); }

void 小鬼鸡僵尸::on_process(double delta) { _原版帧(delta, 0.2, 普通滑行窗口); }

// The height changes only when a clip has finished: it still counts as "正常" during take-off and as
// "飞行" until the landing is over.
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

void 小鬼鸡僵尸::_发射子弹() { 敌人出弹(*this, 小鬼鸡子弹, 投掷点, 行数, 僵尸阵营); }

void 小鬼鸡子弹::on_ready() {
    父子弹::on_ready();
    // Without the timer the ball has only the base projectile's ways to leave.
    if (auto* t = get<eng::Timer>("消失时钟")) {
        t->timeout.connect([this] { queue_free(); }, this);
        t->start();
    }
}
