#include "game/battle/Mk价格与墓碑.h"

#include "game/battle/mk.h"

namespace {
void remove_all(std::string& s, const std::string& word) {
    for (size_t at = s.find(word); at != std::string::npos; at = s.find(word)) s.erase(at, word.size());
}
} // namespace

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
    eng::Node* 障碍 = holder ? 散落的障碍物(static_cast<Mk&>(*this), 格子) : nullptr;
    if (!障碍) return false;
    障碍->reparent(holder);
    return true;
}
