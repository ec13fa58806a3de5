/*
 * Counts down the timed statuses through one shared counter.
 */
#include "game/zombies/敌人状态.h"

#include "engine/core/Node2D.h"
#include "game/battle/mk.h"

bool 敌人状态::到期(bool& 状态, int& 时间, int 结束) {
    // An inactive status is not counted. With an end of 3, two ticks return false and the third
    // resets and returns true.
    if (!状态 || ++时间 < 结束) return false;
    状态 = false;
    时间 = 0;
    return true;
}

bool 敌人状态::_冻结一拍(eng::Node& 本体) {
    if (!寒冰冻结状态) return false;
    if (寒冰冻结时间 == 0)
        if (Mk* m = mk()) m->音效播放(m->寒冰菇冻结音效);
    auto* 冰 = 本体.get<eng::Node2D>("冰");
    if (冰) 冰->set_visible(true);
    if (!到期(寒冰冻结状态, 寒冰冻结时间, 冻结结束时间)) return false;
    if (冰) 冰->set_visible(false);
    return true;
}
