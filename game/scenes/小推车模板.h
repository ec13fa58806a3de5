#pragma once
// Scene templates of the lawnmowers: the land mower, the pool mower and the snow-pea mower of the
// mower card, registered by resource path; the battle scenes build their row mowers from them.
#include <memory>

namespace eng {
class ResourceRegistry;
}
class 父小推车;

namespace 小推车模板 {
inline constexpr const char* 小推车 = "资源/道具/小推车/小推车";
inline constexpr const char* 泳池小推车 = "资源/道具/小推车/泳池小推车";
/// Where its card finds it, beside the card.
inline constexpr const char* 寒冰射手小推车 = "资源/合成植物/寒冰射手小推车/寒冰射手小推车";

/// A land or pool mower (row, name and place are the scene's).
std::unique_ptr<父小推车> 构建(bool 泳池);
std::unique_ptr<父小推车> 构建寒冰射手小推车();
void 注册(eng::ResourceRegistry& 表);
} // namespace 小推车模板
