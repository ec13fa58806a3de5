#pragma once
// A box that a press ticks or unticks (on the press itself, so the release is free for saving).
// Shows the ticked or unticked look; without looks of its own it draws a box, a tick and its text.
#include <string>

#include "engine/ui/SelfDrawn.h"
#include "engine/ui/Theme.h"

namespace eng {

class CheckBox : public SelfDrawn<BaseButton> {
    ENG_NODE(CheckBox)
public:
    explicit CheckBox(std::string name = "CheckBox", std::string text = "", Vec2 size = {32, 32});

    bool ticked() const { return button_pressed(); }
    /// Sends toggled when the state changes.
    void set_ticked(bool on) { set_button_pressed(on); refresh(); }
    void set_looks(Look ticked, Look unticked);
    const std::string& text() const { return text_; }
    void set_text(std::string t) { text_ = std::move(t); refresh(); }
    double font_size = ui_theme::kFontSize;

protected:
    void on_gui_input(InputEvent& ev) override;
    void rebuild_look() override;

private:
    Look ticked_look_, unticked_look_;
    std::string text_;
};

} // namespace eng
