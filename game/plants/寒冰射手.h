#pragma once
// The snow pea: slows what it hits.
#include "game/plants/父植物.h"

class 寒冰射手 : public 父茎和叶 {
    ENG_NODE(寒冰射手)
public:
    explicit 寒冰射手(std::string name = "寒冰射手") : 父茎和叶(std::move(name)) { 名称 = "寒冰射手"; }

protected:
    寒冰射手(const 寒冰射手&) = default;
};
