#pragma once
// The drawing Canvas on an SDL_Renderer (hardware or software): triangles through SDL_RenderGeometry,
// text rasterised by SDL_ttf into textures that the vertex colour tints.
#include <SDL.h>

#include <vector>

#include "engine/backend/sdl/Fonts.h"
#include "engine/draw/Canvas.h"

namespace eng {

class SdlCanvas : public Canvas {
public:
    /// With `direct_target` (the software renderer's own surface), rows of pixels are written into it
    /// directly: SDL's software renderer pays a fixed cost per rectangle and per triangle that a
    /// battle frame cannot afford. Triangles and text still go through the renderer.
    SdlCanvas(SDL_Renderer* renderer, FontLibrary* fonts, SDL_Surface* direct_target = nullptr);
    int width() const override;
    int height() const override;
    void clear(Color c) override;
    void set_clip(const Rect2* r) override;
    void fill_triangles(const Vertex* v, size_t vertex_count, const int* indices, size_t index_count,
                        bool blend) override;
    void fill_rect(const Rect2& r, const Vertex& colour, bool blend) override;
    void fill_rects(const PixelRect* r, size_t count, const Vertex& colour, bool blend) override;
    void fill_outlined_rows(int y0, const OutlinedRow* rows, size_t count, const Vertex& fill, bool fill_blend,
                            const Vertex& line, bool line_blend) override;
    void begin_rows() override { gathering_ = direct_ != nullptr; }
    void end_rows() override {
        write_rows();
        gathering_ = false;
    }
    bool prefers_spans() const override { return direct_ != nullptr; }
    std::unique_ptr<TextImage> rasterize_text(const std::string& utf8, int px, int wrap_px,
                                              TextAlign align) override;
    void draw_image(const TextImage& img, const Vertex quad[4]) override;
    SDL_Renderer* sdl_renderer() const { return renderer_; }

private:
    SDL_Renderer* renderer_;
    void sync();  // runs the renderer's queued commands before writing pixels ourselves
    FontLibrary* fonts_;
    SDL_Surface* direct_ = nullptr;
    /// Blends white glyphs tinted by `c` into the direct target with their top-left at (left, top).
    void blend_glyphs(SDL_Surface* glyphs, int left, int top, const Vertex& c);
    /// Sets bounds_ from the clip.
    void keep_bounds();
    bool queued_ = false;
    SDL_Rect clip_{0, 0, 0, 0};
    bool clipped_ = false;
    /// The direct target's pixels that drawing may touch: the clip, inside the surface.
    SDL_Rect bounds_{0, 0, 0, 0};

    /// One colour as a row fill writes it: stored whole when opaque, mixed in when not.
    struct Paint {
        Uint32 solid, sr, sg, sb, a;
        /// Colour `c`, blended by its alpha when `blend`, else stored opaque. Source-over in 8 bits:
        /// dst = src * a + dst * (1 - a), as SDL's blend mode does it.
        static Paint of(const Vertex& c, bool blend) {
            const Uint32 a = blend ? c.a : 255;
            return {(a << 24) | (Uint32(c.r) << 16) | (Uint32(c.g) << 8) | c.b, c.r * a, c.g * a, c.b * a, a};
        }
        /// `n` pixels from `p`, with `room` pixels from `p` to the end of the target's row.
        void row(Uint32* p, int n, int room) const;
    };
    /// A rectangle held back between begin_rows and end_rows, already inside the bounds.
    struct HeldRect {
        int x0, y0, x1, y1;
        Paint paint;
    };
    bool gathering_ = false;
    std::vector<HeldRect> held_;
    std::vector<uint32_t> held_starts_, held_met_;  // indices into held_: by top row; met by the row
    /// Writes the held rectangles row after row, each row's pieces in the order they came.
    void write_rows();
};

} // namespace eng
