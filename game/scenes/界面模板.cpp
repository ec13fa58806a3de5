#include "game/scenes/界面模板.h"

#include "engine/core/Resources.h"
#include "engine/ui/TextureButton.h"
#include "game/scenes/界面部件.h"
#include "game/scenes/选关界面模板.h"
#include "game/screens/主菜单界面.h"

namespace 部件 = 界面部件;

namespace {

constexpr eng::Vec2 k菜单按钮大小{260, 52};

std::unique_ptr<eng::Node> 构建主菜单() {
    auto root = std::make_unique<主菜单界面>();
    部件::画背景(*root, "草坪守卫");
    const double x = (部件::宽 - k菜单按钮大小.x) / 2;
    部件::按钮(root.get(), "冒险模式按钮", {x, 170}, k菜单按钮大小, "冒险模式", 26);
    部件::按钮(root.get(), "更多模式按钮", {x, 250}, k菜单按钮大小, "更多模式", 26);
    root->claim_descendants();
    return root;
}

} // namespace

void 注册界面(eng::ResourceRegistry& r) {
    r.add(主菜单界面::路径, [] { return 构建主菜单(); });
    选关界面模板::注册(r);
}
