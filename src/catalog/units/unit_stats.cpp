/*
 * Computes the stats and resistances of owned units from three sources: the master record of the
 * unit's status kind, the fold of its abilities and the fold of its tiers. Each SAVE function
 * fetches the player record, builds both folds and passes the master value to a rule in
 * stat_rules. The main stats are multiplied by rates, while critical, avoidance, luck, movement
 * and resistances have amounts added. The enemy templates in the header use the same rules, so a
 * change to one affects both sides.
 */
#include "catalog/units/unit_stats.h"

#include "catalog/units/player_units.h"

namespace CHAR_DATA_battle {

namespace stat_rules {

using B = Spell_State::BUFF_KND;

std::shared_ptr<UNIT_DAT_T_0_2_40> owned(UNIT_KND unit_knd) {
    if (unit_knd == UNIT_KND::None) throw std::invalid_argument("owned-unit stat asked for None");
    return player_unit(unit_knd);
}

// Both folds are built on every call, even when base_flag will leave the ability fold unused, so
// the flag changes the result but saves no work.
Folds owned_folds(UNIT_KND unit_knd) {
    return {Ability_State::Get_Unit_Ability_SAVE(unit_knd), Ability_State::Get_Unit_Tier_SAVE(unit_knd, -1)};
}

// With value 1000, ability rate 1.5 and tier rate 1.25 the result is 1875, or 1250 with base_flag
// set, if the cap allows. A rate of 1 is neutral here. Float holds whole numbers exactly only up
// to 16777216, so larger values may lose their last digits.
std::int32_t scaled(std::int32_t value, const Folds& f, B key, bool base_flag, std::int32_t cap) {
    float x = static_cast<float>(value);
    if (!base_flag) x = f.ability.add_Status_rate.at(key) * x;
    x = x * f.tier.add_Status_rate.at(key);
    // Limiting before the conversion keeps the float within what the integer can hold, and a
    // negative product ends as 0.
    x = base::limit(x, 0.0f, static_cast<float>(cap));
    return base::f2i(x);
}

// Reads the same add_Status_rate map as scaled(), but as amounts, so here 0 is neutral and not 1.
// A value of 5 with ability 10 and tier 3 gives 18, or 8 with base_flag set.
float added(float value, const Folds& f, B key, bool base_flag, float cap) {
    if (!base_flag) value = value + f.ability.add_Status_rate.at(key);
    value = value + f.tier.add_Status_rate.at(key);
    return base::limit(value, 0.0f, cap);
}

// Exact comparison works because all three markers are whole numbers below 16777216, which float
// stores without rounding.
bool is_resist_marker(float v) {
    return v == 99999.0f || v == 999999.0f || v == 9999999.0f;
}

float resist_element(float base_val, const Folds& f, Spell_State::ELEMENT_KND e_knd, bool base_flag) {
    // The marker test must come before the additions: 99999 plus 10 would be 100009, which no
    // longer matches a marker and would read as an ordinary, huge resistance.
    if (is_resist_marker(base_val)) return base_val;
    if (!base_flag) base_val = base_val + f.ability.add_Resist_Element_val.at(e_knd);
    return base_val + f.tier.add_Resist_Element_val.at(e_knd);
}

// Negative totals are kept: a base of 20 with amounts of -50 and 0 gives -30.
float resist_buff(float base_val, const Folds& f, B b_knd, bool base_flag) {
    if (is_resist_marker(base_val)) return base_val;
    if (!base_flag) base_val = base_val + static_cast<float>(f.ability.add_Resist_Buff_val.at(b_knd));
    return base_val + static_cast<float>(f.tier.add_Resist_Buff_val.at(b_knd));
}

}  // namespace stat_rules

namespace {

using stat_rules::Getter;
using B = Spell_State::BUFF_KND;

// The getter has already applied level and rank and truncated, so the folds multiply a whole
// number. owned() runs first, so None is refused before any fold is built.
std::int32_t save_scaled(UNIT_KND unit_knd, Getter get, B key, std::int32_t cap, bool base_flag) {
    const auto r = stat_rules::owned(unit_knd);
    const auto f = stat_rules::owned_folds(unit_knd);
    return stat_rules::scaled((Out_Unit_base_dat(r->Status_knd).*get)(r->LV()), f, key, base_flag, cap);
}

using FloatGetter = float (Unit_base_dat_T::*)(std::int32_t) const;

// The getters passed here ignore their level argument, so 0 is only a filler.
float save_added(UNIT_KND unit_knd, FloatGetter get, B key, std::int32_t cap, bool base_flag) {
    const auto r = stat_rules::owned(unit_knd);
    const auto f = stat_rules::owned_folds(unit_knd);
    return stat_rules::added((Out_Unit_base_dat(r->Status_knd).*get)(0), f, key, base_flag, static_cast<float>(cap));
}

}  // namespace

// Getter, buff key and cap must name the same stat. The compiler cannot catch a mix-up, because
// the getters of the scaled stats share one type.
std::int32_t SAVE_HP(UNIT_KND k, bool bf) {
    return save_scaled(k, &Unit_base_dat_T::get_MAX_HP, B::HP, GAME_define::STATE_CAP_HP, bf);
}
std::int32_t SAVE_MP(UNIT_KND k, bool bf) {
    return save_scaled(k, &Unit_base_dat_T::get_MAX_MP, B::MP, GAME_define::STATE_CAP_MP, bf);
}
std::int32_t SAVE_ATK(UNIT_KND k, bool bf) {
    return save_scaled(k, &Unit_base_dat_T::get_ATK, B::ATK, GAME_define::STATE_CAP_ATK, bf);
}
std::int32_t SAVE_S_ATK(UNIT_KND k, bool bf) {
    return save_scaled(k, &Unit_base_dat_T::get_S_ATK, B::S_ATK, GAME_define::STATE_CAP_S_ATK, bf);
}
std::int32_t SAVE_DEF(UNIT_KND k, bool bf) {
    return save_scaled(k, &Unit_base_dat_T::get_DEF, B::DEF, GAME_define::STATE_CAP_DEF, bf);
}
std::int32_t SAVE_S_DEF(UNIT_KND k, bool bf) {
    return save_scaled(k, &Unit_base_dat_T::get_S_DEF, B::S_DEF, GAME_define::STATE_CAP_S_DEF, bf);
}
std::int32_t SAVE_SPD(UNIT_KND k, bool bf) {
    return save_scaled(k, &Unit_base_dat_T::get_SPD, B::SPD, GAME_define::STATE_CAP_SPD, bf);
}
float SAVE_CRI(UNIT_KND k, bool bf) {
    return save_added(k, &Unit_base_dat_T::get_CRI, B::CRI, GAME_define::STATE_CAP_CRI, bf);
}
float SAVE_AVD(UNIT_KND k, bool bf) {
    return save_added(k, &Unit_base_dat_T::get_AVD, B::AVD, GAME_define::STATE_CAP_AVD, bf);
}
float SAVE_LUK(UNIT_KND k, bool bf) {
    return save_added(k, &Unit_base_dat_T::get_LUK, B::LUK, GAME_define::STATE_CAP_LUK, bf);
}
// get_MOV returns an integer and does not fit FloatGetter, so the steps of save_added are repeated
// here. The sum stays in float until the end: 2 with amounts 0.5 and 0.25 is 2.75 and gives 2,
// while 0.5 and 0.5 give 3.
std::int32_t SAVE_MOV(UNIT_KND k, bool bf) {
    const auto r = stat_rules::owned(k);
    const auto f = stat_rules::owned_folds(k);
    const float mov = static_cast<float>(Out_Unit_base_dat(r->Status_knd).get_MOV());
    return base::f2i(stat_rules::added(mov, f, B::MOV, bf, static_cast<float>(GAME_define::STATE_CAP_MOV)));
}

float SAVE_Resist_Element_val(Spell_State::ELEMENT_KND e_knd, UNIT_KND unit_knd, bool base_flag) {
    const auto r = stat_rules::owned(unit_knd);
    const auto f = stat_rules::owned_folds(unit_knd);
    return stat_rules::resist_element(Out_Unit_base_dat(r->Status_knd).Resist_element.at(e_knd), f, e_knd, base_flag);
}

// get_Resist_Buff_val also ends here when its unit kind is not None, so this result serves callers
// that handle owned units and enemies alike.
float SAVE_Resist_Buff_val(Spell_State::BUFF_KND b_knd, UNIT_KND unit_knd, bool base_flag) {
    const auto r = stat_rules::owned(unit_knd);
    const auto f = stat_rules::owned_folds(unit_knd);
    return stat_rules::resist_buff(Out_Unit_base_dat(r->Status_knd).Resist_buff.at(b_knd), f, b_knd, base_flag);
}

}  // namespace CHAR_DATA_battle
