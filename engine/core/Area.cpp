#include "engine/core/Area.h"

namespace eng {
void CollisionWorld::step(SceneTree&) {}
void CollisionWorld::dispatch_mouse(InputEvent&, SceneTree&) {}
void CollisionWorld::update_hover(SceneTree&) {}
} // namespace eng
