/*
 * Keeps one table of particle effects and derives asset addresses from it. A kind is looked up in
 * the table, its path gets the ".asset" ending, and the list functions join such addresses with
 * textures and models for the scene that loads them. Each list is built anew on every call, so
 * callers may change what they receive.
 */
#include "catalog/units/menu_art.h"

#include "base/numbers.h"
#include "base/text_format.h"

namespace Menu_art {

namespace {
using enum MENU_EFF;
// The LEVEL_UP row must stay first, because the lookup falls back to the front row when no kind
// matches. Ticks run at 60 a second, so the magic circle's 240 last four seconds.
const std::vector<Menu_eff_dat> ROWS = {
    {.knd = LEVEL_UP, .path = "Effect/Menu_eff/Level_Up/Level_Up", .ticks = 90, .scale = 1.0f},
    {.knd = MAGIC_CIRCLE, .path = "Effect/Menu_eff/Magic_Circle/Magic_Circle", .ticks = 240, .scale = 1.0f},
    {.knd = THUNDER, .path = "Effect/Menu_eff/Thunder/Thunder", .ticks = 60, .scale = 1.0f},
    {.knd = D_EFF, .path = "Effect/Menu_eff/D_eff/D_eff", .ticks = 60, .scale = 1.0f},
    {.knd = D2_EFF, .path = "Effect/Menu_eff/D2_eff/D2_eff", .ticks = 90, .scale = 1.0f},
    {.knd = D3_EFF, .path = "Effect/Menu_eff/D3_eff/D3_eff", .ticks = 60, .scale = 1.0f},
    {.knd = D4_EFF, .path = "Effect/Menu_eff/D4_eff/D4_eff", .ticks = 120, .scale = 1.0f},
    {.knd = SCREEN_CHANGE, .path = "Effect/Menu_eff/Screen_Change/Screen_Change", .ticks = 120, .scale = 1.0f},
    {.knd = BOM_CUT_IN, .path = "Effect/Battle_eff/Bom_Cut_In/Bom_Cut_In", .ticks = 140, .scale = 1.0f},
    {.knd = BATTLE_LEVEL_UP, .path = "Effect/Battle_eff/Level_Up/Level_Up", .ticks = 90, .scale = 1.0f},
};
// The menu and battle lists both take all of these names. The level-up list spells out its own
// five, so a texture added here doesn't reach it.
constexpr const char* TEXTURES[] = {"glow",   "spark", "smoke", "ring", "circle",  "star",
                                    "streak", "beam",  "rune",  "bolt", "chevron", "streak_h"};
}  // namespace

const std::vector<Menu_eff_dat>& effect_rows() {
    return ROWS;
}

const Menu_eff_dat& effect_row(MENU_EFF knd) {
    for (const auto& r : ROWS)
        if (r.knd == knd) return r;
    return ROWS.front();
}

std::string effect_address(MENU_EFF knd) {
    return std::string(effect_row(knd).path) + ".asset";
}

// Slot 3 gives "Fusion_Anim_Start_3"; slot 12 is limited to 8 and slot -1 to 0, so the name always
// belongs to one of the nine positions.
std::string fusion_start_motion(int slot) {
    return base::cformat("Fusion_Anim_Start_{0}", base::limit(slot, 0, 8));
}

std::string fusion_end_motion(int slot) {
    return base::cformat("Fusion_Anim_End_{0}", base::limit(slot, 0, 8));
}

std::vector<std::string> menu_asset_addresses() {
    std::vector<std::string> out;
    // The two battle effects are skipped here because the full list appends them itself; without
    // this test they would appear there twice. The result has 24 addresses: 8 effects, 12 textures
    // and 4 model or controller files.
    for (const auto& r : ROWS)
        if (r.knd != BOM_CUT_IN && r.knd != BATTLE_LEVEL_UP) out.push_back(std::string(r.path) + ".asset");
    for (const char* t : TEXTURES) out.push_back(base::cformat("Effect/Texture/{0}.png", t));
    out.insert(out.end(), {UNIT_FUSION_MODEL, UNIT_FUSION_CONTROLLER, PERFORM_ANIM_MODEL, PERFORM_ANIM_CONTROLLER});
    return out;
}

std::vector<std::string> level_up_asset_addresses() {
    std::vector<std::string> out = {effect_address(LEVEL_UP)};
    // Each of these names is also in TEXTURES, which is how the baker's full list comes to cover
    // them.
    for (const char* t : {"glow", "ring", "spark", "chevron", "star"})
        out.push_back(base::cformat("Effect/Texture/{0}.png", t));
    return out;
}

std::vector<std::string> battle_asset_addresses() {
    std::vector<std::string> out = {effect_address(BOM_CUT_IN), effect_address(BATTLE_LEVEL_UP)};
    for (const char* t : TEXTURES) out.push_back(base::cformat("Effect/Texture/{0}.png", t));
    return out;
}

// Adds just the two effects instead of joining the battle list, whose textures are already in the
// menu list.
std::vector<std::string> all_asset_addresses() {
    std::vector<std::string> out = menu_asset_addresses();
    out.push_back(effect_address(BOM_CUT_IN));
    out.push_back(effect_address(BATTLE_LEVEL_UP));
    return out;
}

}  // namespace Menu_art
