#pragma once
// The in-battle menu button: a press, or the "esc" key, opens or closes the pause menu. It keeps
// working while the battle is paused, so the same button or key closes the menu again.
#include <string>

#include "engine/ui/TextureButton.h"

class 枝合版菜单按钮 : public eng::TextureButton {
    ENG_NODE(枝合版菜单按钮)
public:
    explicit 枝合版菜单按钮(std::string name = "枝合版菜单按钮", eng::Vec2 size = {110, 36})
        : eng::TextureButton(std::move(name), size) {
        set_process_mode(eng::ProcessMode::Always);
        set_process_input(true);
    }

protected:
    枝合版菜单按钮(const 枝合版菜单按钮&) = default;
    /// "esc" acts as a press of the button.
    void on_input(eng::InputEvent& ev) override {
        if (ev.type == eng::InputEvent::Type::Key && ev.is_action_pressed("esc")) {
            ev.handled = true;
            button_down.emit();
        }
    }
};
