#pragma once
// Scene templates of the side screens: the almanac index and the four almanac screens (a card and a
// page for each plant, mini plant, zombie and wild plant built), the achievements with a badge per
// mini-game achievement, the backpack (a screen, and an overlay of the main menu) and the help
// overlay of the battle. The index and the help overlay also stand in every battle scene.
#include <memory>

namespace eng {
class Node;
class ResourceRegistry;
} // namespace eng

namespace 侧界面模板 {
void 注册(eng::ResourceRegistry& r);
/// The almanac index (the pause menu shows it as an overlay too).
std::unique_ptr<eng::Node> 构建图鉴索引();
/// The help overlay, hidden.
std::unique_ptr<eng::Node> 构建帮助界面();
/// The backpack: its own screen, or (`覆盖`) the main menu's hidden overlay.
std::unique_ptr<eng::Node> 构建背包界面(bool 覆盖);
} // namespace 侧界面模板
