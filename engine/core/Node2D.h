#pragma once
// Drawable 2D nodes: transform, z order, visibility, colour multiplier and a look.
#include "engine/core/Look.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/SceneTree.h"

namespace eng {

class CanvasLayer;

/// Base of everything that is drawn. Visibility and colour multiply down the tree.
class Node2D : public Node {
    ENG_NODE(Node2D)
public:
    explicit Node2D(std::string name = "");

    // --- transform ---
    Vec2 position() const { return xf_.origin; }
    /// A NaN or infinite position is refused: the node stays where it was, and the first refusal
    /// says so on the console.
    void set_position(Vec2 p) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) [[unlikely]] {
            refuse_position(p);
            return;
        }
        xf_.origin = p;
        moved();
    }
    double rotation() const { return rotation_; }
    void set_rotation(double r) {
        if (r == rotation_ && std::signbit(r) == std::signbit(rotation_)) return;
        rotation_ = r;
        xf_ = Transform2D::make(xf_.origin, rotation_, scale_);
        moved();
    }
    Vec2 scale() const { return scale_; }
    void set_scale(Vec2 s) {
        scale_ = s;
        xf_ = Transform2D::make(xf_.origin, rotation_, scale_);
        moved();
    }
    /// The local transform, kept up to date by the setters.
    const Transform2D& transform() const { return xf_; }
    /// Transform up to the canvas (world, or the enclosing canvas layer's space). Each node keeps
    /// its own and finds it again only when it or a drawable ancestor moved or changed parent.
    const Transform2D& global_transform() const {
        refresh_global();
        return global_.xf;
    }
    Vec2 global_position() const { return global_transform().get_origin(); }
    void set_global_position(Vec2 p);
    void set_global_transform(const Transform2D& t);
    Vec2 to_local(Vec2 global) const { return global_transform().affine_inverse().xform(global); }
    Vec2 to_global(Vec2 local) const { return global_transform().xform(local); }

    // --- drawing state ---
    bool visible() const { return visible_; }
    /// Hiding sends the hidden notice to this node and every descendant.
    void set_visible(bool v);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    /// Visible itself and every drawable ancestor visible.
    bool is_visible_in_tree() const;
    Color modulate() const { return modulate_; }
    void set_modulate(Color c) {
        modulate_ = c;
        retint();
    }
    /// Applies to this node's own look only, not its children.
    Color self_modulate() const { return self_modulate_; }
    void set_self_modulate(Color c) {
        self_modulate_ = c;
        retint();
    }
    /// Whether modulate or self-modulate is other than plain white (multiplying by white changes nothing).
    bool tinted() const { return tinted_; }
    /// Product of the modulate of this node and its drawable ancestors.
    Color global_modulate() const;
    int z_index() const { return z_index_; }
    void set_z_index(int z) { z_index_ = z; }
    bool z_as_relative() const { return z_relative_; }
    void set_z_as_relative(bool r) { z_relative_ = r; }
    /// The z used for drawing, with relative z added up the tree.
    int effective_z() const;
    /// The canvas layer this node draws in, or null for the world (camera) canvas.
    CanvasLayer* canvas_layer() const;

    /// Node `n` changed parent: the kept global transforms of the drawables it is or holds are stale.
    static void forget_globals(Node* n);

    /// For walks that draw: a node's bytes from kDrawnFrom to kDrawnTo hold all that such a walk
    /// reads of it, those up to kUntintedTo all that it reads of a node that is not tinted(), and
    /// those up to kLookEnd (one line) all that it reads of a node that draws nothing and has no
    /// children (checked in Node2D.cpp).
    static constexpr size_t kDrawnFrom = sizeof(Node) - Node::kWalkFieldsSize, kLookEnd = sizeof(Node) + sizeof(Look),
                            kUntintedTo = sizeof(Node) + 80, kDrawnTo = sizeof(Node) + 112;

private:
    void retint() { tinted_ = !(modulate_ == Color{} && self_modulate_ == Color{}); }
    void refuse_position(Vec2 p);
    /// Its kept global transform, and those below it, are stale: the tree's count moves on so that
    /// none passes as checked. One already stale was not found again since, nor anything below it.
    void moved() {
        if (!global_.ok) return;
        global_.ok = false;
        if (SceneTree* t = tree()) ++t->transform_moves_;
    }
    void refresh_global() const;

public:
    // First, on the line of the node's children and parent: a drawing walk passes a node with
    // no look and no children on that line alone.
    Look look;

private:
    // What moving, placing and drawing read first; the position is the transform's origin. A
    // drawing walk reads these after the look.
    Transform2D xf_;
    bool visible_ = true;
    bool z_relative_ = true;
    bool position_refused_ = false;
    int z_index_ = 0;
    Color modulate_{1, 1, 1, 1};
    Color self_modulate_{1, 1, 1, 1};

    double rotation_ = 0;
    Vec2 scale_{1, 1};
    // The global transform as last found, and from which find of the drawable parent's: it holds
    // while the node did not move and the parent's is the one it was made from. In a tree, one
    // checked at the tree's current count of moves holds without asking the parents. A copy of
    // the node finds its own.
    struct KeptGlobal {
        Transform2D xf;
        uint64_t checked = 0;      // the tree's transform_moves() when it was last found good
        uint32_t finds = 0;        // bumps each time this node's is found anew
        uint32_t parent_find = 0;  // the parent's `finds` it was made from
        bool ok = false;
        KeptGlobal() = default;
        KeptGlobal(const KeptGlobal&) {}
        KeptGlobal& operator=(const KeptGlobal&) {
            ok = false;
            return *this;
        }
    };
    mutable KeptGlobal global_;
};

/// A separate drawing layer that the camera does not move (HUD, menus). Higher layers draw on top.
class CanvasLayer : public Node {
    ENG_NODE(CanvasLayer)
public:
    explicit CanvasLayer(std::string name = "", int layer = 1) : Node(std::move(name)), layer_(layer) {}
    int layer() const { return layer_; }
    void set_layer(int l) { layer_ = l; }
    bool visible() const { return visible_; }
    void set_visible(bool v) {
        if (visible_ == v) return;
        visible_ = v;
        visibility_changed();
    }
    /// Offset of the layer's origin in the view.
    Vec2 offset;

private:
    int layer_ = 1;
    bool visible_ = true;
};

} // namespace eng
