/*
 * Checks how many tombstones and obstacles the battle setup leaves on the lawn, where they stand
 * and how a tombstone rises. The placing is random, so the tests sweep the lawn and check ranges,
 * columns and return values instead of exact cells. Counts tied to a setting are exact.
 */
#include "engine/core/AnimationPlayer.h"
#include "game/battle/父音效.h"
#include "game/plants/父墓碑.h"
#include "tests/game/battle/放障碍物.h"
#include "tests/game/cards/卡牌夹具.h"

namespace {

struct 墓碑 : 卡牌夹具 {
    /// Every tombstone on the lawn with its cell's row and column.
    struct 碑 { int row, col; 父墓碑* t; };
    // Sweeps row by row through the holder "墓碑" of each cell, so a tombstone placed elsewhere in
    // the scene is not listed.
    std::vector<碑> 墓碑们() const {
        std::vector<碑> out;
        for (int r = 1; r <= 5; ++r)
            for (int c = 1; c <= 9; ++c)
                for (auto& n : 格(r, c)->find_child_named("墓碑")->children())
                    if (auto* t = dynamic_cast<父墓碑*>(n.get())) out.push_back({r, c, t});
        return out;
    }
    // Counts live sound nodes directly under the scene by their stream; those already queued for
    // deletion are left out.
    int 出土声() const {
        int n = 0;
        for (auto& c : scene()->children())
            if (auto* e = dynamic_cast<父音效*>(c.get()); e && !e->is_queued_for_deletion())
                n += e->播放器()->stream() == m->出土音效;
        return n;
    }
};

TEST_F(墓碑, TheObstacleSettingKeepsTheFirstInGroupOrder) {
    struct Case { std::optional<int> setting; int kept; };
    for (Case c : {Case{std::nullopt, 5}, Case{1, 5}, Case{2, 0}, Case{3, 3}, Case{4, 5}, Case{5, 5}}) {
        std::vector<eng::Ref<eng::Node>> obstacles;
        for (int col = 1; col <= 5; ++col) obstacles.push_back(放障碍物(格(2, col))->ref());
        m->障碍物数量 = c.setting;
        m->随机限制障碍物数量();
        // Removed obstacles are gone only after a frame; their Refs are tested after that.
        f.step();
        int kept = 0;
        for (size_t i = 0; i < obstacles.size(); ++i)
            if (obstacles[i].is_valid()) {
                ++kept;
                // Keeping 3 of 5 must leave indices 0, 1 and 2.
                EXPECT_LT(int(i), c.kept) << "a later one kept";
                obstacles[i]->queue_free();
            }
        EXPECT_EQ(kept, c.kept) << (c.setting ? *c.setting : -1);
        // Lets the survivors freed above disappear, so the next case fills empty cells.
        f.step();
    }
}

TEST_F(墓碑, FortyFiveTriesForFortyFiveTombstonesNeverOnAnObstacle) {
    for (auto [r, c] : {std::pair{1, 1}, std::pair{3, 5}, std::pair{5, 9}}) 放障碍物(格(r, c));
    bool reached = m->随机位置生成45个随机墓碑();
    auto all = 墓碑们();
    EXPECT_LE(all.size(), 45u);
    EXPECT_GT(all.size(), 20u);
    // The return value says whether the full number was reached, and must agree with the count
    // whichever way the draws fall.
    EXPECT_EQ(reached, all.size() == 45u);
    for (auto& t : all) {
        EXPECT_FALSE((t.row == 1 && t.col == 1) || (t.row == 3 && t.col == 5) || (t.row == 5 && t.col == 9));
        EXPECT_EQ(t.t->行数, std::to_string(t.row));
        EXPECT_EQ(t.t->类型, "墓碑");
        EXPECT_EQ(t.t->global_position(), 点(t.row, t.col));
    }
    // One sound serves the whole batch, not one for each tombstone.
    EXPECT_EQ(出土声(), 1);
}

TEST_F(墓碑, ThirtyFiveKeepToColumnsTwoToEight) {
    m->随机位置生成35个随机墓碑();
    auto all = 墓碑们();
    // Columns 2 to 8 in five rows make 35 cells, so the number asked for is also the most that
    // fit.
    EXPECT_LE(all.size(), 35u);
    EXPECT_GT(all.size(), 0u);
    for (auto& t : all) {
        EXPECT_GE(t.col, 2);
        EXPECT_LE(t.col, 8);
    }
}

TEST_F(墓碑, ElevenFollowsTheTombstoneSetting) {
    struct Case { std::optional<int> setting; size_t count; };
    for (Case c : {Case{2, 0}, Case{std::nullopt, 6}, Case{9, 6}, Case{3, 3}, Case{4, 9}}) {
        // A fresh battle for each case, or earlier tombstones and sounds would add to the counts.
        open();
        m->墓碑数量 = c.setting;
        EXPECT_TRUE(m->随机位置生成11个随机墓碑());
        auto all = 墓碑们();
        EXPECT_EQ(all.size(), c.count) << (c.setting ? *c.setting : -1);
        for (auto& t : all) EXPECT_GE(t.col, 5);
        EXPECT_EQ(出土声(), 1) << "the rising sound plays even when none rises";
    }
}

TEST_F(墓碑, ATombstoneRisesTheFirstFrameItsRowIsSetLowerInTheTopRow) {
    进入战斗();  // the lawn runs from the start of play
    for (int row : {1, 3}) {
        m->固定位置生成1个随机墓碑(格(row, 6));
        m->固定位置生成1个随机墓碑(格(row, 6));  // a second finds the holder taken
        ASSERT_EQ(格(row, 6)->find_child_named("墓碑")->child_count(), 1u);
    }
    auto* bare = scene()->make_child<父墓碑>();
    auto* bare_ap = bare->make_child<eng::AnimationPlayer>("AnimationPlayer");
    f.step();
    // A tombstone whose row was never set keeps "-1" and does not rise, although it has a player.
    EXPECT_EQ(bare->行数, "-1");
    EXPECT_EQ(bare_ap->current_animation(), "");
    for (auto& t : 墓碑们()) {
        auto* ap = t.t->get<eng::AnimationPlayer>("AnimationPlayer");
        // Reads the assigned animation, which stays known even if the player has stopped.
        EXPECT_EQ(ap->assigned_animation(), t.row == 1 ? "出土_低矮" : "出土");
    }
    EXPECT_TRUE(格(3, 6)->find_child_named("墓碑")->child(0)->class_name() == std::string("父墓碑"));
}

} // namespace
