/*
 * Runs battles one frame per step(), at 60 frames to the second, and checks how zombies move, use
 * or lose their gear, and take damage. A test puts a zombie down with 放, steps the battle, then
 * reads its position, animation name and health fields directly. Positions fall as a zombie walks
 * left, so normal progress shows as a negative change. Plants may be freed during a run, so their
 * survival is checked through a handle taken with ref().
 */
#include <cmath>

#include "game/zombies/父小鬼僵尸原版.h"
#include "game/zombies/父撑杆僵尸原版.h"
#include "tests/game/runner/跑测夹具.h"

namespace {

using 骨架 = 跑测夹具;

TEST_F(骨架, PoleVaulterRunsVaultsOnceThenWalksAtAThird) {
    auto* plant = 种("豌豆射手", 3, 5);
    plant->植物头->set_process_mode(eng::ProcessMode::Disabled);  // a target that never shoots back
    // The handle tells whether the plant still exists; the raw pointer cannot. plant_x is copied
    // now for the same reason: it is needed after the run.
    auto alive = plant->ref();
    const double plant_x = plant->global_position().x;
    auto* z = dynamic_cast<父撑杆僵尸原版*>(放("撑杆僵尸", 3, 700));
    ASSERT_NE(z, nullptr);
    const double v = z->移动速度初始;  // the scene's speed
    std::vector<double> run_dx, walk_dx, jumps;
    double last = z->position().x;
    for (int i = 0; i < 60 * 25; ++i) {
        step();
        double dx = z->position().x - last;
        last = z->position().x;
        const std::string a = z->当前动画();
        // The jump test comes first, so the vault's big leftward shift is not sampled as a running
        // or walking step, whatever animation is current in that frame.
        if (dx < -50) jumps.push_back(dx);
        else if (a == "奔跑" && dx < 0) run_dx.push_back(dx);
        else if (a == "行走" && dx < 0) walk_dx.push_back(dx);
    }
    ASSERT_EQ(jumps.size(), 1u);
    EXPECT_NEAR(jumps[0], -父撑杆僵尸原版::撑杆位移, 0.2);
    EXPECT_FALSE(z->有撑杆状态);
    // back() on an empty vector is undefined, so both lists must hold a sample before the speeds
    // are read.
    ASSERT_FALSE(run_dx.empty());
    ASSERT_FALSE(walk_dx.empty());
    // Per second: 2.4 × speed running, 0.4 × speed walking (r = f = 1).
    EXPECT_NEAR(-run_dx.back() * 60, 2.4 * v, 0.05 * v);
    EXPECT_NEAR(-walk_dx.back() * 60, 0.4 * v, 0.02 * v);
    EXPECT_LT(z->position().x, plant_x);  // past the plant
    ASSERT_TRUE(alive.is_valid());        // vaulted, not eaten
    EXPECT_EQ(plant->血量, 300);
}

TEST_F(骨架, SpearZombieStabsNutsDownTo80OrRemovesThem) {
    struct Case { int hp; bool survives; };
    // A nut with 400 health must end at exactly 80 and keep the spear; one with 60 must be gone.
    for (Case c : {Case{400, true}, Case{60, false}}) {
        开();
        auto* nut = 种("豌豆射手", 2, 5);
        nut->植物头->set_process_mode(eng::ProcessMode::Disabled);
        // The target is a pea shooter given another name and health, with its head disabled so
        // that it fires nothing at the zombie.
        nut->名称 = "坚果";
        nut->血量 = c.hp;
        auto alive = nut->ref();
        auto* z = dynamic_cast<父撑杆僵尸原版*>(放("印第安僵尸", 2, 600));
        ASSERT_NE(z, nullptr);
        std::string seen;
        // Stops once the spear is used or after 20 seconds; a timeout then fails the check on
        // 有撑杆状态. The stab is noted in seen because the animation has moved on by the end.
        for (int i = 0; i < 60 * 20 && z->有撑杆状态; ++i) {
            step();
            if (z->当前动画() == "攻击_刺") seen = "攻击_刺";
        }
        EXPECT_EQ(seen, "攻击_刺");
        EXPECT_FALSE(z->有撑杆状态);
        step();
        EXPECT_EQ(alive.is_valid(), c.survives) << c.hp;
        if (c.survives) {
            EXPECT_EQ(nut->血量, 80);
            EXPECT_NE(nut->find_child_named("长矛"), nullptr);
        }
        EXPECT_EQ(z->当前动画(), "行走");
    }
}

TEST_F(骨架, CharmedVaulterCorrectsToTheRight) {
    auto* z = dynamic_cast<父撑杆僵尸原版*>(放("撑杆僵尸", 2, 600));
    z->魅惑状态 = true;
    z->位置需要校正 = true;
    double x = z->position().x;
    z->_位置校正();
    // The second call must add nothing: the total shift is one 撑杆位移, to the right. No frame runs
    // in between, so walking cannot blur the sum.
    z->_位置校正();
    EXPECT_NEAR(z->position().x - x, 父撑杆僵尸原版::撑杆位移, 1e-9);
}

TEST_F(骨架, ImpGlidesAnywhereInItsWalkAndEatsAtPlainPace) {
    auto* z = dynamic_cast<父小鬼僵尸原版*>(放("小鬼僵尸", 2, 700));
    ASSERT_NE(z, nullptr);
    int walking = 0, still = 0;
    double last = z->position().x;
    for (int i = 0; i < 60 * 8; ++i) {
        step();
        if (z->当前动画() == "行走") (z->position().x < last ? walking : still)++;
        last = z->position().x;
    }
    // Of 480 frames, at least 401 must be walking ones that moved left; a walking frame without
    // leftward movement lands in still.
    EXPECT_GT(walking, 400);
    EXPECT_EQ(still, 0);
    z->动画()->play("吃");
    step();
    EXPECT_NEAR(z->动画()->speed_scale(), 1.0, 1e-9);
}

TEST_F(骨架, DoorZombieWalksWithItsDoorUntilItFalls) {
    auto* z = 放("铁门僵尸", 2, 700);
    step();
    EXPECT_EQ(z->当前动画(), "行走_铁门");
    // The door has 1100 health, as the next test shows, so 2000 overshoots by 900, far more than
    // the body's 270.
    z->_饰品和本体被伤害(nullptr, 2000);
    step();
    EXPECT_EQ(z->当前动画(), "行走");
    EXPECT_LE(z->饰品2血量, 0);
    EXPECT_EQ(z->血量, z->最大血量);  // no carry-over into the body
}

TEST_F(骨架, APiercingShotReachesADoorZombiesBodyButLeavesTheArmThatHoldsTheDoor) {
    auto* z = 放("铁门僵尸", 2, 700);
    step();
    EXPECT_FALSE(z->饰品2不可穿透) << "a door stops shots, not piercing ones";
    auto pea = tree().resources().instantiate("资源/植物/豌豆射手/豌豆子弹");
    auto* p = dynamic_cast<父子弹*>(pea.get());
    p->穿甲 = true;
    p->伤害 = 120;
    p->行数 = "2";
    mk()->子弹->add_child(std::move(pea));
    p->set_global_position(z->global_position() + eng::Vec2{-60, -30});
    // Ends at the first hit or after 30 frames. The hit takes 270 - 120 = 150 from the body and
    // nothing from the door.
    for (int i = 0; i < 30 && z->血量 == 270; ++i) step();
    EXPECT_EQ(z->血量, 150);
    EXPECT_EQ(z->饰品2血量, 1100);
    EXPECT_FALSE(z->掉手状态);
}

TEST_F(骨架, EveryTableKindIsBuiltWithItsNameAndParts) {
    struct Case { const char* key; const char* part; };
    for (Case c : {Case{"路障僵尸", "原版动画/饰品1槽/饰品1"}, Case{"铁桶僵尸", "原版动画/饰品1槽/饰品1"},
                   Case{"铁门僵尸", "原版动画/饰品2槽/饰品2"}, Case{"旗帜僵尸", "原版动画/旗帜"},
                   Case{"胡子僵尸", "原版动画/ZombieMustache"}, Case{"撑杆僵尸", "原版动画/ZombiePolevaulterPole"},
                   Case{"小鬼僵尸", "原版动画/ZombieImpOuterarmUpper"}, Case{"鸭子僵尸", "原版动画/鸭子圈"},
                   Case{"读报僵尸", "原版动画/饰品2槽/饰品2"}, Case{"海豚僵尸", "原版动画/海豚"},
                   Case{"潜水僵尸", "原版动画/animHead1/管"}, Case{"豌豆僵尸", "原版动画/animHead1/换头/状态1"}}) {
        auto* z = 放(c.key, 1, 700);
        ASSERT_NE(z, nullptr) << c.key;
        EXPECT_EQ(z->名称, c.key);
        auto* part = z->get<eng::Node2D>(c.part);
        ASSERT_NE(part, nullptr) << c.key;
        // Visibility counts the parents too, so a part inside a hidden slot fails here.
        EXPECT_TRUE(part->is_visible_in_tree()) << c.key;
    }
}

} // namespace
