#pragma once
// SDL events to engine input events, mouse positions mapped back through the view fit.
#include <SDL.h>

#include <optional>
#include <string>

#include "engine/core/Input.h"
#include "engine/draw/ViewFit.h"

namespace eng {

/// The engine's name of a key: SDL's name ("Escape", "Return", "Left", "1"), letters in lower case.
std::string key_name(SDL_Keycode key);
/// The event for the tree, or none for events the game does not take (key repeats of action keys...).
std::optional<InputEvent> translate_event(const SDL_Event& e, const ViewFit& window_fit);

} // namespace eng
