/*
 * Looks up plant prices in a fixed table, tests and tidies the obstacles of lawn cells, and
 * scatters tombstones over the lawn. The non-static methods that need settings, lawn, templates or
 * tree cast `this` to Mk, so they are valid only on an object that really is an Mk. The random
 * generators share one loop, which draws cells, passes over occupied ones with the same obstacle
 * test, and hands each accepted cell to the single-tombstone method.
 */
#include "game/battle/Mk价格与墓碑.h"

#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"
#include "game/battle/mk.h"
#include "game/battle/草坪几何.h"

namespace {
// Searches from the start after every erase, so a match formed by the joined halves goes too:
// removing "ab" from "aabb" leaves nothing. `word` must not be empty, since an empty match would
// never run out.
void remove_all(std::string& s, const std::string& word) {
    for (size_t at = s.find(word); at != std::string::npos; at = s.find(word)) s.erase(at, word.size());
}
} // namespace

// Built on the first call and shared by later ones, so the returned reference stays valid.
const std::map<std::string, int>& Mk价格与墓碑::价格表() {
    // Unlisted names cost 0: 水兵菇, 花盆, every shovel.
    static const std::map<std::string, int> 表 = {
        {"向日葵", 50},         {"豌豆射手", 100},      {"樱桃炸弹", 150},     {"坚果", 50},
        {"土豆雷", 25},         {"寒冰射手", 175},      {"大嘴花", 150},       {"双发射手", 200},
        {"小喷菇", 0},          {"阳光菇", 25},         {"大喷菇", 75},        {"墓碑吞噬者", 75},
        {"魅惑菇", 75},         {"胆小菇", 25},         {"寒冰菇", 75},        {"毁灭菇", 125},
        {"睡莲", 25},           {"倭瓜", 50},           {"窝瓜", 50},          {"火爆辣椒", 125},
        {"杨桃", 125},          {"咖啡豆", 50},         {"忧郁菇", 150},       {"叶子", 0},
        {"双子向日葵", 100},    {"草卷", 0},            {"缠绕水草", 25},      {"荷叶", 25},
        {"猫尾草", 225},        {"双发射手坚果", 225},  {"保龄球射手", 175},   {"双发寒冰坚果", 275},
        {"坚果小喷菇", 25},     {"三发射手", 225},      {"豌豆小喷菇", 25},    {"樱花炸弹", 225},
        {"绯樱土豆雷", 200},    {"辣椒土豆雷", 150},    {"小喷豌豆射手", 50},  {"忧郁杨桃", 200},
        {"毁灭菇射手", 50},     {"寒冰机枪大喷菇", 200}, {"樱桃保龄球射手", 225}, {"魅惑菇猫尾草", 300},
        {"杨桃小喷菇", 25},     {"植物机甲", 300},      {"坚果吞噬者", 100},   {"咖啡豆荷叶", 50},
        {"阳光菇荷叶", 0},      {"路灯花", 25},         {"路灯花荷叶", 25},    {"忧郁菇荷叶", 150},
        {"水兵菇土豆雷", 25},   {"魅惑寒冰菇", 150},    {"水兵菇窝瓜", 50},    {"机枪射手", 250},
        {"辣椒机枪射手", 300},  {"寒冰三发射手", 250},  {"寒冰机枪射手", 350}, {"庆典盲盒", 160},
        {"枝合向日葵", 100},    {"模仿者", 75},         {"野生寒冰菇", 500},
    };
    return 表;
}

// The name is taken by value because it is edited here: "迷你向日葵" becomes "向日葵" and costs 50.
int Mk价格与墓碑::植物价格(std::string 植物名) {
    remove_all(植物名, "迷你");
    auto it = 价格表().find(植物名);
    return it == 价格表().end() ? 0 : it->second;
}

// --- obstacles ---

namespace {
/// The first child of the cell, other than its holder, whose name holds "障碍物".
eng::Node* 散落的障碍物(const Mk& m, eng::Node* 格子) {
    for (auto& c : 格子->children())
        if (c->name() != "障碍物" && m.查找文本(c->name(), "障碍物")) return c.get();
    return nullptr;
}
} // namespace

bool Mk价格与墓碑::判断草地格子里有障碍物(eng::Node* 格子) {
    if (!格子) return false;
    eng::Node* holder = 格子->find_child_named("障碍物");
    if (holder && holder->child_count()) return true;
    return 散落的障碍物(static_cast<Mk&>(*this), 格子) != nullptr;
}

bool Mk价格与墓碑::把草地格子里的障碍物校正父节点(eng::Node* 格子) {
    eng::Node* holder = 格子 ? 格子->find_child_named("障碍物") : nullptr;
    // The search ends before anything moves, so the cell's child list does not change under its
    // loop. One call moves one obstacle at most.
    eng::Node* 障碍 = holder ? 散落的障碍物(static_cast<Mk&>(*this), 格子) : nullptr;
    if (!障碍) return false;
    障碍->reparent(holder);
    return true;
}

void Mk价格与墓碑::随机限制障碍物数量() {
    Mk& m = static_cast<Mk&>(*this);
    auto 保留 = 设定数量(m.障碍物数量);
    if (!保留 || !m.tree()) return;
    // Counts members from 1: with position 3 the setting is 3, so the first three stay and the
    // fourth onward are freed. Position 2 gives 0 and frees them all.
    int n = 0;
    for (eng::Node* 障碍 : m.tree()->get_nodes_in_group("障碍物"))
        if (++n > *保留) 障碍->queue_free();
}

// --- tombstones ---

std::optional<int> Mk价格与墓碑::设定数量(std::optional<int> 位置) {
    static const int 数量[] = {6, 0, 3, 9};
    if (!位置 || *位置 < 1 || *位置 > 4) return std::nullopt;
    return 数量[*位置 - 1];
}

bool Mk价格与墓碑::随机位置生成11个随机墓碑() {
    // A level may ask before the difficulty slider has ever been shown: position 1 then.
    return 生成随机墓碑(设定数量(static_cast<Mk&>(*this).墓碑数量).value_or(6), 5, 9);
}

bool Mk价格与墓碑::随机位置生成35个随机墓碑() { return 生成随机墓碑(35, 2, 8); }
bool Mk价格与墓碑::随机位置生成45个随机墓碑() { return 生成随机墓碑(45, 1, 9); }

bool Mk价格与墓碑::生成随机墓碑(int 目标, int 左列, int 右列) {
    Mk& m = static_cast<Mk&>(*this);
    m.音效播放(m.出土音效);
    eng::Node* 草地 = m.草地.get();
    if (!草地 || !m.tree()) return false;
    eng::Random& rng = m.tree()->rng();
    int 已放 = 0;
    for (int 次 = 0; 次 < 88; ++次) {
        // Rows are drawn from 0 and named from 1, while columns are passed on as drawn.
        const int 行 = static_cast<int>(rng.randi_range(0, 4));
        const int 列 = static_cast<int>(rng.randi_range(左列, 右列));
        eng::Node* 格 = 草地->find_child_named(草坪几何::cell_name(行 + 1, 列));
        // A missing or occupied cell still uses up one of the 88 tries, and the same cell can be
        // drawn again.
        if (!格) continue;
        eng::Node* 墓碑 = 格->find_child_named("墓碑");
        if ((墓碑 && 墓碑->child_count()) || 判断草地格子里有障碍物(格)) continue;
        // With a target of 0 nothing is placed: the first free cell ends the loop with true,
        // because 0 >= 0.
        if (目标 != 0) {
            固定位置生成1个随机墓碑(格);
            ++已放;
        }
        if (已放 >= 目标) return true;
    }
    return false;
}

void Mk价格与墓碑::固定位置生成1个随机墓碑(eng::Node* 格) {
    Mk& m = static_cast<Mk&>(*this);
    eng::Node* 容器 = 格 ? 格->find_child_named("墓碑") : nullptr;
    if (!容器 || !m.tree()) return;
    const 场景模板* 模板[] = {&m.墓碑1, &m.墓碑2, &m.墓碑3, &m.墓碑4, &m.墓碑5};
    auto made = m.实例化(*模板[m.tree()->rng().randi_range(1, 5) - 1]);
    auto* 碑 = dynamic_cast<eng::Node2D*>(made.get());
    if (!碑 || 容器->child_count()) return;
    // Ownership goes to the holder here; `碑` still points at the same node. The global position is
    // set afterwards, once the node has its parent.
    容器->add_child(std::move(made));
    auto* f = dynamic_cast<战场对象*>(碑);
    if (f)
        if (auto* cf = dynamic_cast<战场对象*>(格)) f->行数 = cf->行数;
    if (auto* 点 = 格->get<eng::Node2D>("种植位置")) 碑->set_global_position(点->global_position());
}
