// A battle unit for the rule tests: plain fields, and a log of what the rules asked it to do.
#pragma once
#include <map>
#include <vector>

#include "catalog/spells/battle_unit.h"

struct FakeUnit : Spell_State::BattleUnit {
    float luck = 0;
    // May hold an ordinary resistance or one of the special markers; extra_resist is added only to
    // an ordinary one.
    std::map<Spell_State::BUFF_KND, float> base_resist;
    std::map<Spell_State::BUFF_KND, float> extra_resist;
    std::map<Spell_State::BUFF_KND, Spell_State::Buff_dat> buffs;
    std::vector<Spell_State::SPELL_SP_BUFF_DAT_T> sp_buffs;
    int set_buff_calls = 0;

    CHAR_DATA_battle::UNIT_KND kind = CHAR_DATA_battle::UNIT_KND::None;
    std::uint8_t tier_value = 0;
    bool enemy = false;
    std::int32_t number = 0;
    bool alive = true;
    std::vector<Ability_State::ABILITY_KND> abilities;

    float LUK() const override { return luck; }
    float Resist_Buff(Spell_State::BUFF_KND k) const override {
        auto it = base_resist.find(k);
        return it == base_resist.end() ? 0.0f : it->second;
    }
    // A marker is returned untouched, because adding to it would turn it into an ordinary number
    // and lose the immunity. Otherwise the extra part is added unless only the base is asked for:
    // base 0 and extra 50 give 50, or 0 with base_flag. Kinds not in a map count as 0.
    float Out_Resist_buff_val(Spell_State::BUFF_KND k, bool base_flag) const override {
        float base = Resist_Buff(k);
        if (Spell_State::is_resist_marker(base) || base_flag) return base;
        auto it = extra_resist.find(k);
        return base + (it == extra_resist.end() ? 0.0f : it->second);
    }
    Spell_State::Buff_dat Out_Buff_dat(Spell_State::BUFF_KND k) const override {
        auto it = buffs.find(k);
        return it == buffs.end() ? Spell_State::Buff_dat{} : it->second;
    }
    // Replaces whatever was stored for the kind; values do not stack here.
    void Set_Buff(Spell_State::BUFF_KND k, std::int32_t val, std::int32_t turns) override {
        ++set_buff_calls;
        buffs[k] = {val, turns};
    }
    void Set_SP_Buff(const Spell_State::SPELL_SP_BUFF_DAT_T& s) override { sp_buffs.push_back(s); }
    // Stores an empty buff and keeps the key, which reads the same as a kind that was never set.
    void Delete_Buff(Spell_State::BUFF_KND k) override { buffs[k] = {}; }

    CHAR_DATA_battle::UNIT_KND char_status_knd() const override { return kind; }
    std::uint8_t tier() const override { return tier_value; }
    bool Enemy_flag() const override { return enemy; }
    std::int32_t Unit_num() const override { return number; }
    bool survive_flag() const override { return alive; }
    std::vector<Ability_State::ABILITY_KND> ability_knd() const override { return abilities; }
};
