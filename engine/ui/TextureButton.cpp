/*
 * Picks a look for the button's current state and draws the caption over it. shown_ records the
 * state last drawn; input and the per-frame check compare it with draw_state and rebuild on a
 * difference.
 */
#include "engine/ui/TextureButton.h"

#include "engine/ui/TextMeasure.h"

namespace eng {

TextureButton::TextureButton(std::string name, Vec2 size) : SelfDrawn<BaseButton>(std::move(name)) {
    set_size(size);
    refresh();
}

void TextureButton::set_state_look(DrawState s, Look l) {
    looks_[static_cast<int>(s)] = std::move(l);
    refresh();
}

void TextureButton::rebuild_look() {
    shown_ = draw_state();
    const Look& own = looks_[static_cast<int>(shown_)];
    const Look& normal = looks_[static_cast<int>(DrawState::Normal)];
    if (!own.empty()) look = own;
    else if (!normal.empty()) look = normal;
    else {
        // Indexed by DrawState's numeric value, so the order here must match the enum.
        static constexpr Color kByState[4] = {ui_theme::kButton, ui_theme::kButtonHover, ui_theme::kButtonPressed,
                                              ui_theme::kButtonDisabled};
        look = Look{};
        look.round_rect({{0, 0}, size()}, ui_theme::kCorner, kByState[static_cast<int>(shown_)])
            .outlined(ui_theme::kPanelEdge, 1);
    }
    if (!text_.empty()) {
        // look is a copy by now, so the caption is not added to the stored state looks.
        add_text_in_box(look, {{0, 0}, size()}, text_, font_size,
                        shown_ == DrawState::Disabled ? ui_theme::kTextDim : text_color, TextAlign::Center);
    }
}

void TextureButton::on_gui_input(InputEvent& ev) {
    // The base class handles the event first, since that can change the state compared next.
    BaseButton::on_gui_input(ev);
    if (draw_state() != shown_) refresh();
}

void TextureButton::on_grab_cancelled() {
    BaseButton::on_grab_cancelled();
    refresh();
}

void TextureButton::on_process(double dt) {
    SelfDrawn<BaseButton>::on_process(dt);
    // Disabling or toggling from code changes the state without an event.
    if (draw_state() != shown_) refresh();
}

} // namespace eng
