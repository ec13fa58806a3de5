#pragma once
// The window as the game sees it: a settings check box switches full screen on and off.
namespace eng {

class Display {
public:
    virtual ~Display() = default;
    /// Desktop full screen when on; back to the 1600x900 window when off.
    virtual void set_fullscreen(bool on) = 0;
    virtual bool is_fullscreen() const = 0;
    /// Asks the main loop to end after this frame (the menu's quit button).
    virtual void request_quit() = 0;
};

/// No window (tests, tools): remembers the choice so a setting can be read back.
class HeadlessDisplay : public Display {
public:
    void set_fullscreen(bool on) override { fullscreen_ = on; }
    bool is_fullscreen() const override { return fullscreen_; }
    void request_quit() override { quit_requested_ = true; }
    bool quit_requested() const { return quit_requested_; }

private:
    bool fullscreen_ = false;
    bool quit_requested_ = false;
};

/// The display the game talks to: the window while one is open, else a headless stand-in.
Display& display();
/// Installs the window (null: back to the headless stand-in).
void set_display(Display* d);

} // namespace eng
