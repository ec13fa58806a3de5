/*
 * Turns recipes of tones and noise into mono samples. music_recipe lowers lines of notes to a
 * recipe, and render() adds its tones up in one buffer. synthesize renders at once, while
 * from_recipe keeps the recipe until the first pcm() call. Both take their size from frames_of, so
 * a sound reports the same length before and after rendering.
 */
#include "engine/audio/Sound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/core/Log.h"

namespace eng {

std::shared_ptr<const Sound> Sound::silent(double seconds, std::string name) {
    auto s = std::make_shared<Sound>();
    s->name = std::move(name);
    s->samples.assign(static_cast<size_t>(std::llround(std::max(0.0, seconds) * s->rate)), 0.0f);
    return s;
}

SoundRecipe& SoundRecipe::tone(double start, double len, double freq, double freq_end, Wave w, double gain,
                               Envelope env) {
    Tone t;
    t.start = start; t.length = len; t.freq = freq; t.freq_end = freq_end; t.wave = w; t.gain = gain; t.env = env;
    tones.push_back(t);
    return *this;
}

SoundRecipe& SoundRecipe::noise(double start, double len, double gain, double lowpass, Envelope env) {
    Tone t;
    t.start = start; t.length = len; t.wave = Wave::Noise; t.gain = gain; t.lowpass = lowpass; t.env = env;
    tones.push_back(t);
    return *this;
}

SoundRecipe& SoundRecipe::chord(double start, double len, const std::vector<double>& freqs, Wave w, double gain,
                                Envelope env) {
    for (double f : freqs) tone(start, len, f, 0, w, gain, env);
    return *this;
}

// Key 69 is 440 Hz and twelve keys double the frequency, so 81 gives 880 Hz.
double midi_to_hz(int key) { return 440.0 * std::pow(2.0, (key - 69) / 12.0); }

SoundRecipe music_recipe(const std::vector<MusicLine>& lines, double bpm) {
    SoundRecipe r;
    // The floor of 1 keeps a zero or negative bpm from breaking the division; 120 bpm gives beats
    // of 0.5 s.
    double beat = 60.0 / std::max(1.0, bpm);
    double longest = 0;
    for (auto& line : lines) {
        double t = 0;
        for (auto& n : line.notes) {
            double len = n.beats * beat;
            // A negative key is a rest: it adds no tone, but t still moves on by its beats.
            if (n.key >= 0) {
                // Slightly detached notes; the release stays inside the note so the loop point is clean.
                Envelope env{0.01, 0.08, 0.6, std::min(0.08, len * 0.3)};
                r.tone(t, len * 0.95, midi_to_hz(n.key), 0, line.wave, line.gain, env);
            }
            t += len;
        }
        longest = std::max(longest, t);
    }
    // Set explicitly because a last note sounds for only 95% of its time; a length taken from the
    // tones would cut the loop short.
    r.length = longest;
    return r;
}

namespace {

// Works out the level from t alone and keeps no state: rise to 1, fall to the sustain level, hold,
// then release to 0 at len.
double envelope_at(const Envelope& e, double t, double len) {
    double a = std::max(0.0, e.attack), d = std::max(0.0, e.decay), r = std::max(0.0, e.release);
    // A tone shorter than its envelope squeezes the stages to fit.
    double total = a + d + r;
    // Stages of 0.1, 0.1 and 0.2 s in a tone of 0.2 s give k = 0.5, so they shrink to 0.05, 0.05
    // and 0.1.
    if (total > len && total > 0) {
        double k = len / total;
        a *= k; d *= k; r *= k;
    }
    double s = std::clamp(e.sustain, 0.0, 1.0);
    double level;
    if (t < a) level = a > 0 ? t / a : 1.0;
    else if (t < a + d) level = d > 0 ? 1.0 - (1.0 - s) * (t - a) / d : s;
    else level = s;
    double rel_start = len - r;
    if (t >= rel_start && r > 0) {
        // Release from wherever the envelope stood when it began.
        double at_rel = rel_start < a ? (a > 0 ? rel_start / a : 1.0)
                        : rel_start < a + d ? (d > 0 ? 1.0 - (1.0 - s) * (rel_start - a) / d : s)
                                            : s;
        level = at_rel * std::max(0.0, 1.0 - (t - rel_start) / r);
    }
    return level;
}

} // namespace

namespace {
size_t frames_of(const SoundRecipe& recipe, int rate) {
    double total = recipe.length;
    // A positive length wins even when tones run past it, and render() cuts them off there.
    // Otherwise the sound ends with its last tone.
    if (total <= 0)
        for (auto& t : recipe.tones) total = std::max(total, t.start + t.length);
    return static_cast<size_t>(std::llround(total * rate));
}

std::vector<float> render(const SoundRecipe& recipe, int rate) {
    size_t n = frames_of(recipe, rate);
    std::vector<float> buf(n, 0.0f);
    // The fixed start value makes a recipe render the same way each time. The state runs on across
    // tones, so a second noise tone does not repeat the first.
    uint32_t noise_state = 0x9e3779b9u;
    for (auto& tone : recipe.tones) {
        size_t first = static_cast<size_t>(std::llround(std::max(0.0, tone.start) * rate));
        size_t count = static_cast<size_t>(std::llround(std::max(0.0, tone.length) * rate));
        double phase = 0, lp = 0;
        // Factor of a one-pole low-pass filter; at 1, lp follows v exactly and nothing is
        // filtered.
        double lp_k = tone.lowpass > 0 ? 1.0 - std::exp(-2.0 * std::numbers::pi * tone.lowpass / rate) : 1.0;
        double ratio = tone.freq_end > 0 && tone.freq > 0 ? tone.freq_end / tone.freq : 1.0;
        for (size_t i = 0; i < count && first + i < n; ++i) {
            double t = static_cast<double>(i) / rate;
            // The glide is geometric, so equal times cover equal musical intervals: from 400 to
            // 100 Hz, the halfway point is 200 Hz.
            double f = tone.freq * (ratio == 1.0 ? 1.0 : std::pow(ratio, t / tone.length));
            double v = 0;
            switch (tone.wave) {
            case Wave::Sine: v = std::sin(2 * std::numbers::pi * phase); break;
            case Wave::Square: v = phase < 0.5 ? 0.7 : -0.7; break;
            case Wave::Triangle: v = 4.0 * std::abs(phase - 0.5) - 1.0; break;
            case Wave::Saw: v = (2.0 * phase - 1.0) * 0.7; break;
            case Wave::Noise:
                noise_state = noise_state * 1664525u + 1013904223u;
                // The upper 24 bits divided by 2^23 lie from 0 to just under 2, so v runs from -1
                // to just under 1.
                v = static_cast<double>(noise_state >> 8) / static_cast<double>(1u << 23) - 1.0;
                break;
            }
            // Summing the phase step by step keeps the wave continuous while f glides, and the
            // wave shapes above rely on it staying from 0 to below 1.
            phase += f / rate;
            phase -= std::floor(phase);
            lp += (v - lp) * lp_k;
            buf[first + i] += static_cast<float>(lp * tone.gain * envelope_at(tone.env, t, tone.length));
        }
    }
    float peak = 0;
    for (float s : buf) peak = std::max(peak, std::abs(s));
    // Only ever turns down, so quiet recipes keep their level; a peak of 1.9 halves every sample.
    if (peak > 0.95f)
        for (float& s : buf) s *= 0.95f / peak;
    return buf;
}
} // namespace

double Sound::length() const {
    // Uses the frame count stored by from_recipe, so asking for the length does not trigger a
    // render.
    size_t n = lazy_ ? frames_ : samples.size();
    return rate > 0 ? static_cast<double>(n) / rate : 0.0;
}

const std::vector<float>& Sound::pcm() const {
    if (lazy_)
        std::call_once(once_, [this] {
            samples = render(*lazy_, rate);
            done_ = true;
        });
    return samples;
}

std::shared_ptr<const Sound> Sound::from_recipe(const SoundRecipe& recipe, std::string name, int rate) {
    auto out = std::make_shared<Sound>();
    out->name = std::move(name);
    out->rate = rate;
    out->frames_ = frames_of(recipe, rate);
    out->lazy_ = std::make_shared<const SoundRecipe>(recipe);
    return out;
}

std::shared_ptr<const Sound> synthesize(const SoundRecipe& recipe, std::string name, int rate) {
    auto out = std::make_shared<Sound>();
    out->name = std::move(name);
    out->rate = rate;
    out->samples = render(recipe, rate);
    return out;
}

std::shared_ptr<const Sound> SoundBank::add(const std::string& name, const SoundRecipe& recipe) {
    auto s = synthesize(recipe, name);
    // Adding a name again replaces the entry; holders of the earlier shared pointer keep their
    // sound.
    sounds_[name] = s;
    return s;
}

std::shared_ptr<const Sound> SoundBank::get(const std::string& name) const {
    auto it = sounds_.find(name);
    if (it == sounds_.end()) {
        log_line("sound not found: " + name);
        // Callers may pass this null on: AudioPlayer::play and Mixer::start both check for it and
        // play nothing.
        return nullptr;
    }
    return it->second;
}

} // namespace eng
