// The real battle scene in a test: the catalogues, a fresh record, the scene's own asset list standing in for the
// loading scene (so an address outside it raises the error window), and frames stepped by hand.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/battle_fixture.h"
#include "base/files.h"
#include "battle/ui/battle_hooks.h"
#include "battle/ui/battle_scene.h"
#include "battle/ui/battle_stage.h"
#include "engine/platform/platform.h"
#include "engine/render/shapes.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/text.h"
#include "engine/scene/world.h"
#include "engine/widgets/layout.h"
#include "shell/asset_lists.h"
#include "shell/error_window.h"
#include "shell/load_asset.h"
#include "shell/scene_load.h"
#include "story/tree/story_tree.h"

namespace battle_test {

inline std::string pack_dir() {
    return std::string(VIRELLE_BUILD_DIR) + "/../pack";
}

class BattleSceneTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        static bool drawn = false;
        if (!drawn) {
            engine::render::register_game_sorting_layers();
            engine::render::init_shape_textures(engine::platform::memory_textures());
            drawn = true;
        }
        // A test that opened and closed the font of its own leaves none behind, so each test opens it if it is shut.
        if (!engine::render::Fonts::ready())
            engine::render::Fonts::init(engine::platform::memory_textures(), engine::platform::find_game_font());
        engine::World::get().on_exception = [this](const std::exception& e) { failures.push_back(e.what()); };
        Error_Window::Error_flag = false;
        battle_ui::register_battle_assets();
        static const std::string pack = base::files::read(pack_dir() + "/catalogue.json").value_or("");
        catalogue = pack;
    }
    void TearDown() override {
        engine::World::get().reset();
        engine::World::get().on_exception = nullptr;
        BattleTest::TearDown();
    }

    // Loads the battle scene of the stage, with the auto switch as given; the stage component once it exists.
    battle_ui::BattleStage* load(STAGE_DAT::STAGE_KND key, GAME_DATA::DIFF_KND diff, bool auto_battle) {
        for (const auto& [path, node] : STORY_DAT::Story_tree())
            if (node->stage_knd == key) {
                STORY_DAT::Story_now_path = path;
                break;
            }
        STORY_DAT::Sel_Diff_knd = diff;
        // Stands in for the loading scene: every address of the battle's list counts as loaded, so that a lookup
        // of any other address raises the error window, as a missing asset would.
        auto& world = engine::World::get();
        world.reset();
        Load_Asset::reset();
        // Effects come from the baked pack when there is one, so their particles run too; so do the models that a
        // test asks for, which it sees once it hands the package a renderer's textures.
        auto addresses = Scene_Load::Get_Scean_Asset_Path(Scene_Load::SCENE_KND::BATTLE, true);
        addresses.insert(addresses.end(), more_assets.begin(), more_assets.end());
        for (const auto& a : addresses) {
            auto asset = std::make_shared<Load_Asset::Asset>();
            if (a.ends_with(".asset") || a.ends_with(".prefab") || a.ends_with(".controller"))
                if (auto bytes = base::files::read(pack_dir() + "/" + a))
                    asset->bytes = std::make_shared<const std::string>(std::move(*bytes));
            Load_Asset::cache_of(a)[a] = asset;
        }
        world.register_scene(Scene_Load::short_name(Scene_Load::SCENE_KND::BATTLE), [&](engine::Scene& s) {
            battle_ui::build_battle_scene_with(s, [&](BattleView* view) {
                BATTLE_DATA::BattleRequest r;
                r.stage = STAGE_DAT::Out_Stage_dat(key);
                r.diff = diff;
                BATTLE_DATA::Set_up(r);
                BATTLE_DATA::Auto_battle_button_flag = auto_battle;
                return std::make_unique<GameManager_BATTLE>(r.stage, view);
            });
        });
        world.load_scene(Scene_Load::short_name(Scene_Load::SCENE_KND::BATTLE));
        battle_ui::BattleStage* stage = nullptr;
        for (int f = 0; f < 100 && !stage; ++f) {
            frame(1.0 / 60);
            std::vector<battle_ui::BattleStage*> found;
            for (auto& c : world.active_scene().root().children())
                c->get_all_in_children<battle_ui::BattleStage>(found, true);
            if (!found.empty()) stage = found.front();
        }
        return stage;
    }

    // Loads the battle scene and plays it to the first unit's main step; nothing when that step never comes.
    battle_ui::BattleStage* load_to_main(STAGE_DAT::STAGE_KND key, GAME_DATA::DIFF_KND diff, bool auto_battle) {
        auto* stage = load(key, diff, auto_battle);
        for (int f = 0; f < 3000 && stage && stage->battle->Battle_Phase != GameManager_BATTLE::BATTLE_PHASE::UNIT_MAIN;
             ++f)
            frame(1.0 / 60);
        return stage && stage->battle->Battle_Phase == GameManager_BATTLE::BATTLE_PHASE::UNIT_MAIN ? stage : nullptr;
    }

    // One drawn frame of the given seconds, laid out.
    static void frame(double seconds) {
        auto& world = engine::World::get();
        world.frame(seconds);
        for (auto& c : world.active_scene().root().children()) engine::layout_tree(*c);
    }

    // Plays the stage in the scene under auto battle until its result window shows; the stage component at the end.
    battle_ui::BattleStage* play(STAGE_DAT::STAGE_KND key, GAME_DATA::DIFF_KND diff) {
        auto* stage = load(key, diff, true);
        // Large frames: many fixed ticks each, with the per-frame work in between.
        for (int f = 0; f < 20'000 && stage && !stage->result_shown; ++f) frame(1.0 / 3);
        return stage;
    }

    std::vector<std::string> failures;
    std::string catalogue;
    // Addresses loaded with the battle's own list.
    std::vector<std::string> more_assets;
};

}  // namespace battle_test
