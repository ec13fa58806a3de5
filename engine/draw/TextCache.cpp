/*
 * Looks a text up in an array of recent finds, then in the map that owns the images, and
 * rasterises only when both miss. The array points into the map, so whatever erases from the map
 * must also empty the array. Lookups stamp entries with the current frame, and end_frame judges
 * idleness by that stamp.
 */
#include "engine/draw/TextCache.h"

#include <algorithm>
#include <cstring>

namespace eng {
size_t TextCache::recent_slot(std::string_view text, int px, int wrap_px, TextAlign align) {
    // The first and the last eight bytes, the length and the other settings.
    uint64_t head = 0, tail = 0;
    std::memcpy(&head, text.data(), std::min<size_t>(text.size(), 8));
    if (text.size() > 8) std::memcpy(&tail, text.data() + text.size() - 8, 8);
    uint64_t h = head ^ (tail * 0x9E3779B97F4A7C15ull) ^ (static_cast<uint64_t>(text.size()) << 48) ^
                 (static_cast<uint64_t>(px) << 32) ^ (static_cast<uint64_t>(wrap_px) << 8) ^ static_cast<uint64_t>(align);
    // The top five bits of the product pick one of the 32 slots.
    return static_cast<size_t>((h * 0xD6E8FEB86659FD93ull) >> 59);
}

const TextImage* TextCache::get(Canvas& canvas, const std::string& utf8, int px, int wrap_px, TextAlign align) {
    if (&canvas != canvas_) {
        clear();
        canvas_ = &canvas;
    }
    Recent& recent = recent_[recent_slot(utf8, px, wrap_px, align)];
    if (recent.key && recent.key->px == px && recent.key->wrap_px == wrap_px && recent.key->align == align &&
        recent.key->text == utf8) {
        recent.entry->last_used = frame_;
        return recent.entry->image.get();
    }
    auto it = entries_.find(Lookup{utf8, px, wrap_px, align});
    if (it == entries_.end()) {
        Entry e;
        e.image = canvas.rasterize_text(utf8, px, wrap_px, align);
        ++rasterizations_;
        it = entries_.emplace(Key{utf8, px, wrap_px, align}, std::move(e)).first;
    }
    it->second.last_used = frame_;
    // Map elements keep their address through a rehash, so these pointers last until an erase.
    recent = {&it->first, &it->second};
    return it->second.image.get();
}

void TextCache::end_frame(uint64_t max_idle_frames) {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // With the default of 300, a run last used in frame 10 goes when frame_ reaches 311.
        if (frame_ - it->second.last_used > max_idle_frames) {
            it = entries_.erase(it);
            recent_ = {};
        } else {
            ++it;
        }
    }
}

} // namespace eng
