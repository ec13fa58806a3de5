#pragma once
// A sound player node. It keeps its own play head on game time, so a sound ends on the same frame
// with or without a sound device; the device (AudioOut) only hears about starts, stops and changes.
#include <memory>
#include <string>

#include "engine/audio/AudioOut.h"
#include "engine/audio/Sound.h"
#include "engine/core/Node2D.h"

namespace eng {

class AudioPlayer : public Node2D {
    ENG_NODE(AudioPlayer)
public:
    explicit AudioPlayer(std::string name = "AudioPlayer", std::shared_ptr<const Sound> stream = nullptr);
    AudioPlayer(const AudioPlayer& o);
    ~AudioPlayer() override;

    /// A new stream stops the one playing.
    void set_stream(std::shared_ptr<const Sound> s);
    const std::shared_ptr<const Sound>& stream() const { return stream_; }
    /// Plays from `from` seconds (restarts when already playing). Outside the tree it starts on entering.
    void play(double from = 0);
    /// Stops without the finished notice.
    void stop();
    bool is_playing() const { return playing_; }
    /// Seconds into the stream (stream time: advances `pitch` seconds per game second).
    double playback_position() const { return pos_; }
    /// The stream's length at pitch 1 (0 with no stream).
    double stream_length() const { return stream_ ? stream_->length() : 0.0; }

    /// Speed and pitch together; a sound lasts its length divided by this. Kept above 0.
    void set_pitch_scale(double p);
    double pitch_scale() const { return pitch_; }
    void set_volume_db(double db);
    double volume_db() const { return volume_db_; }
    /// "Master", "音效" or "BGM"; an unknown name plays on Master.
    void set_bus(std::string bus) { bus_ = std::move(bus); }
    const std::string& bus() const { return bus_; }
    /// Starts playing when it enters the tree.
    void set_autoplay(bool a) { autoplay_ = a; }
    bool autoplay() const { return autoplay_; }
    /// A looping player starts over at the end and never sends finished.
    void set_loop(bool l) { loop_ = l; }
    bool loop() const { return loop_; }

    /// The stream reached its end (not for a looping player, nor after stop()).
    Signal<> finished;

protected:
    void on_enter_tree() override;
    void on_exit_tree() override;
    void on_advance_time(double dt) override;

private:
    void set_playing(bool on);
    AudioOut* out() const;
    void start_voice();
    void stop_voice();
    void sync_pause();

    std::shared_ptr<const Sound> stream_;
    double pitch_ = 1;
    double volume_db_ = 0;
    std::string bus_ = "Master";
    bool autoplay_ = false;
    bool loop_ = false;
    // play state
    bool playing_ = false;
    double pos_ = 0;
    AudioOut::VoiceId voice_ = 0;
    AudioOut* voice_out_ = nullptr;
    bool voice_paused_ = false;
    unsigned pause_conn_ = 0;
};

} // namespace eng
