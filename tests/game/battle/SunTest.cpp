/*
 * Checks how suns appear, fall, lie, get collected and pay into the sun count of mk. The scene's
 * timer drops sky suns, while produced suns and the sun projectile are instantiated by the tests
 * and added to the scene. Collecting starts a flight of 30 frames to the counter, and the value is
 * paid when the sun arrives and is freed, so tests step past the flight before reading the count.
 * A battle starts with 50 sun and a sky sun pays 25.
 */
#include <set>

#include "engine/core/Timer.h"
#include "engine/ui/Label.h"
#include "engine/core/Resources.h"
#include "game/battle/太阳.h"
#include "game/battle/太阳子弹.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

struct SunFixture : BattleFixture {
    父游戏场景* s = nullptr;
    eng::Node* suns = nullptr;
    // Called by the tests and not by the setup, because one test starts a battle twice with
    // different speeds.
    void start_battle() {
        s = open();
        suns = s->get_node_or_null("阳光");
        to_card_choice();
        press_start();
        ASSERT_NE(frames_until([&] { return s->游戏进程 == "开始游戏"; }), -1);
    }
    // Gives null if the child at this index is another kind of sun.
    掉落太阳* sky(size_t i = 0) const { return dynamic_cast<掉落太阳*>(suns->child(i)); }
};

TEST_F(SunFixture, SkySunEveryPeriodByDayAtEitherSpeed) {
    for (double scale : {1.0, 2.0}) {
        start_battle();
        f.tree->set_time_scale(scale);
        int first = frames_until([&] { return suns->child_count() > 0; });
        // 8.8 s are 528 frames at normal speed and 264 at double speed.
        EXPECT_EQ(first, static_cast<int>(std::lround(8.8 * 60 / scale))) << "scale " << scale;
        auto* sun = sky();
        ASSERT_NE(sun, nullptr);
        EXPECT_EQ(sun->position().y, 掉落太阳::kStartY);  // added after this frame's processing
        EXPECT_GE(sun->position().x, 200);
        EXPECT_LE(sun->position().x, 800);
        EXPECT_EQ(sun->position().x, std::floor(sun->position().x));
        // Back to normal speed before the next pass opens its level, which then goes through the
        // pan and card selection at the usual pace.
        f.tree->set_time_scale(1);
        s->queue_free();
        f.step();
    }
}

TEST_F(SunFixture, NoSkySunByNight) {
    start_battle();
    s->白天 = false;
    // More than two periods of 528 frames, so a timer still dropping suns would be noticed.
    f.step(1200);
    EXPECT_EQ(suns->child_count(), 0u);
}

TEST_F(SunFixture, SkySunFallsToAStopAndLiesItsTime) {
    start_battle();
    std::set<double> stops;
    // Twelve drops are enough for the seeded generator to reach all three stopping heights.
    for (int i = 0; i < 12; ++i) {
        s->_on_sun_timer_timeout();
        f.step();
        stops.insert(sky(suns->child_count() - 1)->最低位置);
    }
    EXPECT_EQ(stops, (std::set<double>{368, 468, 568}));
    for (auto& c : suns->children()) c->queue_free();
    f.step();

    s->_on_sun_timer_timeout();
    f.step();
    eng::Ref<掉落太阳> sun(sky());
    double stop = sun->最低位置;
    int fall = frames_until([&] { return sun->position().y >= stop; });
    // The sun falls one pixel a frame, and the step after the drop has already used one of them.
    EXPECT_EQ(fall, static_cast<int>(stop - 掉落太阳::kStartY) - 1);
    int lying = frames_until([&] { return !sun.is_valid(); });
    // Lying lasts 6 s. A sun that vanishes by itself pays nothing, so the count stays at 50.
    EXPECT_EQ(lying, 6 * 60);
    EXPECT_EQ(m->阳光值, 50);
}

TEST_F(SunFixture, PressAndHoverInOneFramePayOnce) {
    start_battle();
    s->_on_sun_timer_timeout();
    f.step(30);
    eng::Ref<掉落太阳> sun(sky());
    eng::Vec2 at = sun->global_position();
    f.tree->inject_mouse_move(at);
    f.tree->inject_action("sbzj", true, at);
    f.step();
    EXPECT_TRUE(sun->已收集);
    f.tree->inject_action("sbzj", false, at);
    EXPECT_NE(frames_until([&] { return !sun.is_valid(); }, 60), -1);
    // Both the pointer and the press reach the sun in the same frame; 50 + 25 = 75 shows that only
    // the first of them counted.
    EXPECT_EQ(m->阳光值, 75);
}

TEST_F(SunFixture, HoverAloneCollectsAndTheFlightEndsAtTheCounter) {
    start_battle();
    s->_on_sun_timer_timeout();
    f.step(30);
    eng::Ref<掉落太阳> sun(sky());
    f.tree->inject_mouse_move(sun->global_position());
    f.step();
    ASSERT_TRUE(sun->已收集);
    f.step(28);  // the flight takes 30 frames, the first being the hover's own
    ASSERT_TRUE(sun.is_valid());
    // After 29 frames the sun is almost at the counter but nothing has been paid; the next frame
    // frees it and pays.
    EXPECT_EQ(m->阳光值, 50);
    EXPECT_LT(sun->global_position().distance_to(太阳基础::kCounter), 5);
    f.step();
    EXPECT_FALSE(sun.is_valid());
    EXPECT_EQ(m->阳光值, 75);
}

TEST_F(SunFixture, SunCollectedLateInItsLyingTimeIsStillPaid) {
    start_battle();
    s->_on_sun_timer_timeout();
    f.step();
    eng::Ref<掉落太阳> sun(sky());
    frames_until([&] { return sun->倒计时; });
    // 350 of the 360 lying frames are over, so the 30-frame flight runs 20 frames past the moment
    // the sun would vanish. Collecting has to stop that removal, or the value would be lost.
    f.step(6 * 60 - 10);  // ten frames before it would vanish
    sun->_收集阳光动画();
    f.step(40);
    EXPECT_EQ(m->阳光值, 75);
}

TEST_F(SunFixture, AutoCollectTakesEveryLyingSunNextFrame) {
    start_battle();
    std::vector<eng::Ref<太阳基础>> lying;
    for (int i = 0; i < 3; ++i) {
        s->_on_sun_timer_timeout();
        f.step();
    }
    auto produced = m->实例化(m->普通太阳);
    // The plain pointer stays usable after the move below, since the scene takes over the same
    // object. The value is set before the sun enters the tree.
    auto* p = dynamic_cast<父太阳*>(produced.get());
    p->阳光值 = "15";
    p->set_position({300, 300});
    suns->add_child(std::move(produced));
    f.step(5);
    for (auto& c : suns->children()) lying.emplace_back(dynamic_cast<太阳基础*>(c.get()));
    m->自动收集阳光状态 = true;
    f.step();
    for (auto& sun : lying) EXPECT_TRUE(sun->已收集);
    f.step(31);
    // 50 + 75 + 15 = 140: the sky suns pay the fixed 25, the produced one its own value.
    EXPECT_EQ(m->阳光值, 50 + 3 * 25 + 15);
}

TEST_F(SunFixture, SunCounterShowsTheSun) {
    start_battle();
    m->阳光值 = 1234;
    f.step(61);  // the top bar runs again 1 s after the start
    auto* label = s->get<eng::Label>("太阳收集器模块/阳光值");
    EXPECT_EQ(label->text(), "1234");
}

} // namespace

namespace {

TEST_F(SunFixture, ProducedSunsPayTheirValue) {
    start_battle();
    for (const char* v : {"15", "25", "50"}) {
        // The count carries on from pass to pass, so the gain is measured against its value at the
        // start of the pass.
        int before = m->阳光值;
        auto made = m->实例化(m->普通太阳);
        auto* sun = dynamic_cast<父太阳*>(made.get());
        sun->阳光值 = v;
        sun->set_position({300, 300});
        suns->add_child(std::move(made));
        f.step(40);  // popped out
        sun->_收集阳光动画();
        f.step(31);
        EXPECT_EQ(m->阳光值 - before, std::stoi(v));
    }
}

TEST_F(SunFixture, ProducedSunPopsLiesFadesAndGoes) {
    start_battle();
    auto made = m->实例化(m->普通太阳);
    eng::Ref<父太阳> sun(dynamic_cast<父太阳*>(made.get()));
    sun->set_position({300, 300});
    suns->add_child(std::move(made));
    int gone = frames_until([&] { return !sun.is_valid(); });
    // 0.6 s popping out, 7 s lying and 1 s fading make 8.6 s, or 516 frames, with two frames of
    // tolerance.
    EXPECT_NEAR(gone, (0.6 + 7.0 + 1.0) * 60, 2);
    EXPECT_EQ(m->阳光值, 50);
}

TEST_F(SunFixture, SunProjectilePaysTenOnceEvenWhenSentOffAgain) {
    start_battle();
    auto made = f.tree->resources().instantiate("太阳子弹");
    auto* p = dynamic_cast<太阳子弹*>(made.get());
    ASSERT_NE(p, nullptr);
    eng::Ref<太阳子弹> r(p);
    p->set_position({500, 400});
    s->add_child(std::move(made));
    f.step(20);
    // Calls the collision handler directly, without an area. It sends the projectile off again
    // from its present place, so the flight starts over.
    p->_on_area父子弹_area_entered(nullptr);
    f.step(20);
    EXPECT_TRUE(r.is_valid());  // restarted from where it was
    EXPECT_EQ(m->阳光值, 50);
    f.step(20);
    EXPECT_FALSE(r.is_valid());
    // A first flight that went on beside the second would have paid another 10.
    EXPECT_EQ(m->阳光值, 60);
}

} // namespace
