#pragma once
// The repeater: two peas a cycle.
#include "game/plants/父植物.h"

class 双发射手 : public 父茎和叶 {
    ENG_NODE(双发射手)
public:
    explicit 双发射手(std::string name = "双发射手") : 父茎和叶(std::move(name)) { 名称 = "双发射手"; }

protected:
    双发射手(const 双发射手&) = default;
};
