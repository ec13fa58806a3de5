/*
 * Binds action names to keys and mouse buttons and looks them up both ways: matches asks whether
 * an event belongs to one action, actions_of lists every action an event triggers. Motion and text
 * events match nothing.
 */
#include "engine/core/Input.h"

namespace eng {

InputMap::InputMap() {
    bind_button("sbzj", MouseButton::Left);
    bind_button("sbyj", MouseButton::Right);
    bind_key("esc", "Escape");
    for (const char* k : {"1", "2", "3", "4"}) bind_key(k, k);
}

void InputMap::bind_key(const std::string& action, const std::string& key) { keys_[action].insert(key); }
void InputMap::bind_button(const std::string& action, MouseButton b) { buttons_[action].insert(b); }

// Ignores pressed, so press and release of a bound key both match; is_action_pressed adds that
// test.
bool InputMap::matches(const InputEvent& ev, const std::string& action) const {
    if (ev.type == InputEvent::Type::MouseButton) {
        auto it = buttons_.find(action);
        return it != buttons_.end() && it->second.count(ev.button);
    }
    if (ev.type == InputEvent::Type::Key) {
        auto it = keys_.find(action);
        return it != keys_.end() && it->second.count(ev.key);
    }
    return false;
}

std::vector<std::string> InputMap::actions_of(const InputEvent& ev) const {
    std::vector<std::string> out;
    if (ev.type == InputEvent::Type::MouseButton) {
        // Scans every action, as one button may be bound to several; out comes in name order.
        for (auto& [a, set] : buttons_)
            if (set.count(ev.button)) out.push_back(a);
    } else if (ev.type == InputEvent::Type::Key) {
        for (auto& [a, set] : keys_)
            if (set.count(ev.key)) out.push_back(a);
    }
    return out;
}

bool InputEvent::is_action(const std::string& action) const { return input_map().matches(*this, action); }

InputMap& input_map() {
    static InputMap map;
    return map;
}

} // namespace eng
