// The test and prank levels (one wave that never ends, their presets) and the three demos, played
// through the battle runner.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/AnimationPlayer.h"
#include "game/battle/父游戏场景.h"
#include "game/battle/关卡进度条.h"
#include "game/levels/测试关卡.h"
#include "tests/game/levels/关卡跑测.h"
#include "tools/battle/跑测.h"

namespace {

using nlohmann::json;

跑测::场景 关卡(const char* level, json extra = json::object()) {
    json j = {{"level", level}, {"log_calls", true}};
    j.update(extra);
    return 跑测::读场景(j);
}


/// The call log as (second, key) pairs, with the row and x of fixed spawns.
std::vector<std::string> 调用(const json& r) {
    std::vector<std::string> out;
    for (auto& c : r["call_log"]) {
        std::string e = std::to_string(c["second"].get<int>()) + " " + c["key"].get<std::string>();
        if (c.contains("row")) e += " " + c["row"].get<std::string>() + " " + std::to_string(c["x"].get<int>());
        out.push_back(e);
    }
    return out;
}

TEST(测试关卡, OneWaveThatNeverEndsWithItsOneActionAtSecondFive) {
    struct Case {
        const char* level;
        std::vector<std::string> calls;
        int seconds;
    };
    const Case cases[] = {
        {"测试关卡", std::vector<std::string>(5, "5 撑杆僵尸"), 600},
        {"测试关卡夜晚", {"1 魔法尸", "1 小鬼僵尸"}, 60},
        {"整活动画关卡", {"5 小推车小鬼僵尸 2 600"}, 60},
    };
    for (const Case& c : cases) {
        跑测::战斗 b(关卡(c.level, {{"spawn", "remove"}, {"seconds", c.seconds}}));
        父游戏场景* s = b.场景节点();
        ASSERT_NE(s, nullptr) << c.level;
        EXPECT_EQ(s->name(), c.level);
        auto* holder = s->节点("关卡进度条");
        while (b.战斗秒数() < 4.5) b.步();
        EXPECT_FALSE(holder->visible()) << c.level;
        while (b.战斗秒数() < 5.5) b.步();
        EXPECT_TRUE(holder->visible()) << c.level;
        EXPECT_FALSE(s->关卡进度条->visible()) << c.level;
        b.跑完();
        const json r = b.结果();
        EXPECT_EQ(调用(r), c.calls) << c.level;
        EXPECT_EQ(播放秒(r, "僵尸来了"), std::vector<double>{1}) << c.level;
        EXPECT_EQ(s->波次, 1) << c.level;
        EXPECT_EQ(s->波次秒数, c.seconds) << c.level;
        EXPECT_EQ(r["level"]["outcome"], "none") << c.level;
    }
}

TEST(测试关卡, TheNightLevelSilencesItsMusicAndStoresNothing) {
    跑测::战斗 b(关卡("测试关卡夜晚", {{"spawn", "remove"}, {"seconds", 2}}));
    b.跑完();
    const json r = b.结果();
    EXPECT_EQ(r["buses"]["BGM"], 0.0);
    EXPECT_EQ(r["buses"]["音效"], 1.0);
    // No file of the slider: the value was set, never dragged.
    const std::filesystem::path dir = std::getenv("LAWNGUARD_DATA_DIR");
    for (auto& e : std::filesystem::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find("音乐滑块"), std::string::npos) << e.path();
    // The day level keeps its music.
    跑测::战斗 day(关卡("测试关卡", {{"spawn", "remove"}, {"seconds", 2}}));
    day.跑完();
    EXPECT_EQ(day.结果()["buses"]["BGM"], 1.0);
}

// Every preset row: how many calls, the first and the last in call order.
TEST(测试关卡, EveryPresetCallsItsListFromTheRunner) {
    struct Case {
        const char* level;
        const char* preset;
        size_t n;
        const char* first;
        const char* last;
        const char* kind = "";
    };
    const Case cases[] = {
        {"整活动画关卡", "_分散出僵尸", 16, "1 胡子僵尸 2 700", "1 豌豆僵尸 1 770"},
        {"测试关卡", "_只出撑杆", 5, "1 撑杆僵尸", "1 撑杆僵尸"},
        {"测试关卡", "_全部出怪", 15, "1 旗帜僵尸", "1 坚果盾僵尸"},
        {"整活动画关卡", "_测试新僵尸", 1, "1 加农炮小鬼僵尸 3 800", "1 加农炮小鬼僵尸 3 800"},
        {"测试关卡", "_测试坚果盾僵尸", 1, "1 铁门僵尸 2 890", "1 铁门僵尸 2 890"},
        {"测试关卡夜晚", "_测试坚果盾僵尸", 17, "1 铁门僵尸 2 890", "1 坚果盾僵尸 3 800"},
        {"测试关卡夜晚", "_原版僵尸少量", 6, "1 胡子僵尸 2 700", "1 铁桶僵尸 2 800"},
        {"整活动画关卡", "_只出路障", 8, "1 路障僵尸 4 800", "1 路障僵尸 4 660"},
        {"测试关卡", "_少量出怪", 3, "1 路障僵尸 4 800", "1 豌豆僵尸 1 800"},
        {"测试关卡夜晚", "_大量出怪", 22, "1 撑杆僵尸 2 800", "1 普通僵尸 4 700"},
        {"测试关卡夜晚", "_只出某种僵尸", 8, "1 铁桶僵尸 4 730", "1 铁桶僵尸 4 680", "铁桶僵尸"},
        {"测试关卡夜晚", "_只出小鬼", 8, "1 小鬼僵尸 4 730", "1 小鬼僵尸 4 680"},
        {"测试关卡夜晚", "_测试所有僵尸", 12, "1 普通僵尸 2 890", "1 坚果僵尸 5 830"},
    };
    for (const Case& c : cases) {
        json p = {{"name", c.preset}, {"second", 0.5}};
        if (*c.kind) p["kind"] = c.kind;
        auto r = 跑测::跑(关卡(c.level, {{"spawn", false}, {"seconds", 1.5}, {"presets", {p}}}));
        auto calls = 调用(r);
        // The night level's own two calls of second 1 come after the preset.
        if (std::string(c.level) == "测试关卡夜晚") calls.resize(calls.size() - 2);
        ASSERT_EQ(calls.size(), c.n) << c.preset;
        EXPECT_EQ(calls.front(), c.first) << c.preset;
        EXPECT_EQ(calls.back(), c.last) << c.preset;
    }
    // A preset the level does not offer, or a level that offers none, is refused.
    for (const char* text : {R"({"level": "测试关卡", "presets": [{"name": "_只出小鬼"}]})",
                             R"({"level": "1-1", "presets": [{"name": "_只出撑杆"}]})",
                             R"({"level": "测试关卡", "presets": [{"second": 3}]})"})
        EXPECT_THROW(跑测::读场景(json::parse(text)), std::runtime_error) << text;
}

TEST(演示关卡, FourWavesEndOnTheirOwnAndLeaveForTheMainMenu) {
    跑测::战斗 b(关卡("演示关卡", {{"spawn", false}}));
    b.跑完();
    const json r = b.结果();
    const json& l = r["level"];
    std::vector<double> bar;
    for (auto& s : l["bar"]) bar.push_back(s["value"]);
    EXPECT_EQ(bar, (std::vector<double>{5, 15, 50, 60, 70, 75, 80, 100}));
    int calls = 0;
    for (auto& w : l["waves"]) calls += w["calls"].get<int>();
    EXPECT_EQ(calls, 21);
    EXPECT_EQ(l["outcome"], "win");
    EXPECT_EQ(l["win_second"], 54);
    EXPECT_EQ(播放秒(r, "胜利音效2"), std::vector<double>{54});
    EXPECT_TRUE(播放秒(r, "胜利音效3").empty());
    // Wave 3 repeats the huge-wave banner; the huge wave of wave 2 turned the day itself.
    EXPECT_EQ(播放秒(r, "一大波僵尸"), (std::vector<double>{12, 25}));
    EXPECT_FALSE(l["day"]);
    EXPECT_FALSE(l["cleared"]);
    EXPECT_EQ(r["coins"], 0);
    // The ending runs once; the main menu comes when its animation "过关" is over.
    EXPECT_EQ(l["left_to"], "主菜单界面");
    EXPECT_NEAR((r["frames"].get<double>() - l["win_frame"].get<double>()) / 60, 3, 0.05);
}

TEST(演示关卡, TwelveAndNineWaves) {
    struct Case {
        const char* level;
        int calls, win;
    };
    for (Case c : {Case{"演示关卡12波", 75, 156}, Case{"演示关卡9波", 55, 133}}) {
        const json r = 跑测::跑(关卡(c.level, {{"spawn", "remove"}}));
        const json& l = r["level"];
        int calls = 0;
        for (auto& w : l["waves"]) calls += w["calls"].get<int>();
        EXPECT_EQ(calls, c.calls) << c.level;
        EXPECT_EQ(l["win_second"], c.win) << c.level;
        EXPECT_EQ(l["left_to"], "主菜单界面") << c.level;
        std::vector<double> bar;
        for (auto& s : l["bar"]) bar.push_back(s["value"]);
        if (c.calls == 75) {
            // Wave 11 asks the bar for more than 100; the final wave brings it back to 100.
            ASSERT_GE(bar.size(), 3u);
            EXPECT_EQ(std::vector<double>(bar.end() - 3, bar.end()), (std::vector<double>{101, 105, 100}));
        }
    }
    // The keys of the nine-wave demo that name no kind bring nothing: wave 1 makes one enemy.
    const json r = 跑测::跑(关卡("演示关卡9波", {{"spawn", "remove"}, {"seconds", 27}}));
    EXPECT_EQ(r["zombies_spawned"], 1);
}

} // namespace
