/*
 * Plays short battles from JSON and checks what the planting side reports: cards, sowings, sun and
 * tombstones. The text passes through 跑测::读场景, which throws std::runtime_error on a bad field, and
 * 跑测::跑 turns the scenario into a result JSON. Two checks build a 跑测::战斗 without stepping it,
 * because they concern what has to happen while the battle opens.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/battle/mk.h"
#include "tools/battle/跑测.h"

namespace {

using nlohmann::json;

json 跑(const char* text) {
    json r = 跑测::跑(跑测::读场景(json::parse(text)));
    // Wall time is real elapsed time and differs between runs, so it has to go before two results
    // are compared whole.
    r.erase("wall_time_s");
    return r;
}

TEST(种植段, APeashooterChosenAndSownIsPaidAndItsCardCools) {
    auto path = (std::filesystem::path(__FILE__).parent_path() / "../../../scenarios/种一株豌豆射手.json").string();
    auto s = 跑测::读场景文件(path);
    json r = 跑测::跑(s);
    r.erase("wall_time_s");
    EXPECT_EQ(r["sun"], 100);
    ASSERT_EQ(r["plants"].size(), 1u);
    EXPECT_EQ(r["plants"][0]["name"], "豌豆射手");
    EXPECT_EQ(r["plants"][0]["row"], "2");
    EXPECT_EQ(r["plants"][0]["column"], 3);
    EXPECT_EQ(r["plants"][0]["max_hp"], 300);
    EXPECT_EQ(r["plants"][0]["mini"], nullptr);
    ASSERT_EQ(r["cards"].size(), 1u);
    EXPECT_EQ(r["cards"][0]["name"], "豌豆射手卡牌");
    EXPECT_EQ(r["cards"][0]["price"], 100);
    EXPECT_FALSE(r["cards"][0]["ready"]);
    EXPECT_GT(r["cards"][0]["cooldown"], 0);
    ASSERT_EQ(r["sowings"].size(), 1u);
    EXPECT_EQ(r["sowings"][0]["result"], "planted");
    EXPECT_EQ(r["sowings"][0]["frame"], 122);  // the card at second 2 (frame 121), the cell the next
    EXPECT_EQ(r["sowings"][0]["tip"], nullptr);
    json again = 跑测::跑(s);
    again.erase("wall_time_s");
    EXPECT_EQ(r, again);
}

TEST(种植段, EachSowingSaysWhatBecameOfIt) {
    // A card may be named with or without its 卡牌 ending: 寒冰射手 sows the card chosen as 寒冰射手卡牌.
    json r = 跑(R"({"sun": 150, "seconds": 4, "cards": ["豌豆射手", "寒冰射手卡牌"],
                  "sow": [{"card": "豌豆射手", "row": 1, "column": 1, "second": 1},
                          {"card": "豌豆射手", "row": 1, "column": 2, "second": 1.5},
                          {"card": "寒冰射手", "row": 1, "column": 3, "second": 2},
                          {"card": "双发射手", "row": 1, "column": 4, "second": 2.5}]})");
    ASSERT_EQ(r["sowings"].size(), 4u) << r.dump();
    struct Want { const char* result; json tip; };
    // 150 sun pays 100 for the first sowing. The press at 1.5 s finds that card still cooling, the
    // third card costs more than the 50 left, and the fourth was not among the chosen cards. Only
    // the refusal for sun carries a tip.
    const Want want[] = {{"planted", nullptr}, {"not taken", nullptr}, {"refused", "阳光不足,无法种植"}, {"not taken", nullptr}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(r["sowings"][i]["result"], want[i].result) << i;
        EXPECT_EQ(r["sowings"][i]["tip"], want[i].tip) << i;
    }
    EXPECT_EQ(r["sun"], 50);
    ASSERT_EQ(r["cards"].size(), 2u);
    EXPECT_EQ(r["cards"][1]["name"], "寒冰射手卡牌");
    // A refused sowing starts no cooldown, so the card stays ready and is merely too dear for 50
    // sun.
    EXPECT_FALSE(r["cards"][1]["can_pick"]);
    EXPECT_TRUE(r["cards"][1]["ready"]);
}

TEST(种植段, UnlockedFusedCardsCanBeChosen) {
    // 保龄球射手 is not in the unlock list, so it is left out without an exception and one card
    // remains.
    json r = 跑(R"({"seconds": 1, "unlock": ["三发射手卡牌"], "cards": ["三发射手", "保龄球射手"]})");
    ASSERT_EQ(r["cards"].size(), 1u) << "a locked card takes no press";
    EXPECT_EQ(r["cards"][0]["name"], "三发射手卡牌");
    EXPECT_EQ(r["cards"][0]["price"], 225);
}

TEST(种植段, TombstonesRiseAtTheStartAsTheSettingSays) {
    json r = 跑(R"({"seconds": 1, "tombstone_variant": 45})");
    EXPECT_GT(r["tombstones"].size(), 0u);
    EXPECT_LE(r["tombstones"].size(), 45u);
    for (auto& t : r["tombstones"]) {
        // Frame 0 means the tombstones stand before the first step.
        EXPECT_EQ(t["frame"], 0);
        EXPECT_GE(t["row"], 1);
        EXPECT_LE(t["row"], 5);
    }
    EXPECT_TRUE(跑(R"({"seconds": 1, "tombstone_variant": 11, "tombstone_setting": 2})")["tombstones"].empty());
    // The variant stays 11 while the setting goes from 2 to 4, so the change from none to nine
    // comes from the setting alone.
    json eleven = 跑(R"({"seconds": 1, "tombstone_variant": 11, "tombstone_setting": 4})");
    EXPECT_EQ(eleven["tombstones"].size(), 9u);
    for (auto& t : eleven["tombstones"]) EXPECT_GE(t["column"], 5);
}

TEST(种植段, BadPlantingFieldsAreRefused) {
    // Each text breaks one rule: a wrong type, an absent card, a row past 5, a negative time, or a
    // number outside the accepted values.
    for (const char* text : {R"({"cards": "豌豆射手"})", R"({"cards": [1]})", R"({"sow": [{"row": 1, "column": 1}]})",
                             R"({"sow": [{"card": "豌豆射手", "row": 6, "column": 1}]})",
                             R"({"sow": [{"card": "豌豆射手", "row": 1, "column": 1, "second": -1}]})",
                             R"({"tombstone_variant": 12})", R"({"tombstone_setting": 5})", R"({"obstacle_setting": 0})"})
        EXPECT_THROW(跑测::读场景(json::parse(text)), std::runtime_error) << text;
    // An unknown card name must stop the battle from being built, unlike a locked card, which is
    // passed over.
    EXPECT_THROW(跑测::战斗 b(跑测::读场景(json::parse(R"({"cards": ["没有这种植物"]})"))), std::runtime_error);
}

TEST(种植段, TheSettingsReachMkBeforeTheLevelOpens) {
    // No frame is stepped here, so both numbers must have reached mk by the end of the
    // constructor.
    跑测::战斗 b(跑测::读场景(json::parse(R"({"seconds": 1, "obstacle_setting": 3, "tombstone_setting": 4})")));
    EXPECT_EQ(mk()->障碍物数量, 3);
    EXPECT_EQ(mk()->墓碑数量, 4);
}

} // namespace
