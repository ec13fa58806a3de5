/*
 * Turns a sound name into a shared sound object, synthesized from a small recipe. A constant table
 * maps each name to a function that builds its recipe from tones, noise and chords; a few helpers
 * cover the shapes that recur, and the music entries hand lists of notes to the engine's music
 * builder. A lookup builds the recipe on the first request for a name and keeps the sound in a
 * cache for the whole process, so later requests return the same object. Rendering is a separate
 * step: the lookup does not ask for PCM, while the full pass asks for it on every table entry.
 */
#include "game/battle/音效表.h"

#include <functional>
#include <map>
#include <mutex>

namespace {
using eng::Note;
using eng::SoundRecipe;
using eng::Wave;

// The end pitch is four fifths of the start pitch, so a blip at 500 falls to 400. Callers vary
// pitch, length, wave and gain, but not this ratio.
SoundRecipe blip(double f, double len = 0.12, Wave w = Wave::Sine, double gain = 0.4) {
    return SoundRecipe{}.tone(0, len, f, f * 0.8, w, gain);
}
// The tone falls by an octave while the noise stops earlier, at 60 percent of the length:
// thud(200, 0.18, 0.5) takes the tone from 200 to 100 over 0.18 and gives the noise 0.108. The
// last argument sets the noise alone; the tone's gain is fixed at 0.5.
SoundRecipe thud(double f, double len, double noise_gain) {
    return SoundRecipe{}.tone(0, len, f, f * 0.5, Wave::Sine, 0.5).noise(0, len * 0.6, noise_gain, 1800);
}
// Explosions differ only in length: the noise and the low tone start together and both last for
// all of it.
SoundRecipe boom(double len) {
    return SoundRecipe{}.noise(0, len, 0.7, 900, {0.002, 0.2, 0.4, 0.3}).tone(0, len, 90, 40, Wave::Sine, 0.6);
}

// Every key gets the same number of beats, so a voice lasts keys times beats: 16 keys at 0.5 make
// 8 beats. A tune with uneven notes needs its list of notes built another way.
std::vector<Note> line(std::initializer_list<int> keys, double beats) {
    std::vector<Note> v;
    for (int k : keys) v.push_back({k, beats});
    return v;
}

// One table of every recipe: name -> how it sounds.
const std::map<std::string, std::function<SoundRecipe()>>& recipes() {
    // Holds functions, not finished recipes, so filling the table builds no sound; a recipe is
    // made when its name is first looked up. The table is filled on the first call and is constant
    // from then on, so the reference returned stays good for the rest of the run.
    static const std::map<std::string, std::function<SoundRecipe()>> table = {
        {"阳光收集音效", [] { return SoundRecipe{}.tone(0, 0.08, 880, 1320).tone(0.07, 0.14, 1320, 1760); }},
        {"土豆雷出土", [] { return thud(160, 0.3, 0.3); }},
        {"寒冰菇冻结音效", [] { return SoundRecipe{}.tone(0, 0.35, 2400, 1200, Wave::Triangle, 0.3).noise(0, 0.2, 0.15, 6000); }},
        {"墓碑吞噬者音效", [] { return thud(120, 0.4, 0.4); }},
        {"魅惑", [] { return SoundRecipe{}.tone(0, 0.4, 520, 780, Wave::Sine, 0.35).tone(0.1, 0.4, 780, 1040, Wave::Sine, 0.25); }},
        {"锤子击中音效", [] { return thud(200, 0.18, 0.5); }},
        {"火豌豆", [] { return SoundRecipe{}.noise(0, 0.25, 0.4, 2500).tone(0, 0.2, 300, 150, Wave::Saw, 0.2); }},
        {"僵尸咬轻柔", [] { return SoundRecipe{}.noise(0, 0.08, 0.35, 1500).noise(0.1, 0.08, 0.3, 1500); }},
        {"樱桃炸弹爆炸", [] { return boom(0.9); }},
        {"投掷或发射2", [] { return SoundRecipe{}.tone(0, 0.12, 400, 900, Wave::Square, 0.2).noise(0, 0.08, 0.2, 3000); }},
        {"小丑僵尸弹簧", [] { return SoundRecipe{}.tone(0, 0.5, 300, 1200, Wave::Triangle, 0.35); }},
        {"成就", [] { return SoundRecipe{}.chord(0, 0.25, {523, 659, 784}).chord(0.25, 0.5, {659, 784, 1047}); }},
        {"塑料打击音效 路障", [] { return blip(600, 0.09, Wave::Square, 0.25); }},
        {"打到铁门或铁通", [] { return SoundRecipe{}.tone(0, 0.25, 1400, 1300, Wave::Triangle, 0.35).tone(0, 0.25, 2100, 1900, Wave::Sine, 0.2); }},
        {"普通爆开", [] { return SoundRecipe{}.noise(0, 0.06, 0.35, 2200).tone(0, 0.06, 250, 180); }},
        {"读报僵尸生气音效", [] { return SoundRecipe{}.tone(0, 0.5, 180, 120, Wave::Saw, 0.3); }},
        {"僵尸倒下1", [] { return thud(90, 0.45, 0.35); }},
        {"僵尸倒下2", [] { return thud(75, 0.55, 0.3); }},
        {"吃掉", [] { return SoundRecipe{}.noise(0, 0.12, 0.4, 1200).tone(0.05, 0.2, 240, 120, Wave::Saw, 0.25); }},
        {"掉头", [] { return thud(140, 0.22, 0.25); }},
        {"掉手", [] { return thud(180, 0.16, 0.2); }},
        {"海豚僵尸登场", [] { return SoundRecipe{}.noise(0, 0.5, 0.3, 1200).tone(0.1, 0.3, 400, 600); }},
        {"海豚僵尸叫", [] { return SoundRecipe{}.tone(0, 0.12, 1800, 2600).tone(0.14, 0.12, 1800, 2600); }},
        {"窝瓜嗯", [] { return SoundRecipe{}.tone(0, 0.35, 160, 140, Wave::Saw, 0.3); }},
        {"窝瓜落地巨人砸地", [] { return boom(0.5); }},
        {"种下", [] { return thud(220, 0.15, 0.3); }},
        {"种下2", [] { return thud(250, 0.13, 0.3); }},
        {"铲子铲掉植物", [] { return SoundRecipe{}.noise(0, 0.18, 0.35, 2600).tone(0, 0.12, 300, 200, Wave::Square, 0.15); }},
        {"拿铲子", [] { return SoundRecipe{}.tone(0, 0.07, 700, 900, Wave::Square, 0.15).noise(0, 0.05, 0.15, 4000); }},
        {"锤子挥舞", [] { return SoundRecipe{}.noise(0, 0.2, 0.25, 900, {0.05, 0.05, 0.3, 0.1}); }},
        {"水壶浇水", [] { return SoundRecipe{}.noise(0, 0.9, 0.22, 5000, {0.05, 0.2, 0.6, 0.2}); }},
        {"种在水上", [] { return SoundRecipe{}.noise(0, 0.3, 0.35, 3500, {0.01, 0.1, 0.3, 0.15}); }},
        {"保龄球滚", [] { return SoundRecipe{}.noise(0, 0.6, 0.2, 400).tone(0, 0.6, 70, 60, Wave::Sine, 0.3); }},
        {"保龄球撞击", [] { return thud(180, 0.2, 0.45); }},
        {"卡槽取卡", [] { return blip(660, 0.07, Wave::Triangle, 0.35); }},
        {"卡牌库选卡音效1", [] { return blip(990, 0.06, Wave::Triangle, 0.3); }},
        {"按钮点击", [] { return blip(740, 0.06, Wave::Square, 0.2); }},
        {"主菜单按钮", [] { return SoundRecipe{}.tone(0, 0.1, 520, 620, Wave::Triangle, 0.35); }},
        {"冰车爆炸", [] { return boom(0.6); }},
        {"土豆雷爆炸", [] { return boom(0.7); }},
        {"辣椒爆炸", [] { return SoundRecipe{}.noise(0, 1.0, 0.6, 1400, {0.01, 0.2, 0.5, 0.4}).tone(0, 0.8, 120, 60, Wave::Saw, 0.3); }},
        {"毁灭菇爆炸", [] { return boom(1.4); }},
        {"樱桃准备爆炸", [] { return SoundRecipe{}.tone(0, 0.8, 300, 700, Wave::Square, 0.15); }},
        {"小喷菇发射", [] { return SoundRecipe{}.noise(0, 0.1, 0.3, 3200).tone(0, 0.08, 700, 500, Wave::Sine, 0.2); }},
        {"大喷菇发射", [] { return SoundRecipe{}.noise(0, 0.45, 0.35, 1800, {0.01, 0.1, 0.5, 0.2}); }},
        {"小鬼僵尸叫", [] { return SoundRecipe{}.tone(0, 0.1, 900, 1300, Wave::Triangle, 0.3).tone(0.12, 0.1, 1000, 1500, Wave::Triangle, 0.3); }},
        {"一大波僵尸", [] { return SoundRecipe{}.tone(0, 1.2, 110, 80, Wave::Saw, 0.3).tone(0, 1.2, 165, 120, Wave::Saw, 0.2); }},
        {"胜利音效3", [] { return SoundRecipe{}.chord(0, 0.3, {523, 659, 784}).chord(0.3, 0.3, {587, 740, 880}).chord(0.6, 0.9, {659, 831, 988}); }},
        {"胜利音效2", [] { return SoundRecipe{}.chord(0, 0.25, {392, 494, 587}).chord(0.25, 0.25, {440, 554, 659}).chord(0.5, 1.0, {523, 659, 784}); }},
        {"僵尸来了", [] { return SoundRecipe{}.tone(0, 0.9, 90, 70, Wave::Saw, 0.3).noise(0, 0.9, 0.1, 600); }},
        {"最后一波", [] { return SoundRecipe{}.tone(0, 0.4, 220, 220, Wave::Saw, 0.3).tone(0.4, 1.0, 165, 110, Wave::Saw, 0.3); }},
        {"小推车启动", [] { return SoundRecipe{}.noise(0, 0.5, 0.25, 900).tone(0, 0.5, 70, 110, Wave::Saw, 0.3); }},
        {"钱币收集", [] { return SoundRecipe{}.tone(0, 0.08, 1320, 1320, Wave::Triangle, 0.3).tone(0.08, 0.2, 1980, 1980, Wave::Triangle, 0.3); }},
        {"银币收集", [] { return SoundRecipe{}.tone(0, 0.08, 1100, 1100, Wave::Triangle, 0.3).tone(0.08, 0.16, 1650, 1650, Wave::Triangle, 0.25); }},
        {"BGM白天", [] {
             // Both voices last 8 beats: 16 keys at 0.5 over 8 keys at 1.0, two melody notes to
             // each bass note. Adding keys to one voice alone would make their lengths differ.
             return eng::music_recipe({{line({72, 76, 79, 76, 74, 77, 81, 77, 72, 76, 79, 84, 79, 76, 74, 72}, 0.5), Wave::Triangle, 0.22},
                                       {line({48, 55, 53, 55, 48, 55, 50, 55}, 1.0), Wave::Sine, 0.28}},
                                      120);
         }},
        {"BGM夜晚", [] {
             // Four bass keys of 2.0 beats match the 16 melody keys of 0.5, again 8 beats each,
             // with four melody notes to a bass note.
             return eng::music_recipe({{line({69, 72, 76, 72, 67, 71, 74, 71, 65, 69, 72, 69, 64, 67, 71, 67}, 0.5), Wave::Triangle, 0.2},
                                       {line({45, 43, 41, 40}, 2.0), Wave::Sine, 0.28}},
                                      96);
         }},
        {"主菜单音乐", [] {
             // The voices are laid out as in the night tune: 16 times 0.5 and 4 times 2.0 both
             // make 8 beats.
             return eng::music_recipe({{line({64, 67, 72, 67, 65, 69, 72, 69, 64, 67, 71, 74, 72, 67, 64, 60}, 0.5), Wave::Triangle, 0.2},
                                       {line({48, 53, 55, 48}, 2.0), Wave::Sine, 0.26}},
                                      100);
         }},
        {"开始游戏", [] { return SoundRecipe{}.chord(0, 0.2, {392, 523}).chord(0.2, 0.2, {440, 587}).chord(0.4, 0.6, {523, 659, 784}); }},
        {"选卡音乐", [] {
             // Half as long as the other tunes: 8 keys at 0.5 and 4 keys at 1.0 make 4 beats in
             // each voice.
             return eng::music_recipe({{line({67, 71, 74, 71, 69, 72, 76, 72}, 0.5), Wave::Square, 0.12},
                                       {line({43, 45, 48, 45}, 1.0), Wave::Sine, 0.25}},
                                      110);
         }},
    };
    return table;
}
} // namespace

std::shared_ptr<const eng::Sound> 音效表::get(const std::string& 名称) const {
    // Synthesized once per run; every module and scene shares the same PCM. Scenes may be built on
    // the loading thread, hence the lock.
    static std::mutex lock;
    // Nothing is ever removed, so each sound lives until the process ends. Unknown names get an
    // entry of their own too.
    static std::map<std::string, std::shared_ptr<const eng::Sound>> cache;
    // Held until the function returns, so finding, building and storing are one step and two
    // threads asking for the same new name cannot both build it. The mutex is not recursive: a
    // recipe function that called get would lock it a second time on the same thread.
    std::lock_guard<std::mutex> hold(lock);
    if (auto it = cache.find(名称); it != cache.end()) return it->second;
    auto& table = recipes();
    // A name missing from the table falls through to a blip from 500 to 400 over 0.08, which still
    // carries the name that was asked for.
    auto r = table.find(名称);
    // Known by its length now; rendered when first heard.
    auto s = eng::Sound::from_recipe(r != table.end() ? r->second() : blip(500, 0.08), 名称);
    cache[名称] = s;
    return s;
}

void 音效表::全部渲染() const {
    // Each get releases the lock before pcm() runs, so a long render does not hold up lookups on
    // other threads. Fallback blips are not table entries and are not rendered here.
    for (auto& [名称, _] : recipes()) get(名称)->pcm();
}
