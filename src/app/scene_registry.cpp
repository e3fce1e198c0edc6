#include "app/scene_registry.h"

#include "app/game_app.h"
#include "engine/runner.h"
#include "engine/scene/world.h"
#include "shell/scene_frame.h"
#include "story/talk/talk_test.h"
#include "tools/engine_test_scene.h"

namespace app {

void register_scenes(GameApp& app) {
    auto& world = engine::World::get();
    shell::start({.client = &app.client(),
                  .textures = &app.runner().platform().textures(),
                  .pack_folder = find_pack(),
                  .data_dir = app.data_dir(),
                  .sound = !app.options().headless});
    shell::register_scenes();
    on_game_end = [] { shell::on_game_end(); };
    on_shutdown = [] { shell::stop(); };
    world.register_scene("engine-test", tools::build_engine_test);
    world.register_scene("talk-test", story::build_talk_test);
}

}  // namespace app
