#pragma once
// What a node looks like, as data: a few shapes and texts in the node's local coordinates.
// There is no art; every object describes itself with these.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

enum class ShapeKind { Rect, RoundRect, Circle, Ellipse, Polygon, Line, Text };
enum class TextAlign { Left, Center, Right };

struct Shape {
    ShapeKind kind = ShapeKind::Rect;
    Vec2 pos;                    // rect/round rect: top-left; circle/ellipse: centre; text: anchor
    Vec2 size;                   // rect: width/height; ellipse: radii; text: box (0 = no box)
    double radius = 0;           // circle radius; round-rect corner radius
    std::vector<Vec2> points;    // polygon and line points
    Color fill{1, 1, 1, 1};
    bool filled = true;
    Color outline{0, 0, 0, 0};   // alpha 0 = no outline
    double outline_width = 0;
    std::string text;            // UTF-8
    double font_size = 16;
    TextAlign align = TextAlign::Left;
};

struct Look {
    std::vector<Shape> shapes;
    bool empty() const { return shapes.empty(); }

    Look& rect(Rect2 r, Color fill) {
        Shape s; s.kind = ShapeKind::Rect; s.pos = r.pos; s.size = r.size; s.fill = fill;
        shapes.push_back(std::move(s)); return *this;
    }
    Look& frame(Rect2 r, Color line, double width) {
        Shape s; s.kind = ShapeKind::Rect; s.pos = r.pos; s.size = r.size; s.filled = false;
        s.outline = line; s.outline_width = width; shapes.push_back(std::move(s)); return *this;
    }
    Look& round_rect(Rect2 r, double corner, Color fill) {
        Shape s; s.kind = ShapeKind::RoundRect; s.pos = r.pos; s.size = r.size; s.radius = corner;
        s.fill = fill; shapes.push_back(std::move(s)); return *this;
    }
    Look& circle(Vec2 c, double r, Color fill) {
        Shape s; s.kind = ShapeKind::Circle; s.pos = c; s.radius = r; s.fill = fill;
        shapes.push_back(std::move(s)); return *this;
    }
    Look& ellipse(Vec2 c, Vec2 radii, Color fill) {
        Shape s; s.kind = ShapeKind::Ellipse; s.pos = c; s.size = radii; s.fill = fill;
        shapes.push_back(std::move(s)); return *this;
    }
    Look& polygon(std::vector<Vec2> pts, Color fill) {
        Shape s; s.kind = ShapeKind::Polygon; s.points = std::move(pts); s.fill = fill;
        shapes.push_back(std::move(s)); return *this;
    }
    Look& line(std::vector<Vec2> pts, Color c, double width) {
        Shape s; s.kind = ShapeKind::Line; s.points = std::move(pts); s.filled = false; s.outline = c;
        s.outline_width = width; shapes.push_back(std::move(s)); return *this;
    }
    Look& text(Vec2 at, std::string utf8, double size, Color c, TextAlign align = TextAlign::Left,
               Vec2 box = {}) {
        Shape s; s.kind = ShapeKind::Text; s.pos = at; s.text = std::move(utf8); s.font_size = size;
        s.fill = c; s.align = align; s.size = box; shapes.push_back(std::move(s)); return *this;
    }
    /// Adds an outline to the last shape.
    Look& outlined(Color c, double width) {
        if (!shapes.empty()) { shapes.back().outline = c; shapes.back().outline_width = width; }
        return *this;
    }
};

} // namespace eng
