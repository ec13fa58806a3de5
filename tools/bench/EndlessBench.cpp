// The endless level through the battle runner, against the heavy battle's 45 shooters, the enemies
// that reach the house taken off. BM_EndlessRound plays one round from round 10, 20 or 50 (its horde
// is 100, 200 or 500 calls in one tick) and gives the median frame and the costliest frame of the
// horde's second; BM_EndlessMemory plays rounds 0 to 50 and gives the resident memory and the heap
// in use at the end of rounds 5 and 50, and the heap's peak within round 50 (resident memory keeps
// what the round's largest crowd took). Its argument 0 runs with the runner's logs off, so it
// measures the game; 1 with them on, as a command-line run keeps them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include <malloc.h>
#include <unistd.h>

#include "engine/core/NodeStore.h"
#include "game/battle/父游戏场景.h"
#include "tools/bench/帧计时.h"
#include "tools/battle/跑测.h"

namespace {

跑测::场景 无尽(int 起始轮, int 轮数, bool 日志) {
    nlohmann::json plants = nlohmann::json::array();
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 9; ++c)
            plants.push_back({{"name", c % 3 == 0 ? "双发射手" : "豌豆射手"}, {"row", r}, {"column", c}});
    return 跑测::读场景({{"name", "endless"}, {"level", "endless"}, {"seed", 7}, {"from_round", 起始轮},
                         {"rounds", 轮数}, {"stop_at_house", "remove"}, {"logs", 日志}, {"plants", plants}});
}

/// Resident memory of the process, in MB.
double 常驻MB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// Heap the process holds in live allocations, in MB, with the live nodes of the node store.
double 堆MB() {
    const struct mallinfo2 mi = ::mallinfo2();
    const size_t 节点 = eng::NodeStore::nodes().counts().live_bytes;
    return static_cast<double>(mi.uordblks + mi.hblkhd + 节点) / (1024.0 * 1024.0);
}

void BM_EndlessRound(benchmark::State& st) {
    const 跑测::场景 s = 无尽(static_cast<int>(st.range(0)), 1, false);
    std::vector<double> ms;
    double horde = 0;
    for (auto _ : st) {
        跑测::战斗 b(s);
        父游戏场景* scene = b.场景节点();
        for (bool more = true; more;) {
            const double t0 = 帧计时::毫秒();
            more = b.步(1);
            const double dt = 帧计时::毫秒() - t0;
            ms.push_back(dt);
            if (scene->波次 == 6 && scene->波次秒数 == 14) horde = std::max(horde, dt);
        }
        if (b.结果()["level"]["outcome"] != "rounds") st.SkipWithError("the round did not end");
    }
    std::sort(ms.begin(), ms.end());
    st.counters["median_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
    st.counters["horde_ms"] = horde;
    st.counters["frames"] = static_cast<double>(ms.size());
}
BENCHMARK(BM_EndlessRound)->Arg(10)->Arg(20)->Arg(50)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_EndlessMemory(benchmark::State& st) {
    const 跑测::场景 s = 无尽(0, 51, st.range(0) != 0);  // the ends of rounds 0 to 50
    struct 轮末 {
        double 常驻, 堆, 轮内峰;
    };
    std::vector<轮末> 每轮;
    for (auto _ : st) {
        跑测::战斗 b(s);
        父游戏场景* scene = b.场景节点();
        int 轮 = scene->轮数;
        double 峰 = 0;
        auto 记 = [&] {
            轮 = scene->轮数;
            每轮.push_back({常驻MB(), 堆MB(), std::max(峰, 堆MB())});
            峰 = 0;
        };
        for (uint64_t f = 1; b.步(1); ++f) {
            if (f % 30 == 0) 峰 = std::max(峰, 堆MB());
            if (scene->轮数 != 轮) 记();
        }
        if (scene->轮数 != 轮) 记();
    }
    if (每轮.size() < 51) {
        st.SkipWithError("fewer than 51 rounds ended");
        return;
    }
    st.counters["rss_round5_mb"] = 每轮[5].常驻;
    st.counters["rss_round50_mb"] = 每轮[50].常驻;
    st.counters["heap_round5_mb"] = 每轮[5].堆;
    st.counters["heap_round50_mb"] = 每轮[50].堆;
    st.counters["heap_growth_5_to_50_mb"] = 每轮[50].堆 - 每轮[5].堆;
    st.counters["heap_peak_in_round50_mb"] = 每轮[50].轮内峰;
}
BENCHMARK(BM_EndlessMemory)->ArgName("logs")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
