#pragma once
// Scene templates of the muzzles' world: the lobbed projectiles a universal muzzle carries, a test
// composite plant whose parts and motion are set by whoever plants it, and the plant mech with its
// cannon shell and pea muzzle.
#include "game/plants/炮口子弹.h"

#include <memory>

#include "engine/core/Look.h"

namespace eng {
class Node;
class ResourceRegistry;
}
class 父子弹;

namespace 炮口与机甲模板 {
void 注册(eng::ResourceRegistry& 表);
/// A round projectile's parts: its picture "子弹贴图/子弹贴图" (with the point "子弹贴图/参考"), its
/// area, its off-screen notice and player; the quiet parts off the frame lists.
std::unique_ptr<eng::Node> 装子弹部件(std::unique_ptr<父子弹> b, double 半径, eng::Look 贴图);
/// Gives a muzzle the ten projectile templates, one per kind.
void 装炮口模板(炮口子弹::弹仓& 仓);

inline constexpr const char* 卷心菜子弹 = "资源/植物/卷心菜投手/卷心菜子弹";
inline constexpr const char* 西瓜子弹 = "资源/植物/西瓜投手/西瓜子弹";
inline constexpr const char* 玉米子弹 = "资源/植物/玉米投手/玉米子弹";
inline constexpr const char* 黄油子弹 = "资源/植物/玉米投手/黄油子弹";
inline constexpr const char* 玉米炮子弹 = "资源/植物/玉米加农炮/玉米炮子弹";
inline constexpr const char* 测试组合植物 = "资源/植物/测试组合植物/测试组合植物";
inline constexpr const char* 植物机甲 = "资源/合成植物/超级植物/植物机甲";
inline constexpr const char* 机甲子弹 = "资源/合成植物/超级植物/植物机甲子弹";
} // namespace 炮口与机甲模板
