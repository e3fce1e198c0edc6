// The strength rating: one number that sums up a unit's stats, spells and abilities, for the unit list, the status
// window and the stage screens. One core and four front ends, one per kind of holder. Nothing is changed.
#pragma once
#include <cstdint>

#include "catalog/units/unit_stats.h"

namespace CHAR_DATA_battle {

// What the rating reads of a unit on the battle grid (the battle's unit implements it).
class StrengthUnit {
public:
    virtual ~StrengthUnit() = default;
    // The unit's current stats.
    virtual std::int32_t MAX_HP() const = 0;
    virtual std::int32_t MAX_MP() const = 0;
    virtual std::int32_t ATK() const = 0;
    virtual std::int32_t S_ATK() const = 0;
    virtual std::int32_t DEF() const = 0;
    virtual std::int32_t S_DEF() const = 0;
    virtual std::int32_t SPD() const = 0;
    virtual float CRI() const = 0;
    virtual float AVD() const = 0;
    virtual float LUK() const = 0;
    virtual std::int32_t MOV() const = 0;
    // The unit's own spell table, the same object on every call.
    virtual const FrameSpells& Spell_dat() const = 0;
    // Unique ability from tier 3 (else None), learned, then equipped abilities.
    virtual AbilityList ability_knd() const = 0;
    virtual UNIT_KND char_status_knd() const = 0;
    virtual std::uint8_t tier() const = 0;
};

// The core, on stats, spell slots and abilities (in list order; a kind may occur more than once).
std::int32_t Calc_STRENGTH(const STRENGTH_DAT_T& strength_dat);
// The owned unit of that kind: full stats, its slots, its abilities, then its status kind's tier lists below its tier.
std::int32_t Calc_STRENGTH(UNIT_KND unit_knd);
// A kind's master record at a level, as at full tier.
std::int32_t Calc_STRENGTH(UNIT_KND unit_knd, std::int32_t LV);
// A unit on the battle grid or shown by the status window.
std::int32_t Calc_STRENGTH(const StrengthUnit& unit_dat);

namespace strength_rules {

std::int32_t core(const STRENGTH_DAT_T& stats, const FrameSpells& spells, const AbilityList& abilities);
void append_tier_lists(AbilityList& out, UNIT_KND status_knd, std::int32_t tier);

inline const UNIT_SPELL_DAT& slot_of(const UNIT_SPELL_DAT& s) {
    return s;
}
inline const UNIT_SPELL_DAT& slot_of(const SpellSlotPtr& s) {
    return *s;
}

}  // namespace strength_rules

// A stage enemy record: overrides (or the master at the record's level) without folds or limits, the master's
// spells with the record's slots over them, the record's abilities, then the master's tier lists below its tier.
template <class EnemyDat>
requires requires(const EnemyDat& e) {
    e.Enemy_knd;
}
std::int32_t Calc_STRENGTH(const EnemyDat& enemy_dat) {
    const auto& m = Out_Unit_base_dat(enemy_dat.Enemy_knd);
    const std::int32_t lv = enemy_dat.LV;
    auto pick = [](std::int32_t sp, std::int32_t master) { return sp == -1 ? master : sp; };
    auto pickf = [](float sp, float master) { return sp == -1.0f ? master : sp; };
    STRENGTH_DAT_T s;
    s.MAX_HP = pick(enemy_dat.SP_MAX_HP, m.get_MAX_HP(lv));
    s.MAX_MP = pick(enemy_dat.SP_MAX_MP, m.get_MAX_MP(lv));
    s.ATK = pick(enemy_dat.SP_ATK, m.get_ATK(lv));
    s.S_ATK = pick(enemy_dat.SP_S_ATK, m.get_S_ATK(lv));
    s.DEF = pick(enemy_dat.SP_DEF, m.get_DEF(lv));
    s.S_DEF = pick(enemy_dat.SP_S_DEF, m.get_S_DEF(lv));
    s.SPD = pick(enemy_dat.SP_SPD, m.get_SPD(lv));
    s.CRI = pickf(enemy_dat.SP_CRI, m.get_CRI());
    s.AVD = pickf(enemy_dat.SP_AVD, m.get_AVD());
    s.LUK = pickf(enemy_dat.SP_LUK, m.get_LUK());
    s.MOV = pick(enemy_dat.SP_MOV, m.get_MOV());
    // Works on its own dictionary; the stage's and the master's records stay as they are.
    FrameSpells spells = m.ini_spell_dat;
    for (const auto& [frame, entry] : enemy_dat.SP_spell) {
        const auto& slot = strength_rules::slot_of(entry);
        auto own = std::make_shared<UNIT_SPELL_DAT>(slot);
        if (slot.spell_knd == Spell_State::SPELL_KND::Nothing) own->spell_knd = m.ini_spell_dat.at(frame)->spell_knd;
        spells.insert_or_assign(frame, own);
    }
    for (const auto& [slot_num, knd] : enemy_dat.SP_ability_knd) s.ability_dat.push_back(knd);
    strength_rules::append_tier_lists(s.ability_dat, enemy_dat.Enemy_knd, enemy_dat.Tier);
    return strength_rules::core(s, spells, s.ability_dat);
}

}  // namespace CHAR_DATA_battle
