#pragma once
// Our own small mixer: voices resampled for pitch (linear interpolation), each scaled by its volume
// and its bus gain, summed into interleaved stereo float frames. A backend's device thread calls mix().
#include <mutex>
#include <vector>

#include "engine/audio/AudioOut.h"
#include "engine/audio/Sound.h"

namespace eng {

class Mixer : public AudioOut {
public:
    static constexpr size_t kMaxVoices = 48;

    explicit Mixer(int out_rate = Sound::kRate) : out_rate_(out_rate) {}

    VoiceId start(std::shared_ptr<const Sound> sound, double from, double pitch, double volume_db, int bus,
                  bool loop) override;
    void stop(VoiceId voice) override;
    void set_pitch(VoiceId voice, double pitch) override;
    void set_volume_db(VoiceId voice, double db) override;
    bool is_active(VoiceId voice) const override;
    void set_paused(VoiceId voice, bool paused) override;

    /// Fills `frames` stereo frames (2 floats each), ending one-shot voices that run out.
    void mix(float* out, int frames);
    size_t voice_count() const;
    int out_rate() const { return out_rate_; }
    void set_out_rate(int r) { std::lock_guard lk(mu_); out_rate_ = r; }

private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const Sound> sound;
        double pos;    // in source frames
        double pitch;
        float gain;    // from the voice's own volume
        int bus;
        bool loop;
        bool paused = false;
    };
    mutable std::mutex mu_;
    std::vector<Voice> voices_;
    VoiceId next_ = 1;
    int out_rate_;
};

} // namespace eng
