/*
 * Mixes playing sounds for the device thread. The control calls edit a list of voices, and mix()
 * walks that list and adds each voice to a stereo block. One mutex guards the list, so a change
 * waits for the block in progress and is heard from the next one. An id whose voice has ended
 * matches nothing, which makes late calls harmless no-ops.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioBus.h"

namespace eng {

AudioOut::VoiceId Mixer::start(std::shared_ptr<const Sound> sound, double from, double pitch, double volume_db,
                               int bus, bool loop) {
    // The first play of a sound renders it (on the caller's thread, before the mixer sees it).
    if (!sound || sound->pcm().empty()) return 0;
    std::lock_guard lk(mu_);
    // Too many at once: the oldest gives way, as it is the most likely to be fading anyway.
    if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());
    // sound is copied and not moved, because the next item in the list still reads sound->rate. A
    // start beyond the end is accepted; mix() then drops a one-shot voice unheard.
    Voice v{next_++, sound, std::max(0.0, from) * sound->rate, std::max(0.01, pitch),
            static_cast<float>(db_to_linear(volume_db)), bus, loop};
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

void Mixer::stop(VoiceId voice) {
    std::lock_guard lk(mu_);
    std::erase_if(voices_, [&](const Voice& v) { return v.id == voice; });
}

void Mixer::set_pitch(VoiceId voice, double pitch) {
    std::lock_guard lk(mu_);
    for (auto& v : voices_)
        if (v.id == voice) v.pitch = std::max(0.01, pitch);
}

void Mixer::set_volume_db(VoiceId voice, double db) {
    std::lock_guard lk(mu_);
    for (auto& v : voices_)
        if (v.id == voice) v.gain = static_cast<float>(db_to_linear(db));
}

void Mixer::set_paused(VoiceId voice, bool paused) {
    std::lock_guard lk(mu_);
    for (auto& v : voices_)
        if (v.id == voice) v.paused = paused;
}

bool Mixer::is_active(VoiceId voice) const {
    std::lock_guard lk(mu_);
    for (auto& v : voices_)
        if (v.id == voice) return true;
    return false;
}

size_t Mixer::voice_count() const {
    std::lock_guard lk(mu_);
    return voices_.size();
}

void Mixer::mix(float* out, int frames) {
    std::fill(out, out + 2 * static_cast<size_t>(std::max(0, frames)), 0.0f);
    std::lock_guard lk(mu_);
    auto& buses = audio_buses();
    for (auto& v : voices_) {
        if (v.paused) continue;
        // Read directly and not through pcm(): start() has already rendered the samples, so no
        // synthesis runs on the device thread.
        const auto& s = v.sound->samples;
        const double n = static_cast<double>(s.size());
        // Source frames per output frame: a 22050 Hz sound at pitch 2 on a 44100 Hz output steps
        // by 1.
        const double step = v.pitch * v.sound->rate / out_rate_;
        const float g = v.gain * buses.gain(v.bus);
        for (int i = 0; i < frames; ++i) {
            if (v.pos >= n) {
                if (!v.loop) break;
                v.pos = std::fmod(v.pos, n);
            }
            size_t k = static_cast<size_t>(v.pos);
            double frac = v.pos - static_cast<double>(k);
            // At the last sample a looping voice blends towards the first one, while a one-shot
            // voice holds its last value.
            size_t k2 = k + 1 < s.size() ? k + 1 : (v.loop ? 0 : k);
            float x = static_cast<float>(s[k] + (s[k2] - s[k]) * frac) * g;
            out[2 * i] += x;
            out[2 * i + 1] += x;
            v.pos += step;
        }
    }
    std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.pos >= static_cast<double>(v.sound->samples.size()); });
    // Many loud voices at once: clamp rather than wrap around.
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

} // namespace eng
