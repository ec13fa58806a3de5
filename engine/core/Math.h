/*
 * Does the arithmetic for placing, colouring and hit-testing things in 2D, on plain values that
 * own no resources. Transform2D builds on Vec2: make turns position, rotation and scale into
 * columns, operator* chains transforms, and affine_inverse leads back from outer to local
 * coordinates. Angles are in radians.
 */
#pragma once
// Small value types shared by the whole engine: vectors, colours, rectangles, 2D transforms.
#include <algorithm>
#include <cmath>

namespace eng {

struct Vec2 {
    double x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(double x_, double y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(double s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(double s) const { return {x / s, y / s}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(double s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
    double length() const { return std::hypot(x, y); }
    double length_squared() const { return x * x + y * y; }
    double distance_to(Vec2 o) const { return (o - *this).length(); }
    double dot(Vec2 o) const { return x * o.x + y * o.y; }
    double angle() const { return std::atan2(y, x); }
    // A zero vector stays zero instead of dividing by zero.
    Vec2 normalized() const { double l = length(); return l > 0 ? Vec2{x / l, y / l} : Vec2{}; }
    // Turns +x towards +y: (1, 0) rotated by pi/2 gives (0, 1), up to rounding.
    Vec2 rotated(double a) const {
        double c = std::cos(a), s = std::sin(a);
        return {x * c - y * s, x * s + y * c};
    }
    // t is not clamped: from 0 to 10, t 1.5 gives 15.
    Vec2 lerp(Vec2 o, double t) const { return *this + (o - *this) * t; }
};

/// Linear RGBA in 0..1; values above 1 are allowed in multipliers (they brighten).
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    /// From 0..255 channels, as colours are usually written down.
    static constexpr Color rgb8(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
    Color lerp(const Color& o, float t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
};

struct Rect2 {
    Vec2 pos, size;
    constexpr Rect2() = default;
    constexpr Rect2(Vec2 p, Vec2 s) : pos(p), size(s) {}
    constexpr Rect2(double x, double y, double w, double h) : pos(x, y), size(w, h) {}
    Vec2 end() const { return pos + size; }
    // Left and top edges are inside, right and bottom are not, so of two rects meeting at x 10
    // just the right one holds a point there.
    bool has_point(Vec2 p) const {
        return p.x >= pos.x && p.y >= pos.y && p.x < pos.x + size.x && p.y < pos.y + size.y;
    }
    // Strict comparisons: rects that merely share an edge do not intersect.
    bool intersects(const Rect2& o) const {
        return pos.x < o.pos.x + o.size.x && o.pos.x < pos.x + size.x && pos.y < o.pos.y + o.size.y &&
               o.pos.y < pos.y + size.y;
    }
    // The smallest rect around both. An empty rect still counts by its position: (0, 0, 0, 0)
    // merged with (10, 10, 5, 5) gives (0, 0, 15, 15).
    Rect2 merged(const Rect2& o) const {
        Vec2 a{std::min(pos.x, o.pos.x), std::min(pos.y, o.pos.y)};
        Vec2 b{std::max(end().x, o.end().x), std::max(end().y, o.end().y)};
        return {a, b - a};
    }
};

/// Affine 2D transform: columns x, y and origin.
struct Transform2D {
    Vec2 x{1, 0}, y{0, 1}, origin{0, 0};
    static Transform2D make(Vec2 pos, double rot, Vec2 scale) {
        // Unrotated nodes are the rule: cos and sin of (signed) zero are known.
        double c = 1, s = rot;
        if (rot != 0) {
            c = std::cos(rot);
            s = std::sin(rot);
        }
        Transform2D t;
        // Scaling each column makes scale act first, then rotation, then the move: with scale 2
        // and a quarter turn, (1, 0) lands at pos + (0, 2).
        t.x = Vec2{c, s} * scale.x;
        t.y = Vec2{-s, c} * scale.y;
        t.origin = pos;
        return t;
    }
    Vec2 xform(Vec2 v) const { return {x.x * v.x + y.x * v.y + origin.x, x.y * v.x + y.y * v.y + origin.y}; }
    // Leaves out the origin, as directions and sizes must turn and scale but not move.
    Vec2 basis_xform(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
    // The right side applies first: (a * b).xform(v) equals a.xform(b.xform(v)), so a parent goes
    // on the left.
    Transform2D operator*(const Transform2D& o) const {
        Transform2D r;
        r.x = basis_xform(o.x);
        r.y = basis_xform(o.y);
        r.origin = xform(o.origin);
        return r;
    }
    double determinant() const { return x.x * y.y - x.y * y.x; }
    Transform2D affine_inverse() const {
        double d = determinant();
        // A transform with a zero scale has no inverse; the factor 0 then sends every point to
        // zero rather than to infinity or NaN.
        double id = d != 0 ? 1.0 / d : 0.0;
        Transform2D r;
        r.x = Vec2{y.y, -x.y} * id;
        r.y = Vec2{-y.x, x.x} * id;
        // Needs the inverted columns set above, since it carries the negated origin through them.
        r.origin = r.basis_xform(-origin);
        return r;
    }
    Vec2 get_origin() const { return origin; }
    Vec2 get_scale() const {
        double sx = x.length();
        // The determinant shows that there is a flip but not on which axis, so it is reported on
        // x: a scale of (1, -1) reads back as (-1, 1).
        if (determinant() < 0) sx = -sx;
        return {sx, y.length()};
    }
    double get_rotation() const { return std::atan2(x.y, x.x); }
};

inline double lerp(double a, double b, double t) { return a + (b - a) * t; }

} // namespace eng
