// A stored file read whole in the pieces an answer sends it in, as a download costs the server: it should grow with
// the file, not faster.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "backend/store.h"

namespace {

void stored_file_download(benchmark::State& state) {
    const std::size_t size = static_cast<std::size_t>(state.range(0)) << 20;
    const auto dir = std::filesystem::temp_directory_path() / ("virelle_store_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        backend::Store store((dir / "store.sqlite").string());
        const std::int64_t owner = store.create_user("reader", "hash").value();
        store.put_file(owner, "save.dat", std::string(size, 'x'));
        std::string piece;
        for (auto _ : state) {
            auto reader = store.open_file(owner, "save.dat");
            for (std::size_t at = 0; at < size; at += piece.size()) {
                piece.clear();
                if (!reader->read(at, 64u << 10, piece)) state.SkipWithError("the file could not be read");
                benchmark::DoNotOptimize(piece.data());
            }
        }
        state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(stored_file_download)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
