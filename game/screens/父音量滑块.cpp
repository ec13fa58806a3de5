/*
 * Drives one audio bus from a slider, finding the bus index by name first and using it for each
 * later change.
 */
#include "game/screens/父音量滑块.h"

#include "engine/audio/AudioBus.h"
#include "engine/ui/HSlider.h"

void 父音量滑块::on_enter_tree() {
    _自我读取();
    总线序号_ = eng::audio_buses().index(音频总线);
    // Pushed by hand because value_changed is connected only in on_ready.
    if (auto* s = 滑块()) _on_HSlider_value_changed(s->value());
}

void 父音量滑块::on_ready() {
    总线序号_ = eng::audio_buses().index(音频总线);
    if (auto* s = 滑块()) {
        s->value_changed.connect([this](double v) { _on_HSlider_value_changed(v); }, this);
        s->drag_ended.connect([this](bool c) { _on_HSlider_drag_ended(c); }, this);
    }
}

void 父音量滑块::_on_HSlider_value_changed(double v) {
    if (总线序号_ >= 0) eng::audio_buses().set_volume_linear(总线序号_, v);
}

void 父音量滑块::_on_HSlider_drag_ended(bool) { _自我保存(); }
