#include "game/scenes/界面模板.h"

#include "engine/core/Resources.h"
#include "engine/core/SceneTree.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureButton.h"
#include "game/battle/父游戏场景.h"
#include "game/levels/关卡表.h"
#include "game/scenes/战斗场景.h"
#include "game/screens/主菜单界面.h"
#include "game/screens/父关卡按钮.h"
#include "game/screens/父选关界面.h"

using eng::Color;
using eng::Vec2;

namespace {
// --- scene values of the screens (view units: 1066 × 600) ---
struct 界面布局 {
    static constexpr double 宽 = eng::SceneTree::kViewW, 高 = eng::SceneTree::kViewH;
    static constexpr Vec2 关卡按钮大小{150, 110};
    static constexpr Vec2 关卡按钮起点{123, 150};
    static constexpr Vec2 关卡按钮间距{170, 150};
    static constexpr int 每行关卡 = 5;
    static constexpr Vec2 菜单按钮大小{260, 52};
};
const Color k背景 = Color::rgb8(40, 90, 40), k木板 = Color::rgb8(120, 80, 40), k木板边 = Color::rgb8(70, 45, 20),
            k文字 = Color::rgb8(255, 255, 255), k过关 = Color::rgb8(250, 210, 60);

eng::TextureButton* 按钮(eng::Node* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& text,
                         double font = 22) {
    auto* b = parent->make_child<eng::TextureButton>(name, size);
    b->set_position(pos);
    b->set_text(text);
    b->font_size = font;
    return b;
}

void 画背景(eng::Node2D& root, const std::string& title) {
    root.look.rect({0, 0, 界面布局::宽, 界面布局::高}, k背景);
    root.look.text({界面布局::宽 / 2, 36}, title, 40, k文字, eng::TextAlign::Center);
}

/// A level button: its press control with the title, and the clear mark.
std::unique_ptr<父关卡按钮> 关卡按钮(const std::string& name, const std::string& scene, const std::string& title,
                                    Vec2 size) {
    auto b = std::make_unique<父关卡按钮>(name, scene);
    b->已解锁 = true;
    auto* press = 按钮(b.get(), "关卡按钮", {0, 0}, size, "");
    auto* label = press->make_child<eng::Label>("关卡标题", title, 26);
    label->set_size(size);
    label->set_align(eng::TextAlign::Center);
    label->set_vcenter(true);
    label->set_color(Color::rgb8(20, 20, 20));
    auto* mark = b->make_child<eng::Node2D>("过关图标");
    mark->set_position({size.x - 18, 16});
    mark->look.circle({0, 0}, 14, k过关).outlined(k木板边, 2);
    mark->look.text({0, -9}, "过", 14, Color::rgb8(60, 40, 10), eng::TextAlign::Center);
    mark->hide();
    return b;
}

std::unique_ptr<eng::Node> 构建主菜单() {
    auto root = std::make_unique<主菜单界面>();
    画背景(*root, "草坪守卫");
    const double x = (界面布局::宽 - 界面布局::菜单按钮大小.x) / 2;
    按钮(root.get(), "冒险模式按钮", {x, 170}, 界面布局::菜单按钮大小, "冒险模式", 26);
    root->look.text({界面布局::宽 / 2, 300}, "测试关卡", 18, k文字, eng::TextAlign::Center);
    root->add_child(关卡按钮("测试关卡白天按钮", k测试关卡, "测试关卡", 界面布局::菜单按钮大小))
        ->set_position({x, 330});
    root->add_child(关卡按钮("测试关卡水路按钮", k测试关卡水路, "测试关卡 (泳池)", 界面布局::菜单按钮大小))
        ->set_position({x, 400});
    root->claim_descendants();
    return root;
}

std::unique_ptr<eng::Node> 构建冒险选关() {
    auto root = std::make_unique<父选关界面>("选关界面冒险模式");
    画背景(*root, "冒险模式");
    auto* holder = root->make_child<eng::Node2D>("关卡按钮");
    int i = 0;
    for (const 关卡记录& rec : 冒险第一章()) {
        Vec2 at{界面布局::关卡按钮起点.x + (i % 界面布局::每行关卡) * 界面布局::关卡按钮间距.x,
                界面布局::关卡按钮起点.y + (i / 界面布局::每行关卡) * 界面布局::关卡按钮间距.y};
        holder->add_child(关卡按钮(rec.按钮名, rec.场景路径, rec.名称, 界面布局::关卡按钮大小))->set_position(at);
        ++i;
    }
    按钮(root.get(), "返回菜单按钮", {20, 540}, {160, 44}, "返回主菜单");
    auto* loading = root->make_child<eng::Node2D>("加载界面");
    loading->look.rect({0, 0, 界面布局::宽, 界面布局::高}, Color::rgb8(0, 0, 0, 170));
    loading->look.text({界面布局::宽 / 2, 280}, "加载中……", 32, k文字, eng::TextAlign::Center);
    loading->set_z_index(10);
    loading->hide();
    root->claim_descendants();
    return root;
}
} // namespace

void 注册界面(eng::ResourceRegistry& r) {
    r.add(主菜单界面::路径, [] { return 构建主菜单(); });
    r.add(父游戏场景::选关界面冒险模式, [] { return 构建冒险选关(); });
}
