#pragma once
// The game's one seedable random source. Every mapping from raw bits to numbers is our own, so a
// seed gives the same sequence with every compiler and standard library.
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class Random {
public:
    explicit Random(uint64_t seed = 0x5eed) : gen_(seed) {}
    /// Restarts the sequence from `s`.
    void seed(uint64_t s) { gen_.seed(s); }

    /// A uniform 32-bit value.
    uint32_t randi() { return static_cast<uint32_t>(gen_() >> 32); }
    /// A uniform integer in [a, b], both ends included; the ends may come in either order.
    int64_t randi_range(int64_t a, int64_t b);
    /// A uniform real in [0, 1).
    double randf() { return static_cast<double>(gen_() >> 11) * 0x1.0p-53; }
    /// A uniform real between a and b (b itself is never drawn when a < b).
    double randf_range(double a, double b) { return a + (b - a) * randf(); }
    /// A uniform index in [0, n); 0 when n is 0.
    size_t index(size_t n);

    /// A uniformly chosen element; an empty list prints a line and gives a default value.
    template <class T>
    T pick(const std::vector<T>& v) {
        if (v.empty()) { log_empty_pick(); return T{}; }
        return v[index(v.size())];
    }
    /// Shuffles in place (Fisher-Yates), every order equally likely.
    template <class T>
    void shuffle(std::vector<T>& v) {
        for (size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[index(i)]);
    }

    /// The full generator state as text, to resume the exact sequence later.
    std::string state() const;
    /// Restores a state from `state()`; false (and unchanged) when the text is not one.
    bool set_state(const std::string& s);

private:
    static void log_empty_pick();
    std::mt19937_64 gen_;
};

} // namespace eng
