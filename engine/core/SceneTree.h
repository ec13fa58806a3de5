#pragma once
// The scene tree and its time. One frame = input, processing in tree order, timers/tweens/animations,
// collisions, deferred calls, deferred frees. Frames are a fixed 1/60 s; the time scale (1 or 2)
// multiplies everything measured in seconds and nothing counted in frames.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Node.h"

namespace eng {

class Tween;
class CollisionWorld;
class Gui;
class Camera2D;
class ResourceRegistry;
class Random;
class AudioOut;

/// A one-shot wait: runs its callback once after a number of seconds of game time.
class Wait {
public:
    /// Whether it is still pending (not fired, not cancelled, owner alive).
    bool pending() const { return !done_ && (!has_owner_ || owner_.is_valid()); }
    void cancel() { done_ = true; }
    double time_left() const { return left_; }

private:
    friend class SceneTree;
    double left_ = 0;
    std::function<void()> fn_;
    Ref<Node> owner_;
    bool has_owner_ = false;
    bool process_always_ = true;
    bool ignore_time_scale_ = false;
    bool done_ = false;
};

class SceneTree {
public:
    static constexpr double kFrameDt = 1.0 / 60.0;
    /// Size of the world view in world units (drawn at 1.5x in the 1600x900 window).
    static constexpr double kViewW = 1600.0 / 1.5;
    static constexpr double kViewH = 600.0;

    SceneTree();
    ~SceneTree();
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    /// The tree's root ("root"): global modules and the current scene are its children.
    Node* root() const { return root_.get(); }
    Node* current_scene() const { return current_scene_.get(); }
    /// The resource path the current scene was built from by change_scene ("" when it was set directly).
    const std::string& current_scene_path() const { return current_scene_path_; }
    /// Replaces the current scene now: the old one leaves the tree and is freed at the end of the frame.
    void set_current_scene(std::unique_ptr<Node> scene);
    /// Replaces the current scene at the end of this frame with a fresh build of the template at `path`.
    /// An unregistered path prints a line and changes nothing (returns false).
    bool change_scene(const std::string& path);
    /// The same with a tree already built (a threaded load's), recorded as built from `path`.
    void change_scene_to(std::unique_ptr<Node> scene, std::string path = "");
    /// Adds a node under the root that stays across scene changes (a global module).
    Node* add_global(std::unique_ptr<Node> module);

    // --- time ---
    /// Runs one frame.
    void step();
    void step_frames(int n) { for (int i = 0; i < n; ++i) step(); }
    /// Steps until `seconds` of scaled game time have passed (whole frames).
    void step_seconds(double seconds);
    uint64_t frame() const { return frame_; }
    /// Game seconds since the tree started (scaled, not advanced while paused).
    double time() const { return time_; }
    double time_scale() const { return time_scale_; }
    void set_time_scale(double s) { time_scale_ = s; }
    bool paused() const { return paused_; }
    void set_paused(bool p) {
        if (p == paused_) return;
        paused_ = p;
        paused_changed.emit(p);
    }
    /// The pause flag changed (sound players pause their voices with their nodes).
    Signal<bool> paused_changed;
    /// Seconds a pausable node advances this frame.
    double scaled_delta() const { return kFrameDt * time_scale_; }

    /// Calls `fn` once after `seconds` of game time. With an owner it is cancelled when the owner goes;
    /// with none it belongs to the tree and survives whoever asked. `process_always` keeps it running
    /// while paused. Waits count down in the time phase of the frame they are made in,
    /// so one made during processing with less than a frame left fires in that same frame; one made
    /// by another wait's callback starts counting on the next frame.
    std::shared_ptr<Wait> wait(double seconds, std::function<void()> fn, Node* owner = nullptr,
                               bool process_always = true, bool ignore_time_scale = false);
    /// Runs `fn` at the end of this frame (before deferred frees); dropped if `owner` is freed first.
    void call_deferred(std::function<void()> fn, Node* owner = nullptr);

    /// A tween bound to `node`: it pauses with the node and dies with it.
    std::shared_ptr<Tween> create_tween(Node* node);

    // --- groups ---
    /// Members in tree order (depth first). Nodes queued for freeing are still members this frame.
    /// The list is kept until the group's membership changes; one replaced while a caller walks it
    /// stays readable until the end of the frame.
    const std::vector<Node*>& get_nodes_in_group(const std::string& group);
    /// Bumps whenever a member joins or leaves the group (or members move among their siblings).
    uint64_t group_version(const std::string& group);
    /// Entries the group's list holds, members or not yet dropped; stays near the member count.
    size_t group_entries(const std::string& group) const;
    Node* get_first_node_in_group(const std::string& group);
    /// Calls `fn` on each member in tree order.
    void call_group(const std::string& group, const std::function<void(Node*)>& fn);

    // --- input ---
    /// Queues an event for the next frame's input phase.
    void push_input(const InputEvent& ev);
    const InputState& input_state() const { return input_state_; }
    /// Mouse in view units.
    Vec2 mouse_view() const { return input_state_.mouse_view; }
    /// Mouse in world units (through the current camera).
    Vec2 mouse_world() const;

    // test helpers: injected input, delivered in the next frame
    void inject_mouse_move(Vec2 world_pos);
    void inject_action(const std::string& action, bool pressed, std::optional<Vec2> world_pos = {});
    /// Presses and releases an action in two consecutive frames (stepping them).
    void click(const std::string& action, Vec2 world_pos);
    void inject_text(const std::string& utf8);

    // --- subsystems ---
    CollisionWorld& collision() { return *collision_; }
    Gui& gui() { return *gui_; }
    ResourceRegistry& resources() { return *resources_; }
    void set_resources(ResourceRegistry* r) { resources_ = r; }
    Random& rng() { return *rng_; }
    /// The camera that maps world to view (null: world = view).
    Camera2D* current_camera() const;
    void set_current_camera(Camera2D* cam);
    /// Converts between world and view units through the current camera.
    Vec2 world_to_view(Vec2 world) const;
    Vec2 view_to_world(Vec2 view) const;
    AudioOut* audio() const { return audio_; }
    void set_audio(AudioOut* a) { audio_ = a; }

    /// Whether a Disabled process mode, its own or inherited, holds node `n` (in this tree) now.
    /// Read from what the frame lists know when they are up to date, else by a walk up the tree.
    bool disabled_by_mode(const Node* n) const {
        if (mode_changes_ == lists_mode_ && (n->listed_ & (kListed | kPending)) == kListed)
            return n->resolved_mode_ == ProcessMode::Disabled;
        return n->is_disabled_by_mode();
    }
    /// Bumps whenever a node of this tree changes its process mode: what disabled_by_mode says of a
    /// node that stayed in the tree holds while this stays the same.
    uint64_t mode_changes() const { return mode_changes_; }

    /// Bumps whenever a drawable of this tree whose global transform was kept moves, or a node
    /// changes parent: a kept global transform checked at the current count needs no walk up.
    uint64_t transform_moves() const { return transform_moves_; }

    /// Bumps whenever the tree's shape changes (add, remove, move); caches key on it.
    uint64_t structure_version() const { return structure_version_; }
    /// Renumbers every node's tree_order() when siblings were reordered or two keys ran out of room
    /// since the last numbering; otherwise the keys nodes got as they entered stand.
    void refresh_tree_order();

    /// Every Node2D and canvas layer in the tree that is not hidden, itself or by a drawable or
    /// layer above it, in tree order, kept like the frame lists: what entered, left, moved, was
    /// shown or hidden since they were last brought up to date is taken in first, so all the lists
    /// stand as they will at the next frame's start. Null where a node left since the list was last
    /// packed. For walks that draw, between frames only (see in_frame()).
    struct CanvasItems {
        const std::vector<uint64_t>& keys;  // their tree_order(), ascending
        const std::vector<Node*>& nodes;
    };
    CanvasItems canvas_items();
    /// Whether a frame is running (step() is under way): its lists are in use and stay as they are.
    bool in_frame() const { return stepping_ > 0; }
    /// The tree_order() of the first node in the tree after `n` and all below it (~0 when none).
    uint64_t order_after_subtree(const Node* n) const;

private:
    friend class Node;
    friend class Node2D;
    void node_entered(Node* n, size_t index, uint64_t end);
    void node_exiting(Node* n);
    void queue_delete(Node* n);
    /// Drawable or layer `n` was shown or hidden (see Node::visibility_changed()).
    void visibility_changed(Node* n);
    void collect();
    /// Whether a node of this frame's lists runs now: alive, in the tree, and its mode allows it.
    bool runs_now(const Node* n) const {
        // Nothing left the tree and no mode changed since the lists were brought up to date: the
        // node is alive and its mode known.
        if (removals_ != lists_removals_ || mode_changes_ != lists_mode_) return runs_now_checked(n);
        switch (n->resolved_mode_) {
            case ProcessMode::Disabled: return false;
            case ProcessMode::Always: return true;
            case ProcessMode::WhenPaused: return paused_;
            default: return !paused_;
        }
    }
    bool runs_now_checked(const Node* n) const;
    /// Whether a node's class does something in on_process / on_input: a node that keeps Node's
    /// empty one stays off that frame list, since calling it changes nothing.
    static bool has_own_process(Node* n);
    static bool has_own_input(Node* n);
    void dispatch_input(InputEvent& ev);
    void run_time_phase(double dt);
    void flush_end_of_frame();

    std::unique_ptr<Node> root_;
    Ref<Node> current_scene_;
    std::string current_scene_path_;
    std::string pending_scene_path_;
    std::unique_ptr<Node> pending_node_;
    bool pending_scene_ = false;
    std::vector<std::unique_ptr<Node>> detached_to_free_;
    std::vector<Ref<Node>> free_queue_, freeing_;
    std::vector<std::shared_ptr<Wait>> waits_;
    struct Deferred { std::function<void()> fn; Ref<Node> owner; bool has_owner; };
    std::vector<Deferred> deferred_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::deque<InputEvent> input_queue_;
    InputState input_state_;
    std::unordered_map<std::string, std::vector<Ref<Node>>> groups_;
    static constexpr size_t kGroupPackFrom = 64;
    void list_in_group(const std::string& group, Node* n);
    struct GroupCache {
        uint64_t changes = 0;  // membership changes seen
        uint64_t built = ~0ull;  // `changes` (and order_moves_) the list was built at
        uint64_t moves = ~0ull;
        std::vector<Node*> nodes;
    };
    std::unordered_map<std::string, GroupCache> group_cache_;
    void group_changed(const std::string& group) { ++group_cache_[group].changes; }
    // Lists replaced this frame, kept for callers still walking them.
    std::vector<std::vector<Node*>> retired_groups_;
    uint64_t order_moves_ = 0;  // siblings reordered anywhere (move_child): members may reorder
    // The per-frame lists, in tree order as the tree stood at the start of the frame. Nodes that
    // enter, leave or change their flags are noted as they do and the lists take them in at the next
    // frame's start; only a reorder of siblings or a run-out of order keys walks the whole tree.
    struct FrameList {
        std::vector<uint64_t> keys;  // the nodes' order keys, ascending
        std::vector<Node*> nodes;    // null where a node left, until the list is packed
        std::vector<std::pair<uint64_t, Node*>> fresh;  // taken in at the next update
        size_t holes = 0;
        void clear();
        void drop(uint64_t key, const Node* n);
        void take_fresh();
    };
    // Node::listed_: the lists that hold the node, whether the lists know it, and whether it waits in
    // entered_ or remoded_ (a node there is in the tree: it is taken off them as it leaves).
    enum : uint8_t {
        kInProcess = 1, kInEarly = 2, kInTime = 4, kInInput = 8, kInCanvas = 0x10, kInLists = 0x1F,
        kRemoded = 0x20, kPending = 0x40, kListed = 0x80
    };
    FrameList process_list_, early_list_, time_list_, input_list_;
    FrameList canvas_list_;  // drawables and canvas layers, whether they process or not
    std::array<FrameList*, 5> lists() { return {&process_list_, &early_list_, &time_list_, &input_list_, &canvas_list_}; }
    struct Left { uint64_t key; const Node* node; uint8_t lists; };
    std::vector<Left> left_;                // listed nodes that left or changed their flags
    std::vector<Node*> entered_;            // tops of subtrees that entered, and nodes to list again
    std::vector<Node*> remoded_;            // nodes whose process mode changed
    std::vector<Node*> reshown_;            // drawables and layers shown or hidden (Node::reshown_ set)
    bool lists_whole_ = true;               // the lists are walked again from the root
    uint64_t mode_changes_ = 0, lists_mode_ = 0, lists_removals_ = 0;
    uint64_t removals_ = 0;  // nodes taken out of the tree
    bool order_stale_ = false;  // some keys ran out of room or siblings moved: renumber
    uint64_t adds_ = 0;         // subtrees added to the tree: an entering subtree's end may be stale
    void relist(Node* n);
    void mode_changed(Node* n);
    void left_lists(Node* n);
    void list_all();
    /// `shown`: no drawable or layer above `n` is hidden.
    void list_subtree(Node* n, ProcessMode inherited, bool whole, bool shown);
    /// Takes `n`'s subtree into the canvas list or out of it as its visibility now stands.
    void list_shown(Node* n, bool shown);
    /// Whether `n` is a hidden drawable or layer, which hides all below it.
    static bool hides(const Node* n);
    /// Whether no drawable or layer above `n` is hidden.
    static bool shown_above(const Node* n);
    void resolve_modes(Node* n, ProcessMode inherited);
    void number(Node* n, uint64_t& next);
    /// Gives `n` (entering at `index` under its parent) an order key before `end`.
    void key_entering(Node* n, size_t index, uint64_t end);
    /// The order key of the first node in the tree after `n` (at `index` under its parent) and its
    /// subtree.
    uint64_t order_end_after(const Node* n, size_t index) const;

    std::unique_ptr<CollisionWorld> collision_;
    std::unique_ptr<Gui> gui_;
    std::unique_ptr<ResourceRegistry> own_resources_;
    ResourceRegistry* resources_ = nullptr;
    std::unique_ptr<Random> rng_;
    Ref<Node> camera_;
    AudioOut* audio_ = nullptr;
    uint64_t frame_ = 0;
    double time_ = 0;
    double time_scale_ = 1;
    bool paused_ = false;
    uint64_t structure_version_ = 0;
    int stepping_ = 0;  // step() calls under way
    // Each tree counts from its own far-apart start, so a node moved between trees never finds
    // its old tree's count in its new one.
    uint64_t transform_moves_;
};

} // namespace eng
