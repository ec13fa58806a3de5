/*
 * Tests easing curves, then tweens driven by stepping a headless tree at 60 frames a second. A
 * tween is created on the tree, usually bound to a node, and filled with steps that run one after
 * another unless made parallel. Stepping the tree advances it, so durations turn into exact frame
 * numbers: 0.5 s is 30 frames. The later tests cover freed nodes, pausing and tweens created from
 * within a callback.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "engine/backend/headless/Headless.h"
#include "engine/core/Node2D.h"
#include "engine/core/Tween.h"

using namespace eng;

namespace {

struct TweenFixture : HeadlessFixture {
    Node2D* node = root()->make_child<Node2D>("thing");
    // A null argument means the fixture's node, so a tween with no node has to be asked of the
    // tree directly.
    std::shared_ptr<Tween> tween(Node* bound = nullptr) { return tree->create_tween(bound ? bound : node); }
};

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndOutMirrorsIn) {
    const Trans all[] = {Trans::Linear, Trans::Sine, Trans::Quint,   Trans::Quart, Trans::Quad, Trans::Expo,
                         Trans::Elastic, Trans::Cubic, Trans::Circ, Trans::Bounce, Trans::Back};
    for (Trans tr : all) {
        for (Ease e : {Ease::In, Ease::Out, Ease::InOut, Ease::OutIn}) {
            // The looser tolerance leaves room for a curve whose formula only comes near zero, as
            // 2^(10(t - 1)) gives 0.00098 at t = 0.
            EXPECT_NEAR(ease_value(tr, e, 0.0), 0.0, 1e-3) << int(tr) << "/" << int(e);
            EXPECT_NEAR(ease_value(tr, e, 1.0), 1.0, 1e-9) << int(tr) << "/" << int(e);
        }
        for (double t : {0.1, 0.3, 0.7})
            EXPECT_NEAR(ease_value(tr, Ease::Out, t), 1 - ease_value(tr, Ease::In, 1 - t), 1e-9) << int(tr);
        EXPECT_NEAR(ease_value(tr, Ease::InOut, 0.5), 0.5, 1e-3) << int(tr);
    }
    // Worked by hand from the formulas: quintic in at 0.5 is 0.5^5 = 1/32. In-out at 0.25 is half
    // of the in curve at 0.5, so 1/64. Cubic out at 0.5 is 1 - 0.5^3 = 0.875.
    struct { Trans tr; Ease e; double t, want; } known[] = {
        {Trans::Quad, Ease::In, 0.5, 0.25},       {Trans::Quint, Ease::In, 0.5, 1.0 / 32},
        {Trans::Quint, Ease::InOut, 0.25, 1.0 / 64}, {Trans::Cubic, Ease::Out, 0.5, 0.875},
        {Trans::Sine, Ease::In, 1.0 / 3, 1 - std::cos(std::numbers::pi / 6)}, {Trans::Linear, Ease::OutIn, 0.3, 0.3},
    };
    for (auto& k : known) EXPECT_NEAR(ease_value(k.tr, k.e, k.t), k.want, 1e-9);
    // the overshooting curves leave 0..1 on the way
    EXPECT_LT(ease_value(Trans::Back, Ease::In, 0.2), 0.0);
    EXPECT_GT(ease_value(Trans::Elastic, Ease::Out, 0.2), 1.0);
}

TEST(Tween, QuinticTweenReachesItsEndAtItsDurationAndStops) {
    TweenFixture f;
    auto tw = f.tween();
    int completed = 0;
    tw->completed.connect([&] { ++completed; });
    tw->tween_property(f.node, &Node2D::position, &Node2D::set_position, Vec2{100, 50}, 0.5)
        ->set_trans(Trans::Quint)
        ->set_ease(Ease::InOut);
    f.step(15);  // half-way: the in-out curve is symmetric
    EXPECT_NEAR(f.node->position().x, 50, 1e-6);
    // Frame 29 of 30: close to the end but not on it, and the tween still counts as running.
    f.step(14);
    EXPECT_LT(f.node->position().x, 100);
    EXPECT_TRUE(tw->is_running());
    f.step(1);
    EXPECT_EQ(f.node->position(), (Vec2{100, 50}));
    EXPECT_FALSE(tw->is_running());
    EXPECT_EQ(completed, 1);
    f.node->set_position({7, 7});
    f.step(10);
    EXPECT_EQ(f.node->position(), (Vec2{7, 7}));  // a finished tween no longer writes
    EXPECT_EQ(completed, 1);
}

TEST(Tween, StepsRunInSequenceParallelStepsTogetherAndTimeScaleSpeedsThemUp) {
    for (double scale : {1.0, 2.0}) {
        TweenFixture f;
        f.tree->set_time_scale(scale);
        Node2D* other = f.root()->make_child<Node2D>("other");
        auto tw = f.tween();
        std::vector<std::pair<std::string, uint64_t>> log;
        // Makes a callback that logs its label with the current frame. The label is copied, as the
        // callback runs long after mark has returned.
        auto mark = [&](std::string what) { return [&log, &f, what] { log.push_back({what, f.tree->frame()}); }; };
        tw->tween_property(f.node, &Node2D::rotation, &Node2D::set_rotation, 1.0, 0.5);  // 0.0 .. 0.5 s
        tw->tween_callback(mark("a"));                                                    // 0.5 s
        tw->tween_property(f.node, &Node2D::modulate, &Node2D::set_modulate, Color{0, 0, 0, 0}, 1.0);
        // parallel() joins only this step to the one before it. The callback after the pair waits
        // for the longer, 0.5 + 1.0 = 1.5 s.
        tw->parallel()->tween_property(other, &Node2D::rotation, &Node2D::set_rotation, 2.0, 0.25);
        tw->tween_callback(mark("b"));  // 1.5 s: after the longer of the pair
        tw->tween_interval(0.5);
        tw->tween_callback(mark("c"));  // 2.0 s
        tw->tween_method<double>([&](double v) { f.node->set_z_index(int(v)); }, 0, 10, 0);
        // Tween time to frames: at scale 2 the marks at 0.5, 1.5 and 2.0 s fall on frames 15, 45
        // and 60, at scale 1 on 30, 90 and 120.
        auto frames = [&](double s) { return uint64_t(std::llround(s * 60 / scale)); };
        f.step(int(frames(0.5)) - 1);
        EXPECT_TRUE(log.empty());
        f.step(int(frames(2.0)));
        // Stops here if an entry is missing, since the next lines index the log.
        ASSERT_EQ(log.size(), 3u) << scale;
        EXPECT_EQ(log[0], (std::pair<std::string, uint64_t>{"a", frames(0.5)}));
        EXPECT_EQ(log[1], (std::pair<std::string, uint64_t>{"b", frames(1.5)}));
        EXPECT_EQ(log[2], (std::pair<std::string, uint64_t>{"c", frames(2.0)}));
        EXPECT_EQ(other->rotation(), 2.0);
        EXPECT_EQ(f.node->modulate(), (Color{0, 0, 0, 0}));
        EXPECT_EQ(f.node->z_index(), 10);  // a zero-length step lands at once
        EXPECT_FALSE(tw->is_running());
    }
}

TEST(Tween, SetParallelRunsAllTogetherAndLoopsRepeatRelativeSteps) {
    TweenFixture f;
    auto tw = f.tween()->set_parallel(true);
    // A relative step adds its value to where the node stands when the step begins, so three loops
    // of 10 end at 30.
    tw->tween_property(f.node, &Node2D::position, &Node2D::set_position, Vec2{10, 0}, 0.5)->as_relative();
    tw->tween_property(f.node, &Node2D::rotation, &Node2D::set_rotation, 1.0, 0.25)->from(-1.0);
    tw->set_loops(3);
    int completed = 0;
    tw->completed.connect([&] { ++completed; });
    f.step(1);
    EXPECT_LT(f.node->rotation(), 0.0);  // from(-1) applies at once
    f.step(29);
    EXPECT_NEAR(f.node->position().x, 10, 1e-9);
    // One loop lasts as long as its longest step, 30 frames. With 30 already done, 60 more finish
    // loops two and three, and completed fires once for the whole run, not per loop.
    f.step(60);
    EXPECT_NEAR(f.node->position().x, 30, 1e-9);  // each loop adds its offset again
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tw->is_running());
}

TEST(Tween, EndlessLoopOfInstantStepsRunsOncePerFrame) {
    TweenFixture f;
    int calls = 0;
    // Zero loops means no end. As the only step takes no time, the tween has to give way after one
    // pass per frame, or the first step of the tree would never return.
    auto tw = f.tween()->set_loops(0);
    tw->tween_callback([&] { ++calls; });
    f.step(5);
    EXPECT_EQ(calls, 5);
    tw->kill();
    f.step(2);
    EXPECT_EQ(calls, 5);
}

TEST(Tween, BoundNodeFreedStopsTheTweenWithoutTouchingIt) {
    TweenFixture f;
    int writes_after_free = 0;
    bool freed = false;
    Node2D* n = f.node;
    auto tw = f.tween();
    int completed = 0;
    tw->completed.connect([&] { ++completed; });
    // The getter and setter hold a raw pointer, so a call after the free would touch a dead node.
    // The flag turns such a call into a count.
    tw->tween_property<double>(
        n, [n] { return n->rotation(); },
        [n, &freed, &writes_after_free](double v) {
            if (freed) ++writes_after_free;
            else n->set_rotation(v);
        },
        1.0, 1.0);
    tw->tween_callback([&] { ++writes_after_free; });
    f.step(10);
    n->queue_free();
    f.step(1);
    // Set only after the frame that does the freeing, because a write before that point is still
    // allowed.
    freed = true;
    f.step(120);
    EXPECT_EQ(writes_after_free, 0);
    EXPECT_FALSE(tw->is_running());
    // Being stopped by the loss of its node is not completion, so the signal stays silent.
    EXPECT_EQ(completed, 0);
}

TEST(Tween, TargetFreedSkipsItsStepButTheBoundTweenGoesOn) {
    TweenFixture f;
    Node2D* card = f.root()->make_child<Node2D>("card");
    auto tw = f.tween();  // bound to f.node, which stays
    tw->tween_property(card, &Node2D::position, &Node2D::set_position, Vec2{100, 0}, 1.0);
    bool ended = false;
    tw->tween_callback([&] { ended = true; });
    f.step(10);
    card->queue_free();
    // Together with the 10 frames before, this passes the step's full 60, so the callback is due
    // whether the skipped step ends at once or runs out its time.
    f.step(60);
    EXPECT_TRUE(ended);
}

TEST(Tween, PausedTreePausesTweenOfPausableNodeNotOfAlwaysNodeOrProcessMode) {
    TweenFixture f;
    Node2D* always = f.root()->make_child<Node2D>("always");
    always->set_process_mode(ProcessMode::Always);
    auto pausable = f.tween();
    pausable->tween_property(f.node, &Node2D::rotation, &Node2D::set_rotation, 1.0, 1.0);
    auto runs = f.tween(always);
    runs->tween_property(always, &Node2D::rotation, &Node2D::set_rotation, 1.0, 1.0);
    Node2D* third = f.root()->make_child<Node2D>("third");
    // The pause mode set on the tween overrides the node's: this node is an ordinary pausable one,
    // yet its tween runs on.
    auto forced = f.tween(third)->set_pause_mode(Tween::PauseMode::Process);
    forced->tween_property(third, &Node2D::rotation, &Node2D::set_rotation, 1.0, 1.0);
    f.step(30);
    f.tree->set_paused(true);
    f.step(30);
    // Halfway through its second when the pause came, and still there 30 frames later. The other
    // two have used those frames to finish.
    EXPECT_NEAR(f.node->rotation(), 0.5, 1e-9);
    EXPECT_EQ(always->rotation(), 1.0);
    EXPECT_EQ(third->rotation(), 1.0);
    f.tree->set_paused(false);
    f.step(30);
    EXPECT_EQ(f.node->rotation(), 1.0);
    // a disabled node holds its tween too
    f.node->set_process_mode(ProcessMode::Disabled);
    auto held = f.tween();
    held->tween_property(f.node, &Node2D::rotation, &Node2D::set_rotation, 3.0, 0.1);
    // Five times the 6 frames the tween needs, so an unchanged rotation means that it is held, not
    // slow.
    f.step(30);
    EXPECT_EQ(f.node->rotation(), 1.0);
    EXPECT_TRUE(held->is_running());
}

TEST(Tween, TweenMadeInsideAnotherTweensStepStartsNextFrame) {
    TweenFixture f;
    std::shared_ptr<Tween> inner;
    uint64_t inner_frame = 0;
    auto outer = f.tween();
    outer->tween_interval(0.1);
    outer->tween_callback([&] {
        inner = f.tween();
        inner->tween_callback([&] { inner_frame = f.tree->frame(); });
    });
    // The 0.1 s interval ends on frame 6, where the callback creates the inner tween. Its own
    // instant step must wait, so it logs frame 7.
    f.step(6);
    EXPECT_EQ(inner_frame, 0u);
    f.step(1);
    EXPECT_EQ(inner_frame, 7u);
}

TEST(Tween, TreeTweenWithoutNodePausesWithTheTree) {
    TweenFixture f;
    double v = 0;
    // Without a node there is no process mode to follow, so the tree's pause alone decides whether
    // it advances.
    auto tw = f.tree->create_tween(nullptr);
    tw->tween_method<double>([&](double x) { v = x; }, 0, 1, 1.0);
    f.step(30);
    f.tree->set_paused(true);
    f.step(30);
    EXPECT_NEAR(v, 0.5, 1e-9);
    f.tree->set_paused(false);
    f.step(30);
    EXPECT_EQ(v, 1.0);
}

} // namespace
