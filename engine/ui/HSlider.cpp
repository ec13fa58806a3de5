/*
 * Converts between pointer positions and values for a draggable track. Mouse input goes through
 * value_at, which turns a local x into a stepped value, then set_value, which redraws and notifies
 * if that value is new. x_of does the reverse to place the grabber. A drag lasts from a left press
 * until release or loss of the grab, and both finish in end_drag.
 */
#include "engine/ui/HSlider.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// The grabber's width; the track's usable length is the width minus it, so both ends are reachable.
constexpr double kGrabberW = 12;
} // namespace

HSlider::HSlider(std::string name, Vec2 size) : SelfDrawn<Control>(std::move(name)) {
    set_size(size);
    refresh();
}

double HSlider::snapped(double v) const {
    if (std::isnan(v)) v = min_;
    // Steps count from min_ and the clamp comes last, so the maximum is reachable off the grid:
    // with range 0 to 10 and step 4, 9 gives 8, while 10 rounds up to 12 and is cut to 10.
    if (step_ > 0) v = min_ + std::round((v - min_) / step_) * step_;
    return std::clamp(v, min_, max_);
}

void HSlider::set_value(double v) {
    v = snapped(v);
    if (v == value_) return;
    value_ = v;
    refresh();
    value_changed.emit(value_);
}

void HSlider::set_value_no_signal(double v) {
    value_ = snapped(v);
    refresh();
}

void HSlider::set_range(double min, double max) {
    min_ = min;
    max_ = std::max(min, max);
    set_value(value_);
}

double HSlider::value_at(double local_x) const {
    // The lower bound keeps the division valid when the control is no wider than its grabber. At
    // width 160 the track is 148, so x = 80 gives (80 - 6) / 148 = 0.5.
    double track = std::max(1e-9, size().x - kGrabberW);
    double r = std::clamp((local_x - kGrabberW / 2) / track, 0.0, 1.0);
    return snapped(min_ + r * (max_ - min_));
}

double HSlider::x_of(double value) const {
    double r = max_ > min_ ? (value - min_) / (max_ - min_) : 0.0;
    return kGrabberW / 2 + r * std::max(0.0, size().x - kGrabberW);
}

void HSlider::on_gui_input(InputEvent& ev) {
    if (ev.type == InputEvent::Type::MouseButton && ev.button == MouseButton::Left) {
        accept_event();
        if (ev.pressed) {
            if (dragging_) return;
            dragging_ = true;
            drag_start_value_ = value_;
            drag_started.emit();
            set_value(value_at(local_pos_of(ev).x));
        } else if (dragging_) {
            // The final position is applied before end_drag, which compares value_ with the value
            // at the press.
            set_value(value_at(local_pos_of(ev).x));
            end_drag();
        }
        return;
    }
    if (ev.type == InputEvent::Type::MouseMotion && dragging_) {
        accept_event();
        set_value(value_at(local_pos_of(ev).x));
    }
}

void HSlider::on_grab_cancelled() {
    if (dragging_) end_drag();
}

void HSlider::end_drag() {
    dragging_ = false;
    refresh();
    drag_ended.emit(value_ != drag_start_value_);
}

void HSlider::rebuild_look() {
    look = Look{};
    Vec2 s = size();
    double th = std::max(4.0, s.y * 0.3);
    double gx = x_of(value_);
    look.round_rect({0, (s.y - th) / 2, s.x, th}, th / 2, ui_theme::kTrack);
    look.round_rect({0, (s.y - th) / 2, gx, th}, th / 2, ui_theme::kFill);
    look.round_rect({gx - kGrabberW / 2, 0, kGrabberW, s.y}, 3,
                    dragging_ || is_hovered() ? ui_theme::kFocusEdge : ui_theme::kGrabber)
        .outlined(ui_theme::kFieldEdge, 1);
}

} // namespace eng
