#include "engine/core/AnimationPlayer.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <unordered_map>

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
    // (called once per track per frame: the flag, not a cast)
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

namespace {
using Property = ValueTrack::Property;
ValueTrack& usual(ValueTrack& t, Property p) {
    t.property = p;
    t.plain = p != Property::Visible;  // hiding sends notices
    return t;
}
} // namespace

ValueTrack& Animation::visible_track(std::string path) {
    return usual(value_track(std::move(path), node2d_setter<bool>(&Node2D::set_visible), Interp::Step),
                 Property::Visible);
}
ValueTrack& Animation::modulate_track(std::string path) {
    return usual(value_track(std::move(path), node2d_setter<Color>(&Node2D::set_modulate)), Property::Modulate);
}
ValueTrack& Animation::position_track(std::string path) {
    return usual(value_track(std::move(path), node2d_setter<Vec2>(&Node2D::set_position)), Property::Position);
}
ValueTrack& Animation::rotation_track(std::string path) {
    return usual(value_track(std::move(path), node2d_setter<double>(&Node2D::set_rotation)), Property::Rotation);
}
ValueTrack& Animation::scale_track(std::string path) {
    return usual(value_track(std::move(path), node2d_setter<Vec2>(&Node2D::set_scale)), Property::Scale);
}

// --- one copy of each animation ---

namespace {
// Every zombie of a kind builds the same walk, and a crowd's players would each read their own copy
// every frame. Animations made only of the usual tracks are equal when their data is, so equal ones
// share one copy. Values compare bit for bit: -0 and 0 turn a rig differently.
template <class T>
bool same_bits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

bool same_value(const AnimValue& a, const AnimValue& b) {
    if (a.index() != b.index()) return false;
    if (auto* x = std::get_if<bool>(&a)) return *x == std::get<bool>(b);
    if (auto* x = std::get_if<double>(&a)) return same_bits(*x, std::get<double>(b));
    if (auto* x = std::get_if<Vec2>(&a)) {
        const Vec2& y = std::get<Vec2>(b);
        return same_bits(x->x, y.x) && same_bits(x->y, y.y);
    }
    const Color &x = std::get<Color>(a), &y = std::get<Color>(b);
    return same_bits(x.r, y.r) && same_bits(x.g, y.g) && same_bits(x.b, y.b) && same_bits(x.a, y.a);
}

bool sharable(const Animation& a) {
    if (!a.method_tracks.empty()) return false;
    for (const ValueTrack& t : a.value_tracks)
        if (t.property == Property::Custom) return false;
    return true;
}

bool same_animation(const Animation& a, const Animation& b) {
    if (!same_bits(a.length, b.length) || a.loop != b.loop || a.value_tracks.size() != b.value_tracks.size())
        return false;
    for (size_t i = 0; i < a.value_tracks.size(); ++i) {
        const ValueTrack &x = a.value_tracks[i], &y = b.value_tracks[i];
        if (x.path != y.path || x.property != y.property || x.interp != y.interp || x.keys.size() != y.keys.size())
            return false;
        for (size_t k = 0; k < x.keys.size(); ++k)
            if (!same_bits(x.keys[k].time, y.keys[k].time) || !same_value(x.keys[k].value, y.keys[k].value))
                return false;
    }
    return true;
}

size_t hash_of(const Animation& a) {
    size_t h = std::hash<double>{}(a.length) ^ (a.loop ? 0x9e3779b97f4a7c15ull : 0);
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    for (const ValueTrack& t : a.value_tracks) {
        mix(std::hash<std::string>{}(t.path));
        mix(static_cast<size_t>(t.property));
        mix(t.keys.size());
        for (const auto& k : t.keys) mix(std::hash<double>{}(k.time));
    }
    return h;
}

/// The copies in use; a loading thread builds players too, hence the lock.
struct SharedAnimations {
    std::mutex lock;
    std::unordered_multimap<size_t, std::weak_ptr<const Animation>> items;
    size_t sweep_at = 64;
};

SharedAnimations& shared_animations() {
    static SharedAnimations* s = new SharedAnimations;  // outlives every player, even at exit
    return *s;
}

std::shared_ptr<const Animation> share(Animation anim) {
    if (!sharable(anim)) return std::make_shared<const Animation>(std::move(anim));
    const size_t h = hash_of(anim);
    SharedAnimations& s = shared_animations();
    std::lock_guard<std::mutex> hold(s.lock);
    auto [from, to] = s.items.equal_range(h);
    for (auto it = from; it != to; ++it)
        if (auto kept = it->second.lock(); kept && same_animation(*kept, anim)) return kept;
    auto made = std::make_shared<const Animation>(std::move(anim));
    s.items.emplace(h, made);
    if (s.items.size() >= s.sweep_at) {
        std::erase_if(s.items, [](const auto& e) { return e.second.expired(); });
        s.sweep_at = std::max<size_t>(64, s.items.size() * 2);
    }
    return made;
}
} // namespace

// --- player ---

namespace {
/// What the setter of a usual track does, called straight rather than through it.
void set_usual(Node2D* n, Property p, const AnimValue& v) {
    switch (p) {
        case Property::Visible:
            if (auto* x = std::get_if<bool>(&v)) n->set_visible(*x);
            break;
        case Property::Modulate:
            if (auto* x = std::get_if<Color>(&v)) n->set_modulate(*x);
            break;
        case Property::Position:
            if (auto* x = std::get_if<Vec2>(&v)) n->set_position(*x);
            break;
        case Property::Rotation:
            if (auto* x = std::get_if<double>(&v)) n->set_rotation(*x);
            break;
        case Property::Scale:
            if (auto* x = std::get_if<Vec2>(&v)) n->set_scale(*x);
            break;
        case Property::Custom: break;
    }
}
} // namespace

AnimationPlayer::AnimationPlayer(std::string name) : Node(std::move(name)) {
    set_wants_time(true);
    set_process(false);
}

AnimationPlayer::AnimationPlayer(const AnimationPlayer& o)
    : Node(o),
      current_(o.current_),
      position_(o.position_),
      speed_scale_(o.speed_scale_),
      custom_speed_(o.custom_speed_),
      playing_(o.playing_),
      include_head_(o.include_head_),
      root_is_parent_(o.root_is_parent_),
      assigned_(o.assigned_),
      animation_started(o.animation_started),
      animation_finished(o.animation_finished),
      library_(o.library_),
      retired_(o.retired_),
      root_path_(o.root_path_) {}

void AnimationPlayer::add_animation(const std::string& name, Animation anim) {
    auto& slot = library_[name];
    if (slot) retired_.push_back(std::move(slot));  // it may be playing, or a key of it running
    slot = share(std::move(anim));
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
    bool same = assigned_ == name && current_ == it->second.get();
    if (same && playing_) return;  // runs on
    if (!same || position_ >= it->second->length - kTimeEpsilon) position_ = 0;
    if (position_ == 0) include_head_ = true;
    current_ = it->second.get();
    if (!same) assigned_ = name;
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
    // A node in the tree keeps its parent until it leaves, and leaving resets the cache.
    if (cache_version_ == t->structure_version() || (root_is_parent_ && cache_version_ != ~0ull))
        return const_cast<Node*>(cache_root_ptr_);
    Node* r = get_node_or_null(root_path_);
    if (r != cache_root_ptr_ || cached_root_.get() != r) {
        cached_root_ = Ref<Node>(r);
        cache_root_ptr_ = r;
        resolved_anim_ = nullptr;  // another root: its tracks are looked up afresh
    }
    cache_version_ = t->structure_version();
    return r;
}

void AnimationPlayer::resolve(const Animation& a, Node* root) {
    if (resolved_anim_ == &a && resolved_root_ == root && root && resolved_version_ == root->subtree_version() &&
        tree())
        return;
    auto find = [root](const std::string& path) -> Node* {
        if (!root) return nullptr;
        if (path.empty() || path == ".") return root;
        return root->get_node_or_null(path);
    };
    value_nodes_.resize(a.value_tracks.size());
    for (size_t i = 0; i < a.value_tracks.size(); ++i) value_nodes_[i] = find(a.value_tracks[i].path);
    method_nodes_.resize(a.method_tracks.size());
    for (size_t i = 0; i < a.method_tracks.size(); ++i) method_nodes_[i] = find(a.method_tracks[i].path);
    resolved_anim_ = &a;
    resolved_root_ = root;
    resolved_version_ = root ? root->subtree_version() : ~0ull;
}

void AnimationPlayer::apply_values(const Animation& a, Node* root) {
    resolve(a, root);
    // The rig's nodes lie apart in memory: ask for all their transforms at once, then set them.
    for (Node* n : value_nodes_)
        if (n) {
            const char* p = reinterpret_cast<const char*>(n) + sizeof(Node);
            __builtin_prefetch(p, 1);
            __builtin_prefetch(p + 80, 1);
        }
    for (size_t i = 0; i < a.value_tracks.size(); ++i) {
        const ValueTrack& tr = a.value_tracks[i];
        if (tr.keys.empty() || !tr.set) continue;
        if (Node* n = value_nodes_[i]) {
            if (tr.property == Property::Custom || !n->is_canvas_item()) tr.set(n, tr.value_at(position_));
            else set_usual(static_cast<Node2D*>(n), tr.property, tr.value_at(position_));
            // A setter that runs others' code (a hidden notice) may reshape the rig.
            if (!tr.plain && root && resolved_version_ != root->subtree_version()) resolve(a, root);
        }
    }
}

bool AnimationPlayer::fire_keys(const Animation& a, double from, double to, bool include_from) {
    struct Hit { double time; size_t track, key; };
    // A frame crosses a few keys at most; more than fit here go to the heap.
    constexpr size_t kInline = 16;
    Hit inline_hits[kInline];
    std::vector<Hit> more;
    size_t count = 0;
    for (size_t t = 0; t < a.method_tracks.size(); ++t) {
        auto& keys = a.method_tracks[t].keys;
        for (size_t k = 0; k < keys.size(); ++k) {
            double kt = keys[k].time;
            // Windows (from, to] shifted by the epsilon tile the time line, so no key fires twice.
            bool after_from = include_from ? kt >= from - kTimeEpsilon : kt > from + kTimeEpsilon;
            if (!(after_from && kt <= to + kTimeEpsilon)) continue;
            if (count < kInline) inline_hits[count] = {kt, t, k};
            else {
                if (more.empty()) more.assign(inline_hits, inline_hits + kInline);
                more.push_back({kt, t, k});
            }
            ++count;
        }
    }
    if (count == 0) return true;
    Hit* hits = count <= kInline ? inline_hits : more.data();
    std::stable_sort(hits, hits + count, [](const Hit& x, const Hit& y) { return x.time < y.time; });
    Ref<Node> self = ref();
    uint64_t gen = generation_;
    for (size_t i = 0; i < count; ++i) {
        const Hit h = hits[i];
        auto& fn = a.method_tracks[h.track].keys[h.key].fn;
        if (!fn) continue;
        Node* root = track_root();
        resolve(a, root);
        if (Node* n = method_nodes_[h.track]) fn(n);
        // A call may stop, switch or free this player; the rest of the walk is then void.
        if (!self.is_valid() || generation_ != gen) return false;
    }
    return true;
}

void AnimationPlayer::on_advance_time(double dt) {
    if (!playing_ || !current_) return;
    const Animation& anim = *current_;  // kept alive by the library or retired_ while it plays
    const double len = anim.length;
    const double d = std::max(0.0, dt * speed_scale_ * custom_speed_);
    const double from = position_;
    const bool inc = include_head_;
    include_head_ = false;
    // Only setters that run others' code can free this player meanwhile.
    if (calls_out_anim_ != &anim) {
        calls_out_ = false;
        for (const ValueTrack& tr : anim.value_tracks) calls_out_ = calls_out_ || !tr.plain;
        calls_out_anim_ = &anim;
    }
    const bool calls_out = calls_out_;
    Ref<Node> self = calls_out ? ref() : Ref<Node>();
    auto gone = [&] { return calls_out && !self.is_valid(); };

    if (anim.loop) {
        // The head wraps at the end: [from, len], then whole loops [0, len], then [0, to].
        double to = from + d;
        int wraps = 0;
        if (len > kTimeEpsilon) {
            for (; to >= len - kTimeEpsilon && wraps < kMaxWrapsPerFrame; ++wraps) to -= len;
            to = std::clamp(to, 0.0, len);
        } else {
            to = 0;
        }
        position_ = to;
        apply_values(anim, track_root());
        if (gone() || anim.method_tracks.empty()) return;
        double p = from;
        bool seg_inc = inc;
        for (int w = 0; w < wraps; ++w) {
            if (!fire_keys(anim, p, len, seg_inc)) return;
            p = 0;
            seg_inc = true;  // a key at 0 fires at the start of each loop
        }
        fire_keys(anim, p, to, seg_inc);
        return;
    }

    double to = from + d;
    bool ended = to >= len - kTimeEpsilon;
    if (ended) to = len;
    position_ = to;
    apply_values(anim, track_root());
    if (gone()) return;
    if (!anim.method_tracks.empty() && !fire_keys(anim, from, to, inc)) return;
    if (ended) {
        playing_ = false;
        ++generation_;
        animation_finished.emit(assigned_);
    }
}

} // namespace eng
