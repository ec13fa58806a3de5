/*
 * Draws a scene tree into a plain memory surface through SDL's software renderer, then lets
 * callers read pixels or save the result. The surface, renderer and canvas are built in that
 * order, each on the one before, and taken down in reverse.
 */
#include "engine/backend/sdl/OffscreenTarget.h"

#include <cstdio>

#include "engine/backend/sdl/Png.h"

namespace eng {

OffscreenTarget::OffscreenTarget(int width, int height, bool direct_spans) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        std::printf("snapshot: cannot create a software renderer: %s\n", SDL_GetError());
        return;
    }
    // With the surface passed in, the canvas can write spans straight into its pixels.
    canvas_ = std::make_unique<SdlCanvas>(renderer_, &fonts_, direct_spans ? surface_ : nullptr);
}

OffscreenTarget::~OffscreenTarget() {
    drawer_.text_cache().clear();  // textures go before their renderer
    canvas_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenTarget::render(SceneTree& tree) {
    if (!ok()) return;
    drawer_.draw(tree, *canvas_);
    // SDL may queue draw commands, so they must be run before anyone reads the surface.
    SDL_RenderFlush(renderer_);
}

Rgba OffscreenTarget::pixel(int x, int y) const {
    // Outside the picture the result is all zeros, fully transparent black.
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {};
    // Rows are `pitch` bytes apart, which may be more than four times the width.
    auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
    uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
    Rgba c;
    SDL_GetRGBA(p, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

bool OffscreenTarget::save_png(const std::string& path, std::string* error) const {
    return write_png(path, surface_, error);
}

} // namespace eng
