#pragma once
// Frame timing for the benchmarks: the thread's own CPU time, so a machine shared with other builds
// slows the figures less than a wall clock would.
#include <ctime>

namespace 帧计时 {
/// Milliseconds of CPU time this thread has used.
inline double 毫秒() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}
} // namespace 帧计时
