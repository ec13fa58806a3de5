#include "engine/draw/TreeRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/Node2D.h"
#include "engine/core/SceneTree.h"

namespace eng {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr size_t kShapesAhead = 6;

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

/// cos and sin of 2πi/n for i < n, made once per n.
const std::vector<Vec2>& unit_circle(int n) {
    static std::vector<std::vector<Vec2>> tables(129);
    n = std::clamp(n, 1, 128);
    auto& t = tables[n];
    if (t.empty())
        for (int i = 0; i < n; ++i) {
            double a = 2 * kPi * i / n;
            t.push_back({std::cos(a), std::sin(a)});
        }
    return t;
}

/// cos and sin along a rounded rectangle's four corners in `k` steps each (1 <= k <= 16), made once per k.
const std::vector<Vec2>& corner_turns(int k) {
    static std::vector<std::vector<Vec2>> tables(17);
    auto& t = tables[k];
    if (t.empty())
        for (int corner = 0; corner < 4; ++corner) {
            double a0 = kPi + corner * kPi / 2;
            for (int i = 0; i <= k; ++i) {
                double a = a0 + (kPi / 2) * i / k;
                t.push_back({std::cos(a), std::sin(a)});
            }
        }
    return t;
}

// Triangles cost per triangle, so small circles get few; rows of pixels cost per row, so smoother ones.
int segments_for(double radius_px, bool spans) {
    return spans ? std::clamp(static_cast<int>(std::lround(radius_px * 0.7)) + 8, 12, 96)
                 : std::clamp(static_cast<int>(std::lround(radius_px * 0.6)) + 4, 8, 64);
}

/// The first row in j0..j1 whose centre lies at or below y (pixel centres are j + 0.5).
int first_row_below(double y, int j0, int j1) {
    int j = static_cast<int>(std::clamp(std::ceil(y - 0.5), static_cast<double>(j0), static_cast<double>(j1)));
    while (j > j0 && j - 1 + 0.5 >= y) --j;
    while (j < j1 && j + 0.5 < y) ++j;
    return j;
}

/// Appends row j's pixels with centres from crossing lo to crossing hi, inside `clip`, to `out`;
/// the rectangle last appended since `first` grows instead where the row repeats its bottom row.
void add_row_run(double lo, double hi, int j, const PixelRect& clip, size_t first, std::vector<PixelRect>& out) {
    int x0 = std::max(clip.x, static_cast<int>(std::ceil(lo - 0.5)));
    int x1 = std::min(clip.x + clip.w, static_cast<int>(std::ceil(hi - 0.5)));
    if (x1 <= x0) return;
    if (out.size() > first) {
        PixelRect& last = out.back();
        if (last.y + last.h == j && last.x == x0 && last.w == x1 - x0) {
            ++last.h;
            return;
        }
    }
    out.push_back({x0, j, x1 - x0, 1});
}

/// Rows j0..j1, inside `clip`, whose centres lie from min_y to before max_y.
void rows_between(double min_y, double max_y, const PixelRect& clip, int& j0, int& j1) {
    j0 = std::max(clip.y, static_cast<int>(std::ceil(min_y - 0.5)));
    j1 = std::min(clip.y + clip.h, static_cast<int>(std::ceil(max_y - 0.5)));
}

/// The pixels of the upright rectangle with corners a and b (centres inside it), inside `clip`;
/// empty (w or h at most 0) when none.
PixelRect upright_pixels(Vec2 a, Vec2 b, const PixelRect& clip) {
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    rows_between(std::min(a.y, b.y), std::max(a.y, b.y), clip, y0, y1);
    x0 = std::max(clip.x, static_cast<int>(std::ceil(std::min(a.x, b.x) - 0.5)));
    x1 = std::min(clip.x + clip.w, static_cast<int>(std::ceil(std::max(a.x, b.x) - 0.5)));
    return {x0, y0, x1 - x0, y1 - y0};
}

/// Walks chain `c` of `edges` as it runs round the outline from its highest edge `first` (a chain
/// running up the rows is read backwards), handing each edge to `visit`; false as soon as an edge
/// starts above the row where the one before it ended, or `visit` says no.
template <class Edges, class Visit>
bool walk_chain(const Edges& edges, size_t first, size_t count, uint8_t c, Visit visit) {
    const size_t n = edges.size();
    const bool up = c % 2;
    const double* last_end = nullptr;
    for (size_t i = first, seen = 0; seen < count; i = up ? (i == 0 ? n - 1 : i - 1) : (i + 1 == n ? 0 : i + 1)) {
        if (edges[i].chain != c) continue;
        if (seen++ > 0 && *last_end > edges[i].y0) return false;
        last_end = &edges[i].y1;
        if (!visit(edges[i])) return false;
    }
    return true;
}

/// Pixel runs written row by row into `out`, with room made for `most` of them: a run that repeats
/// the columns of the rectangle `open` ended on the row above makes it taller, and otherwise becomes
/// the new `open`. Written without branches, as whether a turned shape's run repeats is anyone's guess.
struct RunWriter {
    std::vector<PixelRect>& out;
    size_t size;
    PixelRect none{0, std::numeric_limits<int>::min(), 0, 0};
    RunWriter(std::vector<PixelRect>& to, size_t most) : out(to), size(to.size()) { out.resize(size + most); }
    RunWriter(const RunWriter&) = delete;
    ~RunWriter() { out.resize(size); }
    void add(PixelRect*& open, int x0, int x1, int j) {
        const bool grow = (open->y + open->h == j) & (open->x == x0) & (open->w == x1 - x0);
        open->h += grow;
        PixelRect* slot = out.data() + size;
        *slot = {x0, j, x1 - x0, 1};
        open = grow ? open : slot;
        size += !grow;
    }
};

#if defined(__SSE2__)
/// static_cast<int>(std::ceil(v)) of both lanes (within int's range), in the low two lanes.
inline __m128i ceil_to_int(__m128d v) {
    const __m128i t = _mm_cvttpd_epi32(v);
    // Cut toward zero and short of v: one more.
    const __m128d short_of = _mm_cmplt_pd(_mm_cvtepi32_pd(t), v);
    return _mm_sub_epi32(t, _mm_shuffle_epi32(_mm_castpd_si128(short_of), _MM_SHUFFLE(3, 3, 2, 0)));
}
#endif

#if defined(__SSE2__)
/// Both lanes' first pixel (row or column) whose centre lies at or past v, ceil(v - 0.5), kept
/// from `lo` to `hi`, in the low two lanes.
inline __m128i first_pixel_at(__m128d v, __m128d lo, __m128d hi) {
    return ceil_to_int(_mm_min_pd(_mm_max_pd(_mm_sub_pd(v, _mm_set1_pd(0.5)), lo), hi));
}
#endif

/// The pixels from crossing lo to crossing hi along a row (those whose centres lie from lo to
/// before hi), kept to the columns from cx0 to before cx1.
inline void pixel_run(double lo, double hi, int cx0, int cx1, int& x0, int& x1) {
#if defined(__SSE2__)
    const __m128i r = ceil_to_int(_mm_sub_pd(_mm_set_pd(hi, lo), _mm_set1_pd(0.5)));
    x0 = std::max(cx0, _mm_cvtsi128_si32(r));
    x1 = std::min(cx1, _mm_cvtsi128_si32(_mm_srli_si128(r, 4)));
#else
    x0 = std::max(cx0, static_cast<int>(std::ceil(lo - 0.5)));
    x1 = std::min(cx1, static_cast<int>(std::ceil(hi - 0.5)));
#endif
}

/// a and b in order.
void sort_pair(double& a, double& b) {
    const double lo = std::min(a, b), hi = std::max(a, b);
    a = lo;
    b = hi;
}
} // namespace

namespace {
/// vertex_color's work, inlined where thousands of small shapes a frame each take their colour.
[[gnu::always_inline]] inline Vertex to_vertex(Color c) {
    // Rounded half away from zero, as lround does: x + 0.5 is exact in double for a float x in 0..255.
    auto ch = [](float f) {
        const float x = std::clamp(f, 0.f, 1.f) * 255.f;
        return x >= 0 ? static_cast<uint8_t>(static_cast<int>(static_cast<double>(x) + 0.5)) : uint8_t{0};
    };
    Vertex v;
    v.r = ch(c.r);
    v.g = ch(c.g);
    v.b = ch(c.b);
    v.a = ch(c.a);
    return v;
}
} // namespace

Vertex vertex_color(Color c) { return to_vertex(c); }

namespace {
/// The line the walk reads of every canvas item it passes: its children, parent, kind and look.
void prefetch_walked(const Node* n) {
    const char* p = reinterpret_cast<const char*>(n);
    __builtin_prefetch(p + Node2D::kDrawnFrom);
    __builtin_prefetch(p + Node2D::kLookEnd - 1);
}

/// Whether the walk reads more of `n` than that line: it may draw, or has children.
bool reads_on(const Node* n) {
    return !n->children().empty() || (n->is_canvas_item() && !static_cast<const Node2D*>(n)->look.empty());
}

/// The rest of what the walk reads of such an item: its transform, visibility and z, and its
/// colours where it is tinted.
void prefetch_drawn(const Node* n) {
    const char* p = reinterpret_cast<const char*>(n);
    const size_t to = n->is_canvas_item() && !static_cast<const Node2D*>(n)->tinted() ? Node2D::kUntintedTo
                                                                                       : Node2D::kDrawnTo;
    for (size_t at = Node2D::kLookEnd; at < to; at += 64) __builtin_prefetch(p + at);
    __builtin_prefetch(p + to - 1);
}

#if defined(__SSE2__)
/// A box's two corners as lanes (x, y): the least and the greatest. Folding in a point's pair takes
/// the lesser and the greater of each lane as std::min and std::max would with the box's own first.
struct Bounds {
    __m128d lo = _mm_set1_pd(1e300), hi = _mm_set1_pd(-1e300);
    void add(__m128d a, __m128d b) {
        lo = _mm_min_pd(a, lo);  // a < lo ? a : lo, as std::min(lo, a)
        hi = _mm_max_pd(b, hi);  // b > hi ? b : hi, as std::max(hi, b)
    }
    void add(double ax, double ay, double bx, double by) { add(_mm_set_pd(ay, ax), _mm_set_pd(by, bx)); }
    double x0() const { return _mm_cvtsd_f64(lo); }
    double y0() const { return _mm_cvtsd_f64(_mm_unpackhi_pd(lo, lo)); }
    double x1() const { return _mm_cvtsd_f64(hi); }
    double y1() const { return _mm_cvtsd_f64(_mm_unpackhi_pd(hi, hi)); }
};
#else
struct Bounds {
    double x0_ = 1e300, y0_ = 1e300, x1_ = -1e300, y1_ = -1e300;
    void add(double ax, double ay, double bx, double by) {
        x0_ = std::min(x0_, ax);
        y0_ = std::min(y0_, ay);
        x1_ = std::max(x1_, bx);
        y1_ = std::max(y1_, by);
    }
    double x0() const { return x0_; }
    double y0() const { return y0_; }
    double x1() const { return x1_; }
    double y1() const { return y1_; }
};
#endif

/// Folds in the box of a rect, rounded rect, circle or ellipse (its outline `g` included); of any
/// other shape, nothing. Both boxes are made and one is kept, as which kind comes next is anyone's guess.
[[gnu::always_inline]] inline void add_box(Bounds& b, const Shape& sh, double g) {
#if defined(__SSE2__)
    const __m128d pos = _mm_loadu_pd(&sh.pos.x), size = _mm_loadu_pd(&sh.size.x), grow = _mm_set1_pd(g);
    // A rect's corners: the lesser and greater of pos and pos + size, grown.
    const __m128d end = _mm_add_pd(pos, size);
    const __m128d rect_lo = _mm_sub_pd(_mm_min_pd(end, pos), grow), rect_hi = _mm_add_pd(_mm_max_pd(end, pos), grow);
    // A circle's or an ellipse's: pos less and plus its radii, grown.
    const __m128d radii = sh.kind == ShapeKind::Circle ? _mm_set1_pd(sh.radius) : size;
    const __m128d reach = _mm_add_pd(_mm_andnot_pd(_mm_set1_pd(-0.0), radii), grow);
    const __m128d conic_lo = _mm_sub_pd(pos, reach), conic_hi = _mm_add_pd(pos, reach);
    const bool rect = sh.kind == ShapeKind::Rect || sh.kind == ShapeKind::RoundRect;
    const bool conic = sh.kind == ShapeKind::Circle || sh.kind == ShapeKind::Ellipse;
    const __m128d is_rect = _mm_castsi128_pd(_mm_set1_epi64x(-static_cast<int64_t>(rect)));
    const __m128d is_conic = _mm_castsi128_pd(_mm_set1_epi64x(-static_cast<int64_t>(conic)));
    // Neither: a box that changes nothing.
    const __m128d none_lo = _mm_set1_pd(std::numeric_limits<double>::infinity());
    const __m128d none_hi = _mm_set1_pd(-std::numeric_limits<double>::infinity());
    const __m128d lo = _mm_or_pd(_mm_and_pd(is_rect, rect_lo),
                                 _mm_or_pd(_mm_and_pd(is_conic, conic_lo), _mm_andnot_pd(_mm_or_pd(is_rect, is_conic), none_lo)));
    const __m128d hi = _mm_or_pd(_mm_and_pd(is_rect, rect_hi),
                                 _mm_or_pd(_mm_and_pd(is_conic, conic_hi), _mm_andnot_pd(_mm_or_pd(is_rect, is_conic), none_hi)));
    b.add(lo, hi);
#else
    switch (sh.kind) {
    case ShapeKind::Rect:
    case ShapeKind::RoundRect:
        b.add(std::min(sh.pos.x, sh.pos.x + sh.size.x) - g, std::min(sh.pos.y, sh.pos.y + sh.size.y) - g,
              std::max(sh.pos.x, sh.pos.x + sh.size.x) + g, std::max(sh.pos.y, sh.pos.y + sh.size.y) + g);
        break;
    case ShapeKind::Circle:
    case ShapeKind::Ellipse: {
        Vec2 r = sh.kind == ShapeKind::Circle ? Vec2{sh.radius, sh.radius} : sh.size;
        double rx = std::abs(r.x) + g, ry = std::abs(r.y) + g;
        b.add(sh.pos.x - rx, sh.pos.y - ry, sh.pos.x + rx, sh.pos.y + ry);
        break;
    }
    default:
        break;
    }
#endif
}

/// A box in the look's own units that holds everything it draws (texts by a generous estimate).
Rect2 look_bounds(const Shape* shapes, size_t count) {
    Bounds b;
    auto add = [&](double ax, double ay, double bx, double by) { b.add(ax, ay, bx, by); };
    for (const Shape& sh : std::span(shapes, count)) {
        double g = sh.outline_width;
        add_box(b, sh, g);
        switch (sh.kind) {
        case ShapeKind::Rect:
        case ShapeKind::RoundRect:
        case ShapeKind::Circle:
        case ShapeKind::Ellipse:
            break;
        case ShapeKind::Polygon:
        case ShapeKind::Line:
            for (Vec2 p : sh.points) add(p.x - g, p.y - g, p.x + g, p.y + g);
            break;
        case ShapeKind::Text: {
            double fs = std::abs(sh.font_size);
            // Characters (bytes that begin one) and line breaks, in one pass.
            size_t chars = 0, breaks = 0;
            for (unsigned char c : sh.text) {
                chars += (c & 0xC0) != 0x80;
                breaks += c == '\n';
            }
            double w = (static_cast<double>(chars) * 1.2 + 1) * fs;
            double lines = 1 + static_cast<double>(breaks);
            if (sh.size.x > 0) lines += w / sh.size.x;
            double h = lines * fs * 1.6 + fs + sh.size.y;
            add(sh.pos.x - w, sh.pos.y - fs, sh.pos.x + w + std::max(0.0, sh.size.x), sh.pos.y + h);
            break;
        }
        }
    }
    const double x0 = b.x0(), y0 = b.y0(), x1 = b.x1(), y1 = b.y1();
    if (x0 > x1) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}
} // namespace

bool TreeRenderer::outside_view(const Item& it) const {
    const Rect2 b = look_bounds(it.shapes, it.shape_count);
    const Transform2D& m = it.m;
#if defined(__SSE2__)
    // The four corners turned, lane by lane as Transform2D::xform, and their least and greatest
    // taken as std::min and std::max would from the first.
    const __m128d mx = _mm_loadu_pd(&m.x.x), my = _mm_loadu_pd(&m.y.x), mo = _mm_loadu_pd(&m.origin.x);
    const Vec2 e = b.end();
    auto corner = [&](double x, double y) {
        return _mm_add_pd(_mm_add_pd(_mm_mul_pd(mx, _mm_set1_pd(x)), _mm_mul_pd(my, _mm_set1_pd(y))), mo);
    };
    const __m128d c0 = corner(b.pos.x, b.pos.y), c1 = corner(e.x, b.pos.y), c2 = corner(e.x, e.y), c3 = corner(b.pos.x, e.y);
    __m128d lo = c0, hi = c0;
    for (__m128d c : {c0, c1, c2, c3}) {
        lo = _mm_min_pd(c, lo);
        hi = _mm_max_pd(c, hi);
    }
    // A pixel of margin for rounding and the thinnest outlines.
    const __m128d view_lo = _mm_set_pd(clip_.y - 2, clip_.x - 2);
    const __m128d view_hi = _mm_set_pd(clip_.y + clip_.h + 2, clip_.x + clip_.w + 2);
    return _mm_movemask_pd(_mm_or_pd(_mm_cmplt_pd(hi, view_lo), _mm_cmpgt_pd(lo, view_hi))) != 0;
#else
    Vec2 c[4] = {m.xform(b.pos), m.xform({b.end().x, b.pos.y}), m.xform(b.end()), m.xform({b.pos.x, b.end().y})};
    double x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (Vec2 p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // A pixel of margin for rounding and the thinnest outlines.
    return x1 < clip_.x - 2 || y1 < clip_.y - 2 || x0 > clip_.x + clip_.w + 2 || y0 > clip_.y + clip_.h + 2;
#endif
}

TreeRenderer::Visit TreeRenderer::visit(const Node* n, const Ctx& ctx, Ctx& mine) {
    if (n->is_canvas_layer()) {
        auto* layer = static_cast<const CanvasLayer*>(n);
        if (!layer->visible()) return Visit::hidden;
        mine = Ctx{};
        mine.layer = layer->layer();
        mine.canvas = static_cast<uint32_t>(canvases_.size());
        canvases_.push_back(to_px_ * translation(layer->offset));
        return Visit::open;
    }
    auto* n2 = static_cast<const Node2D*>(n);
    // Nothing to draw and nothing below: passed over on the line of its look, visible or not.
    const bool kids = !n->children().empty();
    if (!kids && n2->look.empty()) return Visit::leaf;
    if (!n2->visible()) return Visit::hidden;
    mine.xf = ctx.xf * n2->transform();
    mine.z = n2->z_index() + (n2->z_as_relative() ? ctx.z : 0);
    mine.layer = ctx.layer;
    mine.canvas = ctx.canvas;
    // White multiplies every channel by one, which changes nothing: an untinted node's colours
    // are not read.
    const bool tinted = n2->tinted();
    mine.mod = tinted ? ctx.mod * n2->modulate() : ctx.mod;
    if (!n2->look.empty()) {
        items_.push_back({n2->look.shapes.data(), canvases_[mine.canvas] * mine.xf,
                          tinted ? mine.mod * n2->self_modulate() : mine.mod,
                          static_cast<uint32_t>(n2->look.shapes.size())});
        places_.push_back({mine.layer, mine.z});
    }
    return kids ? Visit::open : Visit::leaf;
}

void TreeRenderer::collect_below(const Node* n, const Ctx& ctx) {
    // Nodes that are neither drawn nor a canvas pass the context on as it came.
    const Ctx* to_kids = &ctx;
    Ctx mine;
    if (n->is_canvas_layer() || n->is_canvas_item()) {
        if (visit(n, ctx, mine) != Visit::open) return;
        to_kids = &mine;
    }
    for (const auto& c : n->children()) collect_below(c.get(), *to_kids);
}

void TreeRenderer::collect(SceneTree& tree) {
    if (tree.in_frame()) return collect_below(tree.root(), Ctx{});
    // The list holds only drawables and layers (no timers, players or sounds), in tree order and
    // at known addresses, so the nodes a few places on are asked for while this one is read: the
    // line every visit reads far ahead, and nearer, the rest where that line says it is needed.
    const SceneTree::CanvasItems list = tree.canvas_items();
    const std::vector<Node*>& nodes = list.nodes;
    // At the bottom, the world's context, open under no node: what has no drawable or layer above it.
    open_.assign(1, {nullptr, Ctx{}});
    constexpr size_t kFar = 16, kNear = 8;
    for (size_t i = 0, count = nodes.size(); i < count; ++i) {
        if (i + kFar < count)
            if (const Node* ahead = nodes[i + kFar]) prefetch_walked(ahead);
        if (i + kNear < count)
            if (const Node* ahead = nodes[i + kNear]; ahead && reads_on(ahead)) prefetch_drawn(ahead);
        const Node* n = nodes[i];
        if (!n) continue;
        // Its context is that of the nearest drawable or layer above it, which tree order left
        // open: most often its parent, the one seen last.
        const Node* up = n->parent();
        if (open_.back().node != up) {
            while (up && !up->is_canvas_item() && !up->is_canvas_layer()) up = up->parent();
            while (open_.back().node != up) open_.pop_back();
        }
        Ctx mine;
        switch (visit(n, open_.back().ctx, mine)) {
        case Visit::open:
            open_.push_back({n, mine});
            break;
        case Visit::leaf:
            break;
        case Visit::hidden:
            // The list leaves out what a hidden one holds; any met here is passed over by order keys.
            if (!n->children().empty())
                for (const uint64_t end = tree.order_after_subtree(n); i + 1 < count && list.keys[i + 1] < end;) ++i;
            break;
        }
    }
}

void TreeRenderer::sort_places() {
    const size_t count = places_.size();
    sorted_.resize(count);
    // A frame's looks fall into a few (layer, z) pairs, met in long runs: each look's pair is found
    // among those met so far, and the looks are laid out pair by pair, each pair's in tree order.
    constexpr size_t kMostPairs = 64;
    pairs_.clear();
    pair_of_.resize(count);
    uint32_t last = 0;
    for (size_t i = 0; i < count; ++i) {
        const Place p = places_[i];
        if (pairs_.empty() || !(pairs_[last] == p)) {
            last = 0;
            while (last < pairs_.size() && !(pairs_[last] == p)) ++last;
            if (last == pairs_.size()) {
                if (pairs_.size() == kMostPairs) break;
                pairs_.push_back(p);
            }
        }
        pair_of_[i] = last;
    }
    if (pairs_.size() == kMostPairs) {
        // Too many to lay out so: sorted as they stand.
        for (size_t i = 0; i < count; ++i) sorted_[i] = static_cast<uint32_t>(i);
        std::sort(sorted_.begin(), sorted_.end(), [&](uint32_t a, uint32_t b) {
            const Place &pa = places_[a], &pb = places_[b];
            return pa == pb ? a < b : pa.draws_before(pb);
        });
        return;
    }
    // Where each pair's looks start: after those of every pair that draws before it.
    pair_order_.resize(pairs_.size());
    for (uint32_t k = 0; k < pairs_.size(); ++k) pair_order_[k] = k;
    std::sort(pair_order_.begin(), pair_order_.end(),
              [&](uint32_t a, uint32_t b) { return pairs_[a].draws_before(pairs_[b]); });
    pair_start_.assign(pairs_.size(), 0);
    for (uint32_t k : pair_of_) ++pair_start_[k];
    uint32_t before = 0;
    for (uint32_t k : pair_order_) {
        const uint32_t looks = pair_start_[k];
        pair_start_[k] = before;
        before += looks;
    }
    for (size_t i = 0; i < count; ++i) sorted_[pair_start_[pair_of_[i]]++] = static_cast<uint32_t>(i);
}

void TreeRenderer::draw(SceneTree& tree, Canvas& canvas) {
    stats_ = {};
    fit_ = ViewFit::fit(canvas.width(), canvas.height());
    Rect2 view = fit_.view_rect();
    use_spans_ = canvas.prefers_spans();
    {
        int x0 = std::max(0, static_cast<int>(std::lround(view.pos.x)));
        int y0 = std::max(0, static_cast<int>(std::lround(view.pos.y)));
        int x1 = std::min(canvas.width(), static_cast<int>(std::lround(view.end().x)));
        int y1 = std::min(canvas.height(), static_cast<int>(std::lround(view.end().y)));
        clip_ = {x0, y0, x1 - x0, y1 - y0};
    }
    // The world is seen through the camera; each canvas layer from its offset. The walk takes each
    // look to pixels as it finds it.
    to_px_ = fit_.transform();
    Vec2 o = tree.world_to_view({0, 0});
    Transform2D camera;
    camera.x = tree.world_to_view({1, 0}) - o;
    camera.y = tree.world_to_view({0, 1}) - o;
    camera.origin = o;
    canvases_.assign(1, to_px_ * camera);

    items_.clear();
    places_.clear();
    collect(tree);
    // The looks' places in drawing order are sorted, not the looks themselves.
    sort_places();
    auto item = [&](size_t i) -> const Item& { return items_[sorted_[i]]; };

    // Most scenes start with an opaque backdrop over the whole view; then only the bars need clearing.
    canvas.set_clip(nullptr);
    const bool backdrop = !items_.empty() && covers_view(item(0));
    if (backdrop) {
        Vertex black = vertex_color({0, 0, 0, 1});
        PixelRect bars[4] = {{0, 0, canvas.width(), clip_.y},
                             {0, clip_.y + clip_.h, canvas.width(), canvas.height() - clip_.y - clip_.h},
                             {0, clip_.y, clip_.x, clip_.h},
                             {clip_.x + clip_.w, clip_.y, canvas.width() - clip_.x - clip_.w, clip_.h}};
        for (const PixelRect& b : bars)
            if (b.w > 0 && b.h > 0) canvas.fill_rects(&b, 1, black, false);
    } else {
        canvas.clear({0, 0, 0, 1});
    }
    canvas.set_clip(&view);
    for (size_t i = 0; i < items_.size(); ++i) {
        // Looks come in draw order, not memory order: ask for the shapes a few looks ahead.
        if (i + kShapesAhead < items_.size()) {
            const Item& ahead = item(i + kShapesAhead);
            const char* p = reinterpret_cast<const char*>(ahead.shapes);
            size_t bytes = std::min<size_t>(ahead.shape_count * sizeof(Shape), 1024);
            for (size_t k = 0; k < bytes; k += 64) __builtin_prefetch(p + k);
        }
        const Item& it = item(i);
        // What lies wholly outside the view is never turned into outlines and rows.
        if (outside_view(it)) continue;
        // The backdrop's tiles are written a whole row of the view at a time.
        if (backdrop && i == 0) canvas.begin_rows();
        draw_look(std::span(it.shapes, it.shape_count), it.m, it.color, canvas);
        if (backdrop && i == 0) canvas.end_rows();
    }
    flush(canvas);
    canvas.set_clip(nullptr);
    text_cache_.end_frame();
}

void TreeRenderer::outline_points(const Shape& s, double grow, double lin, const Transform2D& m,
                                  std::vector<Vec2>& out) {
    out.clear();
    switch (s.kind) {
    case ShapeKind::Rect: {
        Vec2 a = s.pos - Vec2{grow, grow}, b = s.pos + s.size + Vec2{grow, grow};
        for (Vec2 p : {a, Vec2{b.x, a.y}, b, Vec2{a.x, b.y}}) out.push_back(m.xform(p));
        break;
    }
    case ShapeKind::RoundRect: {
        double r0 = std::max(0.0, std::min({s.radius, s.size.x / 2, s.size.y / 2}));
        double r = std::max(0.0, r0 + grow);
        Vec2 inset{r0, r0};
        Vec2 c[4] = {s.pos + inset, s.pos + Vec2{s.size.x - r0, r0}, s.pos + s.size - inset,
                     s.pos + Vec2{r0, s.size.y - r0}};
        int k = std::clamp(static_cast<int>(std::ceil(r * lin / (use_spans_ ? 2 : 5))), 1, 16);
        const std::vector<Vec2>& turn = corner_turns(k);
        for (int corner = 0; corner < 4; ++corner)
            for (int i = 0; i <= k; ++i) out.push_back(m.xform(c[corner] + turn[corner * (k + 1) + i] * r));
        break;
    }
    case ShapeKind::Circle:
    case ShapeKind::Ellipse: {
        Vec2 radii = s.kind == ShapeKind::Circle ? Vec2{s.radius, s.radius} : s.size;
        radii = {std::max(0.0, std::abs(radii.x) + grow), std::max(0.0, std::abs(radii.y) + grow)};
        int n = segments_for(std::max(radii.x, radii.y) * lin, use_spans_);
        for (Vec2 u : unit_circle(n)) out.push_back(m.xform(s.pos + Vec2{u.x * radii.x, u.y * radii.y}));
        break;
    }
    case ShapeKind::Polygon:
    case ShapeKind::Line:
        for (Vec2 p : s.points) out.push_back(m.xform(p));
        break;
    case ShapeKind::Text:
        break;
    }
}

void TreeRenderer::begin_shape(Color c, Canvas& canvas) {
    bool blend = c.a < 0.999f;
    if (!indices_.empty() && blend != batch_blend_) flush(canvas);
    batch_blend_ = blend;
}

namespace {
/// The pixel rows of a circle or ellipse grown by `grow` under `m`. The unit circle maps to the
/// ellipse through A (columns: the node's axes times the radii); a pixel centre q is inside when
/// |A⁻¹ (q - centre)| <= 1, a quadratic along each row.
struct ConicRows {
    bool ok = false;
    Vec2 c0;
    double qa = 0, qb = 0, qc = 0, hy = 0;

    ConicRows(const Shape& s, double grow, const Transform2D& m) {
        Vec2 radii = s.kind == ShapeKind::Circle ? Vec2{s.radius, s.radius} : s.size;
        double rx = std::max(0.0, std::abs(radii.x) + grow), ry = std::max(0.0, std::abs(radii.y) + grow);
        const double a00 = m.x.x * rx, a10 = m.x.y * rx, a01 = m.y.x * ry, a11 = m.y.y * ry;
        const double det = a00 * a11 - a01 * a10;
        if (std::abs(det) < 1e-12) return;
        const double b00 = a11 / det, b01 = -a01 / det, b10 = -a10 / det, b11 = a00 / det;
        c0 = m.xform(s.pos);
        qa = b00 * b00 + b10 * b10;
        qb = 2 * (b00 * b01 + b10 * b11);
        qc = b01 * b01 + b11 * b11;
        hy = std::sqrt(a10 * a10 + a11 * a11);
        ok = true;
    }
    /// Rows j0..j1 (before clipping) that may hold pixels.
    int first_row() const { return static_cast<int>(std::ceil(c0.y - hy - 0.5)); }
    int end_row() const { return static_cast<int>(std::ceil(c0.y + hy - 0.5)); }
    /// Row j's pixels x0..x1 (before clipping); false where the row misses the ellipse.
    bool row(int j, int& x0, int& x1) const {
        double dy = j + 0.5 - c0.y;
        double b = qb * dy, cc = qc * dy * dy - 1;
        double disc = b * b - 4 * qa * cc;
        if (disc < 0) return false;
        double root = std::sqrt(disc);
        double lo = (-b - root) / (2 * qa), hi = (-b + root) / (2 * qa);
        x0 = static_cast<int>(std::ceil(c0.x + lo - 0.5));
        x1 = static_cast<int>(std::ceil(c0.x + hi - 0.5));
        return true;
    }
    /// Rows j0..j1 as row() finds them, row j into x0[j - j0] and x1[j - j0]; a row that misses the
    /// ellipse gets an empty run (x0 past x1). There must be room for one row more.
    void rows(int j0, int j1, int* x0, int* x1) const {
        int j = j0;
#if defined(__SSE2__)
        // Two rows at a time, each lane worked out exactly as row() does it.
        const __m128d cy = _mm_set1_pd(c0.y), cx = _mm_set1_pd(c0.x), a4 = _mm_set1_pd(4 * qa), a2 = _mm_set1_pd(2 * qa);
        const __m128d b1 = _mm_set1_pd(qb), c1 = _mm_set1_pd(qc), one = _mm_set1_pd(1), half = _mm_set1_pd(0.5);
        const __m128d sign = _mm_set1_pd(-0.0);
        const __m128i none_lo = _mm_set1_epi32(std::numeric_limits<int>::max());
        const __m128i none_hi = _mm_set1_epi32(std::numeric_limits<int>::min());
        for (; j < j1; j += 2) {
            const __m128d dy = _mm_sub_pd(_mm_add_pd(_mm_cvtepi32_pd(_mm_set_epi32(0, 0, j + 1, j)), half), cy);
            const __m128d b = _mm_mul_pd(b1, dy), cc = _mm_sub_pd(_mm_mul_pd(_mm_mul_pd(c1, dy), dy), one);
            const __m128d disc = _mm_sub_pd(_mm_mul_pd(b, b), _mm_mul_pd(a4, cc));
            const __m128i miss =
                _mm_shuffle_epi32(_mm_castpd_si128(_mm_cmplt_pd(disc, _mm_setzero_pd())), _MM_SHUFFLE(3, 3, 2, 0));
            const __m128d root = _mm_sqrt_pd(disc), nb = _mm_xor_pd(b, sign);
            const __m128d lo = _mm_div_pd(_mm_sub_pd(nb, root), a2), hi = _mm_div_pd(_mm_add_pd(nb, root), a2);
            const __m128i l = ceil_to_int(_mm_sub_pd(_mm_add_pd(cx, lo), half));
            const __m128i h = ceil_to_int(_mm_sub_pd(_mm_add_pd(cx, hi), half));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(x0 + (j - j0)),
                             _mm_or_si128(_mm_andnot_si128(miss, l), _mm_and_si128(miss, none_lo)));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(x1 + (j - j0)),
                             _mm_or_si128(_mm_andnot_si128(miss, h), _mm_and_si128(miss, none_hi)));
        }
#endif
        for (; j < j1; ++j)
            if (!row(j, x0[j - j0], x1[j - j0])) {
                x0[j - j0] = std::numeric_limits<int>::max();
                x1[j - j0] = std::numeric_limits<int>::min();
            }
    }
};
} // namespace

void TreeRenderer::fill_ellipse(const Shape& s, double grow, const Transform2D& m, Color c, Canvas& canvas) {
    const ConicRows e(s, grow, m);
    if (!e.ok) return;
    const int j0 = std::max(clip_.y, e.first_row()), j1 = std::min(clip_.y + clip_.h, e.end_row());
    spans_.clear();
    if (j1 > j0) {
        const size_t rows = static_cast<size_t>(j1 - j0);
        conic_x_.resize(2 * rows + 2);
        int *x0s = conic_x_.data(), *x1s = x0s + rows + 1;
        e.rows(j0, j1, x0s, x1s);
        // A row like the one above makes that rectangle taller.
        RunWriter runs(spans_, rows);
        PixelRect* open = &runs.none;
        for (size_t r = 0; r < rows; ++r) {
            const int x0 = std::max(clip_.x, x0s[r]), x1 = std::min(clip_.x + clip_.w, x1s[r]);
            if (x1 > x0) runs.add(open, x0, x1, j0 + static_cast<int>(r));
        }
    }
    send_spans(c, canvas);
}

void TreeRenderer::ellipse_with_ring(const Shape& s, Color fill, bool has_fill, Color line, double half,
                                     const Transform2D& m, Canvas& canvas) {
    const ConicRows outer(s, half, m);
    if (!outer.ok) {
        if (has_fill) fill_ellipse(s, 0, m, fill, canvas);
        return;
    }
    const ConicRows body(s, 0, m), inner(s, -half, m);
    // The ring's rows and the fill's, each as its own fill would find them.
    const int top = clip_.y, bottom = clip_.y + clip_.h;
    const int rj0 = std::max(top, outer.first_row()), rj1 = std::max(rj0, std::min(bottom, outer.end_row()));
    int fj0 = rj0, fj1 = rj0;
    if (has_fill && body.ok) {
        fj0 = std::max(top, body.first_row());
        fj1 = std::max(fj0, std::min(bottom, body.end_row()));
    }
    const int j0 = fj1 > fj0 ? std::min(rj0, fj0) : rj0, j1 = fj1 > fj0 ? std::max(rj1, fj1) : rj1;
    if (j1 <= j0) return;
    const size_t rows = static_cast<size_t>(j1 - j0), stride = rows + 1;
    // Rows a conic misses, or that lie outside its own rows, have an empty run (start past end).
    constexpr int kPast = std::numeric_limits<int>::max(), kBefore = std::numeric_limits<int>::min();
    conic_x_.resize(6 * stride);
    int* const at = conic_x_.data();
    int *x0s = at, *x1s = at + stride, *h0s = at + 2 * stride, *h1s = at + 3 * stride, *f0s = at + 4 * stride,
        *f1s = at + 5 * stride;
    for (size_t k = 0; k < 6; k += 2) {
        std::fill_n(at + k * stride, rows, kPast);
        std::fill_n(at + (k + 1) * stride, rows, kBefore);
    }
    // rows() may also write the row after its last, which is none of the ring's or the fill's own.
    auto own_rows = [&](const ConicRows& e, int from, int to, int* x0, int* x1) {
        e.rows(from, to, x0 + (from - j0), x1 + (from - j0));
        if (to < j1) x0[to - j0] = kPast, x1[to - j0] = kBefore;
    };
    if (rj1 > rj0) {
        own_rows(outer, rj0, rj1, x0s, x1s);
        // The hole's rows as the ring has always found them, the row after its last included.
        if (inner.ok) {
            const int i0 = std::max(rj0, inner.first_row()), i1 = std::min(rj1, inner.end_row());
            if (i1 > i0) inner.rows(i0, i1, h0s + (i0 - j0), h1s + (i0 - j0));
        }
    }
    if (fj1 > fj0) own_rows(body, fj0, fj1, f0s, f1s);
    outlined_.resize(rows);
    const int cx0 = clip_.x, cx1 = clip_.x + clip_.w;
    for (size_t r = 0; r < rows; ++r) {
        const int x0 = x0s[r], x1 = x1s[r], h0 = h0s[r], h1 = h1s[r];
        // Where the inner outline crosses the row the ring is the two pieces either side of it.
        const bool hole = h1 > h0;
        OutlinedRow& o = outlined_[r];
        o.fill0 = std::max(cx0, f0s[r]);
        o.fill1 = std::min(cx1, f1s[r]);
        o.line0 = std::max(cx0, x0);
        o.line1 = std::min(cx1, hole ? std::max(x0, h0) : x1);
        o.line2 = std::max(cx0, hole ? std::min(x1, h1) : 0);
        o.line3 = std::min(cx1, hole ? x1 : 0);
    }
    send_outlined(j0, fill, line, canvas);
}

void TreeRenderer::fill_shape(const Shape& s, const std::vector<Vec2>& p, Color c, double lin, bool upright,
                              Canvas& canvas) {
    if (p.size() < 3) return;
    if (s.kind == ShapeKind::Rect && upright) return fill_upright_rect(p[0], p[2], c, canvas);
    if (use_spans_) {
        spans_.clear();
        // Rectangles, rounded ones and ellipses are convex; a polygon may be anything.
        if (s.kind != ShapeKind::Polygon && p.size() <= 12) scan_convex(p.data(), p.size(), spans_);
        else scan(p.data(), p.size(), spans_);
        return send_spans(c, canvas);
    }
    begin_shape(c, canvas);
    if (s.kind == ShapeKind::Polygon) fill_polygon(p, c);
    else if (s.kind == ShapeKind::Rect || (s.size.length() * lin < 16 && s.radius * lin < 16)) fill_convex(p, c);
    else fill_around(p, c);
}

void TreeRenderer::fill_upright_rect(Vec2 a, Vec2 b, Color c, Canvas& canvas) {
    Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)}, hi{std::max(a.x, b.x), std::max(a.y, b.y)};
    if (use_spans_) {
        // The rows of an upright rectangle are one rectangle of pixels.
        const PixelRect r = upright_pixels(lo, hi, clip_);
        spans_.clear();
        if (r.w > 0 && r.h > 0) spans_.push_back(r);
        return send_spans(c, canvas);
    }
    // Upright rectangles go to the backend's rectangle fill, far cheaper than two triangles in software.
    flush(canvas);
    canvas.fill_rect({lo, hi - lo}, vertex_color(c), c.a < 0.999f);
    ++stats_.rects;
}

void TreeRenderer::send_spans(Color c, Canvas& canvas) {
    if (spans_.empty()) return;
    flush(canvas);
    canvas.fill_rects(spans_.data(), spans_.size(), to_vertex(c), c.a < 0.999f);
    stats_.rects += spans_.size();
    ++stats_.batches;
}

void TreeRenderer::send_outlined(int y0, Color fill, Color line, Canvas& canvas) {
    if (outlined_.empty()) return;
    flush(canvas);
    canvas.fill_outlined_rows(y0, outlined_.data(), outlined_.size(), to_vertex(fill), fill.a < 0.999f, to_vertex(line),
                              line.a < 0.999f);
    stats_.rects += outlined_.size();
    ++stats_.batches;
}

void TreeRenderer::reset_row_ends(size_t rows, double lo, double hi) {
    if (row_lo_.size() < rows) {
        row_lo_.resize(rows);
        row_hi_.resize(rows);
    }
    std::fill_n(row_lo_.begin(), rows, lo);
    std::fill_n(row_hi_.begin(), rows, hi);
}

void TreeRenderer::scan_convex(const Vec2* p, size_t n, std::vector<PixelRect>& out) {
    // A row crosses a convex outline in one run: its ends are the leftmost and rightmost crossings.
    double min_y = p[0].y, max_y = p[0].y;
    size_t top = 0;
    bool tame = true;  // every point finite and well inside int range
    for (size_t i = 0; i < n; ++i) {
        tame = tame && std::abs(p[i].x) < 1e9 && std::abs(p[i].y) < 1e9;
        if (p[i].y < min_y) {
            min_y = p[i].y;
            top = i;
        }
        max_y = std::max(max_y, p[i].y);
    }
    int j0 = 0, j1 = 0;
    rows_between(min_y, max_y, clip_, j0, j1);
    if (j1 <= j0) return;
    if (tame && scan_monotone(p, n, top, j0, j1, out)) return;
    reset_row_ends(static_cast<size_t>(j1 - j0), 1e300, -1e300);
    auto first_row_at = [&](double y) { return first_row_below(y, j0, j1); };
    // Each edge visits only the rows it crosses, so a thin stroke's quad costs its own rows.
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = p[i], b = p[i + 1 < n ? i + 1 : 0];
        if (a.y == b.y || !std::isfinite(a.y) || !std::isfinite(b.y)) continue;
        if (a.y > b.y) std::swap(a, b);
        const double dx = b.x - a.x, dy = b.y - a.y;
        // Rows with a.y <= centre < b.y.
        for (int j = first_row_at(a.y), end = first_row_at(b.y); j < end; ++j) {
            double yc = j + 0.5;
            double x = a.x + (yc - a.y) * dx / dy;
            size_t r = static_cast<size_t>(j - j0);
            row_lo_[r] = std::min(row_lo_[r], x);
            row_hi_[r] = std::max(row_hi_[r], x);
        }
    }
    size_t first = out.size();
    for (int j = j0; j < j1; ++j) {
        double lo = row_lo_[static_cast<size_t>(j - j0)], hi = row_hi_[static_cast<size_t>(j - j0)];
        if (lo <= hi) add_row_run(lo, hi, j, clip_, first, out);
    }
}

bool TreeRenderer::scan_monotone(const Vec2* p, size_t n, size_t top, int j0, int j1, std::vector<PixelRect>& out) {
    // Read round the outline from its top point, the points must go down to a bottom point and
    // back up again. Then the outline is two sides from top to bottom, each crossing every row
    // in between once, and a row's run lies between its two crossings: the crossings the
    // edge-by-edge scan finds, without its minimum and maximum kept for every row.
    constexpr size_t kMost = 16;
    if (n > kMost) return false;
    auto next = [n](size_t i) { return i + 1 == n ? 0 : i + 1; };
    size_t bottom = top;
    for (size_t steps = 1; steps < n && p[next(bottom)].y >= p[bottom].y; ++steps) bottom = next(bottom);
    for (size_t i = bottom; i != top; i = next(i))
        if (p[next(i)].y > p[i].y) return false;
    // Each point's first row below it.
    int below[kMost];
    for (size_t i = 0; i < n; ++i) below[i] = first_row_below(p[i].y, j0, j1);
    const int row0 = below[top], rows = below[bottom] - row0;
    if (rows <= 0) return true;
    if (row_lo_.size() < static_cast<size_t>(rows)) {
        row_lo_.resize(static_cast<size_t>(rows));
        row_hi_.resize(static_cast<size_t>(rows));
    }
    double* const lo = row_lo_.data();
    double* const hi = row_hi_.data();
    // Each side's crossings, edge by edge down from the top: with no test or branch on a row's
    // result, the rows' divisions overlap.
    for (int side = 0; side < 2; ++side) {
        double* xs = side == 0 ? lo : hi;
        for (size_t at = top; at != bottom;) {
            const size_t to = side == 0 ? next(at) : (at == 0 ? n - 1 : at - 1);
            const double ax = p[at].x, ay = p[at].y, dx = p[to].x - ax, dy = p[to].y - ay;
            for (int j = below[at], end = below[to]; j < end; ++j) xs[j - row0] = ax + ((j + 0.5) - ay) * dx / dy;
            at = to;
        }
    }
    // The run of each row between its two crossings, pixel centres inside the clip, rows that
    // repeat the row above making its rectangle taller. The crossings lie well inside int range,
    // where both ends are turned into pixels at once.
    const int cx0 = clip_.x, cx1 = clip_.x + clip_.w;
    RunWriter runs(out, static_cast<size_t>(rows));
    PixelRect* open = &runs.none;
    for (int r = 0; r < rows; ++r) {
        int x0 = 0, x1 = 0;
        pixel_run(std::min(lo[r], hi[r]), std::max(lo[r], hi[r]), cx0, cx1, x0, x1);
        if (x1 > x0) runs.add(open, x0, x1, row0 + r);
    }
    return true;
}

void TreeRenderer::scan(const Vec2* p, size_t n, std::vector<PixelRect>& out) {
    if (n < 3) return;
    edges_.clear();
    double min_y = p[0].y, max_y = p[0].y;
    add_edges(p, n, 0, min_y, max_y);
    sweep(min_y, max_y, out);
}

void TreeRenderer::scan_ring(const std::vector<Vec2>& outer, const std::vector<Vec2>& inner,
                             std::vector<PixelRect>& out) {
    if (outer.size() < 3 || inner.size() < 3) return;
    edges_.clear();
    double min_y = outer[0].y, max_y = outer[0].y;
    add_edges(outer.data(), outer.size(), 0, min_y, max_y);
    add_edges(inner.data(), inner.size(), 2, min_y, max_y);
    sweep(min_y, max_y, out);
}

void TreeRenderer::add_edges(const Vec2* p, size_t n, uint8_t chain, double& min_y, double& max_y) {
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = p[i], b = p[(i + 1) % n];
        min_y = std::min(min_y, a.y);
        max_y = std::max(max_y, a.y);
        if (a.y == b.y) continue;
        // Edges running down the rows and edges running up make two chains of the outline.
        const uint8_t side = a.y > b.y;
        if (a.y > b.y) std::swap(a, b);
        double slope = (b.x - a.x) / (b.y - a.y);
        edges_.push_back({a.y, b.y, a.x - a.y * slope, slope, static_cast<uint8_t>(chain + side)});
    }
}

void TreeRenderer::RowRuns::add(const double* xs, size_t n, int j, const PixelRect& clip, std::vector<PixelRect>& out) {
    size_t row_begin = out.size();
    for (size_t k = 0; k + 1 < n; k += 2) {
        int x0 = std::max(clip.x, static_cast<int>(std::ceil(xs[k] - 0.5)));
        int x1 = std::min(clip.x + clip.w, static_cast<int>(std::ceil(xs[k + 1] - 0.5)));
        if (x1 > x0) out.push_back({x0, j, x1 - x0, 1});
    }
    // Rows that repeat the row above just make its rectangles taller.
    size_t count = out.size() - row_begin;
    if (prev_row == j - 1 && count > 0 && count == prev_end - prev_begin) {
        bool same = true;
        for (size_t k = 0; k < count && same; ++k)
            same = out[row_begin + k].x == out[prev_begin + k].x && out[row_begin + k].w == out[prev_begin + k].w;
        if (same) {
            for (size_t k = 0; k < count; ++k) ++out[prev_begin + k].h;
            out.resize(row_begin);
            prev_row = j;
            return;
        }
    }
    if (count > 0) {
        prev_begin = row_begin;
        prev_end = out.size();
        prev_row = j;
    }
}

bool TreeRenderer::sweep_chains(int j0, int j1, std::vector<PixelRect>& out) {
    // Each chain, read round the outline from its highest edge, must go down the rows with no
    // two edges sharing a row: then a row crosses each chain at most once, on the edge the chain
    // has reached. A rounded box, a turned box and their rings are such outlines.
    constexpr size_t kChains = 4;
    const size_t n = edges_.size();
    size_t first[kChains] = {}, count[kChains] = {};
    for (size_t i = 0; i < n; ++i) {
        const Edge& e = edges_[i];
        if (!std::isfinite(e.y0) || !std::isfinite(e.y1) || !std::isfinite(e.x_at_0) || !std::isfinite(e.slope))
            return false;
        if (count[e.chain]++ == 0 || e.y0 < edges_[first[e.chain]].y0) first[e.chain] = i;
    }
    size_t begin[kChains], end[kChains];
    chained_.clear();
    for (uint8_t c = 0; c < kChains; ++c) {
        begin[c] = chained_.size();
        if (!walk_chain(edges_, first[c], count[c], c, [&](const Edge& e) {
                chained_.push_back(e);
                return true;
            }))
            return false;
        end[c] = chained_.size();
    }
    if (begin[2] == end[3] && j1 > j0) {
        // One outline: each chain's edges write their crossing into the rows they span, and a row
        // crossed by both chains is the run between the two.
        constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
        reset_row_ends(static_cast<size_t>(j1 - j0), kNone, kNone);
        for (size_t c = 0; c < 2; ++c) {
            double* xs = c == 0 ? row_lo_.data() : row_hi_.data();
            int stop = j0;
            for (size_t i = begin[c]; i < end[c]; ++i) {
                const Edge& e = chained_[i];
                // An edge mostly starts where the one before it ends.
                int j = i > begin[c] && chained_[i - 1].y1 == e.y0 ? stop : first_row_below(e.y0, j0, j1);
                for (stop = first_row_below(e.y1, j0, j1); j < stop; ++j) xs[j - j0] = e.x_at_0 + (j + 0.5) * e.slope;
            }
        }
        size_t first = out.size();
        for (int j = j0; j < j1; ++j) {
            const double a = row_lo_[static_cast<size_t>(j - j0)], b = row_hi_[static_cast<size_t>(j - j0)];
            if (!std::isnan(a) && !std::isnan(b)) add_row_run(std::min(a, b), std::max(a, b), j, clip_, first, out);
        }
        return true;
    }
    RowRuns runs{out.size(), out.size(), j0 - 2};
    size_t at[kChains];
    std::copy(begin, begin + kChains, at);
    for (int j = j0; j < j1; ++j) {
        const double yc = j + 0.5;
        double xs[kChains];
        size_t n = 0;
        for (size_t c = 0; c < kChains; ++c) {
            while (at[c] < end[c] && chained_[at[c]].y1 <= yc) ++at[c];
            if (at[c] < end[c] && chained_[at[c]].y0 <= yc) {
                const Edge& e = chained_[at[c]];
                const double x = e.x_at_0 + yc * e.slope;
                size_t b = n++;
                for (; b > 0 && xs[b - 1] > x; --b) xs[b] = xs[b - 1];
                xs[b] = x;
            }
        }
        runs.add(xs, n, j, clip_, out);
    }
    return true;
}

void TreeRenderer::sweep(double min_y, double max_y, std::vector<PixelRect>& out) {
    int j0 = 0, j1 = 0;
    rows_between(min_y, max_y, clip_, j0, j1);
    if (sweep_chains(j0, j1, out)) return;
    // Sweep down the rows with the edges sorted by their top, keeping only the ones the row crosses.
    std::sort(edges_.begin(), edges_.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
    active_.clear();
    size_t next_edge = 0;
    RowRuns runs{out.size(), out.size(), j0 - 2};
    for (int j = j0; j < j1; ++j) {
        double yc = j + 0.5;
        while (next_edge < edges_.size() && edges_[next_edge].y0 <= yc) active_.push_back(edges_[next_edge++]);
        xs_.clear();
        size_t keep = 0;
        for (size_t i = 0; i < active_.size(); ++i) {
            const Edge& e = active_[i];
            if (yc >= e.y1) continue;
            if (keep != i) active_[keep] = e;
            ++keep;
            xs_.push_back(e.x_at_0 + yc * e.slope);
        }
        active_.resize(keep);
        if (xs_.size() <= 8) {
            // Few crossings (an outline, a ring): sorted in place.
            for (size_t a = 1; a < xs_.size(); ++a) {
                const double x = xs_[a];
                size_t b = a;
                for (; b > 0 && xs_[b - 1] > x; --b) xs_[b] = xs_[b - 1];
                xs_[b] = x;
            }
        } else {
            std::sort(xs_.begin(), xs_.end());
        }
        runs.add(xs_.data(), xs_.size(), j, clip_, out);
    }
}

bool TreeRenderer::covers_view(const Item& it) {
    const Transform2D& m = it.m;
    // Upright exactly as draw_look tells it, so the rows counted here are the rows it fills.
    if (std::abs(m.x.y) >= 1e-9 || std::abs(m.y.x) >= 1e-9) return false;
    if (!use_spans_) {
        const Shape& s = it.shapes[0];
        Color c = s.fill * it.color;
        if (s.kind != ShapeKind::Rect || !s.filled || c.a < 0.999f) return false;
        Vec2 a = m.xform(s.pos), b = m.xform(s.pos + s.size);
        double x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x), y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
        // Pixel centres decide coverage, as in the fill itself.
        return x0 <= clip_.x + 0.5 && y0 <= clip_.y + 0.5 && x1 > clip_.x + clip_.w - 0.5 &&
               y1 > clip_.y + clip_.h - 0.5;
    }
    // A pixel that some opaque rectangle of the look writes never shows what the last frame left
    // there, whatever is drawn before or after: if every pixel of the view is one, the clear can go.
    cover_.clear();
    for (const Shape& s : std::span(it.shapes, it.shape_count)) {
        if (s.kind != ShapeKind::Rect || !s.filled || (s.fill * it.color).a < 0.999f) continue;
        // The pixels fill_upright_rect gives the rectangle (an opaque outline only adds to them).
        const PixelRect r = upright_pixels(m.xform(s.pos), m.xform(s.pos + s.size), clip_);
        if (r.w > 0 && r.h > 0) cover_.push_back(r);
    }
    return covers_clip(cover_);
}

bool TreeRenderer::covers_clip(std::span<const PixelRect> rects) {
    // Between any two rectangle edges the rows are alike: each such band must be covered from the
    // view's left to its right.
    cover_rows_.assign({clip_.y, clip_.y + clip_.h});
    for (const PixelRect& r : rects) {
        cover_rows_.push_back(r.y);
        cover_rows_.push_back(r.y + r.h);
    }
    std::sort(cover_rows_.begin(), cover_rows_.end());
    cover_rows_.erase(std::unique(cover_rows_.begin(), cover_rows_.end()), cover_rows_.end());
    for (size_t k = 0; k + 1 < cover_rows_.size(); ++k) {
        const int top = cover_rows_[k], bottom = cover_rows_[k + 1];
        cover_runs_.clear();
        for (const PixelRect& r : rects)
            if (r.y <= top && r.y + r.h >= bottom) cover_runs_.push_back({r.x, r.x + r.w});
        std::sort(cover_runs_.begin(), cover_runs_.end());
        int reach = clip_.x;
        for (auto [x0, x1] : cover_runs_) {
            if (x0 > reach) return false;
            reach = std::max(reach, x1);
        }
        if (reach < clip_.x + clip_.w) return false;
    }
    return true;
}

bool TreeRenderer::chain_crossings(const std::vector<Vec2>& p, int j0, int j1, double* lo, double* hi) {
    // One pass round the outline. The edges of either chain, read round the outline from its highest
    // edge, must each start at or below the row where the one before ended (see sweep_chains). Of
    // the steps from one edge of a chain to the next, the one into its highest edge is not looked at:
    // so at most one step may go wrong, and only that one.
    struct Chain {
        size_t count = 0, top = 0, first = 0, last = 0, wrong_into = 0;
        double top_y0 = 0, first_y0 = 0, first_y1 = 0, last_y0 = 0, last_y1 = 0;
        int wrong = 0;
    } chains[2];
    const size_t n = p.size();
    if (n < 3) return false;
    // An outline with a point or an edge that is not finite takes the sweep, as sweep_chains would send it.
    for (const Vec2& q : p)
        if (!std::isfinite(q.y)) return false;
    bool finite = true;
    // Each point's row, found once, as the end of one edge and the start of the next; two at a
    // time, as ceil(y - 0.5) kept to rows j0..j1. That is first_row_below's row: y - 0.5 is exact
    // for -2^51 < y <= -0.5 and 0.25 <= y < 2^52; between them it gives row 0 or -1, and so row j0
    // as first_row_below does once j0 >= 0; beyond them, the first or the last row.
    point_rows_.resize(n + 1);
    int* const row_of = point_rows_.data();
    size_t k = 0;
#if defined(__SSE2__)
    if (j0 >= 0) {
        const __m128d top = _mm_set1_pd(j0), bottom = _mm_set1_pd(j1);
        for (; k + 2 <= n; k += 2)
            _mm_storel_epi64(reinterpret_cast<__m128i*>(row_of + k),
                             first_pixel_at(_mm_set_pd(p[k + 1].y, p[k].y), top, bottom));
    }
#endif
    for (; k < n; ++k) row_of[k] = first_row_below(p[k].y, j0, j1);
    row_of[n] = row_of[0];
    int row_a = row_of[0];
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = p[i], b = p[i + 1 < n ? i + 1 : 0];
        if (a.y == b.y) continue;
        const uint8_t side = a.y > b.y;
        if (side) std::swap(a, b);
        const double slope = (b.x - a.x) / (b.y - a.y), x_at_0 = a.x - a.y * slope;
        constexpr double kMax = std::numeric_limits<double>::max();
        finite &= (std::abs(slope) <= kMax) & (std::abs(x_at_0) <= kMax);
        const int row_b = row_of[i + 1];
        const int start = side ? row_b : row_a, stop = side ? row_a : row_b;
        row_a = row_b;
        Chain& c = chains[side];
        if (c.count > 0) {
            // Down the rows a chain is read forwards, up the rows backwards.
            const bool bad = side ? b.y > c.last_y0 : c.last_y1 > a.y;
            if (bad) {
                ++c.wrong;
                c.wrong_into = side ? c.last : i;
            }
        } else {
            c.first = i, c.first_y0 = a.y, c.first_y1 = b.y;
        }
        if (c.count++ == 0 || a.y < c.top_y0) c.top = i, c.top_y0 = a.y;
        c.last = i, c.last_y0 = a.y, c.last_y1 = b.y;
        double* xs = side ? hi : lo;
        for (int j = start; j < stop; ++j) xs[j - j0] = x_at_0 + (j + 0.5) * slope;
    }
    if (!finite) return false;
    for (size_t side = 0; side < 2; ++side) {
        Chain& c = chains[side];
        if (c.count > 1) {
            // The step round from the last edge to the first.
            const bool bad = side ? c.first_y1 > c.last_y0 : c.last_y1 > c.first_y0;
            if (bad) {
                ++c.wrong;
                c.wrong_into = side ? c.last : c.first;
            }
        }
        if (c.wrong > 1 || (c.wrong == 1 && c.wrong_into != c.top)) return false;
    }
    return true;
}

void TreeRenderer::box_with_ring(const Shape& s, Color fill, bool has_fill, Color line, double half, double lin,
                                 bool upright, const Transform2D& m, Canvas& canvas) {
    outline_points(s, 0, lin, m, pts_);
    outline_points(s, half, lin, m, ring_outer_);
    outline_points(s, -half, lin, m, ring_inner_);
    // Few corners make a convex outline the fill takes by its own rule; more go the way of the ring.
    const bool fill_rows = has_fill && pts_.size() > 12;
    auto min_max = [](const std::vector<Vec2>& p, double& lo, double& hi) {
        for (Vec2 q : p) {
            lo = std::min(lo, q.y);
            hi = std::max(hi, q.y);
        }
    };
    double ring_lo = ring_outer_[0].y, ring_hi = ring_outer_[0].y, fill_lo = pts_[0].y, fill_hi = pts_[0].y;
    min_max(ring_outer_, ring_lo, ring_hi);
    min_max(ring_inner_, ring_lo, ring_hi);
    min_max(pts_, fill_lo, fill_hi);
    int rj0 = 0, rj1 = 0, fj0 = 0, fj1 = 0;
    rows_between(ring_lo, ring_hi, clip_, rj0, rj1);
    rows_between(fill_lo, fill_hi, clip_, fj0, fj1);
    if (!fill_rows) fj1 = fj0;
    rj1 = std::max(rj0, rj1);
    fj1 = std::max(fj0, fj1);
    const int j0 = std::min(rj0, fj0), j1 = std::max(rj1, fj1);
    const size_t rows = static_cast<size_t>(j1 - j0);
    // Six crossings a row: the fill's, the outer outline's and the inner one's, each chain's.
    crossings_.assign(rows * 6, std::numeric_limits<double>::quiet_NaN());
    double* x = crossings_.data();
    const bool ok = (rj1 == rj0 || (chain_crossings(ring_outer_, rj0, rj1, x + (rj0 - j0), x + rows + (rj0 - j0)) &&
                                    chain_crossings(ring_inner_, rj0, rj1, x + 2 * rows + (rj0 - j0),
                                                    x + 3 * rows + (rj0 - j0)))) &&
                    (fj1 == fj0 ||
                     chain_crossings(pts_, fj0, fj1, x + 4 * rows + (fj0 - j0), x + 5 * rows + (fj0 - j0)));
    if (!ok) {
        // Outlines the chains cannot follow take the even-odd sweep.
        if (has_fill) fill_shape(s, pts_, fill, lin, upright, canvas);
        spans_.clear();
        scan_ring(ring_outer_, ring_inner_, spans_);
        return send_spans(line, canvas);
    }
    if (has_fill && !fill_rows) fill_shape(s, pts_, fill, lin, upright, canvas);
    outlined_.resize(rows);
    const int cx0 = clip_.x, cx1 = clip_.x + clip_.w;
    // Row r from its six crossings: the fill's run between its two chains, and the ring's pieces
    // between the crossings of all four of its chains in order along the row, paired up.
    auto ring_row = [&](size_t r) {
        OutlinedRow& o = outlined_[r];
        o = {};
        const double a = x[4 * rows + r], b = x[5 * rows + r];
        if (!std::isnan(a) && !std::isnan(b)) pixel_run(std::min(a, b), std::max(a, b), cx0, cx1, o.fill0, o.fill1);
        double xs[4] = {x[r], x[rows + r], x[2 * rows + r], x[3 * rows + r]};
        size_t n = 4;
        if (!std::isnan(xs[0]) && !std::isnan(xs[1]) && !std::isnan(xs[2]) && !std::isnan(xs[3])) {
            sort_pair(xs[0], xs[1]);
            sort_pair(xs[2], xs[3]);
            sort_pair(xs[0], xs[2]);
            sort_pair(xs[1], xs[3]);
            sort_pair(xs[1], xs[2]);
        } else {
            n = 0;
            for (size_t c = 0; c < 4; ++c) {
                const double v = x[c * rows + r];
                if (std::isnan(v)) continue;
                size_t at = n++;
                for (; at > 0 && xs[at - 1] > v; --at) xs[at] = xs[at - 1];
                xs[at] = v;
            }
        }
        if (n >= 2) pixel_run(xs[0], xs[1], cx0, cx1, o.line0, o.line1);
        if (n >= 4) pixel_run(xs[2], xs[3], cx0, cx1, o.line2, o.line3);
    };
    size_t r = 0;
#if defined(__SSE2__)
    // Two rows at a time where all twelve crossings are there. Each crossing is kept to the clip
    // before it becomes a column: the same column where the run lies inside, and an empty run
    // where it lay outside.
    const __m128d left = _mm_set1_pd(cx0), right = _mm_set1_pd(cx1);
    auto column = [&](__m128d v) { return first_pixel_at(v, left, right); };
    auto order = [](__m128d& lo, __m128d& hi) {
        const __m128d l = _mm_min_pd(lo, hi);
        hi = _mm_max_pd(lo, hi);
        lo = l;
    };
    for (; r + 2 <= rows; r += 2) {
        __m128d c[6];
        for (size_t k = 0; k < 6; ++k) c[k] = _mm_loadu_pd(x + k * rows + r);
        const __m128d missing = _mm_or_pd(_mm_or_pd(_mm_cmpunord_pd(c[0], c[1]), _mm_cmpunord_pd(c[2], c[3])),
                                          _mm_cmpunord_pd(c[4], c[5]));
        if (_mm_movemask_pd(missing) != 0) {
            ring_row(r);
            ring_row(r + 1);
            continue;
        }
        order(c[4], c[5]);
        order(c[0], c[1]);
        order(c[2], c[3]);
        order(c[0], c[2]);
        order(c[1], c[3]);
        order(c[1], c[2]);
        // Lanes: row r's start and end, then row r + 1's.
        const __m128i f = _mm_unpacklo_epi32(column(c[4]), column(c[5]));
        const __m128i l = _mm_unpacklo_epi32(column(c[0]), column(c[1]));
        const __m128i h = _mm_unpacklo_epi32(column(c[2]), column(c[3]));
        OutlinedRow* o = outlined_.data() + r;
        _mm_storel_epi64(reinterpret_cast<__m128i*>(&o[0].fill0), f);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(&o[0].line0), l);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(&o[0].line2), h);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(&o[1].fill0), _mm_srli_si128(f, 8));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(&o[1].line0), _mm_srli_si128(l, 8));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(&o[1].line2), _mm_srli_si128(h, 8));
    }
#endif
    for (; r < rows; ++r) ring_row(r);
    send_outlined(j0, fill, line, canvas);
}

void TreeRenderer::draw_look(std::span<const Shape> shapes, const Transform2D& m, Color multiply, Canvas& canvas) {
    ++stats_.looks;
    double lin = std::sqrt(std::abs(m.determinant()));
    bool upright = std::abs(m.x.y) < 1e-9 && std::abs(m.y.x) < 1e-9;
    for (const Shape& s : shapes) {
        Color fill = s.fill * multiply;
        Color line = s.outline * multiply;
        bool has_fill = s.filled && fill.a > 0.002f;
        bool has_outline = s.outline_width > 0 && line.a > 0.002f;
        if (s.kind == ShapeKind::Text) {
            if (fill.a > 0.002f) draw_text(s, m, multiply, canvas);
            continue;
        }
        if (s.kind == ShapeKind::Line) {
            if (!has_outline) continue;
            outline_points(s, 0, lin, m, pts_);
            begin_shape(line, canvas);
            stroke(pts_, false, s.outline_width * lin, line, canvas);
            continue;
        }
        // Never thinner than a pixel, so a thin outline does not vanish when scaled down.
        double half = lin > 0 ? std::max(s.outline_width / 2, 0.5 / lin) : s.outline_width / 2;
        // Rows of pixels come straight from an ellipse's equation, with no outline to build.
        const bool conic = use_spans_ && (s.kind == ShapeKind::Circle || s.kind == ShapeKind::Ellipse);
        if (conic && has_outline && has_fill && fill.a >= 0.999f && line.a >= 0.999f) {
            fill_ellipse(s, half, m, line, canvas);
            fill_ellipse(s, -half, m, fill, canvas);
            continue;
        }
        if (conic && !has_outline) {
            if (has_fill) fill_ellipse(s, 0, m, fill, canvas);
            continue;
        }
        if (conic) {
            // A translucent outline is one ring, each pixel blended once.
            ellipse_with_ring(s, fill, has_fill, line, half, m, canvas);
            continue;
        }
        if (has_outline && has_fill && fill.a >= 0.999f && line.a >= 0.999f && s.kind != ShapeKind::Polygon) {
            // Opaque outline and fill: the outline is the shape grown by half its width, the fill the
            // shape shrunk by as much on top, two plain fills instead of a ring of thin triangles.
            outline_points(s, half, lin, m, pts_);
            fill_shape(s, pts_, line, lin, upright, canvas);
            outline_points(s, -half, lin, m, pts_);
            fill_shape(s, pts_, fill, lin, upright, canvas);
            continue;
        }
        if (has_outline && use_spans_ && (s.kind == ShapeKind::RoundRect || (s.kind == ShapeKind::Rect && !upright)) &&
            s.size.x > 2 * half && s.size.y > 2 * half) {
            // The outline is the ring between the shape grown and shrunk by half its width.
            box_with_ring(s, fill, has_fill, line, half, lin, upright, m, canvas);
            continue;
        }
        outline_points(s, 0, lin, m, pts_);
        if (has_fill) fill_shape(s, pts_, fill, lin, upright, canvas);
        if (!has_outline) continue;
        if (s.kind == ShapeKind::Rect && upright) {
            Vec2 a{std::min(pts_[0].x, pts_[2].x), std::min(pts_[0].y, pts_[2].y)};
            Vec2 b{std::max(pts_[0].x, pts_[2].x), std::max(pts_[0].y, pts_[2].y)};
            double h = std::max(half * lin, 0.5);
            fill_upright_rect({a.x - h, a.y - h}, {b.x + h, a.y + h}, line, canvas);
            fill_upright_rect({a.x - h, b.y - h}, {b.x + h, b.y + h}, line, canvas);
            fill_upright_rect({a.x - h, a.y + h}, {a.x + h, b.y - h}, line, canvas);
            fill_upright_rect({b.x - h, a.y + h}, {b.x + h, b.y - h}, line, canvas);
            continue;
        }
        begin_shape(line, canvas);
        stroke(pts_, true, s.outline_width * lin, line, canvas);
    }
}

int TreeRenderer::add_vertex(Vec2 p, const Vertex& col) {
    Vertex v = col;
    v.x = static_cast<float>(p.x);
    v.y = static_cast<float>(p.y);
    verts_.push_back(v);
    return static_cast<int>(verts_.size() - 1);
}

void TreeRenderer::tri(int a, int b, int c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
}

void TreeRenderer::fill_convex(const std::vector<Vec2>& p, Color c) {
    if (p.size() < 3) return;
    Vertex col = vertex_color(c);
    int base = static_cast<int>(verts_.size());
    for (Vec2 q : p) add_vertex(q, col);
    // Sharing corners lets the software renderer fill an upright rectangle as a rectangle.
    for (int i = 1; i + 1 < static_cast<int>(p.size()); ++i) tri(base, base + i, base + i + 1);
}

void TreeRenderer::fill_around(const std::vector<Vec2>& p, Color c) {
    if (p.size() < 3) return;
    // A fan from the centre keeps each triangle's bounds small, which is what a software fill pays for.
    Vec2 centre;
    for (Vec2 q : p) centre += q;
    centre = centre / static_cast<double>(p.size());
    Vertex col = vertex_color(c);
    int mid = add_vertex(centre, col);
    int n = static_cast<int>(p.size());
    for (Vec2 q : p) add_vertex(q, col);
    for (int i = 0; i < n; ++i) tri(mid, mid + 1 + i, mid + 1 + (i + 1) % n);
}

void TreeRenderer::fill_polygon(const std::vector<Vec2>& p, Color c) {
    size_t n = p.size();
    if (n < 3) return;
    if (is_convex(p)) return fill_convex(p, c);
    // Ear clipping; the orientation may be either way round after a mirroring transform.
    Vertex col = vertex_color(c);
    int base = static_cast<int>(verts_.size());
    for (Vec2 q : p) add_vertex(q, col);
    double orient = signed_area(p) >= 0 ? 1 : -1;
    std::vector<size_t> idx(n);
    for (size_t i = 0; i < n; ++i) idx[i] = i;
    size_t guard = 0;
    auto emit = [&](size_t a, size_t b, size_t c2) {
        tri(base + static_cast<int>(a), base + static_cast<int>(b), base + static_cast<int>(c2));
    };
    while (idx.size() > 3 && guard < n * n) {
        bool clipped = false;
        for (size_t i = 0; i < idx.size(); ++i, ++guard) {
            size_t ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i], ic = idx[(i + 1) % idx.size()];
            if (cross(p[ia], p[ib], p[ic]) * orient <= 0) continue;
            bool inside = false;
            for (size_t j : idx)
                if (j != ia && j != ib && j != ic && in_triangle(p[j], p[ia], p[ib], p[ic])) { inside = true; break; }
            if (inside) continue;
            emit(ia, ib, ic);
            idx.erase(idx.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // self-intersecting: fill the rest as a fan
    }
    for (size_t i = 1; i + 1 < idx.size(); ++i) emit(idx[0], idx[i], idx[i + 1]);
}

void TreeRenderer::stroke(const std::vector<Vec2>& p, bool closed, double width_px, Color c, Canvas& canvas) {
    size_t n = p.size();
    if (n < 2) return;
    // Rows take their colour when they are sent; triangles carry it in their corners.
    const Vertex col = use_spans_ ? Vertex{} : vertex_color(c);
    double hw = std::max(width_px, 1.0) / 2;
    size_t segs = closed ? n : n - 1;
    spans_.clear();
    for (size_t i = 0; i < segs; ++i) {
        Vec2 a = p[i], b = p[(i + 1) % n];
        Vec2 d = (b - a).normalized();
        if (d == Vec2{}) continue;
        // Segments run on by half the width where they meet another, so corners close without notches.
        if (closed || i > 0) a -= d * hw;
        if (closed || i + 1 < segs) b += d * hw;
        Vec2 nrm = Vec2{-d.y, d.x} * hw;
        if (use_spans_) {
            Vec2 q[4] = {a + nrm, b + nrm, b - nrm, a - nrm};
            scan_convex(q, 4, spans_);
            continue;
        }
        int k = add_vertex(a + nrm, col);
        add_vertex(b + nrm, col);
        add_vertex(b - nrm, col);
        add_vertex(a - nrm, col);
        tri(k, k + 1, k + 2);
        tri(k, k + 2, k + 3);
    }
    if (use_spans_) send_spans(c, canvas);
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
    bool upright = std::abs(m.x.y) < 1e-9 && std::abs(m.y.x) < 1e-9;
    if (!upright) {
        // A label turned by a few degrees (a walking zombie's rock, a plant's sway) is drawn level
        // about its centre: it reads better than a rocking one, and is a copy of rows instead of a
        // turned quad the software rasteriser samples pixel by pixel.
        constexpr double kLevelBelow = 0.17364817766693033;  // sin 10°
        Vec2 across = corners[1] - corners[0], down = corners[3] - corners[0];
        double aw = across.length(), dh = down.length();
        if (std::abs(across.y) < kLevelBelow * aw && std::abs(down.x) < kLevelBelow * dh) {
            Vec2 centre = (corners[0] + corners[2]) / 2.0;
            Vec2 half{std::copysign(aw, across.x) / 2, std::copysign(dh, down.y) / 2};
            corners[0] = centre - half;
            corners[1] = {centre.x + half.x, centre.y - half.y};
            corners[2] = centre + half;
            corners[3] = {centre.x - half.x, centre.y + half.y};
            upright = true;
        }
    }
    if (upright) {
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
    if (indices_.empty()) return;
    canvas.fill_triangles(verts_.data(), verts_.size(), indices_.data(), indices_.size(), batch_blend_);
    stats_.triangles += indices_.size() / 3;
    ++stats_.batches;
    verts_.clear();
    indices_.clear();
}

} // namespace eng
