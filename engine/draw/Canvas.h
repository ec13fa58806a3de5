#pragma once
// What the tree renderer needs from a backend: coloured triangles, text rasterised to an image,
// and images drawn on quads. All positions are target pixels.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Look.h"
#include "engine/core/Math.h"

namespace eng {

/// One corner of a triangle; laid out like SDL_Vertex so a backend can pass batches as they are.
struct Vertex {
    float x = 0, y = 0;
    uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0, v = 0;
};

/// A rectangle of whole pixels; laid out like SDL_Rect.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

/// One row of a shape and its outline in whole pixels: the fill from fill0 to before fill1, and the
/// outline's two pieces from line0 to before line1 and from line2 to before line3 (any of them may
/// be empty: its end at or before its start).
struct OutlinedRow {
    int fill0 = 0, fill1 = 0, line0 = 0, line1 = 0, line2 = 0, line3 = 0;
};

/// A rasterised run of text held by the backend (white glyphs; colour comes from the vertices).
class TextImage {
public:
    virtual ~TextImage() = default;
    int width = 0, height = 0;
};

class Canvas {
public:
    virtual ~Canvas() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void clear(Color c) = 0;
    /// Limits drawing to a pixel rectangle; null lifts the limit.
    virtual void set_clip(const Rect2* r) = 0;
    /// Triangles as three indices each into `v`; `blend` when any vertex is translucent.
    virtual void fill_triangles(const Vertex* v, size_t vertex_count, const int* indices, size_t index_count,
                                bool blend) = 0;
    /// An upright rectangle in one colour (cheaper than two triangles on a software target).
    virtual void fill_rect(const Rect2& r, const Vertex& colour, bool blend) = 0;
    /// Rectangles of whole pixels in one colour (how a software target fills shapes row by row).
    virtual void fill_rects(const PixelRect* r, size_t count, const Vertex& colour, bool blend) = 0;
    /// Rows y0, y0 + 1, ... of a shape with its outline (`rows[i]` is row y0 + i), each pixel as
    /// fill_rects of the fill's rows in `fill` and then fill_rects of the outline's rows in `line`
    /// would leave it. One call instead of two, which a software target can write row by row.
    virtual void fill_outlined_rows(int y0, const OutlinedRow* rows, size_t count, const Vertex& fill, bool fill_blend,
                                    const Vertex& line, bool line_blend);
    /// Between these two, a target may hold back the rectangles of fill_rects and write them row
    /// after row from the top, which streams through memory where many rectangles lie side by side
    /// (a backdrop of tiles). Every pixel still gets its fills in the order they came, and anything
    /// else drawn in between comes after the fills before it. Targets that write at once ignore it.
    virtual void begin_rows() {}
    virtual void end_rows() {}
    /// Whether shapes should come as pixel rows (fill_rects) rather than triangles: true where
    /// a triangle costs its whole bounding box, as in a software renderer.
    virtual bool prefers_spans() const { return false; }
    /// White text at `px` pixels, wrapped at `wrap_px` (0: only at newlines); null without a font.
    virtual std::unique_ptr<TextImage> rasterize_text(const std::string& utf8, int px, int wrap_px,
                                                      TextAlign align) = 0;
    /// Draws an image on a quad (top-left, top-right, bottom-right, bottom-left; uv set by the caller).
    virtual void draw_image(const TextImage& img, const Vertex quad[4]) = 0;
};

} // namespace eng
