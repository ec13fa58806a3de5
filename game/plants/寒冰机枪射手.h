/*
 * Supplies a default node name and 名称 on top of 父茎和叶.
 */
#pragma once
// The snow gatling.
#include "game/plants/父植物.h"

class 寒冰机枪射手 : public 父茎和叶 {
    ENG_NODE(寒冰机枪射手)
public:
    explicit 寒冰机枪射手(std::string name = "寒冰机枪射手") : 父茎和叶(std::move(name)) { 名称 = "寒冰机枪射手"; }

protected:
    寒冰机枪射手(const 寒冰机枪射手&) = default;
};
