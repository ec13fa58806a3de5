#pragma once
// The 路障僵尸 of the common rig (its scene gives it its looks and values).
#include "game/zombies/父普通僵尸原版.h"

class 路障僵尸 : public 父普通僵尸原版 {
    ENG_NODE(路障僵尸)
public:
    explicit 路障僵尸(std::string name = "路障僵尸") : 父普通僵尸原版(std::move(name)) { 名称 = "路障僵尸"; }

protected:
    路障僵尸(const 路障僵尸&) = default;
};
