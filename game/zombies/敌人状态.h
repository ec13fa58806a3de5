#pragma once
// The slow, freeze and charm every enemy body carries (zombies and lawn obstacles alike), and the
// ticks of its status clock that count them down. A class adds it beside its node base.
#include "engine/core/Math.h"

namespace eng {
class Node;
}

struct 敌人状态 {
    bool 寒冰减速状态 = false;
    int 寒冰减速时间 = 0;
    bool 寒冰冻结状态 = false;
    int 寒冰冻结时间 = 0;
    bool 魅惑状态 = false;
    int 魅惑时间 = 0;
    int 魅惑结束时间 = 3;
    /// 1 normally, the slow's factor while slowed, 0 frozen: what the moving ones move by.
    double 属性变速倍率 = 1;

    static constexpr int 减速结束时间 = 10, 冻结结束时间 = 5;
    static constexpr eng::Color 冻结染色 = eng::Color::rgb8(48, 101, 255, 255);
    static constexpr eng::Color 魅惑染色 = eng::Color::rgb8(179, 105, 255, 255);

    /// One tick of a running status: true on the tick its count reaches `结束`, which ends it
    /// (`状态` off, `时间` back to 0); nothing while it is off.
    static bool 到期(bool& 状态, int& 时间, int 结束);
    /// One tick of the slow; true on the tick it ends.
    bool _减速一拍() { return 到期(寒冰减速状态, 寒冰减速时间, 减速结束时间); }
    /// One tick of the charm; true on the tick it ends (a charm for good counts from far below).
    bool _魅惑一拍() { return 到期(魅惑状态, 魅惑时间, 魅惑结束时间); }
    /// One tick of the freeze on `本体`: the first plays the freeze sound, each shows its ice overlay
    /// "冰", and the last hides it. True on the last tick: the caller then lifts what the freeze held.
    bool _冻结一拍(eng::Node& 本体);
};
