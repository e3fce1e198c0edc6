// Saving a late-game record: the encoding alone, the whole save, and the floor under it (writing, syncing and
// renaming the same bytes), so the save's own cost is the difference.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "app/catalogue_fill.h"
#include "base/files.h"
#include "record/common/game_define.h"
#include "record/game_clock.h"
#include "record/paths.h"
#include "record/save_files.h"
#include "record/store.h"
#include "record/store_life.h"

namespace {

// Creates one late-game record in a temporary folder of its own and times encoding it, saving it
// and writing its bytes alone. game() builds the LateGame on its first call, and each benchmark
// calls it before touching the live record, because the constructor is what fills the catalogues,
// creates the records and sets the save folder. The benchmarks share that one record, and the
// destructor removes the folder when the program exits.
struct LateGame {
    std::string dir;
    LateGame() {
        app::fill_catalogues();
        dir = (std::filesystem::temp_directory_path() / ("virelle_bench_save_" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(dir);
        // The data folder is set before ensure_save_dir, which is given no path of its own.
        record::set_data_dir(dir);
        record::ensure_save_dir();
        const auto now = *base::DateTime::from_civil(2026, 6, 11, 10, 0, 0);
        // Both clock sources return constants, so the time they give does not move while the
        // benchmarks run.
        record::clock::set_local_now_source([now] { return now; });
        record::clock::set_run_seconds_source([] { return 0.0; });
        GAME_DATA::server_base_time = now;
        SAVE_DAT_scr::link_catalogues();
        SAVE_DAT_scr::Create_Records();
        auto& r = SAVE_DAT_scr::live();
        // Everything owned, levelled and stocked, with a full post box.
        r.gem = 54'321;
        for (auto& [k, u] : r.Unit_dat) {
            u->get_flag = true;
            u->LV(80);
        }
        for (auto& w : r.Worker_dat) w->HAVE_NUM(1);
        // Forty posts, indexed 0 to 39, each with a single gift of 100.
        for (int i = 0; i < 40; ++i) {
            auto post = std::make_shared<SAVE_DAT_scr::POST_BOX_T_0_2_50>();
            post->index = i;
            post->gift_list.push_back(
                std::make_shared<SAVE_DAT_scr::GIFT_T_0_2_50>(ITEM_DATA::ITEM_KND::GEM_STONE, 100));
            r.post_dat.push_back(post);
        }
    }
    ~LateGame() { std::filesystem::remove_all(dir); }
};

LateGame& game() {
    static LateGame g;
    return g;
}

void save_encode(benchmark::State& state) {
    game();
    auto& r = SAVE_DAT_scr::live();
    for (auto _ : state) benchmark::DoNotOptimize(SAVE_DAT_scr::Encode_SAVE_DAT(r));
}
BENCHMARK(save_encode)->Unit(benchmark::kMillisecond);

void save_write(benchmark::State& state) {
    game();
    for (auto _ : state) benchmark::DoNotOptimize(SAVE_DAT_scr::Save_SaveData());
}
BENCHMARK(save_write)->Unit(benchmark::kMillisecond);

void save_floor(benchmark::State& state) {
    auto& g = game();
    // Encoded once, before the loop, so that the timed part is the write alone.
    const std::string bytes = SAVE_DAT_scr::Encode_SAVE_DAT(SAVE_DAT_scr::live());
    // A separate name in the same folder: the write meets the same file system as the real save
    // without replacing it.
    const std::string path = base::files::join(record::save_dir(), "floor.bin");
    for (auto _ : state) benchmark::DoNotOptimize(base::files::write_atomic(path, bytes));
    (void)g;
}
BENCHMARK(save_floor)->Unit(benchmark::kMillisecond);

}  // namespace
