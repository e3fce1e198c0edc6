#include "app/catalogue_fill.h"

#include "catalog/items/dish_catalog.h"
#include "catalog/items/item_catalog.h"
#include "catalog/spells/ability_records.h"
#include "catalog/spells/effect_catalog.h"
#include "catalog/spells/spell_records.h"
#include "catalog/stages/stage_catalog.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/worker_catalog.h"
#include "gacha_shop/gacha_catalog.h"
#include "shell/asset_lists.h"
#include "story/tree/story_tree.h"
#include "story/tree/talk_cast.h"

namespace app {

void fill_catalogues() {
    static bool filled = false;
    if (filled) return;
    // The units and the stages refuse a second fill, so either one filled on its own before is kept as it is.
    if (!CHAR_DATA_battle::is_filled()) CHAR_DATA_battle::Set_Unit_base_dat();
    CHAR_DATA_cafe::Set_Worker_base_dat();
    Spell_State::fill_spell_catalog();
    Ability_State::Set_Abilty_dat();
    Effect_dat::fill_effect_catalog();
    ITEM_DATA::Ini_ITEM_DATA();
    DISH_DATA::Ini_Dish_knd_dat();
    if (STAGE_DAT::get_STAGE_DAT().empty()) STAGE_DAT::Fill_Stage_Catalogue();
    STORY_DAT::Ini_Story_tree();
    CHAR_DATA_talk::Ini_Talk_char_base_dat();
    Gacha_DATA::Set_Gacha_dat();
    Load_Asset::Gacha_banner_addresses = Gacha_DATA::Banner_picture_addresses;
    filled = true;  // only once every fill has gone through: one that threw leaves no half-filled set behind
}

}  // namespace app
