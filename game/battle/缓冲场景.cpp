/*
 * Waits for the child timer, then changes to mk's level scene; with no path set, the timeout does
 * nothing.
 */
#include "game/battle/缓冲场景.h"

#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "game/battle/mk.h"

缓冲场景::缓冲场景(std::string name) : eng::Node2D(std::move(name)) {}

void 缓冲场景::on_ready() {
    if (auto* t = get<eng::Timer>("Timer")) t->timeout.connect([this] { _on_timer_timeout(); }, this);
}

void 缓冲场景::_on_timer_timeout() {
    Mk* m = mk();
    if (m && m->关卡场景路径 && tree()) tree()->change_scene(*m->关卡场景路径);
}
