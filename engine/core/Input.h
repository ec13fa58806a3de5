#pragma once
// Input events and the action map. Backends and tests push raw events; the tree dispatches them
// at the start of a frame: global handlers, then UI controls, then area picking.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

enum class MouseButton { None, Left, Right, Middle };

struct InputEvent {
    enum class Type { MouseMotion, MouseButton, Key, Text };
    Type type = Type::MouseMotion;
    bool pressed = false;           // button or key down
    MouseButton button = MouseButton::None;
    std::string key;                // key name: "Escape", "1", "Backspace", "Left", "Return", "a" ...
    std::string text;               // Text events: UTF-8 typed or committed by the IME
    Vec2 view_pos;                  // mouse in view units (0..view size), camera not applied
    bool handled = false;           // a handler consumed it; later stages skip it

    /// Whether this event presses (or, with `released`, releases) the named action.
    bool is_action(const std::string& action) const;
    bool is_action_pressed(const std::string& action) const { return pressed && is_action(action); }
    bool is_action_released(const std::string& action) const { return !pressed && is_action(action); }
    bool is_mouse() const { return type == Type::MouseMotion || type == Type::MouseButton; }
};

/// Actions bound to mouse buttons and keys; the default map holds the game's actions.
class InputMap {
public:
    InputMap();
    void bind_key(const std::string& action, const std::string& key);
    void bind_button(const std::string& action, MouseButton b);
    bool matches(const InputEvent& ev, const std::string& action) const;
    /// Which actions an event triggers.
    std::vector<std::string> actions_of(const InputEvent& ev) const;

private:
    std::map<std::string, std::set<std::string>> keys_;
    std::map<std::string, std::set<MouseButton>> buttons_;
};

/// The map the engine uses; events consult it.
InputMap& input_map();

/// Live input state, updated as events are dispatched.
struct InputState {
    Vec2 mouse_view;                     // last mouse position in view units
    std::set<std::string> held_actions;  // actions currently held down
    bool is_action_held(const std::string& a) const { return held_actions.count(a) > 0; }
};

} // namespace eng
