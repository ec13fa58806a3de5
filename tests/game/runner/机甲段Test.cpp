#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tools/battle/跑测.h"

namespace {

nlohmann::json 跑(const nlohmann::json& j) {
    auto out = 跑测::跑(跑测::读场景(j));
    out.erase("wall_time_s");
    return out;
}

nlohmann::json 例子() {
    std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "../../../scenarios/植物机甲.json");
    return nlohmann::json::parse(in);
}

nlohmann::json 植物(const nlohmann::json& o, const std::string& 名) {
    for (auto& p : o["plants"])
        if (p["name"] == 名) return p;
    return nullptr;
}

TEST(机甲段, AMechScenarioShowsTheMechItsShotsThePetalsAndTheMinisTheSameEachRun) {
    auto o = 跑(例子());
    ASSERT_TRUE(o["mech"].is_object()) << o.dump();
    EXPECT_EQ(o["mech"]["row"], 2);
    EXPECT_GE(o["shots"].value("植物机甲子弹", 0), 2) << o["shots"].dump();
    EXPECT_GE(o["shots"].value("太阳子弹", 0), 1) << "the composite plant's sun";
    EXPECT_EQ(植物(o, "枝合向日葵")["petals"],
              (nlohmann::json{"LAWN_GREEN", "YELLOW", "SANDY_BROWN", "WHITE", "WHITE"}));
    EXPECT_EQ(植物(o, "枝合向日葵")["hp"].get<int>() - 植物(o, "枝合向日葵")["max_hp"].get<int>(), 800);
    EXPECT_EQ(植物(o, "豌豆射手")["mini"]["name"], "父迷你土豆雷头");
    EXPECT_TRUE(植物(o, "豌豆射手")["mini"]["状态"].is_string());
    EXPECT_EQ(植物(o, "坚果")["mini"]["name"], "父迷你豌豆射手头");
    EXPECT_TRUE(植物(o, "坚果")["petals"].is_null());
    ASSERT_EQ(o["free_cards"].size(), 1u) << "the sandy petal's card, 3001 frames on";
    EXPECT_EQ(o["free_cards"][0]["name"], "土豆雷卡牌");
    EXPECT_EQ(o["free_cards"][0]["price"], 0);
    EXPECT_GE(o["shots"].value("豌豆子弹", 0), 1);
    EXPECT_EQ(跑(例子()), o);
}

TEST(机甲段, BadValuesAreRefused) {
    const char* 坏[] = {
        R"({"mech": 1})",
        R"({"clicks": [{"mech": false}]})",
        R"({"clicks": [{"row": 9, "column": 1}]})",
        R"({"plants": [{"name": "豌豆射手", "row": 1, "column": 1, "mini": "樱桃炸弹"}]})",
        R"({"plants": [{"name": "豌豆射手", "row": 1, "column": 1, "motion": "飞"}]})",
        R"({"plants": [{"name": "豌豆射手", "row": 1, "column": 1, "parts": ["a","b","c","d","e","f","g"]}]})",
    };
    for (const char* t : 坏) EXPECT_THROW(跑测::读场景(nlohmann::json::parse(t)), std::runtime_error) << t;
}

} // namespace
