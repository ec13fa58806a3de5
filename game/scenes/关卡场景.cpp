#include "game/scenes/关卡场景.h"

#include <algorithm>
#include <set>

#include "engine/core/Resources.h"
#include "game/battle/出怪.h"
#include "game/levels/波次关卡.h"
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

std::unique_ptr<eng::Node> 构建(const 关卡记录& rec, const eng::ResourceRegistry& r) {
    auto root = std::make_unique<波次关卡>(rec);
    搭建战斗场景(*root, {rec.名称, rec.黄昏, rec.显示进度条容器});
    // The adventure starts with the pea shooter; its level buttons hand out the other cards.
    static const std::set<std::string> 起始解锁 = {"豌豆射手"};
    卡牌模板::摆放测试卡牌库(*root, &起始解锁);
    添加僵尸预览(*root, r, 预览种类(rec));
    return root;
}
} // namespace

void 注册关卡场景(eng::ResourceRegistry& r) {
    for (const 关卡记录& rec : 冒险第一章()) r.add(rec.场景路径, [&rec, &r] { return 构建(rec, r); });
}
