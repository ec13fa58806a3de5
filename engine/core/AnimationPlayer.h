#pragma once
// Keyframe animation players: named animations of value tracks (visible, colour, position...) and
// method keys, played on game time. Tracks name their nodes by paths from the player's root node
// (its parent by default), so a deep copy of a rig animates the copy, not the original.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace eng {

using AnimValue = std::variant<bool, double, Vec2, Color>;

enum class Interp { Step, Linear };

/// A property driven by keys; between keys the value is held (Step) or blended (Linear).
struct ValueTrack {
    struct Key { double time; AnimValue value; };
    std::string path;  ///< from the player's root node; "" or "." is the root itself
    std::function<void(Node*, const AnimValue&)> set;
    Interp interp = Interp::Linear;
    std::vector<Key> keys;  ///< kept in time order
    /// Its setter only stores a value (position, rotation, scale, colour): it runs no one's code.
    bool plain = false;
    /// The Node2D property the setter drives, when it is one of the usual ones.
    enum class Property : uint8_t { Custom, Visible, Modulate, Position, Rotation, Scale };
    Property property = Property::Custom;

    ValueTrack& key(double time, AnimValue value);
    /// The value at `t`: the first key's before it, the last key's after it.
    AnimValue value_at(double t) const;
};

/// Calls made when the play head crosses their times.
struct MethodTrack {
    struct Key { double time; std::function<void(Node*)> fn; };
    std::string path;
    std::vector<Key> keys;  ///< kept in time order

    MethodTrack& key(double time, std::function<void(Node*)> fn);
};

/// Wraps a member function of T for a method key; a node of another class is left alone.
template <class T>
std::function<void(Node*)> call_method(void (T::*method)()) {
    return [method](Node* n) {
        if (auto* t = dynamic_cast<T*>(n)) (t->*method)();
    };
}

struct Animation {
    double length = 1.0;
    bool loop = false;
    std::vector<ValueTrack> value_tracks;
    std::vector<MethodTrack> method_tracks;

    Animation() = default;
    Animation(double len, bool loops) : length(len), loop(loops) {}

    ValueTrack& value_track(std::string path, std::function<void(Node*, const AnimValue&)> set,
                            Interp interp = Interp::Linear);
    MethodTrack& method_track(std::string path);
    // Tracks for the usual properties of a Node2D at `path` (other nodes are left alone).
    ValueTrack& visible_track(std::string path);   ///< bool keys, step
    ValueTrack& modulate_track(std::string path);  ///< Color keys
    ValueTrack& position_track(std::string path);  ///< Vec2 keys
    ValueTrack& rotation_track(std::string path);  ///< double keys, radians
    ValueTrack& scale_track(std::string path);     ///< Vec2 keys
};

class AnimationPlayer : public Node {
    ENG_NODE(AnimationPlayer)
    // What every frame's advance and a rig asking what plays read sits first, next to the node's
    // own per-frame fields: the rig's questions stay within two lines.
    const Animation* current_ = nullptr;
    double position_ = 0;
    double speed_scale_ = 1;
    double custom_speed_ = 1;
    bool playing_ = false;
    bool include_head_ = false;  // keys exactly at the head have not fired yet (fresh start or seek)
    // The root is the parent (the usual case): once resolved it holds until the player leaves the
    // tree, however the rest of the tree changes.
    bool root_is_parent_ = true;
    std::string assigned_;
    // The root, resolved again only after the tree changed shape; while it has not, no node went
    // and the pointer alone is good.
    mutable const Node* cache_root_ptr_ = nullptr;
    mutable uint64_t cache_version_ = ~0ull;  // tree shape the root was resolved at
    // Track nodes of one animation under one root, valid while the root's subtree keeps its shape
    // (no node below it can go without changing that shape).
    mutable const Animation* resolved_anim_ = nullptr;
    const Node* resolved_root_ = nullptr;
    uint64_t resolved_version_ = ~0ull;
    std::vector<Node*> value_nodes_;
    uint64_t generation_ = 0;  // bumps on play/stop/seek, so a key's call can end the frame's walk
    mutable Ref<Node> cached_root_;
    // Whether an animation has setters that run others' code, worked out once per animation played
    // (the library and retired_ keep each alive, so its address names it).
    const Animation* calls_out_anim_ = nullptr;
    bool calls_out_ = false;
    std::vector<Node*> method_nodes_;

public:
    explicit AnimationPlayer(std::string name = "AnimationPlayer");

    // --- library (shared by copies of the player) ---
    void add_animation(const std::string& name, Animation anim);
    bool has_animation(const std::string& name) const { return library_.count(name) > 0; }
    /// Seconds; 0 for an unknown name.
    double get_animation_length(const std::string& name) const;
    const Animation* get_animation(const std::string& name) const;

    // --- playback ---
    /// Plays `name` at speed_scale x custom_speed. The running animation runs on; one that has ended
    /// (or was stopped) starts again from 0; another name switches to it from 0. Unknown names log a line.
    void play(const std::string& name, double custom_speed = 1.0);
    /// Stops; with `reset` the next play of the same name starts from 0, without it it resumes.
    void stop(bool reset = true);
    bool is_playing() const { return playing_; }
    /// The playing animation's name; "" while nothing plays (also after a non-looping one ended).
    std::string current_animation() const { return playing_ ? assigned_ : std::string(); }
    /// current_animation() == name, without the copy (for the rigs that ask every frame).
    bool current_is(std::string_view name) const {
        if (!playing_) return name.empty();
        // Names are a few bytes: compared here rather than through a call.
        if (assigned_.size() != name.size()) return false;
        const char* a = assigned_.data();
        for (size_t i = 0; i < name.size(); ++i)
            if (a[i] != name[i]) return false;
        return true;
    }
    /// The animation last played, even when it has ended.
    const std::string& assigned_animation() const { return assigned_; }
    /// Play head in seconds of the assigned animation.
    double current_position() const { return position_; }
    /// Moves the play head; keys exactly at `t` fire on the next advance, those passed over do not.
    void seek(double t);
    double speed_scale() const { return speed_scale_; }
    void set_speed_scale(double s) { speed_scale_ = s; }
    /// speed_scale x the custom speed of the last play; below 0 the head holds (no backward play).
    double playing_speed() const { return speed_scale_ * custom_speed_; }
    /// Where track paths start, relative to the player (default "..": its parent).
    void set_root_path(std::string path) {
        root_path_ = std::move(path);
        root_is_parent_ = root_path_ == "..";
        cache_version_ = ~0ull;
    }
    const std::string& root_path() const { return root_path_; }

    Signal<std::string> animation_started;
    /// Sent once when a non-looping animation reaches its end; never for a looping one.
    Signal<std::string> animation_finished;

protected:
    /// A copy shares the library and resolves its own tracks.
    AnimationPlayer(const AnimationPlayer& o);
    void on_advance_time(double scaled_delta) override;

private:
    void sign_off() override { cache_version_ = ~0ull; }  // another tree's shapes count apart
    /// The root node for track paths, resolved once per tree shape.
    Node* track_root() const;
    /// The nodes of `a`'s value and method tracks under `root`, resolved once per rig shape.
    void resolve(const Animation& a, Node* root);
    void apply_values(const Animation& a, Node* root);
    /// Fires method keys in [from, to] (from exclusive unless `include_from`); false when playback changed.
    bool fire_keys(const Animation& a, double from, double to, bool include_from);

    std::map<std::string, std::shared_ptr<const Animation>> library_;
    // Animations replaced in the library while they play stay alive here, so a frame's walk never
    // needs its own handle on the current one.
    std::vector<std::shared_ptr<const Animation>> retired_;
    std::string root_path_ = "..";
};

} // namespace eng
