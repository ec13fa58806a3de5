// The runner's enemies: every kind key and template path spawns what it names, lawn obstacles stand
// where a scenario puts them, and the outcome tells each enemy's kind, look and state, the beaten
// ones and the shots still flying.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/battle/出怪.h"
#include "tools/battle/跑测.h"

namespace {

nlohmann::json 跑(const nlohmann::json& j) {
    auto out = 跑测::跑(跑测::读场景(j));
    out.erase("wall_time_s");
    return out;
}

nlohmann::json 泳池(nlohmann::json 加) {
    nlohmann::json j = {{"rows", 6}, {"lanes", {"陆路", "陆路", "水路", "水路", "陆路", "陆路"}}, {"seed", 7}};
    j.update(加);
    return j;
}

std::vector<nlohmann::json> 名为(const nlohmann::json& 表, const std::string& 名) {
    std::vector<nlohmann::json> r;
    for (auto& e : 表)
        if (e["name"] == 名) r.push_back(e);
    return r;
}

TEST(敌人段, EveryKindKeyByFixedSpawnAppearsWithItsNameAndTheSameSeedGivesTheSameJson) {
    nlohmann::json enemies = nlohmann::json::array();
    for (const std::string& key : 出怪模块::所有键()) enemies.push_back({{"kind", key}, {"row", 3}, {"x", 700}});
    auto j = 泳池({{"seconds", 0.1}, {"enemies", enemies}});
    auto out = 跑(j);
    for (const std::string& key : 出怪模块::所有键()) {
        const std::string 名 = key == "小推车小鬼僵尸" ? "飙车小鬼僵尸" : key;
        auto found = 名为(out["zombies"], 名);
        ASSERT_FALSE(found.empty()) << key;
        EXPECT_EQ(found[0]["row"], "3") << key;
    }
    EXPECT_EQ(名为(out["zombies"], "海豚潜水僵尸")[0]["type"], "僵尸");
    EXPECT_EQ(名为(out["zombies"], "潜水艇僵尸")[0]["type"], "障碍物");
    EXPECT_EQ(名为(out["zombies"], "潜水艇僵尸")[0]["state"], "出水");
    EXPECT_EQ(名为(out["zombies"], "潜水艇僵尸")[0]["animation"], "登场");
    EXPECT_EQ(名为(out["zombies"], "野生寒冰菇")[0]["skill"], 0);
    EXPECT_TRUE(名为(out["plants"], "野生寒冰菇").empty()) << "an enemy plant is listed with the enemies";
    EXPECT_EQ(跑(j), out);
}

TEST(敌人段, ObstaclesStandInTheirCellsAndComeOutWithTheirLooks) {
    auto out = 跑({{"seconds", 6},
                  {"plants", {{{"name", "机枪射手"}, {"row", 2}, {"column", 1}}}},
                  {"obstacles", {{{"name", "路障障碍物"}, {"row", 2}, {"column", 5}},
                                 {{"name", "资源/障碍物/铁桶障碍物/铁桶障碍物"}, {"row", 4}, {"column", 9}}}}});
    ASSERT_EQ(out["obstacles"].size(), 2u);
    auto cone = 名为(out["obstacles"], "路障");
    ASSERT_EQ(cone.size(), 1u);
    EXPECT_EQ(cone[0]["row"], "2");
    EXPECT_EQ(cone[0]["column"], 5);
    EXPECT_LT(cone[0]["hp"].get<double>(), 370) << "the row's peas hit it";
    auto bucket = 名为(out["obstacles"], "铁桶")[0];
    EXPECT_EQ(bucket["row"], "4");
    EXPECT_EQ(bucket["column"], 9);
    EXPECT_EQ(bucket["look"], "状态1");
    auto as_enemy = 名为(out["zombies"], "铁桶");
    ASSERT_EQ(as_enemy.size(), 1u);
    EXPECT_EQ(as_enemy[0]["type"], "障碍物");
    EXPECT_EQ(as_enemy[0]["state"], "状态1");
}

TEST(敌人段, BadObstaclesAndScenePathsNoSceneHasAreRefused) {
    for (const nlohmann::json& bad : {nlohmann::json{{"name", "没有这种"}, {"row", 1}, {"column", 1}},
                                      nlohmann::json{{"name", "路障障碍物"}, {"row", 6}, {"column", 1}},
                                      nlohmann::json{{"name", "路障障碍物"}, {"row", 1}, {"column", 10}},
                                      nlohmann::json{{"row", 1}, {"column", 1}}})
        EXPECT_THROW(跑测::读场景({{"obstacles", {bad}}}), std::runtime_error) << bad.dump();
    EXPECT_THROW(跑({{"seconds", 0.1}, {"obstacles", {{{"name", "资源/障碍物/无/无"}, {"row", 1}, {"column", 1}}}}}),
                 std::runtime_error);
    EXPECT_THROW(跑({{"seconds", 0.1}, {"enemies", {{{"kind", "资源/僵尸/无/无"}, {"row", 1}}}}}), std::runtime_error)
        << "a path names a registered scene";
}

TEST(敌人段, APathBringsTheCannonImpAndTheOutcomeTellsTheBeatenAndTheShotsInFlight) {
    auto out = 跑(泳池({{"seconds", 12},
                         {"plants", {{{"name", "机枪射手"}, {"row", 1}, {"column", 1}}}},
                         {"enemies", {{{"kind", "资源/合成僵尸/加农炮小鬼僵尸/加农炮小鬼僵尸"}, {"row", 6}, {"x", 1200}, {"second", 11.5}},
                                      {{"kind", "普通僵尸"}, {"row", 1}, {"x", 500}},
                                      {{"kind", "潜水艇僵尸"}, {"row", 4}, {"x", 578}}}}}));
    auto cannon = 名为(out["zombies"], "加农炮小鬼僵尸");
    ASSERT_EQ(cannon.size(), 1u);
    EXPECT_NEAR(cannon[0]["x"].get<double>(), 1200 - 3.5 * (out["frames"].get<double>() - 690), 4);
    ASSERT_EQ(out["fallen"].size(), 1u);
    EXPECT_EQ(out["fallen"][0]["name"], "普通僵尸");
    EXPECT_EQ(out["fallen"][0]["row"], "1");
    bool enemy_pea = false;
    for (auto& p : out["projectiles"])
        if (p["camp"] == "zombie" && p["row"] == "4") enemy_pea = true;
    EXPECT_TRUE(enemy_pea) << "the submarine's shots still fly";
}

std::string 场景文件(const char* 名) {
    return (std::filesystem::path(__FILE__).parent_path() / "../../../scenarios" / 名).string();
}

TEST(敌人段, TheTwoExampleScenariosPlayOut) {
    auto pool = 跑测::跑(跑测::读场景文件(场景文件("泳池敌人与障碍物.json")));
    EXPECT_FALSE(pool["house_reached"]);
    EXPECT_FALSE(名为(pool["fallen"], "小鬼僵尸").empty()) << "the cart's imp stepped out and was beaten";
    EXPECT_GE(pool["suns_made"]["normal"].get<int>(), 8) << "the pot's reward counts as suns made";
    EXPECT_TRUE(名为(pool["obstacles"], "路障").empty()) << "the row's peas broke the cone";
    auto wild = 跑测::跑(跑测::读场景文件(场景文件("野生寒冰菇.json")));
    auto shroom = 名为(wild["zombies"], "野生寒冰菇");
    ASSERT_EQ(shroom.size(), 1u);
    EXPECT_EQ(shroom[0]["row"], "2") << "to row 5 at its first skill, back at its fifth";
    EXPECT_EQ(shroom[0]["skill"], 4);
}

} // namespace
