#pragma once
// The triple-shot shooter: three peas a cycle.
#include "game/plants/父植物.h"

class 三发射手 : public 父茎和叶 {
    ENG_NODE(三发射手)
public:
    explicit 三发射手(std::string name = "三发射手") : 父茎和叶(std::move(name)) { 名称 = "三发射手"; }

protected:
    三发射手(const 三发射手&) = default;
};
