#include "game/scenes/迷你植物模板.h"

#include <functional>
#include <memory>

#include "engine/core/Resources.h"
#include "game/plants/无行为迷你植物.h"

using eng::Color;
using eng::Vec2;

namespace 迷你植物模板 {

namespace {
// --- scene values: where a mini rides on its host, and its look ---
struct 迷你值 {
    const char* 路径;
    std::function<std::unique_ptr<父迷你植物头>()> 类;
    Vec2 偏移;
    Color 色;
    const char* 标签;
};

template <class T>
std::function<std::unique_ptr<父迷你植物头>()> 造() {
    return [] { return std::unique_ptr<父迷你植物头>(std::make_unique<T>()); };
}

const 迷你值 k表[] = {
    {"资源/迷你植物/迷你坚果/父迷你坚果头", 造<父迷你坚果头>(), {16, -30}, Color::rgb8(190, 140, 80), "坚"},
    {"资源/迷你植物/迷你火爆辣椒/父迷你火爆辣椒头", 造<父迷你火爆辣椒头>(), {16, -30}, Color::rgb8(220, 50, 30), "椒"},
};
} // namespace

void 注册(eng::ResourceRegistry& 表) {
    for (const 迷你值& v : k表)
        表.add(v.路径, [&v] {
            auto m = v.类();
            m->初始位置偏移 = v.偏移;
            m->look.circle({0, 0}, 9, v.色).outlined(v.色.lerp(Color{0, 0, 0, 1}, 0.4f), 1);
            m->look.text({0, -6}, v.标签, 9, Color{1, 1, 1, 1}, eng::TextAlign::Center);
            m->claim_descendants();
            return std::unique_ptr<eng::Node>(m.release());
        });
}

} // namespace 迷你植物模板
