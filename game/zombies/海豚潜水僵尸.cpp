/*
 * Puts two spawns in the rider's row and then removes it, so a second call stops at the deletion
 * test.
 */
#include "game/zombies/海豚潜水僵尸.h"

#include "game/battle/mk.h"
#include "game/battle/父游戏场景.h"

void 海豚潜水僵尸::_分身() {
    Mk* m = mk();
    auto* s = dynamic_cast<父游戏场景*>(m ? m->场景.get() : nullptr);
    if (!s || 已倒下 || is_queued_for_deletion()) return;
    const double x = global_position().x;
    s->_出怪固定位置("海豚潜水僵尸潜水分身", 行数, x);
    s->_出怪固定位置("海豚", 行数, x - 海豚偏移);
    _移除();
}
