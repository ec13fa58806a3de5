#pragma once
// Scene templates of the fused plants made from a one-shot plant: the cherry-blossom bomb, the
// leaf-blast mine and its firecracker variant, the pepper mine, the sea-shroom mine and squash, the
// charm ice-shroom and the doom-shroom shooter, with the leaves, their burst, the doom shot and the
// charm flame: one table of scene values.
namespace eng {
class ResourceRegistry;
}

namespace 合成爆炸植物模板 {
void 注册(eng::ResourceRegistry& 表);

inline constexpr const char* 樱花炸弹 = "资源/合成植物/樱花炸弹/樱花炸弹";
inline constexpr const char* 绯樱土豆雷 = "资源/合成植物/绯樱土豆雷/绯樱土豆雷";
inline constexpr const char* 鞭炮地雷 = "资源/合成植物/绯樱土豆雷/鞭炮地雷";
inline constexpr const char* 辣椒土豆雷 = "资源/合成植物/辣椒土豆雷/辣椒土豆雷";
inline constexpr const char* 水兵菇土豆雷 = "资源/合成植物/水兵菇土豆雷/水兵菇土豆雷";
inline constexpr const char* 水兵菇窝瓜 = "资源/合成植物/水兵菇窝瓜/水兵菇窝瓜";
inline constexpr const char* 魅惑寒冰菇 = "资源/合成植物/魅惑寒冰菇/魅惑寒冰菇";
inline constexpr const char* 毁灭菇射手 = "资源/合成植物/毁灭菇射手/毁灭菇射手";
inline constexpr const char* 绯樱土豆雷子弹 = "资源/合成植物/绯樱土豆雷/绯樱土豆雷子弹";
inline constexpr const char* 绯樱土豆雷子弹粒子 = "资源/合成植物/绯樱土豆雷/绯樱土豆雷子弹粒子";
inline constexpr const char* 毁灭菇子弹 = "资源/合成植物/毁灭菇射手/毁灭菇子弹";
inline constexpr const char* 魅惑火焰特效 = "资源/合成植物/魅惑辣椒/魅惑火焰特效";
} // namespace 合成爆炸植物模板
