#pragma once
// The lawn cell's scene: its holders and planting point (made by the cell itself), the picture
// "图标", the area "Area草方格" that takes the mouse and that zombies walk into, the float animation
// "漂浮" of pool cells and the planting sounds.
#include <memory>
#include <string>

class 父草地方格;
namespace eng {
class ResourceRegistry;
}

namespace 草地方格模板 {
/// Registers the planting bursts "资源/粒子/栽种土块粒子" and "资源/粒子/栽种水花粒子".
void 注册(eng::ResourceRegistry& 表);

/// The cell of a grid of `rows` rows at row 1..rows, column 1..9 ("草地", "土路" or "水池"), placed
/// on the lawn by the grid in 草坪几何 and named row index × 10 + column.
std::unique_ptr<父草地方格> 构建(int rows, int row, int column, const std::string& 方格类型);
} // namespace 草地方格模板
