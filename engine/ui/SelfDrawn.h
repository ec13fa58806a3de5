#pragma once
// Shared by the controls that draw themselves: the look is rebuilt when a setter changes something,
// when the control enters the tree, its hover or focus changes, or its size changed since the last build.
#include <string>

#include "engine/core/Control.h"
#include "engine/ui/TextMeasure.h"

namespace eng {

/// Adds text aligned in `box` and centred in its height. Placed by its anchor, not handed the box,
/// so the renderer never wraps it when the real font runs a little wider than the estimate.
inline void add_text_in_box(Look& look, Rect2 box, const std::string& text, double font_size, Color color,
                            TextAlign align) {
    double lines = 1;
    for (char c : text) lines += c == '\n';
    double y = box.pos.y + (box.size.y - line_height(font_size) * lines) / 2;
    double x = align == TextAlign::Left ? box.pos.x
               : align == TextAlign::Center ? box.pos.x + box.size.x / 2
                                            : box.pos.x + box.size.x;
    look.text({x, y}, text, font_size, color, align);
}

template <class Base>
class SelfDrawn : public Base {
public:
    using Base::Base;
    /// Rebuilds the look now.
    void refresh() {
        built_size_ = this->size();
        rebuild_look();
    }

protected:
    SelfDrawn(const SelfDrawn&) = default;
    virtual void rebuild_look() = 0;
    void on_enter_tree() override {
        Base::on_enter_tree();
        refresh();
    }
    void on_process(double dt) override {
        Base::on_process(dt);
        if (this->size() != built_size_) refresh();
    }
    void on_hover_changed(bool h) override {
        Base::on_hover_changed(h);
        refresh();
    }
    void on_focus_changed(bool f) override {
        Base::on_focus_changed(f);
        refresh();
    }

private:
    Vec2 built_size_{-1, -1};
};

} // namespace eng
