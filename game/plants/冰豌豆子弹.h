#pragma once
// The ice pea (its scene sets the slow); also the base of the ice spike.
#include "game/battle/父子弹.h"

class 父冰豌豆子弹 : public 父子弹 {
    ENG_NODE(父冰豌豆子弹)
public:
    explicit 父冰豌豆子弹(std::string name = "冰豌豆子弹") : 父子弹(std::move(name)) {}

protected:
    父冰豌豆子弹(const 父冰豌豆子弹&) = default;
};
