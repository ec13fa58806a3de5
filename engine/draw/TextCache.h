#pragma once
// Rasterised text runs kept between frames, keyed by text, pixel size, wrap width and alignment,
// so a label whose text does not change is rasterised once. Runs unused for a while are dropped.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Look.h"
#include "engine/draw/Canvas.h"

namespace eng {

class TextCache {
public:
    /// The run for these settings, rasterised on `canvas` on first use; null when it has no font.
    const TextImage* get(Canvas& canvas, const std::string& utf8, int px, int wrap_px, TextAlign align);
    /// Ends a frame: runs not used for `max_idle_frames` frames are released.
    void end_frame(uint64_t max_idle_frames = 300);
    void clear() { entries_.clear(); }
    /// How many runs were rasterised so far (tests check that a fixed label costs one).
    uint64_t rasterizations() const { return rasterizations_; }
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::unique_ptr<TextImage> image;
        uint64_t last_used = 0;
    };
    std::unordered_map<std::string, Entry> entries_;
    const Canvas* canvas_ = nullptr;  // images belong to the canvas that made them
    uint64_t frame_ = 0;
    uint64_t rasterizations_ = 0;
};

} // namespace eng
