#pragma once
// A tombstone: a plain scene object (not a plant) in a lawn cell's holder "墓碑". It rises out of the
// ground the first frame its row is set (lower in the top row) and then stands; the hammer and the
// grave buster remove it. Children (made by its scene): the picture "墓碑图" and the player
// "AnimationPlayer" ("出土", "出土_低矮").
#include <string>

#include "engine/core/Node2D.h"
#include "game/battle/战场对象.h"

class 父墓碑 : public eng::Node2D, public 战场对象 {
    ENG_NODE(父墓碑)
public:
    explicit 父墓碑(std::string name = "父墓碑");

protected:
    父墓碑(const 父墓碑&) = default;
    void on_process(double delta) override;
};
