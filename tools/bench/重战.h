#pragma once
// The heavy battle the benchmarks share: 45 shooters (a double shooter every third column) against
// 300 zombies, ten a second for 30 s in every row at the runner's random spawn x, running on
// until the benchmark stops stepping it.
#include "tools/battle/跑测.h"

inline 跑测::场景 重战() {
    跑测::场景 s;
    s.名称 = "heavy";
    s.种子 = 11;
    s.秒数 = 1e9;
    s.进家即停 = false;
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 9; ++c) s.植物.push_back({c % 3 == 0 ? "双发射手" : "豌豆射手", r, c});
    for (int i = 0; i < 300; ++i) s.敌人.push_back({i % 4 == 0 ? "路障僵尸" : "普通僵尸", i % 5 + 1, i / 10.0, {}});
    return s;
}
