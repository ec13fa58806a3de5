// Frame cost of whole battles played through the battle runner: a heavy one (45 shooters, 300
// zombies and the peas that follow), the night plants against the same crowd, and a typical one
// (15 plants, 20 zombies). Each benchmark iteration is one battle frame; the counters give the
// median frame cost, how many times faster than real time the battle runs and the heap
// allocations of a frame. BM_BareBattle is the same heavy work as a bare loop over plain arrays,
// the floor the heavy frame is compared with.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <new>
#include <random>
#include <vector>

#include "game/battle/mk.h"
#include "engine/core/NodeStore.h"
#include "tools/bench/帧计时.h"
#include "tools/bench/重战.h"

// Every heap allocation of the process is counted, so a frame's allocations can be told.
namespace {
std::atomic<uint64_t> g_allocs{0};
/// Heap allocations so far, with the nodes, which come from their own store.
uint64_t 分配数() { return g_allocs.load(std::memory_order_relaxed) + eng::NodeStore::nodes().counts().takes; }
}
void* operator new(std::size_t n) {
    g_allocs.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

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
    uint64_t allocs = 0;
    for (auto _ : st) {
        double t0 = 帧计时::毫秒();
        uint64_t a0 = 分配数();
        b.步(1);
        allocs += 分配数() - a0;
        ms.push_back(帧计时::毫秒() - t0);
    }
    st.counters["allocs_per_frame"] = ms.empty() ? 0 : static_cast<double>(allocs) / ms.size();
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

// The night plants against the heavy battle's 300 zombies: 45 mushrooms, starfruits and cattails,
// one kind a column, at night so every mushroom is awake.
跑测::场景 夜战() {
    跑测::场景 s = 重战();
    s.名称 = "night";
    s.白天 = false;
    s.植物.clear();
    const char* 列[] = {"阳光菇", "猫尾草", "杨桃", "大喷菇", "忧郁菇", "小喷菇", "豌豆小喷菇", "杨桃小喷菇", "寒冰机枪大喷菇"};
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 9; ++c) s.植物.push_back({列[c - 1], r, c});
    return s;
}
void BM_NightBattle(benchmark::State& st) { 跑帧(st, 夜战(), 15); }
BENCHMARK(BM_NightBattle)->Iterations(1800)->Unit(benchmark::kMicrosecond);

// The heavy battle's work with no engine: 45 shooters, 300 zombies and their peas as plain arrays
// of boxes, every overlap found by testing boxes against each other as a small game without an
// engine would. Zombies walk left and bite the shooter whose box they meet; a shooter with a zombie
// ahead in its row and in view fires a pea every 1.35 s (two every third column); peas fly 5.8 a
// frame and hit the first zombie whose box they meet. A fallen zombie comes back at the far end, so
// the load stays as heavy.
struct 裸战 {
    struct 盒 {
        double x, y, 半宽, 半高;
        bool 碰(const 盒& o) const { return std::abs(x - o.x) < 半宽 + o.半宽 && std::abs(y - o.y) < 半高 + o.半高; }
    };
    struct 僵尸 { 盒 b; int 行; int 血; int 咬; int 出场; };
    struct 射手 { 盒 b; int 行; int 血; int 冷却; int 连发; };
    struct 豌豆 { 盒 b; int 行; };
    std::vector<僵尸> 僵尸们;
    std::vector<射手> 射手们;
    std::vector<豌豆> 豌豆们;
    std::mt19937 rng{11};
    int 帧数 = 0;

    static 盒 僵尸盒(double x, int 行) { return {x, 120.0 + 100 * 行, 15, 35}; }

    裸战() {
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 9; ++c)
                射手们.push_back({{40.0 + c * 80, 145.0 + 100 * r, 25, 30}, r, 300, 81 * c % 60, c % 3 == 2 ? 2 : 1});
        // Ten a second for 30 s, at the runner's random spawn x.
        for (int i = 0; i < 300; ++i)
            僵尸们.push_back({僵尸盒(1000.0 + rng() % 19, i % 5), i % 5, i % 4 == 0 ? 640 : 270, 0, i * 6});
        豌豆们.reserve(1024);
    }

    void 帧() {
        ++帧数;
        // Zombies walk, or bite the shooter whose box they meet.
        for (auto& z : 僵尸们) {
            if (z.出场 > 帧数) continue;
            射手* 吃 = nullptr;
            for (auto& s : 射手们)
                if (s.血 > 0 && s.行 == z.行 && s.b.碰(z.b)) 吃 = &s;
            if (!吃) z.b.x -= 0.3;
            else if (++z.咬 % 30 == 0) 吃->血 -= 50;
        }
        // Shooters fire at a zombie ahead in their row that is in view.
        for (auto& s : 射手们) {
            if (s.血 <= 0 || --s.冷却 > 0) continue;
            bool 有 = false;
            for (auto& z : 僵尸们) 有 = 有 || (z.出场 <= 帧数 && z.行 == s.行 && z.b.x >= s.b.x && z.b.x <= 788);
            if (!有) {
                s.冷却 = 1;
                continue;
            }
            for (int k = 0; k < s.连发; ++k) 豌豆们.push_back({{s.b.x + 20 + k * 20, s.b.y - 15, 7, 7}, s.行});
            s.冷却 = 81;
        }
        // Peas fly and hit the first zombie they meet; a fallen one comes back.
        size_t keep = 0;
        for (size_t i = 0; i < 豌豆们.size(); ++i) {
            豌豆 p = 豌豆们[i];
            p.b.x += 5.8;
            bool hit = false;
            for (auto& z : 僵尸们) {
                if (z.出场 > 帧数 || !p.b.碰(z.b)) continue;
                z.血 -= 20;
                if (z.血 <= 0) z = {僵尸盒(1000.0 + rng() % 19, z.行), z.行, 270, 0, 帧数};
                hit = true;
                break;
            }
            if (!hit && p.b.x < 1100) 豌豆们[keep++] = p;
        }
        豌豆们.resize(keep);
    }
};

void BM_BareBattle(benchmark::State& st) {
    裸战 b;
    for (int i = 0; i < 15 * 60; ++i) b.帧();
    std::vector<double> ms;
    for (auto _ : st) {
        double t0 = 帧计时::毫秒();
        b.帧();
        ms.push_back(帧计时::毫秒() - t0);
    }
    std::sort(ms.begin(), ms.end());
    st.counters["median_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
    int left = 0;
    size_t peas = 0;
    for (auto& s : b.射手们) left += s.血 > 0;
    peas = b.豌豆们.size();
    st.counters["plants_left"] = left;
    st.counters["peas_flying"] = static_cast<double>(peas);
}
BENCHMARK(BM_BareBattle)->Iterations(1800)->Unit(benchmark::kMicrosecond);

// 15 plants against 20 zombies arriving over a minute: 90 s of battle.
void BM_TypicalBattle(benchmark::State& st) { 跑帧(st, 常战(), 0); }
BENCHMARK(BM_TypicalBattle)->Iterations(5400)->Unit(benchmark::kMicrosecond);

// The heavy battle's enemy side widened: 25 shooters in columns 1 to 5, 20 lawn obstacles in
// columns 6 to 9, and the 300 enemies drawn in turn from the newer kinds as well as the classic ones.
跑测::场景 新种类重战() {
    跑测::场景 s = 不停的战斗("heavy new kinds", 13);
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 5; ++c) s.植物.push_back({c % 3 == 0 ? "双发射手" : "豌豆射手", r, c});
    const char* 障碍[] = {"路障障碍物", "铁桶障碍物", "铁门障碍物", "报纸障碍物", "草丛障碍物"};
    nlohmann::json obstacles = nlohmann::json::array();
    for (int r = 1; r <= 5; ++r)
        for (int c = 6; c <= 9; ++c) obstacles.push_back({{"name", 障碍[(r + c) % 5]}, {"row", r}, {"column", c}});
    s.原文["obstacles"] = obstacles;
    const char* 种类[] = {"普通僵尸", "读报僵尸", "魔法尸", "小鬼鸡僵尸", "豌豆僵尸", "路障僵尸",
                          "特工小鬼僵尸", "杨桃僵尸", "冰魔法僵尸", "小推车小鬼僵尸"};
    for (int i = 0; i < 300; ++i) s.敌人.push_back({种类[i % 10], i % 5 + 1, i / 10.0, {}});
    return s;
}

void BM_HeavyBattleNewKinds(benchmark::State& st) { 跑帧(st, 新种类重战(), 15); }
BENCHMARK(BM_HeavyBattleNewKinds)->Iterations(1800)->Unit(benchmark::kMicrosecond);

} // namespace
