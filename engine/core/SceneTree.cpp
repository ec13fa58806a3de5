#include "engine/core/SceneTree.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/Area.h"
#include "engine/core/Camera.h"
#include "engine/core/Control.h"
#include "engine/core/Log.h"
#include "engine/core/Node2D.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"

namespace eng {

namespace {

/// Packs a group's list: drops the nodes gone, out of the group or out of this tree, and a node
/// listed twice (one that left and re-entered). What is left is ordered by address.
void pack_group_list(std::vector<Ref<Node>>& list, const std::string& group, const SceneTree* tree) {
    std::erase_if(list, [&](const Ref<Node>& r) {
        const Node* m = r.get();
        return !m || m->tree() != tree || !m->is_in_group(group);
    });
    auto by_node = [](const Ref<Node>& a, const Ref<Node>& b) { return a.get() < b.get(); };
    std::sort(list.begin(), list.end(), by_node);
    list.erase(std::unique(list.begin(), list.end()), list.end());
}

/// Walks a frame list, fetching the nodes a few places ahead: a crowd's nodes lie far apart in
/// memory, and one at a time each would wait for its first lines (type, run mode) and its kind's own.
template <class F>
void for_each_fetching(const std::vector<Node*>& list, F&& f) {
    constexpr size_t kAhead = 4;
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        if (i + kAhead < n)
            if (const Node* ahead = list[i + kAhead]) Node::prefetch_frame_fields(ahead);
        if (Node* x = list[i]) f(x);
    }
}

// Order keys: a renumbering spaces them this far apart, and a node entering at the end of the tree
// takes the next key this far on; one entering inside the tree steps at most kInsideStep past the
// node before it, so thousands fit in one place before a renumbering.
constexpr uint64_t kOpenEnd = ~0ull;
constexpr uint64_t kStride = 1ull << 36;
constexpr uint64_t kInsideStep = 1ull << 20;

// Waits and timers fire when what is left is within this of zero, so sums of 1/60 steps land on
// the frame a person would expect (1 s -> frame 60), not one frame late through rounding.
constexpr double kTimeEpsilon = 1e-7;
} // namespace

namespace {
std::atomic<uint64_t> g_tree_counts{0};
}

SceneTree::SceneTree()
    : root_(std::make_unique<Node>("root")),
      collision_(std::make_unique<CollisionWorld>()),
      gui_(std::make_unique<Gui>()),
      own_resources_(std::make_unique<ResourceRegistry>()),
      rng_(std::make_unique<Random>()),
      transform_moves_((g_tree_counts.fetch_add(1, std::memory_order_relaxed) + 1) << 40) {
    resources_ = own_resources_.get();
    root_->process_mode_ = ProcessMode::Pausable;
    root_->propagate_enter(this, 0, kOpenEnd, adds_);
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

void SceneTree::node_entered(Node* n, size_t index, uint64_t end) {
    key_entering(n, index, end);
    for (auto& g : n->groups_) {
        list_in_group(g, n);
        group_changed(g);
    }
}

void SceneTree::list_in_group(const std::string& group, Node* n) {
    // A query packs its group's list; a group nobody asks for would keep a ref to every node that
    // ever entered it. A full list drops the nodes gone or listed twice before it grows, and keeps
    // room for as many again, so packing stays rare.
    auto& list = groups_[group];
    if (list.size() >= kGroupPackFrom && list.size() == list.capacity()) {
        pack_group_list(list, group, this);
        if (list.size() * 2 > list.capacity()) list.reserve(list.capacity() * 2);
    }
    list.push_back(n->ref());
}

size_t SceneTree::group_entries(const std::string& group) const {
    auto it = groups_.find(group);
    return it == groups_.end() ? 0 : it->second.size();
}

void SceneTree::node_exiting(Node* n) {
    for (auto& g : n->groups_) group_changed(g);
    left_lists(n);
}

void SceneTree::key_entering(Node* n, size_t index, uint64_t end) {
    const Node* p = n->parent_;
    if (!p) {
        n->order_key_ = kStride;
        return;
    }
    // What comes just before: the nearest earlier sibling in the tree and its last descendant in
    // the tree, else the parent.
    uint64_t lo = p->order_key_;
    for (size_t j = index; j-- > 0;) {
        const Node* s = p->children_[j].get();
        if (s->tree_ != this) continue;
        for (const Node* last = s; last;) {
            s = last;
            last = nullptr;
            for (size_t k = s->children_.size(); k-- > 0;)
                if (s->children_[k]->tree_ == this) {
                    last = s->children_[k].get();
                    break;
                }
        }
        lo = s->order_key_;
        break;
    }
    if (order_stale_ || end <= lo || end - lo < 2) {
        // No room left here: the whole tree is renumbered before the order is next read.
        order_stale_ = true;
        n->order_key_ = lo;
        return;
    }
    const uint64_t gap = end - lo;
    n->order_key_ = lo + std::min(end == kOpenEnd ? kStride : kInsideStep, gap / 2);
}

uint64_t SceneTree::order_end_after(const Node* n, size_t index) const {
    for (const Node* p = n->parent_; p; n = p, p = p->parent_) {
        const auto& ch = p->children_;
        if (ch[index].get() != n) {
            index = ch.size();
            while (index-- > 0 && ch[index].get() != n) {}
        }
        for (size_t j = index + 1; j < ch.size(); ++j)
            if (ch[j]->tree_ == this) return ch[j]->order_key_;
        if (p->parent_) index = p->parent_->children_.size() - 1;
    }
    return kOpenEnd;
}

void SceneTree::number(Node* n, uint64_t& next) {
    n->order_key_ = next;
    next += kStride;
    for (auto& c : n->children_)
        if (c->tree_ == this) number(c.get(), next);
}

void SceneTree::queue_delete(Node* n) { free_queue_.push_back(n->ref()); }

const std::vector<Node*>& SceneTree::get_nodes_in_group(const std::string& group) {
    auto& cache = group_cache_[group];
    if (cache.built == cache.changes && cache.moves == order_moves_) return cache.nodes;
    std::vector<Node*> members;
    auto it = groups_.find(group);
    if (it != groups_.end()) {
        pack_group_list(it->second, group, this);
        members.reserve(it->second.size());
        for (auto& r : it->second) members.push_back(r.get());
    }
    // Tree order: every node's depth-first number, renewed when the shape changed.
    refresh_tree_order();
    std::sort(members.begin(), members.end(), [](Node* a, Node* b) { return a->order_key_ < b->order_key_; });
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

void SceneTree::FrameList::clear() {
    keys.clear();
    nodes.clear();
    fresh.clear();
    holes = 0;
}

void SceneTree::FrameList::drop(uint64_t key, const Node* n) {
    for (size_t i = static_cast<size_t>(std::lower_bound(keys.begin(), keys.end(), key) - keys.begin());
         i < keys.size() && keys[i] == key; ++i)
        if (nodes[i] == n) {
            nodes[i] = nullptr;
            ++holes;
            return;
        }
    // Taken in during this update and not merged yet.
    for (size_t i = 0; i < fresh.size(); ++i)
        if (fresh[i].second == n) {
            fresh.erase(fresh.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

void SceneTree::FrameList::take_fresh() {
    if (!fresh.empty()) {
        auto by_key = [](const auto& x, const auto& y) { return x.first < y.first; };
        if (!std::is_sorted(fresh.begin(), fresh.end(), by_key)) std::sort(fresh.begin(), fresh.end(), by_key);
        const size_t n = keys.size(), k = fresh.size();
        keys.resize(n + k);
        nodes.resize(n + k);
        // Merged in from the back: only what lies after the first newcomer moves.
        size_t i = n, j = k, w = n + k;
        while (j > 0) {
            --w;
            if (i > 0 && keys[i - 1] > fresh[j - 1].first) {
                --i;
                keys[w] = keys[i];
                nodes[w] = nodes[i];
            } else {
                --j;
                keys[w] = fresh[j].first;
                nodes[w] = fresh[j].second;
            }
        }
        fresh.clear();
    }
    if (holes > 32 && holes * 4 > nodes.size()) {
        size_t w = 0;
        for (size_t i = 0; i < nodes.size(); ++i)
            if (nodes[i]) {
                keys[w] = keys[i];
                nodes[w++] = nodes[i];
            }
        keys.resize(w);
        nodes.resize(w);
        holes = 0;
    }
}

void SceneTree::relist(Node* n) {
    left_.push_back({n->order_key_, n, static_cast<uint8_t>(n->listed_ & kInLists)});
    n->listed_ = static_cast<uint8_t>((n->listed_ & kRemoded) | kPending);
    entered_.push_back(n);
}

void SceneTree::mode_changed(Node* n) {
    ++mode_changes_;
    if (n->listed_ & kRemoded) return;
    n->listed_ |= kRemoded;
    remoded_.push_back(n);
}

void SceneTree::visibility_changed(Node* n) {
    if (n->tree_ != this || n->reshown_) return;
    n->reshown_ = true;
    reshown_.push_back(n);
}

bool SceneTree::hides(const Node* n) {
    if (n->is_canvas_item_) return !static_cast<const Node2D*>(n)->visible();
    return n->is_canvas_layer() && !static_cast<const CanvasLayer*>(n)->visible();
}

bool SceneTree::shown_above(const Node* n) {
    for (const Node* p = n->parent_; p; p = p->parent_)
        if (hides(p)) return false;
    return true;
}

void SceneTree::list_shown(Node* n, bool shown) {
    shown = shown && !hides(n);
    if ((n->listed_ & kListed) && (n->is_canvas_item_ || n->is_canvas_layer())) {
        const bool in = n->listed_ & kInCanvas;
        if (in && !shown) {
            canvas_list_.drop(n->order_key_, n);
            n->listed_ &= static_cast<uint8_t>(~kInCanvas);
        } else if (!in && shown) {
            canvas_list_.fresh.emplace_back(n->order_key_, n);
            n->listed_ |= kInCanvas;
        }
    }
    for (auto& c : n->children_)
        if (c->tree_ == this) list_shown(c.get(), shown);
}

void SceneTree::left_lists(Node* n) {
    if (n->reshown_) {
        n->reshown_ = false;
        auto it = std::find(reshown_.begin(), reshown_.end(), n);
        if (it != reshown_.end()) {
            *it = reshown_.back();
            reshown_.pop_back();
        }
    }
    if (n->listed_ & kPending) {
        auto it = std::find(entered_.begin(), entered_.end(), n);
        if (it != entered_.end()) {
            *it = entered_.back();
            entered_.pop_back();
        }
    }
    if (n->listed_ & kRemoded) {
        auto it = std::find(remoded_.begin(), remoded_.end(), n);
        if (it != remoded_.end()) {
            *it = remoded_.back();
            remoded_.pop_back();
        }
    }
    if (n->listed_ & kListed) left_.push_back({n->order_key_, n, static_cast<uint8_t>(n->listed_ & kInLists)});
    n->listed_ = 0;
}

void SceneTree::list_subtree(Node* n, ProcessMode inherited, bool whole, bool shown) {
    // A listed node below one listed again keeps its entries, and so does its subtree; any of its
    // descendants that entered since waits in entered_ on its own.
    if (!whole && (n->listed_ & kListed)) return;
    ProcessMode m = n->process_mode_ == ProcessMode::Inherit ? inherited : n->process_mode_;
    n->resolved_mode_ = m;
    uint8_t in = kListed;
    const uint64_t key = n->order_key_;
    if (n->process_enabled_ && has_own_process(n)) {
        in |= kInProcess;
        process_list_.fresh.emplace_back(key, n);
    }
    if (n->wants_time_) {
        in |= n->time_early_ ? kInEarly : kInTime;
        (n->time_early_ ? early_list_ : time_list_).fresh.emplace_back(key, n);
    }
    if (n->input_enabled_ && has_own_input(n)) {
        in |= kInInput;
        input_list_.fresh.emplace_back(key, n);
    }
    // What a hidden drawable or layer holds draws nothing, so the canvas list leaves it out.
    shown = shown && !hides(n);
    if ((n->is_canvas_item_ || n->is_canvas_layer()) && shown) {
        in |= kInCanvas;
        canvas_list_.fresh.emplace_back(key, n);
    }
    n->listed_ = in;
    for (auto& c : n->children_)
        if (c->tree_ == this) list_subtree(c.get(), m, whole, shown);
}

void SceneTree::resolve_modes(Node* n, ProcessMode inherited) {
    ProcessMode m = n->process_mode_ == ProcessMode::Inherit ? inherited : n->process_mode_;
    n->resolved_mode_ = m;
    for (auto& c : n->children_)
        if (c->tree_ == this) resolve_modes(c.get(), m);
}

void SceneTree::list_all() {
    for (FrameList* l : lists()) l->clear();
    list_subtree(root_.get(), ProcessMode::Pausable, true, true);
    for (FrameList* l : lists()) l->take_fresh();
    lists_whole_ = false;
}

void SceneTree::collect() {
    // The lists hold what the tree was at the start of the frame: what entered, left or changed its
    // flags since the last frame is taken in now.
    refresh_tree_order();
    // A whole scene gone costs one walk rather than a search per node.
    if (left_.size() > 64 && left_.size() * 8 > process_list_.nodes.size()) lists_whole_ = true;
    for (Node* n : entered_) n->listed_ &= static_cast<uint8_t>(~kPending);
    for (Node* n : remoded_) n->listed_ &= static_cast<uint8_t>(~kRemoded);
    if (lists_whole_) {
        list_all();
    } else if (!left_.empty() || !entered_.empty() || !remoded_.empty() || !reshown_.empty()) {
        for (const Left& l : left_) {
            if (l.lists & kInProcess) process_list_.drop(l.key, l.node);
            if (l.lists & kInEarly) early_list_.drop(l.key, l.node);
            if (l.lists & kInTime) time_list_.drop(l.key, l.node);
            if (l.lists & kInInput) input_list_.drop(l.key, l.node);
            if (l.lists & kInCanvas) canvas_list_.drop(l.key, l.node);
        }
        for (Node* n : entered_) {
            Node* p = n->parent_;
            if (p && !(p->listed_ & kListed)) continue;  // the parent's own walk lists it
            list_subtree(n, p ? p->resolved_mode_ : ProcessMode::Pausable, false, shown_above(n));
        }
        // Shown or hidden since: their subtrees come into the canvas list or leave it. Every node
        // in the tree is listed by now.
        for (Node* n : reshown_) list_shown(n, shown_above(n));
        for (FrameList* l : lists()) l->take_fresh();
        for (Node* n : remoded_) resolve_modes(n, n->parent_ ? n->parent_->resolved_mode_ : ProcessMode::Pausable);
    }
    left_.clear();
    entered_.clear();
    remoded_.clear();
    for (Node* n : reshown_) n->reshown_ = false;
    reshown_.clear();
    lists_mode_ = mode_changes_;
    lists_removals_ = removals_;
}

// Told apart with GCC's bound member function extension; elsewhere every node is listed.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
bool SceneTree::has_own_process(Node* n) {
    using Fn = void (*)(Node*, double);
    return reinterpret_cast<Fn>(n->*(&Node::on_process)) != reinterpret_cast<Fn>(&Node::on_process);
}

bool SceneTree::has_own_input(Node* n) {
    using Fn = void (*)(Node*, InputEvent&);
    return reinterpret_cast<Fn>(n->*(&Node::on_input)) != reinterpret_cast<Fn>(&Node::on_input);
}
#pragma GCC diagnostic pop
#else
bool SceneTree::has_own_process(Node*) { return true; }
bool SceneTree::has_own_input(Node*) { return true; }
#endif

bool SceneTree::runs_now_checked(const Node* n) const {
    if (std::find(Node::deaths_.begin(), Node::deaths_.end(), n) != Node::deaths_.end()) return false;
    return n->tree_ == this && n->can_process();
}

SceneTree::CanvasItems SceneTree::canvas_items() {
    collect();
    return {canvas_list_.keys, canvas_list_.nodes};
}

uint64_t SceneTree::order_after_subtree(const Node* n) const {
    const int index = n->index_in_parent();
    return index < 0 ? kOpenEnd : order_end_after(n, static_cast<size_t>(index));
}

void SceneTree::refresh_tree_order() {
    if (!order_stale_) return;
    uint64_t next = kStride;
    number(root_.get(), next);
    order_stale_ = false;
    lists_whole_ = true;  // the lists' keys are the old ones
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
    for (Node* n : input_list_.nodes) {
        if (!n || !runs_now(n)) continue;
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
    for_each_fetching(early_list_.nodes, [&](Node* n) {
        if (runs_now(n)) n->on_advance_time(dt);
    });
    for (size_t i = 0; i < tweens_.size(); ++i) {
        auto t = tweens_[i];
        t->advance(dt);
    }
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return t->finished(); });
    for_each_fetching(time_list_.nodes, [&](Node* n) {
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
    // The queue swaps with a kept buffer, so neither allocates again; exit notices may queue more
    // for the next frame.
    freeing_.swap(free_queue_);
    for (auto& r : freeing_) {
        Node* n = r.get();
        if (!n) continue;
        if (n == root_.get()) continue;
        if (n->parent_) {
            auto up = n->parent_->remove_child(n);
            if (up && !(resources_ && resources_->take_back(up))) detached_to_free_.push_back(std::move(up));
        }
    }
    freeing_.clear();
    detached_to_free_.clear();
    retired_groups_.clear();
}

void SceneTree::step() {
    ++frame_;
    double dt = scaled_delta();

    // Nodes destroyed during the frame are noted, so the lists never touch a freed one.
    struct DeathWatch {
        int& stepping;
        explicit DeathWatch(int& s) : stepping(s) {
            if (Node::death_watch_++ == 0) Node::deaths_.clear();
            ++stepping;
        }
        ~DeathWatch() {
            --Node::death_watch_;
            --stepping;
        }
    } watch(stepping_);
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
    for_each_fetching(process_list_.nodes, [&](Node* n) {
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
