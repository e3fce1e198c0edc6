// The battle core without drawing, on the largest stage with nine friends against its hardest enemy list:
// one fixed tick on average, and the slowest single AI decision.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

#include "app/catalogue_fill.h"
#include "base/random.h"
#include "battle/core/battle.h"
#include "catalog/stages/stage_catalog.h"
#include "catalog/units/unit_catalog.h"
#include "largest_battle.h"
#include "record/paths.h"
#include "record/store.h"
#include "record/store_life.h"

namespace {

struct LargestBattle {
    std::shared_ptr<const STAGE_DAT::STAGE_DAT_T> stage;
    GAME_DATA::DIFF_KND diff = GAME_DATA::DIFF_KND::EASY;

    LargestBattle() {
        static bool ready = false;
        if (!ready) {
            app::fill_catalogues();
            const auto dir = std::filesystem::temp_directory_path() / ("virelle_bench_" + std::to_string(::getpid()));
            std::filesystem::create_directories(dir);
            record::set_data_dir(dir.string());
            SAVE_DAT_scr::link_catalogues();
            SAVE_DAT_scr::Create_Records();
            ready = true;
        }
        const auto l = bench::largest_stage();
        stage = l.stage;
        diff = l.diff;
        SAVE_DAT_scr::AUTO_BATTLE_FLAG(true);
    }

    // Sets up the stage, then makes the friends nine strong units.
    std::unique_ptr<GameManager_BATTLE> make() const {
        bench::set_up_nine_friends({stage, diff}, true);
        return std::make_unique<GameManager_BATTLE>(stage);
    }
};

void battle_step(benchmark::State& state) {
    LargestBattle setup;
    base::rng::seed(1);
    auto battle = setup.make();
    for (auto _ : state) {
        if (battle->finished()) {
            state.PauseTiming();
            battle = setup.make();
            state.ResumeTiming();
        }
        battle->step();
    }
}
BENCHMARK(battle_step)->Unit(benchmark::kMicrosecond);

// Every unit decides in turn at the start of the first turn; the time reported is the slowest decision.
void ai_decision_worst(benchmark::State& state) {
    LargestBattle setup;
    base::rng::seed(2);
    auto battle = setup.make();
    while (battle->Battle_Phase != GameManager_BATTLE::BATTLE_PHASE::UNIT_MAIN) battle->step();
    for (auto _ : state) {
        double worst = 0;
        for (Unit* u : battle->roster().ALL_Batlle_Unit()) {
            const auto t0 = std::chrono::steady_clock::now();
            battle->ai().Enter_AI(*u);
            worst = std::max(worst, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        }
        state.SetIterationTime(worst);
    }
}
BENCHMARK(ai_decision_worst)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
