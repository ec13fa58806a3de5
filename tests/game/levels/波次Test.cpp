// The wave runner and the level flow, played through the battle runner on the chapter-1 levels.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/core/AnimationPlayer.h"
#include "engine/core/SceneTree.h"
#include "game/battle/mk.h"
#include "game/battle/关卡进度条.h"
#include "game/battle/父游戏场景.h"
#include "tests/game/levels/关卡跑测.h"
#include "tools/battle/跑测.h"

namespace {

using nlohmann::json;

std::string 场景路径(const char* name) {
    return (std::filesystem::path(__FILE__).parent_path() / "../../../scenarios" / name).string();
}

跑测::场景 关卡(const char* level, json extra = json::object()) {
    json j = {{"level", level}};
    j.update(extra);
    return 跑测::读场景(j);
}


TEST(波次, EmptyLawnTakesEveryEarlyAdvanceAndWinsAt133) {
    auto r = 跑测::跑(跑测::读场景文件(场景路径("1-1空场.json")));
    const json& l = r["level"];
    std::vector<int> calls, advanced;
    for (auto& w : l["waves"]) {
        calls.push_back(w["calls"]);
        if (!w["advanced_at"].is_null()) advanced.push_back(w["advanced_at"].get<int>());
    }
    EXPECT_EQ(calls, (std::vector<int>{2, 2, 4, 4, 4, 4, 14, 14, 15}));
    EXPECT_EQ(advanced, (std::vector<int>{27, 38, 49, 62, 75, 88, 103, 118}));
    EXPECT_EQ(播放秒(r, "一大波僵尸"), std::vector<double>{50});
    EXPECT_EQ(播放秒(r, "最后一波"), std::vector<double>{119});
    EXPECT_EQ(r["zombies_spawned"], 0);
    EXPECT_EQ(l["outcome"], "win");
    EXPECT_EQ(l["win_second"], 133);
    EXPECT_NEAR(l["win_frame"].get<double>(), 7980, 1);
    // 1 s, five mowers 0.38 s apart, then 5 s: the adventure screen 7.9 s after the check.
    EXPECT_EQ(l["left_to"], "选关界面冒险模式");
    EXPECT_NEAR((r["frames"].get<double>() - l["win_frame"].get<double>()) / 60, 7.9, 0.05);
    EXPECT_EQ(r["coins"], 50);
    EXPECT_TRUE(l["cleared"]);
    std::vector<double> bar;
    for (auto& b : l["bar"]) bar.push_back(b["value"]);
    EXPECT_EQ(bar, (std::vector<double>{3, 8, 11, 16, 19, 24, 50, 53, 58, 61, 66, 69, 74, 77, 82, 85, 90, 100}));
}

// A lawn that is never empty: every wave runs to its cap, and the win waits for the holder.
TEST(波次, HeldEnemyKeepsEveryWaveToItsCap) {
    跑测::战斗 b(关卡("1-1", {{"spawn", false}}));
    父游戏场景* s = b.场景节点();
    ASSERT_NE(s, nullptr);
    auto* holder = s->find_child_named("僵尸");
    auto* held = holder->make_child<eng::Node2D>("木桩");
    std::vector<std::pair<int, double>> spawns;  // (wave, second) of each call
    auto counting = s->出怪监听;
    s->出怪监听 = [&](const std::string& k) {
        spawns.push_back({s->波次, std::ceil(b.战斗秒数())});  // during the frame of that tick
        return counting(k);
    };
    auto* bar = s->关卡进度条.get();
    double at139 = -1;
    std::optional<double> 过关秒;
    while (b.战斗秒数() < 399.5 - 1e-9) {
        b.步();
        if (std::abs(b.战斗秒数() - 139) < 1e-9) at139 = bar->value();
        ASSERT_NE(s->游戏进程, "过关") << b.战斗秒数();
    }
    held->queue_free();
    while (!过关秒 && b.步()) {
        if (s->游戏进程 == "过关") 过关秒 = b.战斗秒数();
    }
    ASSERT_TRUE(过关秒);
    EXPECT_NEAR(*过关秒, 400, 1e-9);
    auto r = b.结果();
    std::vector<int> advanced;
    for (auto& w : r["level"]["waves"])
        if (!w["advanced_at"].is_null()) advanced.push_back(w["advanced_at"].get<int>());
    EXPECT_EQ(advanced, (std::vector<int>{56, 96, 136, 178, 220, 262, 306, 350}));
    EXPECT_EQ(播放秒(r, "僵尸来了"), std::vector<double>{17});
    EXPECT_EQ(播放秒(r, "最后一波"), std::vector<double>{351});
    // Each group's calls go out in its one tick.
    std::vector<double> ticks;
    for (auto& [w, sec] : spawns)
        if (ticks.empty() || ticks.back() != sec) ticks.push_back(sec);
    EXPECT_EQ(ticks, (std::vector<double>{21, 26, 61, 66, 101, 106, 138, 148, 180, 190, 222, 232, 266, 276, 310, 320, 354,
                                          364}));
    // The half-way step lands on 50 in its second: the next step, 1 s later, adds to 50.
    EXPECT_DOUBLE_EQ(at139, 53);
    EXPECT_DOUBLE_EQ(bar->value(), 100);
    EXPECT_DOUBLE_EQ(bar->进度头()->position().x, 16);
}

TEST(波次, HugeWaveTurnsDuskLevelsToNightAndDawnLevelsToDay) {
    struct Case {
        const char* level;
        bool day_before, day_after;
        const char* animation;
    };
    for (Case c : {Case{"1-1", true, false, "白天过渡夜晚"}, Case{"1-2", false, true, "夜晚过渡白天"}}) {
        跑测::战斗 b(关卡(c.level, {{"spawn", false}, {"seconds", 50}}));
        父游戏场景* s = b.场景节点();
        auto* holder = s->节点("关卡进度条");
        const bool dawn = std::string(c.level) == "1-2";
        EXPECT_EQ(s->白天, c.day_before) << c.level;
        // Dawn levels keep the bar's holder hidden until wave 1's group A shows it (second 21).
        while (b.战斗秒数() < 20.5) b.步();
        EXPECT_EQ(holder->visible(), !dawn) << c.level;
        EXPECT_FALSE(s->关卡进度条->visible()) << c.level;
        while (b.战斗秒数() < 21.5) b.步();
        EXPECT_TRUE(holder->visible()) << c.level;
        EXPECT_TRUE(s->关卡进度条->visible()) << c.level;
        b.跑完();
        EXPECT_EQ(s->白天, c.day_after) << c.level;
        EXPECT_EQ(s->游戏进程, "夜晚") << c.level;
        EXPECT_EQ(s->动画()->assigned_animation(), c.animation) << c.level;
        auto r = b.结果();
        EXPECT_EQ(r["level"]["day"], c.day_after);
        EXPECT_EQ(r["level"]["stage"], "夜晚");
        EXPECT_EQ(r["level"]["outcome"], "none");
    }
}

TEST(波次, RemovedEnemiesCountUnderTheMultiplier) {
    struct Case {
        std::optional<int> multiplier;
        int made;
    };
    // 1-1 makes 27 calls of 普通僵尸, the only multiplied kind it calls.
    for (Case c : {Case{std::nullopt, 63}, Case{3, 117}, Case{0, 36}}) {
        json extra = {{"spawn", "remove"}};
        if (c.multiplier) extra["multiplier"] = *c.multiplier;
        auto r = 跑测::跑(关卡("1-1", extra));
        EXPECT_EQ(r["zombies_spawned"], c.made) << c.multiplier.value_or(-1);
        EXPECT_EQ(r["level"]["outcome"], "win");
        EXPECT_EQ(r["level"]["win_second"], 133);
    }
    // 1-9 wins as well, whatever of its kinds are built yet.
    auto r = 跑测::跑(关卡("1-9", {{"spawn", "remove"}}));
    EXPECT_EQ(r["level"]["outcome"], "win");
    int calls = 0;
    for (auto& w : r["level"]["waves"]) calls += w["calls"].get<int>();
    EXPECT_EQ(calls, 74);
}

} // namespace

namespace {

TEST(波次, LevelFieldsAreCheckedAndCustomBattlesKeepTheirSixtySeconds) {
    for (const char* text : {R"({"level": "1-11"})", R"({"level": 3})", R"({"mowers": "yes"})", R"({"spawn": "some"})",
                             R"({"spawn": 1})"})
        EXPECT_THROW(跑测::读场景(nlohmann::json::parse(text)), std::runtime_error) << text;
    EXPECT_EQ(跑测::读场景(nlohmann::json::parse(R"({"level": "1-4"})")).秒数, 900);
    EXPECT_EQ(跑测::读场景(nlohmann::json::parse(R"({"level": "1-4", "seconds": 30})")).秒数, 30);
    EXPECT_EQ(跑测::读场景(nlohmann::json::parse(R"({})")).秒数, 60);
}

} // namespace

namespace {

// A key no kind answers to (a fixture key, unlike the kinds still to be built) makes nothing, is
// said once, and its calls still count for the wave.
TEST(波次, AKeyWithNoKindMakesNothingIsSaidOnceAndCounts) {
    跑测::战斗 b(关卡("1-1"));
    父游戏场景* s = b.场景节点();
    testing::internal::CaptureStdout();
    s->_出怪("测试用未建僵尸");
    s->_出怪("测试用未建僵尸");
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    EXPECT_EQ(s->find_child_named("僵尸")->child_count(), 0u);
    EXPECT_EQ(b.结果()["level"]["waves"][0]["calls"], 2);
}

} // namespace

namespace {

TEST(波次, LevelsFiveToTenRaiseTheirTombstonesAtSecondOne) {
    auto 墓碑数 = [] {
        int n = 0;
        for (auto& cell : mk()->草地->children())
            if (eng::Node* h = cell->find_child_named("墓碑")) n += static_cast<int>(h->child_count());
        return n;
    };
    for (const char* level : {"1-4", "1-5"}) {
        const bool tombs = std::string(level) == "1-5";
        跑测::战斗 b(关卡(level, {{"spawn", false}, {"seconds", 2}}));
        b.步(59);
        EXPECT_EQ(墓碑数(), 0) << level;
        b.步(1);
        EXPECT_EQ(墓碑数() > 0, tombs) << level;
        EXPECT_EQ(播放秒(b.结果(), "土豆雷出土"), tombs ? std::vector<double>{1} : std::vector<double>{}) << level;
    }
}

} // namespace
