#include "engine/core/Tween.h"

namespace eng {
Tween::Tween(SceneTree* tree, Node* bound) : tree_(tree), bound_(bound) {}
void Tween::advance(double) {}
bool Tween::finished() const { return killed_ || !bound_.is_valid(); }
} // namespace eng
