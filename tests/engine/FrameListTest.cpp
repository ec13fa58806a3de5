// The frame's processing lists are kept while the tree stands still; these cases change the tree,
// the flags and the modes mid-frame and between frames, where stale lists would show.
#include <gtest/gtest.h>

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

} // namespace
