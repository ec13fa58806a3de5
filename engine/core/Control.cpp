#include "engine/core/Control.h"

namespace eng {
bool Gui::dispatch(InputEvent&, SceneTree&) { return false; }
void Gui::update_hover(SceneTree&) {}
} // namespace eng
