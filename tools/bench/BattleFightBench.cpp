// One frame of a headless fight: 20 test shooters in five rows against 100 zombies of the common rig.
// Hit points are raised so that nobody falls and every frame carries the same load: all 100 zombies
// walk or eat, every shooter fires, peas fly and hit.
#include <benchmark/benchmark.h>

#include "engine/backend/headless/Headless.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneTree.h"
#include "game/battle/mk.h"
#include "game/battle/草坪几何.h"
#include "game/plants/父植物.h"
#include "game/scenes/战斗场景.h"
#include "game/scenes/战斗模板.h"
#include "game/zombies/父普通僵尸原版.h"

namespace {

struct 场景 : eng::Node2D, 场景属性 {
    ENG_NODE(场景)
public:
    场景() : eng::Node2D("战场") {}
};

struct 战斗 {
    eng::HeadlessFixture f;
    Mk* m = nullptr;
    eng::Node* 僵尸 = nullptr;
    int 植物数 = 0;

    战斗() {
        f.tree->rng().seed(7);
        注册战斗场景(f.tree->resources());
        战斗模板::注册(f.tree->resources());
        m = static_cast<Mk*>(f.tree->add_global(std::make_unique<Mk>()));
        auto s = std::make_unique<场景>();
        auto* root = s.get();
        for (int row = 1; row <= 5; ++row)
            for (int column = 1; column <= 4; ++column) {
                auto* cell = root->make_child<eng::Node2D>(草坪几何::cell_name(row, column));
                auto* holder = cell->make_child<eng::Node2D>("植物");
                auto made = f.tree->resources().instantiate(战斗模板::测试射手路径);
                auto* p = dynamic_cast<父植物*>(made.get());
                holder->add_child(std::move(made));
                p->set_global_position(草坪几何::planting_point(5, row, column));
                p->行数 = std::to_string(row);
                p->血量 = 100000000;
            }
        僵尸 = root->make_child<eng::Node2D>("僵尸");
        auto* 子弹 = root->make_child<eng::Node2D>("子弹");
        f.tree->set_current_scene(std::move(s));
        m->场景 = eng::Ref<eng::Node>(root);
        m->子弹 = eng::Ref<eng::Node>(子弹);
        for (auto* cell : {root})
            for (auto& c : cell->children())
                if (auto* h = c->get_node_or_null("植物"))
                    for (auto& p : h->children()) dynamic_cast<父植物*>(p.get())->_动画播放摇摆();
        for (int i = 0; i < 100; ++i) {
            int row = 1 + i % 5;
            auto made = f.tree->resources().instantiate(战斗模板::普通僵尸路径);
            auto* z = dynamic_cast<父普通僵尸原版*>(made.get());
            z->set_position({620.0 + 4.0 * i, 草坪几何::plant_y(5, row) + 13});
            z->行数 = std::to_string(row);
            z->血量 = z->最大血量 = 10000000;
            僵尸->add_child(std::move(made));
        }
        f.step(600);  // ten seconds in: the zombies are at the plants, peas in flight
    }
};

void bench_battle_fight(benchmark::State& state) {
    auto b = std::make_unique<战斗>();
    for (auto _ : state) b->f.step();
    state.counters["zombies"] = static_cast<double>(b->僵尸->child_count());
}
BENCHMARK(bench_battle_fight)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
