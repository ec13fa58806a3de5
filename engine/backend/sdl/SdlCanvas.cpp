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

static_assert(sizeof(PixelRect) == sizeof(SDL_Rect));

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, FontLibrary* fonts, SDL_Surface* direct_target)
    : renderer_(renderer), fonts_(fonts) {
    // Direct writes know 32-bit pixels with alpha in the top byte only.
    if (direct_target && (direct_target->format->format == SDL_PIXELFORMAT_ARGB8888 ||
                          direct_target->format->format == SDL_PIXELFORMAT_XRGB8888))
        direct_ = direct_target;
}

void SdlCanvas::sync() {
    if (!queued_) return;
    SDL_RenderFlush(renderer_);
    queued_ = false;
}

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
    queued_ = true;
}

void SdlCanvas::set_clip(const Rect2* r) {
    if (!r) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        clipped_ = false;
        return;
    }
    int x0 = static_cast<int>(std::lround(r->pos.x)), y0 = static_cast<int>(std::lround(r->pos.y));
    int x1 = static_cast<int>(std::lround(r->end().x)), y1 = static_cast<int>(std::lround(r->end().y));
    SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(renderer_, &rect);
    clip_ = rect;
    clipped_ = true;
}

void SdlCanvas::fill_triangles(const Vertex* v, size_t vertex_count, const int* indices, size_t index_count,
                               bool blend) {
    SDL_SetRenderDrawBlendMode(renderer_, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer_, nullptr, reinterpret_cast<const SDL_Vertex*>(v), static_cast<int>(vertex_count),
                       indices, static_cast<int>(index_count));
    queued_ = true;
}

void SdlCanvas::fill_rect(const Rect2& r, const Vertex& c, bool blend) {
    if (r.size.x <= 0 || r.size.y <= 0) return;
    SDL_SetRenderDrawBlendMode(renderer_, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_FRect f{static_cast<float>(r.pos.x), static_cast<float>(r.pos.y), static_cast<float>(r.size.x),
                static_cast<float>(r.size.y)};
    SDL_RenderFillRectF(renderer_, &f);
    queued_ = true;
}

void SdlCanvas::fill_rects(const PixelRect* r, size_t count, const Vertex& c, bool blend) {
    if (count == 0) return;
    if (!direct_) {
        SDL_SetRenderDrawBlendMode(renderer_, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRects(renderer_, reinterpret_cast<const SDL_Rect*>(r), static_cast<int>(count));
        queued_ = true;
        return;
    }
    sync();
    SDL_Rect bounds = clipped_ ? clip_ : SDL_Rect{0, 0, direct_->w, direct_->h};
    SDL_Rect whole{0, 0, direct_->w, direct_->h};
    SDL_IntersectRect(&bounds, &whole, &bounds);
    const Uint32 a = blend ? c.a : 255;
    const Uint32 solid = (a << 24) | (Uint32(c.r) << 16) | (Uint32(c.g) << 8) | c.b;
    // Source-over in 8 bits: dst = src * a + dst * (1 - a), as SDL's blend mode does it.
    const Uint32 sr = c.r * a, sg = c.g * a, sb = c.b * a, inv = 255 - a;
    auto* base = static_cast<Uint8*>(direct_->pixels);
    for (size_t i = 0; i < count; ++i) {
        int x0 = std::max(r[i].x, bounds.x), x1 = std::min(r[i].x + r[i].w, bounds.x + bounds.w);
        int y0 = std::max(r[i].y, bounds.y), y1 = std::min(r[i].y + r[i].h, bounds.y + bounds.h);
        if (x1 <= x0 || y1 <= y0) continue;
        for (int y = y0; y < y1; ++y) {
            auto* row = reinterpret_cast<Uint32*>(base + static_cast<ptrdiff_t>(y) * direct_->pitch) + x0;
            if (a == 255) {
                std::fill(row, row + (x1 - x0), solid);
                continue;
            }
            for (int x = x0; x < x1; ++x, ++row) {
                Uint32 d = *row;
                Uint32 dr = (d >> 16) & 255, dg = (d >> 8) & 255, db = d & 255, da = d >> 24;
                dr = (sr + dr * inv + 127) / 255;
                dg = (sg + dg * inv + 127) / 255;
                db = (sb + db * inv + 127) / 255;
                da = a + (da * inv + 127) / 255;
                *row = (da << 24) | (dr << 16) | (dg << 8) | db;
            }
        }
    }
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
    queued_ = true;
}

} // namespace eng
