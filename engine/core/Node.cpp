/*
 * Builds and tears down the node tree and carries nodes into and out of a running SceneTree. A
 * parent owns its children, and parent_ and tree_ are plain back pointers that the add and remove
 * paths keep in step. Entering runs top down and ready runs bottom up, while leaving takes the
 * last child first. Changes to names, order or parentage bump subtree_version_ up the ancestors
 * and, inside a tree, structure_version_. Handlers run in the middle of these walks and may change
 * the tree, so several steps check again afterwards where a node stands.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/Log.h"
#include "engine/core/Node2D.h"
#include "engine/core/SceneTree.h"

namespace eng {

Node::Node(std::string name) : name_(std::move(name)) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    // With 64-bit pointers this is 72 bytes: three 8-byte fields, eight one-byte ones, then the 40
    // bytes checked below. prefetch_frame_fields counts back from sizeof(Node), so a field
    // declared after these would shift what it fetches.
    static_assert(sizeof(Node) - offsetof(Node, subtree_version_) == kFrameFieldsSize,
                  "the per-frame fields are the last of a node, as the walks fetch them");
    // 24 bytes of vector, 8 of parent pointer and seven one-byte fields padded to 8 make 40.
    static_assert(sizeof(Node) - offsetof(Node, children_) == kWalkFieldsSize,
                  "what a drawing walk reads of every node is the last of a node");
#pragma GCC diagnostic pop
    if (name_.empty()) name_ = "Node";
}

// Parent, children, tree, anchor, signal connections and the ready and queued marks stay at their
// defaults, so a copy starts detached. The kind flags have to be copied: a subclass's copy
// constructor comes through here and not through the constructor that sets them.
Node::Node(const Node& o)
    : name_(o.name_),
      owner_(o.owner_),
      groups_(o.groups_),
      process_mode_(o.process_mode_),
      process_enabled_(o.process_enabled_),
      input_enabled_(o.input_enabled_),
      wants_time_(o.wants_time_),
      time_early_(o.time_early_),
      is_canvas_item_(o.is_canvas_item_),
      is_control_(o.is_control_),
      tinted_(o.tinted_) {}

Node::~Node() {
    // Children go first so their anchors clear while the parent still exists.
    while (!children_.empty()) children_.pop_back();
    // Every Ref shares this anchor, so clearing it turns them all null at once.
    if (anchor_) anchor_->node = nullptr;
    if (death_watch_ > 0) deaths_.push_back(this);
}

// The copy is built outside any tree, so no enter or ready notices run. An owner outside the
// subtree is kept as it is.
std::unique_ptr<Node> Node::duplicate() const {
    // Copy the subtree, then point owners that lay inside it at the copies.
    std::unordered_map<const Node*, Node*> map;
    std::function<std::unique_ptr<Node>(const Node*)> copy = [&](const Node* src) {
        auto dst = src->clone_self();
        map[src] = dst.get();
        for (auto& c : src->children_) dst->add_child_node(copy(c.get()));
        return dst;
    };
    auto top = copy(this);
    // Remapping needs a second pass, because an owner may be a node that is copied later than the
    // one it owns.
    std::function<void(Node*)> remap = [&](Node* n) {
        if (Node* o = n->owner_.get()) {
            auto it = map.find(o);
            if (it != map.end()) n->owner_ = Ref<Node>(it->second);
        }
        for (auto& c : n->children_) remap(c.get());
    };
    remap(top.get());
    return top;
}

// Made on first use and then shared by all Refs to the node; a node nobody refers to allocates
// none.
const std::shared_ptr<detail::Anchor>& Node::anchor() const {
    if (!anchor_) {
        anchor_ = std::make_shared<detail::Anchor>();
        anchor_->node = const_cast<Node*>(this);
    }
    return anchor_;
}

// The caller keeps the answer for good, so it must not be asked while a constructor is still
// running: the cast would then see only the base class.
bool Node::ask_canvas_layer() const { return dynamic_cast<const CanvasLayer*>(this) != nullptr; }

// Starts at this node itself, so callers invoke it on the parent whose children changed.
void Node::touch_subtree() {
    for (Node* n = this; n; n = n->parent_) ++n->subtree_version_;
}

int Node::index_in_parent() const {
    if (!parent_) return -1;
    for (size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return static_cast<int>(i);
    return -1;
}

// `except` is the node being renamed, so that its own present name does not count as a clash.
std::string Node::unique_name_for(const std::string& wanted, const Node* except) const {
    std::string base = wanted.empty() ? std::string("Node") : wanted;
    auto taken = [&](const std::string& n) {
        Node* c = child_named(n);
        return c && c != except;
    };
    if (!taken(base)) return base;
    // Strip a trailing number so "卡2" clashing becomes "卡3", not "卡22".
    size_t end = base.size();
    while (end > 0 && base[end - 1] >= '0' && base[end - 1] <= '9') --end;
    // Without a trailing number counting starts after 1: a second "Coin" becomes "Coin2". With one
    // it goes on from there, so "Wave9" becomes "Wave10".
    long n = end < base.size() ? std::stol(base.substr(end)) : 1;
    // One string for every candidate: a long name would allocate for each number tried.
    std::string cand = std::move(base);
    for (;;) {
        ++n;
        cand.resize(end);
        cand += std::to_string(n);
        if (!taken(cand)) return cand;
    }
}

// The table and the plain scan must give the same answer, which holds because sibling names are
// unique and each add, rename and removal updates the table.
Node* Node::child_named(std::string_view name) const {
    if (by_name_) {
        auto it = by_name_->find(name);
        return it == by_name_->end() ? nullptr : it->second;
    }
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

// Expects `c` to be in children_ already. The twelfth child builds the table from all of them, and
// it stays in use even if the count drops again.
void Node::index_child(Node* c) {
    if (by_name_) {
        (*by_name_)[c->name_] = c;
        return;
    }
    if (children_.size() < kNameIndexFrom) return;
    by_name_ = std::make_unique<std::unordered_map<std::string, Node*, NameHash, std::equal_to<>>>();
    for (const auto& ch : children_) (*by_name_)[ch->name_] = ch.get();
}

void Node::rename_child_key(const std::string& old_name, Node* child) {
    if (!by_name_) return;
    auto it = by_name_->find(old_name);
    // The entry goes only if it still points at this child, so another node's entry under that
    // name survives.
    if (it != by_name_->end() && it->second == child) by_name_->erase(it);
    (*by_name_)[child->name_] = child;
}

void Node::set_name(std::string name) {
    if (name.empty()) name = "Node";
    if (!parent_) { name_ = std::move(name); return; }
    // The old name is saved because rename_child_key needs both: the old one to erase, and the new
    // one read from the child.
    std::string old = name_;
    name_ = parent_->unique_name_for(name, this);
    parent_->rename_child_key(old, this);
    parent_->touch_subtree();
    if (tree_) tree_->structure_version_++;  // paths through this node resolve differently now
}

// A refused child is destroyed here, since ownership came in with the call.
void Node::add_child_node(std::unique_ptr<Node> child) {
    if (!child) { log_line("add_child: null node"); return; }
    if (child->parent_) { log_line("add_child: " + child->name_ + " already has a parent"); return; }
    if (child.get() == this || child->is_ancestor_of(this)) { log_line("add_child: would make a cycle"); return; }
    Node* c = child.get();
    // Chosen before the child joins the list, or it would clash with itself.
    c->name_ = unique_name_for(c->name_, nullptr);
    c->parent_ = this;
    Node2D::forget_globals(c);
    // Drawables deeper in the child still pass as checked at the old count; a new count makes them
    // compare with their parents again.
    if (tree_) ++tree_->transform_moves_;
    children_.push_back(std::move(child));
    index_child(c);
    touch_subtree();
    if (tree_) {
        tree_->structure_version_++;
        const size_t at = children_.size() - 1;
        const uint64_t adds = ++tree_->adds_;
        // The new child is last here, so the key that bounds it belongs to whatever follows this
        // node in the tree.
        c->propagate_enter(tree_, at, tree_->order_end_after(c, at), adds);
        // An enter handler may have taken the child out again.
        if (c->tree_ == tree_) {
            c->listed_ |= SceneTree::kPending;
            tree_->entered_.push_back(c);
        }
        child_entered_tree.emit(c);
        // Ready waits until the whole subtree has entered, and is skipped if a handler moved the
        // child elsewhere.
        if (c->parent_ == this) c->propagate_ready();
    }
}

// The exit notices run while the child is still linked, so handlers can use its parent and path.
// The position is looked up only afterwards, as they may have changed the list.
std::unique_ptr<Node> Node::remove_child(Node* child) {
    if (!child || child->parent_ != this) { log_line("remove_child: not a child of " + name_); return nullptr; }
    if (tree_) {
        tree_->removals_++;
        child_exiting_tree.emit(child);
        child->propagate_exit();
        tree_->structure_version_++;
    }
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& p) { return p.get() == child; });
    if (it == children_.end()) return nullptr;  // moved away during the exit notices
    std::unique_ptr<Node> out = std::move(*it);
    children_.erase(it);
    if (by_name_) {
        auto bn = by_name_->find(child->name_);
        if (bn != by_name_->end() && bn->second == child) by_name_->erase(bn);
    }
    child->parent_ = nullptr;
    Node2D::forget_globals(child);
    if (tree_) ++tree_->transform_moves_;
    touch_subtree();
    return out;
}

// Inside a tree this is a real exit and enter with their notices, and the name may change if the
// new siblings already hold it.
void Node::reparent(Node* new_parent, bool keep_global) {
    if (!new_parent || !parent_ || new_parent == parent_) return;
    if (new_parent == this || is_ancestor_of(new_parent)) { log_line("reparent: would make a cycle"); return; }
    auto* n2 = dynamic_cast<Node2D*>(this);
    Transform2D gt;
    // Read before detaching, while the old ancestors still count.
    if (n2 && keep_global) gt = n2->global_transform();
    auto self = parent_->remove_child(this);
    if (!self) return;
    new_parent->add_child_node(std::move(self));
    if (n2 && keep_global) n2->set_global_transform(gt);
}

void Node::move_child(Node* child, int to) {
    if (!child || child->parent_ != this) return;
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& p) { return p.get() == child; });
    auto up = std::move(*it);
    children_.erase(it);
    int n = static_cast<int>(children_.size());
    // Negative places count from the end: with four children, n is 3 after the erase, so -1 gives
    // 3 (last) and -4 gives 0 (first).
    if (to < 0) to = n + 1 + to;
    to = std::clamp(to, 0, n);
    children_.insert(children_.begin() + to, std::move(up));
    touch_subtree();
    if (tree_) {
        tree_->structure_version_++;
        tree_->order_moves_++;
        tree_->order_stale_ = true;
    }
}

Node* Node::find_child_named(std::string_view name) const {
    return child_named(name);
}

// Empty parts and "." stay on the same node, so "a//b" equals "a/b". Going up past the topmost
// node, or naming a missing child, gives null.
Node* Node::get_node_or_null(std::string_view path) const {
    const Node* cur = this;
    if (path.empty()) return nullptr;
    if (path.front() == '/') {
        if (!tree_) return nullptr;
        cur = nullptr;
        path.remove_prefix(1);
        // "/root/..." names the root itself first
        size_t slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        if (first != tree_->root()->name()) return nullptr;
        cur = tree_->root();
        if (slash == std::string_view::npos) return const_cast<Node*>(cur);
        path.remove_prefix(slash + 1);
    }
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (part.empty() || part == ".") {
        } else if (part == "..") {
            cur = cur->parent_;
        } else {
            cur = cur->find_child_named(part);
        }
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Node*>(cur);
}

// Outside a tree the path starts at the topmost ancestor and has no leading slash.
std::string Node::path() const {
    if (!parent_) return tree_ ? "/" + name_ : name_;
    return parent_->path() + "/" + name_;
}

bool Node::is_ancestor_of(const Node* other) const {
    for (const Node* p = other ? other->parent_ : nullptr; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

// Nodes that already have an owner keep it, but the walk still goes on below them.
void Node::claim_descendants() {
    std::function<void(Node*)> walk = [&](Node* n) {
        for (auto& c : n->children_) {
            if (!c->owner_.is_valid()) c->owner_ = Ref<Node>(this);
            walk(c.get());
        }
    };
    walk(this);
}

void Node::add_to_group(const std::string& g) {
    if (is_in_group(g)) return;
    if (groups_.empty()) groups_.reserve(2);
    groups_.push_back(g);
    if (tree_) {
        tree_->list_in_group(g, this);
        tree_->group_changed(g);
    }
}

void Node::remove_from_group(const std::string& g) {
    auto it = std::find(groups_.begin(), groups_.end(), g);
    if (it == groups_.end()) return;
    groups_.erase(it);
    if (tree_) tree_->group_changed(g);  // stale entries are skipped when the list is rebuilt
}

void Node::queue_free() {
    // The mark makes repeated calls harmless: the tree is told once.
    if (queued_free_) return;
    queued_free_ = true;
    if (tree_) {
        tree_->queue_delete(this);
    } else if (!parent_) {
        // Outside any tree nobody would free it later; the caller owns the unique_ptr, so only mark it.
    }
}

void Node::visibility_changed() {
    if (tree_) tree_->visibility_changed(this);
}

// The setters call this before they store the new value, so the node still holds its old flags
// here.
void Node::flags_changed() {
    if (listed_ & SceneTree::kListed) tree_->relist(this);
}

void Node::set_process_mode(ProcessMode m) {
    if (m == process_mode_) return;
    process_mode_ = m;
    if (tree_) tree_->mode_changed(this);
}

// The nearest mode that is not Inherit decides, so an Always node below a Disabled one is not
// disabled.
bool Node::is_disabled_by_mode() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (n->process_mode_ == ProcessMode::Disabled) return true;
        if (n->process_mode_ != ProcessMode::Inherit) return false;
    }
    return false;
}

bool Node::can_process() const {
    if (!tree_) return false;
    // Holds when every node up to the top inherits.
    ProcessMode m = ProcessMode::Pausable;
    for (const Node* n = this; n; n = n->parent_) {
        if (n->process_mode_ != ProcessMode::Inherit) { m = n->process_mode_; break; }
    }
    switch (m) {
        case ProcessMode::Disabled: return false;
        case ProcessMode::Always: return true;
        case ProcessMode::WhenPaused: return tree_->paused();
        default: return !tree_->paused();
    }
}

// `end` is handed down unchanged while the tree's add count equals `adds`; once a handler has
// added nodes, it is worked out afresh for each child.
void Node::propagate_enter(SceneTree* t, size_t index, uint64_t end, uint64_t adds) {
    tree_ = t;
    t->node_entered(this, index, end);
    on_enter_tree();
    sign_up();
    tree_entered.emit();
    // Index loop: a handler may add children while we walk.
    for (size_t i = 0; i < children_.size(); ++i) {
        Node* c = children_[i].get();
        // Already entered through add_child_node in a handler, which sent the notices too.
        if (c->tree_) continue;
        // Nodes a handler added meanwhile may stand between this child and what follows us.
        if (t->adds_ == adds) c->propagate_enter(t, i, end, adds);
        else c->propagate_enter(t, i, t->order_end_after(c, i), t->adds_);
        child_entered_tree.emit(c);
    }
}

// Children first, so on_ready can rely on those below. Leaving the tree does not clear
// ready_done_, so a reparented node is not made ready twice.
void Node::propagate_ready() {
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->propagate_ready();
    if (!tree_ || ready_done_) return;
    ready_done_ = true;
    on_ready();
    ready.emit();
}

// tree_ stays set through on_exit_tree and is cleared before tree_exited, whose handlers see a
// node outside the tree.
void Node::propagate_exit() {
    sign_off();
    tree_exiting.emit();
    for (size_t i = children_.size(); i-- > 0;) {
        Node* c = children_[i].get();
        child_exiting_tree.emit(c);
        c->propagate_exit();
    }
    on_exit_tree();
    if (tree_) tree_->node_exiting(this);
    tree_ = nullptr;
    tree_exited.emit();
}

// Descendants that were already hidden themselves get the notice too.
void Node::propagate_hidden() {
    if (!tree_) return;
    on_hidden();
    hidden.emit();
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->propagate_hidden();
}

} // namespace eng
