/*
 * Sets only a name of its own; behaviour comes from 父茎和叶.
 */
#pragma once
// The gatling pea.
#include "game/plants/父植物.h"

class 机枪射手 : public 父茎和叶 {
    ENG_NODE(机枪射手)
public:
    explicit 机枪射手(std::string name = "机枪射手") : 父茎和叶(std::move(name)) { 名称 = "机枪射手"; }

protected:
    机枪射手(const 机枪射手&) = default;
};
