#pragma once
// UI controls base and the GUI input stage. (Interface stub: filled in by the UI work.)
#include "engine/core/Input.h"
#include "engine/core/Node2D.h"

namespace eng {
class SceneTree;

class Gui {
public:
    /// Offers the event to the controls under the mouse; true when one consumed it.
    bool dispatch(InputEvent& ev, SceneTree& tree);
    /// Mouse entered/exited notices for controls.
    void update_hover(SceneTree& tree);
};
} // namespace eng
