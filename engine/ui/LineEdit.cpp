/*
 * Edits one line of text held as UTF-8 bytes, with the caret as a byte offset into it. Public
 * positions and lengths are in code points, and the utf8 helpers convert between the two so that
 * cuts and moves land on character boundaries. Typing and deleting change text_ and caret_
 * together, redraw, then send text_changed; set_text redraws without sending it.
 */
#include "engine/ui/LineEdit.h"

#include <algorithm>

#include "engine/ui/TextMeasure.h"
#include "engine/ui/Utf8.h"

namespace eng {

LineEdit::LineEdit(std::string name, Vec2 size) : SelfDrawn<Control>(std::move(name)) {
    set_size(size);
    focus_on_click = true;
    refresh();
}

void LineEdit::set_text(std::string t) {
    // The limit counts code points but resize takes bytes: a limit of 2 on "héllo" keeps 3 bytes,
    // since the é takes two.
    if (max_length_ > 0) t.resize(utf8::offset_of(t, max_length_));
    text_ = std::move(t);
    caret_ = text_.size();
    refresh();
}

void LineEdit::set_max_length(size_t n) {
    max_length_ = n;
    if (n > 0 && utf8::length(text_) > n) {
        text_.resize(utf8::offset_of(text_, n));
        // Both the old caret and the new end are code-point boundaries, so the smaller one is too.
        caret_ = std::min(caret_, text_.size());
        text_changed.emit(text_);
    }
    refresh();
}

size_t LineEdit::caret() const { return utf8::length(std::string_view(text_).substr(0, caret_)); }

void LineEdit::set_caret(size_t i) {
    caret_ = utf8::offset_of(text_, i);
    refresh();
}

void LineEdit::insert_text(const std::string& in) {
    // Control characters (a pasted newline, a tab) have no place in a single line.
    std::string clean;
    // Bytes of multi-byte characters are 0x80 or higher and pass this test; without the cast they
    // could be negative and be dropped.
    for (char c : in)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) clean += c;
    if (max_length_ > 0) {
        // Unsigned subtraction would wrap if the text were longer than the limit, so that case
        // counts as no room.
        size_t room = max_length_ > utf8::length(text_) ? max_length_ - utf8::length(text_) : 0;
        clean.resize(utf8::offset_of(clean, room));
    }
    if (clean.empty()) return;
    text_.insert(caret_, clean);
    caret_ += clean.size();
    refresh();
    text_changed.emit(text_);
}

void LineEdit::on_gui_input(InputEvent& ev) {
    if (ev.type == InputEvent::Type::MouseButton) {
        if (ev.pressed && ev.button == MouseButton::Left) {
            // Caret to the nearest gap between characters under the click.
            double x = local_pos_of(ev).x - ui_theme::kPadding;
            size_t best = text_.size();
            double prev_w = 0;
            for (size_t i = 0; i < text_.size(); i = utf8::next(text_, i)) {
                double w = text_width(std::string_view(text_).substr(0, utf8::next(text_, i)), font_size);
                // With characters 9.6 wide, x = 12 is past the first midpoint, 4.8, but not the
                // second, 14.4, so the caret goes after the first character.
                if (x < (prev_w + w) / 2) { best = i; break; }
                prev_w = w;
            }
            caret_ = best;
            refresh();
        }
        accept_event();
        return;
    }
    // Caret placement by mouse is handled above, so it still works in a read-only box; keys and
    // typed text do not.
    if (!editable_) return;
    if (ev.type == InputEvent::Type::Text) {
        accept_event();
        insert_text(ev.text);
        return;
    }
    if (ev.type != InputEvent::Type::Key || !ev.pressed) return;
    if (ev.key == "Left") {
        caret_ = utf8::prev(text_, caret_);
    } else if (ev.key == "Right") {
        caret_ = utf8::next(text_, caret_);
    } else if (ev.key == "Home") {
        caret_ = 0;
    } else if (ev.key == "End") {
        caret_ = text_.size();
    } else if (ev.key == "Backspace") {
        accept_event();
        if (caret_ == 0) return;
        size_t from = utf8::prev(text_, caret_);
        text_.erase(from, caret_ - from);
        caret_ = from;
        refresh();
        text_changed.emit(text_);
        return;
    } else if (ev.key == "Delete") {
        accept_event();
        if (caret_ >= text_.size()) return;
        text_.erase(caret_, utf8::next(text_, caret_) - caret_);
        refresh();
        text_changed.emit(text_);
        return;
    } else if (ev.key == "Return" || ev.key == "Keypad Enter") {
        accept_event();
        text_submitted.emit(text_);
        return;
    } else {
        return;
    }
    accept_event();
    refresh();
}

void LineEdit::rebuild_look() {
    look = Look{};
    Vec2 s = size();
    look.rect({{0, 0}, s}, ui_theme::kField).outlined(has_focus() ? ui_theme::kFocusEdge : ui_theme::kFieldEdge, 2);
    double lh = line_height(font_size);
    // The same centring as add_text_in_box uses for one line, so the caret stands level with the
    // text.
    double y = (s.y - lh) / 2;
    Rect2 box{ui_theme::kPadding, 0, std::max(0.0, s.x - 2 * ui_theme::kPadding), s.y};
    if (text_.empty() && !placeholder_.empty())
        add_text_in_box(look, box, placeholder_, font_size, ui_theme::kTextDim, TextAlign::Left);
    else if (!text_.empty())
        add_text_in_box(look, box, text_, font_size, ui_theme::kText, TextAlign::Left);
    if (has_focus() && editable_) {
        double cx = ui_theme::kPadding + text_width(std::string_view(text_).substr(0, caret_), font_size);
        look.line({{cx, y + 2}, {cx, y + lh - 2}}, ui_theme::kText, 1.5);
    }
}

} // namespace eng
