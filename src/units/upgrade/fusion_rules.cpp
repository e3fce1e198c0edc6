/*
 * Holds the rules of the fusion apart from its screen: pricing an order, checking it, paying and
 * drawing for it, and writing the chosen abilities to the unit. Each `apply` runs its matching
 * `check` first and returns the refusal before touching the record, so the screen can also call
 * `check` alone to show the reason in advance. A draw goes from item to rarity weights to one
 * ability. The two `apply` calls save separately, and the caller carries the drawn abilities
 * between them.
 */
#include "units/upgrade/fusion_rules.h"

#include <algorithm>

#include "base/enum.h"
#include "base/log.h"
#include "catalog/spells/ability_records.h"
#include "record/common/rate.h"
#include "record/missions.h"
#include "record/store.h"
#include "record/store_life.h"

namespace upgrade {

using Ability_State::ABILITY_KND;
using Ability_State::ABILITY_RARITY;
using ITEM_DATA::ITEM_KND;

namespace {

// A unit with no entry in the record counts as not owned, the same as one whose get_flag is unset.
bool owned(CHAR_DATA_battle::UNIT_KND unit) {
    if (unit == CHAR_DATA_battle::UNIT_KND::None) return false;
    if (!SAVE_DAT_scr::live().Unit_dat.contains(static_cast<std::int32_t>(unit))) return false;
    auto u = SAVE_DAT_scr::UNIT_DAT(unit);
    return u && u->get_flag;
}

std::int32_t count_of(const Fusion& order, ITEM_KND item) {
    return static_cast<std::int32_t>(std::count(order.items.begin(), order.items.end(), item));
}

}  // namespace

RarityWeights fusion_weights(ITEM_KND item) {
    RarityWeights w;
    for (auto r : {ABILITY_RARITY::COMMON, ABILITY_RARITY::RARE, ABILITY_RARITY::SUPER, ABILITY_RARITY::LEGEND,
                   ABILITY_RARITY::UNIQUE})
        w.insert_or_assign(r, 0.0f);
    // Each table adds up to 100 and only overwrites entries made above, so the order stays fixed.
    // An item with no table keeps all zeros, which awake() uses as a blank set.
    if (item == ITEM_KND::ZBC_B) {
        w[ABILITY_RARITY::COMMON] = 70.0f;
        w[ABILITY_RARITY::RARE] = 29.0f;
        w[ABILITY_RARITY::SUPER] = 1.0f;
    } else if (item == ITEM_KND::ZBC_R) {
        w[ABILITY_RARITY::COMMON] = 50.0f;
        w[ABILITY_RARITY::RARE] = 40.0f;
        w[ABILITY_RARITY::SUPER] = 9.9f;
        w[ABILITY_RARITY::LEGEND] = 0.1f;
    }
    return w;
}

// An ability's chance is its rarity's weight shared among that rarity: if there were ten RARE
// abilities, each would have 2.9% with ZBC_B. Adding one changes its neighbours' odds but not the
// rarity's.
ABILITY_KND Choose_Ability(const RarityWeights& weights) {
    const auto rarity = My_Library::My_Rate::Rate_Dict(weights);
    base::ordered_map<ABILITY_KND, float> candidates;
    for (auto knd : base::enum_values<ABILITY_KND>()) {
        if (knd == ABILITY_KND::None) continue;
        if (Ability_State::Out_Abiity_dat(knd)->RARE == rarity) candidates.insert_or_assign(knd, 1.0f);
    }
    if (candidates.empty()) {
        base::log::errorf("能力の候補がありません：{}", base::enum_name(rarity));
        // The None still takes its place in `drawn`, so results keep matching items by index.
        // StartUp_Sel_Ability leaves it out of the list.
        return ABILITY_KND::None;
    }
    return My_Library::My_Rate::Rate_Dict(candidates);
}

std::int32_t fusion_cost(const Fusion& order) {
    return count_of(order, ITEM_KND::ZBC_B) * FUSION_COST_B_MONEY +
           count_of(order, ITEM_KND::ZBC_R) * FUSION_COST_R_MONEY;
}

Verdict check(const Fusion& order) {
    if (!owned(order.unit)) return Refusal{"ユニットが選択されていません"};
    if (order.items.empty()) return Refusal{"ＺＢＣが選択されていません"};
    if (order.items.size() > FUSION_ITEM_MAX) return Refusal{"ＺＢＣが多すぎます"};
    for (auto item : order.items) {
        if (item != ITEM_KND::ZBC_B && item != ITEM_KND::ZBC_R) return Refusal{"ＺＢＣが選択されていません"};
        // Compares the whole count of that kind, so three ZBC_B with two in stock are refused at
        // the first one.
        if (count_of(order, item) > SAVE_DAT_scr::get_ITEM_NORMAL(item)) return Refusal{"ＺＢＣが足りません"};
    }
    if (SAVE_DAT_scr::BATTLE_MONEY() - fusion_cost(order) < 0) return Refusal{"戦闘用のお金が足りません"};
    return std::nullopt;
}

Verdict apply(const Fusion& order, std::vector<ABILITY_KND>& drawn) {
    if (auto no = check(order)) return no;
    drawn.clear();
    // All draws are made before the record changes, and a single save at the end stores items,
    // money and mission count together.
    for (auto item : order.items) drawn.push_back(Choose_Ability(fusion_weights(item)));
    for (auto item : order.items) SAVE_DAT_scr::Add_ITEM_NORMAL(item, -1);
    SAVE_DAT_scr::BATTLE_MONEY(static_cast<std::int64_t>(SAVE_DAT_scr::BATTLE_MONEY()) - fusion_cost(order));
    SAVE_DAT_scr::add_MISSION_Ability_get(static_cast<std::int32_t>(order.items.size()));
    SAVE_DAT_scr::Save_SaveData();
    return std::nullopt;
}

Verdict check(const FusionPick& order) {
    if (!owned(order.unit)) return Refusal{"ユニットが選択されていません"};
    return std::nullopt;
}

Verdict apply(const FusionPick& order) {
    if (auto no = check(order)) return no;
    auto u = SAVE_DAT_scr::UNIT_DAT(order.unit);
    // Grows a short list to four slots but never cuts a longer one; entries past the fourth are
    // kept.
    u->ability_knd.resize(std::max<std::size_t>(u->ability_knd.size(), 4), ABILITY_KND::None);
    for (std::size_t j = 0; j < 4; ++j) u->ability_knd.at(j) = order.picks.at(j);
    SAVE_DAT_scr::Save_SaveData();
    return std::nullopt;
}

void simulate_fusion(ITEM_KND item, std::int32_t draws, base::ordered_map<ABILITY_KND, std::int32_t>& counts) {
    const auto weights = fusion_weights(item);
    // Adds to whatever `counts` already holds, so repeated calls accumulate.
    for (std::int32_t i = 0; i < draws; ++i) ++counts[Choose_Ability(weights)];
}

}  // namespace upgrade
