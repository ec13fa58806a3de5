// Frame cost of whole battles played through the battle runner: a heavy one (45 shooters, 300
// zombies and the peas that follow) and a typical one (15 plants, 20 zombies). Each benchmark
// iteration is one battle frame; the counters give the median frame cost and how many times faster
// than real time the battle runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "game/battle/mk.h"
#include "tools/battle/跑测.h"

namespace {

/// A battle that runs on until the benchmark stops stepping it.
跑测::场景 不停的战斗(const char* 名称, uint64_t 种子) {
    跑测::场景 s;
    s.名称 = 名称;
    s.种子 = 种子;
    s.秒数 = 1e9;
    s.进家即停 = false;
    return s;
}

跑测::场景 重战() {
    跑测::场景 s = 不停的战斗("heavy", 11);
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 9; ++c) s.植物.push_back({c % 3 == 0 ? "双发射手" : "豌豆射手", r, c});
    // Ten a second for 30 s, in every row; the runner's random spawn x.
    for (int i = 0; i < 300; ++i) s.敌人.push_back({i % 4 == 0 ? "路障僵尸" : "普通僵尸", i % 5 + 1, i / 10.0, {}});
    return s;
}

跑测::场景 常战() {
    跑测::场景 s = 不停的战斗("typical", 12);
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 3; ++c) s.植物.push_back({c == 2 ? "双发射手" : "豌豆射手", r, c});
    for (int i = 0; i < 20; ++i) s.敌人.push_back({i % 3 == 0 ? "路障僵尸" : "普通僵尸", i % 5 + 1, i * 3.0, {}});
    return s;
}

void 跑帧(benchmark::State& st, const 跑测::场景& s, double 预热秒) {
    跑测::战斗 b(s);
    b.步(static_cast<int>(预热秒 * 60));
    std::vector<double> ms;
    ms.reserve(st.max_iterations);
    for (auto _ : st) {
        auto t0 = std::chrono::steady_clock::now();
        b.步(1);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    double total = 0;
    for (double v : ms) total += v;
    st.counters["median_ms"] = sorted.empty() ? 0 : sorted[sorted.size() / 2];
    st.counters["p99_ms"] = sorted.empty() ? 0 : sorted[sorted.size() * 99 / 100];
    st.counters["x_realtime"] = total > 0 ? (ms.size() * 1000.0 / 60.0) / total : 0;
    int zombies = 0, peas = 0, plants = 0;
    std::function<int(eng::Node*)> count = [&](eng::Node* n) {
        int k = 1;
        for (auto& c : n->children()) k += count(c.get());
        return k;
    };
    st.counters["nodes"] = count(b.tree().root());
    for (eng::Node* n : b.tree().get_nodes_in_group("植物")) plants += !n->is_queued_for_deletion();
    st.counters["plants_left"] = plants;
    for (eng::Node* n : b.tree().get_nodes_in_group("僵尸")) zombies += !n->is_queued_for_deletion();
    if (Mk* m = mk(); m && m->子弹.get()) peas = static_cast<int>(m->子弹->child_count());
    st.counters["zombies_left"] = zombies;
    st.counters["peas_flying"] = peas;
}

// 45 shooters against 300 zombies: 30 s of battle once the first zombies are in view.
void BM_HeavyBattle(benchmark::State& st) { 跑帧(st, 重战(), 15); }
BENCHMARK(BM_HeavyBattle)->Iterations(1800)->Unit(benchmark::kMicrosecond);

// 15 plants against 20 zombies arriving over a minute: 90 s of battle.
void BM_TypicalBattle(benchmark::State& st) { 跑帧(st, 常战(), 0); }
BENCHMARK(BM_TypicalBattle)->Iterations(5400)->Unit(benchmark::kMicrosecond);

} // namespace
