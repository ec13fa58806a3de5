#pragma once
// Scene templates of the one-shot plants (potato mine, cherry bomb, jalapeno, squash, ice-shroom),
// their explosions (the potato blasts, the cherry, cherry-blossom and doom blasts, the row, column
// and one-cell fires with their flame segments), the squash's crushing projectile and the ice block
// of a frozen plant: one table of scene values per kind.
#include <string>

namespace eng {
class Node2D;
class ResourceRegistry;
}
class 父植物;

namespace 一次性植物模板 {
void 注册(eng::ResourceRegistry& 表);
/// The head and rig of one of the five plants ("土豆雷", "樱桃炸弹", "火爆辣椒", "窝瓜", "寒冰菇") on a
/// body's picture (the fused plants that carry them as they are).
void 装头(const std::string& 名, 父植物& p, eng::Node2D* pic);

inline constexpr const char* 土豆雷 = "资源/植物/土豆雷/土豆雷";
inline constexpr const char* 樱桃炸弹 = "资源/植物/樱桃炸弹/樱桃炸弹";
inline constexpr const char* 火爆辣椒 = "资源/植物/火爆辣椒/火爆辣椒";
inline constexpr const char* 窝瓜 = "资源/植物/窝瓜/窝瓜";
inline constexpr const char* 寒冰菇 = "资源/植物/寒冰菇/寒冰菇";

inline constexpr const char* 土豆雷爆炸 = "资源/植物/土豆雷/土豆雷爆炸";
inline constexpr const char* 土豆雷爆炸无文字 = "资源/植物/土豆雷/土豆雷爆炸无文字";
inline constexpr const char* 樱桃炸弹爆炸 = "资源/植物/樱桃炸弹/樱桃炸弹爆炸";
inline constexpr const char* 樱花炸弹爆炸 = "资源/合成植物/樱花炸弹/樱花炸弹爆炸";
inline constexpr const char* 毁灭菇爆炸 = "资源/植物/毁灭菇/毁灭菇爆炸";
inline constexpr const char* 火爆辣椒爆炸完整 = "资源/植物/火爆辣椒/火爆辣椒爆炸完整";
inline constexpr const char* 火爆辣椒爆炸一列 = "资源/合成植物/辣椒土豆雷/火爆辣椒爆炸一列";
inline constexpr const char* 火爆辣椒爆炸一格 = "资源/植物/火爆辣椒/火爆辣椒爆炸一格";
inline constexpr const char* 窝瓜子弹 = "资源/植物/窝瓜/窝瓜子弹";
inline constexpr const char* 野生寒冰菇冰块 = "资源/野生植物/野生寒冰菇/野生寒冰菇冰块";
} // namespace 一次性植物模板
