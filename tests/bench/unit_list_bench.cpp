// Opening the owned-unit list with every unit owned, then sorting by a stat and refining by race, as a player does.
#include <benchmark/benchmark.h>

#include "app/catalogue_fill.h"
#include "engine/scene/world.h"
#include "record/store.h"
#include "record/store_life.h"
#include "units/unit_list.h"

namespace {

// Times one whole pass over the unit list: set up, open, run a frame, sort, refine and run a
// second frame. Every unit except None and Test is marked as owned first, and the list is mounted
// in a scene of its own. The click handlers are called directly by button name, so no pointer
// input is simulated.
void unit_list_refresh(benchmark::State& state) {
    engine::World::get().reset();
    app::fill_catalogues();
    SAVE_DAT_scr::link_catalogues();
    SAVE_DAT_scr::Create_Records();
    for (auto k : base::enum_values<CHAR_DATA_battle::UNIT_KND>())
        if (k != CHAR_DATA_battle::UNIT_KND::None && k != CHAR_DATA_battle::UNIT_KND::Test)
            SAVE_DAT_scr::UNIT_DAT(k)->get_flag = true;
    UNITLIST_base* list = nullptr;
    engine::World::get().register_scene("Bench", [&list](engine::Scene& s) {
        auto& root = s.add("Canvas");
        root.size = {1600.0f, 900.0f};
        engine::Ref<UNITLIST_base> ref;
        units::unit_list().into(ref).mount(root);
        // The scene builder hands the list out through the captured pointer, which stays null
        // until load_scene has run it.
        list = ref.get();
    });
    engine::World::get().load_scene("Bench");
    auto sel = std::make_shared<UNITLIST_base::UnitList>(1, CHAR_DATA_battle::UNIT_KND::None);
    for (auto _ : state) {
        // The choice outlives an iteration, so it is cleared to start each pass from the same
        // defaults instead of the previous pass's sort and race.
        unit_sort::choice = {};
        UNITLIST_base::Setup(UNITLIST_base::LIST_SCREEN::ASSEM_LV_UP, sel, nullptr, 0.75f);
        UNITLIST_base::Open_Window();
        engine::World::get().frame(1.0 / 60);
        list->Click_Sort_TAB("STATUS_Button");
        list->Click_Sort_Button("CRI_Button");
        list->Click_Refine_TAB("RACE_Button");
        list->Click_Refine_Button("FAIRY_Button");
        engine::World::get().frame(1.0 / 60);
        benchmark::DoNotOptimize(list->unit_frame_list.size());
    }
    state.counters["cells"] = static_cast<double>(list->unit_frame_list.size());
}
BENCHMARK(unit_list_refresh)->Unit(benchmark::kMillisecond);

}  // namespace
