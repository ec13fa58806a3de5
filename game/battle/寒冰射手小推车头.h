#pragma once
// The snow-pea mower's head: a snow-pea head, which finds its row from its own height at every check.
#include "game/plants/父豌豆射手头.h"

class 寒冰射手小推车头 : public 父寒冰射手头 {
    ENG_NODE(寒冰射手小推车头)
public:
    explicit 寒冰射手小推车头(std::string name = "头") : 父寒冰射手头(std::move(name)) {}

protected:
    寒冰射手小推车头(const 寒冰射手小推车头&) = default;
};
