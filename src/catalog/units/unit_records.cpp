/*
 * Builds the master and player records of battle units and keeps their stored values in range. The
 * master constructor fills every slot and resistance key with a default, so the catalogue fill
 * needs to write only what differs. Both player constructors then look up the finished master
 * record and take its name and spells, which means the catalogue must be filled before a player
 * record is made. The setters of level, tier and disc count limit their input, while
 * restore_private bypasses them.
 */
#include "catalog/units/unit_records.h"

#include "base/numbers.h"
#include "catalog/units/unit_catalog.h"

namespace CHAR_DATA_battle {

namespace {

using GAME_define::SPELL_FRAME;

SpellSlotPtr new_slot(Spell_State::SPELL_KND knd) {
    return std::make_shared<UNIT_SPELL_DAT>(knd);
}

std::uint16_t limited_lv(std::int32_t value, std::uint16_t cap) {
    return base::clamp_to<std::uint16_t>(base::limit<std::int32_t>(value, 1, cap));
}

}  // namespace

Unit_base_dat_T::Unit_base_dat_T() {
    ini_spell_dat.insert_or_assign(SPELL_FRAME::N_ATTACK, new_slot(Spell_State::SPELL_KND::NORMAL_ATTACK_SLASH));
    // These frames get a slot with a value-initialised spell kind instead of no entry, because the
    // player constructors look them up with at() even when the master table names no spell for
    // them.
    for (auto frame : {SPELL_FRAME::FREE_SPELL_01, SPELL_FRAME::FREE_SPELL_02, SPELL_FRAME::FREE_SPELL_03,
                       SPELL_FRAME::FREE_SPELL_04, SPELL_FRAME::BOM, SPELL_FRAME::FLASH_BOM})
        ini_spell_dat.insert_or_assign(frame, new_slot(Spell_State::SPELL_KND{}));
    // Every member gets a zero entry, so the stat functions can use at() for any element or buff
    // without testing for a missing key.
    for (auto e : base::enum_values<Spell_State::ELEMENT_KND>()) Resist_element.insert_or_assign(e, 0.0f);
    for (auto b : base::enum_values<Spell_State::BUFF_KND>()) Resist_buff.insert_or_assign(b, 0.0f);
}

// Both rates are applied in float and the fraction is dropped once, at the end. Truncating after
// the level rate as well would lower some results.
std::int32_t Unit_base_dat_T::scaled(std::int32_t base, std::int32_t LV) const {
    const float by_level = LV_status_rate(LV) * static_cast<float>(base);
    return base::f2i(by_level * RANK_status_rate(rank));
}

// The fraction is lost here, before scaled() applies its rates: 512.9 is stored as 512, and the
// rates then multiply 512. The six setters below do the same.
void Unit_base_dat_T::set_MAX_HP(float v) {
    base_MAX_HP = base::f2i(v);
}
void Unit_base_dat_T::set_MAX_MP(float v) {
    base_MAX_MP = base::f2i(v);
}
void Unit_base_dat_T::set_ATK(float v) {
    base_ATK = base::f2i(v);
}
void Unit_base_dat_T::set_S_ATK(float v) {
    base_S_ATK = base::f2i(v);
}
void Unit_base_dat_T::set_DEF(float v) {
    base_DEF = base::f2i(v);
}
void Unit_base_dat_T::set_S_DEF(float v) {
    base_S_DEF = base::f2i(v);
}
void Unit_base_dat_T::set_SPD(float v) {
    base_SPD = base::f2i(v);
}

// Only the spell kind is taken from each master slot. The record gets slot objects of its own with
// level and experience 0, so a player's progress never reaches the shared master record.
UNIT_DAT_T_0_2_40::UNIT_DAT_T_0_2_40(UNIT_KND unit_knd) : ability_knd(4, Ability_State::ABILITY_KND{}) {
    const auto& master = Out_Unit_base_dat(unit_knd);
    App_knd = Status_knd = Base_knd = unit_knd;
    custom_name = master.root_name_jp;
    get_flag = false;
    // Must precede LV(1), since that setter limits against LV_cap.
    LV_cap = static_cast<std::uint16_t>(UNIT_DAT_battle::LVcap_ini);
    LV(1);
    EXP = 0;
    nature = NATURE_KND::NORMAL;
    // This pass fixes the key order by the enumeration. The list in the second pass puts the free
    // spells before BOM, so on its own it would give a different order.
    for (auto frame : base::enum_values<SPELL_FRAME>()) {
        if (frame == SPELL_FRAME::None) continue;
        Spell_dat.insert_or_assign(static_cast<std::int32_t>(frame), new_slot(Spell_State::SPELL_KND{}));
    }
    // Replacing keeps each key's place, so the order stays 0, 1, 2, 101..104.
    for (auto frame :
         {SPELL_FRAME::N_ATTACK, SPELL_FRAME::FREE_SPELL_01, SPELL_FRAME::FREE_SPELL_02, SPELL_FRAME::FREE_SPELL_03,
          SPELL_FRAME::FREE_SPELL_04, SPELL_FRAME::BOM, SPELL_FRAME::FLASH_BOM})
        Spell_dat.insert_or_assign(static_cast<std::int32_t>(frame),
                                   new_slot(master.ini_spell_dat.at(frame)->spell_knd));
    role_knd = ROLE_KND::ATTACKER;
    TIER(0);
    DISC_NUM(0);
}

// With a cap of 20, 25 is stored as 20 and 0 as 1. To go beyond the old cap, raise LV_cap first.
void UNIT_DAT_T_0_2_40::LV(std::int32_t value) {
    lv = limited_lv(value, LV_cap);
}
void UNIT_DAT_T_0_2_40::TIER(std::int32_t value) {
    tier = static_cast<std::uint8_t>(base::limit<std::int32_t>(value, 0, GAME_define::STATE_CAP_TIER));
}
// The limit comes before the narrowing cast: 70000 becomes 9999, whereas casting first would wrap
// it to 4464.
void UNIT_DAT_T_0_2_40::DISC_NUM(std::int32_t value) {
    disc_num = static_cast<std::uint16_t>(base::limit<std::int32_t>(value, 0, 9999));
}

// This layout keeps plain spell kinds for the four free frames only, so index 0 stands for slot
// 101 and index 3 for slot 104. LV_cap already has its value from the member initialiser when
// LV(1) reads it.
UNIT_DAT_T::UNIT_DAT_T(UNIT_KND unit_knd) : spell_flag(4, true), ability_knd(4, Ability_State::ABILITY_KND{}) {
    const auto& master = Out_Unit_base_dat(unit_knd);
    App_knd = Status_knd = Base_knd = unit_knd;
    custom_name = master.root_name_jp;
    LV(1);
    for (auto frame : {SPELL_FRAME::FREE_SPELL_01, SPELL_FRAME::FREE_SPELL_02, SPELL_FRAME::FREE_SPELL_03,
                       SPELL_FRAME::FREE_SPELL_04})
        spell_knd.push_back(master.ini_spell_dat.at(frame)->spell_knd);
}

void UNIT_DAT_T::LV(std::int32_t value) {
    lv = limited_lv(value, LV_cap);
}
void UNIT_DAT_T::TIER(std::int32_t value) {
    tier = static_cast<std::uint8_t>(base::limit<std::int32_t>(value, 0, GAME_define::STATE_CAP_TIER));
}
void UNIT_DAT_T::DISC_NUM(std::int32_t value) {
    disc_num = static_cast<std::uint16_t>(base::limit<std::int32_t>(value, 0, 9999));
}

}  // namespace CHAR_DATA_battle
