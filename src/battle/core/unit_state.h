// The persistent description of one unit: kinds, level, raw stats, the factors and addends its buffs put on each
// stat, spell slots, abilities, start band, role, resistances and kill rewards. Battle set-up builds one per friend
// and enemy; the status window builds one for a catalogue unit. A combatant is bound to one and writes its live HP,
// MP and buff fields back into it.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "base/ordered_map.h"
#include "catalog/units/unit_records.h"

class Unit_state_t {
public:
    // Reads the catalogue's name of TSUBAKURA_QZ (empty before the catalogue is filled).
    Unit_state_t();

    CHAR_DATA_battle::UNIT_KND Base_knd = CHAR_DATA_battle::UNIT_KND::TSUBAKURA_QZ;
    CHAR_DATA_battle::UNIT_KND App_knd = CHAR_DATA_battle::UNIT_KND::TSUBAKURA_QZ;
    CHAR_DATA_battle::UNIT_KND Status_knd = CHAR_DATA_battle::UNIT_KND::TSUBAKURA_QZ;
    std::string custom_name;
    glm::ivec2 grid_size{1, 1};
    std::uint16_t LV = 0;
    GAME_define::RANK_KND rank = GAME_define::RANK_KND::D;
    CHAR_DATA_battle::NATURE_KND nature = CHAR_DATA_battle::NATURE_KND::None;
    std::int32_t HP = 2000;
    std::int32_t MAX_HP = 2000;
    std::int32_t MP = 2000;
    std::int32_t MAX_MP = 2000;
    std::int32_t ATK = 500;
    std::int32_t DEF = 500;
    std::int32_t S_ATK = 500;
    std::int32_t S_DEF = 500;
    std::int32_t SPD = 500;
    std::int32_t MOV = 999;
    float CRI = 5;
    float AVD = 5;
    float LUK = 5;
    std::int32_t SPELL_SPD = 0;
    // Written only by the buff recomputation.
    float MAX_HP_buff = 1;
    float MAX_MP_buff = 1;
    float ATK_buff = 1;
    float DEF_buff = 1;
    float S_ATK_buff = 1;
    float S_DEF_buff = 1;
    float SPD_buff = 1;
    std::int32_t CRI_buff = 0;
    std::int32_t AVD_buff = 0;
    std::int32_t LUK_buff = 0;
    std::int32_t MOV_buff = 0;
    std::int32_t SPELL_SPD_buff = 0;
    // Walked in insertion order. A friend's slots are the player's own records.
    CHAR_DATA_battle::FrameSpells Spell_dat;
    CHAR_DATA_battle::AbilityList Ability_knd;
    Ability_State::ABILITY_KND unique_ability = Ability_State::ABILITY_KND::None;
    CHAR_DATA_battle::AbilityList equip_ability;
    CHAR_DATA_battle::POSITION_KND position_knd = CHAR_DATA_battle::POSITION_KND::FRONT;
    CHAR_DATA_battle::ROLE_KND role_knd = CHAR_DATA_battle::ROLE_KND::COMMANDER;
    base::ordered_map<Spell_State::ELEMENT_KND, float> Resist_element;
    base::ordered_map<Spell_State::BUFF_KND, float> Resist_buff;
    std::int32_t Kill_Money = 0;
    std::int32_t Kill_Exp = 0;

    std::uint8_t TIER() const { return tier; }
    void TIER(std::int32_t value);  // 0..4

    std::vector<Spell_State::SPELL_KND> ALL_Spell_list() const;
    // Learned abilities, the unique ability, then every tier list of the status kind's master record.
    std::vector<Ability_State::ABILITY_KND> ALL_Ability_list() const;

private:
    std::uint8_t tier = 0;
};

using UnitStatePtr = std::shared_ptr<Unit_state_t>;
