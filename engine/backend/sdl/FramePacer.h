#pragma once
// Paces fixed 60 Hz frames to a wall clock (SDL_GetPerformanceCounter ticks), whatever vsync does.
// After a stall it catches up by a few frames at most and lets the rest go.
#include <cstdint>

namespace eng {

class FramePacer {
public:
    explicit FramePacer(uint64_t ticks_per_second, double hz = 60.0, int max_catch_up = 5);
    /// Frames to run now; the first call starts the clock and runs one.
    int frames_due(uint64_t now);
    /// Ticks until the next frame is due (0 when one is due already).
    uint64_t ticks_until_next(uint64_t now) const;

private:
    double period_;
    int max_catch_up_;
    double next_ = 0;
    bool started_ = false;
};

} // namespace eng
