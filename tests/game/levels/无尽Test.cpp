// The endless level: rounds of six waves that grow with the round counter, the round end back to
// card choice, the sun carried over, and a horde of hundreds spread over its second.
#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "game/battle/mk.h"
#include "game/battle/父游戏场景.h"
#include "game/levels/无尽关卡.h"
#include "tools/battle/跑测.h"

namespace {

using nlohmann::json;

跑测::场景 无尽(json extra) {
    json j = {{"level", "endless"}, {"spawn", "remove"}};
    j.update(extra);
    return 跑测::读场景(j);
}

TEST(无尽, FiveRoundsGrowAndEachEndsOnItsEmptyLawn) {
    跑测::战斗 b(无尽({{"rounds", 5}, {"log_calls", true}}));
    b.跑完();
    const json r = b.结果();
    const json& l = r["level"];
    EXPECT_EQ(l["outcome"], "rounds");
    ASSERT_EQ(l["rounds"].size(), 5u);
    const int calls[] = {42, 51, 77, 103, 113};
    for (int i = 0; i < 5; ++i) {
        const json& round = l["rounds"][i];
        EXPECT_EQ(round["round"], i);
        EXPECT_EQ(round["calls"], calls[i]) << i;
        EXPECT_EQ(round["advanced_at"], json({27, 38, 49, 62, 77})) << i;
        EXPECT_EQ(round["end_second"], 98) << i;
        if (i > 0) EXPECT_TRUE(round["day"]) << i;
        // Wave 5's two groups and the horde of wave 6, in the round's own seconds.
        std::set<double> w5, horde;
        for (auto& c : r["call_log"]) {
            if (c["wave"] == 5) w5.insert(c["second"].get<double>());
            if (c["wave"] == 6 && c["key"] != "旗帜僵尸") horde.insert(c["second"].get<double>());
        }
        EXPECT_EQ(w5, (std::set<double>{66, 76}));
        EXPECT_EQ(horde, std::set<double>{91});
    }
    auto* label = b.场景节点()->get<eng::Label>("关卡名/无尽模式轮数/轮数");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "5");
    EXPECT_TRUE(label->is_visible_in_tree());
    // Round 10 makes 173 calls.
    int n = 0;
    for (int w = 1; w <= 6; ++w) n += static_cast<int>(无尽组(w, true, 10).size() + 无尽组(w, false, 10).size());
    EXPECT_EQ(n, 173);
}

TEST(无尽, TheSunCarriesOverAndARestartIsRoundZero) {
    跑测::战斗 b(无尽({{"rounds", 2}}));
    父游戏场景* s = b.场景节点();
    EXPECT_EQ(mk()->阳光值, 无尽关卡记录().阳光值初始);
    // Round 0 ends: 275 sun then is 275 when round 1 starts.
    while (s->游戏进程 != "选卡") ASSERT_TRUE(b.步());
    mk()->阳光值 = 275;
    while (s->游戏进程 != "开始游戏") ASSERT_TRUE(b.步());
    EXPECT_EQ(s->轮数, 1);
    EXPECT_EQ(mk()->阳光值, 275);
    EXPECT_TRUE(s->白天);

    跑测::战斗 again(无尽({{"from_round", 3}, {"seconds", 5}}));
    s = again.场景节点();
    EXPECT_EQ(s->轮数, 3);
    again.跑完();
    s->_on_重新开始按钮_button_up();
    again.tree().step();
    auto* fresh = again.场景节点();
    ASSERT_NE(fresh, s);
    EXPECT_EQ(fresh->轮数, 0);
    EXPECT_EQ(fresh->get<eng::Label>("关卡名/无尽模式轮数/轮数")->text(), "0");
}

// Round 60's horde is 600 calls in one tick: they go out over the frames of that second, in call
// order, never more than 100 enemies a frame; the enemies reaching the house are taken off and
// the round ends once the lawn is empty.
TEST(无尽, AHordeOfSixHundredSpreadsOverItsSecond) {
    跑测::战斗 b(无尽({{"from_round", 60}, {"rounds", 1}, {"spawn", true}, {"stop_at_house", "remove"},
                       {"log_calls", true}, {"time_scale", 2}}));
    父游戏场景* s = b.场景节点();
    eng::Node* holder = s->find_child_named("僵尸");
    int 本帧 = 0, 最多 = 0;
    holder->child_entered_tree.connect([&](eng::Node*) { ++本帧; }, holder);
    while (b.步()) {
        最多 = std::max(最多, 本帧);
        本帧 = 0;
    }
    EXPECT_LE(最多, 100);
    const json r = b.结果();
    EXPECT_EQ(r["level"]["outcome"], "rounds");
    std::vector<std::string> keys;
    for (auto& c : r["call_log"])
        if (c["wave"] == 6) {
            keys.push_back(c["key"]);
            EXPECT_EQ(c["made"], 1) << c["key"];
        }
    ASSERT_EQ(keys.size(), 601u);
    EXPECT_EQ(keys[0], "旗帜僵尸");
    const std::vector<std::string> S10 = 无尽组(6, false, 1);
    for (size_t i = 1; i < keys.size(); ++i) ASSERT_EQ(keys[i], S10[(i - 1) % S10.size()]) << i;
    EXPECT_GE(r["max_enemies"].get<int>(), 600);
    EXPECT_GT(r["removed_at_house"].get<int>(), 600);
    EXPECT_FALSE(r["house_reached"]);
}

} // namespace
