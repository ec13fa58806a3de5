/*
 * Checks the plant mech from its card to its guns. It is planted through the card, stands on a
 * cell of its own, and fires its cannon on a click for sun or by itself when its head sees a
 * zombie; a separate pea muzzle pays for its own volleys. The tests step the battle and judge
 * shots by the bullets present and by the sun that is left.
 */
#include <set>
#include <vector>

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Timer.h"
#include "game/battle/父子弹.h"
#include "game/plants/万能炮口.h"
#include "game/plants/父植物机甲头.h"
#include "game/scenes/射手模板.h"
#include "game/scenes/炮口与机甲模板.h"
#include "game/zombies/父僵尸原版.h"
#include "tests/game/cards/卡牌夹具.h"

namespace {

struct 机甲 : 卡牌夹具 {
    // The card is set in SetUp; the three pointers below stay null until 种机甲 has run.
    父卡牌* 机甲卡 = nullptr;
    父植物* 甲 = nullptr;
    父植物机甲头* 头 = nullptr;
    万能炮口机甲* 口 = nullptr;

    void SetUp() override {
        BattleFixture::SetUp();
        open(k测试关卡植物机甲);
        to_card_choice();
        // The card is put in during card choice, before the battle starts.
        机甲卡 = 放卡("资源/合成植物/超级植物/植物机甲卡牌");
        进入战斗();
        // No sky sun under the mouse.
        scene()->get<eng::Timer>("阳光生成时钟")->stop();
    }
    eng::Node* 机甲格() const { return scene()->get_node_or_null("草地/机甲位置/植物"); }
    /// The mech planted from its card, dropped on (row, column).
    void 种机甲(int row = 2, int col = 5) {
        // Enough for the price of 300, which leaves the 700 checked later.
        m->阳光值 = 1000;
        f.step();
        种(机甲卡, row, col);
        // The mech does not go to the clicked cell but to its own; the click only decides its row.
        甲 = dynamic_cast<父植物*>(机甲格()->child_count() ? 机甲格()->child(0) : nullptr);
        ASSERT_NE(甲, nullptr);
        头 = dynamic_cast<父植物机甲头*>(甲->植物头.get());
        口 = dynamic_cast<万能炮口机甲*>(甲->万能炮口.get());
        ASSERT_NE(头, nullptr);
        ASSERT_NE(口, nullptr);
    }
    /// A left click on the mech's body.
    void 点机甲() { f.tree->click("sbzj", 甲->碰撞区域()->global_position()); }
    /// Cannon shells now in the bullet holder.
    int 炮弹() const {
        // Shells queued for deletion are skipped, as they may still hang in the holder for the
        // rest of the frame.
        int n = 0;
        for (auto& c : scene()->find_child_named("子弹")->children())
            n += dynamic_cast<植物机甲子弹路径*>(c.get()) && !c->is_queued_for_deletion();
        return n;
    }
};

TEST_F(机甲, ItsCardPutsItOnTheMechCellInTheClickedRowAndHidesWhileItStands) {
    ASSERT_TRUE(scene()->get<eng::Node2D>("草地/机甲位置")->visible());
    种机甲(2, 5);
    EXPECT_EQ(甲->name(), "植物机甲");
    EXPECT_EQ(甲->行数, "2");
    EXPECT_EQ(m->阳光值, 700);
    EXPECT_EQ(格(2, 5)->首个("植物"), nullptr);
    EXPECT_TRUE(甲->is_in_group("植物机甲"));
    EXPECT_FALSE(头->自动攻击);
    EXPECT_EQ(头->冷却时间, 750);
    EXPECT_EQ(头->手动技能价格, 50);
    f.step(2);
    EXPECT_FALSE(机甲卡->visible());
    甲->queue_free();
    f.step(2);
    EXPECT_TRUE(机甲卡->visible());
}

TEST_F(机甲, AClickFiresForSunOnceCooledAndEachAcceptedClickFiresOnce) {
    种机甲();
    口->子弹.有(炮口子弹::种类::豌豆) = false;  // its pea muzzle stays out of this
    // Ten short of the price of 50, so the click has to be refused without taking sun.
    m->阳光值 = 40;
    f.step(2);
    点机甲();
    f.step(60);
    EXPECT_EQ(炮弹(), 0);
    EXPECT_EQ(m->阳光值, 40);
    EXPECT_EQ(提示(), "") << "a refused click says nothing";
    EXPECT_NE(头->动画()->current_animation(), "攻击");

    m->阳光值 = 60;
    f.step(2);
    点机甲();
    ASSERT_NE(frames_until([&] { return 炮弹() > 0; }, 120), -1);
    EXPECT_EQ(m->阳光值, 10);
    // Cooling down: a click 300 frames on does nothing.
    m->阳光值 = 200;
    f.step(300);
    const int 之前 = 炮弹();
    点机甲();
    f.step(60);
    EXPECT_EQ(m->阳光值, 200);
    // Not an equality: shells of the first shot may leave the field meanwhile, but none may be
    // added.
    EXPECT_LE(炮弹(), 之前);

    // Two accepted clicks 400 frames apart: two shots.
    f.step(100);
    int 发 = 0;
    for (int k = 0; k < 2; ++k) {
        int before = 炮弹();
        点机甲();
        for (int i = 0; i < 400; ++i) {
            f.step();
            if (炮弹() > before) {
                ++发;
                // Out of reach for any count, so one click adds at most one to the total while the
                // 400 frames run out.
                before = 1 << 20;
            }
        }
    }
    EXPECT_EQ(发, 2);
    EXPECT_EQ(m->阳光值, 100);
}

TEST_F(机甲, AnAutomaticFullScreenHeadSeesAnyRowWhileTheBattleRuns) {
    种机甲();
    头->自动攻击 = true;
    头->判定距离 = "全屏";
    auto* t = 头->get<eng::Timer>("判断有僵尸时钟");
    // The head comes with automatic attack off, so the test switches it on and starts the scan
    // itself.
    t->start();
    // Row 5, while the mech is in row 2: only the full-screen range can see this zombie.
    scene()->_出怪固定位置("普通僵尸", 5, 600);
    f.step(40);
    EXPECT_TRUE(头->有僵尸);
    头->判定距离 = "整行";
    f.step(40);
    EXPECT_FALSE(头->有僵尸) << "its own row is empty";
    // Outside "开始游戏" the tick records nothing.
    头->判定距离 = "全屏";
    // The zombie is in range again, so a flag that stays false is due to the changed state of the
    // battle.
    scene()->游戏进程 = "夜晚";
    f.step(40);
    EXPECT_FALSE(头->有僵尸);
    scene()->游戏进程 = "开始游戏";
    f.step(40);
    ASSERT_TRUE(头->有僵尸);
    // The idle's end then chains into an attack.
    ASSERT_NE(frames_until([&] { return 头->动画()->current_animation() == "攻击"; }, 200), -1);
}

TEST_F(机甲, ItsPeaMuzzleIsReArmedForFiveSunWhileTheSunIsAt300) {
    种机甲();
    m->阳光值 = 305;
    std::vector<int> 每次, 齐射;
    auto* timer = 口->get<eng::Timer>("Timer");
    // Notes the sun left after each tick's payment: 305 pays 5 and leaves 300, 300 still pays and
    // leaves 295, and 295 is under the limit and stays.
    timer->timeout.connect([&] { 每次.push_back(m->阳光值); }, nullptr);
    // Spent from the frame it first saw its player play.
    f.step(2);
    ASSERT_TRUE(口->已攻击);
    // Held as Refs, not addresses, so a new bullet that reuses a freed one's memory is not taken
    // for a known one.
    std::vector<eng::Ref<eng::Node>> 见过;
    for (auto& c : scene()->children()) 见过.push_back(c->ref());
    int 之后 = 20;  // a few frames past the third tick, well before a fourth
    while (之后 > 0) {
        f.step();
        if (每次.size() >= 3) --之后;
        ASSERT_LT(每次.size(), 5u);
        bool 新 = false;
        for (auto& c : scene()->children()) {
            if (!dynamic_cast<父子弹*>(c.get())) continue;
            bool known = false;
            for (auto& r : 见过) known = known || r.get() == c.get();
            if (known) continue;
            见过.push_back(c->ref());
            新 = true;
        }
        // One entry for each frame with new bullets, holding the ticks so far; a volley spread
        // over two frames would show up twice.
        if (新) 齐射.push_back(static_cast<int>(每次.size()));
    }
    EXPECT_EQ(每次, (std::vector<int>{300, 295, 295}));
    EXPECT_EQ(齐射, (std::vector<int>{1, 2})) << "a volley after the first two ticks only";

    std::set<std::string> 元素;
    // Enough draws for each of the four elements to turn up; the set also fails on a fifth.
    for (int i = 0; i < 200; ++i)
        if (auto* b = 口->_创建子弹无运动(射手模板::豌豆子弹)) 元素.insert(b->元素属性);
    EXPECT_EQ(元素, (std::set<std::string>{"木", "水", "火", "土"}));
}

} // namespace
