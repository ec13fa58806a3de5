#pragma once
// Scene templates of the battle's small objects: the splash, the mini sun, the direction arrow, the
// sleep symbol, the fog pieces, the test button and the mini-plant registry, with their looks and
// timings in one table.
#include <memory>

namespace eng {
class Node;
class Node2D;
class ResourceRegistry;
} // namespace eng

namespace 部件模板 {
/// Registers the splash "资源/特效/水花/水花原版", the mini sun "资源/植物/阳光菇/迷你太阳", the arrow
/// "资源/UI/移动箭头" and the sleep symbol "资源/特效/睡眠动画".
void 注册(eng::ResourceRegistry& 表);

/// Fills a battle's fog node with pieces: a grid of columns from its left edge.
void 铺浓雾(eng::Node2D* 浓雾节点);
/// The hidden test button and the mini-plant registry of a battle scene.
void 加测试按钮和附属植物库(eng::Node* 场景);

inline constexpr const char* k水花 = "资源/特效/水花/水花原版";
inline constexpr const char* k迷你太阳 = "资源/植物/阳光菇/迷你太阳";
inline constexpr const char* k移动箭头 = "资源/UI/移动箭头";
inline constexpr const char* k睡眠动画 = "资源/特效/睡眠动画";
} // namespace 部件模板
