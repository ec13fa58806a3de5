#pragma once
// Scene templates of the starfruit (and its gloom fusion and the older body) and the cattail (and
// its charm-shroom fusion) with their projectiles: one table of scene values.
namespace eng {
class ResourceRegistry;
}

namespace 杨桃猫尾草模板 {
void 注册(eng::ResourceRegistry& 表);

inline constexpr const char* 杨桃 = "资源/植物/杨桃/杨桃";
inline constexpr const char* 杨桃旧版 = "资源/植物/杨桃/杨桃旧版";
inline constexpr const char* 忧郁杨桃 = "资源/合成植物/忧郁杨桃/忧郁杨桃";
inline constexpr const char* 猫尾草 = "资源/植物/猫尾草/猫尾草";
inline constexpr const char* 魅惑菇猫尾草 = "资源/合成植物/魅惑菇猫尾草/魅惑菇猫尾草";
inline constexpr const char* 杨桃子弹 = "资源/植物/杨桃/杨桃子弹";
inline constexpr const char* 忧郁杨桃子弹 = "资源/合成植物/忧郁杨桃/忧郁杨桃子弹";
inline constexpr const char* 猫尾草子弹 = "资源/植物/猫尾草/猫尾草子弹";
inline constexpr const char* 魅惑菇猫尾草子弹 = "资源/合成植物/魅惑菇猫尾草/魅惑菇猫尾草子弹";
} // namespace 杨桃猫尾草模板
