#pragma once
// The endless level: rounds of six waves on the wave runner; every group is picked by the round
// counter `轮数` (waves 1 to 4: round 0, 1, 2 or above; wave 5 and the horde: round 0 or above, the
// horde being list S10 once per round). The final wave's window ends the round and goes back to card
// choice; the round after it starts by day again.
#include <string>
#include <vector>

#include "game/levels/波次关卡.h"

/// Keys of wave w's group in round r, in call order.
std::vector<std::string> 无尽组(int 波次, bool 组A, int 轮数);

class 无尽关卡 : public 波次关卡 {
    ENG_NODE(无尽关卡)
public:
    explicit 无尽关卡(const 关卡记录& r) : 波次关卡(r) {}

protected:
    无尽关卡(const 无尽关卡&) = default;
    std::vector<std::string> 组键(int 波次, bool 组A) const override { return 无尽组(波次, 组A, 轮数); }
};
