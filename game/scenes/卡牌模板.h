#pragma once
// Scene templates of the cards: one seed-card scene per catalogue entry (and the two cards reached
// only through their library cards), the three fused shovels, the loose-card holder, and the card
// scenes' values (the plant each makes, its cooldown, its look) in one table.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class ResourceRegistry;
}

namespace 卡牌模板 {
/// Registers every card scene, the fused shovels and "资源/植物/卡牌容器".
void 注册(eng::ResourceRegistry& 表);

/// A card on the bars and in the libraries; the n-th card of a bar stands at 50·n.
inline constexpr eng::Vec2 卡牌大小{48, 68};
inline constexpr double 卡牌间距 = 50;
/// Collision layer of the cards' areas: cards meet only cards (the belt's neighbour test).
inline constexpr uint32_t 卡牌层 = 1u << 3;

/// The plant template of a card scene ("" for a path that is no card scene).
std::string 植物路径(const std::string& 卡牌路径);
/// The cooldown of a card by name (750 unless listed).
int 冷却时间(const std::string& 卡牌名);
/// Every card scene path, in catalogue order.
const std::vector<std::string>& 卡牌路径();
} // namespace 卡牌模板
