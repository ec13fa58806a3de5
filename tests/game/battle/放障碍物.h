#pragma once
// A lawn obstacle (a cone unless told otherwise) put into a lawn cell's holder "障碍物", or under the
// cell itself as a lawn scene places one, at the cell's planting point, with the cell's row.
#include <string>

#include "engine/core/Resources.h"
#include "engine/core/SceneTree.h"
#include "game/scenes/障碍物模板.h"
#include "game/zombies/父障碍物.h"

inline 父障碍物* 放障碍物(eng::Node* 格子, bool 在容器里 = true, const std::string& 种类名 = "路障障碍物") {
    eng::Node* into = 在容器里 ? 格子->find_child_named("障碍物") : 格子;
    auto made = 格子->tree()->resources().instantiate(障碍物模板::路径(种类名));
    auto* o = into->add_child(std::unique_ptr<父障碍物>(dynamic_cast<父障碍物*>(made.release())));
    if (auto* f = dynamic_cast<战场对象*>(格子)) o->行数 = f->行数;
    if (auto* p = 格子->get<eng::Node2D>("种植位置")) o->set_global_position(p->global_position());
    return o;
}
