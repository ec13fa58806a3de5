#pragma once
// Scene templates of the fused plants built on their own heads: the spliced sunflower and its
// petals, registered by resource path.
namespace eng {
class ResourceRegistry;
}

namespace 合成植物模板 {
void 注册(eng::ResourceRegistry& 表);

inline constexpr const char* 枝合向日葵 = "资源/合成植物/枝合向日葵/枝合向日葵";
} // namespace 合成植物模板
