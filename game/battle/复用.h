#pragma once
// Putting back a kept node's drawing and transform state as its template built it, for the kinds
// whose freed nodes the registry hands out again (one-shot sounds, hit bursts).
#include "engine/core/Node2D.h"

namespace 复用 {
/// Position, rotation, scale, visibility, colours, draw order and look as `原` has them.
void 如新(eng::Node2D& 用过, const eng::Node2D& 原);
} // namespace 复用
