#pragma once
// Property tweens bound to a node. (Interface stub: filled in by the tween work.)
#include "engine/core/Node.h"

namespace eng {
class SceneTree;

class Tween {
public:
    Tween(SceneTree* tree, Node* bound);
    /// Advances by `dt` game seconds when the bound node may process.
    void advance(double dt);
    /// Done, killed, or its node is gone: the tree drops it.
    bool finished() const;
    void kill() { killed_ = true; }

private:
    SceneTree* tree_;
    Ref<Node> bound_;
    bool killed_ = false;
};
} // namespace eng
