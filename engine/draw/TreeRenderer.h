#pragma once
// Draws a scene tree's looks onto a Canvas: every visible Node2D in canvas-layer order (the world
// is layer 0), then z (Node2D::effective_z), then tree order; world nodes through the current camera,
// layer nodes in view units; the view fitted to the canvas with black bars where the aspect differs.
//
// Text shapes: without a box, `pos` is the top of the first line at its left, centre or right end
// (by `align`); with a box, the text is aligned in the box, wrapped at its width and centred in its height.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Look.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/TextCache.h"
#include "engine/draw/ViewFit.h"

namespace eng {

class Node;
class Node2D;
class SceneTree;

class TreeRenderer {
public:
    /// Draws one frame of `tree` (clears the canvas first).
    void draw(SceneTree& tree, Canvas& canvas);

    TextCache& text_cache() { return text_cache_; }
    /// The fit used by the last frame (the input backend maps the mouse through the same one).
    const ViewFit& last_fit() const { return fit_; }

    struct Stats {
        size_t looks = 0, triangles = 0, batches = 0, rects = 0, texts = 0;
    };
    const Stats& last_stats() const { return stats_; }

private:
    struct Item {
        const Shape* shapes;  // the look's, read where the node is walked
        Transform2D m;  // to the canvas's pixels
        Color color;
        uint32_t shape_count;
    };
    struct Ctx {
        Transform2D xf;  // to the node's canvas (world or its layer's view)
        Color mod{1, 1, 1, 1};
        int z = 0, layer = 0;
        uint32_t canvas = 0;  // canvases_[canvas] takes that canvas to pixels
    };
    /// The looks of the tree's drawables into items_, in tree order, along the tree's kept list
    /// of canvas items.
    void collect(SceneTree& tree);
    /// The same by a walk down from `n` (a frame drawn from inside a step, while the lists are in use).
    void collect_below(const Node* n, const Ctx& ctx);
    enum class Visit { hidden, leaf, open };
    /// A drawable or canvas layer seen under a parent of context `ctx`: its look into items_ and
    /// its own context into `mine`; `open` when what lies below it may draw, `hidden` when nothing
    /// below it draws.
    Visit visit(const Node* n, const Ctx& ctx, Ctx& mine);
    /// Whether the look writes every pixel of the view opaquely at least once, so that no pixel
    /// of the view shows what was there before and the canvas needs no clear inside it.
    bool covers_view(const Item& it);
    /// Whether `rects` (inside the view) together hold every pixel of the view.
    bool covers_clip(std::span<const PixelRect> rects);
    /// Whether nothing of the look can reach the view's pixels.
    bool outside_view(const Item& it) const;
    void draw_look(std::span<const Shape> shapes, const Transform2D& to_pixels, Color multiply, Canvas& canvas);
    void flush(Canvas& canvas);
    int add_vertex(Vec2 p, const Vertex& col);
    void tri(int a, int b, int c);
    void fill_convex(const std::vector<Vec2>& px, Color c);
    void fill_around(const std::vector<Vec2>& px, Color c);
    /// Appends the pixel rows covered by a polygon (even-odd, pixel centres) to `out`.
    void scan(const Vec2* p, size_t n, std::vector<PixelRect>& out);
    /// The pixels inside `outer` and not inside `inner` (an outline's ring).
    void scan_ring(const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, std::vector<PixelRect>& out);
    /// The edges of outline `p` into edges_, on chains `chain` (running down) and `chain` + 1 (up).
    void add_edges(const Vec2* p, size_t n, uint8_t chain, double& min_y, double& max_y);
    /// Rows min_y..max_y of the edges in edges_, even-odd, appended to `out`.
    void sweep(double min_y, double max_y, std::vector<PixelRect>& out);
    /// The same for rows j0..j1 when each chain crosses a row at most once; false (and nothing
    /// appended) otherwise.
    bool sweep_chains(int j0, int j1, std::vector<PixelRect>& out);
    /// Appends a row's runs between crossings xs (sorted; pairs 0-1, 2-3, ...) to `out`, making the
    /// runs of the row above taller instead where the row repeats it.
    struct RowRuns {
        size_t prev_begin, prev_end;
        int prev_row;
        void add(const double* xs, size_t n, int j, const PixelRect& clip, std::vector<PixelRect>& out);
    };
    /// The same for a convex outline, one run per row.
    void scan_convex(const Vec2* p, size_t n, std::vector<PixelRect>& out);
    /// scan_convex's rows j0..j1 of an outline whose points, read round from `top` (its highest),
    /// go down the rows and back up once; false (and nothing appended) for any other outline.
    bool scan_monotone(const Vec2* p, size_t n, size_t top, int j0, int j1, std::vector<PixelRect>& out);
    /// Each row's crossing of outline `p`'s chain running down into lo[j - j0] and of its chain running
    /// up into hi[j - j0], for rows j0..j1, as sweep_chains finds them (rows a chain misses are left as
    /// they are); false when a chain crosses a row twice or an edge is not finite, and then what was
    /// written is of no use.
    bool chain_crossings(const std::vector<Vec2>& p, int j0, int j1, double* lo, double* hi);
    /// A rounded or turned box with an outline drawn as a ring (a translucent outline or fill): its
    /// fill's rows and its ring's from one pass down the rows, each row's fill going first and its ring after.
    void box_with_ring(const Shape& s, Color fill, bool has_fill, Color line, double half, double lin,
                       bool upright, const Transform2D& m, Canvas& canvas);
    /// A circle or ellipse with an outline drawn as a ring (a translucent outline or fill) between the
    /// shape grown by `half` and shrunk by as much: as box_with_ring, each row's fill first, its ring after.
    void ellipse_with_ring(const Shape& s, Color fill, bool has_fill, Color line, double half, const Transform2D& m,
                           Canvas& canvas);
    void send_spans(Color c, Canvas& canvas);
    /// outlined_'s rows, from row y0, in `fill` and `line`.
    void send_outlined(int y0, Color fill, Color line, Canvas& canvas);
    void fill_upright_rect(Vec2 a, Vec2 b, Color c, Canvas& canvas);
    void outline_points(const Shape& s, double grow, double lin, const Transform2D& m, std::vector<Vec2>& out);
    void begin_shape(Color c, Canvas& canvas);
    void fill_shape(const Shape& s, const std::vector<Vec2>& px, Color c, double lin, bool upright, Canvas& canvas);
    void fill_polygon(const std::vector<Vec2>& px, Color c);
    /// Pixel rows of a circle or ellipse grown by `grow` (span targets).
    void fill_ellipse(const Shape& s, double grow, const Transform2D& m, Color c, Canvas& canvas);
    void stroke(const std::vector<Vec2>& px, bool closed, double width_px, Color c, Canvas& canvas);
    void draw_text(const Shape& s, const Transform2D& m, Color multiply, Canvas& canvas);

    std::vector<Item> items_;  // in tree order
    // Each look's layer and z, as items_.
    struct Place {
        int layer, z;
        bool operator==(const Place&) const = default;
        /// By layer, then z.
        bool draws_before(const Place& o) const { return layer != o.layer ? layer < o.layer : z < o.z; }
    };
    std::vector<Place> places_;
    /// Puts the looks' indices (into items_) into sorted_ in drawing order: by layer, then z, then tree order.
    void sort_places();
    std::vector<uint32_t> sorted_;
    // sort_places' scratch: the (layer, z) pairs met, each look's, and where each pair's looks start.
    std::vector<Place> pairs_;
    std::vector<uint32_t> pair_of_, pair_order_, pair_start_;
    // What each canvas's coordinates become in pixels: the world (through the camera) first, then
    // each canvas layer met in the walk.
    std::vector<Transform2D> canvases_;
    Transform2D to_px_;
    // The walk's open drawables and layers: the one just seen and those above it, innermost last.
    struct Open {
        const Node* node;
        Ctx ctx;
    };
    std::vector<Open> open_;
    std::vector<Vertex> verts_;
    std::vector<int> indices_;
    bool batch_blend_ = false;
    std::vector<Vec2> pts_, ring_outer_, ring_inner_;  // scratch
    std::vector<double> crossings_;  // box_with_ring's six per row
    std::vector<int> point_rows_;  // chain_crossings' first row below each point
    std::vector<int> conic_x_;  // an ellipse's runs, row by row
    std::vector<OutlinedRow> outlined_;  // a shape's rows with their outline
    std::vector<PixelRect> spans_;
    std::vector<PixelRect> cover_;  // scratch of covers_view
    std::vector<int> cover_rows_;
    std::vector<std::pair<int, int>> cover_runs_;
    std::vector<double> xs_;
    // Each row's two ends, row 0 being the outline's first: its leftmost and rightmost crossing
    // (scan_convex), or its crossing of either chain (sweep_chains).
    std::vector<double> row_lo_, row_hi_;
    /// The first `rows` ends set to `lo` and `hi`.
    void reset_row_ends(size_t rows, double lo, double hi);
    struct Edge {
        double y0, y1, x_at_0, slope;  // x = x_at_0 + y * slope for y0 <= y < y1
        uint8_t chain;
    };
    std::vector<Edge> edges_, active_, chained_;
    bool use_spans_ = false;
    PixelRect clip_;
    TextCache text_cache_;
    ViewFit fit_;
    Stats stats_;
};

/// Converts a (possibly over-bright) colour to a vertex colour, clamped to 0..255.
Vertex vertex_color(Color c);

} // namespace eng
