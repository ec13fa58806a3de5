#pragma once
// A window-less picture: SDL's software renderer drawing a tree into a surface. Used by the
// snapshot tool, the drawing tests and the draw benchmark; needs no display.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/backend/sdl/Fonts.h"
#include "engine/backend/sdl/SdlCanvas.h"
#include "engine/draw/TreeRenderer.h"

namespace eng {

class SceneTree;

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

class OffscreenTarget {
public:
    /// `direct_spans` off draws every shape with SDL_RenderGeometry, as a window's renderer does.
    OffscreenTarget(int width = 1600, int height = 900, bool direct_spans = true);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    /// Draws the tree's current state into the surface.
    void render(SceneTree& tree);
    Rgba pixel(int x, int y) const;
    bool save_png(const std::string& path, std::string* error = nullptr) const;

    TreeRenderer& renderer() { return drawer_; }
    FontLibrary& fonts() { return fonts_; }
    Canvas& canvas() { return *canvas_; }
    SDL_Surface* surface() const { return surface_; }

private:
    FontLibrary fonts_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlCanvas> canvas_;
    TreeRenderer drawer_;
};

} // namespace eng
