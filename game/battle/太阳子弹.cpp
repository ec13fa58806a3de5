/*
 * Sends the projectile to the sun counter and adds its value on arrival. Both on_ready and a
 * contact with an area go through fly(), which ends the running tween first, so two flights never
 * pull at the node together.
 */
#include "game/battle/太阳子弹.h"

#include "engine/core/SceneTree.h"
#include "game/battle/mk.h"
#include "game/battle/太阳.h"

太阳子弹::太阳子弹(std::string name) : 父子弹(std::move(name)) {
    auto* area = make_child<eng::Area>("Area父子弹");
    area->add_child(eng::CollisionShape::circle(14));
    look = 太阳外观(14);
}

void 太阳子弹::on_ready() {
    // Replaces the projectile setup: no trajectory, no row, just the flight.
    if (auto* area = get<eng::Area>("Area父子弹"))
        area->area_entered.connect([this](eng::Area* a) { _on_area父子弹_area_entered(a); }, this);
    fly();
}

void 太阳子弹::_on_area父子弹_area_entered(eng::Area*) { fly(); }

void 太阳子弹::fly() {
    if (!tree()) return;
    if (flight_) flight_->kill();
    flight_ = tree()->create_tween(this);
    flight_->tween_property(this, &eng::Node2D::global_position, &eng::Node2D::set_global_position, kTarget, kFlight)
        ->set_trans(eng::Trans::Sine)
        ->set_ease(eng::Ease::InOut);
    flight_->tween_callback([this] {
        // queue_free() does not destroy the node at once, so this flag is what limits the pay to
        // one.
        if (paid_) return;
        paid_ = true;
        if (Mk* m = mk()) m->阳光值 += kValue;
        queue_free();
    });
}
