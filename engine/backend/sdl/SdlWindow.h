#pragma once
// The game window: 1600x900 or desktop full screen, the view drawn letterboxed at its best fit,
// SDL input turned into the tree's input, frames paced to 60 Hz. With a graphics card the frame goes
// through SDL's renderer; without one (no renderer, or a GL that the processor only emulates) it is
// drawn as pixel rows into a frame in memory, as the snapshot tool does, and copied to the window.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/backend/sdl/Fonts.h"
#include "engine/backend/sdl/SdlCanvas.h"
#include "engine/draw/Display.h"
#include "engine/draw/TreeRenderer.h"

namespace eng {

class SceneTree;

class SdlWindow : public Display {
public:
    static constexpr int kWidth = 1600, kHeight = 900;

    /// Opens the window; null with the reason in `error` when there is no display to open it on.
    static std::unique_ptr<SdlWindow> open(const std::string& title, std::string& error);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    void set_fullscreen(bool on) override;
    bool is_fullscreen() const override { return fullscreen_; }
    void request_quit() override { quit_ = true; }

    /// Hands pending window events to the tree as input; false once the window is closed.
    bool pump_events(SceneTree& tree);
    /// Draws the tree and shows the frame.
    void present(SceneTree& tree);
    /// Runs frames paced to 60 Hz until the window closes or a quit is requested.
    void run(SceneTree& tree);

    TreeRenderer& renderer() { return drawer_; }
    SDL_Window* sdl_window() const { return window_; }
    /// Whether frames are drawn as pixel rows in memory (no graphics card).
    bool draws_in_memory() const { return frame_ != nullptr; }

private:
    SdlWindow() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* frame_ = nullptr;  // the frame in memory on the pixel-row path
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<SdlCanvas> canvas_;
    TreeRenderer drawer_;
    bool fullscreen_ = false;
    bool quit_ = false;
    bool video_inited_ = false;
};

} // namespace eng
