#pragma once
// Scene templates of the level selection screens: the adventure (15 levels), the mini-games, the
// endless mode, the prank animation and the test levels, and the mode selection screen that leads
// to all but the adventure. Each button's level scene, title and reward cards stand in one table.
#include <string>

namespace eng {
class ResourceRegistry;
}

namespace 选关界面模板 {
inline constexpr const char* 模式选择界面 = "资源/UI/模式选择界面/模式选择界面";
inline constexpr const char* 选关界面无尽模式 = "资源/UI/选关界面/选关界面无尽模式";
inline constexpr const char* 选关界面整活 = "资源/UI/选关界面/选关界面整活";
inline constexpr const char* 选关界面测试 = "资源/UI/选关界面/选关界面测试";

void 注册(eng::ResourceRegistry& r);
} // namespace 选关界面模板
