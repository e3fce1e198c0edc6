// Levels and tiers of owned units: the experience curve, levelling up, and the disc cost of the next tier.
#pragma once
#include <cstdint>

#include "catalog/units/unit_kinds.h"

namespace CHAR_DATA_battle {

// Experience from LV to LV + 1: e(1) = 10, e(i) = trunc((e(i-1) * 2.05 + 10 i) * 0.5) in float; 0 below level 1.
std::int32_t Need_LVup_exp(std::int32_t LV);

// Gives experience to the owned unit and levels it up to its cap; a unit at its cap keeps none. True when a level
// was gained. Changes the player record without saving it.
bool Get_EXP(UNIT_KND unit_knd, std::int32_t get_exp_val);

// Discs for the next tier by cost table and current tier; 0 from tier 4. A table outside the enumeration is logged.
std::uint16_t Tier_Cost_TIER(UNIT_COST_KND cost_knd, std::uint8_t now_tier);
// The owned unit's next tier, by the cost table of its status kind.
std::uint16_t Tier_Cost_SAVE(UNIT_KND unit_knd);

}  // namespace CHAR_DATA_battle
