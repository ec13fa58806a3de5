#pragma once
// Scene templates of the pea-shooter family and their projectiles, registered by resource path.
// Each plant and each projectile is one row of a table of scene values.
#include <string>
#include <vector>

namespace eng {
class ResourceRegistry;
}
class 父植物头;

namespace 射手模板 {
/// Registers every shooter, its projectiles and their hit particles.
void 注册(eng::ResourceRegistry& 表);

// Paths other code names.
inline constexpr const char* 豌豆射手 = "资源/植物/豌豆射手/豌豆射手";
inline constexpr const char* 寒冰射手 = "资源/植物/寒冰射手/寒冰射手";
inline constexpr const char* 保龄球射手 = "资源/合成植物/坚果保龄球射手/保龄球射手/保龄球射手";
inline constexpr const char* 樱桃保龄球射手 = "资源/合成植物/坚果保龄球射手/樱桃保龄球射手/樱桃保龄球射手";
inline constexpr const char* 小喷豌豆射手 = "资源/合成植物/坚果保龄球射手/小喷豌豆射手/小喷豌豆射手";
inline constexpr const char* 双发射手 = "资源/植物/双发射手/双发射手";
inline constexpr const char* 三发射手 = "资源/合成植物/三发射手/三发射手";
inline constexpr const char* 寒冰三发射手 = "资源/合成植物/寒冰三发射手/寒冰三发射手";
inline constexpr const char* 向日葵三发射手 = "资源/合成植物/三发射手/向日葵三发射手/向日葵三发射手";
inline constexpr const char* 机枪射手 = "资源/植物/机枪射手/机枪射手";
inline constexpr const char* 寒冰机枪射手 = "资源/合成植物/寒冰机枪射手/寒冰机枪射手";
inline constexpr const char* 辣椒机枪射手 = "资源/合成植物/辣椒机枪射手/辣椒机枪射手";
inline constexpr const char* 豌豆子弹 = "资源/植物/豌豆射手/豌豆子弹";
inline constexpr const char* 冰豌豆子弹 = "资源/植物/寒冰射手/冰豌豆子弹";
inline constexpr const char* 火豌豆子弹无球 = "资源/植物/豌豆射手/火豌豆子弹无球";
inline constexpr const char* 火豌豆粒子 = "资源/植物/豌豆射手/火豌豆粒子";
inline constexpr const char* 一格火焰 = "资源/植物/火爆辣椒/火爆辣椒爆炸一格";

/// The template path of a shooter by its plant name ("" when this family has none).
std::string 路径(const std::string& 植物名);
/// Every shooter's plant name, in table order.
std::vector<std::string> 植物名();
/// Dresses a head as the head of the shooter of that name: its look, muzzle, animations, row timer,
/// shot sound and projectile (nothing for a name outside the family).
void 装头(父植物头& 头, const std::string& 植物名);
} // namespace 射手模板
