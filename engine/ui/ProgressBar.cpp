/*
 * Turns a value into a filled fraction of the bar and draws it in layers: background, fill, then
 * overlay. ratio gives the fraction, fill_rect makes it a rectangle for the chosen direction, and
 * rebuild_look draws from that. set_value sends value_changed when the clamped value differs,
 * while set_range adjusts the value silently.
 */
#include "engine/ui/ProgressBar.h"

#include <algorithm>

namespace eng {

ProgressBar::ProgressBar(std::string name, Vec2 size) : SelfDrawn<Control>(std::move(name)) {
    mouse_filter = MouseFilter::Ignore;
    set_size(size);
    refresh();
}

void ProgressBar::set_value(double v) {
    v = std::clamp(v, min_, std::max(min_, max_));
    if (v == value_) return;
    value_ = v;
    refresh();
    value_changed.emit(value_);
}

void ProgressBar::set_range(double min, double max) {
    min_ = min;
    max_ = std::max(min, max);
    value_ = std::clamp(value_, min_, max_);
    refresh();
}

double ProgressBar::ratio() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0; }

Rect2 ProgressBar::fill_rect() const {
    double r = ratio();
    Vec2 s = size();
    switch (fill_mode_) {
    case Fill::LeftToRight: return {0, 0, s.x * r, s.y};
    // At ratio 0.25 a 150-wide bar gets x = 112.5 and width 37.5, so the fill stays against the
    // right edge.
    case Fill::RightToLeft: return {s.x * (1 - r), 0, s.x * r, s.y};
    case Fill::TopToBottom: return {0, 0, s.x, s.y * r};
    case Fill::BottomToTop: return {0, s.y * (1 - r), s.x, s.y * r};
    }
    return {};
}

void ProgressBar::rebuild_look() {
    look = Look{};
    if (back_look_.empty()) look.rect({{0, 0}, size()}, back_color_);
    else look = back_look_;
    Rect2 f = fill_rect();
    if (f.size.x > 0 && f.size.y > 0) {
        if (fill_look_.empty()) {
            look.rect(f, fill_color_);
        } else {
            // Map the full bar onto the filled part.
            Vec2 full = size();
            Vec2 k{full.x > 0 ? f.size.x / full.x : 0, full.y > 0 ? f.size.y / full.y : 0};
            auto map = [&](Vec2 p) { return f.pos + p * k; };
            // Taken by value, as the mapping changes each shape and fill_look_ must stay at
            // full-bar scale for the next rebuild. At ratio 0.25, left to right, k is (0.25, 1)
            // and a point at x = 100 moves to 25.
            for (Shape sh : fill_look_.shapes) {
                sh.pos = map(sh.pos);
                // Rect sizes and ellipse radii squeeze too; circles and text keep their size.
                if (sh.kind == ShapeKind::Rect || sh.kind == ShapeKind::RoundRect || sh.kind == ShapeKind::Ellipse)
                    sh.size = sh.size * k;
                for (auto& p : sh.points) p = map(p);
                look.shapes.push_back(std::move(sh));
            }
        }
    }
    for (auto& s : overlay_.shapes) look.shapes.push_back(s);
}

} // namespace eng
