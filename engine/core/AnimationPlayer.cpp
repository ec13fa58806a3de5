#include "engine/core/AnimationPlayer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Node2D.h"
#include "engine/core/SceneTree.h"

namespace eng {

namespace {
// Sums of frame steps land a hair off key times and lengths; within this they count as reached.
constexpr double kTimeEpsilon = 1e-7;
// More wraps than this in one frame are dropped rather than spinning (a tiny loop at a huge speed).
constexpr int kMaxWrapsPerFrame = 1000;

template <class T>
std::function<void(Node*, const AnimValue&)> node2d_setter(void (Node2D::*set)(T)) {
    return [set](Node* n, const AnimValue& v) {
        auto* n2 = n->is_canvas_item() ? static_cast<Node2D*>(n) : nullptr;
        const T* x = std::get_if<T>(&v);
        if (n2 && x) (n2->*set)(*x);
    };
}

AnimValue blend(const AnimValue& a, const AnimValue& b, double t) {
    if (a.index() != b.index()) return a;
    if (auto* x = std::get_if<double>(&a)) return *x + (std::get<double>(b) - *x) * t;
    if (auto* x = std::get_if<Vec2>(&a)) return x->lerp(std::get<Vec2>(b), t);
    if (auto* x = std::get_if<Color>(&a)) return x->lerp(std::get<Color>(b), static_cast<float>(t));
    return a;  // bools hold
}
} // namespace

// --- tracks ---

ValueTrack& ValueTrack::key(double time, AnimValue value) {
    auto at = std::upper_bound(keys.begin(), keys.end(), time, [](double t, const Key& k) { return t < k.time; });
    keys.insert(at, Key{time, std::move(value)});
    return *this;
}

AnimValue ValueTrack::value_at(double t) const {
    if (keys.empty()) return AnimValue{};
    // A key counts as reached within the epsilon, as method keys do (30 frames reach a key at 0.5 s).
    auto next = std::upper_bound(keys.begin(), keys.end(), t + kTimeEpsilon,
                                 [](double x, const Key& k) { return x < k.time; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key& a = *(next - 1);
    if (interp == Interp::Step || next->time <= a.time) return a.value;
    return blend(a.value, next->value, std::max(0.0, (t - a.time) / (next->time - a.time)));
}

MethodTrack& MethodTrack::key(double time, std::function<void(Node*)> fn) {
    auto at = std::upper_bound(keys.begin(), keys.end(), time, [](double t, const Key& k) { return t < k.time; });
    keys.insert(at, Key{time, std::move(fn)});
    return *this;
}

ValueTrack& Animation::value_track(std::string path, std::function<void(Node*, const AnimValue&)> set,
                                   Interp interp) {
    value_tracks.push_back(ValueTrack{std::move(path), std::move(set), interp, {}});
    return value_tracks.back();
}

MethodTrack& Animation::method_track(std::string path) {
    method_tracks.push_back(MethodTrack{std::move(path), {}});
    return method_tracks.back();
}

ValueTrack& Animation::visible_track(std::string path) {
    return value_track(std::move(path), node2d_setter<bool>(&Node2D::set_visible), Interp::Step);
}
ValueTrack& Animation::modulate_track(std::string path) {
    return value_track(std::move(path), node2d_setter<Color>(&Node2D::set_modulate));
}
ValueTrack& Animation::position_track(std::string path) {
    return value_track(std::move(path), node2d_setter<Vec2>(&Node2D::set_position));
}
ValueTrack& Animation::rotation_track(std::string path) {
    return value_track(std::move(path), node2d_setter<double>(&Node2D::set_rotation));
}
ValueTrack& Animation::scale_track(std::string path) {
    return value_track(std::move(path), node2d_setter<Vec2>(&Node2D::set_scale));
}

// --- player ---

AnimationPlayer::AnimationPlayer(std::string name) : Node(std::move(name)) {
    set_wants_time(true);
    set_process(false);
}

void AnimationPlayer::add_animation(const std::string& name, Animation anim) {
    library_[name] = std::make_shared<const Animation>(std::move(anim));
}

double AnimationPlayer::get_animation_length(const std::string& name) const {
    auto it = library_.find(name);
    return it == library_.end() ? 0.0 : it->second->length;
}

const Animation* AnimationPlayer::get_animation(const std::string& name) const {
    auto it = library_.find(name);
    return it == library_.end() ? nullptr : it->second.get();
}

void AnimationPlayer::play(const std::string& name, double custom_speed) {
    auto it = library_.find(name);
    if (it == library_.end()) {
        log_line("AnimationPlayer " + this->name() + ": no animation \"" + name + "\"");
        return;
    }
    custom_speed_ = custom_speed;
    bool same = assigned_ == name && current_ == it->second;
    if (same && playing_) return;  // runs on
    if (!same || position_ >= it->second->length - kTimeEpsilon) position_ = 0;
    if (position_ == 0) include_head_ = true;
    current_ = it->second;
    assigned_ = name;
    playing_ = true;
    ++generation_;
    animation_started.emit(name);
}

void AnimationPlayer::stop(bool reset) {
    playing_ = false;
    if (reset) {
        position_ = 0;
        custom_speed_ = 1;
    }
    ++generation_;
}

void AnimationPlayer::seek(double t) {
    if (!current_) return;
    position_ = std::clamp(t, 0.0, current_->length);
    include_head_ = true;
    ++generation_;
}

Node* AnimationPlayer::track_root() const {
    SceneTree* t = tree();
    if (!t) return get_node_or_null(root_path_);
    if (cache_version_ != t->structure_version()) {
        Node* r = get_node_or_null(root_path_);
        if (r != cache_root_ptr_) {
            path_cache_.clear();
            cache_subtree_version_ = ~0ull;
        }
        cached_root_ = Ref<Node>(r);
        cache_root_ptr_ = r;
        cache_version_ = t->structure_version();
    }
    Node* r = cached_root_.get();
    // Battles add and free nodes every frame; a rig's own subtree rarely changes.
    if (r && cache_subtree_version_ != r->subtree_version()) {
        path_cache_.clear();
        cache_subtree_version_ = r->subtree_version();
    }
    return r;
}

Node* AnimationPlayer::track_node(Node* root, const std::string& path) const {
    if (!root) return nullptr;
    if (path.empty() || path == ".") return root;
    if (!tree() || root != cache_root_ptr_ || cache_subtree_version_ != root->subtree_version())
        return root->get_node_or_null(path);
    auto it = path_cache_.find(path);
    if (it != path_cache_.end())
        if (Node* n = it->second.get()) return n;
    Node* n = root->get_node_or_null(path);
    path_cache_[path] = Ref<Node>(n);
    return n;
}

void AnimationPlayer::apply_values(const Animation& a, Node* root) {
    for (auto& tr : a.value_tracks) {
        if (tr.keys.empty() || !tr.set) continue;
        if (Node* n = track_node(root, tr.path)) tr.set(n, tr.value_at(position_));
    }
}

bool AnimationPlayer::fire_keys(const Animation& a, double from, double to, bool include_from) {
    struct Hit { double time; size_t track, key; };
    std::vector<Hit> hits;
    for (size_t t = 0; t < a.method_tracks.size(); ++t) {
        auto& keys = a.method_tracks[t].keys;
        for (size_t k = 0; k < keys.size(); ++k) {
            double kt = keys[k].time;
            // Windows (from, to] shifted by the epsilon tile the time line, so no key fires twice.
            bool after_from = include_from ? kt >= from - kTimeEpsilon : kt > from + kTimeEpsilon;
            if (after_from && kt <= to + kTimeEpsilon) hits.push_back({kt, t, k});
        }
    }
    if (hits.empty()) return true;
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& x, const Hit& y) { return x.time < y.time; });
    Ref<Node> self = ref();
    uint64_t gen = generation_;
    for (auto& h : hits) {
        auto& tr = a.method_tracks[h.track];
        auto& fn = tr.keys[h.key].fn;
        if (!fn) continue;
        if (Node* n = track_node(track_root(), tr.path)) fn(n);
        // A call may stop, switch or free this player; the rest of the walk is then void.
        if (!self.is_valid() || generation_ != gen) return false;
    }
    return true;
}

void AnimationPlayer::on_advance_time(double dt) {
    if (!playing_ || !current_) return;
    std::shared_ptr<const Animation> anim = current_;  // a key may replace the library entry
    const double len = anim->length;
    const double d = std::max(0.0, dt * speed_scale_ * custom_speed_);
    const double from = position_;
    const bool inc = include_head_;
    include_head_ = false;
    Ref<Node> self = ref();

    if (anim->loop) {
        struct Seg { double from, to; bool inc; };
        std::vector<Seg> segs;
        double p = from, to = from + d;
        bool seg_inc = inc;
        if (len > kTimeEpsilon) {
            for (int wraps = 0; to >= len - kTimeEpsilon && wraps < kMaxWrapsPerFrame; ++wraps) {
                segs.push_back({p, len, seg_inc});
                p = 0;
                seg_inc = true;  // a key at 0 fires at the start of each loop
                to -= len;
            }
            to = std::clamp(to, 0.0, len);
        } else {
            to = 0;
        }
        segs.push_back({p, to, seg_inc});
        position_ = to;
        apply_values(*anim, track_root());
        if (!self.is_valid()) return;
        for (auto& s : segs)
            if (!fire_keys(*anim, s.from, s.to, s.inc)) return;
        return;
    }

    double to = from + d;
    bool ended = to >= len - kTimeEpsilon;
    if (ended) to = len;
    position_ = to;
    apply_values(*anim, track_root());
    if (!self.is_valid()) return;
    if (!fire_keys(*anim, from, to, inc)) return;
    if (ended) {
        playing_ = false;
        ++generation_;
        animation_finished.emit(assigned_);
    }
}

} // namespace eng
