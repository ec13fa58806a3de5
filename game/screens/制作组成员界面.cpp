/*
 * Scrolls by elapsed time, not frames: 560 to -600 at 50 per second takes 23.2 s.
 */
#include "game/screens/制作组成员界面.h"

void 制作组成员界面::on_process(double delta) {
    auto* content = get<eng::Node2D>("内容");
    if (!content) return;
    double y = content->position().y - 滚动速度 * delta;
    if (y < -内容高度) y = 起点;
    content->set_position({content->position().x, y});
}
