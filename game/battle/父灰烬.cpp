#include "game/battle/父灰烬.h"

父灰烬::父灰烬(std::string name) : eng::Node2D(std::move(name)) { 类型 = "灰烬"; }

void 父灰烬::on_ready() { 已过_ = 0; }

void 父灰烬::on_process(double delta) {
    if (持续时间 <= 0) return;
    已过_ += delta;
    // The blast fades as it burns out.
    set_self_modulate({1, 1, 1, static_cast<float>(std::max(0.0, 1.0 - 已过_ / 持续时间))});
    if (已过_ >= 持续时间) queue_free();
}
