#pragma once
// The ice block a frozen plant stands in (the wild ice-shroom's freeze, the freeze waves): it goes
// by itself when its timer "消失时钟" fires (5 s).
#include <string>

#include "engine/core/Node2D.h"

class 野生寒冰菇冰块 : public eng::Node2D {
    ENG_NODE(野生寒冰菇冰块)
public:
    explicit 野生寒冰菇冰块(std::string name = "野生寒冰菇冰块") : eng::Node2D(std::move(name)) {}
    static constexpr double 时长 = 5.0;

protected:
    野生寒冰菇冰块(const 野生寒冰菇冰块&) = default;
    void on_ready() override;
};
