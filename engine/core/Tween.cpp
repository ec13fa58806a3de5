#include "engine/core/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/SceneTree.h"

namespace eng {

namespace {
// Sums of 1/60 steps land a hair short of whole durations; within this they count as arrived.
constexpr double kTimeEpsilon = 1e-7;
constexpr double kPi = std::numbers::pi;

// Tween steps running right now; a tween made inside one waits for the next time phase.
int g_advancing = 0;

double bounce_out(double t) {
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5 / d; return n * t * t + 0.75; }
    if (t < 2.5 / d) { t -= 2.25 / d; return n * t * t + 0.9375; }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// The "in" form of each curve: slow at the start, 0 -> 0 and 1 -> 1.
double ease_in(Trans trans, double t) {
    switch (trans) {
        case Trans::Linear: return t;
        case Trans::Sine: return 1 - std::cos(t * kPi / 2);
        case Trans::Quint: return t * t * t * t * t;
        case Trans::Quart: return t * t * t * t;
        case Trans::Quad: return t * t;
        case Trans::Cubic: return t * t * t;
        case Trans::Expo: return t <= 0 ? 0.0 : std::pow(2.0, 10 * (t - 1));
        case Trans::Circ: return 1 - std::sqrt(std::max(0.0, 1 - t * t));
        case Trans::Back: {
            constexpr double s = 1.70158;
            return t * t * ((s + 1) * t - s);
        }
        case Trans::Elastic: {
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            constexpr double p = 0.3, s = p / 4;
            double u = t - 1;
            return -std::pow(2.0, 10 * u) * std::sin((u - s) * 2 * kPi / p);
        }
        case Trans::Bounce: return 1 - bounce_out(1 - t);
    }
    return t;
}
} // namespace

double ease_value(Trans trans, Ease ease, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto in = [&](double x) { return ease_in(trans, x); };
    auto out = [&](double x) { return 1 - ease_in(trans, 1 - x); };
    switch (ease) {
        case Ease::In: return in(t);
        case Ease::Out: return out(t);
        case Ease::InOut: return t < 0.5 ? in(2 * t) / 2 : 0.5 + out(2 * t - 1) / 2;
        case Ease::OutIn: return t < 0.5 ? out(2 * t) / 2 : 0.5 + in(2 * t - 1) / 2;
    }
    return t;
}

Tween::Tween(SceneTree* tree, Node* bound) : tree_(tree), bound_(bound), has_bound_(bound != nullptr) {
    if (g_advancing > 0 && tree_) skip_frame_ = tree_->frame();
    groups_.reserve(4);  // most tweens are a few steps in a row: one allocation for all of them
}

bool Tween::finished() const { return killed_ || done_ || (has_bound_ && !bound_.is_valid()); }

bool Tween::may_run() const {
    if (pause_mode_ == PauseMode::Process) return true;
    if (has_bound_) return bound_->can_process();
    return !tree_ || !tree_->paused();
}

void Tween::start_group() {
    group_time_ = 0;
    group_started_ = true;
    for (auto& s : groups_[group_]) s->started_ = s->done_ = false;
}

void Tween::advance(double dt) {
    if (finished()) return;
    if (tree_ && skip_frame_ == tree_->frame()) return;
    if (!may_run()) return;
    ++g_advancing;
    struct Leave { ~Leave() { --g_advancing; } } leave;

    if (groups_.empty()) {
        done_ = true;
        completed.emit();
        return;
    }
    double left = std::max(0.0, dt);
    for (;;) {
        if (!group_started_) start_group();
        group_time_ += left;
        // Index loops throughout: a callback may add steps (and grow this group) while we walk.
        double dur = 0;
        for (size_t i = 0; i < groups_[group_].size(); ++i) {
            auto* s = groups_[group_][i].get();
            dur = std::max(dur, s->duration_);
            if (s->done_) continue;
            // Started here, not in start_group, so a step joined to the running group starts too.
            if (!s->started_) {
                s->started_ = true;
                s->start();
                if (finished()) return;
            }
            bool arrived = group_time_ >= s->duration_ - kTimeEpsilon;
            s->update(arrived ? s->duration_ : group_time_);
            if (arrived) s->done_ = true;
            if (finished()) return;
        }
        if (group_time_ < dur - kTimeEpsilon) return;
        left = std::max(0.0, group_time_ - dur);
        loop_time_ += dur;
        group_started_ = false;
        if (++group_ < groups_.size()) continue;
        ++loops_done_;
        if (loops_ > 0 && loops_done_ >= loops_) {
            done_ = true;
            completed.emit();
            return;
        }
        group_ = 0;
        // A loop that takes no time would spin forever inside one frame; it runs once per frame instead.
        bool empty_loop = loop_time_ <= 0;
        loop_time_ = 0;
        if (empty_loop) return;
    }
}

} // namespace eng
