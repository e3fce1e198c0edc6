// Ability fusion: fusion items drawn into abilities, and the player's pick written over the unit's four slots.
// Payment and pick are two commits: the payment saves before the choice (a quit then loses the draw, never the
// items twice), the pick saves again.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "base/ordered_map.h"
#include "catalog/items/item_kinds.h"
#include "catalog/spells/ability_kinds.h"
#include "catalog/units/unit_kinds.h"
#include "units/upgrade/upgrade_rules.h"

namespace upgrade {

inline constexpr std::int32_t FUSION_COST_B_MONEY = 800;
inline constexpr std::int32_t FUSION_COST_R_MONEY = 2000;
inline constexpr std::size_t FUSION_ITEM_MAX = 9;

using RarityWeights = base::ordered_map<Ability_State::ABILITY_RARITY, float>;
// Every rarity at 0 in walking order (COMMON .. LEGEND, UNIQUE last), then the item's table.
RarityWeights fusion_weights(ITEM_DATA::ITEM_KND item);
// A rarity by weight, then a uniform pick among the catalogue's abilities of that rarity.
Ability_State::ABILITY_KND Choose_Ability(const RarityWeights& weights);

struct Fusion {
    CHAR_DATA_battle::UNIT_KND unit = CHAR_DATA_battle::UNIT_KND::None;
    std::vector<ITEM_DATA::ITEM_KND> items;  // ZBC_B and ZBC_R in the order added
};
std::int32_t fusion_cost(const Fusion& order);
Verdict check(const Fusion& order);
// Takes the items and the money, draws one ability per item into `drawn` (in item order), counts, saves.
Verdict apply(const Fusion& order, std::vector<Ability_State::ABILITY_KND>& drawn);

struct FusionPick {
    CHAR_DATA_battle::UNIT_KND unit = CHAR_DATA_battle::UNIT_KND::None;
    std::array<Ability_State::ABILITY_KND, 4> picks{};  // None for an empty pick slot
};
Verdict check(const FusionPick& order);
Verdict apply(const FusionPick& order);

// The odds simulator: `draws` draws with the item's table tallied into `counts` (first seen first).
void simulate_fusion(ITEM_DATA::ITEM_KND item, std::int32_t draws,
                     base::ordered_map<Ability_State::ABILITY_KND, std::int32_t>& counts);

}  // namespace upgrade
