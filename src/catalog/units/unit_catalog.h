// The battle-unit catalogue: one master record per unit kind, filled once per process at start-up.
#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/units/unit_records.h"

namespace CHAR_DATA_battle {

// A unit of tier t has every feature whose threshold is at most t.
inline constexpr float TIER_ENABLED_BOM = 1.0f;
inline constexpr float TIER_ENABLED_FLASH = 2.0f;
inline constexpr float TIER_ENABLED_UNIQUE_ABILITY = 3.0f;
inline constexpr float TIER_ENABLED_PARTY_SKILL = 4.0f;
// An enemy fights with its MP stat times this; the MP getters leave it out, their callers apply it.
inline constexpr std::int32_t ENEMY_MP_RATE = 5;

// A kind that has no master record (a number outside the enumeration, say from a damaged save).
class MissingUnitKind : public std::out_of_range {
public:
    explicit MissingUnitKind(std::int64_t knd);
};

// Fills the catalogue from the master table. A second call fails on its first kind and changes nothing.
void Set_Unit_base_dat();
bool is_filled();

// The kind's master record; MissingUnitKind when it has none.
const Unit_base_dat_T& Out_Unit_base_dat(UNIT_KND c_knd);
GAME_define::RANK_KND Get_RANK(UNIT_KND unit_knd);

// The member named by the text (blanks around it ignored, letter case counts) or by a member's number.
// Anything else is logged and gives None, so one bad gift row never stops an import.
UNIT_KND UNIT_KND_toString(std::string_view name);

inline constexpr std::int32_t UNIT_KND_Num = 61;
// Every kind in ascending number (None first, Test between REI_KUN and YABUSAME_COOKING).
std::vector<UNIT_KND> UNIT_KND_ALL();

// Level factor of a scaled stat: 0.1 at level 1, 1.0 at 100, +0.01 a level above; no argument is limited.
float LV_status_rate(std::int32_t lv);
// Rank factor: 1.15^(rank - 5) cut to four decimals for D..KY, 1.0 for anything else.
float RANK_status_rate(GAME_define::RANK_KND rank);

}  // namespace CHAR_DATA_battle
