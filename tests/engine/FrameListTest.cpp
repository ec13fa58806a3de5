// The frame's processing lists are kept while the tree stands still; these cases change the tree,
// the flags and the modes mid-frame and between frames, where stale lists would show.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/backend/headless/Headless.h"
#include "engine/core/Node2D.h"

using namespace eng;

namespace {

struct Act : Node {
    ENG_NODE(Act)
public:
    explicit Act(std::string n, std::vector<std::string>* log = nullptr) : Node(std::move(n)), log_(log) {}
    std::function<void()> then;  // runs once per frame after logging
    int runs = 0;

protected:
    void on_process(double) override {
        ++runs;
        if (log_) log_->push_back(name());
        if (then) then();
    }

private:
    std::vector<std::string>* log_;
};

TEST(FrameList, NodeDroppedMidFrameIsSkippedAndAddedOneWaitsForTheNextFrame) {
    HeadlessFixture f;
    std::vector<std::string> log;
    auto* a = f.root()->make_child<Act>("a", &log);
    f.root()->make_child<Act>("b", &log);
    auto* c = f.root()->make_child<Act>("c", &log);
    f.step(2);  // lists settled on a still tree
    log.clear();
    a->then = [&] {
        f.root()->remove_child(c);  // destroyed here, before its turn
        f.root()->make_child<Act>("d", &log);
        a->then = nullptr;
    };
    f.step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    log.clear();
    f.step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "d"}));
}

TEST(FrameList, ModeAndPauseChangedMidFrameApplyToLaterNodes) {
    HeadlessFixture f;
    std::vector<std::string> log;
    auto* a = f.root()->make_child<Act>("a", &log);
    Node* box = f.root()->make_child<Node>("box");
    box->make_child<Act>("b", &log);
    auto* c = f.root()->make_child<Act>("c", &log);
    c->set_process_mode(ProcessMode::Always);
    f.step(2);
    log.clear();
    a->then = [&] { box->set_process_mode(ProcessMode::Disabled); };
    f.step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
    log.clear();
    box->set_process_mode(ProcessMode::Inherit);
    a->then = [&] { f.tree->set_paused(true); };
    f.step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));  // b is pausable, c always runs
    log.clear();
    a->then = nullptr;
    f.tree->set_paused(false);
    f.step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(FrameList, FlagsAndMovesBetweenFramesAreSeen) {
    HeadlessFixture f;
    std::vector<std::string> log;
    auto* a = f.root()->make_child<Act>("a", &log);
    auto* b = f.root()->make_child<Act>("b", &log);
    f.step(2);
    log.clear();
    a->set_process(false);
    f.step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
    log.clear();
    a->set_process(true);
    f.root()->move_child(b, 0);
    f.step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
    log.clear();
    Node* off = f.root()->make_child<Node>("off");
    off->set_process_mode(ProcessMode::Disabled);
    a->reparent(off);
    f.step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
}

// Big subtrees keep their lists between frames; changes deep inside them must still show.
TEST(FrameList, ChangesDeepInsideKeptSubtreesAreSeen) {
    HeadlessFixture f;
    std::vector<std::string> log;
    auto make_box = [&](const std::string& name) {
        Node* box = f.root()->make_child<Node>(name);
        Node* inner = box->make_child<Node>("inner");
        for (int i = 0; i < 10; ++i) inner->make_child<Act>(name + std::to_string(i), &log)->add_to_group("acts");
        return box;
    };
    Node* a = make_box("a");
    Node* b = make_box("b");
    auto steps = [&] {
        log.clear();
        f.step(1);
        return log;
    };
    steps();
    EXPECT_EQ(steps().size(), 20u);
    auto* a3 = static_cast<Act*>(a->get_node_or_null("inner/a3"));
    a3->set_process(false);
    auto got = steps();
    EXPECT_EQ(got.size(), 19u);
    EXPECT_EQ(std::count(got.begin(), got.end(), "a3"), 0);
    a3->set_process(true);
    a->get_node_or_null("inner")->set_process_mode(ProcessMode::Disabled);
    got = steps();
    EXPECT_EQ(got.size(), 10u);
    EXPECT_EQ(got.front(), "b0");
    a3->set_process_mode(ProcessMode::Always);
    got = steps();
    EXPECT_EQ(got, (std::vector<std::string>{"a3", "b0", "b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8", "b9"}));
    // A whole subtree moved ahead keeps its lists and its place in the tree order.
    a->get_node_or_null("inner")->set_process_mode(ProcessMode::Inherit);
    a3->set_process_mode(ProcessMode::Inherit);
    f.root()->move_child(b, 0);
    got = steps();
    ASSERT_EQ(got.size(), 20u);
    EXPECT_EQ(got.front(), "b0");
    EXPECT_EQ(got[10], "a0");
    auto acts = f.tree->get_nodes_in_group("acts");
    ASSERT_EQ(acts.size(), 20u);
    EXPECT_EQ(acts.front()->name(), "b0");
    EXPECT_EQ(acts[10]->name(), "a0");
    // Under a disabled parent the moved subtree rests; its own Always node still runs.
    Node* off = f.root()->make_child<Node>("off");
    off->set_process_mode(ProcessMode::Disabled);
    b->get_node_or_null("inner/b5")->set_process_mode(ProcessMode::Always);
    f.step(1);
    b->reparent(off);
    got = steps();
    EXPECT_EQ(got.size(), 11u);
    EXPECT_EQ(got.back(), "b5");
}

} // namespace
