#pragma once
// The window as the game sees it: a settings check box switches full screen on and off.
namespace eng {

class Display {
public:
    virtual ~Display() = default;
    /// Desktop full screen when on; off, the 1600x900 window, whatever size the window had.
    virtual void set_fullscreen(bool on) = 0;
    virtual bool is_fullscreen() const = 0;
    /// Asks the main loop to end after this frame (the menu's quit button).
    virtual void request_quit() = 0;
};

/// No window (tests, tools): remembers the choice so a setting can be read back.
class HeadlessDisplay : public Display {
public:
    void set_fullscreen(bool on) override {
        fullscreen_ = on;
        if (!on) width_ = 1600, height_ = 900;
    }
    bool is_fullscreen() const override { return fullscreen_; }
    void request_quit() override { quit_requested_ = true; }
    bool quit_requested() const { return quit_requested_; }
    /// The window's size, as a player's resizing would leave it.
    void set_window_size(int w, int h) { width_ = w, height_ = h; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    bool fullscreen_ = false;
    bool quit_requested_ = false;
    int width_ = 1600, height_ = 900;
};

/// The display the game talks to: the window while one is open, else a headless stand-in.
Display& display();
/// Installs the window (null: back to the headless stand-in).
void set_display(Display* d);

} // namespace eng
