/*
 * Checks a one-shot particle burst on a headless tree that is stepped by hand. Each test sets up
 * an emitter, turns emitting on before the node enters the tree, then steps frames of 1/60 s and
 * compares particle state, drawn shapes and the finished signal with values worked out from
 * lifetime and speed.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/Headless.h"
#include "engine/core/Particles.h"

using namespace eng;

namespace {
Particles* make_burst(HeadlessFixture& f, double lifetime, uint64_t seed = 7) {
    auto p = std::make_unique<Particles>("土块");
    p->amount = 10;
    p->lifetime = lifetime;
    p->seed = seed;
    p->set_emitting(true);  // set before entering: bursts on entry, as a template's emitter does
    // The tree owns the node from here on, so the returned pointer is good only while the fixture
    // lives.
    return f.root()->add_child(std::move(p));
}
} // namespace

TEST(ParticlesTest, OneShotBurstFinishesOnceWhenTheLastParticleDies) {
    HeadlessFixture f;
    auto* p = make_burst(f, 0.5);
    int finished = 0;
    uint64_t at = 0;
    p->finished.connect([&] { ++finished; at = f.tree->frame(); });
    EXPECT_EQ(p->particles().size(), 10u);
    EXPECT_EQ(p->look.shapes.size(), 10u);  // drawn as one shape per particle
    // A life of 0.5 s is 30 frames, so after 29 the burst must still be running.
    f.step(29);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(p->is_active());
    f.step(60);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(at, 30u);
    EXPECT_FALSE(p->emitting());
    EXPECT_TRUE(p->look.empty());
    // restart() plays it again, with one more finished at its end
    p->restart();
    f.step(30);
    EXPECT_EQ(finished, 2);
}

TEST(ParticlesTest, MotionFollowsSpeedSpreadGravityAndFadesOverLife) {
    HeadlessFixture f;
    auto p = std::make_unique<Particles>("spray");
    p->amount = 40;
    p->lifetime = 1.0;
    p->direction = {1, 0};
    p->spread_degrees = 30;
    p->speed_min = 100;
    p->speed_max = 200;
    p->gravity = {0, 0};
    p->color_start = {1, 0, 0, 1};
    p->color_end = {1, 0, 0, 0};
    p->size_start = 8;
    p->size_end = 0;
    p->seed = 3;
    p->set_emitting(true);
    auto* e = f.root()->add_child(std::move(p));
    f.step(30);  // half the life
    for (auto& q : e->particles()) {
        double speed = q.vel.length();
        EXPECT_GE(speed, 100 - 1e-9);
        EXPECT_LE(speed, 200 + 1e-9);
        EXPECT_LE(std::abs(q.vel.angle()), 30 * 3.14159265 / 180 + 1e-9);
        // With no gravity the path is straight, so distance is speed times 0.5 s: a particle at
        // 150 must be 75 out.
        EXPECT_NEAR(q.pos.length(), speed * 0.5, 1e-6);
    }
    ASSERT_FALSE(e->look.empty());
    EXPECT_NEAR(e->look.shapes[0].fill.a, 0.5f, 1e-3);
    // Size runs from 8 to 0, so it is 4 at half life, and the circle's radius is half of that.
    EXPECT_NEAR(e->look.shapes[0].radius, 2.0, 1e-6);
}

TEST(ParticlesTest, SameSeedSameBurst) {
    HeadlessFixture a, b;
    auto* pa = make_burst(a, 1.0, 0);
    auto* pb = make_burst(b, 1.0, 0);  // drawn from each tree's source, both at the default seed
    a.step(10);
    b.step(10);
    ASSERT_EQ(pa->particles().size(), pb->particles().size());
    for (size_t i = 0; i < pa->particles().size(); ++i) EXPECT_EQ(pa->particles()[i].pos, pb->particles()[i].pos);
}
