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
    case Fill::RightToLeft: return {s.x * (1 - r), 0, s.x * r, s.y};
    case Fill::TopToBottom: return {0, 0, s.x, s.y * r};
    case Fill::BottomToTop: return {0, s.y * (1 - r), s.x, s.y * r};
    }
    return {};
}

void ProgressBar::rebuild_look() {
    look = Look{};
    look.rect({{0, 0}, size()}, back_color_);
    Rect2 f = fill_rect();
    if (f.size.x > 0 && f.size.y > 0) look.rect(f, fill_color_);
    for (auto& s : overlay_.shapes) look.shapes.push_back(s);
}

} // namespace eng
