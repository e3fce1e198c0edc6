#include "app/scene_registry.h"

#include "app/game_app.h"
#include "cafe/sim/cafe_data.h"
#include "cafe/sim/manager.h"
#include "cafe/ui/cafe_scene.h"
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
                  .service = app.service(),
                  .textures = &app.runner().platform().textures(),
                  .pack_folder = find_pack(),
                  .data_dir = app.data_dir(),
                  .sound = !app.options().headless});
    // Registered before the shell's scenes, so that the shell puts no stand-in in its place.
    world.register_scene(Scene_Load::short_name(Scene_Load::SCENE_KND::ZURU), cafe::ui_scene::build,
                         Scene_Load::SCENE_KND_to_string(Scene_Load::SCENE_KND::ZURU));
    shell::register_scenes();
    // The café's save runs only while its scene reports itself set up (Scene_Load::Cafe_ready, set by the café).
    Scene_Load::Save_CAFE = [] { GameManager_CAFE::Save_CAFE(); };
    Scene_Load::Cafe_ready = [] { return GameManager_CAFE::cafe_built(); };
    GameManager_CAFE::Load_failed_flag = [] { return SceneChanger::Load_failed_flag; };
    on_game_end = [] { shell::on_game_end(); };
    on_shutdown = [] { shell::stop(); };
    world.register_scene("engine-test", [&app](engine::Scene& scene) {
        tools::build_engine_test(scene, {.pack_dir = find_pack(), .textures = &app.runner().platform().textures()});
    });
}

}  // namespace app
