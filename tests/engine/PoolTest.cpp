// A pooled template's freed nodes come back from instantiate as a fresh build would be: nothing of
// a node's last life (refs, listeners, name, groups, flags, fields its kind puts back) remains.
#include <gtest/gtest.h>

#include "engine/backend/headless/Headless.h"
#include "engine/core/Node2D.h"
#include "engine/core/Resources.h"

using namespace eng;

namespace {

// Counts what happens to it, so a test can tell a reused node from a rebuilt one. The counters are
// left out of the pool's reset on purpose of the checks: they run on across lives, while life goes
// back to its built value.
struct Burst : Node2D {
    ENG_NODE(Burst)
public:
    Burst() : Node2D("burst") {}
    ~Burst() override { ++destroyed; }
    int life = 0;  // what the kind's reset puts back
    int readies = 0, runs = 0;
    // Shared by all tests in the process, so a test compares it with a value taken beforehand, not
    // with zero.
    static inline int destroyed = 0;

protected:
    void on_ready() override { ++readies; }
    void on_process(double) override { ++runs; }
};

struct PoolFixture : HeadlessFixture {
    PoolFixture() {
        auto& reg = tree->resources();
        reg.add("burst", [] {
            auto b = std::make_unique<Burst>();
            b->make_child<Node2D>("spark");
            b->add_to_group("bursts");
            return b;
        });
        // The reset handles only the fields this kind adds or moves, copying them from the built
        // node instead of repeating defaults here. Name, groups, flags and listeners are not
        // touched by it, yet the tests expect them restored too.
        reg.pool("burst", [](Node& used, const Node& built) {
            auto& a = static_cast<Burst&>(used);
            a.life = static_cast<const Burst&>(built).life;
            a.set_position(static_cast<const Node2D&>(built).position());
            return true;
        });
    }
    Burst* add() {
        auto n = tree->resources().instantiate("burst");
        // Taken before the move, which leaves n empty.
        auto* b = static_cast<Burst*>(n.get());
        root()->add_child(std::move(n));
        return b;
    }
};

TEST(Pool, AFreedNodeComesBackAsNewAndCarriesNothingFromItsLastLife) {
    PoolFixture f;
    Burst* b = f.add();
    EXPECT_EQ(b->readies, 1);
    // One life: renamed, regrouped, listened to, moved, switched off, referred to.
    b->set_name("renamed");
    b->add_to_group("extra");
    b->remove_from_group("bursts");
    int heard = 0;
    b->tree_exiting.connect([&] { ++heard; });
    // The node is already ready and its child already in the tree, so this listener and the next
    // could fire only in a second life. That leaves tree_exiting as the single one heard below.
    b->ready.connect([&] { ++heard; });
    b->child(0)->tree_entered.connect([&] { ++heard; });
    b->set_position({5, 6});
    b->life = 7;
    b->set_process(false);
    b->set_process_mode(ProcessMode::Disabled);
    Ref<Node> old = b->ref(), old_spark = b->child(0)->ref();
    // Unchanged after the free, this count shows that the node was kept, not deleted.
    const int destroyed = Burst::destroyed;
    b->queue_free();
    f.step(1);
    EXPECT_EQ(heard, 1);  // its exit, as ever
    EXPECT_EQ(Burst::destroyed, destroyed);
    EXPECT_FALSE(old.is_valid());
    EXPECT_FALSE(old_spark.is_valid());

    auto again = f.tree->resources().instantiate("burst");
    // Stops the test on a mismatch, because the lines below read through b, which would then point
    // to a destroyed node.
    ASSERT_EQ(again.get(), b);  // the kept one
    EXPECT_EQ(b->name(), "burst");
    EXPECT_TRUE(b->is_in_group("bursts"));
    EXPECT_FALSE(b->is_in_group("extra"));
    EXPECT_FALSE(b->is_queued_for_deletion());
    EXPECT_FALSE(b->is_ready());
    EXPECT_TRUE(b->is_processing());
    EXPECT_EQ(b->process_mode(), ProcessMode::Inherit);
    EXPECT_EQ(b->life, 0);
    EXPECT_EQ(b->position().x, 0);
    EXPECT_EQ(b->child(0)->owner(), b);
    EXPECT_EQ(b->owner(), nullptr);
    heard = 0;
    f.root()->add_child(std::move(again));
    // One ready from each life: on_ready runs again when the reused node enters the tree.
    EXPECT_EQ(b->readies, 2);
    f.step(1);
    // Processing was off during the first life's only step, so this single run belongs to the
    // second life.
    EXPECT_EQ(b->runs, 1);
    EXPECT_EQ(f.tree->get_nodes_in_group("bursts").size(), 1u);
    b->queue_free();
    f.step(1);
    EXPECT_EQ(heard, 0);  // listeners of its last life hear nothing of this one
}

TEST(Pool, ANodeNobodyEverReferredToComesBackToo) {
    PoolFixture f;
    Burst* b = f.add();
    b->queue_free();
    f.step(1);
    auto again = f.tree->resources().instantiate("burst");
    ASSERT_EQ(again.get(), b);
    // A ref taken in the new life must stay valid once the node enters the tree.
    Ref<Node> spark = b->child(0)->ref();
    f.root()->add_child(std::move(again));
    EXPECT_TRUE(spark.is_valid());
    EXPECT_EQ(b->readies, 2);
}

// The added child gives the node two children where the template builds one. The reset does not
// deal with children, so such a node is destroyed, and the next instantiate has one child again.
TEST(Pool, ANodeWhoseChildrenChangedIsDestroyedAndAFreshOneBuilt) {
    PoolFixture f;
    Burst* b = f.add();
    b->make_child<Node2D>("extra");
    const int destroyed = Burst::destroyed;
    b->queue_free();
    f.step(1);
    EXPECT_EQ(Burst::destroyed, destroyed + 1);
    auto fresh = f.tree->resources().instantiate("burst");
    EXPECT_EQ(fresh->child_count(), 1u);
}

} // namespace
