// A whole adventure level through the battle runner: 1-10, its 77 spawn calls and tombstone call,
// against 25 shooters, from the battle start to leaving for the level selection after the win.
// One iteration is one level; the counters give the battle seconds played and how many times
// faster than real time they ran.
#include <benchmark/benchmark.h>

#include <chrono>

#include "tools/battle/跑测.h"

namespace {

跑测::场景 第一章第十关() {
    nlohmann::json plants = nlohmann::json::array();
    const char* 列[] = {"豌豆射手", "豌豆射手", "双发射手", "双发射手", "寒冰射手"};
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 5; ++c) plants.push_back({{"name", 列[c - 1]}, {"row", r}, {"column", c}});
    return 跑测::读场景({{"name", "1-10"}, {"level", "1-10"}, {"seed", 5}, {"plants", plants}});
}

void BM_Level1_10(benchmark::State& st) {
    const 跑测::场景 s = 第一章第十关();
    double battle = 0, wall = 0;
    for (auto _ : st) {
        auto t0 = std::chrono::steady_clock::now();
        跑测::战斗 b(s);
        b.跑完();
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        battle += b.战斗秒数();
        if (b.结果()["level"]["outcome"] != "win") st.SkipWithError("1-10 was not won");
    }
    st.counters["battle_s"] = battle / st.iterations();
    st.counters["x_realtime"] = wall > 0 ? battle / wall : 0;
}
BENCHMARK(BM_Level1_10)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
