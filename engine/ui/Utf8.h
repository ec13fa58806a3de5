#pragma once
// UTF-8 stepping for text boxes: moving and deleting go by whole code points, never by bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace eng::utf8 {

inline bool is_continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

/// Byte index of the code point after the one at `i` (s.size() at the end).
inline size_t next(std::string_view s, size_t i) {
    if (i >= s.size()) return s.size();
    ++i;
    while (i < s.size() && is_continuation(static_cast<unsigned char>(s[i]))) ++i;
    return i;
}

/// Byte index of the code point before `i` (0 at the start).
inline size_t prev(std::string_view s, size_t i) {
    if (i == 0) return 0;
    if (i > s.size()) i = s.size();
    --i;
    while (i > 0 && is_continuation(static_cast<unsigned char>(s[i]))) --i;
    return i;
}

/// Number of code points.
inline size_t length(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        if (!is_continuation(c)) ++n;
    return n;
}

/// Byte index where the code point number `n` starts (s.size() past the end).
inline size_t offset_of(std::string_view s, size_t n) {
    size_t i = 0;
    while (n-- > 0 && i < s.size()) i = next(s, i);
    return i;
}

/// Decodes the code point at `i` (U+FFFD for a broken sequence).
inline uint32_t decode(std::string_view s, size_t i) {
    auto b = [&](size_t k) { return k < s.size() ? static_cast<unsigned char>(s[k]) : 0u; };
    uint32_t c = b(i);
    if (c < 0x80) return c;
    if ((c & 0xE0) == 0xC0) return ((c & 0x1F) << 6) | (b(i + 1) & 0x3F);
    if ((c & 0xF0) == 0xE0) return ((c & 0x0F) << 12) | ((b(i + 1) & 0x3F) << 6) | (b(i + 2) & 0x3F);
    if ((c & 0xF8) == 0xF0)
        return ((c & 0x07) << 18) | ((b(i + 1) & 0x3F) << 12) | ((b(i + 2) & 0x3F) << 6) | (b(i + 3) & 0x3F);
    return 0xFFFD;
}

} // namespace eng::utf8
