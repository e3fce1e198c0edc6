// Filling every master catalogue at start-up (once per process, so one iteration).
#include <benchmark/benchmark.h>

#include "app/catalogue_fill.h"

namespace {
void catalogue_fill(benchmark::State& state) {
    for (auto _ : state) app::fill_catalogues();
}
BENCHMARK(catalogue_fill)->Iterations(1)->Unit(benchmark::kMillisecond);
}  // namespace
