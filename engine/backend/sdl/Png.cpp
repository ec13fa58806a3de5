/*
 * Writes a surface to disk as a PNG, converting its pixels first if libpng cannot take their byte
 * order. Failures go through `fail`, which fills `error` when the caller gave one, and a converted
 * copy is freed on every path.
 */
#include "engine/backend/sdl/Png.h"

#include <SDL.h>
#include <png.h>

#include <cstdio>
#include <vector>

namespace eng {

bool write_png(const std::string& path, SDL_Surface* surface, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (!surface) return fail("no image");
    // Our own targets are ARGB8888 (bytes B,G,R,A): libpng swaps those itself; others are converted.
    const bool bgra = surface->format->format == SDL_PIXELFORMAT_ARGB8888 && SDL_BYTEORDER == SDL_LIL_ENDIAN;
    // On a little-endian machine ABGR8888 lies in memory as R, G, B, A, the order the PNG colour
    // type asks for.
    SDL_Surface* rgba = bgra ? surface : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    if (!rgba) return fail(SDL_GetError());
    auto release = [&] {
        if (rgba != surface) SDL_FreeSurface(rgba);
    };
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        release();
        return fail("cannot open " + path + " for writing");
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Made before `setjmp`, so a jump out of libpng cannot skip the vector's destructor.
    std::vector<png_bytep> rows(static_cast<size_t>(rgba->h));
    bool ok = png && info;
    // libpng reports errors by jumping back here, which ends the writing and goes on to the shared
    // clean-up below.
    if (ok && setjmp(png_jmpbuf(png))) ok = false;
    else if (ok) {
        png_init_io(png, f);
        // Flat shapes pack well even fast: one filter and light compression keep a shot quick.
        png_set_compression_level(png, 2);
        png_set_filter(png, 0, PNG_FILTER_SUB);
        png_set_IHDR(png, info, static_cast<png_uint_32>(rgba->w), static_cast<png_uint_32>(rgba->h), 8,
                     PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        for (int y = 0; y < rgba->h; ++y)
            rows[static_cast<size_t>(y)] = static_cast<png_bytep>(rgba->pixels) + y * rgba->pitch;
        png_write_info(png, info);
        // Must be set before the rows are written, or red and blue would change places.
        if (bgra) png_set_bgr(png);
        png_write_image(png, rows.data());
        png_write_end(png, nullptr);
    }
    png_destroy_write_struct(&png, &info);
    // Closing flushes buffered bytes, so a full disk may only show up here.
    bool closed = std::fclose(f) == 0;
    release();
    if (!ok) return fail("libpng failed writing " + path);
    if (!closed) return fail("cannot finish writing " + path);
    return true;
}

} // namespace eng
