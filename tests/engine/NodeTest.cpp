/*
 * Checks the scene tree's core behaviour without a window: life cycle notices, names and paths,
 * groups, transforms, copies, signals, node handles, timers and process modes. Most tests build a
 * small tree under a HeadlessFixture, change it, advance it with step and compare a log, a counter
 * or node pointers. Two rules run through them: queue_free leaves a node in place until the step
 * finishes, and one step stands for 1/60 s of unscaled time, so 0.5 s is 30 steps. Logs and
 * counters are captured by reference or raw pointer.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "engine/backend/headless/Headless.h"
#include "engine/core/Log.h"
#include "engine/core/Node2D.h"
#include "engine/core/Timer.h"

using namespace eng;

namespace {

// Writes each life cycle notice to a log shared by several probes, so a single vector shows the
// order across a whole subtree. The log is held by raw pointer and must outlive every probe,
// copies included.
struct Probe : Node {
    ENG_NODE(Probe)
public:
    Probe(std::string n, std::vector<std::string>* log) : Node(std::move(n)), log_(log) {}
    int value = 0;

protected:
    void on_enter_tree() override { log_->push_back("enter " + name()); }
    void on_ready() override { log_->push_back("ready " + name()); }
    void on_exit_tree() override { log_->push_back("exit " + name()); }

private:
    std::vector<std::string>* log_;
};

TEST(Node, NoticeOrderEnterParentFirstReadyChildrenFirst) {
    std::vector<std::string> log;  // outlives the tree, whose teardown still logs exits
    HeadlessFixture f;
    // The subtree is built outside the scene tree, so no notice is sent until add_child attaches
    // it; all eight entries come from that one call.
    auto a = std::make_unique<Probe>("a", &log);
    auto* b = a->make_child<Probe>("b", &log);
    b->make_child<Probe>("c", &log);
    a->make_child<Probe>("d", &log);
    Node* an = f.root()->add_child(std::move(a));
    EXPECT_EQ(log, (std::vector<std::string>{"enter a", "enter b", "enter c", "enter d", "ready c", "ready b",
                                             "ready d", "ready a"}));
    log.clear();
    // remove_child hands ownership back, so the same nodes stay alive and can be added a second
    // time.
    auto back = f.root()->remove_child(an);
    // Exits run in the exact reverse of the enter order, so children leave before their parent.
    EXPECT_EQ(log, (std::vector<std::string>{"exit d", "exit c", "exit b", "exit a"}));
    log.clear();
    f.root()->add_child(std::move(back));
    // ready runs once per node
    EXPECT_EQ(log, (std::vector<std::string>{"enter a", "enter b", "enter c", "enter d"}));
}

TEST(Node, DuplicateNamesGetFreshOnesAndPathsResolve) {
    HeadlessFixture f;
    Node* holder = f.root()->make_child<Node>("holder");
    Node* c1 = holder->make_child<Node>("豌豆射手卡牌");
    Node* c2 = holder->make_child<Node>("豌豆射手卡牌");
    Node* c3 = holder->make_child<Node>("豌豆射手卡牌");
    EXPECT_EQ(c1->name(), "豌豆射手卡牌");
    EXPECT_NE(c2->name(), c1->name());
    EXPECT_NE(c3->name(), c2->name());
    // A renamed child is found under the name it reports, so callers must read name() back rather
    // than assume the one they asked for.
    EXPECT_EQ(holder->get_node_or_null(c2->name()), c2);
    Node* deep = c1->make_child<Node>("x")->make_child<Node>("y");
    EXPECT_EQ(holder->get_node_or_null("豌豆射手卡牌/x/y"), deep);
    // From y, the three steps up pass x and c1 and end at holder.
    EXPECT_EQ(deep->get_node_or_null("../../.."), holder);
    // A leading slash resolves from the top of the tree, whichever node the lookup starts at.
    EXPECT_EQ(deep->get_node_or_null("/root/holder"), holder);
    // A missing first segment ends the lookup with null, even though more of the path follows.
    EXPECT_EQ(holder->get_node_or_null("nope/x"), nullptr);
}

TEST(Node, FreedMidFrameStillSeenByGroupScanThenGone) {
    HeadlessFixture f;
    Node* a = f.root()->make_child<Node>("a");
    Node* b = f.root()->make_child<Node>("b");
    a->add_to_group("僵尸");
    b->add_to_group("僵尸");
    Ref<Node> ra(a);
    size_t seen_after_free = 0;
    // Runs a function from inside frame processing and clears it afterwards, so it acts on one
    // frame only. The free has to happen mid-frame for the test to see the state before the node
    // is removed.
    struct Killer : Node {
        ENG_NODE(Killer)
    public:
        std::function<void()> fn;
    protected:
        void on_process(double) override { if (fn) fn(); fn = nullptr; }
    };
    auto* k = f.root()->make_child<Killer>();
    k->fn = [&] {
        a->queue_free();
        seen_after_free = f.tree->get_nodes_in_group("僵尸").size();
    };
    f.step();
    EXPECT_EQ(seen_after_free, 2u);
    // The Ref does not keep the node alive: it reads as invalid once the step has deleted a.
    EXPECT_FALSE(ra.is_valid());
    EXPECT_EQ(f.tree->get_nodes_in_group("僵尸"), std::vector<Node*>{b});
}

TEST(Node, AGroupNobodyAsksForKeepsNoEntriesForNodesGone) {
    // Thousands of members come and go, some leaving the group or moving, and the group is never
    // asked for (zombies of a long endless run): its list stays near its few members.
    HeadlessFixture f;
    Node* home = f.root()->make_child<Node>("home");
    Node* stay = f.root()->make_child<Node>("stay");
    stay->add_to_group("g");
    Node* mover = f.root()->make_child<Node>("mover");
    mover->add_to_group("g");
    for (int i = 0; i < 5000; ++i) {
        Node* n = f.root()->make_child<Node>("n");
        n->add_to_group("g");
        // Every third node leaves the group before it is freed, so both ways of dropping out are
        // exercised.
        if (i % 3 == 0) n->remove_from_group("g");
        n->queue_free();
        Node* to = i % 2 ? f.root() : home;
        // Moving takes the node out and puts it in again, alternating between home and the root,
        // so the mover rejoins the group's list 5000 times under the same pointer.
        mover = to->add_child(mover->parent()->remove_child(mover));
        f.step();
    }
    // The entry count is read before the members are asked for, because asking is what this test
    // must avoid up to here. The bound leaves room for some stale entries but not for thousands.
    EXPECT_LT(f.tree->group_entries("g"), 200u);
    EXPECT_EQ(f.tree->get_nodes_in_group("g").size(), 2u);
}

TEST(Node, GroupListIsKeptUntilItsMembersChangeAndSurvivesAWalkThatChangesThem) {
    HeadlessFixture f;
    Node* a = f.root()->make_child<Node>("a");
    a->add_to_group("g");
    // The address of the list's storage shows whether it was rebuilt: the same pointer means the
    // earlier list was reused.
    const Node* const* first = f.tree->get_nodes_in_group("g").data();
    f.root()->make_child<Node>("elsewhere");  // the tree changes, the group does not
    EXPECT_EQ(f.tree->get_nodes_in_group("g").data(), first);
    std::vector<std::string> walked;
    // The walk goes on over the list it began with, so the added b is not visited, while the fresh
    // request inside the loop already returns both nodes.
    for (Node* n : f.tree->get_nodes_in_group("g")) {
        walked.push_back(n->name());
        f.root()->make_child<Node>("b")->add_to_group("g");  // the list is renewed under the walk
        EXPECT_EQ(f.tree->get_nodes_in_group("g").size(), 2u);
    }
    EXPECT_EQ(walked, std::vector<std::string>{"a"});
    a->remove_from_group("g");
    // Only b is left, which shows that leaving the group renews the list just as joining does.
    EXPECT_EQ(f.tree->get_nodes_in_group("g").size(), 1u);
}

TEST(Node, ChildrenAreFoundByNameAndNamedUniquelyBothWithFewAndWithMany) {
    HeadlessFixture f;
    Node* parent = f.root()->make_child<Node>("p");
    std::vector<Node*> made;
    for (int i = 0; i < 30; ++i) made.push_back(parent->make_child<Node>("卡"));
    EXPECT_EQ(made[0]->name(), "卡");
    // Numbering starts at 2 for the second child, so the 30th gets 30 and made[4] holds "卡5".
    EXPECT_EQ(made[29]->name(), "卡30");
    for (Node* n : made) EXPECT_EQ(parent->find_child_named(n->name()), n);
    made[4]->set_name("另一张");
    EXPECT_EQ(parent->find_child_named("另一张"), made[4]);
    // Renaming must drop the old name from the lookup too, otherwise a search for "卡5" would still
    // give the renamed node.
    EXPECT_EQ(parent->find_child_named("卡5"), nullptr);
    // The returned owner is discarded, which destroys the node, so made[9] must not be used from
    // here on.
    parent->remove_child(made[9]);  // "卡10" is free again
    // Gaps are filled from the lowest number: 5 was freed by the rename and 10 by the removal, so
    // neither new child becomes "卡31".
    EXPECT_EQ(parent->make_child<Node>("卡")->name(), "卡5");
    EXPECT_EQ(parent->make_child<Node>("卡")->name(), "卡10");
    Node* few = f.root()->make_child<Node>("few");
    Node* a = few->make_child<Node>("a");
    EXPECT_EQ(few->make_child<Node>("a")->name(), "a2");
    EXPECT_EQ(few->get_node_or_null("a"), a);
}

TEST(Node, GroupScanIsTreeOrder) {
    HeadlessFixture f;
    Node* x = f.root()->make_child<Node>("x");
    Node* y = f.root()->make_child<Node>("y");
    Node* y1 = y->make_child<Node>("y1");
    Node* x1 = x->make_child<Node>("x1");
    // The nodes join in an order unlike the tree's, so a list kept in joining order would fail the
    // check below.
    for (Node* n : {y1, y, x1, x}) n->add_to_group("g");
    EXPECT_EQ(f.tree->get_nodes_in_group("g"), (std::vector<Node*>{x, x1, y, y1}));
    // No membership changes here, yet the list must be reordered: moving y takes its child y1
    // along.
    f.root()->move_child(y, 0);
    EXPECT_EQ(f.tree->get_nodes_in_group("g"), (std::vector<Node*>{y, y1, x, x1}));
}

TEST(Node, ReparentKeepsObjectAndGlobalPosition) {
    HeadlessFixture f;
    auto* a = f.root()->make_child<Node2D>("a");
    a->set_position({100, 50});
    auto* b = f.root()->make_child<Node2D>("b");
    b->set_position({-30, 10});
    // The mirrored parent makes the conversion more than a subtraction: to stay at (105, 55) under
    // b, n's local position becomes (-135, 45), since -30 + 135 = 105 and 10 + 45 = 55.
    b->set_scale({-1, 1});
    auto* n = a->make_child<Node2D>("n");
    n->set_position({5, 5});
    Ref<Node2D> r(n);
    // With true the global position is kept and the local one recomputed.
    n->reparent(b, true);
    ASSERT_TRUE(r.is_valid());
    EXPECT_EQ(n->parent(), b);
    EXPECT_NEAR(n->global_position().x, 105, 1e-9);
    EXPECT_NEAR(n->global_position().y, 55, 1e-9);
}

TEST(Node, GlobalTransformsFollowEveryMoveAndChangeOfParent) {
    // Random moves, turns, scales, reparents, removals and copies over a tree of drawables, plain
    // nodes and a canvas layer, in two scene trees and outside any. After each, every drawable's
    // kept global transform must equal the one made up from the locals.
    HeadlessFixture f, g;
    // The fixed seed repeats the same sequence in each run, so a failing round can be reproduced.
    std::mt19937 rng(5);
    // Gives an index from 0 to n - 1. n must not be 0, or the unsigned subtraction would wrap
    // round to a huge range.
    auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
    // Scales stay between 0.5 and 2, never 0, so each parent transform can be inverted when a
    // global position is set or kept.
    std::uniform_real_distribution<double> coord(-50, 50), turn(-3, 3), grow(0.5, 2);
    Node2D loose("loose");  // a tree outside the scene tree
    // The three roots come first and are not owned through a parent here. They serve as parents
    // only: the rounds below pick the node to change from index roots onwards.
    std::vector<Node*> nodes{f.root(), g.root(), &loose};
    const size_t roots = nodes.size();
    for (int i = 0; i < 40; ++i) {
        // Parents are drawn from all nodes made so far, which gives chains of varying depth.
        Node* parent = nodes[pick(nodes.size())];
        std::unique_ptr<Node> n;
        if (i % 7 == 3) n = std::make_unique<Node>("plain");
        else if (i == 10) n = std::make_unique<CanvasLayer>("layer");
        else n = std::make_unique<Node2D>("d");
        nodes.push_back(parent->add_child(std::move(n)));
    }
    // Recomputes the global transform from scratch as the reference value. Going upwards, each
    // ancestor is multiplied on the left, so d under p under q gives q * (p * d). Ancestors that
    // are not canvas items add nothing, and the walk ends at a canvas layer.
    auto expected = [](const Node2D* d) {
        Transform2D t = d->transform();
        for (const Node* p = d->parent(); p && !p->is_canvas_layer(); p = p->parent())
            if (p->is_canvas_item()) t = static_cast<const Node2D*>(p)->transform() * t;
        return t;
    };
    auto check_all = [&](int round) {
        for (Node* n : nodes) {
            auto* d = dynamic_cast<Node2D*>(n);
            if (!d) continue;
            Transform2D want = expected(d), got = d->global_transform();
            ASSERT_NEAR(got.origin.x, want.origin.x, 1e-6) << round;
            ASSERT_NEAR(got.origin.y, want.origin.y, 1e-6) << round;
            ASSERT_NEAR(got.x.x, want.x.x, 1e-9) << round;
            ASSERT_NEAR(got.y.x, want.y.x, 1e-9) << round;
        }
    };
    // Checks the freshly built trees first; -1 marks a failure that comes before any random
    // change.
    check_all(-1);
    for (int round = 0; round < 400; ++round) {
        Node* n = nodes[roots + pick(nodes.size() - roots)];
        // Null for a plain node, in which case the first four actions do nothing in that round.
        auto* d = dynamic_cast<Node2D*>(n);
        switch (pick(6)) {
            case 0: if (d) d->set_position({coord(rng), coord(rng)}); break;
            case 1: if (d) d->set_rotation(turn(rng)); break;
            case 2: if (d) d->set_scale({grow(rng), grow(rng)}); break;
            case 3: if (d) d->set_global_position({coord(rng), coord(rng)}); break;
            case 4: {  // a new parent, keeping the place or not
                Node* to = nodes[pick(nodes.size())];
                // Moving a node under itself or one of its own descendants would make a cycle, so
                // such picks are skipped.
                if (to == n || n->is_ancestor_of(to) || !n->parent()) break;
                // The target may belong to the other scene tree or to the loose one, so kept
                // transforms must also survive a change of tree.
                n->reparent(to, pick(2) == 0);
                break;
            }
            case 5: {  // out and back in under the same parent
                Node* p = n->parent();
                if (!p) break;
                p->add_child_node(p->remove_child(n));
                break;
            }
        }
        check_all(round);
    }
    // a copy of a subtree starts with its own kept transforms
    auto copy = nodes[5]->duplicate();
    // The copy has no parent, so its global position must equal its local one, however deep the
    // original sat. nodes[5] was made with i = 2 and is a Node2D, so the cast succeeds.
    if (auto* d = dynamic_cast<Node2D*>(copy.get())) EXPECT_NEAR(d->global_position().x, d->position().x, 1e-12);
}

TEST(Node, ANanOrInfinitePositionIsRefusedWithOneLine) {
    std::vector<std::string> lines;
    // Keeps the previous sink so it can be put back. The new one writes to a local vector and must
    // not stay installed after the test.
    auto old = set_log_sink([&](const std::string& s) { lines.push_back(s); });
    Node2D parent("parent");
    parent.set_position({100, 0});
    auto* n = static_cast<Node2D*>(parent.add_child(std::make_unique<Node2D>("豌豆")));
    n->set_position({3, 4});
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
    // Three bad values go through three setters, nine refused calls in all, and each must leave
    // the earlier position (3, 4) in place.
    for (Vec2 bad : {Vec2{nan, 0}, Vec2{0, inf}, Vec2{-inf, nan}}) {
        n->set_position(bad);
        n->set_global_position(bad);
        n->set_global_transform(Transform2D::make(bad, 0, {1, 1}));
        EXPECT_EQ(n->position().x, 3);
        // 103 is the parent's 100 plus the kept local 3.
        EXPECT_EQ(n->global_position().x, 103);
    }
    n->set_position({1e308, -1e308});  // far, but a place
    EXPECT_EQ(n->position().x, 1e308);
    // Restored before the assertion below, which would leave the test early on failure.
    set_log_sink(old);
    // Nine refusals give a single line, so a node that goes wrong every frame does not flood the
    // log.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("豌豆"), std::string::npos) << lines[0];
}

TEST(Node, DuplicateCopiesFieldsAndChildren) {
    std::vector<std::string> log;
    auto a = std::make_unique<Probe>("a", &log);
    a->value = 7;
    a->make_child<Probe>("kid", &log)->value = 3;
    // Makes a the owner of kid, so that the last check has an owner to follow into the copy.
    a->claim_descendants();
    auto copy = a->duplicate();
    auto* pc = dynamic_cast<Probe*>(copy.get());
    ASSERT_NE(pc, nullptr);
    EXPECT_EQ(pc->value, 7);
    auto* kid = copy->get<Probe>("kid");
    ASSERT_NE(kid, nullptr);
    EXPECT_EQ(kid->value, 3);
    // The owner is translated to the copied root. A plain copy of the pointer would still name a,
    // which belongs to another tree.
    EXPECT_EQ(kid->owner(), copy.get());
}

TEST(Node, HiddenNoticeReachesDescendantsAndModulateMultiplies) {
    HeadlessFixture f;
    auto* a = f.root()->make_child<Node2D>("a");
    auto* b = a->make_child<Node2D>("b");
    auto* c = b->make_child<Node2D>("c");
    int hidden_c = 0;
    c->hidden.connect([&] { ++hidden_c; });
    a->set_visible(false);
    // c's own flag was never touched; it is told because an ancestor two levels up was hidden.
    EXPECT_EQ(hidden_c, 1);
    EXPECT_FALSE(c->is_visible_in_tree());
    a->set_modulate({2, 1, 1, 0.5f});
    b->set_modulate({0.5f, 1, 1, 1});
    // Red is 2 * 0.5 = 1, so the channel above 1 was not clamped on the way: clamping a first
    // would give 0.5. Alpha is 0.5 * 1.
    EXPECT_FLOAT_EQ(c->global_modulate().r, 1.0f);
    EXPECT_FLOAT_EQ(c->global_modulate().a, 0.5f);
}

TEST(Node, SignalConnectionDroppedWhenOwnerFreed) {
    HeadlessFixture f;
    Signal<int> s;
    Node* n = f.root()->make_child<Node>("n");
    int got = 0;
    // Passing n as the second argument ties the connection to that node's life, although the
    // signal itself belongs to no node.
    s.connect([&](int v) { got += v; }, n);
    s.emit(2);
    n->queue_free();
    f.step();
    s.emit(5);
    // Only the first value was added; the 5 sent after n was freed reached nobody.
    EXPECT_EQ(got, 2);
    EXPECT_FALSE(s.has_connections());
}

// A node's handle is made on the first Ref to it: one first taken while the node leaves (by its
// own exit notice or by a child's) must still read empty once the node is gone.
TEST(Node, RefsTakenBeforeOrWhileANodeIsFreedReadEmptyAfter) {
    HeadlessFixture f;
    Node* n = f.root()->make_child<Node>("n");
    Node* child = n->make_child<Node>("c");
    // Four handles are taken at different moments: before the free, during the parent's exit
    // notice, and two more after the child has left the tree.
    Ref<Node> early = n->ref(), on_exit, from_child, child_ref;
    n->tree_exiting.connect([&] { on_exit = n->ref(); });
    child->tree_exited.connect([&] { from_child = n->ref(); child_ref = child->ref(); });
    n->queue_free();
    // queue_free alone ends nothing yet; the handle empties during the step.
    EXPECT_TRUE(early.is_valid());
    f.step();
    for (const Ref<Node>* r : {&early, &on_exit, &from_child, &child_ref}) EXPECT_FALSE(r->is_valid());
    EXPECT_EQ(on_exit.get(), nullptr);
    EXPECT_EQ(f.root()->find_child_named("n"), nullptr);
}

// Slots that connect more while the signal sends make it find room for them mid-send.
TEST(Node, ConnectionsMadeWhileSendingWaitForTheNextSend) {
    Signal<int> s;
    std::vector<std::string> log;
    // Only the value 1 adds slots, so the second send does not grow the list again. Each new slot
    // copies i, because the loop variable is gone by the time it runs.
    s.connect([&](int v) {
        log.push_back("first " + std::to_string(v));
        if (v == 1)
            for (int i = 0; i < 5; ++i) s.connect([&log, i](int w) { log.push_back(std::to_string(i) + ":" + std::to_string(w)); });
    });
    // The last argument makes the connection fire once. It was made before the first send, so it
    // still takes part in that send.
    auto once = s.connect([&](int v) { log.push_back("once " + std::to_string(v)); }, nullptr, true);
    s.emit(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first 1", "once 1"}));
    log.clear();
    s.disconnect(once);  // gone already: nothing happens
    s.emit(2);
    EXPECT_EQ(log, (std::vector<std::string>{"first 2", "0:2", "1:2", "2:2", "3:2", "4:2"}));
    s.disconnect_all();
    EXPECT_FALSE(s.has_connections());
    s.emit(3);
    // The log still holds the six entries of the second send, so the third reached no slot.
    EXPECT_EQ(log.size(), 6u);
}

TEST(Timer, RepeatingOneSecondFiresOnExactFrames) {
    for (double scale : {1.0, 2.0}) {
        HeadlessFixture f;
        // At scale 2 a frame counts as 1/30 s, so the one second interval takes 30 frames instead
        // of 60.
        f.tree->set_time_scale(scale);
        auto* t = f.root()->make_child<Timer>("t", 1.0);
        t->start();
        // Whole frame numbers are compared, so rounding error from adding up 1/60 s steps would
        // show as soon as it moved a firing by one frame.
        std::vector<uint64_t> frames;
        t->timeout.connect([&] { frames.push_back(f.tree->frame()); });
        f.step(200);
        if (scale == 1.0)
            EXPECT_EQ(frames, (std::vector<uint64_t>{60, 120, 180}));
        else
            EXPECT_EQ(std::vector<uint64_t>(frames.begin(), frames.begin() + 6),
                      (std::vector<uint64_t>{30, 60, 90, 120, 150, 180}));
    }
}

TEST(Timer, PausableTimerStopsUnderPauseWhileAlwaysWaitRuns) {
    HeadlessFixture f;
    auto* t = f.root()->make_child<Timer>("t", 0.5, true);
    t->start();
    int timer_fired = 0, wait_fired = 0;
    t->timeout.connect([&] { ++timer_fired; });
    Node* owner = f.root()->make_child<Node>("o");
    owner->set_process_mode(ProcessMode::Always);
    f.tree->wait(0.5, [&] { ++wait_fired; }, owner, true);
    f.tree->set_paused(true);
    // 60 frames are twice the 0.5 s interval, so the timer would have fired by now if the pause
    // did not hold it.
    f.step(60);
    EXPECT_EQ(timer_fired, 0);
    EXPECT_EQ(wait_fired, 1);
    f.tree->set_paused(false);
    // 30 frames are exactly one full interval; the timer fires within them once the pause is
    // lifted.
    f.step(30);
    EXPECT_EQ(timer_fired, 1);
}

TEST(Timer, NodeOwnedWaitCancelledWithOwnerGlobalWaitSurvives) {
    HeadlessFixture f;
    Node* n = f.root()->make_child<Node>("n");
    int owned = 0, global = 0;
    // This wait is tied to n and the next one has no owner, which is the only difference between
    // the two.
    f.tree->wait(0.2, [&] { ++owned; }, n);
    f.tree->wait(0.2, [&] { ++global; });
    n->queue_free();
    // 0.2 s is 12 frames, so 30 are enough to show that the owned wait was cancelled and not
    // merely late.
    f.step(30);
    EXPECT_EQ(owned, 0);
    EXPECT_EQ(global, 1);
}

TEST(Timer, WaitStartedInsideAWaitCountsFromTheNextFrame) {
    // A chain of 0.1 s waits fires every 6 frames, never 5 (every 3 at double speed): the inner wait
    // is not counted down in the frame its outer wait fired.
    for (auto [scale, every] : {std::pair{1.0, 6}, std::pair{2.0, 3}}) {
        HeadlessFixture f;
        f.tree->set_time_scale(scale);
        std::vector<int> fired;
        int frame = 0;
        // Records the current frame, then starts the next wait from inside the running one. left
        // is captured by value because the outer call has returned when the inner wait fires;
        // chain is captured by reference and must live until the last one.
        std::function<void(int)> chain = [&](int left) {
            fired.push_back(frame);
            if (left > 0) f.tree->wait(0.1, [&, left] { chain(left - 1); });
        };
        // Starting with 3 gives four firings, for left = 3, 2, 1 and 0.
        f.tree->wait(0.1, [&] { chain(3); });
        // The slots read frame by reference, so it has to hold the number of the step in progress.
        // 40 steps reach past the last expected firing, at 24.
        for (frame = 1; frame <= 40; ++frame) f.step();
        EXPECT_EQ(fired, (std::vector<int>{every, 2 * every, 3 * every, 4 * every})) << scale;
    }
}

TEST(ProcessMode, DisabledSubtreeGetsNoProcessing) {
    HeadlessFixture f;
    struct Counter : Node {
        ENG_NODE(Counter)
    public:
        int n = 0;
    protected:
        void on_process(double) override { ++n; }
    };
    Node* box = f.root()->make_child<Node>("box");
    auto* c = box->make_child<Counter>();
    f.step(3);
    box->set_process_mode(ProcessMode::Disabled);
    f.step(3);
    // Only the first three steps count: the mode was set on box, and c inherits it.
    EXPECT_EQ(c->n, 3);
    c->set_process_mode(ProcessMode::Always);  // a node's own mode overrides the inherited one
    f.step(3);
    // Three more steps count, although box is still disabled.
    EXPECT_EQ(c->n, 6);
}

} // namespace
