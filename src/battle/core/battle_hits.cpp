// Hits, damage and the statuses that act at a unit's turn start.
#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/numbers.h"
#include "base/random.h"
#include "battle/core/battle.h"
#include "battle/core/battle_sounds.h"
#include "battle/core/ranges.h"
#include "catalog/spells/spell_records.h"

using Spell_State::BUFF_KND;
using Spell_State::DEPEND_STATE;
using Spell_State::SPELL_KND;
using ACT = Unit::UNIT_ACTION_KND;
using IMG = Unit::UNIT_IMG;
using FRAME = GAME_define::SPELL_FRAME;

namespace {

std::int32_t roll100() {
    return base::rng::range(0, 100);
}

bool in_list(const std::vector<Unit*>& list, const Unit* u) {
    return std::find(list.begin(), list.end(), u) != list.end();
}

std::int32_t hit_sound(Spell_State::TYPE_KND t) {
    using T = Spell_State::TYPE_KND;
    switch (t) {
        case T::STRIKE: return battle_se::BATTLE_DAMAGE_STRIKE_01;
        case T::SLASH: return battle_se::BATTLE_DAMAGE_SLASH_01;
        case T::SHOT: return battle_se::BATTLE_DAMAGE_SHOT_01;
        case T::MAGIC: return battle_se::BATTLE_DAMAGE_MAGIC_01;
        case T::SCIENCE: return battle_se::BATTLE_DAMAGE_SCIENCE_01;
        case T::TRICK: return battle_se::BATTLE_DAMAGE_TRICK_01;
        default: return -1;
    }
}

}  // namespace

float GameManager_BATTLE::Attack_Ability_rate(const Unit& A, const Unit& D, SPELL_KND S, std::int32_t n) const {
    const auto a =
        Ability_State::Get_Unit_Ability_BATTLE(Ability_State::ACTIVATE_KND::ATTACK, Turn_now_num, A, &D, S, n, true);
    const auto t =
        Ability_State::Get_Unit_Tier_BATTLE(Ability_State::ACTIVATE_KND::ATTACK, Turn_now_num, A, &D, S, n, -1);
    return a.Damage_rate * t.Damage_rate;
}

// The roles are swapped against the attack rate: D is the unit asked and A its opponent.
// Calc_Damage uses this factor only for negative rates, so a defender's abilities do not alter
// healing.
float GameManager_BATTLE::Defence_Ability_rate(const Unit& A, const Unit& D, SPELL_KND S, std::int32_t n) const {
    const auto a =
        Ability_State::Get_Unit_Ability_BATTLE(Ability_State::ACTIVATE_KND::DEFENCE, Turn_now_num, D, &A, S, n, true);
    const auto t =
        Ability_State::Get_Unit_Tier_BATTLE(Ability_State::ACTIVATE_KND::DEFENCE, Turn_now_num, D, &A, S, n, -1);
    return a.Damage_rate * t.Damage_rate;
}

// Gives a percentage that Calc_Damage divides by 100. The target's resistances to the entry's
// elements are added up and taken off element_rate: 100 with resistances of 30 and 20 leaves 50,
// half damage. A negative resistance raises the result, and the floor of 0 keeps a strong one from
// turning damage into healing. An entry without elements returns its rate untouched.
float GameManager_BATTLE::Resist_val_calc(const Unit& T, SPELL_KND S, std::int32_t n) const {
    const auto& D = Spell_State::Out_spell_state(S).damage_dat.at(static_cast<std::size_t>(n));
    if (D.element_knd.empty()) return D.element_rate;
    float sum = 0;
    for (auto e : D.element_knd) sum += T.Out_Resist_element_val(e, false);
    return base::limit(D.element_rate - sum, 0.0f, 9'999'999.0f);
}

// Damage is negative and healing positive, from the spell's rate through to the result. Besides
// returning the value it writes A.CRITICAL_flag, which Enter_Damage reads afterwards for effects,
// words and sounds. With CRI_calc_flag false no roll is made and the flag is used as it stands on
// entry.
GameManager_BATTLE::Damage_DAT GameManager_BATTLE::Calc_Damage(Unit& A, const Unit& T, FRAME slot, std::int32_t n,
                                                               bool CRI_calc_flag) {
    const SPELL_KND S = A.spell_in(slot);
    const auto& rec = Spell_State::Out_spell_state(S);
    const auto& D = rec.damage_dat.at(static_cast<std::size_t>(n));
    // Level scales the base rate linearly: a rate of -2 with damage_inc 0.1 at level 3 becomes -2
    // * 1.3 = -2.6.
    const float rate = D.rate * (rec.LV_dat.damage_inc * static_cast<float>(A.spell_level(slot)) + 1.0f);
    float P = 0, Q = 0;
    for (DEPEND_STATE dep : D.depend_state) {
        // ATK against DEF is the pair for a state the switch does not name. An entry with several
        // states sums their pairs, so both attack and guard grow with each one.
        std::int32_t a = A.st.ATK, t = T.st.DEF;
        switch (dep) {
            case DEPEND_STATE::S_ATK: a = A.st.S_ATK, t = T.st.S_DEF; break;
            case DEPEND_STATE::DEF: a = A.st.DEF, t = T.st.DEF; break;
            case DEPEND_STATE::S_DEF: a = A.st.S_DEF, t = T.st.S_DEF; break;
            case DEPEND_STATE::SPD: a = A.st.SPD, t = T.st.SPD; break;
            default: break;
        }
        P += static_cast<float>(a);
        Q += static_cast<float>(t);
    }
    float ab = Attack_Ability_rate(A, T, S, n);
    if (rate < 0) ab = ab * Defence_Ability_rate(A, T, S, n);
    if (CRI_calc_flag && !GAME_define::NON_LUCK_FLAG) {
        // A luck lead of 50 multiplies CRI by 1.5, so a CRI of 20 is compared with the roll as 30.
        // The factor stays between 0.5 and 2 however far apart the two units are.
        const float c = base::limit((A.st.LUK - T.st.LUK) / 100.0f + 1.0f, 0.5f, 2.0f);
        A.CRITICAL_flag = c * A.st.CRI > static_cast<float>(roll100());
    }
    const bool k = A.CRITICAL_flag;
    const float attack = P * 0.9f * (k ? 1.3f : 1.0f);
    const float guard = (rec.AP_flag ? 0.0f : Q * 0.4f) * (k ? 0.75f : 1.0f);
    // With P 100, Q 50, rate -1 and ab 1, attack is 90 and guard 20, giving -70. A critical makes
    // them 117 and 15, giving -102. A guard larger than the attack flips the sign, which the steps
    // below have to catch.
    const float hf = ab * (rate * (attack - guard));
    double h = hf;
    float regist = 100;
    if (rate < 0) {
        regist = Resist_val_calc(T, S, n);
        h = h * static_cast<double>(regist / 100.0f);
    }
    // From the resistance on the sum is a double, and so is the freeze factor: 1.3 times is 1.3 times.
    if (const std::int32_t v = T.buff(BUFF_KND::FREEZE).val; v < 0) h = h * (1.0 + 0.1 * std::abs(v));
    // Placed after resistance and freeze so that it replaces the finished sum instead of being
    // scaled by them. A critical hit gets past it.
    if (T.Search_Ability(Ability_State::ABILITY_KND::ONE_DAMAGE) && !k) h = -1;
    // A damaging spell whose guard outweighs its attack arrives here as a positive value. It
    // becomes a graze between -2 and 0 rather than healing the target, and it loses its critical
    // mark so that no critical word or pitch follows.
    if (rate < 0 && h >= 0) {
        A.CRITICAL_flag = false;
        h = base::rng::range(-2.0f, 0.0f);
    }
    // A zero rate marks an entry that changes no HP, and a healing entry must not end up hurting
    // its target.
    if (rate == 0 || (rate > 0 && h < 0)) h = 0;
    constexpr double CAP = BATTLE_DATA::DAMAGE_CAP;
    // The limit comes before the conversion so that f2i receives a bounded number. The second
    // limit, on the integer, also holds the sign that belongs to the rate.
    h = base::limit(h, -CAP, CAP);
    std::int32_t v = base::f2i(h);
    v = rate < 0 ? base::limit(v, -BATTLE_DATA::DAMAGE_CAP, 0) : base::limit(v, 0, BATTLE_DATA::DAMAGE_CAP);
    return {v, regist};
}

void GameManager_BATTLE::Set_Attack_Ability_text(Unit& A, SPELL_KND S) {
    for (const auto& text : Ability_State::Get_ATTACK_Ability_text(A, S)) A.Add_Action_text(text, 1, 0.75f);
}

void GameManager_BATTLE::Set_Defence_Ability_text(const Unit& A, Unit& D, SPELL_KND S) {
    for (const auto& text : Ability_State::Get_DEFENCE_Ability_text(A, D, S)) D.Add_Action_text(text, 1, 0.75f);
}

// Lists the units a spell would reach if aimed at a cell, without changing anything. Only damage
// entry 0 is measured and shields are not considered, so the units that Enter_Hit_Spell finally
// damages can differ.
std::vector<Unit*> GameManager_BATTLE::Spell_hit_list(const Unit& A, SPELL_KND spell, Cell aim) const {
    const auto& rec = Spell_State::Out_spell_state(spell);
    std::vector<Unit*> out;
    for (Unit* u : roster_.ALL_Batlle_Unit()) {
        if (!u->Can_Target_flag(rec.Revival_flag)) continue;
        const bool same_side = u->Enemy_flag() == A.Enemy_flag();
        if (rec.friendly_flag != same_side) continue;
        // The emptiness test comes first because a spell without damage entries has no entry 0 to
        // measure.
        if (rec.ALL_RANGE_flag ||
            (!rec.damage_dat.empty() && battle_range::Check_Spell_Hit(spell, 0, aim, u->Move_Grid_XY, A.Enemy_flag())))
            out.push_back(u);
    }
    return out;
}

// Resolves damage entry n against the cell already stored in A.Attack_Grid_XY, so that cell must
// be set beforehand. Each unit found is passed to Enter_Damage separately.
void GameManager_BATTLE::Enter_Hit_Spell(FRAME slot, std::int32_t n, Unit& A) {
    const SPELL_KND S = A.spell_in(slot);
    const auto& rec = Spell_State::Out_spell_state(S);
    const auto all = roster_.ALL_Batlle_Unit();
    for (Unit* T : all) {
        if (!T->Can_Target_flag(rec.Revival_flag)) continue;
        const bool same_side = T->Enemy_flag() == A.Enemy_flag();
        if (rec.friendly_flag != same_side) continue;
        if (!battle_range::Check_Spell_Hit(S, n, A.Attack_Grid_XY, T->Move_Grid_XY, A.Enemy_flag())) continue;
        Unit* taker = T;
        // Against a hostile spell, a shield bearer on the target's side whose range covers the
        // target takes the hit instead. The search does not stop at the first match, so the last
        // bearer in the list wins. A bearer covering two struck allies is damaged once for each of
        // them.
        if (!rec.friendly_flag) {
            for (Unit* B : all) {
                // A fallen or escaped bearer guards nobody.
                if (!B->Can_Target_flag(false)) continue;
                auto it = B->SP_BUFF_list.find(Spell_State::SP_BUFF_KND::SHIELD);
                if (it == B->SP_BUFF_list.end() || B->Enemy_flag() != T->Enemy_flag()) continue;
                if (battle_range::Judge_Range_Hit(it->second.override_range_knd, B->Grid_XY, T->Grid_XY,
                                                  B->Enemy_flag()))
                    taker = B;
            }
        }
        Enter_Damage(slot, n, A, *taker, rec.MAX_HP_flag, rec.damage_dat.size() > 1);
    }
}

// Carries one hit through in a fixed order: evasion, revival, damage sum, flash counter, HP and
// death, statuses, then display. An evaded hit returns before anything on the target changes, so
// its statuses are skipped too.
void GameManager_BATTLE::Enter_Damage(FRAME slot, std::int32_t n, Unit& A, Unit& T, bool MAX_HP_flag,
                                      bool damage_eff_random) {
    const SPELL_KND S = A.spell_in(slot);
    const auto& rec = Spell_State::Out_spell_state(S);
    const auto& D = rec.damage_dat.at(static_cast<std::size_t>(n));
    if (!rec.Hiting_flag && T.Action_knd != ACT::FLASH && !GAME_define::NON_LUCK_FLAG) {
        // An AVD of 20 with a luck lead of 50 gives 30, and a blindness of -2 on the attacker adds
        // 20, making 50. The cap of 90 leaves even the most evasive target open to some rolls.
        float e = T.st.AVD * base::limit((T.st.LUK - A.st.LUK) / 100.0f + 1.0f, 0.5f, 2.0f);
        if (const std::int32_t v = A.buff(BUFF_KND::BLIND).val; v < 0) e += static_cast<float>(10 * std::abs(v));
        e = base::limit(e, 0.0f, 90.0f);
        if (e > static_cast<float>(roll100())) {
            view_->miss_word(T.marker_point() + glm::vec3(0, 3, 0));
            view_->play_sound(battle_se::BATTLE_AVOID, -1, 1);
            return;
        }
    }
    // Revival comes before the damage sum and Add_Damage, so the spell's healing lands on a unit
    // that already counts as surviving. The grid events are refreshed because the unit occupies
    // its cell again.
    if (rec.Revival_flag) {
        T.SURVIVE_flag(true);
        // A revived unit stands again; its death pose must not stay its action.
        if (T.Action_knd == ACT::DEATH) T.Change_Action_Knd(ACT::STANBY);
        Refresh_ALL_Grid_Event();
    }
    Damage_DAT R = Calc_Damage(A, T, slot, n, true);
    Set_Defence_Ability_text(A, T, S);

    // A unit in the flash stance answers a hit from the other side with its own flash spell. A
    // homing spell aims at the attacker and a friendly one stays on the unit's own cell, and both
    // answer without a range test. Any other needs the attacker inside at least one of its damage
    // areas.
    if (T.Action_knd == ACT::FLASH && A.Enemy_flag() != T.Enemy_flag()) {
        const SPELL_KND F = T.flash_knd();
        const auto& frec = Spell_State::Out_spell_state(F);
        bool counter = true;
        Cell aim = T.Grid_XY;
        if (frec.horming_flag) {
            T.horming_unit = &A;
            aim = A.Grid_XY;
        } else if (!frec.friendly_flag) {
            counter = false;
            for (std::size_t i = 0; i < frec.damage_dat.size() && !counter; ++i)
                counter = battle_range::Check_Spell_Hit(F, static_cast<std::int32_t>(i), T.Grid_XY, A.Move_Grid_XY,
                                                        T.Enemy_flag());
        }
        if (counter) {
            T.Attack_Grid_XY = aim;
            // The counter turn goes directly after the unit now acting: with battle_unit_now_num
            // at 2 it is inserted at index 3. The bounds keep the iterator within the list.
            // Further hits while flash_flag is set still get the reduction below but add no second
            // turn.
            if (!T.flash_flag) {
                const auto at = static_cast<std::ptrdiff_t>(std::min<std::size_t>(
                    static_cast<std::size_t>(std::max(0, battle_unit_now_num + 1)), Battle_unit.size()));
                Battle_unit.insert(Battle_unit.begin() + at, &T);
            }
            // A regist_rate of 0.3 plus 0.05 per level at level 4 adds up to 0.5, so a hit of -200
            // becomes -100. This must precede Add_Damage, which applies the reduced value.
            const float keep = 1.0f - (frec.regist_rate +
                                       frec.LV_dat.regist_rate * static_cast<float>(T.spell_level(FRAME::FLASH_BOM)));
            R.damage_val = base::f2i(keep * static_cast<float>(R.damage_val));
            T.flash_flag = true;
            T.Set_Action_text("フラッシュボム", 1, 1);
            view_->effect_on_unit(Effect_dat::EFFECT_KND::FLASH_BOM, T);
        }
    }
    T.Add_Damage(R.damage_val, MAX_HP_flag, static_cast<std::int32_t>(rec.damage_dat.size()));
    if (T.st.HP <= 0) {
        // A spell can strike the same unit several times. The list test keeps a fallen unit from
        // being queued twice or having its death action started again.
        if (!in_list(death_unit_list, &T)) {
            death_unit_list.push_back(&T);
            T.Change_Action_Knd(ACT::DEATH);
        }
    } else if (R.damage_val < 0) {
        T.Set_Unit_Img(IMG::DAMAGE);
    }
    bool wake = false;
    // Waking is decided before the buffs below run, so a sleep put on by this very hit cannot be
    // woken by it. A sleep of -3 needs 20 or more: a roll of 14 fails at equal luck but reaches 21
    // with a luck lead of 50. A sleep of -1 needs 0 and so ends at once.
    if (const std::int32_t v = T.buff(BUFF_KND::SLEEP).val; v < 0) {
        const float w = base::limit((T.st.LUK - A.st.LUK) / 100.0f + 1.0f, 1.0f, 2.0f);
        wake =
            base::limit(w * static_cast<float>(roll100()), 0.0f, 100.0f) >= static_cast<float>(10 * std::abs(v) - 10);
    }
    for (const auto& e : D.SP_Effects) {
        // An entry without a function counts as failed. The miss word appears only if HP did not
        // change either, since a hit that did damage has plainly landed.
        const bool ok = e.function ? e.function(&A, T, e, A.CRITICAL_flag) : false;
        if (!ok && R.damage_val == 0) view_->miss_word(T.marker_point() + glm::vec3(0, 2, 0));
    }
    for (const auto& b : D.SP_Buff) {
        const bool ok = b.function ? b.function(&A, T, b, A.CRITICAL_flag) : false;
        if (!ok && R.damage_val == 0) view_->miss_word(T.marker_point() + glm::vec3(0, 2, 0));
    }
    if (wake) {
        T.Delete_Buff(BUFF_KND::SLEEP);
        T.Set_Action_text("起きた！", 1, 1);
    }
    if (D.rate != 0) {
        glm::vec3 pos = T.marker_point();
        if (damage_eff_random) {
            pos.x += base::rng::range(-2.0f, 2.0f);
            pos.y += base::rng::range(0.0f, 4.0f);
        }
        view_->damage_number(R.damage_val, pos, T.index, R.regist_val, MAX_HP_flag);
    }
    if (R.damage_val != 0) view_->portrait_damage(T, R.damage_val, MAX_HP_flag);
    // Full resistance outranks the critical word, so only one of the two is shown. Healing entries
    // carry a resistance value of 100 and never reach the first branch.
    if (R.regist_val <= 0 && !D.element_knd.empty())
        view_->no_damage_word(T.marker_point() + glm::vec3(0, 1, 0));
    else if (A.CRITICAL_flag && D.rate != 0)
        view_->critical_word(T.marker_point() + glm::vec3(0, 1, 0));
    if (R.damage_val < 0 && rec.HitSE_flag)
        for (auto t : D.type_knd) {
            const float pitch = A.CRITICAL_flag ? 1.5f : base::rng::range(0.75f, 1.25f);
            if (const std::int32_t se = hit_sound(t); se >= 0) view_->play_sound(se, -1, pitch);
        }
}

// --- Statuses ---

void GameManager_BATTLE::Judge_Buff() {
    // Collects the statuses that act this turn, for Calc_Begin_Buff to work off. It has to run
    // first, because it also resets the counter that function leaves at 1 when it finishes.
    // Without a unit in turn the list stays empty and that phase ends at its first call.
    Buff_calc_list.clear();
    Buff_calc_cnt = 0;
    Unit* u = Now_Battle_unit();
    if (!u) return;
    const float m = base::limit(u->st.LUK / 100.0f + 1.0f, 1.0f, 2.0f);
    // Any non-zero status in this range may enter the list, but Calc_Begin_Buff picks only those
    // in its priority table and drops the rest at the end.
    for (std::int32_t i = 1; i <= 21; ++i) {
        const auto k = static_cast<BUFF_KND>(i);
        const std::int32_t v = u->buff(k).val;
        if (k == BUFF_KND::PARALYSIS || k == BUFF_KND::CONFUSION) {
            if (v == 0) continue;
            // Luck works against the status by raising the roll. For a strength of -3 the limit is
            // 30: a roll of 24 triggers it at LUK 0, but at LUK 50 the roll counts as 36 and the
            // unit acts freely. From a strength of 10 upward it always triggers.
            const float r = base::limit(m * static_cast<float>(roll100()), 0.0f, 100.0f);
            if (r <= static_cast<float>(10 * std::abs(v))) Buff_calc_list.push_back(k);
        } else if (k == BUFF_KND::DEATH) {
            // Death goes by its own flag, so a death status with a non-zero value alone does
            // nothing here.
            if (u->Buff_Death_flag) Buff_calc_list.push_back(k);
        } else if (v != 0) {
            Buff_calc_list.push_back(k);
        }
    }
}

// Called repeatedly until it returns true. Each status takes 45 calls: it acts on the first and is
// removed on the last. Two statuses therefore use 90 calls, and the 91st reports that nothing is
// left.
bool GameManager_BATTLE::Calc_Begin_Buff() {
    ++Buff_calc_cnt;
    static constexpr BUFF_KND priority[] = {BUFF_KND::DEATH,     BUFF_KND::POISON,   BUFF_KND::ONFIRE,
                                            BUFF_KND::FREEZE,    BUFF_KND::SLEEP,    BUFF_KND::WINCE,
                                            BUFF_KND::PARALYSIS, BUFF_KND::CONFUSION};
    // The search walks the priority table, not the collected list, so the table's order decides
    // which status acts next.
    auto found =
        std::find_first_of(std::begin(priority), std::end(priority), Buff_calc_list.begin(), Buff_calc_list.end());
    Unit* u = Now_Battle_unit();
    if (found == std::end(priority) || !u) {
        Buff_calc_list.clear();
        return true;
    }
    const BUFF_KND k = *found;
    if (Buff_calc_cnt == 1) {
        const std::int32_t v = std::abs(u->buff(k).val);
        // Costs a tenth of NOW_MAX_HP per point of strength: 500 HP at strength 2 gives -100. The
        // value is negative because Enter_DOT_damage follows the same sign rule as Calc_Damage.
        auto share = [&] { return -base::f2i(static_cast<float>(u->st.NOW_MAX_HP) * 0.1f * static_cast<float>(v)); };
        Effect_dat::EFFECT_KND eff = Effect_dat::EFFECT_KND::None;
        const char* text = "";
        // Ends the unit's chance to act by marking the failure and clearing its move and attack
        // allowances. Sleep passes false to keep its pose.
        auto fail = [&](bool pose) {
            u->action_fail_flag = true;
            if (pose) u->Set_Unit_Img(IMG::DAMAGE);
            Unit_Move_Num = Unit_Attack_Num = 0;
        };
        switch (k) {
            case BUFF_KND::DEATH:
                Enter_DOT_damage(*u, -BATTLE_DATA::DAMAGE_CAP, false);
                // Cleared once spent; otherwise Judge_Buff would list the status again on a later
                // turn.
                u->Buff_Death_flag = false;
                text = "致死", eff = Effect_dat::EFFECT_KND::BUFF_DEATH;
                break;
            case BUFF_KND::POISON:
                Enter_DOT_damage(*u, share(), false);
                text = "毒", eff = Effect_dat::EFFECT_KND::BUFF_POISON;
                break;
            case BUFF_KND::ONFIRE:
                Enter_DOT_damage(*u, share(), true);
                text = "炎上", eff = Effect_dat::EFFECT_KND::BUFF_ONFIRE;
                break;
            case BUFF_KND::FREEZE:
                fail(true);
                text = "凍結", eff = Effect_dat::EFFECT_KND::BUFF_FREEZE;
                break;
            case BUFF_KND::SLEEP:
                fail(false);
                text = "睡眠", eff = Effect_dat::EFFECT_KND::BUFF_SLEEP;
                break;
            case BUFF_KND::WINCE:
                fail(true);
                text = "怯み";
                break;
            case BUFF_KND::PARALYSIS:
                fail(true);
                text = "麻痺", eff = Effect_dat::EFFECT_KND::BUFF_PARALYSIS;
                break;
            // Confusion is the one table entry left for this branch. It does not call fail, so the
            // allowances stay as they are while Confu_flag is raised.
            default:
                u->action_fail_flag = true;
                Confu_flag = true;
                text = "混乱", eff = Effect_dat::EFFECT_KND::BUFF_CONFUSION;
                break;
        }
        u->Set_Action_text(std::string(text), 1, 1);
        view_->camera_point_cells(u->Camera_Forcus_XYZ(), 0.5f, 1, true);
        if (eff != Effect_dat::EFFECT_KND::None) view_->effect_at(eff, u->Camera_Forcus_XYZ(), 0);
    }
    if (Buff_calc_cnt < 45) return false;
    // The death loop waits until the status has had its full display time, and is entered only for
    // the three kinds that take HP.
    if (k == BUFF_KND::DEATH || k == BUFF_KND::POISON || k == BUFF_KND::ONFIRE) Enter_Death_Loop();
    Buff_calc_list.erase(std::remove(Buff_calc_list.begin(), Buff_calc_list.end(), k), Buff_calc_list.end());
    Buff_calc_cnt = 0;
    return false;
}

// Applies turn-start damage without evasion, resistance or critical. A value of 0 shows no number,
// though a unit already below 1 HP is still queued for death.
void GameManager_BATTLE::Enter_DOT_damage(Unit& u, std::int32_t d, bool MAX_flag) {
    u.Add_Damage(d, MAX_flag, 1);
    if (u.st.HP < 1) {
        if (!in_list(death_unit_list, &u)) death_unit_list.push_back(&u);
        u.Change_Action_Knd(ACT::DEATH);
        if (d == 0) return;
    } else {
        if (d < 0) u.Set_Unit_Img(IMG::DAMAGE);
        if (d == 0) return;
    }
    const glm::vec2 look = u.look_stand();
    view_->damage_number(d, u.Unit_XYZ + glm::vec3(look.x, look.y, 0), u.index, 0, MAX_flag);
    view_->portrait_damage(u, d, MAX_flag);
}
