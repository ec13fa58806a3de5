#pragma once
// The small-puff bowling shooter: small balls at a quicker pace.
#include "game/plants/父植物.h"

class 小喷豌豆射手 : public 父茎和叶 {
    ENG_NODE(小喷豌豆射手)
public:
    explicit 小喷豌豆射手(std::string name = "小喷豌豆射手") : 父茎和叶(std::move(name)) { 名称 = "小喷豌豆射手"; }

protected:
    小喷豌豆射手(const 小喷豌豆射手&) = default;
};
