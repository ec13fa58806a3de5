#pragma once
// Who meets whom on the lawn: one row per area name, read by the template builders. An area not
// listed keeps the engine's rule (layer 1, mask 1, monitoring, monitorable, no group), so it meets
// every other such area. Add an area here when it should meet fewer.
#include <cstdint>
#include <string_view>

namespace eng {
class Area;
class Node;
} // namespace eng

namespace 碰撞表 {

/// Layer of the zombies' walking markers ("Area僵尸移动"); direction arrows add it to their mask.
inline constexpr uint32_t 僵尸移动层 = 1u << 1;
/// Layer of the lawn cells' "Area草方格": only the zombies' bodies watch it (for water).
inline constexpr uint32_t 草方格层 = 1u << 2;
/// Layer of the seed cards' "Area卡牌": cards meet only cards (a belt card waits behind another).
inline constexpr uint32_t 卡牌层 = 1u << 3;
/// Layer of the planterns' light "Area路灯花": only the fog pieces' "Area浓雾" watch it.
inline constexpr uint32_t 路灯层 = 1u << 4;
/// Layer of the tombstones' "Area墓碑": only the hammer's "Area父锤子" watches it.
inline constexpr uint32_t 墓碑层 = 1u << 5;
/// The group of zombie-side bodies: zombies in a crowd need not meet each other. A charmed zombie
/// leaves it and meets them all again (it eats enemies, and they it).
inline constexpr uint32_t 僵尸组 = 1;

struct 规则 {
    const char* 区域;
    uint32_t 层 = 1;
    uint32_t 掩码 = 1;
    bool 监视 = true;
    uint32_t 组 = 0;
    /// Takes the mouse (hover and presses).
    bool 可点 = true;
};

/// The row of an area name, or null when the area keeps the engine's rule.
const 规则* 查(std::string_view 区域名);
/// Gives a freshly built area the rule of its name.
void 套用(eng::Area& 区域);
/// A zombie's own areas leave the zombie group while it is charmed and rejoin it after.
void 设魅惑(eng::Node& 僵尸, bool 魅惑);

} // namespace 碰撞表
