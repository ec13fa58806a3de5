#include "engine/core/Timer.h"

namespace eng {

namespace {
constexpr double kEpsilon = 1e-7;  // see the note on waits in SceneTree.cpp
}

Timer::Timer(std::string name, double wait_time, bool one_shot, bool autostart)
    : Node(std::move(name)), wait_time_(wait_time), one_shot_(one_shot), autostart_(autostart) {
    set_wants_time(true, /*early=*/true);
    set_process(false);
}

void Timer::on_enter_tree() {
    if (autostart_ && !running_) start();
}

void Timer::start(double t) {
    if (t > 0) wait_time_ = t;
    left_ = wait_time_;
    running_ = true;
}

void Timer::on_advance_time(double dt) {
    if (!running_ || paused_) return;
    left_ -= dt;
    // One frame can cover more than one period of a very short timer; it still fires once per frame.
    if (left_ > kEpsilon) return;
    if (one_shot_) {
        running_ = false;
        left_ = 0;
    } else {
        left_ += wait_time_;
        if (left_ <= kEpsilon) left_ = wait_time_;
    }
    timeout.emit();
}

} // namespace eng
