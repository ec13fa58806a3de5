#pragma once
// Scene templates of the classic zombie kinds on their rigs (common, imp, pole vaulter) and of the
// kinds configured by their scene alone, with their fall-down scenes; one table row per kind. Each
// kind is drawn with its parts (cone, bucket, door, flag, beard...) so a player tells them apart.
#include <string>
#include <vector>

namespace eng {
class ResourceRegistry;
}

namespace 僵尸种类模板 {
/// Registers every kind below (the plain zombie is the fight's own template).
void 注册(eng::ResourceRegistry& 表);
/// The kind keys this table builds, in table order.
std::vector<std::string> 种类();
/// The template path of a kind key in this table ("" when it has none).
std::string 路径(const std::string& 键);
} // namespace 僵尸种类模板
