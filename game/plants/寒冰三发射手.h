/*
 * Adds only a default node name and 名称 to what 父茎和叶 provides.
 */
#pragma once
// The snow triple-shot shooter.
#include "game/plants/父植物.h"

class 寒冰三发射手 : public 父茎和叶 {
    ENG_NODE(寒冰三发射手)
public:
    explicit 寒冰三发射手(std::string name = "寒冰三发射手") : 父茎和叶(std::move(name)) { 名称 = "寒冰三发射手"; }

protected:
    寒冰三发射手(const 寒冰三发射手&) = default;
};
