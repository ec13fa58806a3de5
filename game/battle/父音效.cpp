/*
 * Frees a sound object once its player finishes, and can reset a used one to match a fresh build.
 */
#include "game/battle/父音效.h"

#include <typeinfo>

#include "game/battle/复用.h"

父音效::父音效() : eng::Node2D("父音效") {
    auto* p = make_child<eng::AudioPlayer>("AudioStreamPlayer2D");
    p->set_bus("音效");
}

eng::AudioPlayer* 父音效::播放器() const { return get<eng::AudioPlayer>("AudioStreamPlayer2D"); }

void 父音效::on_ready() {
    if (auto* p = 播放器()) p->finished.connect([this] { queue_free(); }, this);
}

bool 父音效::复原(eng::Node& 用过, const eng::Node& 原) {
    auto* a = dynamic_cast<父音效*>(&用过);
    auto* b = dynamic_cast<const 父音效*>(&原);
    // Both objects must have the same exact type and a single child; otherwise false comes back
    // with the used one unchanged.
    if (!a || !b || typeid(*a) != typeid(*b) || a->child_count() != 1 || b->child_count() != 1) return false;
    auto* p = a->播放器();
    const auto* q = b->播放器();
    if (!p || !q) return false;
    复用::如新(*a, *b);
    复用::如新(*p, *q);
    p->stop();
    // A later on_ready connects again, so the old handler has to go first.
    p->finished.disconnect_all();
    p->set_stream(q->stream());
    p->set_pitch_scale(q->pitch_scale());
    p->set_volume_db(q->volume_db());
    p->set_bus(q->bus());
    p->set_loop(q->loop());
    p->set_autoplay(q->autoplay());
    return true;
}
