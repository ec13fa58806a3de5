// Frame cost as the lawn fills: 45 shooters against 300, 1,000 and 3,000 zombies that all enter at
// the battle start, either bunched at the runner's random spawn x (1000-1018) or spread over x
// 1000-2000. Each iteration is one battle frame, a second after the start; `median_ms` is the figure
// the README compares (the 3,000-bunched frame against the 300-bunched one of the same run), in CPU
// time of the benchmark thread.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "tools/battle/跑测.h"
#include "tools/bench/帧计时.h"

namespace {

跑测::场景 人潮(int 僵尸数, bool 分散) {
    跑测::场景 s;
    s.名称 = "crowd";
    s.种子 = 13;
    s.秒数 = 1e9;
    s.进家即停 = false;
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 9; ++c) s.植物.push_back({c % 3 == 0 ? "双发射手" : "豌豆射手", r, c});
    for (int i = 0; i < 僵尸数; ++i) {
        跑测::敌人项 e{i % 4 == 0 ? "路障僵尸" : "普通僵尸", i % 5 + 1, 0, {}};
        if (分散) e.横坐标 = 1000.0 + (i * 997 % 1000);
        s.敌人.push_back(e);
    }
    return s;
}

void BM_Crowd(benchmark::State& st) {
    const int 僵尸数 = static_cast<int>(st.range(0));
    跑测::战斗 b(人潮(僵尸数, st.range(1) == 1));
    b.步(60);
    std::vector<double> ms;
    for (auto _ : st) {
        double t0 = 帧计时::毫秒();
        b.步(1);
        ms.push_back(帧计时::毫秒() - t0);
    }
    std::sort(ms.begin(), ms.end());
    st.counters["median_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
    st.counters["zombies"] = 僵尸数;
}
// Arg pairs: zombies, spread (0 bunched, 1 spread).
BENCHMARK(BM_Crowd)
    ->ArgsProduct({{300, 1000, 3000}, {0, 1}})
    ->ArgNames({"zombies", "spread"})
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);

} // namespace
