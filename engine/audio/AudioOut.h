#pragma once
// Where sound players send their sounds. The SDL backend mixes them to the sound device; headless
// runs have none and stay silent, while the players keep their timing on game time.
#include <cstdint>
#include <memory>

namespace eng {

struct Sound;

class AudioOut {
public:
    using VoiceId = uint64_t;  // 0 = no voice
    virtual ~AudioOut() = default;

    /// Starts `sound` at `from` seconds; `bus` is an index of audio_buses(). Returns 0 when nothing plays.
    virtual VoiceId start(std::shared_ptr<const Sound> sound, double from, double pitch, double volume_db, int bus,
                          bool loop) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void set_pitch(VoiceId voice, double pitch) = 0;
    virtual void set_volume_db(VoiceId voice, double db) = 0;
    /// Holds a voice where it is (its player's node is paused) or lets it go on.
    virtual void set_paused(VoiceId /*voice*/, bool /*paused*/) {}
    /// Whether the voice is still sounding (a one-shot voice ends by itself).
    virtual bool is_active(VoiceId voice) const = 0;
};

} // namespace eng
