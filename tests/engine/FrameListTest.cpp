// The frame's processing lists are kept while the tree stands still; these cases change the tree,
// the flags and the modes mid-frame and between frames, where stale lists would show.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/backend/headless/Headless.h"
#include "engine/core/Node2D.h"
#include "engine/core/Random.h"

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

namespace {

// Logs itself in each phase it takes part in; some kinds add nodes as they enter the tree.
struct Tick : Node {
    ENG_NODE(Tick)
public:
    enum class Adds { Nothing, ToItself, ToParent };
    Tick(std::vector<const Node*>* log, Adds adds) : Node("t"), log_(log), adds_(adds) {}
    void set_time(bool on, bool early) {
        set_wants_time(on, early);
        timed_ = on;
        early_ = early;
    }
    bool timed() const { return timed_; }
    bool early() const { return early_; }

protected:
    void on_enter_tree() override {
        // A child put in while this node's own children still wait to enter, or a sibling put in
        // while the parent's later children wait.
        if (adds_ == Adds::ToItself) make_child<Tick>(log_, Adds::Nothing);
        if (adds_ == Adds::ToParent && parent()) parent()->make_child<Tick>(log_, Adds::Nothing);
        adds_ = Adds::Nothing;
    }
    void on_process(double) override { log_->push_back(this); }
    void on_advance_time(double) override { log_->push_back(this); }

private:
    std::vector<const Node*>* log_;
    Adds adds_;
    bool timed_ = false, early_ = false;
};

void depth_first(Node* n, std::vector<Node*>& out) {
    out.push_back(n);
    for (auto& c : n->children()) depth_first(c.get(), out);
}

} // namespace

// Nodes enter anywhere (some adding more as they enter), leave, move between parents and siblings,
// and change their flags and modes, between frames: every frame runs the nodes the tree then holds
// in tree order, phase by phase, and the tree's order keys grow along the tree.
TEST(FrameList, ChurnAllOverTheTreeKeepsTreeOrder) {
    HeadlessFixture f;
    std::vector<const Node*> log;
    Random rng(42);
    for (int i = 0; i < 8; ++i) f.root()->make_child<Tick>(&log, Tick::Adds::Nothing);
    auto pick = [&](const std::vector<Node*>& v) { return v[static_cast<size_t>(rng.randi_range(0, static_cast<int64_t>(v.size()) - 1))]; };
    for (int frame = 0; frame < 300; ++frame) {
        std::vector<Node*> all;
        for (int k = 0; k < 6; ++k) {
            all.clear();
            depth_first(f.root(), all);
            Node* n = pick(all);
            const int what = static_cast<int>(rng.randi_range(0, 9));
            if (what <= 3 || all.size() < 20) {
                auto adds = static_cast<Tick::Adds>(rng.randi_range(0, 2));
                auto* t = std::make_unique<Tick>(&log, adds).release();
                if (rng.randi_range(0, 1)) t->make_child<Tick>(&log, Tick::Adds::ToParent);
                n->add_child(std::unique_ptr<Tick>(t));
            } else if (n == f.root()) {
                continue;
            } else if (what == 4) {
                n->queue_free();
            } else if (what == 5) {
                n->parent()->remove_child(n);
            } else if (what == 6) {
                Node* to = pick(all);
                if (to != n && !n->is_ancestor_of(to)) n->reparent(to);
            } else if (what == 7) {
                n->set_process(!n->is_processing());
                if (auto* t = dynamic_cast<Tick*>(n)) t->set_time(rng.randi_range(0, 1), rng.randi_range(0, 1));
            } else if (what == 8) {
                const ProcessMode modes[] = {ProcessMode::Inherit, ProcessMode::Disabled, ProcessMode::Always};
                n->set_process_mode(modes[rng.randi_range(0, 2)]);
            } else {
                n->parent()->move_child(n, static_cast<int>(rng.randi_range(0, static_cast<int64_t>(n->parent()->child_count()) - 1)));
            }
        }
        all.clear();
        depth_first(f.root(), all);
        f.tree->refresh_tree_order();
        for (size_t i = 1; i < all.size(); ++i) ASSERT_LT(all[i - 1]->tree_order(), all[i]->tree_order()) << "frame " << frame;
        std::vector<const Node*> want;
        for (Node* n : all)
            if (dynamic_cast<Tick*>(n) && n->is_processing() && n->can_process()) want.push_back(n);
        // The time phase: timers' early list, then the rest.
        for (bool early : {true, false})
            for (Node* n : all) {
                auto* t = dynamic_cast<Tick*>(n);
                if (t && t->can_process() && t->timed() && t->early() == early) want.push_back(n);
            }
        log.clear();
        f.step(1);
        ASSERT_EQ(log, want) << "frame " << frame;
    }
}

// One place filled again and again runs out of room between two order keys: the tree is renumbered
// and keeps its order.
TEST(FrameList, OnePlaceFilledAgainAndAgainRenumbersTheTree) {
    HeadlessFixture f;
    std::vector<const Node*> log;
    Node* a = f.root()->make_child<Node>("a");
    f.root()->make_child<Tick>(&log, Tick::Adds::Nothing);
    Node* first = a->make_child<Tick>(&log, Tick::Adds::Nothing);
    a->make_child<Tick>(&log, Tick::Adds::Nothing);
    f.step(1);
    // Each new node goes right after the last one, before `a`'s second child: the room between
    // them halves each time.
    Node* at = first;
    for (int i = 0; i < 80; ++i) {
        at = at->make_child<Tick>(&log, Tick::Adds::Nothing);
        if (i % 10 == 0) f.step(1);
    }
    std::vector<Node*> all;
    depth_first(f.root(), all);
    f.tree->refresh_tree_order();
    for (size_t i = 1; i < all.size(); ++i) ASSERT_LT(all[i - 1]->tree_order(), all[i]->tree_order());
    log.clear();
    f.step(1);
    std::vector<const Node*> want;
    for (Node* n : all)
        if (dynamic_cast<Tick*>(n)) want.push_back(n);
    EXPECT_EQ(log, want);
}

// Drawables, canvas layers and plain nodes come and go, move between parents and among siblings,
// between frames and inside them: the tree's list of drawables and layers, asked for between
// frames, holds exactly the ones in the tree, in tree order, each with its order key.
TEST(FrameList, CanvasItemsFollowEveryChangeInTreeOrder) {
    HeadlessFixture f;
    Random rng(7);
    auto pick = [&](const std::vector<Node*>& v) { return v[static_cast<size_t>(rng.randi_range(0, static_cast<int64_t>(v.size()) - 1))]; };
    auto make = [&]() -> std::unique_ptr<Node> {
        switch (rng.randi_range(0, 3)) {
            case 0: return std::make_unique<Node>("plain");
            case 1: return std::make_unique<CanvasLayer>("layer");
            default: return std::make_unique<Node2D>("drawn");
        }
    };
    std::vector<Node*> all;
    for (int round = 0; round < 300; ++round) {
        for (int k = 0; k < 6; ++k) {
            all.clear();
            depth_first(f.root(), all);
            Node* n = pick(all);
            const int what = static_cast<int>(rng.randi_range(0, 7));
            if (what <= 2 || all.size() < 20) {
                auto c = make();
                if (rng.randi_range(0, 1)) c->add_child(make());
                n->add_child(std::move(c));
            } else if (n == f.root()) {
                continue;
            } else if (what == 3) {
                n->queue_free();
            } else if (what == 4) {
                n->parent()->remove_child(n);
            } else if (what == 5) {
                Node* to = pick(all);
                if (to != n && !n->is_ancestor_of(to)) n->reparent(to, false);
            } else {
                n->parent()->move_child(n, static_cast<int>(rng.randi_range(0, static_cast<int64_t>(n->parent()->child_count()) - 1)));
            }
        }
        if (round % 3 == 0) f.step(1);  // some changes are taken in by a frame first
        all.clear();
        depth_first(f.root(), all);
        std::vector<const Node*> want, got;
        for (Node* n : all)
            if (n->is_canvas_item() || n->is_canvas_layer()) want.push_back(n);
        const SceneTree::CanvasItems list = f.tree->canvas_items();
        for (size_t i = 0; i < list.nodes.size(); ++i)
            if (const Node* n = list.nodes[i]) {
                got.push_back(n);
                ASSERT_EQ(list.keys[i], n->tree_order()) << "round " << round;
            }
        ASSERT_EQ(got, want) << "round " << round;
    }
}

namespace {

/// Whether nothing hides `n`: neither it nor a drawable or layer above it is hidden.
bool shown_in_tree(const Node* n) {
    for (; n; n = n->parent()) {
        if (n->is_canvas_item() && !static_cast<const Node2D*>(n)->visible()) return false;
        if (n->is_canvas_layer() && !static_cast<const CanvasLayer*>(n)->visible()) return false;
    }
    return true;
}

/// The tree's list of canvas items, asked for between frames, holds exactly the drawables and
/// layers that nothing hides, in tree order, each with its order key.
void expect_shown_listed(HeadlessFixture& f, const std::string& what) {
    std::vector<Node*> all;
    depth_first(f.root(), all);
    std::vector<const Node*> want, got;
    for (Node* n : all)
        if ((n->is_canvas_item() || n->is_canvas_layer()) && shown_in_tree(n)) want.push_back(n);
    const SceneTree::CanvasItems list = f.tree->canvas_items();
    for (size_t i = 0; i < list.nodes.size(); ++i)
        if (const Node* n = list.nodes[i]) {
            got.push_back(n);
            ASSERT_EQ(list.keys[i], n->tree_order()) << what;
        }
    ASSERT_EQ(got, want) << what;
}

} // namespace

// A hidden drawable or layer draws nothing below it, so the list of canvas items leaves its whole
// subtree out, and takes it back in once shown: shown and hidden between frames and inside one,
// hidden while out of the tree, moved into, out of and under hidden nodes, hidden and then freed.
TEST(FrameList, CanvasItemsLeaveOutWhatIsHidden) {
    struct Scene {
        HeadlessFixture f;
        Node2D *a, *a1, *a11, *b, *c, *d;
        CanvasLayer* layer;
        Act* act;
        Scene() {
            a = f.root()->make_child<Node2D>("a");
            a1 = a->make_child<Node2D>("a1");
            a11 = a1->make_child<Node2D>("a11");
            b = f.root()->make_child<Node>("plain")->make_child<Node2D>("b");
            layer = f.root()->make_child<CanvasLayer>("layer");
            c = layer->make_child<Node2D>("c");
            d = f.root()->make_child<Node2D>("d");
            act = f.root()->make_child<Act>("act");
            f.step(1);
        }
    };
    const std::vector<std::pair<const char*, std::function<void(Scene&)>>> cases = {
        {"a parent hidden", [](Scene& s) { s.a->hide(); }},
        {"a parent hidden, then shown a frame later", [](Scene& s) { s.a->hide(); s.f.step(1); s.a->show(); }},
        {"hidden and shown again before the next frame", [](Scene& s) { s.a1->hide(); s.a1->show(); }},
        {"a child hidden under a hidden parent, the parent shown", [](Scene& s) {
             s.a->hide();
             s.a1->hide();
             s.f.step(1);
             s.a->show();
         }},
        {"a canvas layer hidden, then its child", [](Scene& s) { s.layer->set_visible(false); s.f.step(1); s.c->hide(); }},
        {"a canvas layer shown again", [](Scene& s) { s.layer->set_visible(false); s.f.step(1); s.layer->set_visible(true); }},
        {"a drawable under a plain node hidden", [](Scene& s) { s.b->hide(); }},
        {"hidden inside a frame", [](Scene& s) { s.act->then = [&s] { s.a1->hide(); s.act->then = nullptr; }; s.f.step(1); }},
        {"shown inside a frame", [](Scene& s) {
             s.a->hide();
             s.f.step(1);
             s.act->then = [&s] { s.a->show(); s.act->then = nullptr; };
             s.f.step(1);
         }},
        {"hidden while out of the tree, then added", [](Scene& s) {
             std::unique_ptr<Node> out = s.a->remove_child(s.a1);
             static_cast<Node2D*>(out.get())->hide();
             s.d->add_child(std::move(out));
         }},
        {"shown while out of the tree, then added", [](Scene& s) {
             s.a1->hide();
             s.f.step(1);
             std::unique_ptr<Node> out = s.a->remove_child(s.a1);
             static_cast<Node2D*>(out.get())->show();
             s.d->add_child(std::move(out));
         }},
        {"a new subtree added under a hidden node", [](Scene& s) {
             s.d->hide();
             s.f.step(1);
             s.d->make_child<Node2D>("e")->make_child<Node2D>("e1");
         }},
        {"reparented while hidden", [](Scene& s) { s.a1->hide(); s.f.step(1); s.a1->reparent(s.d, false); }},
        {"reparented into a hidden node", [](Scene& s) { s.d->hide(); s.f.step(1); s.a1->reparent(s.d, false); }},
        {"reparented out of a hidden node", [](Scene& s) { s.a->hide(); s.f.step(1); s.a1->reparent(s.f.root(), false); }},
        {"hidden, then freed before the list is asked for", [](Scene& s) { s.a1->hide(); s.a->remove_child(s.a1); }},
        {"hidden, then its parent freed inside a frame", [](Scene& s) {
             s.a11->hide();
             s.act->then = [&s] { s.a1->queue_free(); s.act->then = nullptr; };
             s.f.step(2);
         }},
    };
    for (const auto& [what, change] : cases) {
        Scene s;
        change(s);
        expect_shown_listed(s.f, what);
        // And the next frame's lists agree.
        s.f.step(1);
        expect_shown_listed(s.f, what);
    }
}

// Seeded churn with hiding and showing among the adds, frees, removes and moves: the list of
// canvas items stays what a walk of the tree would find drawable.
TEST(FrameList, CanvasItemsFollowHidingAmidChurn) {
    HeadlessFixture f;
    Random rng(11);
    auto pick = [&](const std::vector<Node*>& v) { return v[static_cast<size_t>(rng.randi_range(0, static_cast<int64_t>(v.size()) - 1))]; };
    std::vector<Node*> all;
    for (int round = 0; round < 300; ++round) {
        for (int k = 0; k < 6; ++k) {
            all.clear();
            depth_first(f.root(), all);
            Node* n = pick(all);
            const int what = static_cast<int>(rng.randi_range(0, 7));
            if (what <= 1 || all.size() < 20) {
                std::unique_ptr<Node> c;
                if (rng.randi_range(0, 2) == 0) c = std::make_unique<CanvasLayer>("layer");
                else c = std::make_unique<Node2D>("drawn");
                if (rng.randi_range(0, 3) == 0 && c->is_canvas_item()) static_cast<Node2D*>(c.get())->hide();
                c->add_child(std::make_unique<Node2D>("leaf"));
                n->add_child(std::move(c));
            } else if (what <= 4) {
                if (n->is_canvas_item()) static_cast<Node2D*>(n)->set_visible(!static_cast<Node2D*>(n)->visible());
                else if (n->is_canvas_layer()) static_cast<CanvasLayer*>(n)->set_visible(!static_cast<CanvasLayer*>(n)->visible());
            } else if (n == f.root()) {
                continue;
            } else if (what == 5) {
                n->queue_free();
            } else if (what == 6) {
                if (std::unique_ptr<Node> out = n->parent()->remove_child(n); rng.randi_range(0, 1)) {
                    if (out->is_canvas_item()) static_cast<Node2D*>(out.get())->set_visible(rng.randi_range(0, 1) == 1);
                    f.root()->add_child(std::move(out));  // shown or hidden while out of the tree
                }
            } else {
                Node* to = pick(all);
                if (to != n && !n->is_ancestor_of(to)) n->reparent(to, false);
            }
        }
        if (round % 3 == 0) f.step(1);
        expect_shown_listed(f, "round " + std::to_string(round));
    }
}
