#include "game/scenes/关卡场景.h"

#include <algorithm>
#include <set>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Resources.h"
#include "engine/ui/Label.h"
#include "game/battle/出怪.h"
#include "game/battle/音效表.h"
#include "game/levels/无尽关卡.h"
#include "game/levels/测试关卡.h"
#include "game/scenes/卡牌模板.h"
#include "game/scenes/战斗场景.h"

namespace {
/// The templates of the kinds a level brings, in order of their first call.
std::vector<std::string> 预览种类(const 关卡记录& rec) {
    std::vector<std::string> out;
    for (const 波次组& w : rec.波次)
        for (const auto* g : {&w.A, &w.B})
            for (const std::string& k : *g) {
                std::string path = 出怪模块::随机模板(k);
                if (!path.empty() && std::find(out.begin(), out.end(), path) == out.end()) out.push_back(path);
            }
    return out;
}

/// What the demos add to the battle scene: the win sound of their own ending, the scene's huge-wave
/// banner and the "过关" banner, whose end leaves for the main menu.
void 加演示部件(父游戏场景& root) {
    auto* win = root.make_child<eng::AudioPlayer>("胜利音效2", 音效表{}.get("胜利音效2"));
    win->set_bus("音效");
    if (auto* stages = root.get_node_or_null("游戏进程提示")) {
        auto* l = stages->make_child<eng::Label>("过关", "过关！", 48);
        l->set_position({-300, -40});
        l->set_size({600, 80});
        l->set_align(eng::TextAlign::Center);
        l->set_color(eng::Color::rgb8(250, 220, 80));
        l->hide();
    }
    auto* ap = root.get<eng::AnimationPlayer>("AnimationPlayer");
    if (!ap) return;
    for (const char* name : {"一大波僵尸", "过关"}) {
        const std::string path = std::string("游戏进程提示/") + name;
        eng::Animation a(3.0, false);
        a.visible_track("游戏进程提示").key(0, true);
        a.visible_track(path).key(0, true).key(3.0, false);
        a.modulate_track(path).key(0, eng::Color{1, 1, 1, 1}).key(2.0, eng::Color{1, 1, 1, 1}).key(3.0, eng::Color{1, 1, 1, 0});
        ap->add_animation(name, std::move(a));
    }
}

std::unique_ptr<eng::Node> 构建(const 关卡记录& rec, const eng::ResourceRegistry& r) {
    std::unique_ptr<波次关卡> root;
    if (rec.模式类型 == "无尽模式") root = std::make_unique<无尽关卡>(rec);
    else root = std::make_unique<波次关卡>(rec);
    关卡布置 布置{rec.名称, rec.黄昏, rec.显示进度条容器};
    布置.传送带范围 = rec.传送带范围;
    搭建战斗场景(*root, 布置);
    // Only the endless level counts its rounds where the player sees them.
    if (rec.模式类型 == "无尽模式")
        if (auto* 轮数 = root->get<eng::Node2D>("关卡名/无尽模式轮数")) 轮数->show();
    // The adventure starts with the pea shooter; its level buttons hand out the other cards.
    static const std::set<std::string> 起始解锁 = {"豌豆射手"};
    卡牌模板::摆放测试卡牌库(*root, rec.按钮名.rfind("冒险模式", 0) == 0 ? &起始解锁 : nullptr);
    添加僵尸预览(*root, r, 预览种类(rec));
    if (rec.收尾 == 结局::演示过关 || rec.一大波自转黑夜) 加演示部件(*root);
    return root;
}

std::unique_ptr<eng::Node> 构建测试关卡(测试关卡::种类 k, const eng::ResourceRegistry& r) {
    auto root = std::make_unique<测试关卡>(k);
    root->白天 = k != 测试关卡::种类::夜晚;
    // The bar's holder shows at second 5; the bar inside it stays hidden.
    搭建战斗场景(*root, {root->name(), true, true});
    布置测试卡牌(*root, r);
    return root;
}
} // namespace

void 注册关卡场景(eng::ResourceRegistry& r) {
    for (const auto* 表 : {&冒险第一章(), &冒险第二章(), &小游戏关卡(), &演示关卡表()})
        for (const 关卡记录& rec : *表) r.add(rec.场景路径, [&rec, &r] { return 构建(rec, r); });
    const 关卡记录& endless = 无尽关卡记录();
    r.add(endless.场景路径, [&endless, &r] { return 构建(endless, r); });
    for (auto k : {测试关卡::种类::整活, 测试关卡::种类::白天, 测试关卡::种类::夜晚})
        r.add(std::string("资源/关卡/") + 测试关卡::根名(k), [k, &r] { return 构建测试关卡(k, r); });
}
