// Spell ranges on the battle grid: where a spell may be aimed (rings of distance around the caster's planned
// cell), which cells an area covers from an aim point, and whether one cell is hit. Plain functions of the spell
// catalogue; a shape is mirrored for an enemy owner so that forward always points at the other side.
#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "catalog/spells/spell_kinds.h"

using Cell = glm::ivec2;

namespace battle_range {

// The distance set: ring by ring from Min_distance to Max_distance, each ring in flood order, on a W x H board.
std::vector<Cell> Get_Spell_Distance(Spell_State::SPELL_KND spell, Cell base, bool reverse, std::int32_t W,
                                     std::int32_t H);
// The area of the spell's first damage source, kept to the largest board (23 x 10).
std::vector<Cell> Get_Spell_Range_XY(Spell_State::SPELL_KND spell, Cell aim, bool reverse);
// The area of a range kind, unfiltered (cells may lie off the board).
std::vector<Cell> Get_Range_XY(Cell aim, Spell_State::DAMAGE_RANGE_KND knd, bool reverse);
bool Judge_Range_Hit(Spell_State::DAMAGE_RANGE_KND knd, Cell base, Cell target, bool reverse);
// Damage source n of the spell, aimed at aim, hits target (always, for an all-range spell).
bool Check_Spell_Hit(Spell_State::SPELL_KND spell, std::int32_t n, Cell aim, Cell target, bool reverse);

}  // namespace battle_range
