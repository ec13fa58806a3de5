/*
 * Keeps a volume and a mute flag for each named bus and turns every change into one linear gain
 * for the mixer. The setters store their value, then refresh folds both into an atomic float, so
 * gain() needs neither a lock nor a power function.
 */
#include "engine/audio/AudioBus.h"

#include <cmath>
#include <limits>

namespace eng {

double linear_to_db(double v) {
    // Written as !(v > 0) so that NaN, which fails every comparison, also ends up here.
    if (!(v > 0)) return -std::numeric_limits<double>::infinity();
    return 20.0 * std::log10(v);
}

double db_to_linear(double db) {
    if (std::isnan(db) || db == -std::numeric_limits<double>::infinity()) return 0.0;
    return std::pow(10.0, db / 20.0);
}

AudioBuses::AudioBuses() : names_{"Master", "音效", "BGM"} { reset(); }

int AudioBuses::index(std::string_view name) const {
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return static_cast<int>(i);
    return -1;
}

int AudioBuses::index_or_master(std::string_view name) const {
    int i = index(name);
    return i < 0 ? kMaster : i;
}

void AudioBuses::set_volume_db(int bus, double db) {
    if (bus < 0 || bus >= count()) return;
    // NaN would poison every sample of the bus; it means silence like −inf.
    db_[bus] = std::isnan(db) ? -std::numeric_limits<double>::infinity() : db;
    refresh(bus);
}

double AudioBuses::volume_db(int bus) const { return bus >= 0 && bus < count() ? db_[bus] : 0.0; }

void AudioBuses::set_mute(int bus, bool mute) {
    if (bus < 0 || bus >= count()) return;
    mute_[bus] = mute;
    refresh(bus);
}

bool AudioBuses::is_muted(int bus) const { return bus >= 0 && bus < count() && mute_[bus]; }

float AudioBuses::gain(int bus) const {
    if (bus < 0 || bus >= count()) bus = kMaster;
    float g = own_gain_[bus].load(std::memory_order_relaxed);
    // Master is not multiplied by itself, or a gain of 0.5 would come out as 0.25.
    if (bus != kMaster) g *= own_gain_[kMaster].load(std::memory_order_relaxed);
    return g;
}

void AudioBuses::reset() {
    for (int i = 0; i < kMaxBuses; ++i) {
        db_[i] = 0;
        mute_[i] = false;
        own_gain_[i].store(1.0f, std::memory_order_relaxed);
    }
}

void AudioBuses::refresh(int bus) {
    // db_ is left alone while muted, so unmuting brings the old volume back; -6 dB gives about
    // 0.5.
    float g = mute_[bus] ? 0.0f : static_cast<float>(db_to_linear(db_[bus]));
    own_gain_[bus].store(g, std::memory_order_relaxed);
}

AudioBuses& audio_buses() {
    static AudioBuses buses;
    return buses;
}

} // namespace eng
