#pragma once
// The two mini plants without behaviour of their own: the mini wall-nut (the cell adds 2000 to its
// host's hit points when it attaches it) and the mini jalapeno.
#include "game/plants/父植物.h"

class 父迷你坚果头 : public 父迷你植物头 {
    ENG_NODE(父迷你坚果头)
public:
    explicit 父迷你坚果头(std::string name = "父迷你坚果头") : 父迷你植物头(std::move(name)) { 名称 = "父迷你坚果头"; }

protected:
    父迷你坚果头(const 父迷你坚果头&) = default;
};

class 父迷你火爆辣椒头 : public 父迷你植物头 {
    ENG_NODE(父迷你火爆辣椒头)
public:
    explicit 父迷你火爆辣椒头(std::string name = "父迷你火爆辣椒头") : 父迷你植物头(std::move(name)) {
        名称 = "父迷你火爆辣椒头";
    }

protected:
    父迷你火爆辣椒头(const 父迷你火爆辣椒头&) = default;
};
