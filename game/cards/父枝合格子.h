#pragma once
// A splice cell in a plant's splice panel "进化" in its least form: closing the panel frees these and
// nothing else. (Its offer, price and press join here with the splice recipes.)
#include <string>

#include "engine/core/Node2D.h"
#include "game/battle/战场对象.h"

class 父枝合格子 : public eng::Node2D, public 战场对象 {
    ENG_NODE(父枝合格子)
public:
    explicit 父枝合格子(std::string name = "父枝合格子") : eng::Node2D(std::move(name)) {}
    /// The plant it adds to the host (the splice card's plant, less 卡牌).
    std::string 格子植物名;

protected:
    父枝合格子(const 父枝合格子&) = default;
};
