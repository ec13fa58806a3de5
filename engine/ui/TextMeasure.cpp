/*
 * Measures text through an installed function, or by a per-character estimate while none is set.
 */
#include "engine/ui/TextMeasure.h"

#include <algorithm>

#include "engine/ui/Utf8.h"

namespace eng {

namespace {
TextMeasureFn& measure_fn() {
    // Being local, it is constructed on first use, so a measure can be installed even during
    // static initialisation.
    static TextMeasureFn fn;
    return fn;
}

bool is_wide(uint32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}
} // namespace

double estimate_text_width(std::string_view s, double font_size) {
    double widest = 0, line = 0;
    for (size_t i = 0; i < s.size(); i = utf8::next(s, i)) {
        uint32_t c = utf8::decode(s, i);
        // A newline adds no width of its own: at size 16, "abc" above "d" gives lines of 28.8 and
        // 9.6, so the result is 28.8.
        if (c == '\n') { widest = std::max(widest, line); line = 0; continue; }
        line += font_size * (is_wide(c) ? 1.0 : 0.6);
    }
    return std::max(widest, line);
}

double text_width(std::string_view s, double font_size) {
    auto& fn = measure_fn();
    return fn ? fn(s, font_size) : estimate_text_width(s, font_size);
}

void set_text_measure(TextMeasureFn fn) { measure_fn() = std::move(fn); }

} // namespace eng
