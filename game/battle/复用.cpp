/*
 * Copies the transform, colours, draw order and look of a template node onto a used one, leaving
 * its children untouched.
 */
#include "game/battle/复用.h"

namespace 复用 {

void 如新(eng::Node2D& 用过, const eng::Node2D& 原) {
    用过.set_position(原.position());
    用过.set_rotation(原.rotation());
    用过.set_scale(原.scale());
    用过.set_visible(原.visible());
    用过.set_modulate(原.modulate());
    用过.set_self_modulate(原.self_modulate());
    用过.set_z_index(原.z_index());
    用过.set_z_as_relative(原.z_as_relative());
    用过.look = 原.look;
}

} // namespace 复用
