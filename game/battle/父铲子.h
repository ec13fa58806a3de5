#pragma once
// The shovel tool (kind "铲子") in its least form: the fused shovels made by the crafting table are
// shovels that sit in the crafting result and, restored, in the shovel slot. (Digging and the
// shovels' skills join here with the tool slots.)
#include <string>

#include "engine/core/Node2D.h"
#include "game/battle/战场对象.h"

class 父铲子 : public eng::Node2D, public 战场对象 {
    ENG_NODE(父铲子)
public:
    explicit 父铲子(std::string name = "铲子") : eng::Node2D(std::move(name)) { 类型 = "铲子"; }
    /// Shows the shovel slot's skill bar at the shovel's cooldown (the seed-bar restore calls it).
    virtual void _同步新铲子冷却时间() {}

protected:
    父铲子(const 父铲子&) = default;
};
