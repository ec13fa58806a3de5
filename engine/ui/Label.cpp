/*
 * Draws text, and a plain bordered panel, by rebuilding the look whenever a setter runs. Changing
 * the text or font size leaves the box as it is; fit_to_text has to be called to resize it.
 */
#include "engine/ui/Label.h"

#include <algorithm>

#include "engine/ui/TextMeasure.h"

namespace eng {

Label::Label(std::string name, std::string text, double font_size)
    : SelfDrawn<Control>(std::move(name)), text_(std::move(text)), font_size_(font_size) {
    mouse_filter = MouseFilter::Ignore;
    // An empty label is not fitted, so it keeps the size it already has.
    if (!text_.empty()) fit_to_text();
    refresh();
}

void Label::set_text(std::string t) {
    text_ = std::move(t);
    refresh();
}

double Label::text_width() const { return eng::text_width(text_, font_size_); }

void Label::fit_to_text() {
    size_t lines = 1 + static_cast<size_t>(std::count(text_.begin(), text_.end(), '\n'));
    set_size({text_width(), line_height(font_size_) * static_cast<double>(lines)});
    refresh();
}

void Label::rebuild_look() {
    look = Look{};
    if (text_.empty()) return;
    size_t lines = 1 + static_cast<size_t>(std::count(text_.begin(), text_.end(), '\n'));
    double h = line_height(font_size_) * static_cast<double>(lines);
    // Without vcenter_ the box is exactly as high as the text, so centring within it gives y = 0.
    add_text_in_box(look, {0, 0, size().x, vcenter_ ? size().y : h}, text_, font_size_, color_, align_);
}

Panel::Panel(std::string name, Vec2 size) : SelfDrawn<Control>(std::move(name)) {
    set_size(size);
    refresh();
}

void Panel::rebuild_look() {
    look = Look{};
    look.round_rect({{0, 0}, size()}, ui_theme::kCorner * 2, fill_).outlined(edge_, 2);
}

} // namespace eng
