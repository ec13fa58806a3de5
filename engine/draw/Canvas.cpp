/*
 * Default outlined-shape drawing for backends: turns each row's spans into one-pixel-high
 * rectangles and passes them to fill_rects in two batches.
 */
#include "engine/draw/Canvas.h"

#include <vector>

namespace eng {

void Canvas::fill_outlined_rows(int y0, const OutlinedRow* rows, size_t count, const Vertex& fill, bool fill_blend,
                                const Vertex& line, bool line_blend) {
    std::vector<PixelRect> fills, lines;
    for (size_t i = 0; i < count; ++i) {
        const OutlinedRow& r = rows[i];
        const int y = y0 + static_cast<int>(i);
        // Ends are exclusive: 3 to 7 is 4 wide.
        if (r.fill1 > r.fill0) fills.push_back({r.fill0, y, r.fill1 - r.fill0, 1});
        if (r.line1 > r.line0) lines.push_back({r.line0, y, r.line1 - r.line0, 1});
        if (r.line3 > r.line2) lines.push_back({r.line2, y, r.line3 - r.line2, 1});
    }
    // Fills go first so the outline lands on top.
    if (!fills.empty()) fill_rects(fills.data(), fills.size(), fill, fill_blend);
    if (!lines.empty()) fill_rects(lines.data(), lines.size(), line, line_blend);
}

} // namespace eng
