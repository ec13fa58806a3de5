#pragma once
// Scene templates of the cards: one seed-card scene per catalogue entry (and the two cards reached
// only through their library cards), the three fused shovels, the loose-card holder, and the card
// scenes' values (the plant each makes, its cooldown, its look) in one table.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class 父卡牌;
namespace eng {
class Node;
}

namespace eng {
class ResourceRegistry;
}
class 父游戏场景;

namespace 卡牌模板 {
/// Registers every card scene, the fused shovels and "资源/植物/卡牌容器".
void 注册(eng::ResourceRegistry& 表);

/// A card on the bars and in the libraries; the n-th card of a bar stands at 50·n.
inline constexpr eng::Vec2 卡牌大小{48, 68};
inline constexpr double 卡牌间距 = 50;

/// Dresses a card of its own class as the card scene at `卡牌路径` (face, price, bar, area, button,
/// entrance animations; the plant beside it).
std::unique_ptr<eng::Node> 装成卡牌(std::unique_ptr<父卡牌> 卡, const std::string& 卡牌路径);
/// Takes the price off a dressed card (its label and the box behind it), for cards that cost nothing
/// to show, like the almanac's zombies.
void 去掉价格(eng::Node* 卡);
/// The plant template of a card scene ("" for a path that is no card scene).
std::string 植物路径(const std::string& 卡牌路径);
/// The cooldown of a card by name (750 unless listed).
int 冷却时间(const std::string& 卡牌名);
/// Every card scene path, in catalogue order.
const std::vector<std::string>& 卡牌路径();
/// The shovel's card for the crafting table: it holds "铲子" and makes no plant.
inline constexpr const char* k铲子卡牌 = "资源/道具卡牌/铲子/铲子卡牌";
/// The test levels' libraries: the 22 base cards unlocked in the base and the splice library, the
/// 17 fused cards locked in the unlocked-new-plant list, and the shovel's card "铲子" last in the
/// splice library. With `起始解锁` only the cards it names (plant names, "铲子") start unlocked; the
/// others wait for their player file or the unlock dictionary.
void 摆放测试卡牌库(父游戏场景& 关卡, const std::set<std::string>* 起始解锁 = nullptr);
/// The plant mech's card, unlocked, among the new plants of the level's library (the mech levels).
void 摆放机甲卡牌(父游戏场景& 关卡);
} // namespace 卡牌模板
