/*
 * Each timeout of the bomb timer spawns one enemy-side bomb at the throw point, unless the imp is
 * previewed or has fallen.
 */
#include "game/zombies/特工小鬼僵尸.h"

#include "engine/core/Timer.h"
#include "game/battle/mk.h"

void 特工小鬼僵尸::on_ready() {
    父小鬼僵尸原版::on_ready();
    if (auto* t = get<eng::Timer>("发射炸弹时钟")) t->timeout.connect([this] { _on_发射炸弹时钟_timeout(); }, this);
}

void 特工小鬼僵尸::_on_发射炸弹时钟_timeout() {
    if (在预览中() || 已倒下) return;
    Mk* m = mk();
    auto* 点 = get<eng::Node2D>(投掷点);
    if (!m || !点) return;
    m->生成子弹带行数({炸弹}, 点->global_position(), 0, 行数, 僵尸阵营);
}
