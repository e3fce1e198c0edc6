// From the program's start to a title ready to draw, without a display: data folder, backend, catalogues, the
// start-up object and the title's first frame (once per process, so one iteration).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/game_app.h"
#include "engine/scene/world.h"

namespace {
void start_to_title(benchmark::State& state) {
    char pattern[] = "/tmp/virelle-bench-XXXXXX";
    const std::string dir = mkdtemp(pattern) ? pattern : "/tmp/virelle-bench";
    std::unique_ptr<app::GameApp> game;
    for (auto _ : state) {
        game = std::make_unique<app::GameApp>(app::GameOptions{.data_dir = dir, .headless = true});
        game->start();
        game->frame(1.0 / 60);
        benchmark::DoNotOptimize(engine::World::get().active_scene().name());
    }
    game.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}
BENCHMARK(start_to_title)->Iterations(1)->Unit(benchmark::kMillisecond);
}  // namespace
