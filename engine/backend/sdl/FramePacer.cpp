/*
 * Turns clock readings into a number of frames to run, by moving a due time forward one period at
 * a time. Stepping from the due time, not from `now`, keeps late calls from adding up to drift.
 */
#include "engine/backend/sdl/FramePacer.h"

namespace eng {

FramePacer::FramePacer(uint64_t ticks_per_second, double hz, int max_catch_up)
    : period_(static_cast<double>(ticks_per_second) / hz), max_catch_up_(max_catch_up) {}

int FramePacer::frames_due(uint64_t now) {
    double t = static_cast<double>(now);
    if (!started_) {
        started_ = true;
        next_ = t + period_;
        return 1;
    }
    int n = 0;
    while (t >= next_ && n < max_catch_up_) {
        ++n;
        next_ += period_;
    }
    // With period 20, a due time of 100 and a limit of 5, a call at 300 returns 5 and sets the
    // next due time to 320.
    if (t >= next_) next_ = t + period_;  // too far behind: drop the frames we cannot catch
    return n;
}

uint64_t FramePacer::ticks_until_next(uint64_t now) const {
    double t = static_cast<double>(now);
    return !started_ || t >= next_ ? 0 : static_cast<uint64_t>(next_ - t);
}

} // namespace eng
