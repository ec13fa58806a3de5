#include "engine/audio/AudioPlayer.h"

#include <cmath>

#include "engine/audio/AudioBus.h"
#include "engine/core/SceneTree.h"

namespace eng {

namespace {
// The same tolerance as timers: a 1 s sound at 60 Hz ends on frame 60, not 61.
constexpr double kEndEpsilon = 1e-7;
constexpr double kMinPitch = 0.01;
} // namespace

// A player takes part in the time phase only while it plays: a lawn of idle rigs costs nothing.
AudioPlayer::AudioPlayer(std::string name, std::shared_ptr<const Sound> stream)
    : Node2D(std::move(name)), stream_(std::move(stream)) {}

AudioPlayer::AudioPlayer(const AudioPlayer& o)
    : Node2D(o), stream_(o.stream_), pitch_(o.pitch_), volume_db_(o.volume_db_), bus_(o.bus_),
      autoplay_(o.autoplay_), loop_(o.loop_) {
    // A copy is a fresh player: it plays nothing until asked (or autoplay).
    set_wants_time(false);
}

AudioPlayer::~AudioPlayer() { stop_voice(); }

void AudioPlayer::set_playing(bool on) {
    playing_ = on;
    set_wants_time(on);
}

AudioOut* AudioPlayer::out() const { return tree() ? tree()->audio() : nullptr; }

void AudioPlayer::set_stream(std::shared_ptr<const Sound> s) {
    stop();
    stream_ = std::move(s);
}

void AudioPlayer::play(double from) {
    stop_voice();
    if (!stream_) {
        set_playing(false);
        return;
    }
    set_playing(true);
    pos_ = std::max(0.0, from);
    if (is_inside_tree()) start_voice();
}

void AudioPlayer::stop() {
    stop_voice();
    set_playing(false);
    pos_ = 0;
}

void AudioPlayer::set_pitch_scale(double p) {
    if (std::isnan(p)) return;
    pitch_ = std::max(kMinPitch, p);
    if (voice_ && voice_out_ && voice_out_ == out()) voice_out_->set_pitch(voice_, pitch_);
}

void AudioPlayer::set_volume_db(double db) {
    volume_db_ = db;
    if (voice_ && voice_out_ && voice_out_ == out()) voice_out_->set_volume_db(voice_, db);
}

void AudioPlayer::start_voice() {
    voice_out_ = out();
    if (voice_out_)
        voice_ = voice_out_->start(stream_, pos_, pitch_, volume_db_, audio_buses().index_or_master(bus_), loop_);
    // Pausing the tree concerns a player only while the device holds a voice of it: a crowd of
    // silent players signs up for nothing.
    if (voice_ && !pause_conn_ && tree())
        pause_conn_ = tree()->paused_changed.connect([this](bool) { sync_pause(); }, this);
    sync_pause();
}

void AudioPlayer::stop_voice() {
    // Only the device still attached to the tree is told; one swapped out may be gone already.
    if (voice_ && voice_out_ && voice_out_ == out()) voice_out_->stop(voice_);
    voice_ = 0;
    voice_out_ = nullptr;
    voice_paused_ = false;
}

void AudioPlayer::sync_pause() {
    // The device holds the voice while this node's time stands still, so both stay in step.
    bool hold = playing_ && !can_process();
    if (!voice_ || !voice_out_ || voice_out_ != out() || hold == voice_paused_) return;
    voice_paused_ = hold;
    voice_out_->set_paused(voice_, hold);
}

void AudioPlayer::on_enter_tree() {
    if (playing_) start_voice();
    else if (autoplay_) play();
}

void AudioPlayer::on_exit_tree() {
    // Leaving the tree silences the player; a sound that already ended is left to ring out.
    stop_voice();
    set_playing(false);
    if (pause_conn_) tree()->paused_changed.disconnect(pause_conn_);
    pause_conn_ = 0;
}

void AudioPlayer::on_advance_time(double dt) {
    if (!playing_ || !stream_) return;
    if (voice_paused_) sync_pause();
    pos_ += dt * pitch_;
    double len = stream_->length();
    if (pos_ + kEndEpsilon < len) return;
    if (loop_ && len > 0) {
        pos_ = std::max(0.0, pos_ - len * std::floor((pos_ + kEndEpsilon) / len));
        return;
    }
    pos_ = len;
    set_playing(false);
    // The device finishes the same voice by itself at about this moment; let it ring out.
    voice_ = 0;
    voice_out_ = nullptr;
    finished.emit();
}

} // namespace eng
