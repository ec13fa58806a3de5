#pragma once
// A line (or lines) of UTF-8 text in a box, aligned left, centre or right. It ignores the mouse.
#include <string>

#include "engine/ui/SelfDrawn.h"
#include "engine/ui/Theme.h"

namespace eng {

class Label : public SelfDrawn<Control> {
    ENG_NODE(Label)
public:
    explicit Label(std::string name = "Label", std::string text = "", double font_size = ui_theme::kFontSize);

    void set_text(std::string t);
    const std::string& text() const { return text_; }
    void set_font_size(double s) { font_size_ = s; refresh(); }
    double font_size() const { return font_size_; }
    void set_color(Color c) { color_ = c; refresh(); }
    Color color() const { return color_; }
    void set_align(TextAlign a) { align_ = a; refresh(); }
    TextAlign align() const { return align_; }
    /// Centres the text vertically in the box (otherwise it sits at the top).
    void set_vcenter(bool v) { vcenter_ = v; refresh(); }
    /// Sizes the box to the text.
    void fit_to_text();
    /// The text's own width at its size.
    double text_width() const;

protected:
    void rebuild_look() override;

private:
    std::string text_;
    double font_size_;
    Color color_ = ui_theme::kText;
    TextAlign align_ = TextAlign::Left;
    bool vcenter_ = false;
};

/// A plain background for windows and menus; by default it stops the mouse from reaching what lies below.
class Panel : public SelfDrawn<Control> {
    ENG_NODE(Panel)
public:
    explicit Panel(std::string name = "Panel", Vec2 size = {200, 150});
    void set_colors(Color fill, Color edge) { fill_ = fill; edge_ = edge; refresh(); }

protected:
    void rebuild_look() override;

private:
    Color fill_ = ui_theme::kPanel;
    Color edge_ = ui_theme::kPanelEdge;
};

} // namespace eng
