// The mini-games: their records on the wave runner, the mech cell by root name, the achievements at
// a win and the way back to the mini-game screen, played through the battle runner.
#include <gtest/gtest.h>

#include "game/levels/关卡表.h"
#include "tools/battle/跑测.h"

namespace {

using nlohmann::json;

TEST(小游戏, CallsOfTheNineGamesAndWhatTheyTakeFromChapterOne) {
    struct Case {
        const char* game;
        int total;
        const char* opening;
        bool dusk;
    };
    const Case cases[] = {
        {"一字长蛇阵", 64, "", true},
        {"保龄球家族", 74, "", true},
        {"危险炸弹", 74, "", false},
        {"坚果吞噬者", 74, "随机位置生成35个随机墓碑", true},
        {"尸潮", 265, "随机位置生成11个随机墓碑", true},
        {"换位道具", 74, "随机位置生成45个随机墓碑", true},
        {"植物机甲", 107, "随机位置生成11个随机墓碑", true},
        {"植物机甲2", 117, "随机位置生成11个随机墓碑", false},
        {"附属植物", 74, "随机位置生成11个随机墓碑", true},
    };
    const 关卡记录& l9 = *查关卡("1-9");
    for (const Case& c : cases) {
        const 关卡记录* r = 查关卡(c.game);
        ASSERT_NE(r, nullptr) << c.game;
        EXPECT_EQ(r->出怪总次数(), c.total) << c.game;
        EXPECT_EQ(r->开场墓碑, c.opening) << c.game;
        EXPECT_EQ(r->黄昏, c.dusk) << c.game;
        EXPECT_EQ(r->根名, std::string("小游戏关卡_") + c.game);
        EXPECT_EQ(r->显示进度条容器, std::string(c.game) == "危险炸弹") << c.game;
        for (auto& w : r->波次) EXPECT_TRUE(w.定点A.empty() && w.定点B.empty()) << c.game;
    }
    // 附属植物 and the three games with another opening run 1-9's groups; 一字长蛇阵 without its cart imps.
    for (const char* g : {"附属植物", "保龄球家族", "坚果吞噬者", "换位道具"})
        for (size_t w = 0; w < 9; ++w) {
            EXPECT_EQ(查关卡(g)->波次[w].A, l9.波次[w].A) << g;
            EXPECT_EQ(查关卡(g)->波次[w].B, l9.波次[w].B) << g;
        }
    const 关卡记录& 蛇 = *查关卡("一字长蛇阵");
    EXPECT_EQ(蛇.波次[8].B.size(), 13u);
    for (auto& w : 蛇.波次)
        for (auto* g : {&w.A, &w.B}) EXPECT_EQ(std::count(g->begin(), g->end(), "小推车小鬼僵尸"), 0);
    // In 植物机甲2 every cart imp is followed by an agent imp.
    const 关卡记录& 机甲2 = *查关卡("植物机甲2");
    int pairs = 0;
    for (auto& w : 机甲2.波次)
        for (auto* g : {&w.A, &w.B})
            for (size_t i = 0; i < g->size(); ++i)
                if ((*g)[i] == "小推车小鬼僵尸") {
                    ASSERT_LT(i + 1, g->size());
                    EXPECT_EQ((*g)[i + 1], "特工小鬼僵尸");
                    ++pairs;
                }
    EXPECT_EQ(pairs, 10);
    // The tide's horde: 44 calls in one tick.
    EXPECT_EQ(查关卡("尸潮")->波次[8].B.size(), 44u);
}

TEST(小游戏, TheTidePlaysItsWavesFromItsButton) {
    const json r = 跑测::跑(跑测::读场景({{"level", "尸潮"}, {"spawn", "remove"}}));
    std::vector<int> calls;
    for (auto& w : r["level"]["waves"]) calls.push_back(w["calls"]);
    EXPECT_EQ(calls, (std::vector<int>{9, 16, 20, 22, 21, 20, 55, 57, 45}));
    EXPECT_EQ(r["level"]["outcome"], "win");
}

TEST(小游戏, OnlyTheMechGamesShowTheMechCell) {
    for (const 关卡记录& g : 小游戏关卡()) {
        const json r = 跑测::跑(跑测::读场景({{"level", g.名称}, {"spawn", false}, {"seconds", 0.5}}));
        EXPECT_EQ(r["level"]["mech_cell"], g.名称.find("植物机甲") != std::string::npos) << g.名称;
    }
    EXPECT_FALSE(跑测::跑(跑测::读场景({{"level", "1-1"}, {"spawn", false}, {"seconds", 0.5}}))["level"]["mech_cell"]);
}

TEST(小游戏, AWinAnnouncesItsAchievementMarksItsButtonAndReturns) {
    struct Case {
        const char* game;
        const char* tip;  // "" for none
    };
    for (Case c : {Case{"尸潮", "所向披靡！成就达成"}, Case{"保龄球家族", "保龄球高手！成就达成"}, Case{"满天星", ""},
                   Case{"一字长蛇阵", ""}}) {
        const json r = 跑测::跑(跑测::读场景({{"level", c.game}, {"spawn", "remove"}}));
        std::vector<std::string> tips;
        for (auto& t : r["tips"]) tips.push_back(t["text"]);
        EXPECT_EQ(tips, *c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{}) << c.game;
        EXPECT_TRUE(r["level"]["cleared"]) << c.game;
        EXPECT_EQ(r["level"]["left_to"], "选关界面小游戏") << c.game;
    }
}

} // namespace
