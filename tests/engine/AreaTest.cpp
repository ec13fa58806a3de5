/*
 * Checks area overlaps, their entered and exited notices, screen visibility and mouse picking on a
 * headless scene tree. A typical test builds a few areas, steps the frame loop, and compares the
 * recorded notices and overlap lists with the exact expected ones. Changes are made either between
 * frames or during processing, because the step that ends the frame must see both. Long quiet
 * stretches come before many changes, so that placements kept from earlier steps are put to the
 * test as well as fresh ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>

#include "engine/backend/headless/Headless.h"
#include "engine/core/Area.h"
#include "engine/core/Camera.h"

using namespace eng;

namespace {

/// Records every notice an area gets as "<receiver> +<other>" / "<receiver> -<other>".
struct Log {
    std::vector<std::string> lines;
    // The handlers hold a pointer to this log and a copy of the name taken now. The log must
    // therefore outlive every notice, which is why tests declare it before the fixture: locals are
    // destroyed in reverse order, so the tree goes first.
    void watch(Area* a) {
        std::string me = a->name();
        a->area_entered.connect([this, me](Area* o) { lines.push_back(me + " +" + o->name()); });
        a->area_exited.connect([this, me](Area* o) { lines.push_back(me + " -" + o->name()); });
    }
};

// The box is centred on the position: at x 100 with width 40 it covers 80 to 120. The shape is
// added as child 0, which later tests rely on when they fetch it.
Area* add_area(Node* parent, const std::string& name, Vec2 pos, Vec2 size, Log* log = nullptr) {
    auto* a = parent->make_child<Area>(name);
    a->set_position(pos);
    a->add_child(CollisionShape::rect(size));
    if (log) log->watch(a);
    return a;
}

using Lines = std::vector<std::string>;

// Box a covers x 80 to 120 and b covers 90 to 130, so they share 30 units when b appears. The list
// comparison fixes the order of the two notices as well as their number.
TEST(Area, CreatedOnTopGivesOneEnteredEachSideInTheSameStep) {
    Log log;
    HeadlessFixture f;
    add_area(f.root(), "a", {100, 100}, {40, 40}, &log);
    f.step();
    EXPECT_TRUE(log.lines.empty());
    Area* b = add_area(f.root(), "b", {110, 100}, {40, 40}, &log);
    f.step();
    EXPECT_EQ(log.lines, (Lines{"a +b", "b +a"}));
    // Five more steps with the overlap unchanged must add no line: a notice marks a change and is
    // not repeated while the overlap lasts.
    f.step(5);
    EXPECT_EQ(log.lines.size(), 2u);
    // touching edges are no overlap (neighbouring lawn cells)
    b->set_position({140, 100});
    // Now b starts at 140 - 20 = 120, exactly where a ends. The shared edge counts as apart, so
    // both sides get their exit.
    f.step();
    EXPECT_EQ(log.lines, (Lines{"a +b", "b +a", "a -b", "b -a"}));
}

// Seeing is one-directional: a sees b when a monitors, b is monitorable and a's mask shares a bit
// with b's layer. Each case changes a's view of b while b goes on seeing a.
TEST(Area, LayersMasksAndMonitoringDecideEachSideOnItsOwn) {
    struct Case {
        bool a_monitoring, b_monitorable;
        uint32_t a_mask, b_layer;
        bool a_sees_b;
    };
    // In the last row mask 6 holds bits 2 and 4, so layer 4 matches; in the row before, mask 2 and
    // layer 1 share no bit.
    const Case cases[] = {
        {true, true, 1, 1, true},   {false, true, 1, 1, false}, {true, false, 1, 1, false},
        {true, true, 2, 1, false},  {true, true, 6, 4, true},
    };
    for (const Case& k : cases) {
        Log log;
        HeadlessFixture f;
        Area* a = add_area(f.root(), "a", {0, 0}, {10, 10}, &log);
        Area* b = add_area(f.root(), "b", {5, 0}, {10, 10}, &log);
        // The rules are set after the areas enter the tree but before the first step, so that step
        // already works by them and no notice under the defaults comes first.
        a->monitoring = k.a_monitoring;
        a->collision_mask = k.a_mask;
        b->monitorable = k.b_monitorable;
        b->collision_layer = k.b_layer;
        b->collision_mask = 0xffff;
        f.step();
        // Counting exactly one line also rejects a doubled notice, which a plain search would let
        // through.
        bool a_saw = std::count(log.lines.begin(), log.lines.end(), "a +b") == 1;
        bool b_saw = std::count(log.lines.begin(), log.lines.end(), "b +a") == 1;
        EXPECT_EQ(a_saw, k.a_sees_b) << k.a_monitoring << k.b_monitorable << k.a_mask << k.b_layer;
        EXPECT_EQ(a->overlaps_area(b), k.a_sees_b);
        EXPECT_TRUE(b_saw);  // b monitors, a is monitorable on layer 1 = b's mask
    }
}

// Takes one overlapping pair through the ways an overlap can end. After each way the pair is
// restored and the log cleared, so the next expectation holds exits alone.
TEST(Area, ExitOnShapeDisableModeDisableAndFree) {
    Log log;
    HeadlessFixture f;
    Area* a = add_area(f.root(), "a", {0, 0}, {20, 20}, &log);
    Area* b = add_area(f.root(), "b", {5, 5}, {20, 20}, &log);
    f.step();
    ASSERT_EQ(log.lines.size(), 2u);
    log.lines.clear();

    // The cast depends on add_area having added the shape as the first child.
    auto* shape = static_cast<CollisionShape*>(b->child(0));
    shape->disabled = true;
    f.step();
    EXPECT_EQ(log.lines, (Lines{"a -b", "b -a"}));
    shape->disabled = false;
    f.step();
    log.lines.clear();

    b->set_process_mode(ProcessMode::Disabled);
    f.step();
    // Disabling the whole area ends the overlap just as disabling its shape did, and b itself
    // still receives its exit although it no longer processes.
    EXPECT_EQ(log.lines, (Lines{"a -b", "b -a"}));
    b->set_process_mode(ProcessMode::Inherit);
    f.step();
    log.lines.clear();

    // hiding changes nothing
    b->hide();
    f.step();
    EXPECT_TRUE(log.lines.empty());

    // The area is still reachable when its exits go out, since the lines carry b's name and b gets
    // its own notice. After this step b is gone, so only a may be asked.
    b->queue_free();
    f.step();
    EXPECT_EQ(log.lines, (Lines{"a -b", "b -a"}));
    EXPECT_FALSE(a->has_overlapping_areas());
}

// The log is destroyed while the handlers still hold its address. An exit sent during teardown
// would write through that dangling pointer, so the test passes by finishing without a fault
// rather than by an expectation.
TEST(Area, TearingDownTheTreeSendsNoNotices) {
    auto f = std::make_unique<HeadlessFixture>();
    auto log = std::make_unique<Log>();
    add_area(f->root(), "a", {0, 0}, {20, 20}, log.get());
    add_area(f->root(), "b", {5, 5}, {20, 20}, log.get());
    f->step();
    log.reset();  // handlers that write here must not run any more
    f.reset();
}

// The areas overlap from the start, yet three paused steps report nothing. The first step after
// the pause then delivers both entries, so a pause delays a notice and does not lose it.
TEST(Area, NoStepWhilePaused) {
    Log log;
    HeadlessFixture f;
    add_area(f.root(), "a", {0, 0}, {20, 20}, &log);
    add_area(f.root(), "b", {5, 5}, {20, 20}, &log);
    f.tree->set_paused(true);
    f.step(3);
    EXPECT_TRUE(log.lines.empty());
    f.tree->set_paused(false);
    f.step();
    EXPECT_EQ(log.lines.size(), 2u);
}

// Children of the root stand in the order target, holder, z. Moving y to the front of the holder
// makes the expected list y, x, z, which differs from the creation order x, y, z.
TEST(Area, OverlapListFollowsTreeOrder) {
    HeadlessFixture f;
    Area* target = add_area(f.root(), "target", {0, 0}, {100, 100});
    Node* holder = f.root()->make_child<Node>("holder");
    Area* x = add_area(holder, "x", {0, 0}, {10, 10});
    Area* y = add_area(holder, "y", {10, 0}, {10, 10});
    // x covers -5 to 5, y covers 5 to 15 and z covers 15 to 25, so the small ones merely touch and
    // z lists the target alone.
    Area* z = add_area(f.root(), "z", {20, 0}, {10, 10});
    holder->move_child(y, 0);
    f.step();
    EXPECT_EQ(target->get_overlapping_areas(), (std::vector<Area*>{y, x, z}));
    EXPECT_EQ(z->get_overlapping_areas(), (std::vector<Area*>{target}));
}

// All three boxes overlap at first: -5 to 5, -3 to 7 and -1 to 9. One handler removes its own
// receiver from the tree and another moves an area that the same round of notices is still dealing
// with.
TEST(Area, HandlersMayFreeAndMoveDuringTheNotices) {
    Log log;
    HeadlessFixture f;
    Area* bullet = add_area(f.root(), "bullet", {0, 0}, {10, 10}, &log);
    Area* z1 = add_area(f.root(), "z1", {2, 0}, {10, 10}, &log);
    add_area(f.root(), "z2", {4, 0}, {10, 10}, &log);
    std::unique_ptr<Node> detached;
    // the bullet is consumed at its first hit and torn out of the tree at once
    bullet->area_entered.connect([&](Area*) {
        // remove_child returns ownership, so the bullet leaves the tree at once but stays alive in
        // detached until the reset after the step. The test for null keeps a second entry from
        // removing it again.
        if (!detached) detached = f.root()->remove_child(bullet);
    });
    z1->area_entered.connect([&](Area* o) {
        if (o->name() == "z2") o->set_position({500, 500});
    });
    f.step();
    detached.reset();
    // The two extra steps give every pending exit time to arrive before the lines are counted.
    f.step(2);
    // every entered has its exited; nothing reaches the freed bullet after it went
    int balance = 0;
    // An entry adds one and an exit takes one away, so zero means that each reported meeting was
    // also closed, whichever order the notices took.
    for (auto& l : log.lines) balance += l.find(" +") != std::string::npos ? 1 : -1;
    EXPECT_EQ(balance, 0) << ::testing::PrintToString(log.lines);
    EXPECT_EQ(log.lines.front(), "bullet +z1");
}

/// The grid must find exactly the overlaps a brute-force check finds, rotated boxes and circles included.
TEST(Area, BroadPhaseAgreesWithBruteForce) {
    HeadlessFixture f;
    // A fixed seed repeats the same layout on each run with the same standard library, so a
    // failing pair can be looked at again. Distributions may give other values under another
    // library.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> pos(-300, 1300), ypos(-100, 700), sz(2, 160), ang(0, 3.2);
    std::vector<Area*> areas;
    for (int i = 0; i < 400; ++i) {
        auto* a = f.root()->make_child<Area>("a" + std::to_string(i));
        a->set_position({pos(rng), ypos(rng)});
        if (i % 5 == 0) a->set_rotation(ang(rng));
        if (i % 3 == 0) a->add_child(CollisionShape::circle(sz(rng) / 2));
        else a->add_child(CollisionShape::rect({sz(rng), sz(rng)}));
        // This strip reaches 1500 units to either side of its area, far beyond the other shapes,
        // so an area spread over a great many cells is tested too.
        if (i == 7) a->add_child(CollisionShape::rect({3000, 20}));  // a huge one
        areas.push_back(a);
    }
    f.step();
    // brute force: sample each pair's shapes finely through has_point
    auto meets = [](Area* a, Area* b) {
        // Points are laid over each shape of a, slightly inside its border, carried to world space
        // and tested against b. The check goes one way: a small b may slip between the points of a
        // large a, so the caller also runs it with the two swapped.
        for (CollisionShape* s : a->shapes()) {
            Transform2D t = a->global_transform() * s->transform();
            double hx = s->kind == CollisionShape::Kind::Circle ? s->radius : s->size.x / 2;
            double hy = s->kind == CollisionShape::Kind::Circle ? s->radius : s->size.y / 2;
            for (double u = -0.98; u <= 0.98; u += 0.14)
                for (double v = -0.98; v <= 0.98; v += 0.14) {
                    // For a circle the corners of the sample square lie outside the shape. At u =
                    // v = 0.7 the sum is 0.98, which is past 0.96, so that point is skipped.
                    if (s->kind == CollisionShape::Kind::Circle && u * u + v * v >= 0.96) continue;
                    if (b->has_point(t.xform({u * hx, v * hy}))) return true;
                }
        }
        return false;
    };
    int found = 0, sampled = 0;
    for (Area* a : areas) {
        for (Area* b : areas) {
            if (a == b) continue;
            bool listed = a->overlaps_area(b);
            found += listed;
            // Only pairs the grid did not list are sampled. Sampling can miss a sliver of overlap,
            // so a listed pair without a sampled point proves nothing, while an unlisted pair with
            // one is a real miss.
            if (!listed) {
                // The largest box is 160 square with a half diagonal of about 113, so two of them
                // cannot meet from 227 units apart. Skipping at 240 is therefore exact, except for
                // a7 with its long strip.
                bool near = a->position().distance_to(b->position()) < 240;
                if (!near && a->name() != "a7" && b->name() != "a7") continue;
                bool m = meets(a, b) || meets(b, a);
                sampled += m;
                EXPECT_FALSE(m) << a->name() << " " << b->name();
            }
        }
    }
    // Guards against a hollow pass: were the field nearly empty, the checks above would hold
    // without testing much. Each pair counts twice here, once from either side.
    EXPECT_GT(found, 100);
    EXPECT_EQ(sampled, 0);
    // With equal default rules on all areas, every listed overlap must be listed from the other
    // side too.
    for (Area* a : areas)
        for (Area* b : a->get_overlapping_areas()) EXPECT_TRUE(b->overlaps_area(a));
}

/// A node sent anywhere along the number line (a bad save, a runaway scripted move) must not
/// disturb the areas that stay on the lawn, nor blow up the broad phase's storage.
TEST(Area, FarAwayAreasLeaveTheLawnsOverlapsAlone) {
    // Each case puts areas at extreme coordinates beside an ordinary trio on the lawn, whose
    // notices and lists must come out as if the far ones were absent.
    struct Case {
        const char* what;
        std::vector<Vec2> far;  // zombie-like areas in another row
        bool far_pair_meets;    // the first two far ones overlap each other
    };
    // At 1e20 neighbouring doubles are 16384 apart, so a width of 40 vanishes in rounding, and
    // 1e308 fits no integer cell index. The pair at 2e6 is still exact: 10 units apart and 40
    // wide, it overlaps by 30.
    const Case cases[] = {
        {"x 1e308", {{1e308, 300}}, false},
        {"x -1e308", {{-1e308, 300}}, false},
        {"x 1e20", {{1e20, 300}}, false},
        {"both ends and far down", {{1e308, 300}, {-1e308, 300}, {500, 1e300}}, false},
        {"a far pair beyond the grid", {{2e6, 300}, {2e6 + 10, 300}}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Log log;
        HeadlessFixture f;
        // a covers 80 to 120 and b covers 100 to 140, so they meet; c starts at 280 and stays
        // alone until b comes over.
        Area* a = add_area(f.root(), "a", {100, 100}, {40, 40}, &log);
        Area* b = add_area(f.root(), "b", {120, 100}, {40, 40}, &log);
        Area* c = add_area(f.root(), "c", {300, 100}, {40, 40}, &log);
        std::vector<Area*> far;
        for (size_t i = 0; i < k.far.size(); ++i)
            far.push_back(add_area(f.root(), "far" + std::to_string(i), k.far[i], {40, 100}));
        f.step();
        EXPECT_EQ(log.lines, (Lines{"a +b", "b +a"}));
        EXPECT_EQ(a->get_overlapping_areas(), (std::vector<Area*>{b}));
        EXPECT_FALSE(c->has_overlapping_areas());
        EXPECT_EQ(far[0]->has_overlapping_areas(), k.far_pair_meets);
        if (k.far_pair_meets) EXPECT_EQ(far[0]->get_overlapping_areas(), (std::vector<Area*>{far[1]}));
        // the lawn keeps working: b walks over to c
        b->set_position({290, 100});
        f.step();
        // The same step ends one overlap and starts another: b now covers 270 to 310, and the
        // exits are expected ahead of the entries.
        EXPECT_EQ(log.lines, (Lines{"a +b", "b +a", "a -b", "b -a", "b +c", "c +b"}));
    }
}

// The unrestricted world serves as the reference for geometry, so this test needs no overlap
// arithmetic of its own and checks just the filtering.
TEST(Area, RulesAndGroupsDecideWhichOverlapsAreKept) {
    // Two worlds with the same shapes: one where every area meets every other, one with a few rules
    // and groups. The second keeps exactly the first's overlaps that its rules allow.
    HeadlessFixture all, ruled;
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> pos(0, 900), sz(10, 90);
    struct R { uint32_t layer, mask, group; bool monitoring; };
    // The sets are chosen to collide: mask 3 sees layers 1 and 2, the layer 2 set sees nothing
    // itself, and the two sets of group 6 match by mask and layer but are kept apart by their
    // group.
    const R rules[] = {{1, 1, 0, true}, {1, 1, 5, true}, {1, 1, 5, true}, {2, 0, 0, false},
                       {1, 3, 0, true}, {4, 1, 6, true}, {1, 4, 6, true}};
    std::vector<Area*> a0, a1;
    std::vector<R> given;
    for (int i = 0; i < 300; ++i) {
        Vec2 at{pos(rng), pos(rng) * 0.6};
        Vec2 size{sz(rng), sz(rng)};
        // Both worlds receive the same position and size from one draw, so index i names the same
        // box in each.
        a0.push_back(add_area(all.root(), "a" + std::to_string(i), at, size));
        Area* b = add_area(ruled.root(), "a" + std::to_string(i), at, size);
        R r = rules[i % std::size(rules)];
        b->collision_layer = r.layer;
        b->collision_mask = r.mask;
        b->monitoring = r.monitoring;
        b->set_collision_group(r.group);
        a1.push_back(b);
        given.push_back(r);
    }
    all.step();
    ruled.step();
    int kept = 0;
    for (size_t i = 0; i < a0.size(); ++i)
        for (size_t j = 0; j < a0.size(); ++j) {
            if (i == j) continue;
            const R &x = given[i], &y = given[j];
            // Group 0 means no group, so two areas with 0 may meet. For example, mask 3 against
            // layer 2 gives 2 and is allowed, while the way back fails because that area does not
            // monitor. The test is therefore made per ordered pair.
            bool allowed = x.monitoring && (x.mask & y.layer) && !(x.group && x.group == y.group);
            bool expect = a0[i]->overlaps_area(a0[j]) && allowed;
            EXPECT_EQ(a1[i]->overlaps_area(a1[j]), expect) << i << " " << j;
            kept += expect;
        }
    // Without a fair number of kept overlaps, the comparison could pass on false against false
    // alone.
    EXPECT_GT(kept, 50);
}

// Follows one pair through group changes made with and without movement. The overlap lists react
// at once, while notices are reserved for overlaps that start or end by movement.
TEST(Area, ChangingTheGroupKnowsOrDropsOverlapsSilently) {
    Log log;
    HeadlessFixture f;
    Area* a = add_area(f.root(), "a", {100, 100}, {40, 40}, &log);
    Area* b = add_area(f.root(), "b", {110, 100}, {40, 40}, &log);
    a->set_collision_group(3);
    b->set_collision_group(3);
    f.step();
    EXPECT_TRUE(log.lines.empty()) << "one group never meets itself";
    a->set_collision_group(0);
    // Asked before any step: the change of group itself must bring the overlap into both lists.
    EXPECT_TRUE(a->overlaps_area(b));
    EXPECT_TRUE(b->overlaps_area(a));
    f.step(2);
    EXPECT_TRUE(log.lines.empty()) << "an overlap that was there all along is no news";
    // No entry was ever sent for this overlap, yet leaving it by movement sends both exits. A
    // listener that counts entries against exits has to allow for that.
    a->set_position({300, 100});
    f.step();
    EXPECT_EQ(log.lines, (Lines{"a -b", "b -a"}));
    a->set_position({110, 100});
    f.step();
    // Coming back adds two entries to the two exits, which makes the four lines that must stay
    // four below.
    EXPECT_EQ(log.lines.size(), 4u);
    a->set_collision_group(3);
    // The overlap is gone before the next step, although neither area has moved.
    EXPECT_FALSE(a->overlaps_area(b));
    EXPECT_FALSE(b->overlaps_area(a));
    f.step();
    EXPECT_EQ(log.lines.size(), 4u) << "leaving by a rule change sends nothing";
}

// The camera position is the left edge of the view, so with -192 the notifier at -100 starts
// inside. First the notifier leaves, then the camera brings it back without the notifier moving.
TEST(ScreenNotifier, EntersAndLeavesWithTheCameraView) {
    int in = 0, out = 0;
    HeadlessFixture f;
    auto* cam = f.root()->make_child<Camera2D>("cam");
    cam->set_position({-192, 0});
    auto* n = f.root()->make_child<VisibleOnScreenNotifier>("n");
    n->screen_entered.connect([&] { ++in; });
    n->screen_exited.connect([&] { ++out; });
    n->set_position({-100, 300});
    f.step();
    EXPECT_EQ(in, 1);
    EXPECT_TRUE(n->is_on_screen());
    n->set_position({-192 + SceneTree::kViewW + 20, 300});  // just past the right edge
    f.step();
    EXPECT_EQ(out, 1);
    f.step(3);
    // Three more steps outside must repeat neither signal: one entry and one exit so far.
    EXPECT_EQ(in + out, 2);
    // The view now ends at 100 + kViewW and the notifier stands at kViewW - 172, which is 272
    // units inside that edge.
    cam->set_position({100, 0});
    f.step();
    EXPECT_EQ(in, 2);
}

// Two areas lie under the pointer at 305, 205, but other is not pickable and must stay silent. The
// scrolled camera shows that the world position is converted properly on its way through the view.
TEST(AreaMouse, HoverEnterExitAndPressThroughTheCamera) {
    std::vector<std::string> log;
    HeadlessFixture f;
    auto* cam = f.root()->make_child<Camera2D>("cam");
    cam->set_position({-192, 0});
    Area* sun = add_area(f.root(), "sun", {300, 200}, {40, 40});
    Area* other = add_area(f.root(), "other", {310, 200}, {40, 40});
    other->input_pickable = false;
    sun->mouse_entered.connect([&] { log.push_back("enter"); });
    sun->mouse_exited.connect([&] { log.push_back("exit"); });
    sun->input_event.connect([&](InputEvent& ev) {
        if (ev.type == InputEvent::Type::MouseButton && ev.pressed) log.push_back("press");
    });
    other->mouse_entered.connect([&] { log.push_back("other"); });
    f.step();
    f.tree->inject_mouse_move({305, 205});
    f.step();
    EXPECT_EQ(log, (std::vector<std::string>{"enter"}));
    f.tree->click("sbzj", {305, 205});
    // No step comes between the click and this check: the press reaches the area during the call,
    // while hover changes above and below wait for a step.
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "press"}));
    f.tree->inject_mouse_move({0, 0});
    f.step();
    EXPECT_EQ(log.back(), "exit");
    EXPECT_FALSE(sun->is_mouse_over());
}

// A canvas layer ignores the camera and adds its own offset. The icon at 20 thus stands at 120 in
// the view, and ground stands at 120 in the world: equal numbers in different spaces, which must
// not count as an overlap.
TEST(AreaMouse, LayerAreasAreInViewUnitsAndApartFromTheWorld) {
    Log log;
    std::vector<std::string> hits;
    HeadlessFixture f;
    auto* cam = f.root()->make_child<Camera2D>("cam");
    cam->set_position({500, 0});
    auto* hud = f.root()->make_child<CanvasLayer>("hud", 1);
    hud->offset = {100, 0};
    Area* icon = add_area(hud, "icon", {20, 20}, {40, 40}, &log);  // view 100..140 x
    add_area(f.root(), "ground", {120, 20}, {40, 40}, &log);       // same numbers in world units
    icon->input_event.connect([&](InputEvent& ev) {
        if (ev.type == InputEvent::Type::MouseButton && ev.pressed) hits.push_back("icon");
    });
    f.step();
    EXPECT_TRUE(log.lines.empty());
    f.tree->click("sbzj", f.tree->view_to_world({110, 30}));
    EXPECT_EQ(hits, (std::vector<std::string>{"icon"}));
    // 30, 30 would hit the icon if the layer's offset were left out, as it would then cover 0 to
    // 40. The count stays at one.
    f.tree->click("sbzj", f.tree->view_to_world({30, 30}));
    EXPECT_EQ(hits.size(), 1u);
}

/// Runs a function once, in the processing phase of the next frame.
struct OnNextProcess : Node {
    using Node::Node;
    std::function<void()> fn;
    void on_process(double) override {
        // The function is taken out before it runs, so it cannot run again in a later frame, and
        // an empty one is skipped.
        if (auto f = std::exchange(fn, nullptr)) f();
    }
};

// Every case starts from the same overlap of 5 units: the area covers 110 to 120 and the target
// 115 to 125. The expected result follows from the chain of transforms, as in "mid shrinks away",
// where the area becomes 1 unit wide around 100 + 10 + 0.1 * 5 = 110.5.
TEST(Area, MovesAndDisablingThroughAncestorsReachTheStep) {
    // The area sits two drawables and a plain node below the root; each case changes something
    // above it (or the area itself), some in the middle of the frame, and the step that ends the
    // frame must see where the area now is and whether it still takes part.
    struct Case {
        const char* what;
        std::function<void(Node2D* top, Node* plain, Node2D* mid, Area* a, Node2D* other_top)> change;
        bool in_frame;  // made during processing rather than between frames
        bool meets;     // the area overlaps the target afterwards
    };
    const Case cases[] = {
        {"top moves away", [](Node2D* top, Node*, Node2D*, Area*, Node2D*) { top->set_position({400, 0}); }, false, false},
        {"top moves away mid-frame", [](Node2D* top, Node*, Node2D*, Area*, Node2D*) { top->set_position({400, 0}); }, true, false},
        {"top turns the area away", [](Node2D* top, Node*, Node2D*, Area*, Node2D*) { top->set_rotation(M_PI); }, false, false},
        {"mid shrinks away", [](Node2D*, Node*, Node2D* mid, Area*, Node2D*) { mid->set_scale({0.1, 0.1}); }, true, false},
        {"plain node goes under a far drawable", [](Node2D*, Node* plain, Node2D*, Area*, Node2D* far) { plain->reparent(far, false); }, true, false},
        {"area goes under a far drawable", [](Node2D*, Node*, Node2D*, Area* a, Node2D* far) { a->reparent(far, false); }, false, false},
        {"area kept in place under a far drawable", [](Node2D*, Node*, Node2D*, Area* a, Node2D* far) { a->reparent(far, true); }, true, true},
        {"top disabled mid-frame", [](Node2D* top, Node*, Node2D*, Area*, Node2D*) { top->set_process_mode(ProcessMode::Disabled); }, true, false},
        {"plain node disabled", [](Node2D*, Node* plain, Node2D*, Area*, Node2D*) { plain->set_process_mode(ProcessMode::Disabled); }, false, false},
        {"monitoring off mid-frame", [](Node2D*, Node*, Node2D*, Area* a, Node2D*) { a->monitoring = false; a->monitorable = false; }, true, false},
        {"only mid moves, back again", [](Node2D*, Node*, Node2D* mid, Area*, Node2D*) { mid->set_position({300, 0}); mid->set_position({10, 0}); }, true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        HeadlessFixture f;
        auto* runner = f.root()->make_child<OnNextProcess>("runner");
        auto* top = f.root()->make_child<Node2D>("top");
        top->set_position({100, 100});
        auto* far = f.root()->make_child<Node2D>("far");
        far->set_position({2000, 2000});
        auto* mid = top->make_child<Node2D>("mid");
        mid->set_position({10, 0});
        // This node has no transform of its own. Position changes and disabling above it must
        // still pass through it to the area below.
        auto* plain = mid->make_child<Node>("plain");
        Area* a = add_area(plain, "a", {5, 0}, {10, 10});  // the world's 110..120 x 95..105
        Area* target = add_area(f.root(), "target", {120, 100}, {10, 10});
        f.step();
        // The pair has to overlap before the change, or the cases that expect no overlap would
        // pass without showing anything.
        ASSERT_TRUE(a->has_overlapping_areas());
        EXPECT_NEAR(a->global_position().x, 115, 1e-9);
        if (k.in_frame) {
            // The runner executes this during the processing of the next step, before the overlap
            // check that ends the same frame.
            runner->fn = [&] { k.change(top, plain, mid, a, far); };
        } else {
            k.change(top, plain, mid, a, far);
        }
        f.step();
        EXPECT_EQ(a->overlaps_area(target), k.meets && a->monitoring);
        EXPECT_EQ(target->overlaps_area(a), k.meets);
        // the kept transform agrees with the one made up from the locals
        Transform2D up = a->transform();
        // Climbing to the root, each drawable's local transform is multiplied on the left and
        // plain nodes are skipped, which rebuilds the world position without using the kept value.
        for (Node* p = a->parent(); p; p = p->parent())
            if (auto* d = dynamic_cast<Node2D*>(p)) up = d->transform() * up;
        EXPECT_NEAR(a->global_position().x, up.get_origin().x, 1e-9);
        EXPECT_NEAR(a->global_position().y, up.get_origin().y, 1e-9);
    }
}

// The parent is disabled and given a new area in the same frame. The area must take on the
// disabled state as it enters, since it was not there when the mode changed.
TEST(Area, AnAreaEnteringUnderADisabledNodeMidFrameTakesNoPart) {
    Log log;
    HeadlessFixture f;
    auto* runner = f.root()->make_child<OnNextProcess>("runner");
    auto* off = f.root()->make_child<Node2D>("off");
    add_area(f.root(), "target", {100, 100}, {20, 20}, &log);
    f.step();
    runner->fn = [&] {
        off->set_process_mode(ProcessMode::Disabled);
        add_area(off, "late", {100, 100}, {20, 20}, &log);
    };
    f.step();
    EXPECT_TRUE(log.lines.empty());
    off->set_process_mode(ProcessMode::Inherit);
    f.step();
    // Although late was created last, its line comes first: its parent off stands before target in
    // the tree, and notices follow tree order.
    EXPECT_EQ(log.lines, (Lines{"late +target", "target +late"}));
}

// Tells whether the area is among all those under a view position, not whether it is the topmost.
// Tests without a camera or layer can pass world numbers directly.
bool picks(HeadlessFixture& f, Vec2 view_pos, const Area* a) {
    auto hit = f.tree->collision().areas_at(view_pos, *f.tree);
    return std::find(hit.begin(), hit.end(), a) != hit.end();
}

TEST(Area, AreasThatSatStillSeeEveryChangeAtTheNextStep) {
    // The area and its target sit still for a while, so the step keeps what it placed; then one
    // thing changes, between frames or while the frame processes, and the very next step must
    // overlap and pick by the new state. Fields of the shape change without telling anyone.
    struct Scene {
        Node2D* top;
        Area* a;
        CollisionShape* shape;
        Area* target;
        Node2D* near;  // sits at the target
    };
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
        bool in_frame;
        bool meets;  // a and the target overlap afterwards
        bool picked;  // a lies under the target's centre afterwards
    };
    // At rest the area covers 95 to 105 and the target 125 to 135. A width of 80 stretches the
    // area to 60 to 140, and a radius of 35 reaches 135. In the last case the target comes to 100,
    // so they meet while nothing of the area lies under 130.
    const Case cases[] = {
        {"shape widens", [](Scene& s) { s.shape->size = {80, 10}; }, false, true, true},
        {"shape widens mid-frame", [](Scene& s) { s.shape->size = {80, 10}; }, true, true, true},
        {"shape becomes a circle", [](Scene& s) { s.shape->kind = CollisionShape::Kind::Circle; s.shape->radius = 35; }, true, true, true},
        {"shape moves in its area", [](Scene& s) { s.shape->set_position({30, 0}); }, false, true, true},
        {"shape turns its long side over", [](Scene& s) { s.shape->size = {10, 80}; s.shape->set_rotation(M_PI / 2); }, true, true, true},
        {"area moves", [](Scene& s) { s.a->set_position({30, 0}); }, true, true, true},
        {"top moves", [](Scene& s) { s.top->set_position({130, 100}); }, false, true, true},
        {"top grows", [](Scene& s) { s.top->set_scale({8, 1}); }, true, true, true},
        {"area goes under the near node", [](Scene& s) { s.a->reparent(s.near, false); }, true, true, true},
        {"moves there and back", [](Scene& s) { s.top->set_position({130, 100}); s.top->set_position({100, 100}); }, true, false, false},
        {"shape widens and shrinks back", [](Scene& s) { s.shape->size = {80, 10}; s.shape->size = {10, 10}; }, true, false, false},
        {"target comes over", [](Scene& s) { s.target->set_position({100, 100}); }, true, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Log log;
        HeadlessFixture f;
        auto* runner = f.root()->make_child<OnNextProcess>("runner");
        Scene s;
        s.top = f.root()->make_child<Node2D>("top");
        s.top->set_position({100, 100});
        s.a = add_area(s.top, "a", {0, 0}, {10, 10}, &log);  // the world's 95..105 x 95..105
        s.shape = s.a->shapes()[0];
        s.near = f.root()->make_child<Node2D>("near");
        s.near->set_position({130, 100});
        s.target = add_area(f.root(), "target", {130, 100}, {10, 10}, &log);
        // Five steps without change let the pair settle, so the step after the change cannot
        // profit from a first placement.
        f.step(5);
        ASSERT_TRUE(log.lines.empty());
        if (k.in_frame) runner->fn = [&] { k.change(s); };
        else k.change(s);
        f.step();
        EXPECT_EQ(s.a->overlaps_area(s.target), k.meets);
        EXPECT_EQ(s.target->overlaps_area(s.a), k.meets);
        // A change undone within the frame must leave no trace: the widened shape that shrinks
        // back gives neither entry nor exit, because the step judges just the final state.
        EXPECT_EQ(log.lines, k.meets ? (Lines{"a +target", "target +a"}) : Lines{});
        EXPECT_EQ(picks(f, {130, 100}, s.a), k.picked);
        f.step(3);  // and it stays so while nothing changes again
        EXPECT_EQ(s.a->overlaps_area(s.target), k.meets);
        EXPECT_EQ(log.lines.size(), k.meets ? 2u : 0u);
    }
}

// Each case switches the area off during processing and on again between frames. Overlaps and
// picking must both end and both return, with one pair of notices each time.
TEST(Area, SwitchingOffAQuietAreaEndsItsOverlapsAndPicks) {
    struct Case {
        const char* what;
        std::function<void(Node2D* top, Area* a)> change;
        std::function<void(Node2D* top, Area* a)> undo;
    };
    const Case cases[] = {
        {"its shape", [](Node2D*, Area* a) { a->shapes()[0]->disabled = true; },
         [](Node2D*, Area* a) { a->shapes()[0]->disabled = false; }},
        {"its parent's mode", [](Node2D* top, Area*) { top->set_process_mode(ProcessMode::Disabled); },
         [](Node2D* top, Area*) { top->set_process_mode(ProcessMode::Inherit); }},
        {"its rules", [](Node2D*, Area* a) { a->monitoring = false; a->monitorable = false; a->input_pickable = false; },
         [](Node2D*, Area* a) { a->monitoring = true; a->monitorable = true; a->input_pickable = true; }},
    };
    // The area covers 90 to 110 and the target 100 to 120. The pick at 100 looks for the area
    // alone, so the target touching that point does not matter.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Log log;
        HeadlessFixture f;
        auto* runner = f.root()->make_child<OnNextProcess>("runner");
        auto* top = f.root()->make_child<Node2D>("top");
        Area* a = add_area(top, "a", {100, 100}, {20, 20}, &log);
        Area* target = add_area(f.root(), "target", {110, 100}, {20, 20}, &log);
        f.step(4);
        ASSERT_TRUE(a->overlaps_area(target));
        ASSERT_TRUE(picks(f, {100, 100}, a));
        log.lines.clear();
        runner->fn = [&] { k.change(top, a); };
        f.step();
        EXPECT_EQ(log.lines, (Lines{"a -target", "target -a"}));
        EXPECT_FALSE(picks(f, {100, 100}, a));
        // The area stays off for a few quiet steps, so switching it on has to bring it back from a
        // settled absence and not just from the frame before.
        f.step(3);
        k.undo(top, a);
        f.step();
        EXPECT_EQ(log.lines, (Lines{"a -target", "target -a", "a +target", "target +a"}));
        EXPECT_TRUE(picks(f, {100, 100}, a));
    }
}

// Four cards stand at 50, 150, 250 and 350 in a row node inside a layer. The layer, the row and
// one shape change in turn, and each change must show in the pick after one step.
TEST(Area, PickOnlyAreasInACanvasLayerFollowTheLayerAndTheirShapes) {
    // Cards that only take the mouse meet nothing, so no overlap ever shows their placement: the
    // pick alone does.
    HeadlessFixture f;
    auto* hud = f.root()->make_child<CanvasLayer>("hud", 1);
    auto* row = hud->make_child<Node2D>("row");
    std::vector<Area*> cards;
    for (int i = 0; i < 4; ++i) {
        Area* c = add_area(row, "card" + std::to_string(i), {50.0 + 100 * i, 50}, {40, 40});
        c->monitoring = false;
        c->monitorable = false;
        cards.push_back(c);
    }
    f.step(3);
    EXPECT_TRUE(picks(f, {150, 50}, cards[1]));
    hud->offset = {0, 200};
    f.step();
    // The old place must be empty as well as the new one filled; a stale placement would still
    // answer at y 50.
    EXPECT_FALSE(picks(f, {150, 50}, cards[1]));
    EXPECT_TRUE(picks(f, {150, 250}, cards[1]));
    row->set_position({100, 0});
    f.step();
    // With the row 100 to the right, card 0 stands at 150, where card 1 was picked a moment ago.
    EXPECT_TRUE(picks(f, {150, 250}, cards[0]));
    // Card 2 is centred on 350 now, so a width of 300 covers 200 to 500 and takes in card 1 at 250
    // and card 3 at 450.
    cards[2]->shapes()[0]->size = {300, 40};  // now reaches over its neighbours
    f.step();
    EXPECT_TRUE(picks(f, {250, 250}, cards[2]));
    EXPECT_TRUE(picks(f, {250, 250}, cards[1]));
    cards[1]->queue_free();  // the last card takes its place in the world's list
    f.step(2);
    EXPECT_FALSE(picks(f, {250, 250}, cards[0]));
    // Card 3 is the one whose record moved. It must answer at its own place, while card 0 must not
    // turn up at the freed card's place.
    EXPECT_TRUE(picks(f, {450, 250}, cards[3]));
    EXPECT_TRUE(picks(f, {250, 250}, cards[2]));
}

// The list holds a, gone, c, d. When gone leaves, d moves from the fourth place to the second, so
// the untouched pair of c and d must be followed to its new index.
TEST(Area, AnAreaLeavingLeavesTheQuietPairsAsTheyWere) {
    // Pairs are known by the areas' places in the world's list; one leaving moves the last into
    // its place, and the next step must still pair the right areas.
    Log log;
    HeadlessFixture f;
    Area* a = add_area(f.root(), "a", {100, 100}, {20, 20}, &log);
    Area* gone = add_area(f.root(), "gone", {110, 100}, {20, 20}, &log);
    Area* c = add_area(f.root(), "c", {700, 100}, {20, 20}, &log);
    Area* d = add_area(f.root(), "d", {710, 100}, {20, 20}, &log);
    f.step(3);
    log.lines.clear();
    gone->queue_free();
    f.step(3);
    // Only the freed area's overlap may end. An exit or a new entry for c and d would mean that
    // the move was taken for a change.
    EXPECT_EQ(log.lines, (Lines{"a -gone", "gone -a"}));
    EXPECT_FALSE(a->has_overlapping_areas());
    EXPECT_TRUE(c->overlaps_area(d));
    EXPECT_TRUE(d->overlaps_area(c));
    // Moving d afterwards proves that its relocated record is still live: exactly one more pair of
    // exits, and both name the right areas.
    d->set_position({900, 100});
    f.step();
    EXPECT_EQ(log.lines, (Lines{"a -gone", "gone -a", "c -d", "d -c"}));
}

TEST(Area, CardsSwitchedOffAndOnKeepEveryPickRight) {
    // Cards that sat still keep their placement; switching some off and on again shifts the
    // others' records, and every card must still be picked at its own place and nowhere else.
    HeadlessFixture f;
    std::vector<Area*> cards;
    for (int i = 0; i < 5; ++i) {
        Area* c = add_area(f.root(), "card" + std::to_string(i), {50.0 + 100 * i, 50}, {40, 40});
        c->monitoring = false;
        c->monitorable = false;
        cards.push_back(c);
    }
    // Compares the whole result at each card's place, not just its presence. The cards are 100
    // apart and 40 wide, so a correct answer holds that one card, or nothing while its shape is
    // off.
    auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        for (size_t i = 0; i < cards.size(); ++i) {
            // A freed card is set to null by the test and skipped here, since its pointer may no
            // longer be used.
            if (!cards[i]) continue;
            auto hit = f.tree->collision().areas_at({50.0 + 100 * static_cast<double>(i), 50}, *f.tree);
            const bool on = !cards[i]->shapes()[0]->disabled;
            EXPECT_EQ(hit, on ? std::vector<Area*>{cards[i]} : std::vector<Area*>{}) << "at card " << i;
        }
    };
    // The first step applies the switch and the next two leave everything still, so each check
    // reads settled placements. Cards go off singly and in pairs and return in another order,
    // which shifts the records in different ways.
    auto set = [&](std::initializer_list<int> which, bool off) {
        for (int i : which) cards[static_cast<size_t>(i)]->shapes()[0]->disabled = off;
        f.step();
        f.step(2);  // and quiet again
    };
    f.step(3);
    check("at first");
    set({1}, true);
    check("one off");
    set({1}, false);
    check("back on");
    set({0, 3}, true);
    check("two off");
    set({0}, false);
    check("the first back");
    set({3}, false);
    check("all back");
    // Freeing a card in the middle differs from switching it off: the area itself leaves the
    // world, and the cards after it must still be found at their own places.
    cards[2]->queue_free();
    cards[2] = nullptr;
    f.step(3);
    check("one gone");
}

// The pointer is placed once at 300, 100 and not moved again. Hover must therefore be worked out
// anew as the card or its shape moves, not merely when a mouse event arrives.
TEST(AreaMouse, ACardComingUnderAStillMouseIsHoveredAndLeft) {
    std::vector<std::string> log;
    HeadlessFixture f;
    auto* hud = f.root()->make_child<CanvasLayer>("hud", 1);
    Area* card = add_area(hud, "card", {100, 100}, {40, 40});
    card->monitoring = false;
    card->monitorable = false;
    card->mouse_entered.connect([&] { log.push_back("enter"); });
    card->mouse_exited.connect([&] { log.push_back("exit"); });
    f.tree->inject_mouse_move({300, 100});
    f.step(4);
    EXPECT_TRUE(log.empty());
    card->set_position({300, 100});
    f.step(3);
    // The card now covers 280 to 320. Three steps give a single entry, so hovering is not
    // announced again while it lasts.
    EXPECT_EQ(log, (std::vector<std::string>{"enter"}));
    // The shape shrinks to 10 and shifts by 30, covering 325 to 335. The pointer is outside it
    // although the card's own position is still 300.
    card->shapes()[0]->size = {10, 10};
    card->shapes()[0]->set_position({30, 0});
    f.step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "exit"}));
    // Back at the centre the small shape covers 295 to 305 and catches the still pointer again.
    card->shapes()[0]->set_position({0, 0});
    f.step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "exit", "enter"}));
}

} // namespace
