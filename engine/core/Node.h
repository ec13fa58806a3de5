#pragma once
// The scene-tree node: name, parent, ordered children with unique names, groups, owner, lifecycle.
#include <cstdint>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/NodeStore.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace eng {

class SceneTree;
struct InputEvent;

enum class ProcessMode : uint8_t { Inherit, Pausable, WhenPaused, Always, Disabled };

/// Declares the copy hook every node class needs for `duplicate()`; put it in each class body.
#define ENG_NODE(Class)                                                                  \
public:                                                                                  \
    std::unique_ptr<::eng::Node> clone_self() const override {                           \
        return std::unique_ptr<::eng::Node>(new Class(*this));                           \
    }                                                                                    \
    const char* class_name() const override { return #Class; }                          \
                                                                                         \
private:

class Node {
    // The fields are at the end of the class, after the notices.
    // While a frame runs, nodes destroyed in it are noted so the frame lists can skip them. Per
    // thread: nodes a loading thread drops were never in a frame list.
    static inline thread_local int death_watch_ = 0;
    static inline thread_local std::vector<const Node*> deaths_;

public:
    explicit Node(std::string name = "");
    virtual ~Node();
    Node& operator=(const Node&) = delete;

    // Every node, of whatever kind, is made in the node store, where nodes of one size lie
    // together (a crowd's players side by side, its areas side by side).
    static void* operator new(std::size_t bytes) { return NodeStore::nodes().take(bytes); }
    static void operator delete(void* p, std::size_t bytes) noexcept { NodeStore::nodes().give_back(p, bytes); }

    /// A copy of this node alone (fields, no children, no parent); see ENG_NODE.
    virtual std::unique_ptr<Node> clone_self() const { return std::unique_ptr<Node>(new Node(*this)); }
    virtual const char* class_name() const { return "Node"; }
    /// Deep copy of the subtree, owners inside it remapped to the copies.
    std::unique_ptr<Node> duplicate() const;

    // --- identity and hierarchy ---
    const std::string& name() const { return name_; }
    /// Renames; under a parent the name is made unique among the siblings.
    void set_name(std::string name);
    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    size_t child_count() const { return children_.size(); }
    Node* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    int index_in_parent() const;

    /// Adds `child` last (a name its siblings hold already gets a fresh one); returns it.
    template <class T>
    T* add_child(std::unique_ptr<T> child) {
        T* raw = child.get();
        add_child_node(std::unique_ptr<Node>(std::move(child)));
        return raw;
    }
    /// Creates a T in place and adds it.
    template <class T, class... A>
    T* make_child(A&&... args) {
        return add_child(std::make_unique<T>(std::forward<A>(args)...));
    }
    void add_child_node(std::unique_ptr<Node> child);
    /// Detaches `child` (exit notices first) and hands it back; null if it is not ours.
    std::unique_ptr<Node> remove_child(Node* child);
    /// Moves this node under `new_parent`, keeping the object; optionally keeps its global position.
    void reparent(Node* new_parent, bool keep_global_transform = true);
    void move_child(Node* child, int to_index);

    /// Relative path with '/', ".." and "."; an absolute path starts at the tree root ("/root/...").
    Node* get_node_or_null(std::string_view path) const;
    template <class T>
    T* get(std::string_view path) const { return dynamic_cast<T*>(get_node_or_null(path)); }
    /// First direct child with that name.
    Node* find_child_named(std::string_view name) const;
    bool has_node(std::string_view path) const { return get_node_or_null(path) != nullptr; }
    std::string path() const;
    bool is_ancestor_of(const Node* other) const;
    /// Bumps whenever a node is added, removed, moved or renamed anywhere below this one.
    uint64_t subtree_version() const { return subtree_version_; }

    Node* owner() const { return owner_.get(); }
    void set_owner(Node* o) { owner_ = Ref<Node>(o); }
    /// Makes this node the owner of every descendant that has none (what instancing a template does).
    void claim_descendants();

    // --- groups ---
    void add_to_group(const std::string& group);
    void remove_from_group(const std::string& group);
    bool is_in_group(std::string_view group) const {
        for (const std::string& g : groups_)
            if (g == group) return true;
        return false;
    }
    const std::vector<std::string>& groups() const { return groups_; }

    // --- tree membership ---
    bool is_inside_tree() const { return tree_ != nullptr; }
    SceneTree* tree() const { return tree_; }
    bool is_ready() const { return ready_done_; }

    /// Frees the node at the end of the frame (or now, when it is in no tree).
    void queue_free();
    bool is_queued_for_deletion() const { return queued_free_; }

    // --- processing ---
    void set_process_mode(ProcessMode m);
    ProcessMode process_mode() const { return process_mode_; }
    /// Whether this node runs now, from its own or inherited mode and the tree's pause.
    bool can_process() const;
    bool is_disabled_by_mode() const;
    void set_process(bool on) {
        if (on != process_enabled_) flags_changed();
        process_enabled_ = on;
    }
    bool is_processing() const { return process_enabled_; }
    void set_process_input(bool on) {
        if (on != input_enabled_) flags_changed();
        input_enabled_ = on;
    }
    bool is_processing_input() const { return input_enabled_; }
    /// Grows along the tree in depth-first order, for nodes in the tree; compare, never count with it.
    /// Good after SceneTree::refresh_tree_order() (done each frame), which renumbers only when the
    /// room between two keys has run out or siblings were reordered.
    uint64_t tree_order() const { return order_key_; }
    /// A Node2D (drawn, with a transform); cheaper to ask than a cast.
    bool is_canvas_item() const { return is_canvas_item_; }
    /// A Control (a rect that lays out and takes the mouse); cheaper to ask than a cast.
    bool is_control() const { return is_control_; }
    /// A CanvasLayer; asked once with a cast, then remembered (a node's class never changes).
    bool is_canvas_layer() const {
        if (canvas_layer_ < 0) canvas_layer_ = ask_canvas_layer() ? 1 : 0;
        return canvas_layer_ == 1;
    }

    /// For the engine's walks over many nodes: asks for the lines a frame reads of node `n` (its
    /// type unless `with_type` is false, its per-frame fields and the first fields of its kind,
    /// where a Node2D keeps its transform) ahead of the visit. Only addresses are formed: a list's
    /// node freed earlier in the frame is never read.
    static void prefetch_frame_fields(const Node* n, bool with_type = true) {
        const char* p = reinterpret_cast<const char*>(n);
        if (with_type) __builtin_prefetch(p);
        __builtin_prefetch(p + sizeof(Node) - kFrameFieldsSize);
        __builtin_prefetch(p + sizeof(Node));
        __builtin_prefetch(p + sizeof(Node) + 64);
    }

    Ref<Node> ref() const { return Ref<Node>(const_cast<Node*>(this)); }
    template <class T>
    Ref<T> ref_as() { return Ref<T>(dynamic_cast<T*>(this)); }

    // --- notices ---
    Signal<> tree_entered;
    Signal<> ready;
    Signal<> tree_exiting;
    Signal<> tree_exited;
    Signal<Node*> child_entered_tree;
    Signal<Node*> child_exiting_tree;
    Signal<> hidden;

protected:
    Node(const Node& other);

    virtual void on_enter_tree() {}
    virtual void on_ready() {}
    virtual void on_exit_tree() {}
    /// For engine kinds that sign up with the tree (areas, their shapes, screen notifiers): run right
    /// after on_enter_tree, before tree_entered's handlers, and right before tree_exiting's. A
    /// subclass overriding the hooks above keeps its sign-up, and making one connects no signal.
    virtual void sign_up() {}
    virtual void sign_off() {}
    /// Once per frame, `delta` in seconds already scaled by the time scale.
    virtual void on_process(double /*delta*/) {}
    /// Every input event reaches this first (global handler); set `ev.handled` to stop it.
    virtual void on_input(InputEvent& /*ev*/) {}
    /// This node or an ancestor was hidden.
    virtual void on_hidden() {}
    /// A drawable or canvas layer in a tree was shown or hidden: the tree's list of what may draw
    /// takes its subtree in or out.
    void visibility_changed();
    /// Called in the time phase for nodes that asked for it (timers, animation players, sounds...).
    virtual void on_advance_time(double /*scaled_delta*/) {}
    /// `early`: advanced before tweens and the rest (what timers do).
    void set_wants_time(bool on, bool early = false) {
        if (on != wants_time_ || early != time_early_) flags_changed();
        wants_time_ = on;
        time_early_ = early;
    }

private:
    friend class SceneTree;
    friend class Node2D;
    friend class Control;
    friend class ResourceRegistry;  // puts back a kept node as built
    template <class T>
    friend class Ref;

    /// `index`: the node's place among its parent's children; `end`: the order key of the first node
    /// after it that is already in the tree, as of the tree's `adds` count.
    void propagate_enter(SceneTree* t, size_t index, uint64_t end, uint64_t adds);
    void propagate_ready();
    void propagate_exit();
    void propagate_hidden();
    void touch_subtree();
    bool ask_canvas_layer() const;
    std::string unique_name_for(const std::string& wanted, const Node* except) const;
    void rename_child_key(const std::string& old_name, Node* child);

    // Children by name, kept only once a node has many: a few are found faster by a look along them,
    // and a rig of small nodes allocates no table per parent.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    static constexpr size_t kNameIndexFrom = 12;
    Node* child_named(std::string_view name) const;
    void index_child(Node* c);
    void flags_changed();

    // What the frame seldom reads comes first.
    mutable std::shared_ptr<detail::Anchor> anchor_;  // made by the first Ref to this node
    const std::shared_ptr<detail::Anchor>& anchor() const;
    std::string name_;
    std::unique_ptr<std::unordered_map<std::string, Node*, NameHash, std::equal_to<>>> by_name_;
    Ref<Node> owner_;
    std::vector<std::string> groups_;  // a node is in a few groups at most

    // What the per-frame walks read (the frame lists, transforms up the tree, the collision step)
    // sits together at the end, right before a Node2D's look and transform, so a crowd's nodes are
    // a line or two each. These are the last kFrameFieldsSize bytes of a Node.
    uint64_t subtree_version_ = 0;
    SceneTree* tree_ = nullptr;
    // Position in tree order: keys grow along the tree and are handed out as nodes enter, with room
    // left between them, so a node coming or going renumbers nobody.
    uint64_t order_key_ = 0;
    ProcessMode process_mode_ = ProcessMode::Inherit;
    ProcessMode resolved_mode_ = ProcessMode::Pausable;  // own or inherited mode, as the frame lists know it
    // Which of the tree's frame lists hold this node (kListed once the lists know it at all).
    uint8_t listed_ = 0;
    bool process_enabled_ = true;
    bool input_enabled_ = true;
    bool wants_time_ = false;
    bool time_early_ = false;
    bool queued_free_ = false;
    // The last kWalkFieldsSize bytes: what a drawing walk reads of every node it passes, which a
    // Node2D's look follows on the same line, so a node that draws nothing costs one line.
    std::vector<std::unique_ptr<Node>> children_;
    Node* parent_ = nullptr;
    bool is_canvas_item_ = false;
    bool is_control_ = false;
    mutable int8_t canvas_layer_ = -1;  // whether this is a CanvasLayer: -1 not asked yet
    bool ready_done_ = false;
    bool pooled_ = false;  // handed out by a template's pool and not back yet
    bool reshown_ = false;  // waits in the tree's reshown_: shown or hidden since the lists were brought up to date
    // A Node2D whose modulate or self-modulate is not plain white (kept by its setters): a drawing
    // walk reads its colours, a line further on, only then.
    bool tinted_ = false;

    static constexpr size_t kFrameFieldsSize = 72, kWalkFieldsSize = 40;  // checked in Node.cpp
};

template <class T>
Ref<T>::Ref(T* n) {
    if (n) anchor_ = static_cast<const Node*>(n)->anchor();
}

} // namespace eng

namespace eng {
template <class... Args>
typename Signal<Args...>::Id Signal<Args...>::connect(Slot fn, Node* owner, bool one_shot) {
    if (!b_ || b_->size == b_->cap) b_ = Block::grow(b_);
    Conn* c = new (b_->data() + b_->size) Conn{b_->next++, std::move(fn), Ref<Node>(owner), owner != nullptr, one_shot, false};
    ++b_->size;
    return c->id;
}
} // namespace eng
