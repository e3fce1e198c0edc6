/*
 * Works out what a spell costs: base MP from its record, MP at a spell level, experience per level
 * and disc cost by rank. The base cost is a product of powers over range, distance, hits and side
 * effects, scaled by rank and flags.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "base/numbers.h"
#include "catalog/spells/range_shapes.h"
#include "catalog/spells/spell_records.h"

namespace Spell_State {

namespace {

constexpr std::array<std::int32_t, 4> RANK_WEIGHT = {0, 80, 130, 200};
constexpr std::int32_t RANGE_VAL_CAP = 6;

}  // namespace

// Single precision throughout, products in the written order; powf is the C library's.
std::int32_t derive_use_mp(const SPELL_STATE_t& record) {
    std::int32_t M = 0;
    bool healing = false;
    std::int32_t K = 0;
    std::int64_t V = 0;
    float P = 0.0f;
    for (const auto& source : record.damage_dat) {
        M = std::max<std::int32_t>(M, Out_damage_range_dat(source.range_knd).range_val);
        if (source.rate > 0) healing = true;
        for (const auto& effect : source.SP_Effects) {
            ++K;
            // Absolute values, so a debuff of -2 raises the cost as much as a buff of +2.
            V += std::llabs(effect.val);
            P = P + effect.rate;
        }
    }
    const auto r = static_cast<float>(std::min(M, RANGE_VAL_CAP));
    const auto n = static_cast<float>(record.damage_dat.size());
    const auto d = static_cast<float>(record.Max_distance);
    // at() throws std::out_of_range for a rank above 3.
    const auto weight = static_cast<float>(RANK_WEIGHT.at(record.rank));

    // Rank 2, range 1, distance 2 and one hit give 1.1 × 130 × 1.1025 × 1.02, about 160.8.
    float w = ((::powf(1.1f, r) * weight) * ::powf(1.05f, d)) * ::powf(1.02f, n);
    if (K >= 1) {
        w = w * ::powf(1.05f, static_cast<float>(V));
        if (!record.friendly_flag) w = w * ::powf(1.075f, P / 10.0f);
    }
    float x = w;
    if (record.ALL_RANGE_flag) x = x * 2.75f;
    if (record.horming_flag) x = x * 1.75f;
    if (record.rank == 0) {
        x = 0.0f;
    } else {
        if (healing) x = x * 1.25f;
        if (record.flash_flag) x = 0.0f;
    }
    return base::f2i(record.MP_Tweak * std::max(x, 0.0f));
}

std::int32_t SPELL_STATE_t::get_Use_MP(std::int32_t spell_LV) const {
    // With MP_reduce 0.05, level 4 and a base of 200, the cost comes to about 160.
    return base::f2i((1.0f - (LV_dat.MP_reduce * static_cast<float>(spell_LV))) * static_cast<float>(use_mp));
}

std::int32_t Need_LVup_exp(std::int32_t LV) {
    if (LV < 0) return 0;
    std::int32_t e = 1;
    // Each step converts back to an integer that feeds the next, so a closed formula could differ.
    // Levels 1, 2 and 3 pass through 1.05, 2.05 and 3.1, giving 1, 2 and 3.
    for (std::int32_t i = 1; i <= LV; ++i)
        e = base::f2i((static_cast<float>(e) * 0.1f + static_cast<float>(2 * i)) * 0.5f);
    return e;
}

std::int32_t SPELL_COST(CHAR_DATA_battle::UNIT_COST_KND, std::int32_t spell_rank) {
    // Widened to 64 bits before multiplying, so a huge rank is clamped rather than overflowing.
    return spell_rank == 0 ? 100 : base::clamp_to<std::int32_t>(static_cast<std::int64_t>(spell_rank) * 100);
}

}  // namespace Spell_State
