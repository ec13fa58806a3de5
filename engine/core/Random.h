#pragma once
// The game's one seedable random source. (Interface stub: filled in by the utilities work.)
#include <cstdint>
#include <random>

namespace eng {
class Random {
public:
    explicit Random(uint64_t seed = 0x5eed) : gen_(seed) {}
    void seed(uint64_t s) { gen_.seed(s); }

private:
    std::mt19937_64 gen_;
};
} // namespace eng
