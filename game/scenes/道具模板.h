#pragma once
// Scene templates of the tools: the three tool slots of the top bar with their tools, the hammer's
// hit effect, the swap card, its item and frame, the display item and the older shovel slot, with
// their looks and timings in one table.
#include "engine/core/Math.h"

namespace eng {
class Node;
class ResourceRegistry;
} // namespace eng

namespace 道具模板 {
void 注册(eng::ResourceRegistry& 表);
/// The shovel, hammer and can slots in the top bar: the first two side by side from `起点`, the can
/// under the shovel.
void 加道具栏(eng::Node* 顶栏, eng::Vec2 起点);
/// A swap card in its own holder "换位卡牌槽" under the hammer slot (test levels, runner scenarios).
void 加换位卡牌(eng::Node* 场景);

inline constexpr const char* k锤子特效 = "资源/道具/锤子/锤子特效";
inline constexpr const char* k换位选择框 = "资源/道具卡牌/换位/换位选择框";
inline constexpr const char* k旧版铲子槽 = "资源/UI/铲子槽";
inline constexpr const char* k旧版铲子 = "资源/UI/铲子";
inline constexpr const char* k向日葵奖杯道具 = "资源/道具/向日葵奖杯道具";
} // namespace 道具模板
