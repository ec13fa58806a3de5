#pragma once
// The small visual services of the global module: damage flash, hover highlight, hiding and showing.
#include "engine/core/Node2D.h"

/// Held by the global module `mk` (it derives from this); no state of its own.
struct Mk视觉效果 {
    virtual ~Mk视觉效果() = default;
};
