#pragma once
// The 胡子僵尸 of the common rig (its scene gives it its looks and values).
#include "game/zombies/父普通僵尸原版.h"

class 胡子僵尸 : public 父普通僵尸原版 {
    ENG_NODE(胡子僵尸)
public:
    explicit 胡子僵尸(std::string name = "胡子僵尸") : 父普通僵尸原版(std::move(name)) { 名称 = "胡子僵尸"; }

protected:
    胡子僵尸(const 胡子僵尸&) = default;
};
