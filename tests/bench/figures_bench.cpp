// A full café of walking figures (35 baked staff models, about 10 parts each) advanced and drawn through the
// orthographic camera, and a battle effect at its busiest, without calling SDL.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "app/scene_registry.h"
#include "engine/animation/model.h"
#include "engine/animation/particles_effect.h"
#include "engine/platform/platform.h"
#include "engine/render/sorting_layers.h"
#include "engine/scene/world.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/draw_context.h"

namespace {

// Times two animation loads made from files in the baked pack: a grid of models that is advanced
// and listed for drawing, and a particle effect that is advanced without being drawn. Both get
// their sources from read_pack, which returns an empty string when the file cannot be opened, and
// an empty model or effect ends the benchmark with an error before parsing. Both fill the World's
// active scene and reset the World before and after, so no objects pass from one to the other.
std::string read_pack(const std::string& address) {
    std::ifstream in(std::filesystem::path(app::find_pack()) / address, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void cafe_figures(benchmark::State& state) {
    namespace anim = engine::animation;
    const std::string dir = "Img/Cafe/CHAR/Aoji_QZ/Aoji_QZ";
    const std::string model = read_pack(dir + ".prefab"), controller = read_pack(dir + "_anim.controller");
    if (model.empty()) {
        state.SkipWithError("the pack is not baked");
        return;
    }
    engine::render::register_game_sorting_layers();
    auto& world = engine::World::get();
    world.reset();
    auto& scene = world.active_scene();
    scene.add("Camera").add<engine::OrthoCameraComponent>().size = 10.0f;
    // The model and its controller are parsed once, outside the timed loop, and handed to all 35
    // figures.
    const auto asset = anim::load_model(model, engine::platform::memory_textures());
    const auto ctl = anim::load_controller(controller);
    std::vector<anim::Model*> models;
    for (int i = 0; i < 35; ++i) {
        auto& o = scene.add("Worker");
        // Seven columns by five rows. Figure 9 falls in column 2, row 1, at (-3, -2.5).
        const int column = i % 7, row = i / 7;
        o.position = {static_cast<float>(column) * 2.5f - 8.0f, static_cast<float>(row) * 1.5f - 4.0f, 0.0f};
        o.scale = glm::vec3(13.0f);
        auto& m = o.add<anim::Model>(asset, ctl);
        m.speed(0.375f);
        // The scene owns the models and these pointers only borrow them, so none may be used after
        // the reset at the end.
        models.push_back(&m);
    }
    engine::render::DrawList list;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (std::size_t i = 0; i < models.size(); ++i) {
            // The integer division changes the value once every 60 frames, and the index staggers
            // the figures. At frame 125, figure 5 gets (2 + 5) % 6 = 1.
            models[i]->set_float("para_X", static_cast<float>((frame / 60 + static_cast<int>(i)) % 6));
            models[i]->set_float("para_Y", i % 2 ? 1.0f : -1.0f);
            models[i]->advance(1.0f / 60);
        }
        engine::draw_world(world, list);
        benchmark::DoNotOptimize(list.vertex_count());
    }
    world.reset();
}
BENCHMARK(cafe_figures)->Unit(benchmark::kMicrosecond);

void battle_effect(benchmark::State& state) {
    namespace anim = engine::animation;
    const std::string text = read_pack("Effect/Battle_eff/Flash_Bom_eff/Flash_Bom_eff.asset");
    if (text.empty()) {
        state.SkipWithError("the pack is not baked");
        return;
    }
    auto& world = engine::World::get();
    world.reset();
    auto& fx = world.active_scene().add("Fx").add<anim::Effect>(anim::load_effect(text));
    for (auto _ : state) {
        fx.play();
        // One iteration covers 30 steps of 1/60 s, so the reported time is for half a second of
        // the effect, not for one frame.
        for (int i = 0; i < 30; ++i) fx.advance(1.0f / 60);
        benchmark::DoNotOptimize(fx.particle_count());
    }
    world.reset();
}
BENCHMARK(battle_effect)->Unit(benchmark::kMicrosecond);

}  // namespace
