/*
 * Plays whole battles from scenario files or inline JSON and checks their outcome, their
 * repeatability and the refusal of bad input. A scenario is a plain value: the tests read it,
 * adjust fields such as 秒数 or 敌人, then hand it to 跑测::跑 or to a 跑测::战斗. Results are compared as
 * complete JSON objects, so the wall time is removed first and expected differences are levelled
 * out before the comparison.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/battle/音效表.h"
#include "tools/battle/跑测.h"

namespace {

std::string 场景路径(const char* name) {
    return (std::filesystem::path(__FILE__).parent_path() / "../../../scenarios" / name).string();
}

// The parameter is taken by value, so erasing the key leaves the caller's result untouched.
nlohmann::json 不含墙钟(nlohmann::json j) {
    j.erase("wall_time_s");
    return j;
}

TEST(跑测, FivePeashootersHoldTheLineAgainstTenZombies) {
    auto r = 跑测::跑(跑测::读场景文件(场景路径("五豌豆对十普通僵尸.json")));
    EXPECT_EQ(r["zombies_spawned"], 10);
    EXPECT_TRUE(r["zombies"].empty()) << r.dump();
    EXPECT_FALSE(r["house_reached"]);
    ASSERT_EQ(r["plants"].size(), 5u);
    for (auto& p : r["plants"]) EXPECT_EQ(p["hp"], 300);
    // 120 seconds at 60 frames make 7200; the run goes on to its full length even when no zombie
    // is left.
    EXPECT_EQ(r["frames"], 120 * 60);
    EXPECT_TRUE(r["wall_time_s"].is_number());
}

TEST(跑测, ABattleWithNoSoundDeviceRendersNoSound) {
    auto r = 跑测::跑(跑测::读场景文件(场景路径("一豌豆对铁桶僵尸.json")));
    // Shots, bites and the fall all played; headless they only count their length.
    for (const char* 名 : {"投掷或发射2", "僵尸咬轻柔", "吃掉", "BGM白天", "阳光收集音效"})
        EXPECT_FALSE(音效表{}.get(名)->rendered()) << 名;
}

TEST(跑测, OnePeashooterIsEatenByABucketZombie) {
    auto r = 跑测::跑(跑测::读场景文件(场景路径("一豌豆对铁桶僵尸.json")));
    EXPECT_TRUE(r["plants"].empty()) << r.dump();
    ASSERT_EQ(r["zombies"].size(), 1u);
    EXPECT_EQ(r["zombies"][0]["name"], "铁桶僵尸");
    EXPECT_TRUE(r["house_reached"]);
}

TEST(跑测, SameSeedSameOutcome) {
    auto s = 跑测::读场景文件(场景路径("五豌豆对十普通僵尸.json"));
    // The length is overridden after reading, which keeps the double run short.
    s.秒数 = 40;
    EXPECT_EQ(不含墙钟(跑测::跑(s)), 不含墙钟(跑测::跑(s)));
}

TEST(跑测, LogsOffLeaveOutTheGrowingListsAndChangeNothingElse) {
    auto s = 跑测::读场景文件(场景路径("五豌豆对十普通僵尸.json"));
    s.秒数 = 40;
    auto on = 不含墙钟(跑测::跑(s));
    // The switch goes in through 原文, so the reader itself is exercised. 原文 does not know about the
    // 40 set on s, which is why 秒数 is set again on quiet.
    nlohmann::json j = s.原文;
    j["logs"] = false;
    auto quiet = 跑测::读场景(j);
    quiet.秒数 = 40;
    auto off = 不含墙钟(跑测::跑(quiet));
    // Explosions are not listed here because this battle need not have one; the other three lists
    // must have content, or their absence below would prove nothing.
    for (const char* k : {"sounds", "events", "fallen"}) EXPECT_FALSE(on[k].empty()) << k;
    for (const char* k : {"sounds", "events", "explosions", "fallen"}) {
        EXPECT_FALSE(off.contains(k)) << k;
        on.erase(k);
    }
    EXPECT_EQ(on, off);
}

TEST(跑测, BadScenariosAreRefusedWithAReason) {
    using nlohmann::json;
    // These are refused while reading, from a top level that is no object to a lane type that is
    // not known.
    for (const char* text : {R"([1,2])", R"({"rows": 7})", R"({"plants": [{"name": "豌豆射手", "row": 1, "column": 10}]})",
                             R"({"enemies": [{"row": 1}]})", R"({"seconds": -1})", R"({"time_scale": 3})",
                             R"({"lanes": ["海路"]})"})
        EXPECT_THROW(跑测::读场景(json::parse(text)), std::runtime_error) << text;
    EXPECT_THROW(跑测::读场景文件("/nonexistent/场景.json"), std::runtime_error);
    // These texts are well formed; what is wrong is the unknown plant name and the second plant in
    // an occupied cell, so the expectation covers building the battle too.
    for (const char* text : {R"({"plants": [{"name": "不存在的植物", "row": 1, "column": 1}]})",
                             R"({"plants": [{"name": "豌豆射手", "row": 1, "column": 1},
                                            {"name": "双发射手", "row": 1, "column": 1}]})"})
        EXPECT_THROW(跑测::战斗 b(跑测::读场景(json::parse(text))), std::runtime_error) << text;
}

TEST(跑测, AZombieFarAwayInAnotherRowLeavesAFightUnchanged) {
    // A pea shooter beats a zombie in its own row; the reader keeps x within the lawn, so the far
    // zombie is put in as the engine would be handed it.
    const auto s = 跑测::读场景(nlohmann::json::parse(R"({"seconds": 45,
        "plants": [{"name": "豌豆射手", "row": 2, "column": 1}],
        "enemies": [{"kind": "普通僵尸", "row": 2, "second": 1, "x": 700}]})"));
    // The baseline has to end with its own zombie beaten, so that the far zombie is the one entry
    // in the later lists.
    const auto alone = 不含墙钟(跑测::跑(s));
    ASSERT_TRUE(alone["zombies"].empty()) << alone.dump();
    // 1e308 is close to the largest double, so careless arithmetic on it would overflow to
    // infinity. At 1e20 neighbouring doubles lie thousands apart, so a walking step is lost in
    // rounding and x can be compared exactly.
    for (double x : {1e308, 1e20}) {
        auto far = s;
        far.敌人.push_back({"普通僵尸", 4, 0, x});
        auto with = 不含墙钟(跑测::跑(far));
        ASSERT_EQ(with["zombies"].size(), 1u) << x;
        EXPECT_EQ(with["zombies"][0]["row"], "4");
        EXPECT_EQ(with["zombies"][0]["x"], x);
        // The differences the far zombie accounts for are taken back: its entry, one spawn and the
        // higher peak. Everything else must then equal the baseline.
        with["zombies"] = nlohmann::json::array();
        with["zombies_spawned"] = with["zombies_spawned"].get<int>() - 1;
        EXPECT_EQ(with["max_enemies"], 2) << x;  // the far zombie stands on the lawn all along
        with["max_enemies"] = alone["max_enemies"];
        EXPECT_EQ(with, alone) << x;
    }
}

TEST(跑测, RandomLaneEnemiesAndCountsExpand) {
    auto s = 跑测::读场景(nlohmann::json::parse(
        R"({"seconds": 2, "multiplier": 2, "enemies": [{"kind": "普通僵尸", "count": 3, "second": 1}]})"));
    // Reading expands count into three entries but leaves the multiplier alone; the battle applies
    // it later, giving 3 * 2 = 6. With no row given, the lane is random.
    ASSERT_EQ(s.敌人.size(), 3u);
    跑测::战斗 b(s);
    b.跑完();
    EXPECT_EQ(b.结果()["zombies"].size(), 6u);  // random spawns follow the multiplier
}

TEST(跑测, TimeScaleTwoRunsTheSameSecondsInHalfTheFrames) {
    auto s = 跑测::读场景(nlohmann::json::parse(
        R"({"seconds": 10, "time_scale": 2, "plants": [{"name": "豌豆射手", "row": 2, "column": 1}]})"));
    auto r = 跑测::跑(s);
    // 10 s * 60 / 2 = 300 frames, while the reported seconds stay in game time.
    EXPECT_EQ(r["frames"], 300);
    EXPECT_EQ(r["seconds"], 10.0);
    ASSERT_EQ(r["plants"].size(), 1u);
}

} // namespace
