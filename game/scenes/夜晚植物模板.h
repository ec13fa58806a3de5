#pragma once
// Scene templates of the night plants: the puff-shroom and its fusions, the fume-shroom and its ice
// gatling fusion, the gloom-shroom, the sun-shroom, the coffee bean, the four lily-pad fusions
// (coffee, sun-shroom, plantern and gloom lily pads), and the mushrooms' projectiles: one table of
// scene values per kind.
namespace eng {
class ResourceRegistry;
}

namespace 夜晚植物模板 {
void 注册(eng::ResourceRegistry& 表);

inline constexpr const char* 小喷菇 = "资源/植物/小喷菇/小喷菇";
inline constexpr const char* 大喷菇 = "资源/植物/大喷菇/大喷菇";
inline constexpr const char* 忧郁菇 = "资源/植物/忧郁菇/忧郁菇";
inline constexpr const char* 阳光菇 = "资源/植物/阳光菇/阳光菇";
inline constexpr const char* 咖啡豆 = "资源/植物/咖啡豆/咖啡豆";
inline constexpr const char* 坚果小喷菇 = "资源/合成植物/坚果小喷菇/坚果小喷菇";
inline constexpr const char* 豌豆小喷菇 = "资源/合成植物/豌豆小喷菇/豌豆小喷菇";
inline constexpr const char* 杨桃小喷菇 = "资源/合成植物/杨桃菇/杨桃小喷菇";
inline constexpr const char* 寒冰机枪大喷菇 = "资源/合成植物/寒冰大喷菇/寒冰机枪大喷菇";
inline constexpr const char* 忧郁菇荷叶 = "资源/合成植物/忧郁菇荷叶/忧郁菇荷叶";
inline constexpr const char* 咖啡豆荷叶 = "资源/合成植物/咖啡豆荷叶/咖啡豆荷叶";
inline constexpr const char* 阳光菇荷叶 = "资源/合成植物/阳光菇荷叶/阳光菇荷叶";
inline constexpr const char* 路灯花荷叶 = "资源/合成植物/路灯花荷叶/路灯花荷叶";

inline constexpr const char* 小喷菇子弹 = "资源/植物/小喷菇/小喷菇子弹";
inline constexpr const char* 大喷菇子弹 = "资源/植物/大喷菇/大喷菇子弹";
inline constexpr const char* 大喷菇子弹gpu = "资源/植物/大喷菇/大喷菇子弹gpu";
inline constexpr const char* 大喷菇子弹溅射 = "资源/植物/大喷菇/大喷菇子弹溅射";
inline constexpr const char* 大喷菇远程子弹 = "资源/植物/大喷菇/大喷菇远程子弹";
inline constexpr const char* 大喷菇子弹粒子 = "资源/植物/大喷菇/大喷菇子弹粒子";
inline constexpr const char* 忧郁菇子弹 = "资源/植物/忧郁菇/忧郁菇子弹";
inline constexpr const char* 忧郁菇大招子弹 = "资源/植物/忧郁菇/忧郁菇大招子弹";
inline constexpr const char* 寒冰大喷菇子弹 = "资源/合成植物/寒冰大喷菇/寒冰大喷菇子弹";
inline constexpr const char* 寒冰大喷菇子弹GPU = "资源/合成植物/寒冰大喷菇/寒冰大喷菇子弹GPU";
inline constexpr const char* 寒冰大喷菇子弹溅射 = "资源/合成植物/寒冰大喷菇/寒冰大喷菇子弹溅射";
inline constexpr const char* 冰锥子弹 = "资源/合成植物/寒冰大喷菇/冰锥子弹";
inline constexpr const char* 杨桃小喷菇子弹 = "资源/合成植物/杨桃菇/杨桃小喷菇子弹";
} // namespace 夜晚植物模板
