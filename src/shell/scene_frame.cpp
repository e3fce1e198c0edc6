/*
 * Brings the shell up and down around the engine's world. start() connects the backend, asset
 * store, record and sound, then hangs the per-frame services on a persistent object, while two
 * helpers give a scene its canvas root, fade overlay and error window. The asset store is owned
 * here and lent out as a plain pointer, so stop() withdraws that pointer before destroying it.
 * Scenes have to be registered before they can be loaded by name or path.
 */
#include "shell/scene_frame.h"

#include <memory>

#include "base/files.h"
#include "base/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/widgets/canvas.h"
#include "record/account.h"
#include "record/backend_port.h"
#include "record/cloud_backup.h"
#include "record/common/game_define.h"
#include "record/game_data_setup.h"
#include "record/startup_file.h"
#include "record/store.h"
#include "record/store_life.h"
#include "shell/app_package.h"
#include "shell/backend_link.h"
#include "shell/bgm_control.h"
#include "shell/config.h"
#include "shell/error_window.h"
#include "shell/load_asset.h"
#include "shell/se_control.h"
#include "shell/title.h"
#include "shell/view_loaders.h"
#include "ui/build.h"
#include "ui/skins.h"

namespace shell {

namespace {

// Owned here; Load_Asset receives the bare pointer. The poller registered in start() checks for
// null because nothing here unregisters it when stop() empties this.
std::unique_ptr<engine::assets::Store> store;
backend::Service* service_ = nullptr;

// Per frame on the start-up object: the start-up file's cycle counter.
class Startup : public engine::Component {
public:
    // The record's orientation permissions apply from the first frame (a platform that cannot turn ignores them).
    void start() override { GAME_DATA::Set_Screen_Rotation(); }
    // The start-up file's cycle counts scaled time and stands still at time scale 0, while the
    // log-in side is given real time.
    void update() override {
        GAME_DATA::Update(engine::time::delta());
        Login_Calc::Update(engine::time::unscaled_delta());
    }
};

}  // namespace

engine::Object& ui_root(engine::Scene& scene, const std::string& name) {
    auto& root = scene.add(name);
    root.size = {1600.0f, 900.0f};
    root.add<engine::Canvas>("UI");
    return root;
}

void add_scene_frame(engine::Scene& scene) {
    auto& top = scene.add("Scene_Frame");
    top.size = {1600.0f, 900.0f};
    top.add<engine::Canvas>("STATUS_WINDOW", 0);
    auto& changer = top.add<SceneChanger::Changer>();
    auto& error = top.add<Error_Window::Component>();

    auto& fade = top.add_child("Fade_img", false);
    fade.size = {1600.0f, 900.0f};
    auto& img = fade.add<engine::Image>();
    img.color = engine::render::BLACK;
    // Changer::awake() publishes this reference as SceneChanger::Fade_img, which the fade
    // functions draw on.
    changer.fade_img_SERI = engine::Ref<engine::Image>(&img);

    ui::modal(
        {.title = "エラー", .width = 960.0f},
        ui::column(
            {.gap = 24.0f},
            ui::label(theme::body, "", {.width = 880.0f, .height = 200.0f}).into(error.SERI_Error_text, "Error_text"),
            ui::button("OK", theme::primary).on_tap("Click_OK_button", [] { Error_Window::Click_OK_button(); })))
        .with([](engine::Object& o) {
            if (auto* c = o.get<engine::Canvas>()) {
                c->sorting_layer = "STATUS_WINDOW";
                // Above order 0 of the frame's canvas on the same layer, so an error stays visible
                // over the black overlay.
                c->order = 100;
            }
        })
        .into(error.SERI_Error_window, "Error_window")
        .hidden()
        .mount(top);
}

backend::Service* embedded_service() {
    return service_;
}

void start(const ShellStart& s) {
    service_ = s.service;
    package::set_folder(s.pack_folder);
    package::set_textures(s.textures);
    engine::audio::open({.enabled = s.sound});
    // Without a client no store is set here, and Loader::Cache_Check() waits until there is one,
    // so the loading scene would not get past its first step.
    if (s.client) {
        record::set_backend(backend_port(*s.client));
        store = std::make_unique<engine::assets::Store>(engine::assets::StoreOptions{
            .cache_dir = base::files::join(s.data_dir, "asset_cache"),
            .source = asset_source(*s.client),
            .textures = s.textures,
            .address_root = std::string(GAME_define::ADDRESS_ASSET_PATH),
            .worker_thread = s.sound,
        });
        Load_Asset::set_store(store.get());
        engine::World::get().add_poller([] {
            if (store) store->poll();
        });
    }

    INI_script::Keep_Once();
    engine::time::scale(1.0f);
    auto& link = GAME_DATA::platform();
    link.open_url = [](const std::string& url) { engine::platform::open_url(url); };
    link.os = "Linux";
    link.device_model = "Desktop";
    GAME_DATA::On_Create();
    // Gives the record code a way to open the error window; in place before the records are
    // created and linked.
    SAVE_DAT_scr::Raise_Error_Window = [](const MyException& e) { Error_Window::SetUp(e); };
    // The catalogues are filled by the app before this; a new record reads them.
    if (!SAVE_DAT_scr::SAVE_DAT) SAVE_DAT_scr::Create_Records();
    // Runs for a record that already existed too, not just for one created above.
    SAVE_DAT_scr::link_catalogues();
    SE_control::Setup_SEdat();
    BGM_control::Setup_BGMdat();

    auto& world = engine::World::get();
    auto& top = world.persistent().add("Startup");
    top.add<Startup>();
    auto& se = top.add<SE_control::Service>();
    auto& sounds = top.add_child("SE_list");
    se.SERI_SE_list_obj = engine::Ref<engine::Object>(&sounds);
    top.add<BGM_control::Service>();
    auto& assets = top.add<Load_Asset::Service>();
    auto& indicator = top.add_child("Loading_GameObj", false);
    indicator.size = {96.0f, 96.0f};
    auto& spinner = indicator.add<Loading_img>();
    for (int i = 0; i < 8; ++i) {
        auto& cube = indicator.add_child("Cube_" + std::to_string(i));
        cube.size = {16.0f, 16.0f};
        auto& img = cube.add<engine::Image>();
        img.color = theme::amber;
        img.corner_radius = 4.0f;
        // Presses pass through the cubes to what lies beneath.
        img.raycast_target = false;
        spinner.Loading_Cube.emplace_back(&cube);
    }
    assets.SERI_Loading_GameObj = engine::Ref<engine::Object>(&indicator);
}

void stop() {
    service_ = nullptr;
    // Load_Asset lets go of the pointer before the store is destroyed; the other order would leave
    // it dangling.
    Load_Asset::set_store(nullptr);
    store.reset();
    engine::audio::close();
}

void on_game_end() {
    // A café that is ready saves through its own hook, and the plain save below is then skipped.
    // Both hooks are tested first because they may be unset.
    if (Scene_Load::Cafe_ready && Scene_Load::Cafe_ready() && Scene_Load::Save_CAFE) {
        Scene_Load::Save_CAFE();
        return;
    }
    // A record that was never loaded is never written over the one on disk.
    if (SAVE_DAT_scr::LOAD_FINISH_flag) SAVE_DAT_scr::Save_SaveData();
}

void register_scenes() {
    auto& world = engine::World::get();
    using Scene_Load::SCENE_KND;
    // The path given last must equal what SCENE_KND_to_string() yields, since Loader::Setup()
    // loads by that path: CONFIG is registered as Config with Assets/Scenes/Config/Config.unity.
    world.register_scene("OP", build_title, Scene_Load::SCENE_KND_to_string(SCENE_KND::OP));
    world.register_scene(Scene_Load::LOADING_SCENE, Scene_Load::build_loading_scene,
                         "Assets/Scenes/Common/Scene_Load.unity");
    world.register_scene(Scene_Load::short_name(SCENE_KND::CONFIG), build_config,
                         Scene_Load::SCENE_KND_to_string(SCENE_KND::CONFIG));
}

}  // namespace shell
