#pragma once
// A bar filled in proportion to its value between min and max, in one of four directions.
// It ignores the mouse, so HUD bars over buttons and cards do not block them.
#include "engine/ui/SelfDrawn.h"
#include "engine/ui/Theme.h"

namespace eng {

class ProgressBar : public SelfDrawn<Control> {
    ENG_NODE(ProgressBar)
public:
    enum class Fill { LeftToRight, RightToLeft, TopToBottom, BottomToTop };

    explicit ProgressBar(std::string name = "ProgressBar", Vec2 size = {150, 16});

    /// The value is kept within [min, max].
    void set_value(double v);
    double value() const { return value_; }
    void set_range(double min, double max);
    double min_value() const { return min_; }
    double max_value() const { return max_; }
    /// 0..1, how full the bar is.
    double ratio() const;
    void set_fill_mode(Fill f) { fill_mode_ = f; refresh(); }
    Fill fill_mode() const { return fill_mode_; }
    void set_colors(Color fill, Color background) { fill_color_ = fill; back_color_ = background; refresh(); }
    /// Replaces the plain background (shapes over the whole bar, local coordinates).
    void set_background_look(Look l) { back_look_ = std::move(l); refresh(); }
    /// Replaces the plain fill: shapes drawn for a full bar, squeezed into the filled part.
    void set_fill_look(Look l) { fill_look_ = std::move(l); refresh(); }
    /// Drawn over the bar (a frame, marks); empty by default.
    void set_overlay(Look l) { overlay_ = std::move(l); refresh(); }
    /// The filled part in local coordinates.
    Rect2 fill_rect() const;

    Signal<double> value_changed;

protected:
    void rebuild_look() override;

private:
    double min_ = 0, max_ = 100, value_ = 0;
    Fill fill_mode_ = Fill::LeftToRight;
    Color fill_color_ = ui_theme::kFill;
    Color back_color_ = ui_theme::kTrack;
    Look back_look_, fill_look_, overlay_;
};

} // namespace eng
