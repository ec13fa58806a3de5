#pragma once
// Scene templates of the cells in a plant's splice panel: the splice cell with a drawn thumbnail for
// every plant a splice can add, and the sunflower's evolution cell; their values in one table.
#include <string>

namespace eng {
class Node;
class ResourceRegistry;
} // namespace eng

namespace 进化格子模板 {
/// Registers "资源/UI/进化格子/父枝合格子" and "资源/UI/进化格子/向日葵进化格子".
void 注册(eng::ResourceRegistry& 表);

/// A plant body's splice panel "进化" with its container "容器": the cells stand in one row centred
/// above the plant (below it in the top row), clear of the plant's own cell.
void 加进化面板(eng::Node* 本体);

/// Puts the sunflower's evolution cell, at "未购买", into a plant's splice panel.
void 装向日葵进化格子(eng::Node* 本体);

inline constexpr const char* 向日葵进化格子路径 = "资源/UI/进化格子/向日葵进化格子";
} // namespace 进化格子模板
