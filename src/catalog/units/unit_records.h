// Records of battle units: the master record of a kind, the player's record of a kind (current and older layout),
// a spell slot, and the input of the strength rating.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "base/ordered_map.h"
#include "catalog/spells/kinds.h"
#include "catalog/units/unit_kinds.h"
#include "record/common/game_define.h"

namespace CHAR_DATA_battle {

// One spell slot. Each slot is its own object: the battle and the status window share the player's slots.
class UNIT_SPELL_DAT {
public:
    explicit UNIT_SPELL_DAT(Spell_State::SPELL_KND Spell_knd) : spell_knd(Spell_knd) {}

    Spell_State::SPELL_KND spell_knd{};
    bool use_flag = true;
    std::int32_t LV = 0;
    std::int32_t EXP = 0;
};

using SpellSlotPtr = std::shared_ptr<UNIT_SPELL_DAT>;
// Master slots and rating slots, keyed by frame.
using FrameSpells = base::ordered_map<GAME_define::SPELL_FRAME, SpellSlotPtr>;
// The player's slots, keyed by the frame's number (0, 1, 2, 101..104).
using NumberedSpells = base::ordered_map<std::int32_t, SpellSlotPtr>;
using AbilityList = std::vector<Ability_State::ABILITY_KND>;

// The master record of one unit kind, shared by every reader and never changed after the fill.
class Unit_base_dat_T {
public:
    Unit_base_dat_T();

    UNIT_KND Knd = UNIT_KND::None;
    float img_scale = 1.0f;
    float status_scale = 1.0f;
    glm::vec2 Icon_xy{0.0f, 0.0f};
    float Icon_scale = 0.5f;
    std::string root_name_jp = "参照元名前";
    std::string root_name_en = "Root_Name";
    std::string file_name = "FILE_NAME";
    glm::vec2 look_stand{0.0f, 0.0f};
    glm::vec2 Canvas_XY{0.0f, 3.0f};
    glm::ivec2 grid_size{1, 1};
    std::int32_t cost = 100;
    GAME_define::RANK_KND rank = GAME_define::RANK_KND::D;
    RACE_KND race_knd = RACE_KND::None;
    std::vector<OPUS_KND> opus_knd;

    // Scaled by level and rank.
    std::int32_t get_MAX_HP(std::int32_t LV) const { return scaled(base_MAX_HP, LV); }
    std::int32_t get_MAX_MP(std::int32_t LV) const { return scaled(base_MAX_MP, LV); }
    std::int32_t get_ATK(std::int32_t LV) const { return scaled(base_ATK, LV); }
    std::int32_t get_S_ATK(std::int32_t LV) const { return scaled(base_S_ATK, LV); }
    std::int32_t get_DEF(std::int32_t LV) const { return scaled(base_DEF, LV); }
    std::int32_t get_S_DEF(std::int32_t LV) const { return scaled(base_S_DEF, LV); }
    std::int32_t get_SPD(std::int32_t LV) const { return scaled(base_SPD, LV); }
    // Not scaled; the level is ignored.
    float get_CRI(std::int32_t = 0) const { return base_CRI; }
    float get_AVD(std::int32_t = 0) const { return base_AVD; }
    float get_LUK(std::int32_t = 0) const { return base_LUK; }
    std::int32_t get_MOV(std::int32_t = 0) const { return base_MOV; }

    // The scaled stats are stored truncated toward zero.
    void set_MAX_HP(float v);
    void set_MAX_MP(float v);
    void set_ATK(float v);
    void set_S_ATK(float v);
    void set_DEF(float v);
    void set_S_DEF(float v);
    void set_SPD(float v);
    void set_CRI(float v) { base_CRI = v; }
    void set_AVD(float v) { base_AVD = v; }
    void set_LUK(float v) { base_LUK = v; }
    void set_MOV(std::int32_t v) { base_MOV = v; }

    glm::vec3 Attack_XYZ{0.0f, 0.0f, 0.0f};
    std::int32_t Attack_begin_time = 30;
    FrameSpells ini_spell_dat;
    std::uint8_t Need_Bom = 2;
    std::array<Ability_State::ABILITY_KND, 4> Ini_ability{};
    Ability_State::ABILITY_KND unique_ability{};
    Ability_State::ABILITY_KND party_skill{};
    // Every member of the enumeration is a key, None included. 99999, 999999 and 9999999 are markers.
    base::ordered_map<Spell_State::ELEMENT_KND, float> Resist_element;
    base::ordered_map<Spell_State::BUFF_KND, float> Resist_buff;
    UNIT_COST_KND cost_knd = UNIT_COST_KND::NORMAL;
    // List i holds what tier i + 1 grants.
    std::array<AbilityList, 4> Tier_dat;

private:
    std::int32_t scaled(std::int32_t base, std::int32_t LV) const;

    std::int32_t base_MAX_HP = 2000;
    std::int32_t base_MAX_MP = 1000;
    std::int32_t base_ATK = 500;
    std::int32_t base_DEF = 500;
    std::int32_t base_S_ATK = 500;
    std::int32_t base_S_DEF = 500;
    std::int32_t base_SPD = 500;
    float base_CRI = 5.0f;
    float base_AVD = 5.0f;
    float base_LUK = 5.0f;
    std::int32_t base_MOV = 2;
};

// The player's record of one unit kind (current layout). The save file stores every field.
class UNIT_DAT_T_0_2_40 {
public:
    // Reads the kind's master record; a kind without one fails like the catalogue lookup.
    explicit UNIT_DAT_T_0_2_40(UNIT_KND unit_knd);

    UNIT_KND Base_knd = UNIT_KND::None;
    UNIT_KND App_knd = UNIT_KND::None;
    UNIT_KND Status_knd = UNIT_KND::None;
    std::string custom_name;
    bool get_flag = false;

    std::uint16_t LV() const { return lv; }
    // Limited to 1 .. LV_cap as LV_cap stands now.
    void LV(std::int32_t value);

    std::uint16_t LV_cap = static_cast<std::uint16_t>(UNIT_DAT_battle::LVcap_ini);
    std::int32_t EXP = 0;
    NATURE_KND nature = NATURE_KND::NORMAL;
    ROLE_KND role_knd = ROLE_KND::ATTACKER;
    AbilityList ability_knd;
    NumberedSpells Spell_dat;

    std::uint8_t TIER() const { return tier; }
    void TIER(std::int32_t value);  // 0..4
    std::uint16_t DISC_NUM() const { return disc_num; }
    void DISC_NUM(std::int32_t value);  // 0..9999

    // For the save reader: the stored values exactly as the file holds them.
    void restore_private(std::uint16_t stored_lv, std::uint8_t stored_tier, std::uint16_t stored_disc_num) {
        lv = stored_lv;
        tier = stored_tier;
        disc_num = stored_disc_num;
    }

private:
    std::uint16_t lv = 1;
    std::uint8_t tier = 0;
    std::uint16_t disc_num = 0;
};

// The player's record of one unit kind in the layout of older save files; only the save upgrade reads it.
class UNIT_DAT_T {
public:
    explicit UNIT_DAT_T(UNIT_KND unit_knd);

    UNIT_KND Base_knd = UNIT_KND::None;
    UNIT_KND App_knd = UNIT_KND::None;
    UNIT_KND Status_knd = UNIT_KND::None;
    std::string custom_name;
    bool get_flag = false;

    std::uint16_t LV() const { return lv; }
    void LV(std::int32_t value);

    std::uint16_t LV_cap = static_cast<std::uint16_t>(UNIT_DAT_battle::LVcap_ini);
    std::int32_t EXP = 0;
    NATURE_KND nature = NATURE_KND::NORMAL;
    // The free spells, slots 101..104.
    std::vector<Spell_State::SPELL_KND> spell_knd;
    // Slot switches. Readers check the index: files of some versions hold five (0 the normal attack).
    std::vector<bool> spell_flag;
    ROLE_KND role_knd = ROLE_KND::ATTACKER;
    AbilityList ability_knd;

    std::uint8_t TIER() const { return tier; }
    void TIER(std::int32_t value);
    std::uint16_t DISC_NUM() const { return disc_num; }
    void DISC_NUM(std::int32_t value);

    void restore_private(std::uint16_t stored_lv, std::uint8_t stored_tier, std::uint16_t stored_disc_num) {
        lv = stored_lv;
        tier = stored_tier;
        disc_num = stored_disc_num;
    }

private:
    std::uint16_t lv = 1;
    std::uint8_t tier = 0;
    std::uint16_t disc_num = 0;
};

// The input of the strength rating, made anew for each rating.
struct STRENGTH_DAT_T {
    std::int32_t MAX_HP = 1000;
    std::int32_t MAX_MP = 1000;
    std::int32_t ATK = 500;
    std::int32_t DEF = 500;
    std::int32_t S_ATK = 500;
    std::int32_t S_DEF = 500;
    std::int32_t SPD = 500;
    float CRI = 10.0f;
    float AVD = 10.0f;
    float LUK = 10.0f;
    std::int32_t MOV = 1;
    FrameSpells spell_dat;
    AbilityList ability_dat;
};

}  // namespace CHAR_DATA_battle
