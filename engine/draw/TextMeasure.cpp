/*
 * Sizes text with one program-wide measurer, set without a lock, or, while that is empty, by
 * decoding the UTF-8 and adding a guessed width per character.
 */
#include "engine/draw/TextMeasure.h"

namespace eng {

namespace {
TextMeasurer& measurer() {
    static TextMeasurer m;
    return m;
}

bool is_wide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}
} // namespace

char32_t next_code_point(const std::string& s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // A bad or cut-off sequence uses up one byte only, so decoding picks up at the next byte and a
    // caller's loop still advances.
    if (extra < 0 || (extra > 0 && i + extra >= s.size())) { ++i; return 0xFFFD; }
    // Keeps the lead byte's payload bits: E4 B8 AD gives 4, then 0x138, then 0x4E2D.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) { ++i; return 0xFFFD; }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    i += extra + 1;
    return cp;
}

Vec2 estimate_text_size(const std::string& utf8, double size) {
    double line = 0, widest = 0;
    int lines = 1;
    for (size_t i = 0; i < utf8.size();) {
        char32_t c = next_code_point(utf8, i);
        if (c == '\n') { widest = std::max(widest, line); line = 0; ++lines; continue; }
        line += is_wide(c) ? size : size * 0.55;
    }
    // The last line has no break to close it: "ab\nc" at size 10 gives 11 wide and 24 high.
    widest = std::max(widest, line);
    return {widest, lines * size * 1.2};
}

Vec2 measure_text(const std::string& utf8, double size) {
    auto& m = measurer();
    return m ? m(utf8, size) : estimate_text_size(utf8, size);
}

void set_text_measurer(TextMeasurer m) { measurer() = std::move(m); }

} // namespace eng
