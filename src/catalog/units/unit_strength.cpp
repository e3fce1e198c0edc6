/*
 * Turns a unit's stats, spell slots and abilities into one integer rating. The Calc_STRENGTH
 * overloads here fill a local STRENGTH_DAT_T from their own source, add the abilities of the tiers
 * reached, and end in the same core. The core weighs the stats first, then adds spells and
 * abilities, and multiplies by certain abilities last, so that order decides the result.
 */
#include "catalog/units/unit_strength.h"

#include "catalog/spells/ability_records.h"
#include "catalog/spells/spell_records.h"
#include "catalog/units/player_units.h"

namespace CHAR_DATA_battle {

namespace strength_rules {

using A = Ability_State::ABILITY_KND;

std::int32_t core(const STRENGTH_DAT_T& S, const FrameSpells& spells, const AbilityList& abilities) {
    const float c = base::limit(((S.CRI * 0.5f) / 100.0f) + 1.0f, 1.0f, 1.5f);
    // Avoidance acts as a divisor on both defences, and the floor of 0.01 keeps it above zero. AVD
    // 50 gives 0.505, so DEF 100 counts as about 198.
    const float v = base::limit(((S.AVD * -0.99f) / 100.0f) + 1.0f, 0.01f, 1.0f);
    const float l = base::limit((S.LUK * 0.005f) + 1.0f, 1.0f, 1.5f);
    const std::int32_t p = S.MAX_MP / 2 + S.MAX_HP / 4;
    const std::int32_t s = S.SPD / 2;
    // MOV 1 is the zero point: MOV 3 adds 280, MOV 0 takes 140 away.
    const std::int32_t m = 140 * S.MOV - 140;
    float sum = c * static_cast<float>(S.ATK);
    sum = sum + static_cast<float>(p);
    sum = sum + c * static_cast<float>(S.S_ATK);
    sum = sum + static_cast<float>(S.DEF) / v;
    sum = sum + static_cast<float>(S.S_DEF) / v;
    sum = sum + static_cast<float>(s);
    sum = sum + static_cast<float>(m);
    // Luck scales the stat sum only; spells and abilities are added afterwards.
    float r = l * sum;
    for (const auto& [frame, slot] : spells) {
        if (slot->spell_knd == Spell_State::SPELL_KND::None) continue;
        const float level = ((static_cast<float>(slot->LV) * 0.5f) / 100.0f) + 1.0f;
        // A spell of rank 3 at LV 10 adds 1.05 * 90 + 60 = 154.5.
        const std::int32_t rank = Spell_State::Out_spell_state(slot->spell_knd).rank;
        r = r + (level * static_cast<float>(rank * 30) + 60.0f);
    }
    for (A knd : abilities) {
        if (static_cast<std::int32_t>(knd) < 2) continue;
        const auto rare = static_cast<std::int32_t>(Ability_State::Out_Abiity_dat(knd)->RARE);
        // RARE 2 gives 120, RARE 0 gives 60, and -1 gives a flat 30.
        r = r + static_cast<float>(rare == -1 ? 30 : rare * 30 + 60);
    }
    // A second pass, so each factor hits the finished sum wherever its ability stands in the list.
    // A repeated ability multiplies again.
    for (A knd : abilities) {
        if (knd == A::MOVE_02) r = r * 1.2f;
        if (knd == A::ATTACK_02) r = r * 1.4f;
        if (knd == A::ACT_02) r = r * 1.75f;
    }
    return base::f2i(r);
}

void append_tier_lists(AbilityList& out, UNIT_KND status_knd, std::int32_t tier) {
    const auto& lists = Out_Unit_base_dat(status_knd).Tier_dat;
    // Tier 2 takes lists 0 and 1; zero or less takes none.
    for (std::int32_t i = 0; i < tier && i < static_cast<std::int32_t>(lists.size()); ++i)
        out.insert(out.end(), lists.at(static_cast<std::size_t>(i)).begin(),
                   lists.at(static_cast<std::size_t>(i)).end());
}

}  // namespace strength_rules

std::int32_t Calc_STRENGTH(const STRENGTH_DAT_T& strength_dat) {
    return strength_rules::core(strength_dat, strength_dat.spell_dat, strength_dat.ability_dat);
}

std::int32_t Calc_STRENGTH(UNIT_KND unit_knd) {
    const auto r = stat_rules::owned(unit_knd);
    STRENGTH_DAT_T s;
    s.MAX_HP = SAVE_HP(unit_knd, false);
    s.MAX_MP = SAVE_MP(unit_knd, false);
    s.ATK = SAVE_ATK(unit_knd, false);
    s.S_ATK = SAVE_S_ATK(unit_knd, false);
    s.DEF = SAVE_DEF(unit_knd, false);
    s.S_DEF = SAVE_S_DEF(unit_knd, false);
    s.SPD = SAVE_SPD(unit_knd, false);
    s.CRI = SAVE_CRI(unit_knd, false);
    s.AVD = SAVE_AVD(unit_knd, false);
    s.LUK = SAVE_LUK(unit_knd, false);
    s.MOV = SAVE_MOV(unit_knd, false);
    for (const auto& [key, slot] : r->Spell_dat)
        s.spell_dat.insert_or_assign(static_cast<GAME_define::SPELL_FRAME>(key), slot);
    s.ability_dat = r->ability_knd;
    // The lists come from Status_knd, which may differ from unit_knd.
    strength_rules::append_tier_lists(s.ability_dat, r->Status_knd, r->TIER());
    return Calc_STRENGTH(s);
}

std::int32_t Calc_STRENGTH(UNIT_KND unit_knd, std::int32_t LV) {
    const auto& m = Out_Unit_base_dat(unit_knd);
    STRENGTH_DAT_T s;
    s.MAX_HP = m.get_MAX_HP(LV);
    s.MAX_MP = m.get_MAX_MP(LV);
    s.ATK = m.get_ATK(LV);
    s.S_ATK = m.get_S_ATK(LV);
    s.DEF = m.get_DEF(LV);
    s.S_DEF = m.get_S_DEF(LV);
    s.SPD = m.get_SPD(LV);
    s.CRI = m.get_CRI();
    s.AVD = m.get_AVD();
    s.LUK = m.get_LUK();
    s.MOV = m.get_MOV();
    s.spell_dat = m.ini_spell_dat;
    // Only tier lists are counted here; the unique ability is not added.
    strength_rules::append_tier_lists(s.ability_dat, unit_knd, 4);
    return Calc_STRENGTH(s);
}

std::int32_t Calc_STRENGTH(const StrengthUnit& u) {
    STRENGTH_DAT_T s;
    s.MAX_HP = u.MAX_HP();
    s.MAX_MP = u.MAX_MP();
    s.ATK = u.ATK();
    s.S_ATK = u.S_ATK();
    s.DEF = u.DEF();
    s.S_DEF = u.S_DEF();
    s.SPD = u.SPD();
    s.CRI = u.CRI();
    s.AVD = u.AVD();
    s.LUK = u.LUK();
    s.MOV = u.MOV();
    for (auto knd : u.ability_knd())
        if (static_cast<std::int32_t>(knd) >= 2) s.ability_dat.push_back(knd);
    strength_rules::append_tier_lists(s.ability_dat, u.char_status_knd(), u.tier());
    // Goes straight to the core with the unit's own spell table, so s.spell_dat stays empty.
    return strength_rules::core(s, u.Spell_dat(), s.ability_dat);
}

}  // namespace CHAR_DATA_battle
