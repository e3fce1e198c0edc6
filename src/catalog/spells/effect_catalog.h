// The visual effects a battle plays: asset address, speed, lifetime, scale and sounds of each.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "catalog/spells/effect_kinds.h"
#include "catalog/spells/spell_kinds.h"

namespace Effect_dat {

struct EFFECT_KND_dat_T {
    std::optional<std::string> path{};  // without ".asset"
    float speed = 1.0f;
    std::int32_t end_time = 60;  // battle ticks
    float scale = 1.0f;
    // Member names of the sound service's effect kinds (SE_control::SE_KND), in the order the effect plays them.
    std::vector<std::string> se_knd{};
};

// Every member, None included, after the fill.
extern base::ordered_map<EFFECT_KND, EFFECT_KND_dat_T> EFFECT_KND_dat;

// Clears and rebuilds the table; a second fill gives the same table.
void fill_effect_catalog();
// The record of a kind; std::out_of_range for a value outside the enumeration.
const EFFECT_KND_dat_T& Out_effect_dat(EFFECT_KND knd);

// Effect assets to load for a battle: the fixed 18, then each new effect of the units' spells in order.
// `unit_spells` holds, per unit description, its spell kinds in spell-table order.
std::vector<std::string> Get_Effect_Path_BATTLE(const std::vector<std::vector<Spell_State::SPELL_KND>>& unit_spells);

// The same for any list of battle descriptions that can name their spells.
template <class UnitState>
std::vector<std::string> Get_Effect_Path_BATTLE(const std::vector<UnitState>& units) {
    std::vector<std::vector<Spell_State::SPELL_KND>> spells;
    spells.reserve(units.size());
    for (const auto& u : units) spells.push_back(u.ALL_Spell_list());
    return Get_Effect_Path_BATTLE(spells);
}

std::vector<std::string> Get_Effect_Path_GACHA();
// Names no effect, so it is always empty.
std::vector<std::string> Get_Effect_Path_ASSEM();

}  // namespace Effect_dat
