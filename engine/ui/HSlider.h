#pragma once
// A horizontal slider: a value between min and max in steps, set by pressing and dragging along it.
// Every change of the value (mouse or code) sends value_changed; the end of a drag sends drag_ended.
#include "engine/ui/SelfDrawn.h"
#include "engine/ui/Theme.h"

namespace eng {

class HSlider : public SelfDrawn<Control> {
    ENG_NODE(HSlider)
public:
    explicit HSlider(std::string name = "HSlider", Vec2 size = {160, 20});

    /// Snapped to the step and kept within [min, max]; sends value_changed when it changes.
    void set_value(double v);
    /// The same without the notice.
    void set_value_no_signal(double v);
    double value() const { return value_; }
    void set_range(double min, double max);
    double min_value() const { return min_; }
    double max_value() const { return max_; }
    /// 0 = continuous.
    void set_step(double s) { step_ = s > 0 ? s : 0; set_value(value_); }
    double step() const { return step_; }
    bool is_dragging() const { return dragging_; }
    /// The value under a local x (the track spans the width minus the grabber).
    double value_at(double local_x) const;
    /// Local x of the grabber's centre for a value.
    double x_of(double value) const;

    Signal<double> value_changed;
    Signal<> drag_started;
    /// The drag ended; the argument says whether the value differs from when it began.
    Signal<bool> drag_ended;

protected:
    void on_gui_input(InputEvent& ev) override;
    void on_grab_cancelled() override;
    void rebuild_look() override;

private:
    double snapped(double v) const;
    void end_drag();
    double min_ = 0, max_ = 1, step_ = 0.01, value_ = 0;
    bool dragging_ = false;
    double drag_start_value_ = 0;
};

} // namespace eng
