#pragma once
// Scene templates of the wild ice-shroom (its body and head), the ice block a frozen plant stands in
// and the wild ice-shroom's heal effect.
namespace eng {
class ResourceRegistry;
}

namespace 野生植物模板 {
void 注册(eng::ResourceRegistry& 表);
}
