// The log-in limit with its tables full, as a flood of names and addresses leaves them: one attempt by a name and
// an address never seen before, which must still be counted and must not cost a walk over the table.
#include <benchmark/benchmark.h>

#include <string>

#include "backend/log_in_limit.h"

namespace {

void log_in_limit_new_key_when_full(benchmark::State& state) {
    backend::LogInLimit limit({});
    for (int i = 0; i < 100'000; ++i) limit.begin("name" + std::to_string(i), "10." + std::to_string(i), 1000);
    int n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(limit.begin("new" + std::to_string(n), "11." + std::to_string(n), 1001));
        ++n;
    }
}
BENCHMARK(log_in_limit_new_key_when_full)->Unit(benchmark::kMicrosecond);

}  // namespace
