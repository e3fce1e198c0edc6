// Totals over a spell's damage sources: its elements, side-effect buff kinds, attack types and damage rate.
// Every list is new and the caller's. A damage number the spell lacks throws std::out_of_range.
#pragma once
#include <cstdint>
#include <vector>

#include "catalog/spells/spell_records.h"

namespace Spell_State {

std::vector<ELEMENT_KND> Out_Total_element_knd(SPELL_KND knd);
std::vector<ELEMENT_KND> Out_Total_element_knd(SPELL_KND knd, std::int32_t damage_num);
// The element a spell's chip is drawn in: the first of its elements, or None for a spell without one.
ELEMENT_KND chip_element(SPELL_KND knd);
std::vector<BUFF_KND> Out_Total_buff_knd(SPELL_KND knd);
std::vector<BUFF_KND> Out_Total_buff_knd(SPELL_KND knd, std::int32_t damage_num);
std::vector<TYPE_KND> Out_Total_type_knd(SPELL_KND knd);
std::vector<TYPE_KND> Out_Total_type_knd(SPELL_KND knd, std::int32_t damage_num);
float Out_Total_damage_rate(SPELL_KND knd);

bool Cheack_Spell_Element(SPELL_KND knd, ELEMENT_KND element);
bool Cheack_Spell_Buff(SPELL_KND knd, BUFF_KND buff);
bool Cheack_Spell_Type(SPELL_KND knd, TYPE_KND type);

}  // namespace Spell_State
