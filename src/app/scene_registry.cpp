#include "app/scene_registry.h"

#include "app/game_app.h"
#include "engine/platform/platform.h"
#include "engine/runner.h"
#include "engine/scene/world.h"
#include "gacha_shop/ad_scene.h"
#include "gacha_shop/shop_scene.h"
#include "shell/scene_frame.h"
#include "tools/engine_test_scene.h"

namespace app {

void register_scenes(GameApp& app) {
    auto& world = engine::World::get();
    shell::start({.client = &app.client(),
                  .textures = &app.runner().platform().textures(),
                  .pack_folder = find_pack(),
                  .data_dir = app.data_dir(),
                  .sound = !app.options().headless});
    // Screens written so far replace the shell's placeholders of their kinds.
    world.register_scene(Scene_Load::short_name(Scene_Load::SCENE_KND::AD), gacha_shop::build_ad_scene,
                         Scene_Load::SCENE_KND_to_string(Scene_Load::SCENE_KND::AD));
    world.register_scene(Scene_Load::short_name(Scene_Load::SCENE_KND::SHOP), Shop_main::build_shop_scene,
                         Scene_Load::SCENE_KND_to_string(Scene_Load::SCENE_KND::SHOP));
    shell::register_scenes();
    on_game_end = [] { shell::on_game_end(); };
    on_shutdown = [] { shell::stop(); };
    world.register_scene("engine-test", [&app](engine::Scene& scene) {
        tools::build_engine_test(scene, {.pack_dir = find_pack(), .textures = &app.runner().platform().textures()});
    });
}

}  // namespace app
