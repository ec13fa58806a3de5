#pragma once
// Scene templates of the five tombstones "资源/植物/墓碑吞噬者/墓碑1" to "墓碑5": one look each, the
// same rise.
namespace eng {
class ResourceRegistry;
}

namespace 墓碑模板 {
void 注册(eng::ResourceRegistry& 表);
} // namespace 墓碑模板
