// The full café's cost per frame: one fixed step and one frame step, without drawing and with its world drawn.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "../cafe/headless_cafe.h"
#include "cafe/ui/cafe_scene.h"
#include "cafe/ui/world_views.h"
#include "engine/platform/platform.h"
#include "engine/render/draw_list.h"
#include "engine/render/shapes.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/text.h"
#include "engine/widgets/draw_context.h"
#include "shell/load_asset.h"

namespace {

// The world emptied, the café's statics dropped, the log back and the folder gone.
void tear_down(const std::string& dir) {
    engine::World::get().reset();
    OBJ_base::drop_grids();
    Worker_base::drop();
    Customer_base::drop();
    base::log::set_sink(nullptr);
    std::filesystem::remove_all(dir);
}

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
    tear_down(dir);
}
BENCHMARK(cafe_step)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// Sorting layers, shape textures and fonts, once per process.
void drawing_ready() {
    static bool ready = false;
    if (ready) return;
    engine::render::register_game_sorting_layers();
    engine::render::init_shape_textures(engine::platform::memory_textures());
    engine::render::Fonts::init(engine::platform::memory_textures(), engine::platform::find_game_font());
    ready = true;
}

// The same café with its world drawn: every view synced and the draw list built each frame (no SDL).
void cafe_frame(benchmark::State& state) {
    drawing_ready();
    base::log::set_sink([](base::log::Level, std::string_view) {});
    const auto dir =
        (std::filesystem::temp_directory_path() / ("virelle_cafe_frame_" + std::to_string(::getpid()))).string();
    headless::start(dir);
    headless::make_full_cafe_record();
    // Every floor, wall and piece shows the placeholder, a picture of a cell's size.
    const auto placeholder = Load_Asset::None_img;
    Load_Asset::None_img =
        std::make_shared<engine::render::Picture>(engine::render::Picture::whole(0, glm::vec2(512.0f, 512.0f)));
    auto& world = engine::World::get();
    world.register_scene("cafe_drawn", [](engine::Scene& s) {
        cafe::build_cafe_scene(s);
        cafe::ui_scene::build_world(s, *s.find("Game_Screen"));
    });
    world.load_scene("cafe_drawn");
    engine::render::DrawList list;
    engine::platform::FrameData frame;
    auto one_frame = [&] {
        headless::frames(1);
        engine::draw_world(world, list);
        list.finish(engine::platform::letterbox_for(1600, 900), frame);
    };
    for (int i = 0; i < 60 * 600; ++i) headless::frames(1);
    for (auto _ : state) one_frame();
    state.counters["items"] = static_cast<double>(list.item_count());
    world.reset();
    Load_Asset::None_img = placeholder;
    OBJ_base::drop_grids();
    Worker_base::drop();
    Customer_base::drop();
    base::log::set_sink(nullptr);
    std::filesystem::remove_all(dir);
}
BENCHMARK(cafe_frame)->Unit(benchmark::kMicrosecond);

// Opening the café from the save on disk, with a plain name and with one of 200,000 characters in the file: the load
// and the café's start, name field included, should cost the same.
void cafe_open_with_saved_name(benchmark::State& state) {
    base::log::set_sink([](base::log::Level, std::string_view) {});
    const auto dir =
        (std::filesystem::temp_directory_path() / ("virelle_cafe_name_" + std::to_string(::getpid()))).string();
    headless::start(dir);
    drawing_ready();
    // The whole café scene, top bar and its name field included.
    engine::World::get().register_scene("cafe", [](engine::Scene& s) { cafe::ui_scene::build(s); });
    const std::string name(static_cast<std::size_t>(state.range(0)), 'a');
    for (auto _ : state) {
        state.PauseTiming();
        SAVE_DAT_scr::CAFE_NAME(name);
        SAVE_DAT_scr::Save_SaveData();
        engine::World::get().load_scene("title");
        headless::frames(1);
        state.ResumeTiming();
        SAVE_DAT_scr::Load_SaveData();
        headless::open_cafe();
    }
    tear_down(dir);
}
BENCHMARK(cafe_open_with_saved_name)->Arg(12)->Arg(200'000)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
