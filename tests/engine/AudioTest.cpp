#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/audio/AudioBus.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundPresets.h"
#include "engine/backend/headless/Headless.h"

using namespace eng;

TEST(AudioBusTest, SliderValueToDecibels) {
    // Half amplitude is 20 * log10(0.5), about -6.02 dB.
    EXPECT_NEAR(linear_to_db(0.5), -6.0206, 1e-3);
    EXPECT_DOUBLE_EQ(linear_to_db(1.0), 0.0);
    // Zero, negative and NaN inputs have no usable logarithm. Each must become a decibel value
    // that converts back to exactly 0, so a bad slider value gives silence instead of spreading
    // NaN into the gain.
    for (double v : {0.0, -0.1, std::nan("")}) {
        double db = linear_to_db(v);
        EXPECT_FALSE(std::isnan(db)) << v;
        EXPECT_EQ(db_to_linear(db), 0.0) << v;
    }
}

TEST(AudioBusTest, ZeroSliderMutesBusWithoutNaN) {
    AudioBuses buses;
    int sfx = buses.index("音效");
    int bgm = buses.index("BGM");
    ASSERT_GE(sfx, 0);
    ASSERT_GE(bgm, 0);
    buses.set_volume_linear(sfx, 0.0);
    EXPECT_EQ(buses.gain(sfx), 0.0f);
    EXPECT_FALSE(std::isnan(buses.gain(sfx)));
    EXPECT_FLOAT_EQ(buses.gain(bgm), 1.0f);  // the other bus is untouched
    buses.set_volume_linear(sfx, 0.5);
    EXPECT_NEAR(buses.gain(sfx), 0.5f, 1e-6);
    // Master multiplies every bus; a mute flag silences whatever the volume.
    buses.set_volume_linear(AudioBuses::kMaster, 0.5);
    // The bus keeps its own 0.5 and the master contributes another 0.5, giving 0.25.
    EXPECT_NEAR(buses.gain(sfx), 0.25f, 1e-6);
    buses.set_mute(bgm, true);
    EXPECT_EQ(buses.gain(bgm), 0.0f);
    EXPECT_EQ(buses.index("nope"), -1);
    EXPECT_EQ(buses.index_or_master("nope"), AudioBuses::kMaster);
}

namespace {
// One timing case. The expected frame is 60 * length / (pitch * time_scale), rounded up: length
// 1.0 at time scale 2.0 gives 30.
struct FinishCase {
    double length, pitch, time_scale;
    int frame;  // the frame (1-based, counted from play) whose time phase sends finished
};
} // namespace

TEST(AudioPlayerTest, FinishedArrivesOnTheFrameTheLengthHasPassed) {
    const FinishCase cases[] = {
        {1.0, 1.0, 1.0, 60},
        {1.0, 2.0, 1.0, 30},  // higher pitch plays faster
        {1.0, 1.0, 2.0, 30},  // double game speed
        {0.5, 0.6, 1.0, 50},  // 0.5 / 0.6 s = 50 frames
        {1.0, 1.6, 1.0, 38},  // 37.5 frames: finishes once the length has passed
    };
    for (auto& c : cases) {
        // A fresh tree per case starts the frame counter at zero, and play() comes before the
        // first step, so frame() equals the frames since play.
        HeadlessFixture f;
        f.tree->set_time_scale(c.time_scale);
        auto* p = f.root()->make_child<AudioPlayer>("p", Sound::silent(c.length));
        p->set_pitch_scale(c.pitch);
        int finished_at = -1, count = 0;
        p->finished.connect([&] { finished_at = static_cast<int>(f.tree->frame()); ++count; });
        p->play();
        f.step(c.frame - 1);
        EXPECT_TRUE(p->is_playing()) << c.length << " " << c.pitch << " " << c.time_scale;
        // Running far past the end shows that the signal is sent once and not again on later
        // frames.
        f.step(200);
        EXPECT_EQ(finished_at, c.frame) << c.length << " " << c.pitch << " " << c.time_scale;
        EXPECT_EQ(count, 1);
        EXPECT_FALSE(p->is_playing());
    }
}

TEST(AudioPlayerTest, LoopingAndStoppedPlayersNeverFinish) {
    HeadlessFixture f;
    auto* music = f.root()->make_child<AudioPlayer>("bgm", Sound::silent(0.5));
    music->set_loop(true);
    auto* sfx = f.root()->make_child<AudioPlayer>("sfx", Sound::silent(0.5));
    int finished = 0;
    music->finished.connect([&] { ++finished; });
    sfx->finished.connect([&] { ++finished; });
    music->play();
    sfx->play();
    f.step(10);
    // Stopped after 10 of its 30 frames, so the 100 that follow would reveal a late signal.
    sfx->stop();
    f.step(100);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(music->is_playing());
    // The loop wraps the position: 110 frames are 1.8333 s, which leaves 0.3333 s into the fourth
    // pass.
    EXPECT_NEAR(music->playback_position(), std::fmod(110 / 60.0, 0.5), 1e-6);
}

TEST(AudioPlayerTest, SelfFreeingOneShotSoundAndPauseHoldsTime) {
    HeadlessFixture f;
    auto* scene = f.root()->make_child<Node>("scene");
    auto* holder = scene->make_child<Node>("音效");
    auto* p = holder->make_child<AudioPlayer>("AudioPlayer", Sound::silent(0.25));
    p->set_bus("音效");
    // This reference lets the test ask whether the node still exists after the handler has freed
    // it; the raw pointer could not tell.
    Ref<Node> h = holder->ref();
    p->finished.connect([holder] { holder->queue_free(); }, holder);
    p->set_autoplay(false);
    p->play();
    f.step(5);
    f.tree->set_paused(true);
    f.step(30);  // a pausable player's time stands still
    EXPECT_TRUE(h.is_valid());
    f.tree->set_paused(false);
    // 0.25 s is 15 frames: 5 ran before the pause and these 10 complete it. Had the 30 paused
    // frames counted, the holder would already be gone.
    f.step(10);
    EXPECT_FALSE(h.is_valid());
}

namespace {
/// Records what the players tell the device.
struct RecordingOut : AudioOut {
    int starts = 0, stops = 0;
    double last_pitch = 0, last_from = -1;
    int last_bus = -1;
    VoiceId start(std::shared_ptr<const Sound>, double from, double pitch, double, int bus, bool) override {
        ++starts; last_pitch = pitch; last_from = from; last_bus = bus;
        // Ids follow the order of starts, beginning at 1, so tests can name a voice by when it was
        // played.
        return static_cast<VoiceId>(starts);
    }
    void stop(VoiceId) override { ++stops; }
    void set_pitch(VoiceId, double p) override { last_pitch = p; }
    void set_volume_db(VoiceId, double) override {}
    bool is_active(VoiceId) const override { return true; }
    void set_paused(VoiceId v, bool p) override { paused[v] = p; }
    // Last pause state sent for each voice. A missing key means the device was never told anything
    // about that voice.
    std::map<VoiceId, bool> paused;
};
} // namespace

TEST(AudioPlayerTest, TellsTheDeviceAboutStartsStopsAndLeavingTheTree) {
    HeadlessFixture f;
    RecordingOut out;
    f.tree->set_audio(&out);
    auto p = std::make_unique<AudioPlayer>("bgm", Sound::silent(2.0));
    p->set_bus("BGM");
    p->set_autoplay(true);
    p->set_pitch_scale(1.3);
    // Autoplay starts the voice on entering the tree, so the device, bus and pitch all have to be
    // set before this call.
    auto* raw = f.root()->add_child(std::move(p));
    EXPECT_EQ(out.starts, 1);
    EXPECT_EQ(out.last_bus, audio_buses().index("BGM"));
    EXPECT_DOUBLE_EQ(out.last_pitch, 1.3);
    raw->play(0.5);  // restarting replaces the voice
    EXPECT_EQ(out.starts, 2);
    EXPECT_EQ(out.stops, 1);
    EXPECT_DOUBLE_EQ(out.last_from, 0.5);
    raw->queue_free();
    // queue_free() is deferred; the step carries out the removal, which stops the second voice.
    f.step();
    EXPECT_EQ(out.stops, 2);
    // The recorder is declared after the fixture and so is destroyed first; the tree must let go
    // of its pointer before that.
    f.tree->set_audio(nullptr);
}

TEST(SoundTest, RecipesRenderTheirLengthAndStayInRange) {
    SoundRecipe r;
    r.tone(0, 0.2, 880, 220, Wave::Square, 0.8).noise(0.1, 0.3, 0.9, 2000).chord(0, 0.25, {261.6, 329.6, 392.0});
    auto s = synthesize(r, "pop");
    // The length is the latest end among the parts, not their sum: the noise starts at 0.1 and
    // lasts 0.3, outlasting the tone and the chord.
    EXPECT_NEAR(s->length(), 0.4, 1e-4);
    float peak = 0;
    for (float x : s->samples) {
        ASSERT_FALSE(std::isnan(x));
        peak = std::max(peak, std::abs(x));
    }
    EXPECT_GT(peak, 0.1f);
    EXPECT_LE(peak, 0.951f);
    // A music track lasts exactly its beats, so its loop joins without a gap.
    auto m = synthesize(music_recipe({{{{60, 1}, {64, 1}, {-1, 1}, {67, 1}}}, {{{48, 4}}, Wave::Sine}}, 120), "bgm");
    // Both lines add up to four beats, and at 120 beats per minute each beat takes 0.5 s.
    EXPECT_NEAR(m->length(), 2.0, 1e-4);
    SoundBank bank;
    bank.add("pop", r);
    EXPECT_TRUE(bank.get("pop"));
    EXPECT_FALSE(bank.get("missing"));
}

TEST(SoundTest, ARecipeSoundKnowsItsLengthAndRendersOnceWhenFirstHeard) {
    SoundRecipe r;
    r.tone(0, 0.2, 880, 220, Wave::Square, 0.8).noise(0.1, 0.33, 0.9, 2000);
    auto now = synthesize(r, "pop");
    auto later = Sound::from_recipe(r, "pop");
    EXPECT_FALSE(later->rendered());
    EXPECT_EQ(later->length(), now->length());
    // A player times itself by the length alone: nothing is rendered headless.
    HeadlessFixture f;
    auto* p = f.root()->make_child<AudioPlayer>("p", later);
    p->play();
    // 30 frames are 0.5 s, longer than the 0.43 s recipe, so the player runs through its whole
    // sound without needing samples.
    f.step(30);
    EXPECT_FALSE(later->rendered());
    // The mixer hears it: rendered once, the same PCM as at once.
    Mixer mix;
    EXPECT_NE(mix.start(later, 0, 1, 0, 0, false), 0u);
    EXPECT_TRUE(later->rendered());
    const float* first = later->pcm().data();
    EXPECT_EQ(later->pcm(), now->samples);
    // An unchanged buffer address shows that asking again returns the stored samples instead of
    // rendering anew.
    EXPECT_EQ(later->pcm().data(), first);
}

TEST(MixerTest, PitchShortensTheVoiceAndBusGainScalesIt) {
    // The buses outlive each test, and the exact sample values below need unity gain, hence a
    // reset here and another at the end.
    audio_buses().reset();
    auto s = std::make_shared<Sound>();
    s->samples.assign(1000, 0.5f);
    Mixer mx(Sound::kRate);
    int sfx = audio_buses().index("音效");
    auto v = mx.start(s, 0, 2.0, 0, sfx, false);
    // Two floats per output frame, so buf[2 * n] is the first channel of frame n.
    std::vector<float> buf(2 * 400);
    mx.mix(buf.data(), 400);
    EXPECT_FLOAT_EQ(buf[0], 0.5f);
    EXPECT_TRUE(mx.is_active(v));
    mx.mix(buf.data(), 400);  // 1000 source frames at pitch 2 are 500 output frames
    // 400 of the 500 frames went into the first buffer, so this one holds frames 0 to 99 and is
    // silent from 100.
    EXPECT_FLOAT_EQ(buf[2 * 99], 0.5f);
    EXPECT_FLOAT_EQ(buf[2 * 100], 0.0f);
    EXPECT_FALSE(mx.is_active(v));
    audio_buses().set_volume_linear(sfx, 0.0);
    mx.start(s, 0, 1.0, 0, sfx, true);
    mx.mix(buf.data(), 400);
    // The buffer still held 0.5 in its first 100 frames, so zeros also prove that mix() overwrites
    // old contents.
    for (float x : buf) ASSERT_EQ(x, 0.0f);
    audio_buses().reset();
}

TEST(AudioPlayerTest, PauseHoldsTheVoicesOfPausablePlayersOnly) {
    HeadlessFixture f;
    RecordingOut out;
    f.tree->set_audio(&out);
    auto* sfx = f.root()->make_child<AudioPlayer>("sfx", Sound::silent(1.0));
    auto* click = f.root()->make_child<AudioPlayer>("click", Sound::silent(1.0));
    click->set_process_mode(ProcessMode::Always);  // interface clicks sound in the pause menu
    // The order of these two calls matters: sfx becomes voice 1 and click voice 2 in the recorder.
    sfx->play();
    click->play();
    f.step();
    f.tree->set_paused(true);
    // The device hears of the pause at once, before another frame is stepped.
    EXPECT_TRUE(out.paused[1]);
    // count() is used because operator[] would insert the very entry whose absence is being
    // checked.
    EXPECT_EQ(out.paused.count(2), 0u);
    f.step(5);
    f.tree->set_paused(false);
    f.step();
    EXPECT_FALSE(out.paused[1]);
    // One frame before the pause and one after it count; the five in between do not.
    EXPECT_NEAR(sfx->playback_position(), 2 / 60.0, 1e-9);
    f.tree->set_audio(nullptr);
}

TEST(MixerTest, PausedVoiceKeepsItsPlace) {
    auto s = std::make_shared<Sound>();
    s->samples.assign(100, 0.25f);
    Mixer mx;
    auto v = mx.start(s, 0, 1.0, 0, AudioBuses::kMaster, false);
    std::vector<float> buf(2 * 60);
    mx.mix(buf.data(), 60);
    mx.set_paused(v, true);
    mx.mix(buf.data(), 60);
    EXPECT_EQ(buf[0], 0.0f);
    mx.set_paused(v, false);
    mx.mix(buf.data(), 60);
    EXPECT_FLOAT_EQ(buf[2 * 39], 0.25f);  // the 40 frames left, then silence
    EXPECT_EQ(buf[2 * 40], 0.0f);
    EXPECT_FALSE(mx.is_active(v));
}

TEST(SoundTest, EveryPresetRendersAudibleCleanPcm) {
    SoundBank bank;
    add_presets(bank);
    // Equal sizes mean no kind was left out of the bank or overwritten by another of the same
    // name.
    ASSERT_EQ(bank.size(), preset_kinds().size());
    for (auto& kind : preset_kinds()) {
        auto s = bank.get(kind);
        ASSERT_TRUE(s) << kind;
        EXPECT_GT(s->length(), 0.02) << kind;
        float peak = 0;
        for (float x : s->samples) {
            ASSERT_TRUE(std::isfinite(x)) << kind;
            peak = std::max(peak, std::abs(x));
        }
        EXPECT_GT(peak, 0.05f) << kind;
        EXPECT_LE(peak, 0.951f) << kind;
    }
    EXPECT_NEAR(bank.get("music_day")->length(), 8.0, 1e-3);  // 16 beats at 120 bpm
    // An unknown kind yields a usable recipe instead of an error; only its number of tones is
    // compared with that of "pop".
    EXPECT_EQ(preset_recipe("no-such-kind").tones.size(), preset_recipe("pop").tones.size());
}

TEST(AudioPlayerTest, ReplayingFromTheFinishedHandlerLoopsWithoutDrift) {
    HeadlessFixture f;
    auto* bgm = f.root()->make_child<AudioPlayer>("bgm", Sound::silent(0.5));
    std::vector<uint64_t> ends;
    // The handler restarts the player from inside its own signal, so the player must not clear its
    // playing state after sending it.
    bgm->finished.connect([&] { ends.push_back(f.tree->frame()); bgm->play(); });
    bgm->play();
    // Each pass takes 30 frames. Losing one frame per restart would give 30, 61, 92; the extra
    // 91st frame shows the fourth pass under way.
    f.step(91);
    EXPECT_EQ(ends, (std::vector<uint64_t>{30, 60, 90}));
    EXPECT_TRUE(bgm->is_playing());
}
