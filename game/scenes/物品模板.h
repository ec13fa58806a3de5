#pragma once
// Scene templates of the coins (the level-reward gold coin and the dropped gold and silver coins)
// and the conveyor belt module, registered by resource path.
#include <memory>

namespace eng {
class ResourceRegistry;
}
class 传送带太阳收集器模块;

namespace 物品模板 {
inline constexpr const char* 过关奖励金币 = "资源/其他物品/过关奖励金币";
inline constexpr const char* 僵尸掉落金币 = "资源/其他物品/僵尸掉落金币";
inline constexpr const char* 僵尸掉落银币 = "资源/其他物品/僵尸掉落银币";
inline constexpr const char* 传送带 = "资源/UI/传送带/传送带太阳收集器模块";

/// The belt module of a conveyor level, dealing from `卡牌范围`.
std::unique_ptr<传送带太阳收集器模块> 构建传送带(const char* 卡牌范围 = "原版卡牌");
void 注册(eng::ResourceRegistry& 表);
} // namespace 物品模板
