// One drawn frame of the battle scene on the largest stage with nine friends under auto battle: the fixed ticks,
// the scene's per-frame work and the draw list, without calling SDL.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "app/catalogue_fill.h"
#include "app/scene_registry.h"
#include "base/files.h"
#include "base/random.h"
#include "battle/core/battle.h"
#include "battle/ui/battle_scene.h"
#include "catalog/stages/stage_catalog.h"
#include "catalog/units/unit_catalog.h"
#include "engine/platform/platform.h"
#include "engine/render/draw_list.h"
#include "engine/render/shapes.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/text.h"
#include "engine/scene/world.h"
#include "engine/widgets/draw_context.h"
#include "engine/widgets/layout.h"
#include "record/paths.h"
#include "record/store.h"
#include "record/store_life.h"
#include "shell/asset_lists.h"
#include "shell/load_asset.h"
#include "shell/scene_load.h"

#include "largest_battle.h"

namespace {

std::unique_ptr<GameManager_BATTLE> largest_battle(BattleView* view) {
    const auto l = bench::largest_stage();
    bench::set_up_nine_friends(l, false);
    BATTLE_DATA::Auto_battle_button_flag = true;
    return std::make_unique<GameManager_BATTLE>(l.stage, view);
}

void battle_frame(benchmark::State& state) {
    static bool ready = false;
    if (!ready) {
        app::fill_catalogues();
        const auto dir = std::filesystem::temp_directory_path() / ("virelle_bench_ui_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        record::set_data_dir(dir.string());
        SAVE_DAT_scr::link_catalogues();
        SAVE_DAT_scr::Create_Records();
        SAVE_DAT_scr::AUTO_BATTLE_FLAG(true);
        engine::render::register_game_sorting_layers();
        engine::render::init_shape_textures(engine::platform::memory_textures());
        engine::render::Fonts::init(engine::platform::memory_textures(), engine::platform::find_game_font());
        battle_ui::register_battle_assets();
        ready = true;
    }
    base::rng::seed(3);
    auto& world = engine::World::get();
    world.reset();
    // Stands in for the loading scene: the battle's list counts as loaded, so the scene runs its battle.
    bench::set_up_nine_friends(bench::largest_stage(), false);
    Load_Asset::reset();
    // Effects come from the baked pack when there is one, so their particles are part of the frame.
    for (const auto& a : Scene_Load::Get_Scean_Asset_Path(Scene_Load::SCENE_KND::BATTLE, true)) {
        auto asset = std::make_shared<Load_Asset::Asset>();
        if (a.ends_with(".asset"))
            if (auto bytes = base::files::read(base::files::join(app::find_pack(), a)))
                asset->bytes = std::make_shared<const std::string>(std::move(*bytes));
        Load_Asset::cache_of(a)[a] = asset;
    }
    const auto name = Scene_Load::short_name(Scene_Load::SCENE_KND::BATTLE);
    world.register_scene(name, [](engine::Scene& s) { battle_ui::build_battle_scene_with(s, largest_battle); });
    world.load_scene(name);
    engine::render::DrawList list;
    engine::platform::FrameData frame;
    auto one_frame = [&] {
        world.frame(1.0 / 60);
        for (auto& c : world.active_scene().root().children()) engine::layout_tree(*c);
        engine::draw_world(world, list);
        list.finish(engine::platform::letterbox_for(1600, 900), frame);
    };
    // Into the first turns, where every unit and bar is on the field.
    for (int i = 0; i < 300; ++i) one_frame();
    for (auto _ : state) one_frame();
    state.counters["items"] = static_cast<double>(list.item_count());
    // The scene goes before the catalogues and the record it reads are torn down at exit.
    world.reset();
}
BENCHMARK(battle_frame)->Unit(benchmark::kMicrosecond);

}  // namespace
