#pragma once
// Writes surfaces as PNG files with libpng.
#include <string>

struct SDL_Surface;

namespace eng {

/// Saves `surface` (any pixel format) as an 8-bit RGBA PNG; false with a reason in `error`.
bool write_png(const std::string& path, SDL_Surface* surface, std::string* error = nullptr);

} // namespace eng
