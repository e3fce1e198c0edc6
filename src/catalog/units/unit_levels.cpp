/*
 * Turns experience into levels and tiers into disc prices for owned units. Get_EXP works on the
 * player record in place and asks Need_LVup_exp for the price of each level it passes. The tier
 * functions only read: Tier_Cost_SAVE takes the cost table and tier from the records and leaves
 * the price to Tier_Cost_TIER.
 */
#include "catalog/units/unit_levels.h"

#include <array>
#include <climits>

#include "base/log.h"
#include "base/numbers.h"
#include "catalog/units/player_units.h"
#include "catalog/units/unit_catalog.h"

namespace CHAR_DATA_battle {

std::int32_t Need_LVup_exp(std::int32_t LV) {
    if (LV < 1) return 0;
    std::int32_t e = 10;
    // Each step starts from the truncated result of the one before, so the loop cannot be swapped
    // for a closed formula. Levels 1 to 4 need 10, 20, 35 and 55: for level 3, (20 * 2.05 + 30) *
    // 0.5 = 35.5 becomes 35.
    for (std::int32_t i = 2; i <= LV; ++i) {
        const float grown = static_cast<float>(e) * 2.05f;
        const float sum = grown + static_cast<float>(10 * i);
        e = base::f2i(sum * 0.5f);
    }
    return e;
}

bool Get_EXP(UNIT_KND unit_knd, std::int32_t get_exp_val) {
    auto r = player_unit(unit_knd);
    r->EXP = static_cast<std::int32_t>(base::add_clamped(r->EXP, get_exp_val, INT32_MIN, INT32_MAX));
    bool gained = false;
    // One grant can pass several levels. With a cap above 3, a level 1 unit with no experience
    // that gets 35 pays 10, then 20, and stops at level 3 with 5 left.
    while (r->LV() < r->LV_cap) {
        const std::int32_t need = Need_LVup_exp(r->LV());
        if (r->EXP < need) break;
        r->EXP -= need;
        r->LV(r->LV() + 1);
        gained = true;
    }
    // This also runs when no level was gained, so a grant to a unit already at its cap is dropped
    // and the result is false.
    if (r->LV() >= r->LV_cap) r->EXP = 0;
    return gained;
}

std::uint16_t Tier_Cost_TIER(UNIT_COST_KND cost_knd, std::uint8_t now_tier) {
    // Keeps the index inside the four-entry rows, whose at() would throw. It comes before the
    // switch, so from tier 4 on even an unknown table gives 0 without a log entry.
    if (now_tier > 3) return 0;
    using C = UNIT_COST_KND;
    using Row = std::array<std::uint16_t, 4>;
    switch (cost_knd) {
        case C::NORMAL:
        case C::GACHA_D_RANK:
        case C::EVENT_S: return Row{100, 400, 1000, 2500}.at(now_tier);
        case C::GACHA_C_RANK: return Row{100, 200, 500, 1200}.at(now_tier);
        // Gives 100, 200, 300 and 400 for tiers 0 to 3.
        case C::GACHA_B_RANK: return static_cast<std::uint16_t>(100 * (now_tier + 1));
        case C::GACHA_A_RANK:
        case C::GACHA_S_RANK: return 100;
    }
    base::log::error("Tierの種類が異常です");
    return 0;
}

// The price follows Status_knd, which can differ from the kind that was asked for.
std::uint16_t Tier_Cost_SAVE(UNIT_KND unit_knd) {
    auto r = player_unit(unit_knd);
    return Tier_Cost_TIER(Out_Unit_base_dat(r->Status_knd).cost_knd, r->TIER());
}

}  // namespace CHAR_DATA_battle
