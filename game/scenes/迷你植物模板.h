#pragma once
// Scene templates of the mini plants, registered at the paths the lawn cell attaches them from (the
// minis with behaviour join this table with their Part).
namespace eng {
class ResourceRegistry;
}

namespace 迷你植物模板 {
void 注册(eng::ResourceRegistry& 表);
} // namespace 迷你植物模板
