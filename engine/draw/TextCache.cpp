#include "engine/draw/TextCache.h"

namespace eng {

const TextImage* TextCache::get(Canvas& canvas, const std::string& utf8, int px, int wrap_px, TextAlign align) {
    if (&canvas != canvas_) {
        entries_.clear();
        canvas_ = &canvas;
    }
    auto it = entries_.find(Lookup{utf8, px, wrap_px, align});
    if (it == entries_.end()) {
        Entry e;
        e.image = canvas.rasterize_text(utf8, px, wrap_px, align);
        ++rasterizations_;
        it = entries_.emplace(Key{utf8, px, wrap_px, align}, std::move(e)).first;
    }
    it->second.last_used = frame_;
    return it->second.image.get();
}

void TextCache::end_frame(uint64_t max_idle_frames) {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.last_used > max_idle_frames) it = entries_.erase(it);
        else ++it;
    }
}

} // namespace eng
