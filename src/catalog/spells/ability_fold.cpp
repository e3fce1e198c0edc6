/*
 * Folds a list of ability kinds into one set of modifiers for a given moment of play. The entry
 * points gather kinds from a saved unit, a battle unit or tier lists, and Calc_Ability looks up
 * each record and passes its terms to apply_term, which changes the result or leaves it alone when
 * context or filters do not match. A unit's own abilities and its tier abilities are folded by
 * separate functions, so neither result contains the other. The Check_have_Ability overloads fold
 * nothing: they collect kinds and search them. The catalogue has to be filled first, since
 * Out_Abiity_dat throws otherwise.
 */
#include "catalog/spells/ability_fold.h"

#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"
#include "catalog/spells/spell_totals.h"
#include "catalog/units/player_units.h"

namespace Ability_State {

using CHAR_DATA_battle::UNIT_KND;
using Spell_State::BUFF_KND;

namespace {

bool contains(const auto& list, auto value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Tests the holder of the ability, not its target. A term without an opus passes before any unit
// data is looked up.
bool work_filter(const CALC_DAT_t& term, UNIT_KND holder) {
    if (term.opus_knd == CHAR_DATA_battle::OPUS_KND::None) return true;
    return contains(CHAR_DATA_battle::Out_Unit_base_dat(holder).opus_knd, term.opus_knd);
}

// Element, buff and type filters against one damage source (damage_num given) or the whole spell.
bool spell_filters(const CALC_DAT_t& term, Spell_State::SPELL_KND spell, const std::int32_t* damage_num) {
    using namespace Spell_State;
    // Filters that are set must all match, while one hit in the spell's list is enough for each. A
    // term with FIRE and MAGIC needs both; one with no filter set passes untested.
    if (term.element_knd != ELEMENT_KND::None) {
        auto list = damage_num ? Out_Total_element_knd(spell, *damage_num) : Out_Total_element_knd(spell);
        if (!contains(list, term.element_knd)) return false;
    }
    // buff_knd is a filter only for terms that come through here. For BEGIN_UP, RESIST_BUFF and
    // STATUS_UP it names the stat or effect to change, and those cases do not call this function.
    if (term.buff_knd != BUFF_KND::None) {
        auto list = damage_num ? Out_Total_buff_knd(spell, *damage_num) : Out_Total_buff_knd(spell);
        if (!contains(list, term.buff_knd)) return false;
    }
    if (term.type_knd != TYPE_KND::None) {
        auto list = damage_num ? Out_Total_type_knd(spell, *damage_num) : Out_Total_type_knd(spell);
        if (!contains(list, term.type_knd)) return false;
    }
    return true;
}

// Relies on the numeric order of BUFF_KND: everything from CRI to SPELL_SPD counts as a flat
// amount. An enumerator moved into or out of that range changes both its starting value in the
// result and the operand STATUS_UP reads.
bool is_amount_stat(BUFF_KND knd) {
    const auto v = base::enum_int(knd);
    return v >= base::enum_int(BUFF_KND::CRI) && v <= base::enum_int(BUFF_KND::SPELL_SPD);
}

// A term that does not fit the context returns without touching out, so callers can pass in all
// abilities of a unit and let the context select.
void apply_term(const CALC_DAT_t& term, const Ability_calc_In_dat_T& in, Ability_calc_Out_dat_T& out) {
    const auto context = in.activate_knd;
    // Resistances and stat changes also count on the status view, so that it shows them; MP, move,
    // attack and spell speed terms require NORMAL itself.
    const bool standing = context == ACTIVATE_KND::NORMAL || context == ACTIVATE_KND::STATUS_VIEW;
    switch (term.calc_knd) {
        case CALC_KND::BEGIN_UP:
            if (context != ACTIVATE_KND::TURN_BEGIN || in.now_turn != 1 || !work_filter(term, in.unit_knd)) return;
            // Opening buffs are appended, not merged: two abilities for the same stat leave two
            // entries.
            out.Begin_Buff_val.emplace_back(term.buff_knd, term.int_at(0), term.int_at(1));
            return;
        case CALC_KND::RESIST_ELEMENT:
            if (!standing || !work_filter(term, in.unit_knd)) return;
            out.add_Resist_Element_val.at(term.element_knd) += static_cast<float>(term.int_at(0));
            return;
        case CALC_KND::RESIST_BUFF:
            if (!standing || !work_filter(term, in.unit_knd)) return;
            out.add_Resist_Buff_val.at(term.buff_knd) += term.int_at(0);
            return;
        case CALC_KND::INCREASE_DAMAGE:
        case CALC_KND::DECREASE_DAMAGE: {
            const auto wanted =
                term.calc_knd == CALC_KND::INCREASE_DAMAGE ? ACTIVATE_KND::ATTACK : ACTIVATE_KND::DEFENCE;
            if (context != wanted || !work_filter(term, in.unit_knd)) return;
            // Passing damage_num limits the match to that one damage source of the spell; the MP
            // and spell speed cases pass nullptr and look at the whole spell.
            if (!spell_filters(term, in.spell_knd, &in.damage_num)) return;
            // Rates add up instead of multiplying: 0.1 and 0.2 on the starting 1.0 give 1.3, not
            // 1.32.
            out.Damage_rate = out.Damage_rate + term.float_at(0);
            return;
        }
        case CALC_KND::MP_SAVING:
            // Without a spell there is no cost to reduce and nothing for the filters to look up,
            // so the term is passed over.
            if (context != ACTIVATE_KND::NORMAL || in.spell_knd == Spell_State::SPELL_KND::None) return;
            if (!work_filter(term, in.unit_knd) || !spell_filters(term, in.spell_knd, nullptr)) return;
            out.Saving_MP_rate = out.Saving_MP_rate + term.float_at(0);
            return;
        case CALC_KND::STATUS_UP:
            if (!standing || !work_filter(term, in.unit_knd)) return;
            // Must agree with the starting values set in the result's constructor: an amount grows
            // from 0, a rate from 1.0.
            if (is_amount_stat(term.buff_knd))
                out.add_Status_rate.at(term.buff_knd) += static_cast<float>(term.int_at(0));
            else
                out.add_Status_rate.at(term.buff_knd) += term.float_at(0);
            return;
        case CALC_KND::KILLER_ATTACK:
            if (context != ACTIVATE_KND::ATTACK || !work_filter(term, in.unit_knd)) return;
            // Race and kind are independent filters on the target; a term with neither set applies
            // to any target.
            if (term.race_knd != CHAR_DATA_battle::RACE_KND::None &&
                CHAR_DATA_battle::Out_Unit_base_dat(in.T_unit_knd).race_knd != term.race_knd)
                return;
            if (term.char_knd != UNIT_KND::None && in.T_unit_knd != term.char_knd) return;
            out.Damage_rate = out.Damage_rate + term.float_at(0);
            return;
        case CALC_KND::MOVE_ADD:
            if (context != ACTIVATE_KND::NORMAL || !work_filter(term, in.unit_knd)) return;
            // Extra moves do not stack: +1 and +2 give +2. As the result starts at 0, a negative
            // operand has no effect. Extra attacks below follow the same rule.
            out.add_Move_num = std::max(out.add_Move_num, term.int_at(0));
            return;
        case CALC_KND::ATTACK_ADD:
            if (context != ACTIVATE_KND::NORMAL || !work_filter(term, in.unit_knd)) return;
            out.add_Attack_num = std::max(out.add_Attack_num, term.int_at(0));
            return;
        case CALC_KND::SPELL_SPD_SP:
            if (context != ACTIVATE_KND::NORMAL || in.spell_knd == Spell_State::SPELL_KND::None) return;
            if (!work_filter(term, in.unit_knd) || !spell_filters(term, in.spell_knd, nullptr)) return;
            out.SP_Spell_Spd += term.int_at(0);
            return;
        case CALC_KND::ETC: return;
    }
}

bool tier_num_valid(std::int32_t tier_num) {
    if (tier_num >= -1 && tier_num <= 3) return true;
    // 5 and above is the stated message; 4 and below -1 name no tier list either.
    base::log::error("指定されたDEEPの数は上限値を越えてます");
    return false;
}

}  // namespace

// Takes only the unit's own ability list; tier lists and party skills are added elsewhere. A null
// target becomes UNIT_KND::None, so a term bound to a particular target kind cannot match.
Ability_calc_In_dat_T::Ability_calc_In_dat_T(ACTIVATE_KND Activate_knd, std::int32_t Now_turn,
                                             const Spell_State::BattleUnit& unit,
                                             const Spell_State::BattleUnit* Target_unit,
                                             Spell_State::SPELL_KND Spell_knd, std::int32_t Damage_num)
    : ability_knd(unit.ability_knd()),
      activate_knd(Activate_knd),
      now_turn(Now_turn),
      spell_knd(Spell_knd),
      damage_num(Damage_num),
      unit_knd(unit.char_status_knd()),
      T_unit_knd(Target_unit ? Target_unit->char_status_knd() : UNIT_KND::None),
      Enemy_flag(unit.Enemy_flag()),
      Unit_Num(unit.Unit_num()),
      Tier(unit.tier()) {}

// Sets only the kind. The context stays NORMAL without a spell, and Tier stays 0, so callers read
// the tier from the saved record instead.
Ability_calc_In_dat_T::Ability_calc_In_dat_T(UNIT_KND save_unit_knd) : unit_knd(save_unit_knd) {}

Ability_calc_In_dat_T::Ability_calc_In_dat_T(UNIT_KND enemy_knd, std::int32_t enemy_tier)
    : unit_knd(enemy_knd), Tier(enemy_tier) {}

// Inserts a key for each enumerator up front, because apply_term reaches the entries through at()
// and never inserts.
Ability_calc_Out_dat_T::Ability_calc_Out_dat_T() {
    for (auto e : base::enum_values<Spell_State::ELEMENT_KND>()) add_Resist_Element_val.insert({e, 0.0f});
    for (auto b : base::enum_values<BUFF_KND>()) {
        add_Resist_Buff_val.insert({b, 0});
        // With these starts a 15% rise turns ATK into 1.15, ready to multiply, while +9 turns CRI
        // into 9, ready to add.
        add_Status_rate.insert({b, is_amount_stat(b) ? 0.0f : 1.0f});
    }
}

// A kind listed twice counts twice, and a kind without a record ends the fold with
// std::out_of_range.
Ability_calc_Out_dat_T Calc_Ability(const Ability_calc_In_dat_T& In_dat) {
    Ability_calc_Out_dat_T out;
    for (auto knd : In_dat.ability_knd) {
        const auto record = Out_Abiity_dat(knd);
        for (const auto& term : record->Calc_dat) apply_term(term, In_dat, out);
    }
    // Limits apply after all terms are in, so the order of abilities does not matter. Savings of
    // 0.6 and 0.6 with a surcharge of 0.5 give 0.3; limiting after each term could give 0.5.
    out.Damage_rate = base::limit(out.Damage_rate, 0.0f, 99999.0f);
    out.Saving_MP_rate = base::limit(out.Saving_MP_rate, 0.0f, 99999.0f);
    return out;
}

Ability_calc_Out_dat_T Get_Unit_Ability_SAVE(UNIT_KND unit_knd) {
    Ability_calc_In_dat_T in(unit_knd);
    const auto saved = CHAR_DATA_battle::player_unit(unit_knd);
    // The unique ability comes from Status_knd, the kind whose stats are in use, while the opus
    // filter still tests the kind the unit is saved under.
    if (saved->TIER() >= 3)
        in.ability_knd.push_back(CHAR_DATA_battle::Out_Unit_base_dat(saved->Status_knd).unique_ability);
    for (auto knd : saved->ability_knd) in.ability_knd.push_back(knd);
    return Calc_Ability(in);
}

Ability_calc_Out_dat_T Get_Unit_Ability_BATTLE(ACTIVATE_KND Activate_knd, std::int32_t Now_turn,
                                               const Spell_State::BattleUnit& unit_dat,
                                               const Spell_State::BattleUnit* Target_unit,
                                               Spell_State::SPELL_KND spell_knd, std::int32_t damage_num,
                                               bool battle_flag) {
    Ability_calc_In_dat_T in(Activate_knd, Now_turn, unit_dat, Target_unit, spell_knd, damage_num);
    if (battle_flag) {
        // Allies' party skills count once per granting ally; the holder's own never does.
        for (const auto* ally : Spell_State::side_units(in.Enemy_flag)) {
            // Slots may be null, so that test comes first. Only living allies of tier 4 or more
            // grant their skill, and side_units follows the holder's own side, so enemies support
            // each other in the same way.
            if (!ally || !ally->survive_flag() || ally->Unit_num() == in.Unit_Num || ally->tier() < 4) continue;
            in.ability_knd.push_back(CHAR_DATA_battle::Out_Unit_base_dat(ally->char_status_knd()).party_skill);
        }
    }
    return Calc_Ability(in);
}

Ability_calc_Out_dat_T fold_tiers(Ability_calc_In_dat_T In_dat, UNIT_KND tier_kind, std::int32_t holder_tier,
                                  std::int32_t tier_num) {
    if (!tier_num_valid(tier_num)) return {};
    // Drops abilities the caller's input brought along, so that the result holds tier abilities
    // alone and the holder's own are not counted here.
    In_dat.ability_knd.clear();
    const auto& tiers = CHAR_DATA_battle::Out_Unit_base_dat(tier_kind).Tier_dat;
    if (tier_num == -1) {
        // Holder tier 2 folds lists 0 and 1; tiers above 4 still stop at the fourth list.
        for (std::int32_t i = 0; i < 4; ++i)
            if (i < holder_tier)
                for (auto knd : tiers.at(static_cast<std::size_t>(i))) In_dat.ability_knd.push_back(knd);
    } else {
        // A list asked for by number is folded whatever the holder's tier, even one it has not
        // reached.
        for (auto knd : tiers.at(static_cast<std::size_t>(tier_num))) In_dat.ability_knd.push_back(knd);
    }
    return Calc_Ability(In_dat);
}

Ability_calc_Out_dat_T Get_Unit_Tier_SAVE(UNIT_KND unit_knd, std::int32_t tier_num) {
    // fold_tiers repeats this check, but testing here avoids looking up the saved unit for a
    // number that is refused.
    if (!tier_num_valid(tier_num)) return {};
    const auto saved = CHAR_DATA_battle::player_unit(unit_knd);
    // The tier lists are those of the kind whose stats the unit shows.
    return fold_tiers(Ability_calc_In_dat_T(unit_knd), saved->Status_knd, saved->TIER(), tier_num);
}

Ability_calc_Out_dat_T Get_Unit_Tier_BATTLE(ACTIVATE_KND Activate_knd, std::int32_t Now_turn,
                                            const Spell_State::BattleUnit& unit_dat,
                                            const Spell_State::BattleUnit* Target_unit,
                                            Spell_State::SPELL_KND spell_knd, std::int32_t damage_num,
                                            std::int32_t tier_num) {
    Ability_calc_In_dat_T in(Activate_knd, Now_turn, unit_dat, Target_unit, spell_knd, damage_num);
    // Copied out first because the evaluation order of arguments is unspecified, and reading them
    // beside std::move(in) would depend on what the move leaves behind.
    const auto tier = in.Tier;
    const auto kind = in.unit_knd;
    return fold_tiers(std::move(in), kind, tier, tier_num);
}

// Answers for a saved unit: its own abilities plus the tier lists below its tier, and the unique
// ability from tier 3 only when unique_flag asks for it.
bool Check_have_Ability(ABILITY_KND ability_knd, UNIT_KND base_unit_knd, bool unique_flag) {
    const auto saved = CHAR_DATA_battle::player_unit(base_unit_knd);
    const auto& master = CHAR_DATA_battle::Out_Unit_base_dat(saved->Status_knd);
    std::vector<ABILITY_KND> all;
    if (unique_flag && saved->TIER() >= 3) all.push_back(master.unique_ability);
    for (auto knd : saved->ability_knd) all.push_back(knd);
    for (std::int32_t i = 0; i < 4 && i < saved->TIER(); ++i)
        for (auto knd : master.Tier_dat.at(static_cast<std::size_t>(i))) all.push_back(knd);
    return contains(all, ability_knd);
}

bool Check_have_Ability(ABILITY_KND ability_knd, const Spell_State::BattleUnit& unit, bool party_flag) {
    auto all = unit.ability_knd();
    if (party_flag)
        for (const auto* ally : Spell_State::side_units(unit.Enemy_flag())) {
            // The holder is recognised by address here, so unit should be the object that
            // side_units lists, not a copy.
            if (!ally || ally == &unit || !ally->survive_flag() || ally->tier() < 4) continue;
            for (auto knd : ally->ability_knd()) all.push_back(knd);
        }
    const auto& tiers = CHAR_DATA_battle::Out_Unit_base_dat(unit.char_status_knd()).Tier_dat;
    // Same reach as fold_tiers with -1: tier 3 covers lists 0 to 2.
    for (std::int32_t i = 0; i < 4 && i < unit.tier(); ++i)
        for (auto knd : tiers.at(static_cast<std::size_t>(i))) all.push_back(knd);
    return contains(all, ability_knd);
}

std::vector<std::string> Get_ATTACK_Ability_text(const Spell_State::BattleUnit&, Spell_State::SPELL_KND) {
    return {};
}

std::vector<std::string> Get_DEFENCE_Ability_text(const Spell_State::BattleUnit&, const Spell_State::BattleUnit&,
                                                  Spell_State::SPELL_KND) {
    return {};
}

std::vector<ABILITY_KND> Get_Tier_Ability_Num(std::int32_t) {
    return {};
}

}  // namespace Ability_State
