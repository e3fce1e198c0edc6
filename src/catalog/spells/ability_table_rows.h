// The written form of the ability table: entries given one by one and the families built by rule.
#pragma once
#include <string>
#include <vector>

#include "catalog/spells/ability_records.h"

namespace Ability_State::table {

struct Entry {
    ABILITY_KND knd = ABILITY_KND::None;
    std::string name{};
    std::string info{};
    ABILITY_RARITY rare = ABILITY_RARITY::UNIQUE;
    std::vector<CALC_DAT_t> terms{};
};

// The markers and the single abilities (all UNIQUE); None and Nothing are not among them.
const std::vector<Entry>& single_entries();
// The ten families, values 6..201, in value order.
std::vector<Entry> family_entries();

// Digits as full-width characters: 15 -> "１５".
std::string full_width(std::int32_t value);

}  // namespace Ability_State::table
