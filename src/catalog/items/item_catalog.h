// The goods catalogue: items, furniture, floors, walls and limited goods, filled once at start-up.
#pragma once
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "catalog/items/floor_wall_kinds.h"
#include "catalog/items/furniture_record.h"
#include "catalog/items/item_kinds.h"
#include "catalog/items/item_record.h"
#include "catalog/items/limit_items.h"
#include "catalog/spells/spell_kinds.h"

namespace ITEM_DATA {

// Fills items, furniture (with the role list), floors, walls and limited goods in that order. Kinds already present
// are skipped, so a second call changes nothing.
void Ini_ITEM_DATA();
void INI_NORMAL();
void INI_Furniture();
void INI_Floor();
void INI_Wall();
void Setup_Limit_Item();

// A kind not in the table logs "範囲外：ITEM_base_dat:index={0}" and gives null.
std::shared_ptr<const ITEM_knd_dat_T> Out_Item_knd_dat(ITEM_KND knd);
// Negative or unknown kinds give null without a log line.
std::shared_ptr<const Furniture_knd_dat_t> Out_Furniture_knd_dat(FURNITURE_KND knd);
std::shared_ptr<const Floor_knd_dat_t> Out_Floor_knd_dat(FLOOR_KND knd);
std::shared_ptr<const Wall_knd_dat_t> Out_Wall_knd_dat(WALL_KND knd);
// The rule of a limited-goods key, or null for a key without one.
const LIMIT_ITEM_DAT_T* Out_Limit_Item_dat(LIMIT_ITEM_KND knd);

// What a limited shop row still allows: cap minus the bought count (never below 0), or nothing for a row that is not
// limited (None, a key without a rule, or a cap of 0, which shows no cap).
std::optional<int> Limit_Item_remaining(LIMIT_ITEM_KND knd, int bought);
// Whether the key's counter starts again at this change: DAYLY on a new day, WEEKLY on a new week, MONTHLY on a new
// month; ONLY_ONCE and None never.
bool Limit_Item_resets(LIMIT_ITEM_KND knd, bool new_day, bool new_week, bool new_month);

// Read-only views of the tables, in ascending kind order.
const std::vector<std::shared_ptr<const ITEM_knd_dat_T>>& ITEM_base_dat();
const std::vector<std::shared_ptr<const Furniture_knd_dat_t>>& Furniture_knd_dat();
const std::vector<std::shared_ptr<const Floor_knd_dat_t>>& Floor_knd_dat();
const std::vector<std::shared_ptr<const Wall_knd_dat_t>>& Wall_knd_dat();
const std::vector<LIMIT_ITEM_DAT_T>& Limit_Item_dat();
// Six entries indexed by GIMMICK_KND None..SINK.
const std::vector<Gimmick_knd_dat_t>& Gimmick_knd_dat();

// Rank 1..3 gives SU_RANK_0r_ALL; anything else warns and gives None.
ITEM_KND get_SpellUpgrade_ALL(int rank);

// STRIKE..TRICK and rank 1..3 give SU_RANK_0r_TYPE; anything else warns and gives None.
ITEM_KND get_SpellUpgrade_TYPE(Spell_State::TYPE_KND type, int rank);

// CSV cells to kinds: exact, case-sensitive member names; anything else gives None.
ITEM_KND ITEM_KND_toString(std::string_view text);
ITEM_CATEGORY ITEM_CATEGORY_toString(std::string_view text);  // never gives Num
FURNITURE_KND FURNITURE_KND_toString(std::string_view text);
FLOOR_KND FLOOR_KND_toString(std::string_view text);
WALL_KND WALL_KND_toString(std::string_view text);
LIMIT_ITEM_KND LIMIT_ITEM_KND_toString(std::string_view text);

}  // namespace ITEM_DATA
