/*
 * Fills a new description with neutral resistances and empty ability slots, and gathers its spells
 * and abilities into flat lists. Those lists are unfiltered: None entries and duplicates stay in.
 */
#include "battle/core/unit_state.h"

#include "base/numbers.h"
#include "catalog/units/unit_catalog.h"

using CHAR_DATA_battle::UNIT_KND;

Unit_state_t::Unit_state_t() {
    if (CHAR_DATA_battle::is_filled())
        custom_name = CHAR_DATA_battle::Out_Unit_base_dat(UNIT_KND::TSUBAKURA_QZ).root_name_jp;
    for (auto e : base::enum_values<Spell_State::ELEMENT_KND>()) Resist_element.insert_or_assign(e, 0.0f);
    for (auto b : base::enum_values<Spell_State::BUFF_KND>()) Resist_buff.insert_or_assign(b, 0.0f);
    Ability_knd.assign(4, Ability_State::ABILITY_KND::None);
}

void Unit_state_t::TIER(std::int32_t value) {
    // Limited before the cast, so that -1 becomes 0 and 9 becomes 4 instead of wrapping.
    tier = static_cast<std::uint8_t>(base::limit(value, 0, 4));
}

std::vector<Spell_State::SPELL_KND> Unit_state_t::ALL_Spell_list() const {
    std::vector<Spell_State::SPELL_KND> out;
    // Every slot pointer must be set, since each is dereferenced unchecked.
    for (const auto& [frame, slot] : Spell_dat) out.push_back(slot->spell_knd);
    return out;
}

std::vector<Ability_State::ABILITY_KND> Unit_state_t::ALL_Ability_list() const {
    std::vector<Ability_State::ABILITY_KND> out = Ability_knd;
    out.push_back(unique_ability);
    for (const auto& list : CHAR_DATA_battle::Out_Unit_base_dat(Status_knd).Tier_dat)
        out.insert(out.end(), list.begin(), list.end());
    return out;
}
