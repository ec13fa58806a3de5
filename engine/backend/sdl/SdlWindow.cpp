/*
 * Opens the window, picks one of two drawing paths and runs the frame loop. The choice falls once,
 * in opening: frame_ stays null when a hardware renderer draws, and otherwise holds the picture
 * that present copies to the window's surface. Each turn of the loop takes input first, then steps
 * the tree as often as the pacer says, then draws once.
 */
#include "engine/backend/sdl/SdlWindow.h"

#include <cstring>
#include <string_view>

#include <cmath>

#include "engine/backend/sdl/FramePacer.h"
#include "engine/backend/sdl/SdlInput.h"
#include "engine/core/SceneTree.h"

namespace eng {

namespace {
/// Whether the renderer is only SDL's software one or a GL that Mesa runs on the processor.
bool emulated(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    // A renderer that cannot be identified counts as emulated, which leads to the memory frame.
    if (SDL_GetRendererInfo(r, &info) != 0 || !info.name) return true;
    std::string_view name = info.name;
    if (name == "software") return true;
    // The prefix also matches "opengles2"; other backends, such as "direct3d11", count as hardware
    // without a closer look.
    if (name.rfind("opengl", 0) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* who = get ? get(0x1F01 /* GL_RENDERER */) : nullptr;
    // Without a renderer string there is no sign of emulation, so the renderer is kept.
    if (!who) return false;
    std::string_view gl = reinterpret_cast<const char*>(who);
    for (std::string_view soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR", "swrast"})
        if (gl.find(soft) != std::string_view::npos) return true;
    return false;
}
} // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, std::string& error) {
    // Each early return below destroys this half-built window, and the destructor releases just
    // what was acquired so far.
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display to open the window on (") + SDL_GetError() + ")";
        return nullptr;
    }
    w->video_inited_ = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    // These drivers initialise without error but show nothing, so success above does not prove
    // there is a display.
    if (!driver || !std::strcmp(driver, "dummy") || !std::strcmp(driver, "offscreen")) {
        error = std::string("no display to open the window on (video driver \"") + (driver ? driver : "") +
                "\"); use lawnguard-snapshot for pictures without one";
        return nullptr;
    }
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                  SDL_WINDOW_SHOWN);
    if (!w->window_) {
        error = std::string("cannot open the window (") + SDL_GetError() + ")";
        return nullptr;
    }
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED);
    if (w->renderer_ && emulated(w->renderer_)) {
        // SDL does not allow a window's surface to be used alongside a renderer on that window, so
        // this one must go before present asks for the surface.
        SDL_DestroyRenderer(w->renderer_);
        w->renderer_ = nullptr;
    }
    if (!w->renderer_) {
        // No graphics card: pixel rows into a frame in memory, shown through the window's surface
        // as the windowing system takes it (not through an emulated GL texture).
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // The format matches the packing in SdlCanvas's Paint, which puts alpha in the top byte,
        // then red, green and blue.
        w->frame_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        if (w->frame_) {
            // The frame is opaque: it is copied to the window, not blended pixel by pixel.
            SDL_SetSurfaceBlendMode(w->frame_, SDL_BLENDMODE_NONE);
            w->renderer_ = SDL_CreateSoftwareRenderer(w->frame_);
        }
    }
    if (!w->renderer_) {
        error = std::string("cannot draw in the window (") + SDL_GetError() + ")";
        return nullptr;
    }
    w->fonts_ = std::make_unique<FontLibrary>();
    w->fonts_->install_measurer();
    // On the hardware path frame_ is null here, which makes the canvas send everything through the
    // renderer.
    w->canvas_ = std::make_unique<SdlCanvas>(w->renderer_, w->fonts_.get(), w->frame_);
    SDL_StartTextInput();
    return w;
}

// drawer_ is a member and outlives this body, so its cached textures have to be cleared by hand.
// The canvas goes before the fonts and renderer it points to, and the software renderer before the
// frame it draws into.
SdlWindow::~SdlWindow() {
    drawer_.text_cache().clear();  // textures go before their renderer
    canvas_.reset();
    fonts_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (frame_) SDL_FreeSurface(frame_);
    if (window_) SDL_DestroyWindow(window_);
    if (video_inited_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::set_fullscreen(bool on) {
    // Windowed always means the 1600x900 window, also when the player had resized it.
    if (!window_ || (on && fullscreen_)) return;
    fullscreen_ = on;
    if (on) {
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowSize(window_, kWidth, kHeight);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
}

bool SdlWindow::pump_events(SceneTree& tree) {
    int w = kWidth, h = kHeight;
    SDL_GetWindowSize(window_, &w, &h);
    // One fit serves the whole batch, taken from the window size in the units mouse events use.
    ViewFit fit = ViewFit::fit(w, h);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) quit_ = true;
        else if (auto ev = translate_event(e, fit)) tree.push_input(*ev);
    }
    return !quit_;
}

void SdlWindow::present(SceneTree& tree) {
    drawer_.draw(tree, *canvas_);
    if (!frame_) {
        SDL_RenderPresent(renderer_);
        return;
    }
    // Drawing commands may still be queued in the renderer; they must reach the frame's pixels
    // before these are copied.
    SDL_RenderFlush(renderer_);
    // Fetched anew for each frame, since a resize makes the earlier surface invalid.
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    if (!screen) return;
    if (screen->w == frame_->w && screen->h == frame_->h) {
        SDL_BlitSurface(frame_, nullptr, screen, nullptr);
    } else {
        // Another window size (full screen): the whole frame scaled into its fit, black bars around.
        ViewFit fit = ViewFit::fit(screen->w, screen->h);
        Rect2 v = fit.view_rect();
        SDL_Rect to{static_cast<int>(std::lround(v.pos.x)), static_cast<int>(std::lround(v.pos.y)),
                    static_cast<int>(std::lround(v.size.x)), static_cast<int>(std::lround(v.size.y))};
        // The scaled copy covers only the fit, so the bars need their own fill.
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
        SDL_BlitScaled(frame_, nullptr, screen, &to);
    }
    SDL_UpdateWindowSurface(window_);
}

void SdlWindow::run(SceneTree& tree) {
    const uint64_t freq = SDL_GetPerformanceFrequency();
    FramePacer pacer(freq);
    while (pump_events(tree)) {
        uint64_t now = SDL_GetPerformanceCounter();
        int n = pacer.frames_due(now);
        // A step may call request_quit, and the remaining due steps are then not run.
        for (int i = 0; i < n && !quit_; ++i) tree.step();
        if (quit_) break;
        if (n > 0) {
            present(tree);
            continue;
        }
        // Sleeps one millisecond short, since a delay can overrun: with 5 ms left it waits 4, and
        // with 1 or less it only yields, then checks input and time again.
        uint64_t ms = pacer.ticks_until_next(SDL_GetPerformanceCounter()) * 1000 / freq;
        SDL_Delay(ms > 1 ? static_cast<Uint32>(ms - 1) : 0);
    }
}

} // namespace eng
