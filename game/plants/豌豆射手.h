/*
 * Defines a plant that adds only its fixed 名称 to the base.
 */
#pragma once
// The pea shooter.
#include "game/plants/父植物.h"

class 豌豆射手 : public 父茎和叶 {
    ENG_NODE(豌豆射手)
public:
    explicit 豌豆射手(std::string name = "豌豆射手") : 父茎和叶(std::move(name)) { 名称 = "豌豆射手"; }

protected:
    豌豆射手(const 豌豆射手&) = default;
};
