#pragma once
// A one-shot sound object: one audio player child; the object frees itself when the sound ends.
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Node2D.h"

class 父音效 : public eng::Node2D {
    ENG_NODE(父音效)
public:
    父音效();
    /// Its player (child "AudioStreamPlayer2D").
    eng::AudioPlayer* 播放器() const;
    /// Puts a freed one back as `原` (a fresh build) is, for the registry to hand out again.
    static bool 复原(eng::Node& 用过, const eng::Node& 原);

protected:
    void on_ready() override;
};
