#pragma once
// Property tweens bound to a node: steps run one after another (or together when marked parallel),
// each eases a value from a start to an end over game seconds. The tree advances every tween in its
// time phase; a tween pauses with its bound node and dies when that node is freed.
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace eng {
class SceneTree;

/// Curve shapes; `Ease` says which end of the curve is slow.
enum class Trans { Linear, Sine, Quint, Quart, Quad, Expo, Elastic, Cubic, Circ, Bounce, Back };
enum class Ease { In, Out, InOut, OutIn };

/// The eased fraction for a plain fraction t in 0..1 (Back and Elastic overshoot on the way).
double ease_value(Trans trans, Ease ease, double t);

namespace detail {
inline double tween_lerp(double a, double b, double t) { return a + (b - a) * t; }
inline Vec2 tween_lerp(Vec2 a, Vec2 b, double t) { return a + (b - a) * t; }
inline Color tween_lerp(const Color& a, const Color& b, double t) { return a.lerp(b, static_cast<float>(t)); }
inline double tween_add(double a, double b) { return a + b; }
inline Vec2 tween_add(Vec2 a, Vec2 b) { return a + b; }
inline Color tween_add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
template <class T>
constexpr bool kTweenable = std::is_same_v<T, double> || std::is_same_v<T, Vec2> || std::is_same_v<T, Color>;
} // namespace detail

/// One step of a tween. Handles stay valid as long as their tween does.
class TweenStep {
public:
    virtual ~TweenStep() = default;
    TweenStep* set_trans(Trans t) { trans_ = t; return this; }
    TweenStep* set_ease(Ease e) { ease_ = e; return this; }
    double duration() const { return duration_; }

protected:
    friend class Tween;
    /// Called when the step's group starts (again, on every loop).
    virtual void start() {}
    /// Brings the step to `t` seconds after its start; at t >= duration it lands on its end.
    virtual void update(double t) = 0;
    double eased(double t) const {
        if (duration_ <= 0) return 1.0;
        return ease_value(trans_, ease_, std::min(1.0, t / duration_));
    }
    double duration_ = 0;
    Trans trans_ = Trans::Linear;
    Ease ease_ = Ease::InOut;
    bool started_ = false;
    bool done_ = false;
};

/// Eases a value through a getter and setter of a node; skipped without a touch once the node is gone.
template <class T>
class PropertyStep : public TweenStep {
public:
    PropertyStep(Node* target, std::function<T()> get, std::function<void(T)> set, T to, double duration)
        : target_(target), get_(std::move(get)), set_(std::move(set)), final_(to) {
        duration_ = std::max(0.0, duration);
    }
    PropertyStep* set_trans(Trans t) { TweenStep::set_trans(t); return this; }
    PropertyStep* set_ease(Ease e) { TweenStep::set_ease(e); return this; }
    /// Starts from `v` instead of the value read when the step starts.
    PropertyStep* from(T v) { from_ = v; has_from_ = true; return this; }
    /// The final value is an offset added to the start value.
    PropertyStep* as_relative() { relative_ = true; return this; }

protected:
    PropertyStep(Node* target, T to, double duration) : target_(target), final_(to) {
        duration_ = std::max(0.0, duration);
    }
    virtual T get_value() { return get_(); }
    virtual void set_value(T v) { set_(v); }
    void start() override {
        if (!target_.is_valid()) return;
        start_value_ = has_from_ ? from_ : get_value();
        end_value_ = relative_ ? detail::tween_add(start_value_, final_) : final_;
        if (has_from_) set_value(start_value_);
    }
    void update(double t) override {
        if (!target_.is_valid()) return;
        set_value(t >= duration_ ? end_value_ : detail::tween_lerp(start_value_, end_value_, eased(t)));
    }

private:
    Ref<Node> target_;
    std::function<T()> get_;
    std::function<void(T)> set_;
    T final_{}, from_{}, start_value_{}, end_value_{};
    bool has_from_ = false;
    bool relative_ = false;
};

/// The same through a node's own getter and setter members, held as they are (no function objects).
template <class C, class T>
class MemberPropertyStep : public PropertyStep<T> {
public:
    MemberPropertyStep(Node* target, C* object, T (C::*get)() const, void (C::*set)(T), T to, double duration)
        : PropertyStep<T>(target, to, duration), object_(object), get_(get), set_(set) {}

protected:
    T get_value() override { return (object_->*get_)(); }
    void set_value(T v) override { (object_->*set_)(v); }

private:
    C* object_;  // the target itself, seen as C: alive while the target is
    T (C::*get_)() const;
    void (C::*set_)(T);
};

/// Calls a function with a value eased from `from` to `to`.
template <class T>
class MethodStep : public TweenStep {
public:
    MethodStep(std::function<void(T)> fn, T from, T to, double duration) : fn_(std::move(fn)), from_(from), to_(to) {
        duration_ = std::max(0.0, duration);
    }
    MethodStep* set_trans(Trans t) { TweenStep::set_trans(t); return this; }
    MethodStep* set_ease(Ease e) { TweenStep::set_ease(e); return this; }

protected:
    void update(double t) override { fn_(t >= duration_ ? to_ : detail::tween_lerp(from_, to_, eased(t))); }

private:
    std::function<void(T)> fn_;
    T from_, to_;
};

/// Waits; or, with a function, calls it once when reached (duration 0).
class IntervalStep : public TweenStep {
public:
    explicit IntervalStep(double duration, std::function<void()> fn = {}) : fn_(std::move(fn)) {
        duration_ = std::max(0.0, duration);
    }

protected:
    void update(double t) override {
        if (fn_ && t >= duration_ && !fired_) { fired_ = true; fn_(); }
    }
    void start() override { fired_ = false; }

private:
    std::function<void()> fn_;
    bool fired_ = false;
};

class Tween : public std::enable_shared_from_this<Tween> {
public:
    /// Whether the tween follows its bound node's pausing, or runs on while anything is paused.
    enum class PauseMode { Bound, Process };

    /// Made by SceneTree::create_tween. With no bound node the tween belongs to the tree and pauses with it.
    Tween(SceneTree* tree, Node* bound);
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    /// Eases a property of `target` to `to` in `duration` seconds; the start is read when the step starts.
    template <class T>
    PropertyStep<T>* tween_property(Node* target, std::type_identity_t<std::function<T()>> get,
                                    std::type_identity_t<std::function<void(T)>> set, T to, double duration) {
        static_assert(detail::kTweenable<T>, "tweens ease double, Vec2 or Color");
        return add(std::make_unique<PropertyStep<T>>(target, std::move(get), std::move(set), to, duration));
    }
    /// Same, through a node's getter and setter members: tween_property(n, &Node2D::position, &Node2D::set_position, ...).
    template <class N, class C, class T>
        requires std::is_base_of_v<C, N>
    PropertyStep<T>* tween_property(N* target, T (C::*get)() const, void (C::*set)(T), std::type_identity_t<T> to,
                                    double duration) {
        static_assert(detail::kTweenable<T>, "tweens ease double, Vec2 or Color");
        C* c = target;
        return add(std::make_unique<MemberPropertyStep<C, T>>(target, c, get, set, to, duration));
    }
    /// Calls `fn` with a value eased from `from` to `to`.
    template <class T>
    MethodStep<T>* tween_method(std::type_identity_t<std::function<void(T)>> fn, T from, T to, double duration) {
        static_assert(detail::kTweenable<T>, "tweens ease double, Vec2 or Color");
        return add(std::make_unique<MethodStep<T>>(std::move(fn), from, to, duration));
    }
    IntervalStep* tween_interval(double seconds) { return add(std::make_unique<IntervalStep>(seconds)); }
    IntervalStep* tween_callback(std::function<void()> fn) { return add(std::make_unique<IntervalStep>(0.0, std::move(fn))); }

    // The settings return the tween itself, shared, so `auto tw = create_tween(n)->set_loops(2)` keeps it alive.
    /// The next step runs together with the previous one.
    std::shared_ptr<Tween> parallel() { parallel_next_ = true; return shared_from_this(); }
    /// Every following step runs together with the previous one.
    std::shared_ptr<Tween> set_parallel(bool on = true) { parallel_all_ = on; return shared_from_this(); }
    /// Plays the steps n times; 0 repeats forever.
    std::shared_ptr<Tween> set_loops(int n = 0) { loops_ = n; return shared_from_this(); }
    std::shared_ptr<Tween> set_pause_mode(PauseMode m) { pause_mode_ = m; return shared_from_this(); }

    /// Stops it for good, without the completion notice.
    void kill() { killed_ = true; }
    /// Still has steps to run (not done, not killed, its node alive).
    bool is_running() const { return !finished(); }

    /// Advances by `dt` game seconds when the bound node may process.
    void advance(double dt);
    /// Done, killed, or its node is gone: the tree drops it.
    bool finished() const;

    /// Sent once when the last step of the last loop is done (not on kill or when the node goes).
    Signal<> completed;

private:
    template <class S>
    S* add(std::unique_ptr<S> s) {
        S* raw = s.get();
        bool join = !groups_.empty() && (parallel_next_ || parallel_all_);
        parallel_next_ = false;
        if (!join) groups_.emplace_back();
        groups_.back().push_back(std::move(s));
        return raw;
    }
    bool may_run() const;
    void start_group();

    SceneTree* tree_;
    Ref<Node> bound_;
    bool has_bound_ = false;
    std::vector<std::vector<std::unique_ptr<TweenStep>>> groups_;
    size_t group_ = 0;
    double group_time_ = 0;
    double loop_time_ = 0;
    bool group_started_ = false;
    int loops_ = 1;
    int loops_done_ = 0;
    bool parallel_next_ = false;
    bool parallel_all_ = false;
    PauseMode pause_mode_ = PauseMode::Bound;
    bool killed_ = false;
    bool done_ = false;
    uint64_t skip_frame_ = ~0ull;  // made inside another tween's step: waits for the next time phase
};
} // namespace eng
