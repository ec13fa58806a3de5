// The wild ice-shroom's skill cycle, row change, freeze and heal; the legacy-rig zombie's damage
// path and fall.
#include <functional>

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Timer.h"
#include "game/battle/草坪几何.h"
#include "game/zombies/父普通僵尸.h"
#include "game/zombies/野生寒冰菇.h"
#include "tests/game/runner/跑测夹具.h"

namespace {

// Holds raw pointers to one wild ice-shroom and its head. The scene owns both, so they are good
// only while this battle is open and the shroom lives.
struct 野生 : 跑测夹具 {
    野生寒冰菇* 菇 = nullptr;
    野生寒冰菇头* 头 = nullptr;
    void SetUp() override {
        // The base has to run first: it opens the battle that 场景() reads from.
        跑测夹具::SetUp();
        场景()->_出怪固定位置("野生寒冰菇", "2", 616);
        菇 = dynamic_cast<野生寒冰菇*>(场景()->新僵尸.get());
        ASSERT_NE(菇, nullptr);
        头 = dynamic_cast<野生寒冰菇头*>(菇->植物头.get());
        ASSERT_NE(头, nullptr);
        头->get<eng::Timer>("技能时钟")->stop();  // the test calls the skills itself
    }
    std::string 动画() { return 头->get<eng::AnimationPlayer>("AnimationPlayer")->current_animation(); }
};

TEST_F(野生, ItStandsInTheEnemyHolderAndRunsItsSkillsInTurn) {
    EXPECT_EQ(菇->global_position(), eng::Vec2(616, 268));
    EXPECT_EQ(菇->parent()->name(), "僵尸");
    EXPECT_FALSE(mk()->判断场上没有僵尸());
    EXPECT_EQ(动画(), "出生");
    // The first timeout leads to skill 2, and the cycle closes with 1.1, the first part of the
    // shot. The pairs give the number and the animation expected after each timeout.
    const std::vector<std::pair<double, std::string>> cycle = {{2, "技能2"}, {3, "技能3"}, {4, "技能4"}, {1.1, "技能1第一段"}};
    for (auto& [编号, 名] : cycle) {
        头->_on_技能时钟_timeout();
        EXPECT_EQ(头->技能编号, 编号);
        EXPECT_EQ(动画(), 名);
        step();
    }
    // A timeout during 1.1 is ignored, so the shot is not cut off. The end of the first animation
    // moves the number to 1.2, and from there a timeout goes on to 2.
    头->_on_技能时钟_timeout();
    EXPECT_EQ(头->技能编号, 1.1) << "the first part of the shot still runs";
    // The frame cap turns an animation that never ends into a failed check instead of an endless
    // loop.
    for (int i = 0; i < 300 && 动画() == "技能1第一段"; ++i) step();
    EXPECT_EQ(动画(), "技能1第二段");
    EXPECT_EQ(头->技能编号, 1.2);
    头->_on_技能时钟_timeout();
    EXPECT_EQ(头->技能编号, 2);
}

TEST_F(野生, ItChangesBetweenRowsTwoAndFive) {
    头->_换行();
    // The row label changes at once while the body still travels; its y is compared only after 1.5
    // s.
    EXPECT_EQ(菇->行数, "5");
    tree().step_seconds(1.5);
    step();
    EXPECT_NEAR(菇->global_position().y, 草坪几何::plant_y(5, 5), 1e-6);
    头->_换行();
    EXPECT_EQ(菇->行数, "2");
    // From a row other than two or five there is no partner row, so the call leaves the label
    // alone.
    菇->行数 = "3";
    头->_换行();
    EXPECT_EQ(菇->行数, "3");
}

TEST_F(野生, AHealTwentyBelowTheMaximumEndsThirtyAboveItTheNextSetsTheMaximum) {
    const int max = 菇->最大血量;
    // The heal adds 50 without capping the sum: max - 20 + 50 = max + 30.
    菇->血量 = max - 20;
    头->_回血();
    EXPECT_TRUE(头->get<eng::Node2D>("治愈")->visible());
    // The result is read once 治愈 has hidden again, when the heal is over.
    for (int i = 0; i < 120 && 头->get<eng::Node2D>("治愈")->visible(); ++i) step();
    EXPECT_EQ(菇->血量, max + 30);
    // Above the maximum the call sets the maximum directly and does not show 治愈, so the surplus of
    // 30 lasts until the next heal. Calling once more at exactly the maximum changes nothing.
    头->_回血();
    EXPECT_EQ(菇->血量, max);
    EXPECT_FALSE(头->get<eng::Node2D>("治愈")->visible());
    头->_回血();
    EXPECT_EQ(菇->血量, max);
}

TEST_F(野生, ItShootsAlongItsRowAndFreezesThePlayersPlantsButNotItself) {
    auto* p = 种("豌豆射手", 3, 3);
    头->_冻结();
    step();
    EXPECT_TRUE(p->冻结中());
    EXPECT_FALSE(菇->冻结中());
    // The ice block sits in a holder of the cell, not under the plant, so it has to be removed
    // separately when the freeze ends.
    eng::Node* ice = mk()->草地->find_child_named(草坪几何::cell_name(3, 3))->find_child_named("冰块");
    EXPECT_EQ(ice->child_count(), 1u);
    const int before = 发射数;
    头->_发射子弹();
    EXPECT_EQ(发射数, before + 1);
    // The newest child of the holder is the projectile just fired.
    auto* b = dynamic_cast<父子弹*>(mk()->子弹->child(mk()->子弹->child_count() - 1));
    EXPECT_TRUE(b->僵尸阵营);
    EXPECT_EQ(b->行数, "2");
    tree().step_seconds(5.2);
    EXPECT_FALSE(p->冻结中());
    EXPECT_EQ(ice->child_count(), 0u) << "the ice block goes with the freeze";
}

TEST_F(野生, TheFreezeWavesPassItOver) {
    mk()->冻结所有僵尸();
    mk()->冻结或魅惑所有僵尸();
    step();
    EXPECT_FALSE(菇->冻结中());
    EXPECT_TRUE(菇->僵尸阵营);
    // Body and head carry their own side flag, and a charm must turn neither.
    EXPECT_TRUE(头->僵尸阵营);
}

using 旧版 = 跑测夹具;

TEST_F(旧版, AccessoryFirstThenTheArmFrom170To90AndTheHeadBelow) {
    auto* z = dynamic_cast<父普通僵尸*>(放("冰魔法僵尸", 2, 700));
    ASSERT_NE(z, nullptr);
    ASSERT_EQ(z->饰品1血量, 150);
    // The accessory has 150 and takes 200; the 50 left over are dropped, so the body keeps its
    // 270.
    z->_饰品和本体被伤害(nullptr, 200);
    EXPECT_EQ(z->血量, 270) << "no carry-over into the body";
    EXPECT_LE(z->饰品1血量, 0);
    EXPECT_TRUE(z->掉饰品1状态);
    struct Case { int hp; bool arm, head; };
    // The arm goes from 170 down to 90, both included. At 89 the head goes and the arm flag stays
    // false, because the hit points were placed directly at 90 and no earlier hit fell within the
    // arm's range.
    for (Case c : {Case{171, false, false}, Case{170, true, false}, Case{90, true, false}, Case{89, false, true}}) {
        auto* k = dynamic_cast<父普通僵尸*>(放("冰魔法僵尸", 3, 700));
        k->饰品1血量 = 0;
        // One point above the case, then a hit of 1, so the damage path itself reaches the
        // threshold.
        k->血量 = c.hp + 1;
        k->_饰品和本体被伤害(nullptr, 1);
        EXPECT_EQ(k->掉手状态, c.arm) << c.hp;
        EXPECT_EQ(k->掉头状态, c.head) << c.hp;
    }
}

TEST_F(旧版, DefeatedWhileEatingItFallsAndThePlantsGoingDoesNotWakeIt) {
    auto* p = 种("豌豆射手", 2, 5);
    // With its head disabled the plant cannot shoot the zombie before it arrives and starts
    // eating.
    p->植物头->set_process_mode(eng::ProcessMode::Disabled);
    auto* z = dynamic_cast<父普通僵尸*>(放("冰魔法僵尸", 2, 460));
    // The raw pointer dangles once the zombie is freed; this reference can still be asked whether
    // it lives.
    auto alive = z->ref();
    for (int i = 0; i < 600 && z->当前动画() != "吃"; ++i) step();
    ASSERT_EQ(z->当前动画(), "吃");
    EXPECT_EQ(z->当前植物.get(), p);
    z->_本体被伤害(nullptr, 1000);
    EXPECT_EQ(z->当前动画(), "倒下");
    // Losing the plant it was eating would normally end the meal, which must not replace the fall
    // with another animation.
    p->queue_free();
    step();
    EXPECT_EQ(z->当前动画(), "倒下");
    for (int i = 0; i < 300 && alive.is_valid(); ++i) step();
    EXPECT_FALSE(alive.is_valid()) << "its fall ends it";
}

TEST_F(旧版, ItsArmFallsOffTheLawnAndGoes) {
    auto* z = dynamic_cast<父普通僵尸*>(放("冰魔法僵尸", 5, 600));
    z->饰品1血量 = 0;
    // 270 - 110 = 160 lies between 90 and 170, so the arm falls and the head stays on.
    z->_本体被伤害(nullptr, 110);
    ASSERT_TRUE(z->掉手状态);
    // A copy of the reference follows the arm on its own, since the zombie outlives it.
    auto arm = z->掉手动画;
    ASSERT_TRUE(arm.is_valid());
    for (int i = 0; i < 600 && arm.is_valid(); ++i) step();
    EXPECT_FALSE(arm.is_valid());
    EXPECT_TRUE(z->is_inside_tree());
}

TEST_F(旧版, ABowlingNutFromAnotherRowHurtsIt) {
    auto* z = dynamic_cast<父普通僵尸*>(放("冰魔法僵尸", 2, 600));
    z->饰品1血量 = 0;
    auto made = tree().resources().instantiate("资源/合成植物/坚果保龄球射手/坚果保龄球子弹");
    auto* nut = dynamic_cast<父子弹*>(made.get());
    nut->行数 = "2";
    // The damage is read now because the nut may be gone by the time of the check.
    const int hit = static_cast<int>(nut->伤害);
    mk()->子弹->add_child(std::move(made));
    nut->set_global_position(z->global_position() + eng::Vec2{-60, -30});
    for (int i = 0; i < 60 && z->血量 == 270; ++i) step();
    // Five more frames with the nut still near would expose a second hit.
    step(5);
    EXPECT_EQ(z->血量, 270 - hit) << "its own hit area deals the nut's damage, once";
}

TEST_F(旧版, APeaStopsAtItAndItsEffectsReachIt) {
    auto* z = dynamic_cast<父普通僵尸*>(放("冰魔法僵尸", 2, 600));
    z->饰品1血量 = 0;
    auto made = tree().resources().instantiate("资源/植物/寒冰射手/冰豌豆子弹");
    auto* pea = dynamic_cast<父子弹*>(made.get());
    auto pr = pea->ref();
    mk()->子弹->add_child(std::move(made));
    pea->set_global_position(z->global_position() + eng::Vec2{-50, -30});
    // Taken before the hit, because the slow effect halves the current speed.
    const double speed = z->移动速度;
    for (int i = 0; i < 60 && pr.is_valid(); ++i) step();
    EXPECT_FALSE(pr.is_valid()) << "consumed by its hit area";
    EXPECT_LT(z->血量, 270);
    EXPECT_TRUE(z->寒冰减速状态);
    EXPECT_DOUBLE_EQ(z->移动速度, speed / 2);
}

} // namespace
