// The full café's cost per frame without drawing: one fixed step and one frame step.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "../cafe/headless_cafe.h"

namespace {

void cafe_step(benchmark::State& state) {
    base::log::set_sink([](base::log::Level, std::string_view) {});
    const auto dir =
        (std::filesystem::temp_directory_path() / ("virelle_cafe_bench_" + std::to_string(::getpid()))).string();
    headless::start(dir);
    headless::make_full_cafe_record();
    headless::open_cafe();
    headless::frames(60 * 600);  // ten minutes: every seat in use, staff at work
    for (auto _ : state) headless::frames(1);
    state.counters["seated"] = [] {
        int n = 0;
        for (const Furniture_scr* f : Furniture_base::Furniture_dat)
            if (f->gimmick() == ITEM_DATA::GIMMICK_KND::TABLE && f->Target_Customer) ++n;
        return n;
    }();
    engine::World::get().reset();
    OBJ_base::drop_grids();
    Worker_base::drop();
    Customer_base::drop();
    base::log::set_sink(nullptr);
    std::filesystem::remove_all(dir);
}
BENCHMARK(cafe_step)->Unit(benchmark::kMicrosecond);

}  // namespace
