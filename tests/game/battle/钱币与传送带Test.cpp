// Coins and the coin counter, and the conveyor belt of conveyor levels.
#include "engine/core/Records.h"
#include "engine/core/Resources.h"
#include "engine/core/Timer.h"
#include "engine/ui/Label.h"
#include "game/battle/传送带太阳收集器模块.h"
#include "game/cards/父卡牌.h"
#include "game/scenes/卡牌模板.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

// Opens a battle with a chosen coin record and reads the counter both on screen and in the store,
// so a case can tell a count that is shown from one that is saved.
struct 钱币 : BattleFixture {
    父游戏场景* s = nullptr;
    // Made after the fixture has pointed the player files at its own folder.
    eng::RecordStore store() const { return eng::RecordStore(); }
    void 开(std::optional<std::string> saved) {
        // A battle already open saves its counter when it leaves, so it leaves first.
        f.tree->change_scene("主菜单界面");
        f.step();
        // Removed first, so that a missing value means no record at all and not the one of an
        // earlier case. Writing before the old scene has left would let its own save replace the
        // record.
        store().remove("钱币槽");
        if (saved) store().save("钱币槽", eng::Record("Saved钱币槽").set("钱币值", *saved));
        s = open();
    }
    std::string 计数() { return s->get<eng::Label>("钱币槽/钱币数")->text(); }
    std::optional<std::string> 存档() {
        auto r = store().load("钱币槽", "Saved钱币槽");
        // Empty both when there is no record and when the record lacks the field.
        return r ? r->get_text("钱币值") : std::nullopt;
    }
    eng::Node* 掉落物品() { return s->find_child_named("掉落物品"); }
};

TEST_F(钱币, ARewardCoinCountsItselfAfterHalfASecondAndSavesAtOnce) {
    开(std::nullopt);
    EXPECT_EQ(计数(), "0");
    m->生成金币({300, 300}, "过关奖励", 1.4);
    ASSERT_EQ(掉落物品()->child_count(), 1u);
    auto* coin = dynamic_cast<eng::Node2D*>(掉落物品()->child(0));
    EXPECT_TRUE(coin->get<eng::AudioPlayer>("收集音效")->is_playing());
    EXPECT_DOUBLE_EQ(coin->get<eng::AudioPlayer>("收集音效")->pitch_scale(), 1.4);
    // Half a second is 30 frames: nothing is counted or saved after 29, and the next frame does
    // both.
    f.step(29);
    EXPECT_EQ(计数(), "0");
    EXPECT_FALSE(存档());
    f.step();
    EXPECT_EQ(计数(), "10");
    EXPECT_EQ(m->钱币数, 10);
    EXPECT_EQ(存档(), "10");  // before the counter ever leaves the tree
    f.step();
    EXPECT_EQ(掉落物品()->child_count(), 0u);
    // Other kinds for the reward spawner make nothing.
    m->生成金币({300, 300}, "僵尸掉落", 1);
    EXPECT_EQ(掉落物品()->child_count(), 0u);
}

TEST_F(钱币, TheCounterStartsFromItsRecordAndTextThatIsNoWholeNumberCountsAsZero) {
    struct Case {
        std::optional<std::string> saved;
        const char* shown;
        int after;
    };
    // Odd text is shown as it was saved until the first coin, then replaced: "12a" counts as 0 and
    // turns into 10, while "120" turns into 130.
    for (Case c : {Case{std::nullopt, "0", 10}, Case{"120", "120", 130}, Case{"12a", "12a", 10}, Case{"", "", 10}}) {
        开(c.saved);
        EXPECT_EQ(计数(), c.shown);
        m->生成金币({300, 300}, "过关奖励", 1);
        // 30 frames until the coin counts and one to spare.
        f.step(31);
        EXPECT_EQ(计数(), std::to_string(c.after)) << c.shown;
    }
}

TEST_F(钱币, ADroppedCoinWaitsForTheMouse) {
    开("5");
    m->生成银币({200, 300}, "僵尸掉落", 1);
    ASSERT_EQ(掉落物品()->child_count(), 1u);
    // Four times the half second after which a reward coin counts itself, so a dropped coin that
    // did the same would show here.
    f.step(120);
    EXPECT_EQ(计数(), "5");
    f.tree->inject_mouse_move({200, 300});
    f.step(32);
    EXPECT_EQ(计数(), "15");
    EXPECT_EQ(存档(), "15");
}

TEST(传送带, TheTenListsAndHowOftenTheirCardsComeUp) {
    struct Case {
        const char* range;
        size_t size;
        const char* card;
        long times;
    };
    // The third number is how often the name stands in the list, since names may repeat: 咖啡豆卡牌
    // fills 6 of the 12 places of 蘑菇家族.
    for (Case c : {Case{"所有卡牌", 30, "猫尾草卡牌", 1}, Case{"原版卡牌", 15, "豌豆射手卡牌", 1},
                   Case{"新植物卡牌", 16, "樱桃保龄球射手卡牌", 1}, Case{"保龄球家族", 2, "保龄球射手卡牌", 1},
                   Case{"土豆雷家族", 3, "土豆雷卡牌", 1}, Case{"蘑菇家族", 12, "咖啡豆卡牌", 6},
                   Case{"杨桃家族", 3, "忧郁杨桃卡牌", 1}, Case{"毁灭菇家族", 2, "毁灭菇射手卡牌", 1},
                   Case{"坚果吞噬者", 4, "坚果吞噬者卡牌", 3}, Case{"附属植物", 11, "咖啡豆卡牌", 1}}) {
        const auto& l = 传送带太阳收集器模块::列表(c.range);
        EXPECT_EQ(l.size(), c.size) << c.range;
        EXPECT_EQ(std::count(l.begin(), l.end(), c.card), c.times) << c.range;
    }
    EXPECT_EQ(传送带太阳收集器模块::列表("原版卡牌").front(), "豌豆射手卡牌");
    // An unknown name gives an empty list instead of failing.
    EXPECT_TRUE(传送带太阳收集器模块::列表("没有这个").empty());
}

// Builds a small conveyor level of its own and keeps the belt at hand. 开 must run first in each
// test; s and belt are null until then.
struct 传送带关卡 : ::testing::Test {
    eng::HeadlessFixture f;
    父游戏场景* s = nullptr;
    传送带太阳收集器模块* belt = nullptr;
    void 开(const char* 范围 = "原版卡牌") {
        lawnguard_register(f.tree->resources(), *f.tree);
        f.tree->resources().add("传送带测试关卡", [] {
            auto root = std::make_unique<父游戏场景>("传送带测试关卡");
            // Set before the scene is built and entered, so the level is a conveyor level from its
            // first frame.
            root->关卡类型 = "传送带";
            搭建战斗场景(*root, {"传送带", true});
            return std::unique_ptr<eng::Node>(root.release());
        });
        f.tree->change_scene("传送带测试关卡");
        f.step();
        s = dynamic_cast<父游戏场景*>(f.tree->current_scene());
        belt = s->get<传送带太阳收集器模块>("太阳收集器模块/传送带太阳收集器模块");
        ASSERT_NE(belt, nullptr);
        // Replaces whatever list the belt has after its first frame, so the cards that may come
        // are known to the test.
        belt->卡牌列表 = 传送带太阳收集器模块::列表(范围);
    }
    eng::Node* 卡牌() { return belt->卡牌.get(); }
    // In seconds; times 60 gives frames, and the tests add one frame for rounding.
    double 周期() { return belt->get<eng::Timer>("生成卡牌时钟")->wait_time(); }
};

TEST_F(传送带关卡, DealsOneCardATickFromTheBattleStartUpToEight) {
    开();
    ASSERT_EQ(卡牌()->parent()->name(), "传送带蒙板遮罩");
    // Card choice: the ticks come, nothing is dealt.
    while (s->游戏进程 != "选卡") f.step();
    // A whole period in card choice, so at least one tick has come and been passed over.
    f.step(static_cast<int>(周期() * 60) + 1);
    EXPECT_EQ(卡牌()->child_count(), 0u);
    EXPECT_FALSE(belt->开始出卡);
    s->游戏进程 = "开始游戏";
    // Stops in the frame of the first deal, at most about one period later. The card has not slid
    // yet, so its position can be compared with 出卡位置 below.
    int frames = 0;
    while (卡牌()->child_count() == 0 && frames++ < static_cast<int>(周期() * 60) + 1) f.step();
    ASSERT_EQ(卡牌()->child_count(), 1u);
    auto* card = dynamic_cast<父卡牌*>(卡牌()->child(0));
    ASSERT_NE(card, nullptr);
    const auto& 原版 = 传送带太阳收集器模块::列表("原版卡牌");
    EXPECT_NE(std::find(原版.begin(), 原版.end(), card->name()), 原版.end()) << card->name();
    EXPECT_FALSE(card->get<eng::Node2D>("价格")->visible());
    EXPECT_TRUE(card->_是传送带卡牌());
    EXPECT_EQ(card->global_position(), belt->get<eng::Node2D>("出卡位置")->global_position());
    // Latched: later stages deal on; a full belt skips the tick.
    s->游戏进程 = "夜晚";
    // Ten more ticks on top of the first card would make eleven, so a belt without the limit of
    // eight would show it.
    f.step(static_cast<int>(周期() * 60) * 10);
    EXPECT_EQ(卡牌()->child_count(), 8u);
    // Slid to where they stop, the eight lie on the belt, clear of the sun counter on its left.
    const double 左 = belt->get<eng::Node2D>("传送带蒙板遮罩")->global_position().x;
    for (auto& c : 卡牌()->children()) {
        const double x = static_cast<eng::Node2D*>(c.get())->global_position().x;
        EXPECT_GE(x, 左);
        // The right edge of a card may reach eight card spacings plus 8 px from the left end of
        // the belt.
        EXPECT_LE(x + 卡牌模板::卡牌大小.x, 左 + 8 * 卡牌模板::卡牌间距 + 8);
    }
    // With one place free, a single period is enough to bring the belt back to eight.
    卡牌()->child(0)->queue_free();
    f.step(static_cast<int>(周期() * 60) + 1);
    EXPECT_EQ(卡牌()->child_count(), 8u);
    EXPECT_EQ(belt->get<eng::Label>("阳光值")->text(), std::to_string(mk()->阳光值));
}

TEST_F(传送带关卡, ANameNoCatalogueMakesDealsNothingAndIsSaidOnce) {
    开();
    belt->卡牌列表 = {"没有的卡牌", "也没有的卡牌"};
    s->游戏进程 = "开始游戏";
    // Capturing starts after the level is up, because every line printed from here on is counted,
    // whatever prints it.
    testing::internal::CaptureStdout();
    // Twenty ticks for two names, so names come up again and a message on each tick would give far
    // more than two lines.
    f.step(static_cast<int>(周期() * 60) * 20);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(卡牌()->child_count(), 0u);
    // Two names in the list, each said once.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2) << out;
}

} // namespace
