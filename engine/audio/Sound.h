#pragma once
// Sounds as PCM made at start-up from short recipes: tones with frequency sweeps, noise bursts,
// ADSR envelopes, chords and a looping music track. There are no sound files.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

/// Mono float PCM; its length in seconds is what players time themselves by, headless too.
struct Sound {
    static constexpr int kRate = 44100;
    std::string name;
    int rate = kRate;
    std::vector<float> samples;
    double length() const { return rate > 0 ? static_cast<double>(samples.size()) / rate : 0.0; }
    /// A silent sound of a given length (for timing-only uses and tests).
    static std::shared_ptr<const Sound> silent(double seconds, std::string name = "");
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

/// Renders a recipe to PCM; peaks above 1 are scaled down so nothing clips.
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
