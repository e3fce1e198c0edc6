// The two battle effects that no catalogue row names: the bomb cut-in's band of streaks and the level-up sparkle.
// Their addresses (with the textures they draw with) are Menu_art::battle_asset_addresses(); the battle's asset list
// must take them for the effects to load.
//
//     auto& band = Bom_eff_obj->add<engine::animation::Effect>(stage.effect_asset(battle_fx::bomb_cut_in_path()));
//     battle_fx::start_bomb_cut_in(band);              // each drawn frame: scale = canvas scale x 120
#pragma once
#include <string>

#include "catalog/units/menu_art.h"
#include "engine/animation/particles_effect.h"

namespace battle_fx {

// Paths without ".asset", as the battle's effect lookup takes them.
inline std::string bomb_cut_in_path() {
    return Menu_art::effect_row(Menu_art::MENU_EFF::BOM_CUT_IN).path;
}
inline std::string level_up_path() {
    return Menu_art::effect_row(Menu_art::MENU_EFF::BATTLE_LEVEL_UP).path;
}

// The cut-in plays at three times its speed; it ends by itself (about 0.8 s), the name text keeps its own count.
inline void start_bomb_cut_in(engine::animation::Effect& band) {
    band.speed(3.0f);
    band.play();
}

}  // namespace battle_fx
