/*
 * Counts a freeze in clock ticks held by the caller.
 */
#include "game/zombies/冻结计时.h"

#include "engine/core/Node2D.h"
#include "game/battle/mk.h"

bool 冻结计时一拍(eng::Node& 敌人, bool& 冻结状态, int& 冻结时间, int 结束时间) {
    if (!冻结状态) return false;
    if (冻结时间 == 0)
        if (Mk* m = mk()) m->音效播放(m->寒冰菇冻结音效);
    ++冻结时间;
    auto* 冰 = 敌人.get<eng::Node2D>("冰");
    if (冰) 冰->set_visible(true);
    // With an end of 5, ticks one to four stop here and the fifth lifts the freeze.
    if (冻结时间 < 结束时间) return false;
    if (冰) 冰->set_visible(false);
    冻结状态 = false;
    冻结时间 = 0;
    return true;
}
