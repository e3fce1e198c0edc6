// The engine's drawing cost: a screen of 600 sprites and 100 texts, laid out and listed for the renderer, without
// calling SDL. Hidden objects must cost nothing.
#include <benchmark/benchmark.h>

#include "engine/platform/platform.h"
#include "engine/render/draw_list.h"
#include "engine/render/shapes.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/text.h"
#include "engine/scene/world.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/draw_context.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_input.h"

namespace {

// Builds a scene of sprites and texts in the global World and times its layout and listing, then
// times giving text to an input field. Screen's constructor throws away whatever the World held
// and loads its own scene, while draw() works on whichever scene is active, so a Screen must be
// drawn before anything else resets the World. Two benchmarks share Screen and differ in whether
// its root is active. The field benchmark loads a scene of its own and draws nothing.
struct Screen {
    engine::render::DrawList list;
    engine::platform::FrameData frame;
    Screen(int sprites, int texts, bool hidden) {
        // Static, because the benchmark library may call one function several times while it
        // settles on an iteration count, and each call builds a new Screen. The process-wide
        // drawing setup then runs for the first one only.
        static bool fonts = false;
        if (!fonts) {
            engine::render::register_game_sorting_layers();
            engine::render::init_shape_textures(engine::platform::memory_textures());
            engine::render::Fonts::init(engine::platform::memory_textures(), engine::platform::find_game_font());
            fonts = true;
        }
        auto& world = engine::World::get();
        world.reset();
        world.register_scene("bench", [sprites, texts, hidden](engine::Scene& s) {
            auto& root = s.add("Canvas");
            root.add<engine::Canvas>("UI");
            // Every sprite and text is a child of this root, so switching it off hides them all at
            // once.
            root.set_active(!hidden);
            const auto pic =
                std::make_shared<engine::render::Picture>(engine::render::Picture::whole(0, glm::vec2(64.0f)));
            for (int i = 0; i < sprites; ++i) {
                auto& o = root.add_child("s");
                o.size = {64, 64};
                // Thirty columns 50 apart hold sprites 64 wide, so neighbours overlap. Sprite 31
                // falls in column 1, row 1, at (-700, -360).
                const int column = i % 30, row = i / 30;
                o.position = {static_cast<float>(column) * 50.0f - 750.0f, static_cast<float>(row) * 40.0f - 400.0f, 0};
                o.add<engine::Image>(pic);
            }
            for (int i = 0; i < texts; ++i) {
                auto& o = root.add_child("t");
                o.size = {300, 40};
                // Five columns 300 apart, as wide as the texts themselves. Text 7 falls in column
                // 2, row 1, at (0, -360).
                const int column = i % 5, row = i / 5;
                o.position = {static_cast<float>(column) * 300.0f - 600.0f, static_cast<float>(row) * 40.0f - 400.0f,
                              0};
                // The number makes each string different: text 7 shows 8638.
                o.add<engine::Text>("カフェの売上 " + std::to_string(i * 1234) + " 金");
            }
        });
        world.load_scene("bench");
        world.frame(1.0 / 60);
    }
    void draw() {
        auto& world = engine::World::get();
        // Layout comes before draw_world, so that the list is built from rectangles already placed
        // for this frame.
        for (auto& c : world.active_scene().root().children()) engine::layout_tree(*c);
        engine::draw_world(world, list);
        list.finish(engine::platform::letterbox_for(1600, 900), frame);
    }
};

void frame_600_sprites_100_texts(benchmark::State& state) {
    Screen s(600, 100, false);
    s.draw();  // lay the texts out once, as the first frame does
    for (auto _ : state) s.draw();
    state.counters["items"] = static_cast<double>(s.list.item_count());
}
BENCHMARK(frame_600_sprites_100_texts)->Unit(benchmark::kMicrosecond);

void frame_hidden_screen(benchmark::State& state) {
    Screen s(600, 100, true);
    for (auto _ : state) s.draw();
}
BENCHMARK(frame_hidden_screen)->Unit(benchmark::kMicrosecond);

}  // namespace

// A name field given a text far over its limit of 12: the cost must grow with the text's length, not its square.
void text_field_over_its_limit(benchmark::State& state) {
    const std::string text(static_cast<std::size_t>(state.range(0)), 'a');
    auto& world = engine::World::get();
    world.reset();
    world.register_scene("field", [](engine::Scene& s) {
        auto& root = s.add("Canvas");
        root.add<engine::Canvas>("UI");
        auto& o = root.add_child("Name");
        o.size = {400, 60};
        o.add<engine::TextInput>().character_limit = 12;
    });
    world.load_scene("field");
    world.frame(1.0 / 60);
    auto& field = *world.active_scene().find("Canvas/Name")->get<engine::TextInput>();
    for (auto _ : state) {
        field.text(text);
        benchmark::DoNotOptimize(field.caret());
    }
    // The text's length is the N against which the library fits the growth of the time.
    state.SetComplexityN(state.range(0));
}
// The range takes both ends and the powers of ten between them, so the lengths are 2,000, 10,000,
// 100,000, 1,000,000 and 2,000,000.
BENCHMARK(text_field_over_its_limit)
    ->RangeMultiplier(10)
    ->Range(2'000, 2'000'000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
