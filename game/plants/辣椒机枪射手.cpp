/*
 * Drops one cell of fire where the plant stood when it is hidden.
 */
#include "game/plants/辣椒机枪射手.h"

#include "game/battle/mk.h"

void 辣椒机枪射手::on_hidden() {
    if (!visible()) _原地释放一格火焰();
}

void 辣椒机枪射手::_原地释放一格火焰() {
    Mk* m = mk();
    eng::Node* 场景 = m ? m->场景.get() : nullptr;
    if (!场景) return;
    auto made = m->实例化({一格火焰});
    auto* 火 = dynamic_cast<eng::Node2D*>(made.get());
    if (!火) return;
    // Read first but applied after add_child, because a global position depends on the parent.
    eng::Vec2 在 = global_position();
    场景->add_child(std::move(made));
    火->set_global_position(在);
}
