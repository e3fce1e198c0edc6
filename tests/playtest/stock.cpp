#include "stock.h"

#include <memory>

#include "../bench/largest_battle.h"
#include "../cafe/headless_cafe.h"
#include "battle/ui/battle_scene.h"
#include "driver.h"
#include "shell/scene_load.h"

namespace playtest {

void write_full_cafe(const std::string& data_dir) {
    headless::start(data_dir);
    headless::make_full_cafe_record();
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
                return std::make_unique<Battle>(l.stage, view);
            });
        },
        Scene_Load::SCENE_KND_to_string(kind));
    // The loading scene asks for the friends' pictures, so they are set before the change too.
    auto change = hooks().change_scene;
    hooks().change_scene = [change](const std::string& k) {
        if (k == Scene_Load::short_name(Scene_Load::SCENE_KND::BATTLE) || k == "BATTLE")
            bench::set_up_nine_friends(bench::largest_stage(), false);
        if (change) change(k);
    };
}

}  // namespace playtest
