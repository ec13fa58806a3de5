// One frame of a busy scene: 5,000 processing nodes, 1,000 areas (300 moving through 700 still ones).
#include <benchmark/benchmark.h>

#include "engine/backend/headless/Headless.h"
#include "engine/core/Area.h"
#include "engine/core/Camera.h"

using namespace eng;

namespace {

std::string numbered(char prefix, int i) {
    std::string s(1, prefix);
    s += std::to_string(i);
    return s;
}

/// A still thing on the lawn with a little per-frame work.
struct Still : Node2D {
    ENG_NODE(Still)
public:
    using Node2D::Node2D;
    int hits = 0;
    double clock = 0;

protected:
    void on_process(double dt) override { clock += dt; }
};

/// Crosses the lawn at a fixed speed and wraps around, like a stream of bullets.
struct Mover : Node2D {
    ENG_NODE(Mover)
public:
    using Node2D::Node2D;
    double speed = 5.8;

protected:
    void on_process(double) override {
        Vec2 p = position();
        p.x += speed;
        if (p.x > 1050) p.x = -20;
        set_position(p);
    }
};

/// Asks for a group every frame, as the battle's queries do.
struct Querier : Node {
    ENG_NODE(Querier)
public:
    using Node::Node;
    size_t seen = 0;

protected:
    void on_process(double) override { seen += tree()->get_nodes_in_group("still").size(); }
};

struct Scene;

/// Frees one mover and adds a fresh one each frame, as shots come and go in a battle.
struct Spawner : Node {
    ENG_NODE(Spawner)
public:
    using Node::Node;
    Scene* scene = nullptr;

protected:
    void on_process(double) override;
};

struct Scene {
    HeadlessFixture f;
    int notices = 0;
    int spawned = 0;
    Node* movers = nullptr;

    void add_mover(Vec2 at) {
        auto* m = movers->make_child<Mover>(numbered('m', spawned++));
        m->set_position(at);
        auto* a = m->make_child<Area>("Area");
        a->add_child(CollisionShape::rect({16, 16}));
        a->area_exited.connect([this](Area*) { ++notices; }, m);
        m->make_child<Node2D>("picture");
        m->make_child<Node2D>("shadow");
    }

    explicit Scene(bool churn) {
        Node* battle = f.root()->make_child<Node2D>("battle");
        battle->make_child<Camera2D>("camera");
        battle->make_child<Querier>("querier");
        Node* stills = battle->make_child<Node2D>("stills");
        movers = battle->make_child<Node2D>("movers");
        // 700 still ones, each 5 nodes: owner, area, shape, two parts
        for (int i = 0; i < 700; ++i) {
            auto* s = stills->make_child<Still>(numbered('s', i));
            s->set_position({15.0 + (i % 35) * 30.0, 15.0 + (i / 35) * 30.0});
            s->add_to_group("still");
            auto* a = s->make_child<Area>("Area");
            a->add_child(CollisionShape::rect({24, 24}));
            a->area_entered.connect([this, s](Area*) { ++notices; ++s->hits; }, s);
            s->make_child<Node2D>("body");
            s->make_child<Node2D>("shadow");
        }
        // 300 moving ones, each 5 nodes
        for (int i = 0; i < 300; ++i) add_mover({(i * 37) % 1040 * 1.0, 15.0 + (i % 20) * 30.0});
        if (churn) battle->make_child<Spawner>("spawner")->scene = this;
        f.step(10);
    }
};

void Spawner::on_process(double) {
    Node* oldest = scene->movers->child(0);
    Vec2 at = static_cast<Node2D*>(oldest)->position();
    oldest->queue_free();
    scene->add_mover(at);
}

void BM_EngineFrame(benchmark::State& state) {
    Scene scene(state.range(0) != 0);
    size_t nodes = 0;
    std::function<void(Node*)> count = [&](Node* n) {
        ++nodes;
        for (auto& c : n->children()) count(c.get());
    };
    count(scene.f.root());
    for (auto _ : state) scene.f.step();
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["areas"] = static_cast<double>(scene.f.tree->collision().area_count());
    state.counters["notices/frame"] = benchmark::Counter(scene.notices, benchmark::Counter::kAvgIterations);
}
// arg 0: a steady scene; arg 1: one node subtree freed and one added every frame
BENCHMARK(BM_EngineFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

/// The collision step alone: 300 movers advanced by hand, then overlaps, notices and screen checks.
void BM_CollisionStep(benchmark::State& state) {
    Scene scene(false);
    std::vector<Node2D*> movers;
    for (auto& c : scene.movers->children()) movers.push_back(static_cast<Node2D*>(c.get()));
    SceneTree& tree = *scene.f.tree;
    for (auto _ : state) {
        for (Node2D* m : movers) {
            Vec2 p = m->position();
            p.x = p.x > 1050 ? -20 : p.x + 5.8;
            m->set_position(p);
        }
        tree.collision().step(tree);
    }
}
BENCHMARK(BM_CollisionStep)->Unit(benchmark::kMicrosecond);

} // namespace
