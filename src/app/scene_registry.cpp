#include "app/scene_registry.h"

#include "app/game_app.h"
#include "battle/ui/battle_scene.h"
#include "engine/platform/platform.h"
#include "engine/runner.h"
#include "engine/scene/world.h"
#include "shell/scene_frame.h"
#include "shell/scene_load.h"
#include "tools/engine_test_scene.h"

namespace app {

void register_scenes(GameApp& app) {
    auto& world = engine::World::get();
    shell::start({.client = &app.client(),
                  .textures = &app.runner().platform().textures(),
                  .pack_folder = find_pack(),
                  .data_dir = app.data_dir(),
                  .sound = !app.options().headless});
    // Registered before the shell's placeholders, which fill only the kinds still missing.
    world.register_scene(Scene_Load::short_name(Scene_Load::SCENE_KND::BATTLE), battle_ui::build_battle_scene,
                         Scene_Load::SCENE_KND_to_string(Scene_Load::SCENE_KND::BATTLE));
    battle_ui::register_battle_assets();
    shell::register_scenes();
    on_game_end = [] { shell::on_game_end(); };
    on_shutdown = [] { shell::stop(); };
    world.register_scene("engine-test", [&app](engine::Scene& scene) {
        tools::build_engine_test(scene, {.pack_dir = find_pack(), .textures = &app.runner().platform().textures()});
    });
}

}  // namespace app
