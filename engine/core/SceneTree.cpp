#include "engine/core/SceneTree.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Area.h"
#include "engine/core/Camera.h"
#include "engine/core/Control.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"

namespace eng {

namespace {

/// Walks a frame list, fetching the nodes a few places ahead: a crowd's nodes lie far apart in
/// memory, and one at a time each would wait for its first lines (type, run mode) and its kind's own.
template <class F>
void for_each_fetching(const std::vector<Node*>& list, F&& f) {
    constexpr size_t kAhead = 4;
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        if (i + kAhead < n) {
            const char* p = reinterpret_cast<const char*>(list[i + kAhead]);
            __builtin_prefetch(p);
            __builtin_prefetch(p + 64);
            __builtin_prefetch(p + sizeof(Node));  // where a node kind's own fields begin
            __builtin_prefetch(p + sizeof(Node) + 64);
        }
        f(list[i]);
    }
}

// Waits and timers fire when what is left is within this of zero, so sums of 1/60 steps land on
// the frame a person would expect (1 s -> frame 60), not one frame late through rounding.
constexpr double kTimeEpsilon = 1e-7;
} // namespace

SceneTree::SceneTree()
    : root_(std::make_unique<Node>("root")),
      collision_(std::make_unique<CollisionWorld>()),
      gui_(std::make_unique<Gui>()),
      own_resources_(std::make_unique<ResourceRegistry>()),
      rng_(std::make_unique<Random>()) {
    resources_ = own_resources_.get();
    root_->process_mode_ = ProcessMode::Pausable;
    root_->propagate_enter(this);
    root_->propagate_ready();
}

SceneTree::~SceneTree() {
    // Leave the tree in order so exit notices run while everything still exists.
    if (root_) root_->propagate_exit();
    detached_to_free_.clear();
    tweens_.clear();
    waits_.clear();
    root_.reset();
}

void SceneTree::set_current_scene(std::unique_ptr<Node> scene) {
    if (Node* old = current_scene_.get()) {
        auto detached = root_->remove_child(old);
        if (detached) detached_to_free_.push_back(std::move(detached));
    }
    current_scene_.reset();
    current_scene_path_.clear();
    if (scene) current_scene_ = Ref<Node>(root_->add_child(std::move(scene)));
}

bool SceneTree::change_scene(const std::string& path) {
    if (!resources_ || !resources_->has(path)) {
        log_line("change_scene: no scene registered at " + path);
        return false;
    }
    pending_scene_ = true;
    pending_scene_path_ = path;
    pending_node_.reset();
    return true;
}

void SceneTree::change_scene_to(std::unique_ptr<Node> scene, std::string path) {
    if (!scene) return;
    pending_scene_ = true;
    pending_scene_path_ = std::move(path);
    pending_node_ = std::move(scene);
}

Node* SceneTree::add_global(std::unique_ptr<Node> module) {
    Node* m = root_->add_child(std::move(module));
    // Globals sit before the current scene, so their handlers run first.
    if (current_scene_.is_valid()) root_->move_child(m, current_scene_->index_in_parent());
    return m;
}

void SceneTree::node_entered(Node* n) {
    for (auto& g : n->groups_) {
        groups_[g].push_back(n->ref());
        group_changed(g);
    }
}

void SceneTree::node_exiting(Node* n) {
    for (auto& g : n->groups_) group_changed(g);
}

void SceneTree::queue_delete(Node* n) { free_queue_.push_back(n->ref()); }

const std::vector<Node*>& SceneTree::get_nodes_in_group(const std::string& group) {
    auto& cache = group_cache_[group];
    if (cache.built == cache.changes && cache.moves == order_moves_) return cache.nodes;
    std::vector<Node*> members;
    auto it = groups_.find(group);
    if (it != groups_.end()) {
        auto& list = it->second;
        for (auto& r : list) {
            Node* n = r.get();
            if (n && n->is_in_group(group) && n->tree_ == this) members.push_back(n);
        }
        // A node that left and re-entered the tree is listed twice; keep it once.
        std::sort(members.begin(), members.end());
        members.erase(std::unique(members.begin(), members.end()), members.end());
        // Compact the list only when it holds stale or doubled entries; refs are not free to make.
        if (members.size() != list.size()) {
            list.clear();
            for (Node* n : members) list.push_back(n->ref());
        }
    }
    // Tree order: every node's depth-first number, renewed when the shape changed.
    refresh_tree_order();
    std::sort(members.begin(), members.end(), [](Node* a, Node* b) { return a->tree_order_ < b->tree_order_; });
    if (!cache.nodes.empty()) retired_groups_.push_back(std::move(cache.nodes));
    cache.nodes = std::move(members);
    cache.built = cache.changes;
    cache.moves = order_moves_;
    return cache.nodes;
}

uint64_t SceneTree::group_version(const std::string& group) {
    auto& cache = group_cache_[group];
    return cache.changes + order_moves_;
}

Node* SceneTree::get_first_node_in_group(const std::string& group) {
    const auto& v = get_nodes_in_group(group);
    return v.empty() ? nullptr : v.front();
}

void SceneTree::call_group(const std::string& group, const std::function<void(Node*)>& fn) {
    std::vector<Ref<Node>> refs;
    for (Node* n : get_nodes_in_group(group)) refs.push_back(n->ref());
    for (auto& r : refs)
        if (Node* n = r.get()) fn(n);
}

std::shared_ptr<Wait> SceneTree::wait(double seconds, std::function<void()> fn, Node* owner, bool process_always,
                                      bool ignore_time_scale) {
    auto w = std::make_shared<Wait>();
    w->left_ = std::max(0.0, seconds);
    w->fn_ = std::move(fn);
    w->has_owner_ = owner != nullptr;
    w->owner_ = Ref<Node>(owner);
    w->process_always_ = process_always;
    w->ignore_time_scale_ = ignore_time_scale;
    waits_.push_back(w);
    return w;
}

void SceneTree::call_deferred(std::function<void()> fn, Node* owner) {
    deferred_.push_back({std::move(fn), Ref<Node>(owner), owner != nullptr});
}

std::shared_ptr<Tween> SceneTree::create_tween(Node* node) {
    auto t = std::make_shared<Tween>(this, node);
    tweens_.push_back(t);
    return t;
}

void SceneTree::push_input(const InputEvent& ev) { input_queue_.push_back(ev); }

Camera2D* SceneTree::current_camera() const {
    auto* c = static_cast<Camera2D*>(camera_.get());
    return c && c->is_inside_tree() ? c : nullptr;
}

void SceneTree::set_current_camera(Camera2D* cam) { camera_ = Ref<Node>(cam); }

Vec2 SceneTree::world_to_view(Vec2 w) const {
    Camera2D* c = current_camera();
    return c ? c->world_to_view(w) : w;
}

Vec2 SceneTree::view_to_world(Vec2 v) const {
    Camera2D* c = current_camera();
    return c ? c->view_to_world(v) : v;
}

Vec2 SceneTree::mouse_world() const { return view_to_world(input_state_.mouse_view); }

void SceneTree::inject_mouse_move(Vec2 world_pos) {
    InputEvent ev;
    ev.type = InputEvent::Type::MouseMotion;
    ev.view_pos = world_to_view(world_pos);
    push_input(ev);
}

void SceneTree::inject_action(const std::string& action, bool pressed, std::optional<Vec2> world_pos) {
    InputEvent ev;
    ev.pressed = pressed;
    ev.view_pos = world_pos ? world_to_view(*world_pos) : input_state_.mouse_view;
    if (action == "sbzj" || action == "sbyj") {
        ev.type = InputEvent::Type::MouseButton;
        ev.button = action == "sbzj" ? MouseButton::Left : MouseButton::Right;
    } else {
        ev.type = InputEvent::Type::Key;
        ev.key = action == "esc" ? "Escape" : action;
    }
    if (world_pos) inject_mouse_move(*world_pos);
    push_input(ev);
}

void SceneTree::click(const std::string& action, Vec2 world_pos) {
    inject_action(action, true, world_pos);
    step();
    inject_action(action, false, world_pos);
    step();
}

void SceneTree::inject_text(const std::string& utf8) {
    InputEvent ev;
    ev.type = InputEvent::Type::Text;
    ev.text = utf8;
    ev.view_pos = input_state_.mouse_view;
    push_input(ev);
}

namespace {
// Subtrees at least this big keep their lists between frames.
constexpr size_t kCachedSubtree = 8;
} // namespace

void SceneTree::walk(Node* n, ProcessMode inherited, bool lists) {
    // Numbering alone needs only the same shape; the lists also need the same flags and modes.
    if (auto* c = n->list_cache_.get();
        c && c->subtree_version == n->subtree_version_ &&
        (!lists || (c->flags_version == n->flags_version_ && c->inherited == inherited))) {
        // An unchanged subtree: its lists as they were, renumbered only when it moved in the order.
        if (n->tree_order_ != order_next_)
            for (Node* x : c->all) x->tree_order_ = order_next_++;
        else
            order_next_ += static_cast<uint32_t>(c->all.size());
        if (lists) {
            all_list_.insert(all_list_.end(), c->all.begin(), c->all.end());
            process_list_.insert(process_list_.end(), c->process.begin(), c->process.end());
            early_list_.insert(early_list_.end(), c->early.begin(), c->early.end());
            time_list_.insert(time_list_.end(), c->time.begin(), c->time.end());
            input_list_.insert(input_list_.end(), c->input.begin(), c->input.end());
        }
        return;
    }
    n->tree_order_ = order_next_++;
    ProcessMode m = n->process_mode_ == ProcessMode::Inherit ? inherited : n->process_mode_;
    if (!lists) {
        for (auto& ch : n->children_) walk(ch.get(), m, false);
        return;
    }
    n->resolved_mode_ = m;
    size_t a0 = all_list_.size(), p0 = process_list_.size(), t0 = time_list_.size(), i0 = input_list_.size(),
           e0 = early_list_.size();
    all_list_.push_back(n);
    if (n->process_enabled_) process_list_.push_back(n);
    if (n->wants_time_) (n->time_early_ ? early_list_ : time_list_).push_back(n);
    if (n->input_enabled_) input_list_.push_back(n);
    for (auto& ch : n->children_) walk(ch.get(), m, true);
    if (all_list_.size() - a0 < kCachedSubtree || n == root_.get()) {
        n->list_cache_.reset();
        return;
    }
    if (!n->list_cache_) n->list_cache_ = std::make_unique<Node::ListCache>();
    Node::ListCache& c = *n->list_cache_;
    c.subtree_version = n->subtree_version_;
    c.flags_version = n->flags_version_;
    c.inherited = inherited;
    c.all.assign(all_list_.begin() + a0, all_list_.end());
    c.process.assign(process_list_.begin() + p0, process_list_.end());
    c.early.assign(early_list_.begin() + e0, early_list_.end());
    c.time.assign(time_list_.begin() + t0, time_list_.end());
    c.input.assign(input_list_.begin() + i0, input_list_.end());
}

void SceneTree::collect() {
    // The lists hold what the tree was at the start of the frame; a still tree keeps last frame's.
    if (lists_structure_ == structure_version_ && lists_flags_ == Node::flags_epoch_ &&
        lists_mode_ == Node::mode_epoch_)
        return;
    all_list_.clear();
    process_list_.clear();
    early_list_.clear();
    time_list_.clear();
    input_list_.clear();
    order_next_ = 0;
    walk(root_.get(), ProcessMode::Pausable, true);
    lists_structure_ = order_version_ = structure_version_;
    lists_flags_ = Node::flags_epoch_;
    lists_mode_ = Node::mode_epoch_;
    lists_removals_ = removals_;
}

bool SceneTree::runs_now_checked(const Node* n) const {
    if (std::find(Node::deaths_.begin(), Node::deaths_.end(), n) != Node::deaths_.end()) return false;
    return n->tree_ == this && n->can_process();
}

void SceneTree::refresh_tree_order() {
    if (order_version_ == structure_version_) return;
    order_next_ = 0;
    walk(root_.get(), ProcessMode::Pausable, false);
    order_version_ = structure_version_;
}

void SceneTree::dispatch_input(InputEvent& ev) {
    if (ev.is_mouse()) input_state_.mouse_view = ev.view_pos;
    if (ev.type == InputEvent::Type::MouseButton || ev.type == InputEvent::Type::Key) {
        for (auto& a : input_map().actions_of(ev)) {
            if (ev.pressed) input_state_.held_actions.insert(a);
            else input_state_.held_actions.erase(a);
        }
    }
    // 1. every node's global handler, in tree order
    for (Node* n : input_list_) {
        if (!runs_now(n)) continue;
        n->on_input(ev);
        if (ev.handled) return;
    }
    // 2. UI controls, which may consume the event
    if (gui_->dispatch(ev, *this)) return;
    // 3. areas under the mouse
    if (ev.is_mouse()) collision_->dispatch_mouse(ev, *this);
}

void SceneTree::run_time_phase(double dt) {
    // Waits (one-shot sequences). A wait started by another wait's callback starts counting on the
    // next frame, so chained waits keep their full spacing.
    const size_t waiting = waits_.size();
    for (size_t i = 0; i < waiting; ++i) {
        auto w = waits_[i];
        if (!w->pending()) continue;
        if (paused_ && !w->process_always_) continue;
        if (w->has_owner_) {
            Node* o = w->owner_.get();
            if (!w->process_always_ && o && !o->can_process()) continue;
        }
        w->left_ -= w->ignore_time_scale_ ? kFrameDt : dt;
        if (w->left_ <= kTimeEpsilon) {
            w->done_ = true;
            auto fn = std::move(w->fn_);
            if (fn) fn();
        }
    }
    std::erase_if(waits_, [](const std::shared_ptr<Wait>& w) { return !w->pending(); });

    // Timers first, then tweens, then animation players and everything else that runs on time, in
    // tree order.
    for_each_fetching(early_list_, [&](Node* n) {
        if (runs_now(n)) n->on_advance_time(dt);
    });
    for (size_t i = 0; i < tweens_.size(); ++i) {
        auto t = tweens_[i];
        t->advance(dt);
    }
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return t->finished(); });
    for_each_fetching(time_list_, [&](Node* n) {
        if (runs_now(n)) n->on_advance_time(dt);
    });
}

void SceneTree::flush_end_of_frame() {
    // Deferred calls may queue more deferred calls; those run in the same flush.
    for (size_t i = 0; i < deferred_.size(); ++i) {
        auto d = std::move(deferred_[i]);
        if (d.has_owner && !d.owner.is_valid()) continue;
        if (d.fn) d.fn();
    }
    deferred_.clear();

    if (pending_scene_) {
        pending_scene_ = false;
        auto scene = pending_node_ ? std::move(pending_node_) : resources_->instantiate(pending_scene_path_);
        if (scene) {
            set_current_scene(std::move(scene));
            current_scene_path_ = pending_scene_path_;
        }
    }

    // Frees: detach from the tree (exit notices), then destroy.
    auto queue = std::move(free_queue_);
    free_queue_.clear();
    for (auto& r : queue) {
        Node* n = r.get();
        if (!n) continue;
        if (n == root_.get()) continue;
        if (n->parent_) {
            auto up = n->parent_->remove_child(n);
            if (up) detached_to_free_.push_back(std::move(up));
        }
    }
    detached_to_free_.clear();
    retired_groups_.clear();
}

void SceneTree::step() {
    ++frame_;
    double dt = scaled_delta();

    // Nodes destroyed during the frame are noted, so the lists never touch a freed one.
    struct DeathWatch {
        DeathWatch() {
            if (Node::death_watch_++ == 0) Node::deaths_.clear();
        }
        ~DeathWatch() { --Node::death_watch_; }
    } watch;
    collect();

    // 1. input
    while (!input_queue_.empty()) {
        InputEvent ev = input_queue_.front();
        input_queue_.pop_front();
        dispatch_input(ev);
    }
    gui_->update_hover(*this);
    collision_->update_hover(*this);

    // 2. per-frame processing in tree order
    for_each_fetching(process_list_, [&](Node* n) {
        if (runs_now(n)) n->on_process(dt);
    });

    // 3. timers, tweens, animations
    run_time_phase(dt);
    if (!paused_) time_ += dt;

    // 4. collisions
    if (!paused_) collision_->step(*this);

    // 5. deferred calls and frees
    flush_end_of_frame();
}

void SceneTree::step_seconds(double seconds) {
    int frames = static_cast<int>(std::llround(seconds / scaled_delta()));
    step_frames(frames);
}

} // namespace eng
