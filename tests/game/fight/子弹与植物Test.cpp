// Projectiles, ash and plant bodies: the combat contract seen from the lawn.
#include "tests/game/fight/战斗夹具.h"

#include "game/plants/测试射手头.h"

namespace 战斗测试 {
namespace {

using eng::Vec2;

// The cases share these figures: a planted shooter starts with 300 hit points, a zombie with 270,
// and a pea with default settings takes 20, so a single hit reads as 280 or 250. Shots marked as
// zombie side start to the right of the plant and fly left.
struct 子弹与植物 : 战斗夹具 {};

TEST_F(子弹与植物, PlantHitPointsStayWholeCutTowardZero) {
    父植物* p = 种植物(1, 3);
    发射({p->global_position().x + 40, 植物y(1) - 15}, [](父子弹& b) {
        b.僵尸阵营 = true;
        b.伤害 = 12.5;
    });
    step(20);
    // 300 - 12.5 is 287.5; the fraction is dropped, where rounding to nearest would give 288.
    EXPECT_EQ(p->血量, 287);
}

TEST_F(子弹与植物, LowPlantsAreHitOnlyByDownwardShots) {
    struct Case { const char* height; const char* motion; bool hit; };
    const Case cases[] = {
        {"正常", "平射", true}, {"高", "平射", true}, {"矮", "平射", false}, {"贴地", "平射", false},
        {"矮", "下射", true},   {"贴地", "下射", true}, {"正常", "下射", true},
    };
    int column = 1;
    for (auto& c : cases) {
        父植物* p = 种植物(2, column++);
        p->身高 = c.height;
        // A downward shot starts 70 above the row line, over the plant; a level one starts 40 to
        // its right and 15 above the line.
        Vec2 at = std::string(c.motion) == "下射" ? Vec2{p->global_position().x, 植物y(2) - 70}
                                                  : Vec2{p->global_position().x + 40, 植物y(2) - 15};
        发射(at, [&](父子弹& b) {
            b.僵尸阵营 = true;
            b.运动轨迹 = c.motion;
        });
        step(20);
        EXPECT_EQ(p->血量, c.hit ? 280 : 300) << c.height << " " << c.motion;
        // A shot that missed is still flying, so it is cleared before the next case. queue_free
        // just marks the node; the step after it carries out the removal.
        for (auto& b : 子弹容器->children()) b->queue_free();
        step();
    }
}

TEST_F(子弹与植物, PlantDiesToProjectilesHiddenBeforeRemoval) {
    父植物* p = 种植物(1, 3);
    // One default hit of 20 brings this to exactly zero, so zero must already count as dead.
    p->血量 = 20;
    bool hidden_notice = false;
    p->hidden.connect([&] { hidden_notice = true; });
    // The plant is freed during the steps, which leaves p dangling; after that the Ref is what may
    // be asked.
    eng::Ref<父植物> ref(p);
    发射({p->global_position().x + 40, 植物y(1) - 15}, [](父子弹& b) { b.僵尸阵营 = true; });
    step(20);
    EXPECT_TRUE(hidden_notice);
    EXPECT_FALSE(ref.is_valid());
}

TEST_F(子弹与植物, AshRulesOnPlants) {
    struct Case { const char* kind; bool zombie_side; bool invincible; bool survives; };
    const Case cases[] = {
        {"灰烬", true, false, false},     // enemy ash removes a plant
        {"灰烬", true, true, true},       // an invincible plant stands
        {"本体灰烬", true, false, true},  // the plants' own blasts never harm plants
        {"灰烬", false, false, true},     // ash of its own camp
    };
    int column = 1;
    for (auto& c : cases) {
        父植物* p = 种植物(3, column);
        p->无敌 = c.invincible;
        eng::Ref<父植物> ref(p);
        // The helper's default damage is 0, so a plant that disappears was removed by the ash rule
        // and not by lost hit points, and a survivor must still hold its full 300.
        放灰烬(p->global_position(), c.kind, c.zombie_side);
        step(2);
        EXPECT_EQ(ref.is_valid(), c.survives) << c.kind << " invincible=" << c.invincible;
        if (ref.is_valid()) {
            EXPECT_EQ(p->血量, 300);
        }
        column += 2;
        // 40 frames are about 0.67 s, longer than the 0.5 s the helper gives an ash, so this one
        // cannot reach into the next case.
        step(40);  // the ash burns out
    }
}

TEST_F(子弹与植物, AnInvinciblePlantStillDiesToProjectiles) {
    父植物* p = 种植物(1, 3);
    // The flag that keeps a plant standing in enemy ash gives no cover here: 10 hit points do not
    // outlast a hit of 20.
    p->无敌 = true;
    p->血量 = 10;
    eng::Ref<父植物> ref(p);
    发射({p->global_position().x + 40, 植物y(1) - 15}, [](父子弹& b) { b.僵尸阵营 = true; });
    step(20);
    EXPECT_FALSE(ref.is_valid());
}

TEST_F(子弹与植物, APlantIsStoppedUntilPlanted) {
    // Built by hand because 种植物 ends by calling _动画播放摇摆, the very call that ends the stopped state
    // under test.
    auto made = f.tree->resources().instantiate(战斗模板::测试射手路径);
    auto* p = dynamic_cast<父植物*>(made.get());
    scene->add_child(std::move(made));
    p->set_global_position({300, 植物y(1)});
    step();
    EXPECT_TRUE(p->无视);
    发射({340, 植物y(1) - 15}, [](父子弹& b) { b.僵尸阵营 = true; });
    step(20);
    EXPECT_EQ(p->血量, 300) << "a stopped plant takes part in no collision";
    p->_动画播放摇摆();
    EXPECT_FALSE(p->无视);
}

TEST_F(子弹与植物, AFrozenPlantStandsStillButIsStillHit) {
    父植物* p = 种植物(1, 3);
    放僵尸(700, 1);
    // 90 frames, 1.5 s, give the shooter time to fire at the zombie in its row; without a first
    // shot the frozen count below would prove nothing.
    step(90);
    auto* head = dynamic_cast<测试射手头*>(p->植物头.get());
    ASSERT_NE(head, nullptr);
    EXPECT_GT(head->发射次数, 0);
    p->_被冻结5秒();
    int shots = head->发射次数;
    step(120);
    EXPECT_EQ(head->发射次数, shots) << "no shots while frozen";
    发射({p->global_position().x + 40, 植物y(1) - 15}, [](父子弹& b) { b.僵尸阵营 = true; });
    step(15);
    EXPECT_EQ(p->血量, 280);
    EXPECT_TRUE(p->冻结中());
    // 135 frames, 2.25 s, have passed since the freeze and it still holds. Another 4.5 s makes
    // 6.75 s, so it must end between these two points.
    f.tree->step_seconds(4.5);
    EXPECT_FALSE(p->冻结中());
    EXPECT_FALSE(p->无视);
}

TEST_F(子弹与植物, HoverHighlightsThePicture) {
    父植物* p = 种植物(1, 3);
    step();
    f.tree->inject_mouse_move(p->global_position() + Vec2{0, -10});
    step();
    EXPECT_FLOAT_EQ(p->图像()->modulate().r, 1.2f);
    f.tree->inject_mouse_move({900, 500});
    step();
    EXPECT_FLOAT_EQ(p->图像()->modulate().r, 1.0f);
}

TEST_F(子弹与植物, StraightPeaMovesPerFrameWhateverTheTimeScale) {
    父子弹* b = 发射({100, 500});
    step();
    double x0 = b->position().x;
    step();
    EXPECT_NEAR(b->position().x - x0, 5.8, 1e-9);
    // A step scaled by game time would now be 11.6 instead of 5.8.
    f.tree->set_time_scale(2);
    x0 = b->position().x;
    step();
    EXPECT_NEAR(b->position().x - x0, 5.8, 1e-9);
}

TEST_F(子弹与植物, NonPiercingPeaStopsAtTheFirstZombie) {
    auto* a = 放僵尸(300, 1);
    auto* b = 放僵尸(400, 1);
    eng::Ref<父子弹> pea(发射({200, 植物y(1) - 15}));
    // At 5.8 a frame, 60 frames carry a pea 348, from 200 to 548 and so past both zombies. The
    // second one is spared because the pea is gone, not because it fell short.
    step(60);
    EXPECT_EQ(a->血量, 250);
    EXPECT_EQ(b->血量, 270);
    EXPECT_FALSE(pea.is_valid());
}

TEST_F(子弹与植物, PiercingPeaPassesOn) {
    auto* a = 放僵尸(300, 1);
    auto* b = 放僵尸(400, 1);
    eng::Ref<父子弹> pea(发射({200, 植物y(1) - 15}, [](父子弹& p) { p.穿甲 = true; }));
    step(60);
    EXPECT_EQ(a->血量, 250);
    EXPECT_EQ(b->血量, 250);
    EXPECT_TRUE(pea.is_valid());
}

TEST_F(子弹与植物, PeaPassesOverALowZombie) {
    auto* low = 放僵尸(300, 1);
    low->身高 = "矮";
    auto* b = 放僵尸(400, 1);
    发射({200, 植物y(1) - 15});
    step(60);
    EXPECT_EQ(low->血量, 270);
    EXPECT_EQ(b->血量, 250);
}

TEST_F(子弹与植物, RowBoundShotAgainstAnotherRowDoesNothing) {
    auto* z = 放僵尸(300, 1);
    // The zombie's body still stands in row 1, in the line of fire; its row label alone differs,
    // so the miss must come from comparing rows.
    z->行数 = "2";
    eng::Ref<父子弹> pea(发射({200, 植物y(1) - 15}, [](父子弹& b) {
        b.运动轨迹 = "平射要求行数";
        b.行数 = "1";
    }));
    step(40);
    EXPECT_EQ(z->血量, 270);
    EXPECT_TRUE(pea.is_valid());
}

TEST_F(子弹与植物, HomingShotHitsOnlyItsTargetEvenWhenLow) {
    auto* near = 放僵尸(300, 2);
    // A level pea would pass over this height, so the hit shows that homing skips the height rule.
    near->身高 = "矮";
    auto* far = 放僵尸(500, 1);
    发射({200, 植物y(2) - 15}, [](父子弹& b) { b.运动轨迹 = "追踪"; });
    step(90);
    EXPECT_EQ(near->血量, 250) << "the nearest zombie is the target, whatever its height";
    EXPECT_EQ(far->血量, 270);
}

TEST_F(子弹与植物, ZombieCampPeaHitsANormalPlantButPassesOverAFlatOne) {
    父植物* flat = 种植物(1, 5);
    flat->身高 = "贴地";
    父植物* normal = 种植物(1, 3);
    发射({flat->global_position().x + 40, 植物y(1) - 15}, [](父子弹& b) { b.僵尸阵营 = true; });
    step(60);
    EXPECT_EQ(flat->血量, 300);
    EXPECT_EQ(normal->血量, 280);
}

TEST_F(子弹与植物, CharmShotIsConsumedByTheZombieItCharms) {
    auto* z = 放僵尸(300, 1);
    eng::Ref<父子弹> pea(发射({200, 植物y(1) - 15}, [](父子弹& b) { b.魅惑 = true; }));
    step(40);
    EXPECT_FALSE(z->僵尸阵营);
    EXPECT_FALSE(pea.is_valid());
}

TEST_F(子弹与植物, HitParticlesPlayTheHitSound) {
    放僵尸(300, 1);
    发射({200, 植物y(1) - 15});
    int pops = 0;
    // The pea needs about 17 frames to cover the 100 to the zombie and the sound is live for just
    // part of the loop, so each frame is sampled and the highest count kept.
    for (int i = 0; i < 40; ++i) {
        step();
        pops = std::max(pops, 正在播放(m->普通爆开音效));
    }
    EXPECT_EQ(pops, 1);
}

TEST_F(子弹与植物, BowlingBallTurnsUpInRowFiveAndHitsTheNextZombieWithoutABounce) {
    auto* a = 放僵尸(300, 5);
    // Just 3 behind the first, so the ball meets this zombie before its turn can carry it out of
    // the row. Both lose 20 while the bounce count stays at 1.
    auto* b = 放僵尸(303, 5);
    eng::Ref<父子弹> ball(发射({200, 植物y(5) - 15}, [](父子弹& p) { p.运动轨迹 = "坚果保龄球"; }));
    step(20);
    ASSERT_TRUE(ball.is_valid());
    EXPECT_LT(ball->运动角度, 0) << "row 5 heads up at its first hit";
    EXPECT_EQ(a->血量, 250);
    EXPECT_EQ(b->血量, 250) << "a second zombie of the same row takes damage without a bounce";
    EXPECT_EQ(ball->保龄球反弹次数, 1);
}

} // namespace
} // namespace 战斗测试
