/*
 * Checks the card that swaps the contents of two lawn cells. Key "3" takes the item in hand, the
 * first press on a cell is kept in the battle state together with a selection frame, and the
 * second press carries out the swap or refuses it with a tip. The tests follow that pending first
 * cell through dropping the item, a new battle and stale references, then go through the rules for
 * each kind of content.
 */
#include "game/battle/换位.h"
#include "game/scenes/功能植物模板.h"
#include "game/scenes/草地方格模板.h"
#include "game/scenes/射手模板.h"
#include "tests/game/battle/道具夹具.h"

namespace {

struct 换位夹具 : 道具夹具 {
    换位卡牌* 卡() const { return scene()->get<换位卡牌>("太阳收集器模块/换位卡牌槽/换位卡牌"); }
    /// Key "3", then presses on both cells.
    void 换(int r1, int c1, int r2, int c2) {
        // Made ready first, so a cooldown left by an earlier swap cannot block the key.
        备好(卡());
        按键("3");
        点格(r1, c1);
        点格(r2, c2);
        f.step();
    }
};

TEST_F(换位夹具, TwoPlantsExchangeCellsAndRowsAndTheCardCools) {
    auto* a = 种下(射手模板::豌豆射手, 1, 2);
    auto* b = 种下(功能植物模板::向日葵, 3, 5);
    换(1, 2, 3, 5);
    EXPECT_EQ(格(3, 5)->首个("植物"), a);
    EXPECT_EQ(格(1, 2)->首个("植物"), b);
    // The row travels with the plant: besides the new holder, its own row text has to change.
    EXPECT_EQ(a->行数, "3");
    EXPECT_EQ(a->global_position(), 点(3, 5));
    EXPECT_EQ(b->行数, "1");
    EXPECT_FALSE(卡()->冷却完成);
    EXPECT_EQ(拖着(), nullptr);
    EXPECT_FALSE(m->换位草地1.is_valid());
    // 375 frames from the second press (two frames of the click are gone already).
    EXPECT_NEAR(frames_until([&] { return 卡()->冷却完成; }, 500) + 2, 375, 1);
}

TEST_F(换位夹具, BothPressesOnOneCellChangeNothingButCool) {
    auto* a = 种下(射手模板::豌豆射手, 2, 2);
    // The second press still completes a pair, so the card is spent though nothing moves.
    换(2, 2, 2, 2);
    EXPECT_EQ(格(2, 2)->首个("植物"), a);
    EXPECT_FALSE(卡()->冷却完成);
}

TEST_F(换位夹具, KeyThreeDropsTheDraggedItemAndThePairStaysPending) {
    种下(射手模板::豌豆射手, 1, 1);
    按键("3");
    ASSERT_NE(拖着(), nullptr);
    EXPECT_EQ(dynamic_cast<战场对象*>(拖着())->类型, "道具");
    点格(1, 1);
    按键("3");  // drops the item; the first cell stays chosen
    f.step();
    EXPECT_EQ(拖着(), nullptr);
    EXPECT_TRUE(m->换位草地1.is_valid());
    // No readying is needed here, since dropping the item did not start the cooldown.
    按键("3");
    点格(4, 4);  // taken as the pair's second press
    f.step();
    EXPECT_NE(格(4, 4)->首个("植物"), nullptr);
    EXPECT_FALSE(m->换位草地1.is_valid());
}

TEST_F(换位夹具, APendingPairFromAnotherBattleCountsAsNone) {
    种下(射手模板::豌豆射手, 1, 1);
    按键("3");
    点格(1, 1);
    ASSERT_TRUE(m->换位草地1.is_valid());
    // The pending cell outlives this battle (as one kept by another scene would).
    auto 别处 = 草地方格模板::构建(5, 1, 1, "草地");
    m->换位草地1 = 别处->ref();
    m->换位选择框1 = m->生成换位选择框(别处.get())->ref();
    open();
    to_card_choice();
    // 别处 still owns the cell, so an invalid reference here means that it was cleared, not that the
    // cell died.
    EXPECT_FALSE(m->换位草地1.is_valid());  // battle setup clears it
    EXPECT_FALSE(m->换位选择框1.is_valid());
}

TEST_F(换位夹具, APressAfterAPendingCellOffTheLawnOrWithoutItsFrameIsAFirstPress) {
    auto* a = 种下(射手模板::豌豆射手, 2, 2);
    auto* b = 种下(功能植物模板::向日葵, 1, 1);
    auto 别处 = 草地方格模板::构建(5, 1, 1, "草地");
    struct Case {
        const char* 名;
        父草地方格* 格;
        bool 有框;
    };
    // Each case breaks one of the two conditions for a pending cell: standing on the lawn, or
    // having its frame.
    for (const Case& c : {Case{"a live cell off the lawn", 别处.get(), true}, Case{"a lawn cell whose frame is gone", 格(1, 1), false}}) {
        SCOPED_TRACE(c.名);
        m->换位草地1 = c.格->ref();
        m->换位选择框1 = c.有框 ? m->生成换位选择框(c.格)->ref() : eng::Ref<eng::Node>();
        备好(卡());
        按键("3");
        点格(2, 2);
        f.step();
        // Had the stale cell (1, 1) been honoured in the second case, this press would have
        // swapped a and b.
        EXPECT_EQ(格(2, 2)->首个("植物"), a);
        EXPECT_EQ(格(1, 1)->首个("植物"), b);
        EXPECT_EQ(m->换位草地1.get(), 格(2, 2));  // taken as the first press of a new pair
        ASSERT_TRUE(m->换位选择框1.is_valid());
        // Frame and item are both put away so that the next case starts with an empty hand.
        m->换位选择框1->queue_free();
        按键("3");  // drops the item
    }
}

struct 水池换位 : 换位夹具 {
    void SetUp() override {
        BattleFixture::SetUp();
        open(k测试关卡水路);
        to_card_choice();
        进入战斗();
    }
};

TEST_F(水池换位, TheMovesFollowTheTableOfKinds) {
    // Row 3 is pool.
    struct Case {
        const char* 名;
        std::function<void()> 摆;
        int r1, c1, r2, c2;
        // The tip expected after the swap; empty where the move is carried out without a word.
        const char* 提示;
        std::function<bool()> 结果;
    };
    auto* 场 = this;
    // True when the named holder of the cell has nothing in it.
    auto 空 = [场](int r, int c, const char* h) { return 场->格(r, c)->首个(h) == nullptr; };
    // The cases share one battle, so each uses cells of its own. In the last one the pad stays and
    // the plant moves onto it.
    std::vector<Case> cases = {
        {"land plant to an empty pool", [=] { 场->种下(射手模板::豌豆射手, 1, 1); }, 1, 1, 3, 1, "陆生植物不能换到水池上",
         [=] { return !空(1, 1, "植物") && 空(3, 1, "植物"); }},
        {"land plant to an empty dirt path", [=] { 场->种下(射手模板::豌豆射手, 2, 8); 场->格(2, 9)->方格类型 = "土路"; }, 2, 8,
         2, 9, "植物不能换到土路上", [=] { return !空(2, 8, "植物") && 空(2, 9, "植物"); }},
        {"tombstone to a lily pad", [=] { 场->墓碑(1, 2); 场->种下(功能植物模板::荷叶, 3, 2, "荷叶"); }, 1, 2, 3, 2,
         "墓碑不能换到荷叶上", [=] { return !空(1, 2, "墓碑") && !空(3, 2, "荷叶"); }},
        {"obstacle to an empty pool", [=] { 放障碍物(场->格(1, 3)); }, 1, 3, 3, 3, "障碍物或罐子不能换到水池上",
         [=] { return !空(1, 3, "障碍物") && 空(3, 3, "障碍物"); }},
        {"tombstone to an empty pool moves", [=] { 场->墓碑(1, 4); }, 1, 4, 3, 4, "",
         [=] { return 空(1, 4, "墓碑") && !空(3, 4, "墓碑"); }},
        {"lily pad only to an empty cell", [=] { 场->种下(功能植物模板::荷叶, 3, 5, "荷叶"); 场->种下(射手模板::豌豆射手, 1, 5); },
         3, 5, 1, 5, "", [=] { return !空(3, 5, "荷叶") && !空(3, 5, "植物") && 空(1, 5, "植物"); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.名);
        c.摆();
        f.step();
        换(c.r1, c.c1, c.r2, c.c2);
        EXPECT_EQ(提示(), c.提示);
        EXPECT_TRUE(c.结果());
        // A tip shows for 180 frames; without this wait a case that expects none would read the
        // previous one.
        f.step(200);  // the tip hides
    }
}

} // namespace
