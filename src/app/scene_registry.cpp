/*
 * Ties the separate parts of the game together: it starts the shell, gives the world a builder for
 * each scene, and fills the function hooks through which the battle, the café, the story and the
 * shutdown reach code elsewhere. Registering only stores the builders; they run later, when a
 * scene is loaded. The hooks are shared by the whole process, so setting one again replaces the
 * earlier function.
 */
#include "app/scene_registry.h"

#include <memory>

#include "app/game_app.h"
#include "base/log.h"
#include "battle/core/unit.h"
#include "battle/ui/battle_hooks.h"
#include "battle/ui/battle_scene.h"
#include "cafe/home/scene_home_menus.h"
#include "cafe/home/side_menu.h"
#include "cafe/sim/cafe_data.h"
#include "cafe/sim/manager.h"
#include "cafe/ui/cafe_scene.h"
#include "engine/platform/platform.h"
#include "engine/runner.h"
#include "engine/scene/world.h"
#include "gacha_shop/ad_scene.h"
#include "gacha_shop/gacha_paform.h"
#include "gacha_shop/gacha_scene.h"
#include "gacha_shop/shop_scene.h"
#include "shell/load_asset.h"
#include "shell/scene_frame.h"
#include "shell/scene_load.h"
#include "story/talk/talk_test.h"
#include "story/tree/story_tree.h"
#include "tools/animation_bench/animation_bench.h"
#include "tools/engine_test_scene.h"
#include "tools/startup_file_editor/startup_file_editor.h"
#include "tools/talk_editor/talk_editor.h"
#include "tools/test_canvas/test_canvas.h"
#include "units/item_cell.h"
#include "units/mission_row.h"
#include "units/status_window.h"
#include "units/story_select/story_canvas.h"
#include "units/upgrade/assembly_main.h"

namespace app {

// Call it once the client and the runner exist, and before the first scene is looked up or loaded.
// The builders that capture `app` by reference need it to be alive whenever their scene is built.
void register_scenes(GameApp& app) {
    auto& world = engine::World::get();
    // The service is null when the game plays against a hosted backend, while the client is there
    // in both cases. A headless game gets no sound.
    shell::start({.client = &app.client(),
                  .service = app.service(),
                  .textures = &app.runner().platform().textures(),
                  .pack_folder = find_pack(),
                  .data_dir = app.data_dir(),
                  .sound = !app.options().headless});
    // The scene of every kind but the title, the loading scene and the settings, which the shell registers.
    world.register_scene(Scene_Load::short_name(Scene_Load::SCENE_KND::AD), gacha_shop::build_ad_scene,
                         Scene_Load::SCENE_KND_to_string(Scene_Load::SCENE_KND::AD));
    world.register_scene(Scene_Load::short_name(Scene_Load::SCENE_KND::SHOP), Shop_main::build_shop_scene,
                         Scene_Load::SCENE_KND_to_string(Scene_Load::SCENE_KND::SHOP));
    world.register_scene(Scene_Load::short_name(Scene_Load::SCENE_KND::GACHA), Gacha_main::build_gacha_scene,
                         Scene_Load::SCENE_KND_to_string(Scene_Load::SCENE_KND::GACHA));
    // This screen goes by its own constant, since it has no entry of its own among the scene kinds
    // used here.
    world.register_scene(Gacha_main::PAFORM_SCENE, Gacha_main::build_gacha_paform_scene);
    world.register_scene(Scene_Load::short_name(Scene_Load::SCENE_KND::BATTLE), battle_ui::build_battle_scene,
                         Scene_Load::SCENE_KND_to_string(Scene_Load::SCENE_KND::BATTLE));
    battle_ui::register_battle_assets();
    // From here the battle's hooks are filled with elements and windows of the units code, so the
    // battle can show them through `battle_ui` alone.
    battle_ui::Status_window_element = units::status_window;
    battle_ui::Mount_item_cell = [](engine::Object& parent, const std::string& name,
                                    const ITEM_DATA::ITEM_DAT_T& item) -> engine::Object& {
        // `cell` is bound by the mount chain, so `Setup` has to come after it. The mounted object
        // is returned for the caller to go on working with.
        engine::Ref<Common_Item_frame> cell;
        auto& o = units::item_cell(units::ITEM_CELL_WIDE_W).named(name).into(cell).mount(parent);
        cell->Setup(item, false, false, "");
        return o;
    };
    battle_ui::Mission_row_element = [](float width, float height) { return units::mission_row(width, height); };
    battle_ui::Set_up_mission_row = [](engine::Object& row, std::int32_t n, bool cleared_now) {
        auto* frame = row.get<Common_Mission_frame>();
        const auto stage = STORY_DAT::Out_Now_STAGE();
        // A row without a mission frame, or a moment with no current stage, leaves the row as it
        // was.
        if (!frame || !stage) return;
        frame->SetUp(*stage, STORY_DAT::Sel_Diff_knd, n);
        // The reward icon fits its holder in the battle's lower rows.
        if (frame->Item_img)
            if (auto* holder = frame->Item_img->object().parent()) {
                frame->Item_img->preserve_aspect = true;
                // The icon takes the holder's size at a scale of 1, so no earlier scale is applied
                // on top; the preserved aspect keeps the picture from being stretched to the
                // holder's shape.
                frame->Item_img->object().size = holder->size;
                frame->Item_img->object().scale = glm::vec3(1.0f);
            }
        // The clear mark comes last, on a row that `SetUp` has already filled for this stage and
        // difficulty.
        if (cleared_now) frame->Set_Clear_Mission();
    };
    // Friend or enemy, the battle's own unit with its active effects.
    battle_ui::Open_status_window = [](Unit& u) { UNIT_STATE_Window::Setup_window_BATTLE(u); };
    world.register_scene(Scene_Load::short_name(Scene_Load::SCENE_KND::ASSEM), upgrade::build_assembly_scene,
                         Scene_Load::SCENE_KND_to_string(Scene_Load::SCENE_KND::ASSEM));
    world.register_scene(
        Scene_Load::short_name(Scene_Load::SCENE_KND::STORY),
        [](engine::Scene& scene) {
            // Story select opens the missions and the post box of the home menus over itself; its buttons exist
            // when these are set as it is built.
            auto home = std::make_shared<engine::Ref<cafe::home::Scene_home_menus>>();
            // Both hooks share one reference that is still empty at this point and is filled after
            // the story scene is built. Until then a press does nothing. Each build of the scene
            // makes a new reference and replaces the hooks, so they do not keep pointing at the
            // menus of an earlier visit.
            STORY_Canvas::Mission_SetUp = [home] {
                if (*home) (*home)->Open_Mission();
            };
            STORY_Canvas::PostBox_SetUp = [home] {
                if (*home) (*home)->Open_PostBox();
            };
            // The story scene is built before the menus are mounted, which puts the menus on top
            // of it.
            story_select::build_story_scene(scene);
            *home = engine::Ref<cafe::home::Scene_home_menus>(&cafe::home::mount_scene_home_menus(scene));
        },
        Scene_Load::SCENE_KND_to_string(Scene_Load::SCENE_KND::STORY));
    world.register_scene(
        Scene_Load::short_name(Scene_Load::SCENE_KND::ZURU),
        [](engine::Scene& scene) {
            // The home menus go in after the café, into the same scene.
            cafe::ui_scene::build(scene);
            cafe::home::build_home_menus(scene);
        },
        Scene_Load::SCENE_KND_to_string(Scene_Load::SCENE_KND::ZURU));
    shell::register_scenes();
    // The café's save runs only while its scene reports itself set up (Scene_Load::Cafe_ready, set by the café).
    Scene_Load::Save_CAFE = [] { GameManager_CAFE::Save_CAFE(); };
    // Asked on each call rather than stored, so the answer follows the café as it is built.
    Scene_Load::Cafe_ready = [] { return GameManager_CAFE::cafe_built(); };
    // Judged afresh while the café is built: the scene changer sets its own flag only when the built scene wakes.
    GameManager_CAFE::Load_failed_flag = [] {
        // Loading counts as failed as long as the café's assets are not all reported finished, so
        // the answer is also true while they are still on their way.
        return !Load_Asset::Check_Load_Finish_ADDRESS(
            Scene_Load::Get_Scean_Asset_Path(Scene_Load::SCENE_KND::ZURU, true));
    };
    // `GameApp` calls these two: the first when the runner quits, the second at the start of its
    // destructor, before the world and the runner go.
    on_game_end = [] { shell::on_game_end(); };
    on_shutdown = [] { shell::stop(); };
    // The pack folder and the textures are fetched when the scene is built, not now.
    world.register_scene("engine-test", [&app](engine::Scene& scene) {
        tools::build_engine_test(scene, {.pack_dir = find_pack(), .textures = &app.runner().platform().textures()});
    });
    world.register_scene("talk-test", story::build_talk_test);
    // The authoring tools: no button of the game opens them, only `--open NAME [--input FILE]`.
    world.register_scene("startup-editor", [&app](engine::Scene& scene) {
        // The input file is empty when `--input` was not given, and the tool's builder receives it
        // as it is.
        tools::build_startup_editor(scene, app.options().input_file);
    });
    world.register_scene("talk-editor",
                         [&app](engine::Scene& scene) { tools::build_talk_editor(scene, app.options().input_file); });
    world.register_scene("animation-bench", [&app](engine::Scene& scene) {
        tools::build_animation_bench(scene, app.options().input_file);
    });
    // The one authoring tool here that takes no input file, so `--input` has no effect on it.
    world.register_scene("test-canvas", [](engine::Scene& scene) { tools::build_test_canvas(scene); });
}

}  // namespace app
