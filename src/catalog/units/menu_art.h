// Art of the upgrade screens that no record names: the particle effects of the performances, the fusion slot model
// and the spell performance's animation; plus two battle effects that have no catalogue row. The baker makes every
// address listed here, and the upgrade scene loads the menu ones.
#pragma once
#include <string>
#include <vector>

#include "base/enum.h"

namespace Menu_art {

VIRELLE_ENUM(MENU_EFF, int, None = 0, LEVEL_UP = 1, MAGIC_CIRCLE = 2, THUNDER = 3, D_EFF = 4, D2_EFF = 5, D3_EFF = 6,
             D4_EFF = 7, SCREEN_CHANGE = 8, BOM_CUT_IN = 9, BATTLE_LEVEL_UP = 10)

struct Menu_eff_dat {
    MENU_EFF knd = MENU_EFF::None;
    const char* path = "";  // the asset's address without ".asset"
    int ticks = 60;         // lifetime at 60 a second
    float scale = 1.0f;
};

// One row per effect kind (None left out), in kind order.
const std::vector<Menu_eff_dat>& effect_rows();
// The row of a kind; the level-up row for None or an unknown kind.
const Menu_eff_dat& effect_row(MENU_EFF knd);
std::string effect_address(MENU_EFF knd);  // with ".asset"

// The fusion slot model: one slot's disc, ring and glow; motions "Fusion_Anim_Start_{0}", "Fusion_Anim_End_{0}"
// (0..8, one for each slot position) and "Fusion_Anim_Reset", and "STANBY" (MOTION_STATE 0) in between.
inline constexpr const char* UNIT_FUSION_MODEL = "Img/Menu/Unit_Fusion/Unit_Fusion.prefab";
inline constexpr const char* UNIT_FUSION_CONTROLLER = "Img/Menu/Unit_Fusion/Unit_Fusion_anim.controller";
std::string fusion_start_motion(int slot);  // slot 0..8, limited into that range
std::string fusion_end_motion(int slot);
inline constexpr const char* FUSION_RESET_MOTION = "Fusion_Anim_Reset";
// The spell performance's animation: a chip that turns inside a rune ring; loops in MOTION_STATE 0.
inline constexpr const char* PERFORM_ANIM_MODEL = "Img/Menu/Perform_Anim/Perform_Anim.prefab";
inline constexpr const char* PERFORM_ANIM_CONTROLLER = "Img/Menu/Perform_Anim/Perform_Anim_anim.controller";

// What the upgrade scene loads: the menu effects, their textures, both models with their controllers.
std::vector<std::string> menu_asset_addresses();
// The level-up effect with its textures, for a scene outside the upgrade screens that shows a level gained (the
// stage-skip window's unit cells).
std::vector<std::string> level_up_asset_addresses();
// What the battle needs beside its catalogue: the bomb cut-in and the level-up effect. The cut-in is made for the
// battle canvas at 120 px a unit and plays at three times its speed; the level-up suits a figure one unit tall.
std::vector<std::string> battle_asset_addresses();
// Both lists, once each, for the baker.
std::vector<std::string> all_asset_addresses();

}  // namespace Menu_art
