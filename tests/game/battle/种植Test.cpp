/*
 * Follows a seed card from the press on it, through the dragged plant, to the click on a cell, and
 * checks what each outcome leaves behind: the plant in its holder, the sun paid, the cooldown and
 * the drag. Cards go into the bar before 进入战斗, and the sun is then set by hand. A refusal leaves
 * sun and cooldown alone, but the drag still ends, sometimes a couple of frames later, which is
 * why some checks step first. The pool and night fixtures run the same helpers on other levels.
 */
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Particles.h"
#include "game/plants/枝合向日葵花瓣.h"
#include "game/plants/无行为迷你植物.h"
#include "tests/game/battle/放障碍物.h"
#include "tests/game/cards/卡牌夹具.h"

namespace {

constexpr const char* k豌豆射手卡牌 = "资源/植物/豌豆射手/豌豆射手卡牌";

struct 种植 : 卡牌夹具 {
    // A cell keeps its contents in named child holders; besides the default, these tests use 荷叶,
    // 墓碑 and 预览.
    eng::Node* 容器(int row, int col, const char* holder = "植物") { return 格(row, col)->find_child_named(holder); }
};

TEST_F(种植, OnGrassThePlantStandsAtThePlantingPointAndTheSunIsPaid) {
    auto* c = 放卡(k豌豆射手卡牌);
    进入战斗();
    m->阳光值 = 150;
    种(c, 2, 3);
    ASSERT_EQ(容器(2, 3)->child_count(), 1u);
    auto* p = dynamic_cast<父植物*>(容器(2, 3)->child(0));
    EXPECT_EQ(p->name(), "豌豆射手");
    EXPECT_EQ(p->global_position(), 点(2, 3));
    EXPECT_EQ(p->行数, "2");
    EXPECT_EQ(p->z_index(), 0);
    EXPECT_FALSE(p->已停止());
    EXPECT_EQ(m->阳光值, 50);
    EXPECT_FALSE(c->冷却完成);
    EXPECT_EQ(拖着(), nullptr);
    EXPECT_EQ(粒子数("栽种土块粒子", 8), 1);
    EXPECT_EQ(在播(m->种音效), 1);
}

TEST_F(种植, SunOneShortOfThePriceTipsAndTheDetectorDropsThePlant) {
    auto* c = 放卡(k豌豆射手卡牌);
    进入战斗();
    m->阳光值 = 99;
    按(c);
    ASSERT_NE(拖着(), nullptr);
    // Pressed by hand with a single step, because the tip is read before the two frames in which
    // the refused plant is dropped.
    f.tree->inject_action("sbzj", true, 点(2, 3));
    f.step();
    EXPECT_EQ(提示(), "阳光不足,无法种植");
    f.step(2);
    EXPECT_EQ(拖着(), nullptr);
    EXPECT_EQ(容器(2, 3)->child_count(), 0u);
    EXPECT_EQ(m->阳光值, 99);
    EXPECT_TRUE(c->冷却完成);
    // Exactly the price plants.
    m->阳光值 = 100;
    种(c, 2, 3);
    EXPECT_EQ(容器(2, 3)->child_count(), 1u);
    EXPECT_EQ(m->阳光值, 0);
}

struct 水池种植 : 种植 {
    void SetUp() override {
        // Goes to BattleFixture directly, past the fixtures in between, and then opens the pool
        // level itself.
        BattleFixture::SetUp();
        open(k测试关卡水路);
        to_card_choice();
    }
};

struct 夜晚种植 : 种植 {
    void SetUp() override {
        BattleFixture::SetUp();
        open(k安静关卡夜晚);
        to_card_choice();
    }
};

TEST_F(夜晚种植, TheNightTestLevelPlaysItsMushroomCardsAwake) {
    // Checked first because the awake animation at the end depends on it.
    EXPECT_FALSE(scene()->白天);
    auto* c = 放卡("资源/植物/小喷菇/小喷菇卡牌");
    进入战斗();
    m->阳光值 = 100;
    种(c, 2, 3);
    ASSERT_EQ(容器(2, 3)->child_count(), 1u);
    auto* p = dynamic_cast<父植物*>(容器(2, 3)->child(0));
    EXPECT_EQ(p->名称, "小喷菇");
    auto* ap = p->植物头->get<eng::AnimationPlayer>("AnimationPlayer");
    ASSERT_NE(ap, nullptr);
    EXPECT_EQ(ap->current_animation(), "摇摆") << "awake by night";
}

TEST_F(水池种植, OnAPoolAWaterPlantSplashes) {
    替身植物("资源/植物/荷叶/荷叶", "荷叶", "水");
    auto* c = 放卡("资源/植物/荷叶/荷叶卡牌");
    进入战斗();
    m->阳光值 = 100;
    种(c, 3, 4);
    ASSERT_EQ(容器(3, 4, "荷叶")->child_count(), 1u);
    EXPECT_EQ(粒子数("栽种水花粒子", 8), 1);
    EXPECT_EQ(在播(m->种水里音效), 1);
    EXPECT_EQ(m->阳光值, 75);
    // A second lily pad on it is refused with a tip.
    备好(c);
    种(c, 3, 4);
    EXPECT_EQ(提示(), "这里已有荷叶，荷叶上不能种荷叶");
    EXPECT_EQ(容器(3, 4, "荷叶")->child_count(), 1u);
    EXPECT_EQ(m->阳光值, 75);
}

TEST_F(水池种植, TheCellKindDecidesWhatMayBePlanted) {
    auto* c = 放卡(k豌豆射手卡牌);
    进入战斗();
    // Ample for the five cases that plant, 500 in all, so no refusal can come from the price.
    m->阳光值 = 5000;
    // A grown lily pad on (4, 2), a young one on (4, 3).
    for (auto [col, grown] : {std::pair{2, true}, std::pair{3, false}}) {
        auto lily = std::make_unique<父植物>("荷叶");
        // This flag is what separates a grown pad, which carries a land plant, from a young one,
        // which refuses it.
        lily->头上可以种植物 = grown;
        容器(4, col, "荷叶")->add_child(std::move(lily));
    }
    格(1, 5)->方格类型 = "土路";
    struct Case { int row, col; const char* 水陆; bool planted; };
    const Case cases[] = {
        {1, 1, "陆", true},  {1, 2, "水", false},  {1, 3, "水陆", true},   // grass
        {3, 1, "陆", false}, {3, 2, "水", true},   {3, 3, "水陆", true},   // pool, no lily pad
        {4, 2, "陆", true},  {4, 3, "陆", false},                          // pool, grown and young lily
        {1, 5, "陆", false}, {1, 5, "水", false},  {1, 5, "水陆", false},  // dirt path
    };
    for (const Case& k : cases) {
        备好(c);
        // Growth is compared, not the count itself, since a cell may come up more than once, as
        // (1, 5) does.
        size_t before = 容器(k.row, k.col)->child_count();
        按(c);
        ASSERT_NE(拖着(), nullptr);
        // The kind is changed on the plant in hand, so one card serves all three kinds. It has to
        // happen between the press that creates the plant and the click that drops it.
        dynamic_cast<父植物*>(拖着())->水陆类型 = k.水陆;
        点格(k.row, k.col);
        f.step(2);
        EXPECT_EQ(容器(k.row, k.col)->child_count() > before, k.planted) << k.row << "," << k.col << " " << k.水陆;
        EXPECT_EQ(拖着(), nullptr);
    }
}

TEST_F(种植, ATombstoneOrAnObstacleRefusesAPlantAndPaysNothing) {
    auto* c = 放卡(k豌豆射手卡牌);
    进入战斗();
    m->阳光值 = 500;
    容器(2, 3, "墓碑")->add_child(std::make_unique<eng::Node2D>("墓碑"));
    放障碍物(格(2, 4));
    放障碍物(格(2, 5), false);  // one a lawn scene left under the cell itself
    for (int col : {3, 4, 5}) {
        种(c, 2, col);
        f.step(2);
        EXPECT_EQ(容器(2, col)->child_count(), 0u) << col;
    }
    EXPECT_EQ(m->阳光值, 500);
    EXPECT_TRUE(c->冷却完成);
}

TEST_F(种植, APlantsSkillRunsInItsHolderBeforeItsRowIsSet) {
    // Records what a planting skill can see at the moment it runs. The holder is already its
    // parent, but the row is still empty and the plant still stopped, so a skill must not count on
    // 行数.
    struct 记录植物 : 父植物 {
        ENG_NODE(记录植物)
    public:
        记录植物() : 父植物("豌豆射手") {}
        std::string 技能时行数, 技能时容器;
        bool 技能时停止 = false;
        void _种植时释放技能() override {
            技能时行数 = 行数;
            技能时容器 = parent() ? parent()->name() : "";
            技能时停止 = 已停止();
        }
    };
    // Registered under the pea's own path, so the ordinary pea card brings this plant; the cast
    // further down fails if it does not.
    f.tree->resources().add("资源/植物/豌豆射手/豌豆射手", [] {
        auto p = std::make_unique<记录植物>();
        战斗模板::加植物身体(p.get());
        return std::unique_ptr<eng::Node>(p.release());
    });
    auto* c = 放卡(k豌豆射手卡牌);
    进入战斗();
    m->阳光值 = 100;
    种(c, 3, 3);
    auto* p = dynamic_cast<记录植物*>(容器(3, 3)->child(0));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->技能时容器, "植物");
    EXPECT_EQ(p->技能时行数, "");
    EXPECT_TRUE(p->技能时停止);
    EXPECT_EQ(p->行数, "3");
}

TEST_F(种植, AMiniPlantRidesOnItsHostAndAHostTakesOne) {
    替身植物("资源/植物/坚果/坚果", "坚果");
    替身植物("资源/植物/樱桃炸弹/樱桃炸弹", "樱桃炸弹");
    auto* nut = 放卡("资源/植物/坚果/坚果卡牌");
    // A second copy of the card, because the first will be cooling down when the second mini is
    // tried.
    auto* nut2 = 放卡("资源/植物/坚果/坚果卡牌");
    auto* cherry = 放卡("资源/植物/樱桃炸弹/樱桃炸弹卡牌");
    进入战斗();
    m->生成植物(格(2, 3), {"资源/植物/豌豆射手/豌豆射手"});
    auto* host = dynamic_cast<父植物*>(容器(2, 3)->child(0));
    ASSERT_EQ(host->血量, 300);
    m->阳光值 = 1000;
    种(nut, 2, 3);
    ASSERT_EQ(host->附属植物()->child_count(), 1u);
    auto* mini = dynamic_cast<父迷你坚果头*>(host->附属植物()->child(0));
    ASSERT_NE(mini, nullptr);
    EXPECT_EQ(mini->行数, "2");
    EXPECT_EQ(mini->价格, 50);
    EXPECT_EQ(mini->global_position(), 点(2, 3) + mini->初始位置偏移);
    // The nut's 2000 is added to the 300 the host had and may exceed the maximum, which stays 300.
    EXPECT_EQ(host->血量, 2300);
    EXPECT_EQ(host->最大血量, 300);
    EXPECT_EQ(m->阳光值, 950);
    EXPECT_FALSE(nut->冷却完成);
    EXPECT_EQ(拖着(), nullptr);
    EXPECT_EQ(容器(2, 3)->child_count(), 1u);
    // A second mini is refused: the plant stays in hand until the click detector drops it.
    种(nut2, 2, 3);
    f.step(2);
    EXPECT_EQ(host->附属植物()->child_count(), 1u);
    EXPECT_EQ(m->阳光值, 950);
    EXPECT_TRUE(nut2->冷却完成);
    // A cherry bomb attaches nothing and just ends the drag.
    m->生成植物(格(3, 3), {"资源/植物/豌豆射手/豌豆射手"});
    // A fresh host without a mini, so the missing attachment cannot be put down to one already
    // there.
    auto* host2 = dynamic_cast<父植物*>(容器(3, 3)->child(0));
    for (父卡牌* card : {cherry}) {
        按(card);
        ASSERT_NE(拖着(), nullptr);
        f.tree->inject_action("sbzj", true, 点(3, 3));
        f.step();
        // Over within the frame of the click, with nothing paid and no cooldown, unlike the
        // refused nut, which waits for the detector.
        EXPECT_EQ(拖着(), nullptr) << card->name();
        EXPECT_EQ(host2->附属植物()->child_count(), 0u);
        EXPECT_TRUE(card->冷却完成);
        EXPECT_EQ(m->阳光值, 950);
        f.tree->inject_action("sbzj", false, 点(3, 3));
        f.step(2);
    }
    EXPECT_EQ(容器(3, 3)->child_count(), 1u);
}

TEST_F(种植, TheSplicedSunflowerTakesPetalsInsteadOfMinis) {
    // A head that only logs which petal call reached it. It derives from both the head class and
    // the petal interface, so it can take the real head's place on the flower.
    struct 花头 : 父植物头, 枝合向日葵花瓣 {
        ENG_NODE(花头)
    public:
        花头() : 父植物头("头") {}
        std::vector<std::string> 调用;
        bool 满 = false;
        bool _已种满() override { return 满; }
        void _花瓣变绿() override { 调用.push_back("绿"); }
        void _花瓣变黄() override { 调用.push_back("黄"); }
        void _花瓣变红() override { 调用.push_back("红"); }
        void _花瓣变橘黄() override { 调用.push_back("橘黄"); }
        void _花瓣变土黄() override { 调用.push_back("土黄"); }
        void _随机获得两种花瓣() override { 调用.push_back("两种"); }
    };
    替身植物("资源/植物/向日葵/向日葵", "向日葵");
    auto* sun = 放卡("资源/植物/向日葵/向日葵卡牌");
    auto* snow = 放卡("资源/植物/寒冰射手/寒冰射手卡牌");
    进入战斗();
    auto flower = std::make_unique<父植物>("枝合向日葵");
    flower->名称 = "枝合向日葵";
    战斗模板::加植物身体(flower.get());
    // The raw pointer stays usable after the flower is moved into the cell, because the tree then
    // owns the same head.
    auto* head = flower->get_node_or_null("植物")->add_child(std::make_unique<花头>());
    flower->植物头 = head->ref_as<父植物头>();
    容器(2, 3)->add_child(std::move(flower));
    m->阳光值 = 1000;
    种(sun, 2, 3);
    EXPECT_EQ(head->调用, std::vector<std::string>{"橘黄"});
    EXPECT_EQ(m->阳光值, 950);
    EXPECT_FALSE(sun->冷却完成);
    种(snow, 2, 3);  // a snow pea changes nothing on it
    EXPECT_EQ(head->调用.size(), 1u);
    EXPECT_TRUE(snow->冷却完成);
    EXPECT_EQ(m->阳光值, 950);
    EXPECT_EQ(拖着(), nullptr);
}

TEST_F(种植, AMechWithNoMechCellIsRefusedBeforeAnythingIsPaid) {
    替身植物("资源/合成植物/超级植物/植物机甲", "植物机甲");
    auto* c = 放卡("资源/合成植物/超级植物/植物机甲卡牌");
    进入战斗();
    // The scene does have a mech holder, checked at the end, but m has no valid mech cell, and
    // that is the case under test.
    ASSERT_FALSE(m->机甲位置草地.is_valid());
    m->阳光值 = 1000;
    种(c, 3, 3);
    f.step(2);
    EXPECT_EQ(m->阳光值, 1000);
    EXPECT_TRUE(c->冷却完成);
    EXPECT_EQ(拖着(), nullptr);
    EXPECT_EQ(scene()->get_node_or_null("草地/机甲位置/植物")->child_count(), 0u);
    EXPECT_EQ(容器(3, 3)->child_count(), 0u);
}

TEST_F(种植, ACardGoneMidDragStillPlantsAndSettlesNothing) {
    auto* c = 放卡(k豌豆射手卡牌);
    进入战斗();
    m->阳光值 = 300;
    按(c);
    ASSERT_NE(拖着(), nullptr);
    // The free is carried out in the step that follows, which leaves 当前卡牌 invalid while the plant
    // is still in hand.
    c->queue_free();
    f.step();
    ASSERT_FALSE(m->当前卡牌.is_valid());
    点格(2, 3);
    EXPECT_EQ(容器(2, 3)->child_count(), 1u);
    // With no card left there is no price to charge, so the planting goes through free.
    EXPECT_EQ(m->阳光值, 300);
    EXPECT_EQ(拖着(), nullptr);
}

TEST_F(种植, AOneShotCardIsFreedAndCostsNothing) {
    auto* c = 放卡(k豌豆射手卡牌);
    c->一次性 = true;
    进入战斗();
    m->阳光值 = 100;
    // Taken before the planting, since the raw pointer c is of no use once the card has been
    // freed.
    eng::Ref<父卡牌> r(c);
    种(c, 2, 3);
    EXPECT_EQ(容器(2, 3)->child_count(), 1u);
    EXPECT_EQ(m->阳光值, 100);
    f.step();
    EXPECT_FALSE(r.is_valid());
}

TEST_F(种植, APreviewShowsOverFreeGrassOnlyAndGoesWithTheMouseOrThePlanting) {
    auto* c = 放卡(k豌豆射手卡牌);
    进入战斗();
    m->阳光值 = 1000;
    // Three cells that differ in why a preview might be withheld: a tombstone, a dirt path, and a
    // plant already standing.
    容器(2, 5, "墓碑")->add_child(std::make_unique<eng::Node2D>("墓碑"));
    格(2, 6)->方格类型 = "土路";
    m->生成植物(格(2, 7), {"资源/植物/豌豆射手/豌豆射手"});
    按(c);
    auto over = [&](int col) {
        f.tree->inject_mouse_move(点(2, col));
        f.step(2);
        return 容器(2, col, "预览");
    };
    eng::Node* preview = over(3);
    ASSERT_EQ(preview->child_count(), 1u);
    auto* copy = dynamic_cast<父植物*>(preview->child(0));
    EXPECT_FLOAT_EQ(copy->modulate().a, 0.5f);
    EXPECT_EQ(copy->z_index(), 0);
    EXPECT_EQ(copy->global_position(), 点(2, 3));
    EXPECT_TRUE(copy->已停止());
    // The copied head must point at the copy; left pointing at the dragged plant, it would refer
    // to the wrong body.
    EXPECT_EQ(copy->植物头->本体.get(), copy);
    EXPECT_EQ(over(4)->child_count(), 1u);
    EXPECT_EQ(preview->child_count(), 0u) << "left behind when the mouse moved on";
    EXPECT_EQ(over(5)->child_count(), 1u) << "a tombstone cell shows it, though it refuses the drop";
    EXPECT_EQ(over(6)->child_count(), 0u) << "a dirt path shows none";
    EXPECT_EQ(over(7)->child_count(), 0u) << "an occupied cell shows none";
    over(3);
    点格(2, 3);
    f.step();
    EXPECT_EQ(容器(2, 3, "预览")->child_count(), 0u);
    EXPECT_EQ(容器(2, 3)->child_count(), 1u);
}

TEST_F(水池种植, APoolCellShowsNoPreviewAndFloats) {
    auto* c = 放卡(k豌豆射手卡牌);
    进入战斗();
    按(c);
    f.tree->inject_mouse_move(点(3, 4));
    f.step(2);
    EXPECT_EQ(容器(3, 4, "预览")->child_count(), 0u);
    auto* ap = 格(3, 4)->get<eng::AnimationPlayer>("AnimationPlayer");
    EXPECT_EQ(ap->current_animation(), "漂浮");
    EXPECT_GE(ap->playing_speed(), 0.2);
    EXPECT_LE(ap->playing_speed(), 0.3);
    EXPECT_EQ(格(2, 4)->get<eng::AnimationPlayer>("AnimationPlayer")->current_animation(), "");
}

TEST_F(种植, APressOnAPlantOpensItsPanelASecondClosesItAtOnceOneElsewhereASecondLater) {
    进入战斗();
    m->生成植物(格(2, 3), {"资源/植物/豌豆射手/豌豆射手"});
    auto* panel = dynamic_cast<父植物*>(容器(2, 3)->child(0))->get<eng::Node2D>("进化");
    EXPECT_FALSE(panel->visible());
    点格(2, 3);
    EXPECT_TRUE(panel->visible());
    f.step(30);
    EXPECT_TRUE(panel->visible()) << "the press that opened it does not close it";
    点格(2, 3);
    EXPECT_FALSE(panel->visible());
    // 60 frames make a second, so 70 outlast the pending close; reopening sooner would let it shut
    // the new panel.
    f.step(70);  // past the close that press also asked for, a second on
    点格(2, 3);
    ASSERT_TRUE(panel->visible());
    点格(4, 6);  // the press's frame is frame 1 of the second, the release's frame 2
    for (int frame = 3; frame < 60; ++frame) {
        f.step();
        ASSERT_TRUE(panel->visible()) << frame;
    }
    f.step();  // frame 60
    EXPECT_FALSE(panel->visible());
}

// 生成植物 shows the same soil effect as planting from a card, where one sound plays, but stays silent
// here.
TEST_F(种植, ThePlantSpawnersThrowSoilButPlayNoSound) {
    进入战斗();
    m->生成植物(格(2, 3), {"资源/植物/豌豆射手/豌豆射手"});
    EXPECT_EQ(粒子数("栽种土块粒子", 8), 1);
    EXPECT_EQ(在播(m->种音效), 0);
}

} // namespace
