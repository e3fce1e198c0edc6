/*
 * Prepares a café record and a battle that are heavy enough to measure. The café is built
 * headless, saved to the folder and dropped from memory, so that it reaches the game through the
 * save files. The battle writes no files: it replaces the battle scene's builder and extends the
 * list of assets to load, and both set up the same nine friends.
 */
#include "stock.h"

#include <memory>

#include "../bench/largest_battle.h"
#include "../cafe/headless_cafe.h"
#include "base/text_format.h"
#include "battle/ui/battle_scene.h"
#include "catalog/spells/effect_catalog.h"
#include "driver.h"
#include "shell/asset_lists.h"
#include "shell/load_asset.h"
#include "shell/scene_load.h"
#include "shell/se_control.h"

namespace playtest {

void write_full_cafe(const std::string& data_dir) {
    headless::start(data_dir);
    headless::make_full_cafe_record();
    // The save must come before the lines below, which empty the record and the shared state.
    SAVE_DAT_scr::Save_SaveData();
    engine::World::get().reset();
    OBJ_base::drop_grids();
    Worker_base::drop();
    Customer_base::drop();
    SAVE_DAT_scr::SAVE_DAT = nullptr;
    SAVE_DAT_scr::EVENT_SAVE_DAT = nullptr;
}

void use_largest_battle() {
    const auto kind = Scene_Load::SCENE_KND::BATTLE;
    engine::World::get().register_scene(
        Scene_Load::short_name(kind),
        [](engine::Scene& s) {
            battle_ui::build_battle_scene_with(s, [](BattleView* view) {
                const auto l = bench::largest_stage();
                bench::set_up_nine_friends(l, false);
                BATTLE_DATA::Auto_battle_button_flag = true;
                return std::make_unique<GameManager_BATTLE>(l.stage, view);
            });
        },
        Scene_Load::SCENE_KND_to_string(kind));
    // The loading scene loads what the story's battle needs; the sounds, effects and portraits of this battle's
    // units are added to it.
    Load_Asset::Battle_address_list = [story = Load_Asset::Battle_address_list] {
        // story holds the list function from before this assignment; without that copy the new
        // function would call itself. An empty one counts as no paths.
        auto out = story ? story() : std::vector<std::string>{};
        // The units must be set up here, because the loop below reads their sounds, spells and
        // portraits from the unit lists.
        bench::set_up_nine_friends(bench::largest_stage(), false);
        std::vector<SE_control::UnitSounds> sounds;
        std::vector<std::vector<Spell_State::SPELL_KND>> spells;
        for (const auto* list : {&BATTLE_DATA::F_unit_state, &BATTLE_DATA::E_unit_state})
            for (const auto& st : *list)
                if (st) {
                    sounds.push_back({.ALL_Spell_list = st->ALL_Spell_list(), .App_knd = st->App_knd});
                    spells.push_back(st->ALL_Spell_list());
                    const auto& f = CHAR_DATA_battle::Out_Unit_base_dat(st->App_knd).file_name;
                    // The name fills both places: "abc" gives Img/Battle/CHAR/abc/abc_icon.png.
                    out.push_back(base::cformat("Img/Battle/CHAR/{0}/{0}_icon.png", f));
                }
        for (auto& a : SE_control::Get_SE_path_BATTLE(sounds)) out.push_back(std::move(a));
        for (auto& a : Effect_dat::Get_Effect_Path_BATTLE(spells)) out.push_back(std::move(a));
        return out;
    };
}

}  // namespace playtest
