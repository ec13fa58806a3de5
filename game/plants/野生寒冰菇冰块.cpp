/*
 * Frees the ice block when its child timer runs out.
 */
#include "game/plants/野生寒冰菇冰块.h"

#include "engine/core/Timer.h"

void 野生寒冰菇冰块::on_ready() {
    if (auto* t = get<eng::Timer>("消失时钟")) t->timeout.connect([this] { queue_free(); }, this);
}
