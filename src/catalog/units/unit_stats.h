// The stats and resistances that the unit screens, the stage screens and the strength rating show for an owned
// unit (by kind, read from the player record) or a stage enemy record. Nothing is cached: every call reads the
// records and folds the holder's abilities anew. base_flag leaves the ability fold out; the tier fold always counts.
#pragma once
#include <cstdint>
#include <stdexcept>

#include "base/numbers.h"
#include "catalog/spells/ability_fold.h"
#include "catalog/units/unit_catalog.h"

namespace CHAR_DATA_battle {

namespace stat_rules {

struct Folds {
    Ability_State::Ability_calc_Out_dat_T ability;
    Ability_State::Ability_calc_Out_dat_T tier;
};

// The owned unit's record; std::invalid_argument for None (no holder), as no caller may ask.
std::shared_ptr<UNIT_DAT_T_0_2_40> owned(UNIT_KND unit_knd);
Folds owned_folds(UNIT_KND unit_knd);

template <class EnemyDat>
Folds enemy_folds(const EnemyDat& e_dat) {
    return {Ability_State::Get_Unit_Ability_STAGE(e_dat, true), Ability_State::Get_Unit_Tier_STAGE(e_dat, -1)};
}

// (ability rate x value) x tier rate, limited to 0..cap, truncated.
std::int32_t scaled(std::int32_t value, const Folds& f, Spell_State::BUFF_KND key, bool base_flag, std::int32_t cap);
// value + ability amount + tier amount, limited to 0..cap.
float added(float value, const Folds& f, Spell_State::BUFF_KND key, bool base_flag, float cap);
// Markers (reflect, absorb, immunity) pass unchanged; otherwise the additions, without limits.
float resist_element(float base, const Folds& f, Spell_State::ELEMENT_KND e_knd, bool base_flag);
float resist_buff(float base, const Folds& f, Spell_State::BUFF_KND b_knd, bool base_flag);
bool is_resist_marker(float v);

using Getter = std::int32_t (Unit_base_dat_T::*)(std::int32_t) const;

template <class EnemyDat, class Field>
std::int32_t enemy_scaled(const EnemyDat& e, Field EnemyDat::*sp, Getter get, Spell_State::BUFF_KND key,
                          std::int32_t cap, bool base_flag) {
    const Folds f = enemy_folds(e);
    const std::int32_t v = e.*sp == -1 ? (Out_Unit_base_dat(e.Enemy_knd).*get)(e.LV) : e.*sp;
    return scaled(v, f, key, base_flag, cap);
}

template <class EnemyDat, class Field>
float enemy_added(const EnemyDat& e, Field EnemyDat::*sp, float master, Spell_State::BUFF_KND key, float cap,
                  bool base_flag) {
    const Folds f = enemy_folds(e);
    return added(e.*sp == -1.0f ? master : e.*sp, f, key, base_flag, cap);
}

}  // namespace stat_rules

std::int32_t SAVE_HP(UNIT_KND unit_knd, bool base_flag);
std::int32_t SAVE_MP(UNIT_KND unit_knd, bool base_flag);
std::int32_t SAVE_ATK(UNIT_KND unit_knd, bool base_flag);
std::int32_t SAVE_S_ATK(UNIT_KND unit_knd, bool base_flag);
std::int32_t SAVE_DEF(UNIT_KND unit_knd, bool base_flag);
std::int32_t SAVE_S_DEF(UNIT_KND unit_knd, bool base_flag);
std::int32_t SAVE_SPD(UNIT_KND unit_knd, bool base_flag);
float SAVE_CRI(UNIT_KND unit_knd, bool base_flag);
float SAVE_AVD(UNIT_KND unit_knd, bool base_flag);
float SAVE_LUK(UNIT_KND unit_knd, bool base_flag);
std::int32_t SAVE_MOV(UNIT_KND unit_knd, bool base_flag);

// The enemy's stats; its override counts unless it is -1. ENEMY_MP leaves out ENEMY_MP_RATE.
template <class EnemyDat>
std::int32_t ENEMY_HP(const EnemyDat& e, bool base_flag) {
    return stat_rules::enemy_scaled(e, &EnemyDat::SP_MAX_HP, &Unit_base_dat_T::get_MAX_HP, Spell_State::BUFF_KND::HP,
                                    GAME_define::STATE_CAP_HP, base_flag);
}
template <class EnemyDat>
std::int32_t ENEMY_MP(const EnemyDat& e, bool base_flag) {
    return stat_rules::enemy_scaled(e, &EnemyDat::SP_MAX_MP, &Unit_base_dat_T::get_MAX_MP, Spell_State::BUFF_KND::MP,
                                    GAME_define::STATE_CAP_MP, base_flag);
}
template <class EnemyDat>
std::int32_t ENEMY_ATK(const EnemyDat& e, bool base_flag) {
    return stat_rules::enemy_scaled(e, &EnemyDat::SP_ATK, &Unit_base_dat_T::get_ATK, Spell_State::BUFF_KND::ATK,
                                    GAME_define::STATE_CAP_ATK, base_flag);
}
template <class EnemyDat>
std::int32_t ENEMY_S_ATK(const EnemyDat& e, bool base_flag) {
    return stat_rules::enemy_scaled(e, &EnemyDat::SP_S_ATK, &Unit_base_dat_T::get_S_ATK, Spell_State::BUFF_KND::S_ATK,
                                    GAME_define::STATE_CAP_S_ATK, base_flag);
}
template <class EnemyDat>
std::int32_t ENEMY_DEF(const EnemyDat& e, bool base_flag) {
    return stat_rules::enemy_scaled(e, &EnemyDat::SP_DEF, &Unit_base_dat_T::get_DEF, Spell_State::BUFF_KND::DEF,
                                    GAME_define::STATE_CAP_DEF, base_flag);
}
template <class EnemyDat>
std::int32_t ENEMY_S_DEF(const EnemyDat& e, bool base_flag) {
    return stat_rules::enemy_scaled(e, &EnemyDat::SP_S_DEF, &Unit_base_dat_T::get_S_DEF, Spell_State::BUFF_KND::S_DEF,
                                    GAME_define::STATE_CAP_S_DEF, base_flag);
}
template <class EnemyDat>
std::int32_t ENEMY_SPD(const EnemyDat& e, bool base_flag) {
    return stat_rules::enemy_scaled(e, &EnemyDat::SP_SPD, &Unit_base_dat_T::get_SPD, Spell_State::BUFF_KND::SPD,
                                    GAME_define::STATE_CAP_SPD, base_flag);
}
template <class EnemyDat>
float ENEMY_CRI(const EnemyDat& e, bool base_flag) {
    return stat_rules::enemy_added(e, &EnemyDat::SP_CRI, Out_Unit_base_dat(e.Enemy_knd).get_CRI(),
                                   Spell_State::BUFF_KND::CRI, static_cast<float>(GAME_define::STATE_CAP_CRI),
                                   base_flag);
}
template <class EnemyDat>
float ENEMY_AVD(const EnemyDat& e, bool base_flag) {
    return stat_rules::enemy_added(e, &EnemyDat::SP_AVD, Out_Unit_base_dat(e.Enemy_knd).get_AVD(),
                                   Spell_State::BUFF_KND::AVD, static_cast<float>(GAME_define::STATE_CAP_AVD),
                                   base_flag);
}
template <class EnemyDat>
float ENEMY_LUK(const EnemyDat& e, bool base_flag) {
    return stat_rules::enemy_added(e, &EnemyDat::SP_LUK, Out_Unit_base_dat(e.Enemy_knd).get_LUK(),
                                   Spell_State::BUFF_KND::LUK, static_cast<float>(GAME_define::STATE_CAP_LUK),
                                   base_flag);
}
template <class EnemyDat>
std::int32_t ENEMY_MOV(const EnemyDat& e, bool base_flag) {
    const auto f = stat_rules::enemy_folds(e);
    const std::int32_t v = e.SP_MOV == -1 ? Out_Unit_base_dat(e.Enemy_knd).get_MOV() : e.SP_MOV;
    return base::f2i(stat_rules::added(static_cast<float>(v), f, Spell_State::BUFF_KND::MOV, base_flag,
                                       static_cast<float>(GAME_define::STATE_CAP_MOV)));
}

float SAVE_Resist_Element_val(Spell_State::ELEMENT_KND e_knd, UNIT_KND unit_knd, bool base_flag);
float SAVE_Resist_Buff_val(Spell_State::BUFF_KND b_knd, UNIT_KND unit_knd, bool base_flag);

// The enemy's override for the key when it has one, else the master's.
template <class EnemyDat>
float ENEMY_Resist_Element_val(Spell_State::ELEMENT_KND e_knd, const EnemyDat& e, bool base_flag) {
    const auto f = stat_rules::enemy_folds(e);
    auto it = e.SP_Resist_element.find(e_knd);
    const float base_val =
        it != e.SP_Resist_element.end() ? it->second : Out_Unit_base_dat(e.Enemy_knd).Resist_element.at(e_knd);
    return stat_rules::resist_element(base_val, f, e_knd, base_flag);
}
template <class EnemyDat>
float ENEMY_Resist_Buff_val(Spell_State::BUFF_KND b_knd, const EnemyDat& e, bool base_flag) {
    const auto f = stat_rules::enemy_folds(e);
    auto it = e.SP_Resist_buff.find(b_knd);
    const float base_val =
        it != e.SP_Resist_buff.end() ? it->second : Out_Unit_base_dat(e.Enemy_knd).Resist_buff.at(b_knd);
    return stat_rules::resist_buff(base_val, f, b_knd, base_flag);
}

// An owned unit when unit_knd is not None, else the enemy record; neither is a checked failure.
template <class EnemyDat>
float get_Resist_Buff_val(Spell_State::BUFF_KND b_knd, UNIT_KND unit_knd, const EnemyDat* e_dat, bool base_flag) {
    if (unit_knd != UNIT_KND::None) return SAVE_Resist_Buff_val(b_knd, unit_knd, base_flag);
    if (!e_dat) throw std::invalid_argument("get_Resist_Buff_val: neither a unit kind nor an enemy record");
    return ENEMY_Resist_Buff_val(b_knd, *e_dat, base_flag);
}

}  // namespace CHAR_DATA_battle
