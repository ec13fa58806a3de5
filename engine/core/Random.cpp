/*
 * Draws unbiased integers from the 64-bit generator and turns its state into text and back.
 */
#include "engine/core/Random.h"

#include <sstream>

#include "engine/core/Log.h"

namespace eng {

size_t Random::index(size_t n) {
    if (n <= 1) return 0;
    // Rejection keeps every index equally likely (no modulo bias).
    const uint64_t bound = static_cast<uint64_t>(n);
    // The largest usable multiple of bound: for 6 the remainder is 3, so the top four raw values
    // are drawn again.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    uint64_t r;
    do r = gen_(); while (r >= limit);
    return static_cast<size_t>(r % bound);
}

int64_t Random::randi_range(int64_t a, int64_t b) {
    if (a > b) std::swap(a, b);
    // Unsigned arithmetic holds spans wider than int64_t; for the full range, span + 1 would wrap
    // to 0.
    const uint64_t span = static_cast<uint64_t>(b) - static_cast<uint64_t>(a);
    if (span == UINT64_MAX) return static_cast<int64_t>(gen_());
    const uint64_t bound = span + 1;
    const uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    uint64_t r;
    do r = gen_(); while (r >= limit);
    return static_cast<int64_t>(static_cast<uint64_t>(a) + r % bound);
}

std::string Random::state() const {
    std::ostringstream out;
    out << gen_;
    return out.str();
}

bool Random::set_state(const std::string& s) {
    std::istringstream in(s);
    // Parsed into a temporary, so bad text leaves gen_ untouched.
    std::mt19937_64 g;
    in >> g;
    if (in.fail()) return false;
    gen_ = g;
    return true;
}

void Random::log_empty_pick() { log_line("Random::pick: the list is empty"); }

} // namespace eng
