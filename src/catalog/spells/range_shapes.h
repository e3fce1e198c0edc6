// Range shapes of spell hits and the lookups by shape and by a spell's damage source.
#pragma once
#include <cstdint>
#include <vector>

#include "catalog/spells/spell_records.h"

namespace Spell_State {

// Fill step: the 25 shapes, index = DAMAGE_RANGE_KND value.
void Set_Damage_range();
// Stores an authored picture (rows top to bottom, facing right) as shape num's grid.
void Change_range(std::int32_t num, const std::vector<std::vector<std::int32_t>>& eff_range);

// Shape lookups throw std::out_of_range for a shape value outside 0..24 or a cell outside the grid.
const Damage_range_t& Out_damage_range_dat(DAMAGE_RANGE_KND knd);
const RangeGrid& Out_damage_range(DAMAGE_RANGE_KND knd);
DAMAGE_RANGE_INDEX Out_damage_range(DAMAGE_RANGE_KND knd, std::int32_t x, std::int32_t y);

// By damage source: a damage number the spell lacks is logged and gives no grid, or -1.
const RangeGrid* Out_spell_range(SPELL_KND knd, std::int32_t damage_num);
std::int32_t Out_spell_radius(SPELL_KND knd, std::int32_t damage_num);
// The largest damage radius over all the spell's damage sources.
std::int32_t Out_spell_MAX_size(SPELL_KND knd);

// The centre cell of a shape (the one cell holding INI_and_HIT or INI_and_OUT); None has none.
std::optional<CellOffset> range_centre(DAMAGE_RANGE_KND knd);

}  // namespace Spell_State
