#pragma once
// Scene templates of the lawn obstacles (ten kinds, one table row each), of what breaking them
// leaves (the jack-in-the-box blast, the pot shards, the zombie-side cherry blast), and of the
// obstacle-bodied enemies with their side objects.
#include <string>
#include <vector>

namespace eng {
class ResourceRegistry;
}

namespace 障碍物模板 {
void 注册(eng::ResourceRegistry& 表);
/// The obstacle kinds by their script name ("路障障碍物"...), in table order.
std::vector<std::string> 种类();
/// The template path of an obstacle kind ("" when the table has none).
std::string 路径(const std::string& 种类名);
} // namespace 障碍物模板
