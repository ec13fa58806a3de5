/*
 * Drives an evolution cell through its levels from one table: _格子升级 stores a level and loads its
 * price, tip and stars, and a press pays that price and moves on to the next. The first purchase
 * differs, handing a new plant to _替换本体 instead.
 */
#include "game/cards/父进化格子.h"

#include "engine/ui/Label.h"
#include "game/plants/父植物.h"

namespace {
void set_shown(eng::Node* n, bool v) {
    if (auto* n2 = dynamic_cast<eng::Node2D*>(n)) n2->set_visible(v);
}
} // namespace

void 父进化格子::on_ready() {
    进化格子基类::on_ready();
    _显示提示(false);
    _格子升级(格子等级);
}

void 父进化格子::_格子升级(const std::string& 等级) {
    格子等级 = 等级;
    // The level table: lock, stars shown or not (星1 and 星2 stay as they are while not bought).
    struct 行 {
        const char* 等级;
        bool 星1, 星2;
        int 父进化格子::*价格;
        std::string 父进化格子::*介绍;
    };
    static const 行 表[] = {
        {"未购买", false, false, &父进化格子::未购买价格, &父进化格子::未购买技能介绍},
        {"已购买", false, false, &父进化格子::已购买价格, &父进化格子::已购买技能介绍},
        {"进阶一级", true, false, &父进化格子::进阶一级价格, &父进化格子::进阶一级技能介绍},
        {"进阶二级", true, true, nullptr, nullptr},
    };
    const 行* 这行 = nullptr;
    for (const 行& r : 表)
        if (等级 == r.等级) 这行 = &r;
    if (!这行) return;
    const bool 已买 = 等级 != "未购买";
    set_shown(get_node_or_null("进化格子按钮/锁"), !已买);
    set_shown(get_node_or_null("进化格子按钮/星级"), 已买);
    if (已买) {
        set_shown(get_node_or_null("进化格子按钮/星级/星1"), 这行->星1);
        set_shown(get_node_or_null("进化格子按钮/星级/星2"), 这行->星2);
    }
    // 进阶二级 has null entries, so its price becomes 0, which the press handler takes as nothing left
    // to buy.
    价格 = 这行->价格 ? this->*(这行->价格) : 0;
    技能介绍 = 这行->介绍 ? this->*(这行->介绍) : "已满级";
    if (auto* l = get<eng::Label>("提示/说明")) l->set_text(技能介绍);
    _写价格();
}

void 父进化格子::_on_进化格子按钮_pressed() {
    Mk* m = mk();
    if (!m || (不可用() && 不可用()->visible())) return;
    // The overlay only follows its clock, so the sun is compared again here; 100 sun covers a
    // price of 100.
    if (价格 == 0 || 价格 > m->阳光值) return;
    if (格子等级 == "未购买") {
        // The evolved plant is found before anything is paid.
        std::unique_ptr<eng::Node> 物 = 进化植物.路径.empty() ? nullptr : m->实例化(进化植物);
        if (!dynamic_cast<父植物*>(物.get())) {
            报告无结果(name() + " " + (进化植物.路径.empty() ? "(没有进化植物)" : 进化植物.路径));
            return;
        }
        m->阳光值 -= 价格;
        _替换本体(std::unique_ptr<父植物>(static_cast<父植物*>(物.release())), false);
    } else if (格子等级 == "已购买") {
        // Paid before _格子升级, which overwrites 价格 with the next level's price.
        m->阳光值 -= 价格;
        _格子升级("进阶一级");
    } else if (格子等级 == "进阶一级") {
        m->阳光值 -= 价格;
        _格子升级("进阶二级");
    }
}
