#pragma once
// The drawing Canvas on an SDL_Renderer (hardware or software): triangles through SDL_RenderGeometry,
// text rasterised by SDL_ttf into textures that the vertex colour tints.
#include <SDL.h>

#include "engine/backend/sdl/Fonts.h"
#include "engine/draw/Canvas.h"

namespace eng {

class SdlCanvas : public Canvas {
public:
    SdlCanvas(SDL_Renderer* renderer, FontLibrary* fonts) : renderer_(renderer), fonts_(fonts) {}
    int width() const override;
    int height() const override;
    void clear(Color c) override;
    void set_clip(const Rect2* r) override;
    void fill_triangles(const Vertex* v, size_t count, bool blend) override;
    std::unique_ptr<TextImage> rasterize_text(const std::string& utf8, int px, int wrap_px,
                                              TextAlign align) override;
    void draw_image(const TextImage& img, const Vertex quad[4]) override;
    SDL_Renderer* sdl_renderer() const { return renderer_; }

private:
    SDL_Renderer* renderer_;
    FontLibrary* fonts_;
};

} // namespace eng
