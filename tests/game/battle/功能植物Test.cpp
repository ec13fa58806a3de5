/*
 * Checks plants that make sun, wear down in stages, eat tombstones or open into a gift, by
 * stepping a live battle frame by frame. A listener on the scene notes suns as they appear, and
 * the tests compare their time, place and worth with what the plant owes. Times come from the
 * fixture's own frame count, so a test that reads them has to advance through 走. A derived fixture
 * does the same on the water level.
 */
#include "engine/core/Random.h"
#include "game/battle/太阳.h"
#include "game/plants/功能植物.h"
#include "game/plants/坚果.h"
#include "game/plants/向日葵.h"
#include "game/plants/迷你太阳.h"
#include "game/scenes/功能植物模板.h"
#include "game/scenes/射手模板.h"
#include "tests/game/battle/道具夹具.h"

namespace {

struct 功能植物 : 道具夹具 {
    struct 出太阳 {
        int 帧;
        eng::Vec2 在;
        int 价值;
        int z;
    };
    std::vector<出太阳> 太阳;
    // Advanced by 走 alone: a bare f.step() moves the battle on but not this count.
    int 帧 = 0;
    void SetUp() override {
        道具夹具::SetUp();
        // The signal fires while the sun is still being added, so the reading is deferred to take
        // in what its maker sets afterwards. The Ref skips a sun freed in between.
        scene()->child_entered_tree.connect([this](eng::Node* n) {
            if (auto* s = dynamic_cast<太阳基础*>(n))
                f.tree->call_deferred([this, r = eng::Ref<太阳基础>(s)] {
                    if (auto* s2 = r.get()) 太阳.push_back({帧, s2->global_position(), s2->价值(), s2->z_index()});
                }, scene());
        }, scene());
    }
    void 走(int n) {
        for (int i = 0; i < n; ++i) {
            f.step();
            ++帧;
        }
    }
    /// Ticks (1 s each) at which suns came.
    std::vector<int> 秒() const {
        std::vector<int> v;
        // Rounds to the nearest second, since a sun may be noted a few frames off its tick: frame
        // 239 gives 269 / 60 = 4, and so does frame 245.
        for (auto& s : 太阳) v.push_back((s.帧 + 30) / 60);
        return v;
    }
};

TEST_F(功能植物, TheSunflowerGlowsAtTickThreeAndMakesSunAtFourTwentyNineFiftyFour) {
    auto* s = dynamic_cast<向日葵*>(种下(功能植物模板::向日葵, 2, 2));
    ASSERT_NE(s, nullptr);
    auto* pic = s->get<eng::Node2D>("植物/向日葵重制");
    走(180 + 30);  // half a second after the third tick
    EXPECT_GT(pic->modulate().r, 1.4f);
    走(30);
    EXPECT_NEAR(pic->modulate().r, 2.0f, 0.05f);
    // 240 frames have passed, so this brings the total to 3300, or 55 s: one second after the
    // third sun.
    走(55 * 60 - 240);
    EXPECT_EQ(秒(), (std::vector<int>{4, 29, 54}));
    EXPECT_EQ(太阳[0].在, s->global_position());
    EXPECT_EQ(太阳[0].z, 1);
}

TEST_F(功能植物, ASunflowerPlantedLaterStartsAtTwentyFiveAndFreezingHoldsItsCount) {
    auto* a = dynamic_cast<向日葵*>(种下(功能植物模板::向日葵, 1, 1));
    // With the flag cleared the early first sun is skipped and the plant waits the full 25 s; b
    // keeps the flag and would be due at 4.
    a->第一次生产 = false;
    auto* b = 种下(功能植物模板::向日葵, 4, 4);
    走(121);  // just past tick 2
    b->_被冻结5秒();
    走(51 * 60 - 121);
    std::vector<int> 甲, 乙;
    // A sun appears exactly on its plant, so its position tells which of the two made it.
    for (auto& s : 太阳) (s.在 == a->global_position() ? 甲 : 乙).push_back((s.帧 + 30) / 60);
    EXPECT_EQ(甲, (std::vector<int>{25, 50}));
    ASSERT_FALSE(乙.empty());
    EXPECT_EQ(乙[0], 4 + 5);
}

TEST_F(功能植物, TheTwinSunflowerMakesTwoSunsFortySevenApart) {
    种下(功能植物模板::双子向日葵, 2, 2);
    走(4 * 60 + 5);
    ASSERT_EQ(太阳.size(), 2u);
    EXPECT_DOUBLE_EQ(太阳[1].在.x - 太阳[0].在.x, 47);
}

TEST_F(功能植物, ADisplayCopyNeverProduces) {
    auto* holder = scene()->make_child<eng::Node2D>("植物预览");
    holder->add_child(f.tree->resources().instantiate(功能植物模板::向日葵));
    // Six seconds outlast the first sun of a planted one at 4 s, so an empty list is not just a
    // test that ended early.
    走(6 * 60);
    EXPECT_TRUE(太阳.empty());
}

TEST_F(功能植物, TheWallNutLooksFollowItsHitPoints) {
    auto* n = dynamic_cast<父坚果*>(种下(功能植物模板::坚果, 2, 2));
    // The pairs sit on either side of both limits, 2666 and 1333. The last one raises the hit
    // points again, to show that the look also goes back.
    for (auto [hp, look] : {std::pair{2666, "正常贴图"}, std::pair{2665, "受伤贴图1"}, std::pair{1333, "受伤贴图1"},
                            std::pair{1332, "受伤贴图2"}, std::pair{2666, "正常贴图"}}) {
        n->血量 = hp;
        走(1);
        EXPECT_EQ(n->当前贴图, look) << hp;
    }
}

TEST_F(功能植物, AShooterNutDropsItsArmOnceBelowTwoThousand) {
    auto* n = dynamic_cast<手炮坚果*>(种下(功能植物模板::双发射手坚果, 2, 2));
    n->血量 = 2000;
    走(40);
    EXPECT_TRUE(n->有手炮());
    n->血量 = 1999;
    走(31);
    EXPECT_FALSE(n->有手炮());
    EXPECT_EQ(n->当前贴图, "受伤贴图1");
}

TEST_F(功能植物, TheBigMouthNutsHeadFollowsOnlyProjectileDamage) {
    auto* n = 种下(功能植物模板::大嘴花坚果, 2, 2);
    auto* 头 = dynamic_cast<坚果头*>(n->植物头.get());
    n->血量 = 1000;  // a bite: the head does not follow
    走(1);
    EXPECT_EQ(头->血量, 4000);
    // This call hands the body's hit points to the head; 1000 is below 1333, hence the second
    // damaged look.
    n->_同步血量();
    走(1);
    EXPECT_EQ(头->当前贴图, "受伤贴图2");
    n->血量 = 4000;
    n->_同步血量();
    走(1);
    EXPECT_EQ(头->当前贴图, "受伤贴图2");  // unchanged at 2666 or more
}

struct 水池功能植物 : 功能植物 {
    void SetUp() override {
        // Goes straight to the base fixture to pick the water level. The parent's listener is
        // therefore not in place and is connected again below, once the scene is open.
        BattleFixture::SetUp();
        open(k测试关卡水路);
        to_card_choice();
        进入战斗();
        scene()->child_entered_tree.connect([this](eng::Node* n) {
            if (auto* s = dynamic_cast<太阳基础*>(n))
                f.tree->call_deferred([this, r = eng::Ref<太阳基础>(s)] {
                    if (auto* s2 = r.get()) 太阳.push_back({帧, s2->global_position(), s2->价值(), s2->z_index()});
                }, scene());
        }, scene());
    }
};

TEST_F(水池功能植物, TheLilyPadMakesMiniSunsUntilItGrowsThenCarriesAPlant) {
    auto* 荷 = 种下(功能植物模板::荷叶, 3, 2, "荷叶");
    auto* 头 = dynamic_cast<父荷叶头*>(荷->植物头.get());
    auto* c = 放卡("资源/植物/豌豆射手/豌豆射手卡牌");
    m->阳光值 = 500;
    f.step();
    种(c, 3, 2);
    EXPECT_EQ(格(3, 2)->首个("植物"), nullptr);  // not grown: refused
    f.tree->inject_action("sbyj", true, 点(3, 2));
    走(4 * 60 + 1);
    ASSERT_EQ(太阳.size(), 1u);
    EXPECT_EQ(太阳[0].价值, 15);
    EXPECT_NEAR(太阳[0].在.x, 头->global_position().x - 26, 1e-6);
    EXPECT_NEAR(太阳[0].在.y, 头->global_position().y, 2);
    走(6 * 60);  // grown at 10 s
    EXPECT_TRUE(头->已长大);
    备好(c);
    种(c, 3, 2);
    EXPECT_NE(格(3, 2)->首个("植物"), nullptr);
    // 241 + 360 + 1140 = 1741 counted frames, just past 29 s: the grown pad's sun comes 25 s after
    // the one at 4 s.
    走(19 * 60);
    ASSERT_EQ(太阳.size(), 2u);
    EXPECT_EQ((太阳[1].帧 + 30) / 60, 29);
    EXPECT_EQ(太阳[1].价值, 25);
}

TEST_F(功能植物, AMiniSunIsTakenByAPressOnlyAndLeavesOnItsOwn) {
    m->自动收集阳光状态 = true;
    m->向日葵生产小阳光({300, 300});
    走(1);
    auto* s = dynamic_cast<迷你太阳模块*>(scene()->get_node_or_null("迷你太阳"));
    ASSERT_NE(s, nullptr);
    eng::Ref<eng::Node> r(s);
    const int sun = m->阳光值;
    f.tree->inject_mouse_move({300, 300});  // hovering takes nothing
    走(10);
    EXPECT_EQ(m->阳光值, sun);
    走(60 * 3 + 40);
    EXPECT_FALSE(r.is_valid());
    m->向日葵生产小阳光({300, 300});
    走(40);
    f.tree->click("sbzj", {300, 300});
    走(40);
    // The total was read before the first mini sun expired, so a gain of exactly 15 also shows
    // that the expired one paid nothing.
    EXPECT_EQ(m->阳光值, sun + 15);
}

TEST_F(功能植物, TheGraveBusterEatsATombstoneForASilverCoinAndLeaves) {
    for (bool 有碑 : {true, false}) {
        SCOPED_TRACE(有碑);
        // A column of its own for each pass keeps the second cell free of anything the first left
        // behind.
        const int c = 有碑 ? 3 : 4;
        eng::Ref<eng::Node> 碑;
        if (有碑) 碑 = eng::Ref<eng::Node>(墓碑(2, c));
        auto* holder = scene()->find_child_named("掉落物品");
        // Counted as a difference, because the first pass's coin may still lie in the holder.
        const size_t 币 = holder->child_count();
        eng::Ref<eng::Node> 吞(种下(功能植物模板::墓碑吞噬者, 2, c));
        ASSERT_NE(frames_until([&] { return !吞.is_valid(); }, 600), -1);
        EXPECT_FALSE(碑.is_valid());
        EXPECT_EQ(holder->child_count() - 币, 有碑 ? 1u : 0u);
    }
}

TEST_F(功能植物, TheBlindBoxGivesSunOrAPlantAndAlwaysGoes) {
    // Seeds whose reseeded draw is 1 and 4.
    auto 找 = [](int want) {
        // Repeats the box's own order of draws: one number reseeds the generator, the next picks
        // from 1 to 13. A want outside that range would never end the loop.
        for (uint64_t s = 1;; ++s) {
            eng::Random r(s);
            r.seed(r.randi());
            if (r.randi_range(1, 13) == want) return s;
        }
    };
    for (int draw : {1, 4}) {
        SCOPED_TRACE(draw);
        auto* box = 种下(功能植物模板::庆典盲盒, 2, 5);
        eng::Ref<eng::Node> br(box);
        const int sun = m->阳光值;
        太阳.clear();
        // Seeded right before the handler is called, so no other draw can come between and shift
        // the result.
        f.tree->rng().seed(找(draw));
        dynamic_cast<庆典盲盒头*>(box->植物头.get())->_on_animation_finished();
        走(60);
        EXPECT_FALSE(br.is_valid());
        if (draw == 1) {
            ASSERT_EQ(太阳.size(), 8u);
            // Eight suns leave seven gaps; at six frames each that is 42.
            EXPECT_NEAR(太阳[7].帧 - 太阳[0].帧, 42, 1);
        } else {
            auto* p = dynamic_cast<父植物*>(格(2, 5)->首个("植物"));
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->名称, "坚果");
            EXPECT_EQ(m->阳光值, sun);
            p->queue_free();
            走(1);
        }
    }
}

} // namespace
