#pragma once
// The lawn's geometry in battle-scene world units, decided once here: row bands, plant heights and
// the nine-column cell grid that every subsystem places things by.
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace 草坪几何 {

constexpr int kColumns = 9;
constexpr double kColumnWidth = 80;
/// Centre x of column 1; the fire of a pepper starts here and steps by one column.
constexpr double kFirstColumnX = 50;
constexpr double kLawnLeft = kFirstColumnX - kColumnWidth / 2;                 // 10
constexpr double kLawnRight = kLawnLeft + kColumns * kColumnWidth;            // 730

/// Top of the plant band of row 1, on both lawns.
constexpr double kTop = 80;
/// The zombie bands lie this far below the plant bands.
constexpr double kZombieBandOffset = 28;
/// Rows 1..N: plant y 155 + step·k; bands are one step high.
constexpr double kFirstPlantY = 155;
constexpr double row_step(int rows) { return rows == 6 ? 85 : 100; }
constexpr double lawn_bottom(int rows) { return kTop + rows * row_step(rows); }

// Fixed lines of the battle.
constexpr double kViewLimitX = 788;      // an enemy at x <= this stands on the visible lawn
constexpr double kSearchStartX = 888;    // an enemy at x >= this is never the nearest
constexpr double kHouseLineX = -144;     // an enemy at x <= this has reached the house
constexpr eng::Vec2 kBattleCamera{-192, 0};
constexpr eng::Vec2 kZombieViewCamera{98, 0};
/// The HUD convention: a camera's position is the view's top-left corner, so a HUD node put at
/// "camera x + N" stands N right of the view's left edge and draws to match; a banner centred in the
/// view draws its middle this far right of its own origin.
constexpr double kViewHalfWidth = 533;

/// Column centre x of column 1..9.
constexpr double column_x(int column) { return kFirstColumnX + (column - 1) * kColumnWidth; }
/// Plant y of row 1..rows (where a planted or row-moved plant stands).
constexpr double plant_y(int rows, int row) { return kFirstPlantY + (row - 1) * row_step(rows); }
/// Top of the plant band of a row.
constexpr double band_top(int rows, int row) { return kTop + (row - 1) * row_step(rows); }

/// The cell of row 1..rows, column 1..9, in world units.
inline eng::Rect2 cell_rect(int rows, int row, int column) {
    return {column_x(column) - kColumnWidth / 2, band_top(rows, row), kColumnWidth, row_step(rows)};
}
/// Where a cell plants: the column centre at the row's plant y.
inline eng::Vec2 planting_point(int rows, int row, int column) { return {column_x(column), plant_y(rows, row)}; }

/// The row of a y in the plant and bullet bands (zombie bands when `zombie`); none outside them.
inline std::optional<int> row_of(int rows, double y, bool zombie) {
    if (rows != 5 && rows != 6) return std::nullopt;
    double top = kTop + (zombie ? kZombieBandOffset : 0);
    double step = row_step(rows);
    for (int k = 0; k < rows; ++k)
        if (y >= top + k * step && y < top + (k + 1) * step) return k + 1;
    return std::nullopt;
}

/// Cell node name: row index × 10 + column ("1".."9", "11".."19", ...).
inline std::string cell_name(int row, int column) { return std::to_string((row - 1) * 10 + column); }

} // namespace 草坪几何
