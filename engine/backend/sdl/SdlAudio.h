#pragma once
// The sound device: SDL audio (float32 stereo, 44.1 kHz) fed by our mixer from SDL's audio thread.
// With no device the game plays silently: one console line, then every start is ignored.
#include <cstdint>

#include "engine/audio/Mixer.h"

namespace eng {

class SdlAudio : public Mixer {
public:
    SdlAudio() = default;
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    /// Opens the default output device; false (after one line) when there is none.
    bool open();
    void close();
    bool is_open() const { return device_ != 0; }

    VoiceId start(std::shared_ptr<const Sound> sound, double from, double pitch, double volume_db, int bus,
                  bool loop) override;

private:
    static void callback(void* self, uint8_t* stream, int len);
    uint32_t device_ = 0;
    bool inited_subsystem_ = false;
};

} // namespace eng
