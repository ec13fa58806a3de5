#pragma once
// The enemy lineup "资源/测试/敌人一览": every enemy kind, obstacle and obstacle-bodied enemy standing
// idle in rows, each whole and once more battered (accessories worn down, arm gone), for the
// snapshot tool to show how each is drawn.
#include <string>
#include <vector>

namespace eng {
class ResourceRegistry;
}

namespace 敌人一览 {
inline constexpr const char* 路径 = "资源/测试/敌人一览";
/// The templates it shows, in order.
const std::vector<std::string>& 模板();
void 注册(eng::ResourceRegistry& 表);
} // namespace 敌人一览
