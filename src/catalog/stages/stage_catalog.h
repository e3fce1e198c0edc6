// The stage catalogue: every battle stage under its key, filled once per process at start-up (after the unit
// catalogue) and read-only afterwards, apart from the season stage's April drop bonus.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalog/stages/stage_records.h"

namespace STAGE_DAT {

using StageView = std::map<STAGE_KND, std::shared_ptr<const STAGE_DAT_T>>;

// Fills the mission catalogue and every stage table, after the unit catalogue (it throws before writing anything
// when that is empty). A second fill throws at its first key and changes nothing.
void Fill_Stage_Catalogue();

// The record under the key; for a key not in the catalogue, logs "Error:stage_path={0}" and gives nothing.
std::shared_ptr<const STAGE_DAT_T> Out_Stage_dat(STAGE_KND stage_path);
// Every record, read-only.
StageView get_STAGE_DAT();

// The player store raises the season stage's drop factor in April; nothing lowers it again.
void Raise_DROP_up_rate(STAGE_KND stage_knd, float rate);

// Kill rewards of every enemy: 36 x stamina experience and 50 x stamina money per difficulty, split evenly.
void Set_EXP_MONEY(STAGE_KND stage_knd);

// The table builders of the fill, in their order. Each adds its keys and throws on a key already present.
void Set_STAGE_DAILY();
void Set_STAGE_EVENT();
void Set_STAGE_SEASON();
void Set_STAGE_QZ();
void Set_STAGE_EX_BATTLE();

// Adds a record with every default under the key; throws when the key is already present.
STAGE_DAT_T& add_stage(STAGE_KND key);

// Helpers of the table builders: immunity to every status (9999999 for every buff kind, None included), and
// spell overrides at a level; a spell of kind Nothing keeps the unit's own spell of that frame.
void set_status_immunity(Enemy_dat_T& enemy);
void set_own_spell(Enemy_dat_T& enemy, GAME_define::SPELL_FRAME frame, Spell_State::SPELL_KND spell_knd,
                   std::int32_t lv);
void set_own_free_spells(Enemy_dat_T& enemy, std::int32_t lv);

// Every asset address that the filled catalogue's records name (the battle backgrounds), for the asset baker.
std::string background_address(BACKGROUND_KND knd);
std::vector<std::string> stage_asset_addresses();

}  // namespace STAGE_DAT
