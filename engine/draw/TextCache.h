#pragma once
// Rasterised text runs kept between frames, keyed by text, pixel size, wrap width and alignment,
// so a label whose text does not change is rasterised once. Runs unused for a while are dropped.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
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
    void clear() {
        entries_.clear();
        recent_ = {};
    }
    /// How many runs were rasterised so far (tests check that a fixed label costs one).
    uint64_t rasterizations() const { return rasterizations_; }
    size_t size() const { return entries_.size(); }

private:
    /// A run's settings; looked up through a view of the text, so a frame's labels make no strings.
    template <class Text>
    struct Settings {
        Text text;
        int px, wrap_px;
        TextAlign align;
    };
    using Key = Settings<std::string>;
    using Lookup = Settings<std::string_view>;
    struct Hash {
        using is_transparent = void;
        template <class Text>
        size_t operator()(const Settings<Text>& k) const {
            size_t h = std::hash<std::string_view>{}(k.text);
            for (int v : {k.px, k.wrap_px, static_cast<int>(k.align)}) h = (h ^ static_cast<size_t>(v)) * 1099511628211ull;
            return h;
        }
    };
    struct Same {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const Settings<A>& a, const Settings<B>& b) const {
            return a.px == b.px && a.wrap_px == b.wrap_px && a.align == b.align &&
                   std::string_view(a.text) == std::string_view(b.text);
        }
    };
    struct Entry {
        std::unique_ptr<TextImage> image;
        uint64_t last_used = 0;
    };
    std::unordered_map<Key, Entry, Hash, Same> entries_;
    /// Runs found lately, in slots by a cheap hash of their settings, so that a frame's labels are
    /// found again without hashing their whole text. Emptied whenever a run is released.
    struct Recent {
        const Key* key = nullptr;
        Entry* entry = nullptr;
    };
    std::array<Recent, 32> recent_{};
    static size_t recent_slot(std::string_view text, int px, int wrap_px, TextAlign align);
    const Canvas* canvas_ = nullptr;  // images belong to the canvas that made them
    uint64_t frame_ = 0;
    uint64_t rasterizations_ = 0;
};

} // namespace eng
