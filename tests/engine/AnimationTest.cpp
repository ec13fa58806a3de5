#include <gtest/gtest.h>

#include <cmath>

#include "engine/backend/headless/Headless.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Node2D.h"

using namespace eng;

namespace {

struct Head : Node2D {
    ENG_NODE(Head)
public:
    using Node2D::Node2D;
    std::vector<std::string>* log = nullptr;
    int shots = 0;
    void shoot() { ++shots; if (log) log->push_back(name() + ":shoot"); }
};

// A head with a player under it: method keys call the head through the path ".".
struct AnimFixture : HeadlessFixture {
    Head* head = root()->make_child<Head>("head");
    AnimationPlayer* player = head->make_child<AnimationPlayer>("anim");

    void add(const std::string& name, double length, bool loop, std::vector<double> shot_times = {}) {
        Animation a(length, loop);
        auto& tr = a.method_track(".");
        for (double t : shot_times) tr.key(t, call_method<Head>(&Head::shoot));
        player->add_animation(name, std::move(a));
    }
};

TEST(AnimationPlayer, MethodKeyFiresOnceWhenAFrameStepsOverIt) {
    AnimFixture f;
    f.add("攻击", 2.0, true, {1.0});
    f.player->set_speed_scale(0.04 * 60);  // 0.04 s of animation per frame
    f.player->play("攻击");
    f.player->seek(0.98);
    f.step(1);
    EXPECT_NEAR(f.player->current_position(), 1.02, 1e-9);
    EXPECT_EQ(f.head->shots, 1);
    f.step(1);
    EXPECT_EQ(f.head->shots, 1);
    // then once per loop, whatever the frames' phase
    f.player->set_speed_scale(1);
    f.step(60 * 10);
    EXPECT_EQ(f.head->shots, 1 + 5);
}

TEST(AnimationPlayer, KeysOfEveryLoopFireInOrderEvenWhenOneFrameWrapsSeveralTimes) {
    AnimFixture f;
    std::vector<std::string> log;
    f.head->log = &log;
    Animation a(1.0, true);
    a.method_track(".").key(0.0, [&](Node*) { log.push_back("start"); });
    a.method_track(".").key(0.5, call_method<Head>(&Head::shoot));
    f.player->add_animation("摇摆", std::move(a));
    f.player->play("摇摆");
    f.step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));  // a key at 0 fires when the play starts
    log.clear();
    f.player->set_speed_scale(150);  // 2.5 loops per frame
    f.step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"head:shoot", "start", "head:shoot", "start", "head:shoot"}));
    log.clear();
    f.player->set_speed_scale(1);
    f.player->seek(0.0);
    f.step(120);  // from a seek to 0: start, shoot, start, shoot (the wrap at 2.0 s starts a third loop)
    EXPECT_EQ(log, (std::vector<std::string>{"start", "head:shoot", "start", "head:shoot", "start"}));
}

TEST(AnimationPlayer, FinishedOnceForNonLoopingNeverForLooping) {
    AnimFixture f;
    f.add("出土", 0.5, false, {0.5});
    f.add("摇摆", 0.5, true);
    std::vector<std::string> finished;
    f.player->animation_finished.connect([&](std::string n) { finished.push_back(n); });
    f.player->play("摇摆");
    f.step(600);
    EXPECT_TRUE(finished.empty());
    EXPECT_TRUE(f.player->is_playing());
    f.player->play("出土");
    f.step(29);
    EXPECT_TRUE(finished.empty());
    f.step(1);
    EXPECT_EQ(finished, (std::vector<std::string>{"出土"}));
    EXPECT_EQ(f.head->shots, 1);  // a key at the very end fires before the notice
    EXPECT_EQ(f.player->current_position(), 0.5);
    EXPECT_FALSE(f.player->is_playing());
    EXPECT_EQ(f.player->current_animation(), "");
    EXPECT_EQ(f.player->assigned_animation(), "出土");
    f.step(60);
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_EQ(f.player->current_position(), 0.5);
}

TEST(AnimationPlayer, ReplayRunsOnWhileRunningRestartsWhenEndedSwitchesOtherwise) {
    AnimFixture f;
    f.add("攻击", 1.0, false, {0.0});
    f.add("摇摆", 1.0, true);
    int started = 0;
    f.player->animation_started.connect([&](std::string) { ++started; });
    f.player->play("攻击");
    f.step(30);
    f.player->play("攻击");  // running: runs on
    EXPECT_NEAR(f.player->current_position(), 0.5, 1e-9);
    EXPECT_EQ(started, 1);
    f.step(30);
    EXPECT_FALSE(f.player->is_playing());
    f.player->play("攻击");  // ended: starts again, and its key at 0 fires again
    EXPECT_EQ(f.player->current_position(), 0.0);
    f.step(1);
    EXPECT_EQ(f.head->shots, 2);
    EXPECT_EQ(started, 2);
    f.step(10);
    f.player->play("摇摆");  // another one: from its start
    EXPECT_EQ(f.player->current_animation(), "摇摆");
    EXPECT_EQ(f.player->current_position(), 0.0);
    f.player->stop();
    f.step(10);
    EXPECT_EQ(f.player->current_position(), 0.0);  // a stopped player stands still
    EXPECT_EQ(f.player->current_animation(), "");
    f.player->play("摇摆");
    f.step(12);
    f.player->stop(false);
    f.player->play("摇摆");  // stopped without reset: resumes
    EXPECT_NEAR(f.player->current_position(), 0.2, 1e-9);
}

TEST(AnimationPlayer, SpeedIsSpeedScaleTimesCustomSpeedTimesTimeScale) {
    struct { double scale, custom, time_scale; } cases[] = {
        {1, 1, 1}, {1.5, 1, 1}, {1, 2, 1}, {3.333333, 1.1, 1}, {1, 1, 2}, {1.5, 2, 2}, {0, 1, 1},
    };
    for (auto& c : cases) {
        AnimFixture f;
        f.add("a", 1000, false);
        f.tree->set_time_scale(c.time_scale);
        f.player->set_speed_scale(c.scale);
        f.player->play("a", c.custom);
        EXPECT_DOUBLE_EQ(f.player->playing_speed(), c.scale * c.custom);
        f.step(60);
        EXPECT_NEAR(f.player->current_position(), c.scale * c.custom * c.time_scale, 1e-9)
            << c.scale << " " << c.custom << " " << c.time_scale;
    }
}

TEST(AnimationPlayer, ValueTracksInterpolateOrHoldAndFollowTheCopy) {
    AnimFixture f;
    Node2D* arm = f.head->make_child<Node2D>("arm");
    Animation a(1.0, false);
    a.position_track("arm").key(0, Vec2{0, 0}).key(1, Vec2{100, 10});
    a.visible_track("arm").key(0, true).key(0.5, false);
    a.modulate_track(".").key(0, Color{1, 1, 1, 1}).key(1, Color{1, 0, 0, 0});
    a.rotation_track("missing").key(0, 1.0);  // a path to nothing is skipped
    f.player->add_animation("动画", std::move(a));
    f.player->play("动画");
    f.step(15);
    EXPECT_NEAR(arm->position().x, 25, 1e-9);
    EXPECT_TRUE(arm->visible());
    f.step(15);
    EXPECT_FALSE(arm->visible());
    EXPECT_NEAR(f.head->modulate().g, 0.5, 1e-6);

}

TEST(AnimationPlayer, DeepCopyOfARigAnimatesAndCallsTheCopy) {
    AnimFixture f;
    Node2D* arm = f.head->make_child<Node2D>("arm");
    Animation a(1.0, true);
    a.position_track("arm").key(0, Vec2{0, 0}).key(1, Vec2{100, 0});
    a.method_track(".").key(0.5, call_method<Head>(&Head::shoot));
    f.player->add_animation("摇摆", std::move(a));
    f.player->play("摇摆");
    f.step(6);
    Node* copy = f.root()->add_child(f.head->duplicate());
    auto* copy_head = static_cast<Head*>(copy);
    auto* copy_arm = copy->get<Node2D>("arm");
    ASSERT_NE(copy_arm, nullptr);
    f.player->stop(false);  // the original stands still from here
    f.step(30);
    EXPECT_NEAR(arm->position().x, 10, 1e-9);
    EXPECT_NEAR(copy_arm->position().x, 60, 1e-9);
    EXPECT_EQ(f.head->shots, 0);
    EXPECT_EQ(copy_head->shots, 1);
}

TEST(AnimationPlayer, KeyThatStopsOrSwitchesEndsTheFramesWalk) {
    AnimFixture f;
    Animation a(1.0, false);
    a.method_track(".").key(0.1, [&](Node*) { f.player->play("other"); });
    a.method_track(".").key(0.2, call_method<Head>(&Head::shoot));
    f.player->add_animation("a", std::move(a));
    f.add("other", 1.0, false);
    std::vector<std::string> finished;
    f.player->animation_finished.connect([&](std::string n) { finished.push_back(n); });
    f.player->set_speed_scale(120);  // the whole animation in one frame
    f.player->play("a");
    f.step(1);
    EXPECT_EQ(f.head->shots, 0);
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(f.player->current_animation(), "other");
}

TEST(AnimationPlayer, PausedOrDisabledPlayerStandsStill) {
    AnimFixture f;
    f.add("a", 10, false);
    f.player->play("a");
    f.tree->set_paused(true);
    f.step(30);
    EXPECT_EQ(f.player->current_position(), 0.0);
    f.tree->set_paused(false);
    f.head->set_process_mode(ProcessMode::Disabled);
    f.step(30);
    EXPECT_EQ(f.player->current_position(), 0.0);
    f.head->set_process_mode(ProcessMode::Inherit);
    f.step(30);
    EXPECT_NEAR(f.player->current_position(), 0.5, 1e-9);
}

} // namespace

namespace {

// Track nodes are looked up once per shape of the rig; a part swapped for another of the same name
// must be found again, and a battle adding nodes elsewhere must not break the lookup.
TEST(AnimationPlayer, TrackFindsAReplacedPartOfTheSameName) {
    AnimFixture f;
    Animation a(1.0, true);
    a.position_track("arm").key(0, Vec2{5, 5}).key(1, Vec2{5, 5});
    f.player->add_animation("走", std::move(a));
    auto* arm = f.head->make_child<Node2D>("arm");
    f.player->play("走");
    f.step(2);
    EXPECT_EQ(arm->position(), (Vec2{5, 5}));
    f.root()->make_child<Node2D>("elsewhere");  // the tree changes, the rig does not
    f.step(1);
    f.head->remove_child(arm);
    auto* arm2 = f.head->make_child<Node2D>("arm");
    f.step(1);
    EXPECT_EQ(arm2->position(), (Vec2{5, 5}));
    arm2->set_name("old_arm");
    auto* arm3 = f.head->make_child<Node2D>("arm");
    arm2->set_position({0, 0});
    f.step(1);
    EXPECT_EQ(arm3->position(), (Vec2{5, 5}));
    EXPECT_EQ(arm2->position(), (Vec2{0, 0}));
}

TEST(AnimationPlayer, APlayerMovedToAnotherRigOrGivenAnotherRootDrivesThatOne) {
    AnimFixture f;
    Animation a(1.0, true);
    a.position_track("arm").key(0, Vec2{5, 5}).key(1, Vec2{5, 5});
    f.player->add_animation("走", std::move(a));
    auto* arm = f.head->make_child<Node2D>("arm");
    auto* other = f.root()->make_child<Node2D>("other");
    auto* other_arm = other->make_child<Node2D>("arm");
    f.player->play("走");
    f.step(1);
    EXPECT_EQ(arm->position(), (Vec2{5, 5}));
    f.player->reparent(other);
    f.step(1);
    EXPECT_EQ(other_arm->position(), (Vec2{5, 5}));
    arm->set_position({0, 0});
    other_arm->set_position({0, 0});
    f.player->set_root_path("../..");  // the lawn: it has no arm
    f.step(1);
    EXPECT_EQ(other_arm->position(), (Vec2{0, 0}));
    f.player->set_root_path("..");
    f.step(1);
    EXPECT_EQ(other_arm->position(), (Vec2{5, 5}));
    EXPECT_EQ(arm->position(), (Vec2{0, 0}));
}

// A crowd's rigs build equal animations: each must still drive its own rig at its own pace, and
// animations that differ in a bit (the sign of a zero turn) stay apart.
TEST(AnimationPlayer, EqualAnimationsOfManyRigsDriveEachItsOwnRig) {
    HeadlessFixture f;
    struct Rig { Node2D* arm; AnimationPlayer* player; };
    auto make_rig = [&](const std::string& name, double turn_at_start) {
        auto* body = f.root()->make_child<Node2D>(name);
        Rig r{body->make_child<Node2D>("arm"), body->make_child<AnimationPlayer>("anim")};
        Animation walk(1.0, true);
        walk.position_track("arm").key(0, Vec2{0, 0}).key(1, Vec2{60, 0});
        walk.rotation_track("arm").key(0, turn_at_start);
        r.player->add_animation("走", std::move(walk));
        return r;
    };
    Rig a = make_rig("a", 0.0), b = make_rig("b", 0.0), c = make_rig("c", -0.0);
    a.player->play("走");
    b.player->play("走", 2.0);
    c.player->play("走");
    f.step(15);
    EXPECT_NEAR(a.arm->position().x, 15, 1e-9);
    EXPECT_NEAR(b.arm->position().x, 30, 1e-9);
    EXPECT_FALSE(std::signbit(a.arm->transform().x.y));
    EXPECT_TRUE(std::signbit(c.arm->transform().x.y)) << "a -0 turn is its own animation";
    // Replacing one player's walk leaves the others' as they were.
    Animation still(1.0, true);
    still.position_track("arm").key(0, Vec2{7, 7});
    a.player->add_animation("走", std::move(still));
    a.player->play("走");
    f.step(15);
    EXPECT_EQ(a.arm->position(), (Vec2{7, 7}));
    EXPECT_NEAR(b.arm->position().x, 0, 1e-6);  // a whole loop at double speed
    EXPECT_NEAR(c.arm->position().x, 30, 1e-9);
}

} // namespace

namespace {

// Track nodes are kept between frames: what a frame's own calls do to the rig or the library must
// never leave the walk holding a freed node or animation.
TEST(AnimationPlayer, CallsThatReshapeTheRigOrReplaceTheAnimationAreSafeMidFrame) {
    AnimFixture f;
    auto* a = f.head->make_child<Node2D>("a");
    f.head->make_child<Node2D>("b");
    Animation hide(1.0, true);
    hide.visible_track("a").key(0, false);
    hide.position_track("b").key(0, Vec2{3, 3});
    f.player->add_animation("藏", std::move(hide));
    // Hiding "a" destroys "b" at once, before the next track reaches it.
    a->hidden.connect([&] { f.head->remove_child(f.head->find_child_named("b")); });
    f.player->play("藏");
    f.step(2);
    EXPECT_EQ(f.head->find_child_named("b"), nullptr);

    Animation swap(0.5, false);
    swap.method_track(".").key(0.1, [&](Node*) {
        Animation again(0.5, false);
        again.method_track(".").key(0.1, call_method<Head>(&Head::shoot));
        f.player->add_animation("换", std::move(again));
    });
    swap.position_track("a").key(0, Vec2{0, 0}).key(0.5, Vec2{10, 0});
    f.player->add_animation("换", std::move(swap));
    f.player->play("换");
    f.step(40);  // the replaced animation plays to its end
    EXPECT_EQ(a->position(), (Vec2{10, 0}));
    EXPECT_EQ(f.head->shots, 0);
    f.player->play("换");
    f.step(40);
    EXPECT_EQ(f.head->shots, 1) << "the next play takes the new animation";
}

} // namespace
