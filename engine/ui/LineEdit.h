#pragma once
// A single-line UTF-8 text box. A click gives it focus; then Text events (typed or committed by the
// IME) insert at the caret, Left/Right move by code point, Backspace deletes one code point before
// the caret, Delete the one after, Return sends text_submitted.
#include <string>

#include "engine/ui/SelfDrawn.h"
#include "engine/ui/Theme.h"

namespace eng {

class LineEdit : public SelfDrawn<Control> {
    ENG_NODE(LineEdit)
public:
    explicit LineEdit(std::string name = "LineEdit", Vec2 size = {200, 30});

    /// Replaces the text (cut to the max length), caret at its end; no text_changed.
    void set_text(std::string t);
    const std::string& text() const { return text_; }
    void set_placeholder(std::string p) { placeholder_ = std::move(p); refresh(); }
    const std::string& placeholder() const { return placeholder_; }
    /// In code points; 0 = unlimited. Typing beyond it is cut off.
    void set_max_length(size_t n);
    size_t max_length() const { return max_length_; }
    void set_editable(bool e) { editable_ = e; refresh(); }
    bool editable() const { return editable_; }
    /// Caret as a code-point index (0 = before the first character).
    size_t caret() const;
    void set_caret(size_t code_point_index);
    /// Inserts at the caret as typing does (text_changed when anything went in).
    void insert_text(const std::string& utf8);
    double font_size = ui_theme::kFontSize;

    Signal<const std::string&> text_changed;
    Signal<const std::string&> text_submitted;

protected:
    void on_gui_input(InputEvent& ev) override;
    void rebuild_look() override;

private:
    std::string text_;
    std::string placeholder_;
    size_t caret_ = 0;  // byte index, always on a code-point boundary
    size_t max_length_ = 0;
    bool editable_ = true;
};

} // namespace eng
