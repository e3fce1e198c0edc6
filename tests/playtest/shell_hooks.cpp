// Fills the driver's hooks from the shell: scene changes by kind and the error window.
#include "base/enum.h"
#include "driver.h"
#include "shell/error_window.h"
#include "shell/scene_load.h"

namespace {

const bool filled = [] {
    auto& h = playtest::hooks();
    h.change_scene = [](const std::string& kind) {
        if (auto k = base::enum_parse<Scene_Load::SCENE_KND>(kind))
            SceneChanger::Changer_Scene(*k);
        else
            engine::World::get().load_scene(kind);
    };
    h.error_window_text = [] { return Error_Window::shown_text(); };
    return true;
}();

}  // namespace
