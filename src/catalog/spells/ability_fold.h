// Folding a unit's abilities, or the abilities its tiers grant, into one set of modifiers for a context.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "catalog/spells/ability_records.h"
#include "catalog/spells/battle_unit.h"
#include "catalog/units/unit_catalog.h"

namespace Ability_State {

struct Ability_calc_In_dat_T {
    std::vector<ABILITY_KND> ability_knd{};
    ACTIVATE_KND activate_knd = ACTIVATE_KND::NORMAL;
    std::int32_t now_turn = 0;
    Spell_State::SPELL_KND spell_knd = Spell_State::SPELL_KND::None;
    std::int32_t damage_num = 0;
    CHAR_DATA_battle::UNIT_KND unit_knd = CHAR_DATA_battle::UNIT_KND::None;
    CHAR_DATA_battle::UNIT_KND T_unit_knd = CHAR_DATA_battle::UNIT_KND::None;
    bool Enemy_flag = false;
    std::int32_t Unit_Num = -1;
    std::int32_t Tier = 0;

    Ability_calc_In_dat_T() = default;
    // A battle unit: its status kind, side, number, tier and abilities; the target's kind when given.
    Ability_calc_In_dat_T(ACTIVATE_KND Activate_knd, std::int32_t Now_turn, const Spell_State::BattleUnit& unit,
                          const Spell_State::BattleUnit* Target_unit, Spell_State::SPELL_KND Spell_knd,
                          std::int32_t Damage_num);
    // An owned unit, by the kind it is saved under.
    explicit Ability_calc_In_dat_T(CHAR_DATA_battle::UNIT_KND save_unit_knd);
    // A stage enemy: its kind and tier.
    Ability_calc_In_dat_T(CHAR_DATA_battle::UNIT_KND enemy_knd, std::int32_t enemy_tier);
};

// An opening buff: handed to the battle's Set_Buff when turn 1 begins.
struct BUFF_DAT_t {
    BUFF_DAT_t(Spell_State::BUFF_KND knd, std::int32_t Val, std::int32_t Time) : buff_knd(knd), val(Val), time(Time) {}
    Spell_State::BUFF_KND buff_knd;
    std::int32_t val;
    std::int32_t time;
};

struct Ability_calc_Out_dat_T {
    Ability_calc_Out_dat_T();

    float Damage_rate = 1.0f;
    std::int32_t add_Move_num = 0;
    std::int32_t add_Attack_num = 0;
    std::int32_t SP_Spell_Spd = 0;
    std::vector<BUFF_DAT_t> Begin_Buff_val{};
    base::ordered_map<Spell_State::ELEMENT_KND, float> add_Resist_Element_val{};
    base::ordered_map<Spell_State::BUFF_KND, std::int32_t> add_Resist_Buff_val{};
    float Saving_MP_rate = 1.0f;
    // Multipliers for HP..SPD, amounts for CRI, AVD, LUK, MOV and SPELL_SPD.
    base::ordered_map<Spell_State::BUFF_KND, float> add_Status_rate{};
};

Ability_calc_Out_dat_T Calc_Ability(const Ability_calc_In_dat_T& In_dat);

Ability_calc_Out_dat_T Get_Unit_Ability_SAVE(CHAR_DATA_battle::UNIT_KND unit_knd);
Ability_calc_Out_dat_T Get_Unit_Ability_BATTLE(ACTIVATE_KND Activate_knd, std::int32_t Now_turn,
                                               const Spell_State::BattleUnit& unit_dat,
                                               const Spell_State::BattleUnit* Target_unit,
                                               Spell_State::SPELL_KND spell_knd, std::int32_t damage_num,
                                               bool battle_flag);

// tier_num -1 folds every tier list below the holder's tier, 0..3 that one list. Anything else is logged and gives
// the default result.
Ability_calc_Out_dat_T Get_Unit_Tier_SAVE(CHAR_DATA_battle::UNIT_KND unit_knd, std::int32_t tier_num);
Ability_calc_Out_dat_T Get_Unit_Tier_BATTLE(ACTIVATE_KND Activate_knd, std::int32_t Now_turn,
                                            const Spell_State::BattleUnit& unit_dat,
                                            const Spell_State::BattleUnit* Target_unit,
                                            Spell_State::SPELL_KND spell_knd, std::int32_t damage_num,
                                            std::int32_t tier_num);

// The tier fold of any holder: the tier lists of tier_kind's master below holder_tier (or list tier_num).
Ability_calc_Out_dat_T fold_tiers(Ability_calc_In_dat_T In_dat, CHAR_DATA_battle::UNIT_KND tier_kind,
                                  std::int32_t holder_tier, std::int32_t tier_num);

// An enemy record's abilities: the master's unique ability from tier 3, then its own ability settings in order.
template <class EnemyDat>
Ability_calc_Out_dat_T Get_Unit_Ability_STAGE(const EnemyDat& e_dat, bool /*battle_flag*/) {
    Ability_calc_In_dat_T in(e_dat.Enemy_knd, static_cast<std::int32_t>(e_dat.Tier));
    if (in.Tier >= 3) in.ability_knd.push_back(CHAR_DATA_battle::Out_Unit_base_dat(e_dat.Enemy_knd).unique_ability);
    for (const auto& slot : e_dat.SP_ability_knd) in.ability_knd.push_back(slot.second);
    return Calc_Ability(in);
}

template <class EnemyDat>
Ability_calc_Out_dat_T Get_Unit_Tier_STAGE(const EnemyDat& e_dat, std::int32_t tier_num) {
    const auto tier = static_cast<std::int32_t>(e_dat.Tier);
    return fold_tiers(Ability_calc_In_dat_T(e_dat.Enemy_knd, tier), e_dat.Enemy_knd, tier, tier_num);
}

bool Check_have_Ability(ABILITY_KND ability_knd, CHAR_DATA_battle::UNIT_KND base_unit_knd, bool unique_flag);
bool Check_have_Ability(ABILITY_KND ability_knd, const Spell_State::BattleUnit& unit, bool party_flag);

// No ability caption is shown in battle; these stay empty.
std::vector<std::string> Get_ATTACK_Ability_text(const Spell_State::BattleUnit& A_unit,
                                                 Spell_State::SPELL_KND spell_knd);
std::vector<std::string> Get_DEFENCE_Ability_text(const Spell_State::BattleUnit& A_unit,
                                                  const Spell_State::BattleUnit& D_unit,
                                                  Spell_State::SPELL_KND spell_knd);
std::vector<ABILITY_KND> Get_Tier_Ability_Num(std::int32_t tier_num);

}  // namespace Ability_State
