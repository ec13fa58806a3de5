#pragma once
// Scene templates of the sun makers, the walls and the utility plants (sunflowers, wall-nuts and the
// shooter nuts, the lily pad, the grave buster and the nut eater, the blind box, the flower pot, the
// tangle kelp), the lava shovel plant and the heal effect: one table of scene values.
namespace eng {
class ResourceRegistry;
}

namespace 功能植物模板 {
void 注册(eng::ResourceRegistry& 表);

inline constexpr const char* 向日葵 = "资源/植物/向日葵/向日葵";
inline constexpr const char* 双子向日葵 = "资源/植物/双子向日葵/双子向日葵";
inline constexpr const char* 坚果 = "资源/植物/坚果/坚果";
inline constexpr const char* 双发射手坚果 = "资源/合成植物/双发射手坚果/双发射手坚果";
inline constexpr const char* 双发寒冰坚果 = "资源/合成植物/双发寒冰坚果/双发寒冰坚果";
inline constexpr const char* 大嘴花坚果 = "资源/合成植物/大嘴花坚果/大嘴花坚果";
inline constexpr const char* 荷叶 = "资源/植物/荷叶/荷叶";
inline constexpr const char* 墓碑吞噬者 = "资源/植物/墓碑吞噬者/墓碑吞噬者";
inline constexpr const char* 坚果吞噬者 = "资源/合成植物/坚果吞噬者/坚果吞噬者";
inline constexpr const char* 庆典盲盒 = "资源/植物/庆典盲盒/庆典盲盒";
inline constexpr const char* 花盆 = "资源/植物/花盆/花盆";
inline constexpr const char* 缠绕水草 = "资源/植物/缠绕水草/缠绕水草";
inline constexpr const char* 火爆熔岩铲 = "资源/合成植物/火爆熔岩铲/火爆熔岩铲";
inline constexpr const char* 治愈特效 = "资源/植物/向日葵/治愈特效";

/// The template of one of these plants by its plant name ("" when none).
const char* 路径(const char* 植物名);
} // namespace 功能植物模板
