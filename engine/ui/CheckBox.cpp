/*
 * Draws a tick box with its text and flips its state on the left press, rebuilding the look
 * through refresh() whenever looks or state change.
 */
#include "engine/ui/CheckBox.h"

#include "engine/ui/TextMeasure.h"

namespace eng {

CheckBox::CheckBox(std::string name, std::string text, Vec2 size)
    : SelfDrawn<BaseButton>(std::move(name)), text_(std::move(text)) {
    set_size(size);
    refresh();
}

void CheckBox::set_looks(Look ticked, Look unticked) {
    ticked_look_ = std::move(ticked);
    unticked_look_ = std::move(unticked);
    refresh();
}

void CheckBox::on_gui_input(InputEvent& ev) {
    bool press = ev.type == InputEvent::Type::MouseButton && ev.button == MouseButton::Left && ev.pressed &&
                 !disabled();
    // Held across the base handler, because a button_down listener may delete this box; the flip
    // happens only if it is still there.
    Ref<Node> self = ref();
    BaseButton::on_gui_input(ev);  // button_down first, then the flip
    if (press && self.is_valid()) set_ticked(!ticked());
}

void CheckBox::rebuild_look() {
    const Look& own = ticked() ? ticked_look_ : unticked_look_;
    // A look set for the current state replaces the drawn box and tick, but the text is still
    // added on top.
    if (!own.empty()) {
        look = own;
    } else {
        look = Look{};
        // The box is a square as high as the control, so a 32 by 32 control starts its text at 32
        // plus twice the padding.
        double b = size().y;
        look.rect({0, 0, b, b}, ui_theme::kField).outlined(is_hovered() ? ui_theme::kFocusEdge : ui_theme::kFieldEdge, 2);
        if (ticked())
            look.line({{b * 0.2, b * 0.5}, {b * 0.42, b * 0.75}, {b * 0.82, b * 0.22}}, ui_theme::kTick, b * 0.12);
    }
    if (!text_.empty()) {
        add_text_in_box(look, {size().y + ui_theme::kPadding * 2, 0, 0, size().y}, text_, font_size, ui_theme::kText,
                        TextAlign::Left);
    }
}

} // namespace eng
