#pragma once
// A volume slider: its child slider "HSlider" holds a linear gain (1 full, 0 silent) that sets the
// volume of the audio bus `音频总线` to 20·log10(v) dB on every change; the value loads from its
// record (Saved滑块, file named after the node) when it enters the tree, passing the slider's range
// and step first, and is saved at the end of a drag.
#include <string>

#include "game/screens/存档滑块.h"

class 父音量滑块 : public 存档滑块 {
    ENG_NODE(父音量滑块)
public:
    explicit 父音量滑块(std::string name = "父音量滑块", std::string 总线 = "音效")
        : 存档滑块(std::move(name)), 音频总线(std::move(总线)) {}

    /// "音效" or "BGM".
    std::string 音频总线;

    void _on_HSlider_value_changed(double v);
    void _on_HSlider_drag_ended(bool changed);

protected:
    父音量滑块(const 父音量滑块&) = default;
    void on_enter_tree() override;
    void on_ready() override;

private:
    /// The bus's index, once looked up (−1 before and for an unknown bus).
    int 总线序号_ = -1;
};

/// The music slider (bus "BGM" in its scenes); the pause menu's bears this name too.
class 音乐滑块 : public 父音量滑块 {
    ENG_NODE(音乐滑块)
public:
    explicit 音乐滑块(std::string name = "音乐滑块") : 父音量滑块(std::move(name), "BGM") {}

protected:
    音乐滑块(const 音乐滑块&) = default;
};
