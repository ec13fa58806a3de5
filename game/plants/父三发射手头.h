#pragma once
// The triple-shot head: three projectiles each attack cycle, in the windows 1.2-1.3, 1.8-1.9 and
// 2.4-2.5 s, re-armed after each and at the cycle's start. Its projectiles carry the head's flags
// and camp but no row. Children: "AnimationPlayer", the muzzle "头/嘴", the timer "判断有僵尸时钟".
#include <string>
#include <vector>

#include "game/plants/射击窗口.h"

/// Its row comes from the row test alone, not from its body.
class 父三发射手头 : public 父窗口射手头 {
    ENG_NODE(父三发射手头)
public:
    explicit 父三发射手头(std::string name = "头") : 父窗口射手头(std::move(name)) {}

    static const std::vector<射击窗口>& 窗口();

    void _创建子弹();

protected:
    父三发射手头(const 父三发射手头&) = default;
    const std::vector<射击窗口>& 攻击窗口() const override { return 窗口(); }
    void _按序号发射(int) override { _创建子弹(); }
};

class 辣椒三发射手头 : public 父三发射手头 {
    ENG_NODE(辣椒三发射手头)
public:
    explicit 辣椒三发射手头(std::string name = "头") : 父三发射手头(std::move(name)) {}

protected:
    辣椒三发射手头(const 辣椒三发射手头&) = default;
};
