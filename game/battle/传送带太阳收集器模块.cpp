/*
 * Deals cards from named lists onto a belt. Setup copies the chosen list, finds the holder and
 * hooks the timer; after that each tick runs through one gate, draws a name, builds its preview
 * card and moves it onto the belt. The lists are shared by every belt and never change, while the
 * started flag and the names already reported belong to one belt.
 */
#include "game/battle/传送带太阳收集器模块.h"

#include <cstdio>
#include <map>

#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/ui/Label.h"
#include "game/battle/mk.h"

namespace {
using 列 = std::vector<std::string>;

列 卡(std::initializer_list<const char*> 名) {
    列 out;
    for (const char* n : 名) out.push_back(std::string(n) + "卡牌");
    return out;
}

// Takes its first list by value, so 新植物 stays whole and can serve two of the entries below.
列 接(列 a, const 列& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::map<std::string, 列>& 表() {
    static const std::map<std::string, 列> t = [] {
        const 列 新植物 = 卡({"双发射手坚果", "保龄球射手", "双发寒冰坚果", "坚果小喷菇", "三发射手", "豌豆小喷菇", "樱花炸弹",
                             "绯樱土豆雷", "辣椒土豆雷", "小喷豌豆射手", "忧郁杨桃", "杨桃小喷菇", "毁灭菇射手",
                             "寒冰机枪大喷菇", "魅惑菇猫尾草"});
        const 列 原版 = 卡({"豌豆射手", "向日葵", "小喷菇", "咖啡豆", "阳光菇", "坚果", "樱桃炸弹", "大喷菇", "土豆雷",
                           "寒冰射手", "火爆辣椒", "杨桃", "墓碑吞噬者", "双子向日葵", "猫尾草"});
        std::map<std::string, 列> m;
        m["所有卡牌"] = 接(新植物, 原版);
        m["原版卡牌"] = 原版;
        m["新植物卡牌"] = 接(新植物, 卡({"樱桃保龄球射手"}));
        m["保龄球家族"] = 卡({"保龄球射手", "樱桃保龄球射手"});
        m["土豆雷家族"] = 卡({"绯樱土豆雷", "辣椒土豆雷", "土豆雷"});
        // Repeats are weights: 咖啡豆 fills 6 of the 12 places here, so about half the draws give it.
        m["蘑菇家族"] = 卡({"坚果小喷菇", "豌豆小喷菇", "杨桃小喷菇", "小喷菇", "寒冰机枪大喷菇", "大喷菇", "咖啡豆", "咖啡豆",
                           "咖啡豆", "咖啡豆", "咖啡豆", "咖啡豆"});
        m["杨桃家族"] = 卡({"杨桃", "杨桃小喷菇", "忧郁杨桃"});
        m["毁灭菇家族"] = 卡({"毁灭菇射手", "双子向日葵"});
        m["坚果吞噬者"] = 卡({"双子向日葵", "坚果吞噬者", "坚果吞噬者", "坚果吞噬者"});
        m["附属植物"] = 卡({"向日葵", "双子向日葵", "豌豆射手", "寒冰射手", "猫尾草", "小喷菇", "阳光菇", "坚果", "火爆辣椒",
                           "土豆雷", "咖啡豆"});
        return m;
    }();
    return t;
}
} // namespace

// An unknown name gets the static empty list, so the returned reference stays valid in either
// case.
const std::vector<std::string>& 传送带太阳收集器模块::列表(const std::string& 范围) {
    static const 列 none;
    auto it = 表().find(范围);
    return it == 表().end() ? none : it->second;
}

void 传送带太阳收集器模块::on_ready() {
    卡牌列表 = 列表(卡牌范围);
    if (!卡牌.get()) 卡牌 = eng::Ref<eng::Node>(get_node_or_null("传送带蒙板遮罩/卡牌"));
    if (auto* t = get<eng::Timer>("生成卡牌时钟")) t->timeout.connect([this] { _on_生成卡牌时钟_timeout(); }, this);
}

void 传送带太阳收集器模块::on_process(double) {
    if (auto* l = get<eng::Label>("阳光值"); l && mk()) l->set_text(std::to_string(mk()->阳光值));
}

void 传送带太阳收集器模块::_on_生成卡牌时钟_timeout() {
    Mk* m = mk();
    auto* s = m ? m->场景状态() : nullptr;
    // A latch: once set here it stays set, whatever 游戏进程 says later.
    if (s && s->游戏进程 == "开始游戏") 开始出卡 = true;
    eng::Node* holder = 卡牌.get();
    // A tick that finds the belt full is dropped, not saved up. The empty-list test must come
    // before the draw, which needs at least one entry to index.
    if (!开始出卡 || !holder || !m || 卡牌列表.empty() || holder->child_count() >= 卡牌上限) return;
    const std::string& 名 = 卡牌列表[tree()->rng().index(卡牌列表.size())];
    auto card = m->合成卡牌结果预览(名);
    if (!card) card = m->原版卡牌预览(名);
    if (!card) {
        // insert reports true just the first time, so a name without a card is printed once while
        // its later draws pass silently.
        if (未出卡_.insert(名).second) std::printf("传送带: 还没有 %s，这次不出卡\n", 名.c_str());
        return;
    }
    // It enters under the belt module, then moves onto the belt at the placement point.
    eng::Node* c = add_child(std::move(card));
    c->reparent(holder, false);
    auto* c2 = dynamic_cast<eng::Node2D*>(c);
    if (auto* at = get<eng::Node2D>("出卡位置"); c2 && at) c2->set_global_position(at->global_position());
    if (auto* price = c->get<eng::Node2D>("价格")) price->hide();
}
