#pragma once
// Collision areas and the collision world. (Interface stub: filled in by the collision work.)
#include "engine/core/Input.h"
#include "engine/core/Node2D.h"

namespace eng {
class SceneTree;

class CollisionWorld {
public:
    /// The collision step: overlaps, entered/exited notices, screen exits.
    void step(SceneTree& tree);
    /// Mouse press/release reaching areas under the mouse (input not consumed before).
    void dispatch_mouse(InputEvent& ev, SceneTree& tree);
    /// Mouse entered/exited notices for areas.
    void update_hover(SceneTree& tree);
};
} // namespace eng
