#pragma once
// The starfruit's star (also the base of the starfruit puff-shroom's).
#include "game/battle/父子弹.h"

class 父杨桃子弹 : public 父子弹 {
    ENG_NODE(父杨桃子弹)
public:
    explicit 父杨桃子弹(std::string name = "杨桃子弹") : 父子弹(std::move(name)) {}

protected:
    父杨桃子弹(const 父杨桃子弹&) = default;
};
