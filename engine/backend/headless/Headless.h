#pragma once
// Headless backend: the engine with no window and no sound device, for tests and tools.
// A fixture builds a tree, injects input and steps whole frames.
#include <memory>

#include "engine/core/SceneTree.h"

namespace eng {

/// A scene tree with nothing attached to a screen; step it and read what happened.
struct HeadlessFixture {
    std::unique_ptr<SceneTree> tree = std::make_unique<SceneTree>();
    Node* root() { return tree->root(); }
    void step(int frames = 1) { tree->step_frames(frames); }
};

} // namespace eng
