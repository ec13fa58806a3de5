#include "engine/backend/sdl/SdlCanvas.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace eng {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {
class SdlTextImage : public TextImage {
public:
    explicit SdlTextImage(SDL_Texture* t) : texture(t) {}
    ~SdlTextImage() override { SDL_DestroyTexture(texture); }
    SDL_Texture* texture;
};
} // namespace

int SdlCanvas::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlCanvas::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void SdlCanvas::clear(Color c) {
    auto ch = [](float f) { return static_cast<Uint8>(std::lround(std::clamp(f, 0.f, 1.f) * 255)); };
    SDL_SetRenderDrawColor(renderer_, ch(c.r), ch(c.g), ch(c.b), ch(c.a));
    SDL_RenderClear(renderer_);
}

void SdlCanvas::set_clip(const Rect2* r) {
    if (!r) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    int x0 = static_cast<int>(std::lround(r->pos.x)), y0 = static_cast<int>(std::lround(r->pos.y));
    int x1 = static_cast<int>(std::lround(r->end().x)), y1 = static_cast<int>(std::lround(r->end().y));
    SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlCanvas::fill_triangles(const Vertex* v, size_t count, bool blend) {
    SDL_SetRenderDrawBlendMode(renderer_, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer_, nullptr, reinterpret_cast<const SDL_Vertex*>(v), static_cast<int>(count),
                       nullptr, 0);
}

std::unique_ptr<TextImage> SdlCanvas::rasterize_text(const std::string& utf8, int px, int wrap_px,
                                                     TextAlign align) {
    TTF_Font* font = fonts_ ? fonts_->at(px) : nullptr;
    if (!font) return nullptr;
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = nullptr;
    if (wrap_px > 0 || utf8.find('\n') != std::string::npos) {
        TTF_SetFontWrappedAlign(font, align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                      : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                  : TTF_WRAPPED_ALIGN_LEFT);
        s = TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), white, static_cast<Uint32>(std::max(wrap_px, 0)));
    } else {
        s = TTF_RenderUTF8_Blended(font, utf8.c_str(), white);
    }
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    int w = s->w, h = s->h;
    SDL_FreeSurface(s);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    auto img = std::make_unique<SdlTextImage>(t);
    img->width = w;
    img->height = h;
    return img;
}

void SdlCanvas::draw_image(const TextImage& img, const Vertex quad[4]) {
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    auto& sdl = static_cast<const SdlTextImage&>(img);
    SDL_RenderGeometry(renderer_, sdl.texture, reinterpret_cast<const SDL_Vertex*>(quad), 4, kIndices, 6);
}

} // namespace eng
