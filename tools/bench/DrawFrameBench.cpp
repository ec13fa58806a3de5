// Cost of drawing one battle-like frame with the software renderer at 1600x900: the lawn's 45 cells,
// 100 zombies of 6 parts, 300 projectiles and 20 labels, seen through the battle camera.
// BM_DrawBattleFrame/1 is the number that counts (target: under 8 ms). BM_DrawHeavyBattle draws a
// real frame: the heavy runner battle at its second 30, as the snapshot tool would.
// BM_DrawHeavyAndSyntheticInTurn draws the two in turn and gives their ratio.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/backend/sdl/OffscreenTarget.h"
#include "engine/core/Camera.h"
#include "engine/core/Node2D.h"
#include "engine/core/SceneTree.h"
#include "tools/bench/重战.h"

using namespace eng;

namespace {

Node2D* part(Node* parent, const char* name, Vec2 pos) {
    auto* n = parent->make_child<Node2D>(name);
    n->set_position(pos);
    return n;
}

void build_battle(SceneTree& tree) {
    auto root = std::make_unique<Node2D>("Battle");
    auto* cam = root->make_child<Camera2D>("Camera2D");
    cam->set_position({-192, 0});
    Node2D* lawn = part(root.get(), "Lawn", {0, 0});
    lawn->set_z_index(-1);
    lawn->look.rect({{-192, 0}, {SceneTree::kViewW, 600}}, Color::rgb8(110, 170, 230));
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 9; ++col) {
            Node2D* cell = part(lawn, "Cell", {-150.0 + col * 80, 80.0 + row * 100});
            cell->look.rect({{0, 0}, {80, 100}}, (row + col) % 2 ? Color::rgb8(90, 160, 60) : Color::rgb8(105, 180, 75))
                .outlined(Color::rgb8(70, 130, 50, 120), 1);
        }
    Node2D* zombies = part(root.get(), "Zombies", {0, 0});
    for (int i = 0; i < 100; ++i) {
        Node2D* z = part(zombies, "Zombie", {100.0 + (i * 37) % 600, 160.0 + (i % 5) * 100});
        if (i % 7 == 0) z->set_modulate({0.6f, 0.8f, 1.4f});
        part(z, "LegL", {-6, -30})->look.line({{0, 0}, {-4, 30}}, Color::rgb8(90, 70, 50), 6);
        part(z, "LegR", {6, -30})->look.line({{0, 0}, {4, 30}}, Color::rgb8(90, 70, 50), 6);
        part(z, "Body", {0, -30})->look.round_rect({{-16, -40}, {32, 42}}, 6, Color::rgb8(110, 90, 70))
            .outlined(Color::rgb8(30, 30, 30), 1.5);
        Node2D* arm = part(z, "Arm", {-14, -64});
        arm->set_rotation(-1.2 + 0.01 * i);
        arm->look.rect({{0, -4}, {30, 8}}, Color::rgb8(150, 170, 140));
        part(z, "Head", {0, -84})->look.circle({0, 0}, 16, Color::rgb8(150, 170, 140)).outlined(Color::rgb8(30, 30, 30), 1.5);
        part(z, "Cone", {0, -96})->look.polygon({{-14, 0}, {14, 0}, {2, -30}, {-2, -30}}, Color::rgb8(240, 140, 40));
    }
    Node2D* shots = part(root.get(), "Projectiles", {0, 0});
    for (int i = 0; i < 300; ++i) {
        Node2D* p = part(shots, "Pea", {-100.0 + (i * 53) % 800, 110.0 + (i % 5) * 100});
        p->look.circle({0, 0}, 8, Color::rgb8(130, 220, 90)).outlined(Color::rgb8(40, 120, 40), 1.5);
    }
    auto* hud = root->make_child<CanvasLayer>("HUD");
    for (int i = 0; i < 20; ++i) {
        Node2D* label = part(hud, "Label", {20.0 + (i % 10) * 100, 20.0 + (i / 10) * 560});
        label->look.text({0, 0}, "阳光 " + std::to_string(50 * i), 16, Color::rgb8(255, 255, 255));
    }
    tree.set_current_scene(std::move(root));
}

void BM_DrawBattleFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Init(0);
    {
        // Arg 1: shapes as pixel rows written into the surface (what the snapshot tool uses);
        // arg 0: every shape through SDL_RenderGeometry, as in a window's renderer.
        OffscreenTarget target(1600, 900, state.range(0) == 1);
        SceneTree tree;
        build_battle(tree);
        target.render(tree);  // text runs rasterised once, as in a running game
        for (auto _ : state) {
            target.render(tree);
            benchmark::DoNotOptimize(target.pixel(800, 450));
        }
        state.counters["triangles"] = static_cast<double>(target.renderer().last_stats().triangles);
        state.counters["batches"] = static_cast<double>(target.renderer().last_stats().batches);
        state.counters["rects"] = static_cast<double>(target.renderer().last_stats().rects);
    }
    SDL_Quit();
}
BENCHMARK(BM_DrawBattleFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_DrawHeavyBattle(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Init(0);
    {
        OffscreenTarget target(1600, 900, true);
        跑测::战斗 b(重战());
        b.步(30 * 60);
        target.render(b.tree());
        for (auto _ : state) {
            target.render(b.tree());
            benchmark::DoNotOptimize(target.pixel(800, 450));
        }
        state.counters["looks"] = static_cast<double>(target.renderer().last_stats().looks);
        state.counters["texts"] = static_cast<double>(target.renderer().last_stats().texts);
        state.counters["rects"] = static_cast<double>(target.renderer().last_stats().rects);
    }
    SDL_Quit();
}
BENCHMARK(BM_DrawHeavyBattle)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// The synthetic and the heavy frame drawn one after the other in each iteration, each timed on its
// own: both see the machine alike from moment to moment, and neither finds its frame left in the
// cache by the one before (alone, the synthetic frame's small tree and its frame stay there between
// repetitions). Reports the medians, their ratio, and the ratio of the best frames.
void BM_DrawHeavyAndSyntheticInTurn(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Init(0);
    {
        OffscreenTarget synthetic_target(1600, 900, true), heavy_target(1600, 900, true);
        SceneTree synthetic;
        build_battle(synthetic);
        跑测::战斗 heavy(重战());
        heavy.步(30 * 60);
        synthetic_target.render(synthetic);
        heavy_target.render(heavy.tree());
        std::vector<double> s_ms, h_ms;
        using Clock = std::chrono::steady_clock;
        for (auto _ : state) {
            const auto t0 = Clock::now();
            synthetic_target.render(synthetic);
            const auto t1 = Clock::now();
            heavy_target.render(heavy.tree());
            const auto t2 = Clock::now();
            s_ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
            h_ms.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
        }
        auto median = [](std::vector<double> v) {
            std::sort(v.begin(), v.end());
            return v[v.size() / 2];
        };
        auto best = [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); };
        state.counters["synthetic_ms"] = median(s_ms);
        state.counters["heavy_ms"] = median(h_ms);
        state.counters["ratio"] = median(h_ms) / median(s_ms);
        state.counters["ratio_best"] = best(h_ms) / best(s_ms);
    }
    SDL_Quit();
}
BENCHMARK(BM_DrawHeavyAndSyntheticInTurn)->Unit(benchmark::kMillisecond)->MinTime(5);

} // namespace
