#include "app/scene_registry.h"

#include "app/game_app.h"
#include "engine/platform/platform.h"
#include "engine/runner.h"
#include "engine/scene/world.h"
#include "tools/engine_test_scene.h"

namespace app {

void register_scenes(GameApp& app) {
    auto& world = engine::World::get();
    // The title arrives with the shell; until then the game opens an empty scene.
    world.register_scene(
        std::string(TITLE_SCENE), [](engine::Scene&) {}, "Assets/Scenes/OP.unity");
    world.register_scene("engine-test", [&app](engine::Scene& scene) {
        tools::build_engine_test(scene, {.pack_dir = find_pack(), .textures = &app.runner().platform().textures()});
    });
}

}  // namespace app
