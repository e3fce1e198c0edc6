// The ability catalogue: one record per ability kind with its name, info text, rarity and calculation terms.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "catalog/spells/ability_kinds.h"
#include "catalog/spells/spell_kinds.h"
#include "catalog/units/unit_kinds.h"

namespace Ability_State {

// One calculation term; filters at None never restrict.
struct CALC_DAT_t {
    CALC_KND calc_knd = CALC_KND::ETC;
    std::vector<std::int32_t> int_dat{};
    std::vector<float> float_dat{};
    Spell_State::ELEMENT_KND element_knd = Spell_State::ELEMENT_KND::None;
    Spell_State::BUFF_KND buff_knd = Spell_State::BUFF_KND::None;
    Spell_State::TYPE_KND type_knd = Spell_State::TYPE_KND::None;
    CHAR_DATA_battle::RACE_KND race_knd = CHAR_DATA_battle::RACE_KND::None;
    CHAR_DATA_battle::OPUS_KND opus_knd = CHAR_DATA_battle::OPUS_KND::None;
    CHAR_DATA_battle::UNIT_KND char_knd = CHAR_DATA_battle::UNIT_KND::None;

    // Operands by position; a missing one throws std::out_of_range.
    std::int32_t int_at(std::size_t i) const;
    float float_at(std::size_t i) const;
};

struct Ability_dat_T {
    std::string name = "NAME_LESS";
    std::string info = "INFO_TEXT";
    ABILITY_RARITY RARE = ABILITY_RARITY::UNIQUE;
    std::vector<CALC_DAT_t> Calc_dat = std::vector<CALC_DAT_t>(1);  // never empty
};

using AbilityTable = base::ordered_map<ABILITY_KND, std::shared_ptr<const Ability_dat_T>>;

// Absent until the first fill; a second fill builds a fresh table (records handed out earlier stay valid).
extern std::shared_ptr<AbilityTable> Ability_dat;

void Set_Abilty_dat();
// The catalogue's record; std::out_of_range for a kind without one (or before the fill).
std::shared_ptr<const Ability_dat_T> Out_Abiity_dat(ABILITY_KND knd);

}  // namespace Ability_State
