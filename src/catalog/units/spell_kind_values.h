// The few spell-vocabulary values that unit records need before the spell catalogue's kinds are at hand.
#pragma once
#include <vector>

#include "catalog/units/spell_kinds_fwd.h"

namespace CHAR_DATA_battle::spell_kinds {

inline constexpr auto NORMAL_ATTACK_SLASH = static_cast<Spell_State::SPELL_KND>(3);

// Every element (None and 1..9) and every buff kind (None and 1..21), ascending.
inline std::vector<Spell_State::ELEMENT_KND> all_elements() {
    std::vector<Spell_State::ELEMENT_KND> v;
    for (int i = 0; i <= 9; ++i) v.push_back(static_cast<Spell_State::ELEMENT_KND>(i));
    return v;
}
inline std::vector<Spell_State::BUFF_KND> all_buffs() {
    std::vector<Spell_State::BUFF_KND> v;
    for (int i = 0; i <= 21; ++i) v.push_back(static_cast<Spell_State::BUFF_KND>(i));
    return v;
}

}  // namespace CHAR_DATA_battle::spell_kinds
