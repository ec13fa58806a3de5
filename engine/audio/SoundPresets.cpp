/*
 * Keeps a table from preset names to small functions that build recipes, so looking up a name
 * means running its maker. The table is built on the first call that needs it and is never changed
 * afterwards. A look-up by kind, the list of names and the filling of a bank all read that same
 * table, so a new row reaches all three. The makers return recipes by value, so a caller may alter
 * what it gets without touching the preset.
 */
#include "engine/audio/SoundPresets.h"

#include <functional>
#include <map>

#include "engine/core/Log.h"

namespace eng {

namespace {

// Envelopes: percussive (quick attack, no sustain), plucked, held.
constexpr Envelope kHit{0.002, 0.06, 0.0, 0.02};
constexpr Envelope kPluck{0.004, 0.12, 0.25, 0.08};
// Attack and release come to 0.17 s and a tone's length includes the release, so this suits the
// longer tones.
constexpr Envelope kHeld{0.02, 0.1, 0.7, 0.15};

// Pairs a melody in half-beat steps with a bass in two-beat steps, so four melody keys span one
// bass key. Give `melody` four times as many entries as `bass`, rests included; otherwise the
// shorter line falls silent before the loop comes round.
SoundRecipe music(std::vector<int> melody, std::vector<int> bass, double bpm, Wave lead) {
    MusicLine m{{}, lead, 0.22}, b{{}, Wave::Sine, 0.3};
    // A key of -1 goes through like the others and becomes a rest that still takes up its half
    // beat.
    for (int k : melody) m.notes.push_back({k, 0.5});
    for (int k : bass) b.notes.push_back({k, 2});
    return music_recipe({m, b}, bpm);
}

using Maker = std::function<SoundRecipe()>;

// One row per kind: what it is for, and how it is made.
const std::map<std::string, Maker, std::less<>>& table() {
    // `std::less<>` lets `find` compare a `string_view` with the keys directly, without building a
    // string for each look-up. The map also keeps the names sorted, whatever the order of the rows
    // here.
    static const std::map<std::string, Maker, std::less<>> t = {
        // interface
        {"click", [] { return SoundRecipe{}.tone(0, 0.05, 1400, 900, Wave::Square, 0.35, kHit); }},
        {"soft_click", [] { return SoundRecipe{}.tone(0, 0.06, 700, 500, Wave::Triangle, 0.4, kHit); }},
        {"pick", [] { return SoundRecipe{}.tone(0, 0.08, 500, 900, Wave::Triangle, 0.45, kPluck); }},
        {"chime", [] { return SoundRecipe{}.tone(0, 0.25, 1318, 0, Wave::Sine, 0.4, kPluck).tone(0.08, 0.35, 1760, 0, Wave::Sine, 0.35, kPluck); }},
        {"fanfare", [] {
             // Each chord starts where the one before ends (0, 0.18, 0.36), and the last runs to
             // 0.96 s. The chained calls hand back a reference to a temporary, but the lambda's
             // deduced return type is a value, so a copy leaves before the temporary dies.
             return SoundRecipe{}.chord(0, 0.18, {523, 659}, Wave::Square, 0.2, kPluck)
                 .chord(0.18, 0.18, {587, 740}, Wave::Square, 0.2, kPluck)
                 .chord(0.36, 0.6, {659, 784, 1046}, Wave::Square, 0.2, kHeld);
         }},
        {"start", [] {
             // The second chord starts at 0.3 s, just as the first ends, which makes 1.2 s in all.
             return SoundRecipe{}.chord(0, 0.3, {392, 494}, Wave::Triangle, 0.3, kPluck)
                 .chord(0.3, 0.9, {523, 659, 784}, Wave::Triangle, 0.3, kHeld);
         }},
        // battle
        {"collect", [] { return SoundRecipe{}.tone(0, 0.12, 880, 1320, Wave::Sine, 0.45, kPluck).tone(0.06, 0.18, 1320, 1760, Wave::Sine, 0.35, kPluck); }},
        {"plant", [] { return SoundRecipe{}.noise(0, 0.12, 0.6, 900, kHit).tone(0, 0.1, 180, 90, Wave::Sine, 0.6, kHit); }},
        {"splash", [] { return SoundRecipe{}.noise(0, 0.35, 0.55, 3500, {0.005, 0.1, 0.3, 0.15}).tone(0, 0.12, 400, 900, Wave::Sine, 0.2, kHit); }},
        {"pop", [] { return SoundRecipe{}.tone(0, 0.07, 600, 200, Wave::Sine, 0.6, kHit).noise(0, 0.03, 0.25, 4000, kHit); }},
        {"plastic_hit", [] { return SoundRecipe{}.tone(0, 0.08, 320, 180, Wave::Square, 0.35, kHit).noise(0, 0.05, 0.3, 2500, kHit); }},
        {"metal_hit", [] { return SoundRecipe{}.chord(0, 0.3, {1250, 1870, 2630}, Wave::Sine, 0.22, {0.001, 0.2, 0.0, 0.05}).noise(0, 0.03, 0.3, 6000, kHit); }},
        {"thud", [] { return SoundRecipe{}.tone(0, 0.2, 110, 45, Wave::Sine, 0.8, {0.002, 0.15, 0.0, 0.04}).noise(0, 0.08, 0.3, 500, kHit); }},
        {"explosion", [] {
             // Release counts inside the length: the noise starts to fade at 1.0 - 0.6 = 0.4 s,
             // after its attack and decay end at 0.303 s. A longer decay or release here would
             // make the two overlap.
             return SoundRecipe{}.noise(0, 1.0, 0.9, 1200, {0.003, 0.3, 0.3, 0.6}).tone(0, 0.6, 90, 30, Wave::Sine, 0.8, {0.002, 0.3, 0.2, 0.25});
         }},
        {"bite", [] { return SoundRecipe{}.noise(0, 0.09, 0.6, 2200, kHit).tone(0.02, 0.06, 240, 160, Wave::Square, 0.2, kHit); }},
        {"shoot", [] { return SoundRecipe{}.tone(0, 0.1, 500, 150, Wave::Triangle, 0.5, kHit).noise(0, 0.05, 0.25, 3000, kHit); }},
        {"fire", [] { return SoundRecipe{}.noise(0, 0.3, 0.6, 1800, {0.01, 0.1, 0.4, 0.15}).tone(0, 0.25, 200, 120, Wave::Saw, 0.2, kPluck); }},
        {"freeze", [] { return SoundRecipe{}.tone(0, 0.5, 2400, 1200, Wave::Sine, 0.25, kHeld).noise(0, 0.4, 0.25, 8000, kPluck); }},
        {"spring", [] { return SoundRecipe{}.tone(0, 0.4, 250, 900, Wave::Triangle, 0.45, kPluck).tone(0.1, 0.3, 900, 400, Wave::Triangle, 0.25, kPluck); }},
        {"roll", [] { return SoundRecipe{}.noise(0, 0.6, 0.4, 400, kHeld).tone(0, 0.6, 70, 60, Wave::Sine, 0.3, kHeld); }},
        {"rise", [] { return SoundRecipe{}.noise(0, 0.5, 0.5, 700, kHeld).tone(0, 0.5, 60, 140, Wave::Sine, 0.5, kHeld); }},
        {"groan", [] { return SoundRecipe{}.tone(0, 0.7, 140, 95, Wave::Saw, 0.3, kHeld).tone(0, 0.7, 143, 97, Wave::Saw, 0.2, kHeld); }},
        {"angry", [] { return SoundRecipe{}.tone(0, 0.15, 220, 330, Wave::Saw, 0.35, kPluck).tone(0.15, 0.3, 330, 200, Wave::Saw, 0.35, kPluck); }},
        {"fall", [] { return SoundRecipe{}.tone(0, 0.25, 160, 60, Wave::Sine, 0.7, kHit).noise(0.05, 0.2, 0.4, 600, kHit); }},
        {"squeak", [] { return SoundRecipe{}.tone(0, 0.2, 1200, 1800, Wave::Sine, 0.4, kPluck).tone(0.2, 0.2, 1800, 1100, Wave::Sine, 0.35, kPluck); }},
        // music: a few bars each, exactly looping
        {"music_menu", [] {
             // 16 melody keys of half a beat and 4 bass keys of two beats both give 8 beats, about
             // 4.6 s at 104 beats per minute.
             return music({72, 76, 79, 76, 74, 77, 81, 77, 72, 76, 79, 84, 83, 79, 74, 71},
                          {48, 53, 48, 43}, 104, Wave::Triangle);
         }},
        {"music_day", [] {
             // 32 melody entries and 8 bass keys both give 16 beats, 8 s at 120. The rests at the
             // end count towards the 32, so removing them would shift nothing but leave the lines
             // uneven.
             return music({67, 69, 71, 74, 71, 69, 67, -1, 64, 67, 69, 71, 69, 67, 64, -1,
                           67, 69, 71, 74, 76, 74, 71, 69, 67, 64, 62, 64, 67, -1, -1, -1},
                          {43, 48, 45, 50, 43, 48, 50, 43}, 120, Wave::Triangle);
         }},
        {"music_night", [] {
             // Again 8 beats in both lines, about 5.2 s at 92.
             return music({69, 72, 76, 72, 71, 74, 77, 74, 69, 72, 76, 81, 80, 76, 71, 68},
                          {45, 50, 45, 40}, 92, Wave::Sine);
         }},
    };
    return t;
}

} // namespace

// Builds a new recipe on each call. An unknown kind is no error for the caller, who still gets
// something playable.
SoundRecipe preset_recipe(std::string_view kind) {
    auto& t = table();
    auto it = t.find(kind);
    if (it != t.end()) return it->second();
    log_line("no sound preset named " + std::string(kind) + "; using a pop");
    // Relies on the row named "pop" being in the table, so renaming that row means changing this
    // line too.
    return t.find("pop")->second();
}

// The names are copied out of the table once, in sorted order, and the returned reference stays
// valid until the program exits.
const std::vector<std::string>& preset_kinds() {
    static const std::vector<std::string> kinds = [] {
        std::vector<std::string> k;
        for (auto& [name, make] : table()) k.push_back(name);
        return k;
    }();
    return kinds;
}

void add_presets(SoundBank& bank) {
    // Runs every maker once; the kind's own name becomes the key in the bank.
    for (auto& [name, make] : table()) bank.add(name, make());
}

} // namespace eng
