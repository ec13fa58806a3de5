#include "engine/draw/TextCache.h"

namespace eng {

const TextImage* TextCache::get(Canvas& canvas, const std::string& utf8, int px, int wrap_px, TextAlign align) {
    if (&canvas != canvas_) {
        entries_.clear();
        canvas_ = &canvas;
    }
    std::string key = std::to_string(px) + '/' + std::to_string(wrap_px) + '/' +
                      std::to_string(static_cast<int>(align)) + '/' + utf8;
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        Entry e;
        e.image = canvas.rasterize_text(utf8, px, wrap_px, align);
        ++rasterizations_;
        it = entries_.emplace(std::move(key), std::move(e)).first;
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
