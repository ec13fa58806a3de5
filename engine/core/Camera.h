#pragma once
// The world camera: its position is the world point at the view's top-left corner.
#include "engine/core/Node2D.h"

namespace eng {

class Camera2D : public Node2D {
    ENG_NODE(Camera2D)
public:
    explicit Camera2D(std::string name = "Camera2D") : Node2D(std::move(name)) {}
    /// Makes this the tree's camera (call once it is in the tree).
    void make_current();
    /// World units per view unit stay 1; zoom > 1 magnifies.
    double zoom = 1.0;
    /// Shake or other offset added to the position.
    Vec2 offset;
    Vec2 world_to_view(Vec2 w) const { return (w - view_origin()) * zoom; }
    Vec2 view_to_world(Vec2 v) const { return v / zoom + view_origin(); }
    Vec2 view_origin() const { return global_position() + offset; }
    /// The part of the world the view shows.
    Rect2 view_rect() const;

protected:
    void on_enter_tree() override;
};

} // namespace eng
