#pragma once
// Sounds as PCM made from short recipes: tones with frequency sweeps, noise bursts, ADSR envelopes,
// chords and a looping music track. There are no sound files. A sound made from a recipe knows its
// length at once and renders its PCM the first time something needs to hear it.
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace eng {

struct SoundRecipe;

/// Mono float PCM; its length in seconds is what players time themselves by, headless too.
struct Sound {
    static constexpr int kRate = 44100;
    std::string name;
    int rate = kRate;
    /// The PCM; a sound made by `from_recipe` fills it on the first `pcm()`.
    mutable std::vector<float> samples;
    double length() const;
    /// The PCM, rendered now if it was not yet (once, from any thread).
    const std::vector<float>& pcm() const;
    /// A silent sound of a given length (for timing-only uses and tests).
    static std::shared_ptr<const Sound> silent(double seconds, std::string name = "");
    /// A sound that renders `recipe` when first heard.
    static std::shared_ptr<const Sound> from_recipe(const SoundRecipe& recipe, std::string name = "",
                                                    int rate = kRate);
    /// Whether its PCM is rendered (a sound nobody heard costs nothing).
    bool rendered() const { return !lazy_ || done_; }

private:
    std::shared_ptr<const SoundRecipe> lazy_;
    size_t frames_ = 0;
    mutable std::once_flag once_;
    mutable std::atomic<bool> done_ = false;
};

enum class Wave { Sine, Square, Triangle, Saw, Noise };

/// Attack, decay and release in seconds; sustain is a level 0..1 held until the release starts.
struct Envelope {
    double attack = 0.005, decay = 0.05, sustain = 0.7, release = 0.05;
};

/// One voice of a recipe.
struct Tone {
    double start = 0;     // seconds from the sound's start
    double length = 0.1;  // seconds, release included
    double freq = 440;    // Hz at the start
    double freq_end = 0;  // Hz at the end (exponential sweep); 0 = steady
    Wave wave = Wave::Sine;
    double gain = 0.5;
    Envelope env;
    double lowpass = 0;   // one-pole low-pass cutoff in Hz; 0 = none (softens noise)
};

struct SoundRecipe {
    std::vector<Tone> tones;
    double length = 0;    // total seconds; 0 = until the last tone ends (music sets it for a clean loop)

    SoundRecipe& tone(double start, double length, double freq, double freq_end = 0, Wave w = Wave::Sine,
                      double gain = 0.5, Envelope env = {});
    SoundRecipe& noise(double start, double length, double gain = 0.4, double lowpass = 0, Envelope env = {});
    SoundRecipe& chord(double start, double length, const std::vector<double>& freqs, Wave w = Wave::Triangle,
                       double gain = 0.3, Envelope env = {});
};

/// A note of a music line: a MIDI key (−1 = rest) and its length in beats.
struct Note {
    int key = -1;
    double beats = 1;
};
double midi_to_hz(int key);

/// Lines played together (melody, bass...), each with its wave and gain; the length is exactly the
/// longest line, so a looping player joins its end to its start without a gap.
struct MusicLine {
    std::vector<Note> notes;
    Wave wave = Wave::Triangle;
    double gain = 0.25;
};
SoundRecipe music_recipe(const std::vector<MusicLine>& lines, double bpm);

/// Renders a recipe to PCM now; peaks above 1 are scaled down so nothing clips.
std::shared_ptr<const Sound> synthesize(const SoundRecipe& recipe, std::string name = "", int rate = Sound::kRate);

/// Sounds by name, made once at start-up.
class SoundBank {
public:
    std::shared_ptr<const Sound> add(const std::string& name, const SoundRecipe& recipe);
    void add(const std::string& name, std::shared_ptr<const Sound> sound) { sounds_[name] = std::move(sound); }
    /// The sound, or null (with one console line) when none has that name.
    std::shared_ptr<const Sound> get(const std::string& name) const;
    bool has(const std::string& name) const { return sounds_.count(name) > 0; }
    size_t size() const { return sounds_.size(); }

private:
    std::map<std::string, std::shared_ptr<const Sound>> sounds_;
};

} // namespace eng
