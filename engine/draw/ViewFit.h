#pragma once
// How the view (SceneTree::kViewW x kViewH units) sits in a target of some pixel size:
// scaled uniformly to fit, centred, black bars on the sides that are left over.
#include "engine/core/Math.h"
#include "engine/core/SceneTree.h"

namespace eng {

struct ViewFit {
    double scale = 1.5;  // pixels per view unit
    Vec2 offset;         // pixel position of the view's top-left corner

    static ViewFit fit(double target_w, double target_h) {
        ViewFit f;
        f.scale = std::min(target_w / SceneTree::kViewW, target_h / SceneTree::kViewH);
        f.offset = {(target_w - SceneTree::kViewW * f.scale) / 2, (target_h - SceneTree::kViewH * f.scale) / 2};
        return f;
    }
    Vec2 view_to_pixel(Vec2 v) const { return v * scale + offset; }
    Vec2 pixel_to_view(Vec2 p) const { return (p - offset) / scale; }
    Transform2D transform() const {
        Transform2D t;
        t.x = {scale, 0};
        t.y = {0, scale};
        t.origin = offset;
        return t;
    }
    /// The pixels the view covers.
    Rect2 view_rect() const { return {offset, Vec2{SceneTree::kViewW, SceneTree::kViewH} * scale}; }
};

} // namespace eng
