/*
 * Turns one SDL event into at most one engine event, with nothing kept between calls. Mouse
 * positions go through the view fit, and keys go by name, so the tree sees neither window pixels
 * nor SDL key codes. An empty result means the event is to be dropped.
 */
#include "engine/backend/sdl/SdlInput.h"

namespace eng {

std::string key_name(SDL_Keycode key) {
    std::string n = SDL_GetKeyName(key);
    // Only a one-character name is lowered: "A" becomes "a", while "Escape" keeps its capital.
    if (n.size() == 1 && n[0] >= 'A' && n[0] <= 'Z') n[0] = static_cast<char>(n[0] - 'A' + 'a');
    return n;
}

namespace {
MouseButton button_of(Uint8 b) {
    switch (b) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    default: return MouseButton::None;
    }
}

// Held keys repeat only where repeating is editing; actions must not fire again.
bool repeats(SDL_Keycode k) {
    return k == SDLK_BACKSPACE || k == SDLK_DELETE || k == SDLK_LEFT || k == SDLK_RIGHT;
}
} // namespace

std::optional<InputEvent> translate_event(const SDL_Event& e, const ViewFit& fit) {
    InputEvent ev;
    switch (e.type) {
    case SDL_MOUSEMOTION:
        ev.type = InputEvent::Type::MouseMotion;
        ev.view_pos = fit.pixel_to_view({static_cast<double>(e.motion.x), static_cast<double>(e.motion.y)});
        return ev;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        ev.type = InputEvent::Type::MouseButton;
        ev.pressed = e.type == SDL_MOUSEBUTTONDOWN;
        ev.button = button_of(e.button.button);
        // Buttons other than left, right and middle are dropped here, before a position is worked
        // out.
        if (ev.button == MouseButton::None) return std::nullopt;
        ev.view_pos = fit.pixel_to_view({static_cast<double>(e.button.x), static_cast<double>(e.button.y)});
        return ev;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A held Backspace keeps arriving as presses, but a held Escape arrives once.
        if (e.key.repeat && !repeats(e.key.keysym.sym)) return std::nullopt;
        ev.type = InputEvent::Type::Key;
        ev.pressed = e.type == SDL_KEYDOWN;
        ev.key = key_name(e.key.keysym.sym);
        // SDL gives an empty name for a key it has no name for.
        if (ev.key.empty()) return std::nullopt;
        return ev;
    case SDL_TEXTINPUT:
        ev.type = InputEvent::Type::Text;
        ev.text = e.text.text;
        return ev;
    default:
        return std::nullopt;
    }
}

} // namespace eng
