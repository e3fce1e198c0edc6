// Fills the driver's hooks from the shell and the record: scene changes by kind, the error window, the save file
// on disk and the embedded backend's clock.
#include "backend/server_clock.h"
#include "base/date_time.h"
#include "base/enum.h"
#include "base/files.h"
#include "driver.h"
#include "record/paths.h"
#include "record/save_container.h"
#include "record/save_files.h"
#include "record/store.h"
#include "shell/error_window.h"
#include "shell/scene_frame.h"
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
    h.saved = [](const std::string& key) -> std::optional<std::string> {
        const auto path = record::save_path(
            SAVE_DAT_scr::versioned_name(SAVE_DAT_scr::MAIN_SAVE_NAME, SAVE_DAT_scr::MAIN_SAVE_VERSION[0]));
        if (!base::files::exists(path)) return std::nullopt;
        try {
            record::SaveContainer c;
            c.load(path);
            if (!c.contains(key)) return std::nullopt;
            return c.read_text(key, {});
        } catch (const std::exception&) {
            return std::nullopt;
        }
    };
    h.move_server_clock = [](double seconds) {
        if (auto* s = shell::embedded_service()) s->clock().add_offset(seconds);
    };
    h.hold_server_clock = [] {
        if (auto* s = shell::embedded_service()) s->clock().set_fixed(s->clock().now());
    };
    h.set_server_now = [](const std::string& text) {
        auto t = base::DateTime::parse_exact(text, "yyyy-MM-dd HH:mm:ss");
        auto* s = shell::embedded_service();
        if (!t || !s) return;
        // The wanted local time less the clock's own now, as an offset: the server's time then runs on from it.
        const double wanted = (*t - base::DateTime::now_local()).total_seconds();
        s->clock().add_offset(wanted);
    };
    return true;
}();

}  // namespace
