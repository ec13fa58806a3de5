/*
 * Each player takes its playback speed from Mk when ready.
 */
#include "game/plants/动画基类.h"

#include "game/battle/mk.h"

void 父子弹动画::on_ready() { set_speed_scale(Mk::子弹动画速度); }
void 父植物动画::on_ready() { set_speed_scale(Mk::植物动画速度); }
void 父植物头动画::on_ready() { set_speed_scale(Mk::植物头动画速度); }
