// What every scene of the game carries, the start-up object that outlives them, and the scenes the shell registers.
#pragma once
#include <string>

#include "backend/client.h"
#include "backend/service.h"
#include "engine/platform/textures.h"
#include "engine/scene/scene.h"
#include "shell/scene_load.h"

namespace shell {

// The scene's interface root: the 1600 x 900 canvas on the "UI" layer.
engine::Object& ui_root(engine::Scene& scene, const std::string& name = "Canvas");
// The fade overlay with its SceneChanger and the error window, above everything else.
void add_scene_frame(engine::Scene& scene);

struct ShellStart {
    backend::Client* client = nullptr;
    backend::Service* service = nullptr;  // the embedded backend, when there is one
    engine::platform::Textures* textures = nullptr;
    std::string pack_folder;
    std::string data_dir;
    bool sound = true;
};
// The start-up object (sound, music, asset service), the backend hand-over and the asset store; once a process.
void start(const ShellStart& s);
// Registers the title, the loading scene and the settings; the game registers the other kinds' scenes.
void register_scenes();
// The embedded backend (the playtest driver moves its clock); null with a remote server.
backend::Service* embedded_service();
// Stops the store and the sound (before the window goes).
void stop();
// Closing the window or a termination signal: save what is loaded.
void on_game_end();

}  // namespace shell
