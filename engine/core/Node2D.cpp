/*
 * Works out where a drawable stands on its canvas and what it inherits in visibility, colour and
 * z. Everything is found by walking up the parents, where plain nodes are passed over and a
 * CanvasLayer ends the walk. Global transforms are kept per node and found again on demand, from
 * the topmost drawable down.
 */
#include "engine/core/Node2D.h"

#include <cstddef>
#include <sstream>

#include "engine/core/Log.h"

namespace eng {

Node2D::Node2D(std::string name) : Node(std::move(name)) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(Node2D, look) == sizeof(Node) && offsetof(Node2D, self_modulate_) + sizeof(Color) == kDrawnTo,
                  "a drawing walk fetches the look, the transform and the drawing state together");
    static_assert(offsetof(Node2D, modulate_) == kUntintedTo, "the colours come last of what a drawing walk reads");
#pragma GCC diagnostic pop
    // drawable_parent and others static_cast to Node2D on the strength of this flag.
    is_canvas_item_ = true;
}

static const Node2D* drawable_parent(const Node* n) {
    for (const Node* p = n->parent(); p; p = p->parent()) {
        if (p->is_canvas_layer()) return nullptr;
        if (p->is_canvas_item()) return static_cast<const Node2D*>(p);
    }
    return nullptr;
}

// Each node remembers which find of its parent it was built from. If the parent's `finds` goes
// from 3 to 4, a child holding 3 multiplies again and bumps its own count, which passes the change
// further down.
void Node2D::refresh_global() const {
    const SceneTree* t = tree();
    // Outside a tree there is no count of moves to trust, so the parents are asked on each call.
    const uint64_t now = t ? t->transform_moves_ : 0;
    if (t && global_.ok && global_.checked == now) return;  // nothing moved since
    const Node2D* p = drawable_parent(this);
    if (p) {
        // The parent goes first, as its `finds` means nothing until it is up to date.
        p->refresh_global();
        if (!global_.ok || global_.parent_find != p->global_.finds) {
            global_.xf = p->global_.xf * xf_;
            global_.parent_find = p->global_.finds;
            global_.ok = true;
            ++global_.finds;
        }
    } else if (!global_.ok) {
        global_.xf = xf_;
        global_.ok = true;
        ++global_.finds;
    }
    global_.checked = now;
}

// Stops at the first drawable on each branch; those below notice through the parent's `finds`.
void Node2D::forget_globals(Node* n) {
    if (n->is_canvas_item()) {
        static_cast<Node2D*>(n)->global_.ok = false;
        return;
    }
    if (n->is_canvas_layer()) return;  // what it holds starts afresh at it
    for (const auto& c : n->children()) forget_globals(c.get());  // a plain node holds no transform
}

void Node2D::refuse_position(Vec2 p) {
    // Only the first refusal is logged, so a bad value set each frame does not flood the log.
    if (position_refused_) return;
    position_refused_ = true;
    std::ostringstream line;
    line << "node " << name() << ": position (" << p.x << ", " << p.y << ") is not a finite number; it stays at ("
         << xf_.origin.x << ", " << xf_.origin.y << ")";
    log_line(line.str());
}

// Only origin, rotation and scale are kept from the local transform, so skew is lost.
void Node2D::set_global_transform(const Transform2D& t) {
    const Node2D* p = drawable_parent(this);
    Transform2D local = p ? p->global_transform().affine_inverse() * t : t;
    if (Vec2 o = local.get_origin(); !std::isfinite(o.x) || !std::isfinite(o.y)) {
        refuse_position(o);
        return;
    }
    rotation_ = local.get_rotation();
    Vec2 s = local.get_scale();
    // A mirrored x axis points backwards, so it is turned round before the angle is read: an axis
    // of (-1, 0) gives 0, not half a turn.
    if (s.x < 0) rotation_ = std::atan2(-local.x.y, -local.x.x);
    scale_ = s;
    xf_ = Transform2D::make(local.get_origin(), rotation_, scale_);
    moved();
}

void Node2D::set_global_position(Vec2 p) {
    const Node2D* par = drawable_parent(this);
    set_position(par ? par->global_transform().affine_inverse().xform(p) : p);
}

void Node2D::set_visible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    visibility_changed();
    // Showing a node sends no matching notice.
    if (!v) propagate_hidden();
}

bool Node2D::is_visible_in_tree() const {
    if (!visible_) return false;
    for (const Node* p = parent(); p; p = p->parent()) {
        // The layer's own flag settles it; nothing above the layer is asked.
        if (p->is_canvas_layer()) return static_cast<const CanvasLayer*>(p)->visible();
        if (p->is_canvas_item() && !static_cast<const Node2D*>(p)->visible_) return false;
    }
    return true;
}

// self_modulate_ is left out, as it tints only the node's own look.
Color Node2D::global_modulate() const {
    Color c = modulate_;
    for (const Node2D* p = drawable_parent(this); p; p = drawable_parent(p)) c = p->modulate_ * c;
    return c;
}

// An absolute ancestor still adds its z but ends the sum: 2 under a relative 3 under an absolute
// 10 gives 15.
int Node2D::effective_z() const {
    int z = z_index_;
    if (!z_relative_) return z;
    for (const Node2D* p = drawable_parent(this); p; p = drawable_parent(p)) {
        z += p->z_index_;
        if (!p->z_relative_) break;
    }
    return z;
}

CanvasLayer* Node2D::canvas_layer() const {
    for (Node* p = parent(); p; p = p->parent())
        if (p->is_canvas_layer()) return static_cast<CanvasLayer*>(p);
    return nullptr;
}

} // namespace eng
