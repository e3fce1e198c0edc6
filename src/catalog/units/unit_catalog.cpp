/*
 * Owns the table of master records, answers lookups in it, reads unit kinds from text and computes
 * the level and rank factors of stats. Until the table is filled, a record or rank lookup raises
 * for every kind, while the text and factor functions work without it.
 */
#include "catalog/units/unit_catalog.h"

#include "base/log.h"
#include "base/strings.h"
#include "catalog/units/unit_catalog_store.h"

namespace CHAR_DATA_battle {

namespace detail {
UnitTable& Unit_base_dat() {
    static UnitTable table;
    return table;
}
}  // namespace detail

MissingUnitKind::MissingUnitKind(std::int64_t knd)
    : std::out_of_range("no master record for unit kind " + std::to_string(knd)) {}

// True as soon as the table holds one record.
bool is_filled() {
    return !detail::Unit_base_dat().empty();
}

const Unit_base_dat_T& Out_Unit_base_dat(UNIT_KND c_knd) {
    const auto& table = detail::Unit_base_dat();
    auto it = table.find(c_knd);
    if (it == table.end()) throw MissingUnitKind(static_cast<std::int64_t>(c_knd));
    return *it->second;
}

GAME_define::RANK_KND Get_RANK(UNIT_KND unit_knd) {
    return Out_Unit_base_dat(unit_knd).rank;
}

UNIT_KND UNIT_KND_toString(std::string_view name) {
    const std::string_view text = base::trim(name);
    if (auto knd = base::enum_parse<UNIT_KND>(text)) return *knd;
    // A whole decimal number counts only when a member carries it.
    if (!text.empty() && text.size() <= 5 && text.find_first_not_of("0123456789") == std::string_view::npos) {
        // The limit of five digits keeps stoi from overflowing. " 55 " is trimmed and gives Test,
        // while "-1" fails the digit test and is logged.
        if (auto knd = base::enum_from_int<UNIT_KND>(std::stoi(std::string(text)))) return *knd;
    }
    base::log::warningf("無効なユニット名です({})", name);
    return UNIT_KND::None;
}

std::vector<UNIT_KND> UNIT_KND_ALL() {
    return base::enum_values<UNIT_KND>();
}

float LV_status_rate(std::int32_t lv) {
    if (lv > 100) return static_cast<float>(lv) / 100.0f;
    // Level 50 gives 49 / 99 * 0.9 + 0.1, about 0.545. Both branches meet at level 100 with 1.0.
    const float q = static_cast<float>(lv - 1) / 99.0f;
    const float p = q * 0.9f;
    return p + 0.1f;
}

float RANK_status_rate(GAME_define::RANK_KND rank) {
    using R = GAME_define::RANK_KND;
    // The values are cut, not rounded: X is 1.15 cubed, 1.520875, kept as 1.5208. Computing the
    // power instead would shift stats slightly.
    switch (rank) {
        case R::D: return 0.5717f;
        case R::C: return 0.6575f;
        case R::B: return 0.7561f;
        case R::A: return 0.8695f;
        case R::S: return 1.0f;
        case R::SS: return 1.15f;
        case R::SSS: return 1.3225f;
        case R::X: return 1.5208f;
        case R::XX: return 1.749f;
        case R::XXX: return 2.0113f;
        case R::KY: return 2.313f;
        default: return 1.0f;
    }
}

}  // namespace CHAR_DATA_battle
