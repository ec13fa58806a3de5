/*
 * The first hiding of a pea releases its fire effect; later ones do nothing.
 */
#include "game/plants/火豌豆子弹.h"

#include "game/battle/mk.h"

void 火豌豆子弹::on_hidden() {
    if (visible() || 已释放_) return;
    已释放_ = true;
    _释放火焰特效();
}

void 火豌豆子弹动画::on_ready() { set_speed_scale(Mk::子弹动画速度); }

void 火豌豆粒子::on_ready() {
    父火爆辣椒爆炸::on_ready();
    if (Mk* m = mk()) m->音效播放(m->火豌豆音效);
}
