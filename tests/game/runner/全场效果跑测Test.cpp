// The runner's area-effects section: operations at a game second, day flips, the pause, and what
// comes out (explosions, flame and shot events, camera, flash, each plant's animation and coffee,
// each enemy's camp, freeze and charm); plants placed later by their second.
#include <gtest/gtest.h>

#include <filesystem>

#include "tools/battle/跑测.h"

namespace {

using nlohmann::json;

std::string 场景文件(const char* 名) {
    return (std::filesystem::path(__FILE__).parent_path() / "../../../scenarios" / 名).string();
}

json 跑(const char* 名) {
    auto out = 跑测::跑(跑测::读场景文件(场景文件(名)));
    out.erase("wall_time_s");
    return out;
}

json 跑文(const char* text) {
    auto out = 跑测::跑(跑测::读场景(json::parse(text)));
    out.erase("wall_time_s");
    return out;
}

json 找(const json& 列, const char* 名) {
    for (auto& p : 列)
        if (p["name"] == 名) return p;
    return json();
}

TEST(全场效果跑测, CoffeeWakesThePuffShroomNightfallTheSunShroomAndTheStarAndCattailFire) {
    auto o = 跑("白天蘑菇与咖啡.json");
    auto 小喷菇 = 找(o["plants"], "小喷菇");
    EXPECT_EQ(小喷菇["吃过咖啡"], true);
    EXPECT_TRUE(找(o["plants"], "咖啡豆").is_null()) << "the bean goes once it has woken its plant";
    auto 阳光菇 = 找(o["plants"], "阳光菇");
    EXPECT_EQ(阳光菇["吃过咖啡"], false);
    EXPECT_EQ(阳光菇["animation"], "清醒小摇摆") << "night fell at second 20";
    int 星 = 0, 刺 = 0, 孢子 = 0;
    for (auto& e : o["events"]) {
        if (e["kind"] != "shot") continue;
        if (e["shooter"] == "杨桃") {
            ++星;
            EXPECT_GE(e["frame"].get<int>(), 4 * 60) << "the starfruit comes at second 4";
        }
        刺 += e["shooter"] == "猫尾草";
        孢子 += e["shooter"] == "小喷菇";
    }
    EXPECT_GT(星, 0);
    EXPECT_EQ(星 % 5, 0) << "whole stars";
    EXPECT_GT(刺, 0);
    EXPECT_GT(孢子, 0);
    EXPECT_EQ(跑("白天蘑菇与咖啡.json"), o);  // same seed, same JSON
}

TEST(全场效果跑测, OneShotPlantsAndOperationsShowTheirBlastsFlamesCameraFlashAndWaves) {
    auto o = 跑("一次性植物与全场效果.json");
    std::map<std::string, int> 爆;
    for (auto& e : o["explosions"]) 爆[e["name"].get<std::string>()] += 1;
    EXPECT_EQ(爆["樱桃炸弹爆炸"], 1);
    EXPECT_EQ(爆["火爆辣椒爆炸完整"], 1);
    EXPECT_EQ(爆["土豆雷爆炸"], 1);
    EXPECT_EQ(爆["土豆雷爆炸无文字"], 8) << "every ring point around (300, 300) lies on the lawn";
    for (auto& e : o["explosions"])
        if (e["name"] == "土豆雷爆炸") {
            EXPECT_EQ(e["x"], 300);
            EXPECT_EQ(e["y"], 300);
            EXPECT_EQ(e["frame"], 9 * 60);
        }
    int 火焰 = 0;
    for (auto& e : o["events"]) 火焰 += e["kind"] == "flame";
    EXPECT_EQ(火焰, 12);
    // The refund of the sunflower's 50: two suns, 0.1 s apart, though the battle is paused then.
    int 返还 = 0;
    for (auto& s : o["suns_made"]["log"]) 返还 += s["frame"] >= 600 && s["frame"] <= 606;
    EXPECT_EQ(返还, 2);
    EXPECT_EQ(o["camera"], json::array({-192, 0}));
    EXPECT_EQ(o["flash"].size(), 4u);
    EXPECT_GT(o["flash"][3].get<double>(), 0) << "the blue flash has just begun";
    // Rows 2 and 4 burnt; the screen door in row 5 was frozen by the ice-shroom, so the later
    // freeze-or-charm wave left it alone behind its door; the zombie of row 3 was charmed for good.
    for (auto& z : o["zombies"]) {
        EXPECT_NE(z["row"], "2");
        EXPECT_NE(z["row"], "4");
        if (z["row"] == "3") {
            EXPECT_EQ(z["camp"], "plant");
            EXPECT_EQ(z["charmed"], true);
        }
        if (z["name"] == "铁门僵尸") EXPECT_EQ(z["charmed"], false);
    }
    EXPECT_EQ(跑("一次性植物与全场效果.json"), o);
}

TEST(全场效果跑测, APlantWithASecondComesThenAndBadOperationsAreRefused) {
    auto o = 跑文(R"({"seconds": 3, "sun": 0, "plants": [{"name": "小喷菇", "row": 1, "column": 1, "second": 2},
                                                          {"name": "忧郁菇", "row": 2, "column": 1, "second": 9}]})");
    ASSERT_EQ(o["plants"].size(), 1u);
    EXPECT_EQ(o["plants"][0]["name"], "小喷菇");
    EXPECT_EQ(o["plants"][0]["animation"], "摇摆_睡眠");
    for (const char* text : {R"({"ops": [{"op": "种蘑菇"}]})", R"({"ops": [{"second": 1}]})",
                             R"({"ops": [{"op": "返还阳光", "second": 1}]})",
                             R"({"ops": [{"op": "鞭炮地雷爆炸一圈", "x": 1}]})",
                             R"({"ops": [{"op": "镜头震动", "second": -1}]})", R"({"day_flips": ["dusk"]})",
                             R"({"pause": [5, 2]})", R"({"pause": 5})",
                             R"({"plants": [{"name": "小喷菇", "row": 1, "column": 1, "second": "soon"}]})"})
        EXPECT_THROW(跑测::读场景(json::parse(text)), std::runtime_error) << text;
}

} // namespace
