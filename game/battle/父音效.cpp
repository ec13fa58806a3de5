#include "game/battle/父音效.h"

父音效::父音效() : eng::Node2D("父音效") {
    auto* p = make_child<eng::AudioPlayer>("AudioStreamPlayer2D");
    p->set_bus("音效");
}

eng::AudioPlayer* 父音效::播放器() const { return get<eng::AudioPlayer>("AudioStreamPlayer2D"); }

void 父音效::on_ready() {
    if (auto* p = 播放器()) p->finished.connect([this] { queue_free(); }, this);
}
