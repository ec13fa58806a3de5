// Adventure chapter 2 on the wave runner: the calls of every wave, the fixed spawns at their places in
// the call order, and the day and night of the huge wave, played through the battle runner.
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "game/battle/出怪.h"
#include "game/battle/父游戏场景.h"
#include "game/levels/关卡表.h"
#include "tools/battle/跑测.h"

namespace {

using nlohmann::json;

json 跑关卡(const char* level, json extra = json::object()) {
    json j = {{"level", level}, {"spawn", "remove"}, {"log_calls", true}};
    j.update(extra);
    return 跑测::跑(跑测::读场景(j));
}

std::vector<int> 每波(const json& r) {
    std::vector<int> out;
    for (auto& w : r["level"]["waves"]) out.push_back(w["calls"]);
    return out;
}

TEST(第二章, CallsPerWaveAndTheFixedSpawnsOfEachLevel) {
    struct Fixed {
        double second;
        std::string key, row;
    };
    struct Case {
        const char* level;
        std::vector<int> calls;
        std::vector<Fixed> fixed;
    };
    const std::vector<Fixed> 三 = {{21, "潜水艇僵尸", "4"}, {51, "潜水艇僵尸", "3"}, {107, "潜水艇僵尸", "4"}};
    const Case cases[] = {
        {"2-1", {3, 3, 5, 5, 5, 4, 17, 17, 15}, {}},
        {"2-2", {3, 3, 5, 5, 5, 4, 17, 17, 15}, {}},
        {"2-3", {4, 3, 5, 5, 5, 4, 18, 18, 16}, 三},
        {"2-4", {4, 3, 5, 5, 5, 4, 18, 18, 16}, {}},
        {"2-5", {6, 5, 7, 7, 7, 6, 20, 20, 17},
         {{26, "野生寒冰菇", "2"}, {26, "潜水艇僵尸", "4"}, {51, "潜水艇僵尸", "3"}, {107, "潜水艇僵尸", "4"}}},
    };
    for (const Case& c : cases) {
        auto r = 跑关卡(c.level);
        EXPECT_EQ(每波(r), c.calls) << c.level;
        std::vector<Fixed> fixed;
        for (auto& call : r["call_log"])
            if (call.contains("row")) {
                fixed.push_back({call["second"], call["key"], call["row"]});
                EXPECT_EQ(call["x"], call["key"] == "野生寒冰菇" ? 616 : 578) << c.level;
            }
        ASSERT_EQ(fixed.size(), c.fixed.size()) << c.level;
        for (size_t i = 0; i < fixed.size(); ++i) {
            EXPECT_EQ(fixed[i].second, c.fixed[i].second) << c.level << " " << i;
            EXPECT_EQ(fixed[i].key, c.fixed[i].key) << c.level << " " << i;
            EXPECT_EQ(fixed[i].row, c.fixed[i].row) << c.level << " " << i;
        }
        // A living fixed spawn would hold every wave; taken off, the level wins on its empty lawn.
        EXPECT_EQ(r["level"]["outcome"], "win") << c.level;
        EXPECT_EQ(r["level"]["win_second"], 133) << c.level;
    }
}

// The same list at each place of 2-3 and 2-4 but three: there 2-4 closes with the magic zombie.
TEST(第二章, TwoFourMovesTheMagicZombieToTheEndOfThreeLists) {
    const 关卡记录& a = *查关卡("2-3");
    const 关卡记录& b = *查关卡("2-4");
    EXPECT_EQ(查关卡("2-2")->波次[6].A, 查关卡("2-1")->波次[6].A);
    EXPECT_TRUE(a.黄昏 && a.白天);
    EXPECT_TRUE(!b.黄昏 && !b.白天);
    int moved = 0;
    for (size_t w = 0; w < 9; ++w)
        for (bool A : {true, false}) {
            const auto& la = A ? a.波次[w].A : a.波次[w].B;
            const auto& lb = A ? b.波次[w].A : b.波次[w].B;
            if (la == lb) continue;
            ++moved;
            EXPECT_EQ(lb.back(), "魔法尸") << w + 1 << A;
            EXPECT_EQ(lb[lb.size() - 2], "小推车小鬼僵尸") << w + 1 << A;
            EXPECT_EQ(std::count(lb.begin(), lb.end(), "魔法尸"), 1);
        }
    EXPECT_EQ(moved, 3);
    for (auto& w : b.波次) EXPECT_TRUE(w.定点A.empty() && w.定点B.empty());
}

// Group B of 2-5's wave 1 in call order, the two fixed spawns between the cart imp and the dolphin;
// under the multiplier a fixed spawn stays one enemy while the multiplied kinds grow.
TEST(第二章, FixedSpawnsKeepTheirPlaceAndAreNeverMultiplied) {
    const json r = 跑关卡("2-5", {{"multiplier", 3}, {"seconds", 27}});
    std::vector<std::string> at26;
    for (auto& c : r["call_log"])
        if (c["second"] == 26) at26.push_back(c["key"]);
    EXPECT_EQ(at26, (std::vector<std::string>{"胡子僵尸", "魔法尸", "小推车小鬼僵尸", "野生寒冰菇", "潜水艇僵尸",
                                              "海豚潜水僵尸"}));

    // 2-1's wave 3 group B at battle second 48: three cone zombies, one nut shield, one cart imp
    // (a kind not built yet makes none).
    跑测::战斗 b(跑测::读场景({{"level", "2-1"}, {"spawn", "remove"}, {"log_calls", true}, {"multiplier", 3}, {"seconds", 49}}));
    b.跑完();
    auto 已建 = [&](const std::string& k) { return b.tree().resources().has(出怪模块::随机模板(k)); };
    auto 定建 = [&](const std::string& k) { return b.tree().resources().has(出怪模块::固定模板(k)); };
    std::vector<std::pair<std::string, int>> group;
    const json r21 = b.结果();
    for (auto& c : r21["call_log"])
        if (c["second"] == 48) group.push_back({c["key"], c["made"]});
    ASSERT_EQ(group.size(), 3u);
    EXPECT_EQ(group[0], (std::pair<std::string, int>{"路障僵尸", 3}));
    EXPECT_EQ(group[1], (std::pair<std::string, int>{"坚果盾僵尸", 1}));
    EXPECT_EQ(group[2], (std::pair<std::string, int>{"小推车小鬼僵尸", 已建("小推车小鬼僵尸") ? 1 : 0}));
    for (auto& c : r["call_log"])
        if (c.contains("row")) EXPECT_EQ(c["made"], 定建(c["key"]) ? 1 : 0) << c["key"];
}

TEST(第二章, TheHugeWaveBringsNightToDuskLevelsAndDayToDawnLevels) {
    for (const char* level : {"2-1", "2-2", "2-3", "2-4", "2-5"}) {
        const bool dawn = std::string(level) == "2-2" || std::string(level) == "2-4";
        跑测::战斗 b(跑测::读场景({{"level", level}, {"spawn", "remove"}, {"seconds", 50.5}}));
        while (b.战斗秒数() < 49.5) b.步();
        父游戏场景* s = b.场景节点();
        EXPECT_EQ(s->白天, !dawn) << level;
        EXPECT_EQ(s->行数类型, "6");
        EXPECT_EQ(s->行3类型, "水路");
        EXPECT_EQ(s->行4类型, "水路");
        EXPECT_EQ(s->行5类型, "陆路");
        EXPECT_EQ(s->name(), 查关卡(level)->根名);
        b.跑完();  // tick 50: the huge-wave slot
        auto l = b.结果()["level"];
        EXPECT_EQ(l["day"], dawn) << level;
        EXPECT_EQ(l["stage"], "夜晚") << level;
    }
}

} // namespace
