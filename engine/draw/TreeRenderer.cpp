#include "engine/draw/TreeRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node2D.h"
#include "engine/core/SceneTree.h"

namespace eng {

namespace {
constexpr double kPi = 3.14159265358979323846;

double cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

double signed_area(const std::vector<Vec2>& p) {
    double a = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        const Vec2& u = p[i];
        const Vec2& v = p[(i + 1) % n];
        a += u.x * v.y - v.x * u.y;
    }
    return a / 2;
}

bool is_convex(const std::vector<Vec2>& p) {
    int sign = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        double c = cross(p[i], p[(i + 1) % n], p[(i + 2) % n]);
        if (std::abs(c) < 1e-9) continue;
        int s = c > 0 ? 1 : -1;
        if (sign && s != sign) return false;
        sign = s;
    }
    return true;
}

bool in_triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    double d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
    bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

Transform2D translation(Vec2 o) {
    Transform2D t;
    t.origin = o;
    return t;
}

int segments_for(double radius_px) { return std::clamp(static_cast<int>(std::ceil(radius_px * 1.25)), 12, 96); }
} // namespace

Vertex vertex_color(Color c) {
    auto ch = [](float f) { return static_cast<uint8_t>(std::lround(std::clamp(f, 0.f, 1.f) * 255.f)); };
    Vertex v;
    v.r = ch(c.r);
    v.g = ch(c.g);
    v.b = ch(c.b);
    v.a = ch(c.a);
    return v;
}

void TreeRenderer::collect(const Node* n, const Ctx& ctx) {
    Ctx mine = ctx;
    if (auto* layer = dynamic_cast<const CanvasLayer*>(n)) {
        if (!layer->visible()) return;
        mine = Ctx{};
        mine.layer = layer->layer();
        mine.layer_offset = layer->offset;
        mine.world = false;
    } else if (auto* n2 = dynamic_cast<const Node2D*>(n)) {
        if (!n2->visible()) return;
        mine.xf = ctx.xf * n2->transform();
        mine.mod = ctx.mod * n2->modulate();
        mine.z = n2->z_index() + (n2->z_as_relative() ? ctx.z : 0);
        if (!n2->look.empty())
            items_.push_back({n2, mine.xf, mine.mod * n2->self_modulate(), mine.layer, mine.z, order_++,
                              mine.layer_offset, mine.world});
    }
    for (const auto& c : n->children()) collect(c.get(), mine);
}

void TreeRenderer::draw(SceneTree& tree, Canvas& canvas) {
    stats_ = {};
    fit_ = ViewFit::fit(canvas.width(), canvas.height());
    canvas.set_clip(nullptr);
    canvas.clear({0, 0, 0, 1});
    Rect2 view = fit_.view_rect();
    canvas.set_clip(&view);

    items_.clear();
    order_ = 0;
    collect(tree.root(), Ctx{});
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.z != b.z) return a.z < b.z;
        return a.order < b.order;
    });

    Transform2D to_px = fit_.transform();
    Vec2 o = tree.world_to_view({0, 0});
    Transform2D camera;
    camera.x = tree.world_to_view({1, 0}) - o;
    camera.y = tree.world_to_view({0, 1}) - o;
    camera.origin = o;
    Transform2D world_px = to_px * camera;
    for (const Item& it : items_) {
        Transform2D m = it.world ? world_px * it.xf : to_px * translation(it.layer_offset) * it.xf;
        draw_look(it.node->look, m, it.color, canvas);
    }
    flush(canvas);
    canvas.set_clip(nullptr);
    text_cache_.end_frame();
}

void TreeRenderer::draw_look(const Look& look, const Transform2D& m, Color multiply, Canvas& canvas) {
    ++stats_.looks;
    double lin = std::sqrt(std::abs(m.determinant()));
    auto begin_shape = [&](Color c) {
        bool blend = c.a < 0.999f;
        if (!batch_.empty() && blend != batch_blend_) flush(canvas);
        batch_blend_ = blend;
    };
    for (const Shape& s : look.shapes) {
        Color fill = s.fill * multiply;
        Color line = s.outline * multiply;
        bool has_fill = s.filled && fill.a > 0.002f;
        bool has_outline = s.outline_width > 0 && line.a > 0.002f;
        pts_.clear();
        switch (s.kind) {
        case ShapeKind::Rect:
            for (Vec2 p : {s.pos, s.pos + Vec2{s.size.x, 0}, s.pos + s.size, s.pos + Vec2{0, s.size.y}})
                pts_.push_back(m.xform(p));
            break;
        case ShapeKind::RoundRect: {
            double r = std::max(0.0, std::min({s.radius, s.size.x / 2, s.size.y / 2}));
            int k = std::clamp(static_cast<int>(std::ceil(r * lin / 4)), 2, 12);
            Vec2 c[4] = {s.pos + Vec2{r, r}, s.pos + Vec2{s.size.x - r, r}, s.pos + s.size - Vec2{r, r},
                         s.pos + Vec2{r, s.size.y - r}};
            for (int corner = 0; corner < 4; ++corner) {
                double a0 = kPi + corner * kPi / 2;
                for (int i = 0; i <= k; ++i) {
                    double a = a0 + (kPi / 2) * i / k;
                    pts_.push_back(m.xform(c[corner] + Vec2{std::cos(a), std::sin(a)} * r));
                }
            }
            break;
        }
        case ShapeKind::Circle:
        case ShapeKind::Ellipse: {
            Vec2 radii = s.kind == ShapeKind::Circle ? Vec2{s.radius, s.radius} : s.size;
            int n = segments_for(std::max(std::abs(radii.x), std::abs(radii.y)) * lin);
            for (int i = 0; i < n; ++i) {
                double a = 2 * kPi * i / n;
                pts_.push_back(m.xform(s.pos + Vec2{std::cos(a) * radii.x, std::sin(a) * radii.y}));
            }
            break;
        }
        case ShapeKind::Polygon:
        case ShapeKind::Line:
            for (Vec2 p : s.points) pts_.push_back(m.xform(p));
            break;
        case ShapeKind::Text:
            if (fill.a > 0.002f) draw_text(s, m, multiply, canvas);
            continue;
        }
        if (s.kind == ShapeKind::Line) {
            if (has_outline) {
                begin_shape(line);
                stroke(pts_, false, s.outline_width * lin, line);
            }
            continue;
        }
        if (has_fill) {
            begin_shape(fill);
            if (s.kind == ShapeKind::Polygon) fill_polygon(pts_, fill);
            else fill_convex(pts_, fill);
        }
        if (has_outline) {
            begin_shape(line);
            stroke(pts_, true, s.outline_width * lin, line);
        }
    }
}

void TreeRenderer::push_tri(Vec2 a, Vec2 b, Vec2 c, const Vertex& col) {
    for (Vec2 p : {a, b, c}) {
        Vertex v = col;
        v.x = static_cast<float>(p.x);
        v.y = static_cast<float>(p.y);
        batch_.push_back(v);
    }
}

void TreeRenderer::fill_convex(const std::vector<Vec2>& p, Color c) {
    if (p.size() < 3) return;
    Vertex col = vertex_color(c);
    for (size_t i = 1; i + 1 < p.size(); ++i) push_tri(p[0], p[i], p[i + 1], col);
}

void TreeRenderer::fill_polygon(const std::vector<Vec2>& p, Color c) {
    size_t n = p.size();
    if (n < 3) return;
    if (is_convex(p)) return fill_convex(p, c);
    // Ear clipping; the orientation may be either way round after a mirroring transform.
    Vertex col = vertex_color(c);
    double orient = signed_area(p) >= 0 ? 1 : -1;
    std::vector<size_t> idx(n);
    for (size_t i = 0; i < n; ++i) idx[i] = i;
    size_t guard = 0;
    while (idx.size() > 3 && guard < n * n) {
        bool clipped = false;
        for (size_t i = 0; i < idx.size(); ++i, ++guard) {
            size_t ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i], ic = idx[(i + 1) % idx.size()];
            if (cross(p[ia], p[ib], p[ic]) * orient <= 0) continue;
            bool inside = false;
            for (size_t j : idx)
                if (j != ia && j != ib && j != ic && in_triangle(p[j], p[ia], p[ib], p[ic])) { inside = true; break; }
            if (inside) continue;
            push_tri(p[ia], p[ib], p[ic], col);
            idx.erase(idx.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // self-intersecting: fill the rest as a fan
    }
    for (size_t i = 1; i + 1 < idx.size(); ++i) push_tri(p[idx[0]], p[idx[i]], p[idx[i + 1]], col);
}

void TreeRenderer::stroke(const std::vector<Vec2>& p, bool closed, double width_px, Color c) {
    size_t n = p.size();
    if (n < 2) return;
    Vertex col = vertex_color(c);
    double hw = std::max(width_px, 1.0) / 2;
    size_t segs = closed ? n : n - 1;
    Vec2 prev_nrm;
    bool have_prev = false;
    Vec2 first_nrm;
    for (size_t i = 0; i < segs; ++i) {
        Vec2 a = p[i], b = p[(i + 1) % n];
        Vec2 d = (b - a).normalized();
        if (d == Vec2{}) continue;
        Vec2 nrm = Vec2{-d.y, d.x} * hw;
        push_tri(a + nrm, b + nrm, b - nrm, col);
        push_tri(a + nrm, b - nrm, a - nrm, col);
        if (have_prev) {  // bevel the joint so corners have no notch
            push_tri(a, a + prev_nrm, a + nrm, col);
            push_tri(a, a - prev_nrm, a - nrm, col);
        } else {
            first_nrm = nrm;
        }
        prev_nrm = nrm;
        have_prev = true;
    }
    if (closed && have_prev) {
        push_tri(p[0], p[0] + prev_nrm, p[0] + first_nrm, col);
        push_tri(p[0], p[0] - prev_nrm, p[0] - first_nrm, col);
    }
}

void TreeRenderer::draw_text(const Shape& s, const Transform2D& m, Color multiply, Canvas& canvas) {
    if (s.text.empty() || s.font_size <= 0) return;
    double lin = std::sqrt(std::abs(m.determinant()));
    int px = std::clamp(static_cast<int>(std::lround(s.font_size * lin)), 1, 512);
    int wrap_px = s.size.x > 0 ? static_cast<int>(std::lround(s.size.x * lin)) : 0;
    const TextImage* img = text_cache_.get(canvas, s.text, px, wrap_px, s.align);
    if (!img || img->width <= 0 || img->height <= 0) return;
    double k = s.font_size / px;  // local units per image pixel
    double w = img->width * k, h = img->height * k;
    double x = s.pos.x, y = s.pos.y;
    bool box = s.size.x > 0;
    if (s.align == TextAlign::Center) x += box ? (s.size.x - w) / 2 : -w / 2;
    else if (s.align == TextAlign::Right) x += box ? s.size.x - w : -w;
    if (s.size.y > 0) y += (s.size.y - h) / 2;
    Vec2 corners[4] = {m.xform({x, y}), m.xform({x + w, y}), m.xform({x + w, y + h}), m.xform({x, y + h})};
    if (std::abs(m.x.y) < 1e-9 && std::abs(m.y.x) < 1e-9) {
        // Upright text lands on whole pixels so the glyphs stay sharp.
        Vec2 shift{std::round(corners[0].x) - corners[0].x, std::round(corners[0].y) - corners[0].y};
        for (Vec2& c : corners) c += shift;
    }
    Vertex col = vertex_color(s.fill * multiply);
    Vertex quad[4];
    // A mirrored node keeps its labels readable: the glyphs flip back inside their box.
    const bool mirrored = m.determinant() < 0;
    const float l = mirrored ? 1.f : 0.f, r = mirrored ? 0.f : 1.f;
    const float uv[4][2] = {{l, 0}, {r, 0}, {r, 1}, {l, 1}};
    for (int i = 0; i < 4; ++i) {
        quad[i] = col;
        quad[i].x = static_cast<float>(corners[i].x);
        quad[i].y = static_cast<float>(corners[i].y);
        quad[i].u = uv[i][0];
        quad[i].v = uv[i][1];
    }
    flush(canvas);
    canvas.draw_image(*img, quad);
    ++stats_.texts;
}

void TreeRenderer::flush(Canvas& canvas) {
    if (batch_.empty()) return;
    canvas.fill_triangles(batch_.data(), batch_.size(), batch_blend_);
    stats_.triangles += batch_.size() / 3;
    ++stats_.batches;
    batch_.clear();
}

} // namespace eng
