/*
 * The first camera to enter a tree without one becomes current; zoom 2 halves the world rect shown
 * each way.
 */
#include "engine/core/Camera.h"

#include "engine/core/SceneTree.h"

namespace eng {

void Camera2D::make_current() {
    if (tree()) tree()->set_current_camera(this);
}

void Camera2D::on_enter_tree() {
    if (!tree()->current_camera()) make_current();
}

Rect2 Camera2D::view_rect() const {
    return {view_origin(), Vec2{SceneTree::kViewW, SceneTree::kViewH} / zoom};
}

} // namespace eng
