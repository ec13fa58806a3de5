/*
 * Feeds one difficulty setting of mk from the slider, with the same copy step on tree entry and at
 * drag end.
 */
#include "game/screens/父难度滑块.h"

#include <cmath>

#include "engine/ui/HSlider.h"
#include "game/battle/mk.h"

void 父难度滑块::on_enter_tree() {
    _自我读取();
    // Runs after the load, so a stored position is what reaches mk.
    if (auto* s = 滑块()) _同步滑块数据到全局模块(s->value());
}

void 父难度滑块::on_ready() {
    if (auto* s = 滑块()) s->drag_ended.connect([this](bool c) { _on_HSlider_drag_ended(c); }, this);
}

void 父难度滑块::_同步滑块数据到全局模块(double v) {
    Mk* m = mk();
    if (!m) return;
    if (难度名称 == "僵尸血量倍率") {
        // Exact positions only.
        for (int p = 1; p <= 6; ++p)
            if (v == p) m->僵尸血量倍率 = 血量倍率表[p - 1];
        return;
    }
    std::optional<int>* 设定 = 难度名称 == "障碍物数量" ? &m->障碍物数量
                               : 难度名称 == "出怪倍率"   ? &m->出怪倍率
                               : 难度名称 == "墓碑数量"   ? &m->墓碑数量
                                                          : nullptr;
    // NaN and infinity have no integer to round to, so they leave the setting as it was. Otherwise
    // halves round away from zero: 2.5 stores 3.
    if (设定 && std::isfinite(v)) *设定 = static_cast<int>(std::lround(v));
}

void 父难度滑块::_on_HSlider_drag_ended(bool) {
    if (auto* s = 滑块()) _同步滑块数据到全局模块(s->value());
    _自我保存();
}
