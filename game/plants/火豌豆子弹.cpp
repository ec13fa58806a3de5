#include "game/plants/火豌豆子弹.h"

#include "game/battle/mk.h"

void 火豌豆子弹::_子弹碰撞僵尸后处理(eng::Node* 目标) {
    // The hit hides the pea first, so its flame comes where it struck.
    hide();
    父子弹::_子弹碰撞僵尸后处理(目标);
}

void 火豌豆子弹::on_hidden() {
    if (visible() || 已释放_) return;
    已释放_ = true;
    _释放火焰特效();
}

void 火豌豆子弹动画::on_ready() { set_speed_scale(Mk::子弹动画速度); }

void 火豌豆粒子::on_ready() {
    父灰烬::on_ready();
    if (auto* ap = get<eng::AnimationPlayer>("AnimationPlayer")) {
        ap->set_speed_scale(动画速度);
        if (ap->has_animation("火焰")) ap->play("火焰");
    }
    if (Mk* m = mk()) m->音效播放(m->火豌豆音效);
}
