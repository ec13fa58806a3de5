#pragma once
// Audio buses ("Master", "音效", "BGM"): a volume in dB and a mute flag each. A voice's gain is its
// bus's gain times Master's. Set from the main thread, read by the mixer thread.
#include <array>
#include <atomic>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// Decibels for a linear gain: 20·log10(v); 0, negatives and NaN give −inf (silence).
double linear_to_db(double v);
/// Linear gain for decibels; −inf and NaN give 0.
double db_to_linear(double db);

class AudioBuses {
public:
    static constexpr int kMaster = 0;
    static constexpr int kMaxBuses = 8;

    AudioBuses();
    /// Index of the bus with that name, −1 when there is none.
    int index(std::string_view name) const;
    /// Index of the bus, Master when there is none (where a player with an unknown bus plays).
    int index_or_master(std::string_view name) const;
    int count() const { return static_cast<int>(names_.size()); }
    const std::string& name(int bus) const { return names_.at(bus); }

    /// −inf (or NaN) silences the bus; unknown indices are ignored.
    void set_volume_db(int bus, double db);
    double volume_db(int bus) const;
    /// Sets the volume from a linear slider value (1 = 0 dB, 0 = silent).
    void set_volume_linear(int bus, double v) { set_volume_db(bus, linear_to_db(v)); }
    void set_mute(int bus, bool mute);
    bool is_muted(int bus) const;
    /// The bus's own linear gain times Master's; 0 when either is muted. Safe from any thread.
    float gain(int bus) const;
    /// Every bus back to 0 dB, unmuted.
    void reset();

private:
    void refresh(int bus);
    std::vector<std::string> names_;
    std::array<double, kMaxBuses> db_{};
    std::array<bool, kMaxBuses> mute_{};
    std::array<std::atomic<float>, kMaxBuses> own_gain_{};
};

/// The process's buses (one sound device, one set of buses).
AudioBuses& audio_buses();

} // namespace eng
