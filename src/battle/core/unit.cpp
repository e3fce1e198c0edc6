/*
 * A battle unit's working state: stats, buffs, planned move and attack, and the per-tick timelines
 * of its picture, bars and texts. Buff changes pass through Calc_Status_BUFF_DEBUFF, which writes
 * multipliers into the shared unit_state, and Update_Status then combines these with the ability
 * folds into st. A move is planned first and committed by Move_Unit, after which tick slides the
 * figure to its place. Much of the code also works with a null battle_, but unit_state must be set
 * before stats or buffs are touched.
 */
#include "battle/core/unit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/log.h"
#include "base/numbers.h"
#include "base/random.h"
#include "base/text_format.h"
#include "battle/core/battle.h"
#include "battle/core/debug_log.h"
#include "catalog/spells/spell_labels.h"
#include "catalog/units/unit_catalog.h"

using Spell_State::BUFF_KND;
using Spell_State::SPELL_KND;
using FRAME = GAME_define::SPELL_FRAME;
using ACT = Unit::UNIT_ACTION_KND;
using IMG = Unit::UNIT_IMG;

namespace {

// Two of these colours act as signals in Set_Attack_Line: OPAQUE_BLACK means no line and CLEAR
// means the default red. RED in Back_slider_col also tells tick that the last HP change was
// damage.
constexpr glm::vec4 OPAQUE_BLACK{0, 0, 0, 1};
constexpr glm::vec4 CLEAR{0, 0, 0, 0};
constexpr glm::vec4 RED{1, 0, 0, 1};
constexpr glm::vec4 YELLOW{1, 1, 0, 1};

// Kinds numbered 8 to 12 combine by adding, the others by multiplying, so renumbering BUFF_KND
// changes how stats are computed.
bool additive(BUFF_KND k) {
    const auto v = static_cast<std::int32_t>(k);
    return v >= 8 && v <= 12;
}

// Joins the tier's share with the abilities' share: rates 1.2 and 1.5 give 1.8, additive values 1
// and 2 give 3. With base_flag the tier's share stands alone.
float modifier(const Ability_State::Ability_calc_Out_dat_T& t, const Ability_State::Ability_calc_Out_dat_T& a,
               BUFF_KND k, bool base_flag) {
    const float tv = t.add_Status_rate.at(k);
    const float av = a.add_Status_rate.at(k);
    if (additive(k)) return base_flag ? tv : tv + av;
    return base_flag ? tv : tv * av;
}

// The clamp comes first, so the integer conversion only meets values between lo and hi.
std::int32_t trunc_clamp(float v, float lo, float hi) {
    return base::f2i(base::limit(v, lo, hi));
}

}  // namespace

Unit::Unit(GameManager_BATTLE* battle) : battle_(battle) {
    // A unit outside a battle (the status window's, the gacha preview's) folds no party skills of a side list.
    Battle_flag = battle != nullptr;
    // Runs before unit_state exists. That works only for true: the false branch deletes buffs,
    // which writes to unit_state.
    SURVIVE_flag(true);
    auto s = std::make_shared<Unit_state_t>();
    using CHAR_DATA_battle::UNIT_SPELL_DAT;
    // NEED_MP looks slots up with at(), which throws for a missing one, so unused slots are
    // entered with the spell None rather than left out.
    s->Spell_dat.insert_or_assign(FRAME::N_ATTACK, std::make_shared<UNIT_SPELL_DAT>(SPELL_KND::NORMAL_ATTACK_SLASH));
    for (FRAME f : {FRAME::FREE_SPELL_01, FRAME::FREE_SPELL_02, FRAME::FREE_SPELL_03, FRAME::FREE_SPELL_04, FRAME::BOM,
                    FRAME::FLASH_BOM})
        s->Spell_dat.insert_or_assign(f, std::make_shared<UNIT_SPELL_DAT>(SPELL_KND::None));
    unit_state = s;
    Attack_Line.shown = false;
    Action_knd = ACT::APP;
    Img_knd = IMG::APP;
}

std::int32_t Unit::turn() const {
    return battle_ ? battle_->Turn_now_num : 0;
}

void Unit::show(bool v) {
    shown = v;
}

// Computed afresh for the current turn on each call. The spell is None for plain stats, or the
// spell whose cost or speed is being asked for.
Ability_State::Ability_calc_Out_dat_T Unit::fold(Ability_State::ACTIVATE_KND act, SPELL_KND spell) const {
    return Ability_State::Get_Unit_Ability_BATTLE(act, turn(), *this, nullptr, spell, 0, Battle_flag);
}

Ability_State::Ability_calc_Out_dat_T Unit::tier_fold(Ability_State::ACTIVATE_KND act, SPELL_KND spell) const {
    return Ability_State::Get_Unit_Tier_BATTLE(act, turn(), *this, nullptr, spell, 0, -1);
}

// --- Binding and stats ---

void Unit::Set_unit_state(UnitStatePtr state) {
    // Update_Status has to run between binding and filling, since MAX_HP and MAX_MP are derived
    // from the new state. The state is shared, so the HP and MP written here are seen by its other
    // holders.
    unit_state = std::move(state);
    Update_Status();
    st.HP = st.MAX_HP;
    unit_state->HP = st.MAX_HP;
    st.MP = st.MAX_MP;
    unit_state->MP = st.MAX_MP;
}

// The same modifier Update_Status uses, for one kind. Each call runs both folds, so it is costly
// in a loop over kinds.
float Unit::Calc_StatusUp(BUFF_KND knd, bool base_flag) const {
    const auto t = tier_fold(Ability_State::ACTIVATE_KND::NORMAL, SPELL_KND::None);
    const auto a = fold(Ability_State::ACTIVATE_KND::NORMAL, SPELL_KND::None);
    return modifier(t, a, knd, base_flag);
}

// Recomputes st (tier, abilities, buffs and lasting damage to the maximum) and the _base values
// (tier only) from unit_state. It reads the multipliers last written by Calc_Status_BUFF_DEBUFF,
// so a buff change shows up in st only after that method and then this one have run.
void Unit::Update_Status() {
    // The folds are pure: one of each serves all 26 modifiers of this recomputation.
    const auto t = tier_fold(Ability_State::ACTIVATE_KND::NORMAL, SPELL_KND::None);
    const auto a = fold(Ability_State::ACTIVATE_KND::NORMAL, SPELL_KND::None);
    auto r = [&](BUFF_KND k) { return modifier(t, a, k, false); };
    auto b = [&](BUFF_KND k) { return modifier(t, a, k, true); };
    const auto& S = *unit_state;
    constexpr auto CAP_HP = static_cast<float>(GAME_define::STATE_CAP_HP);
    constexpr float CAP_STAT = 99'999.0f;

    st.MAX_HP = trunc_clamp(r(BUFF_KND::HP) * static_cast<float>(S.MAX_HP), 0, CAP_HP);
    // MAX_HP leaves out buffs and lasting damage, NOW_MAX_HP includes them and can be the larger:
    // 1000 HP, rate 1.2, buff 1.1 and damage 100 give 1200 and about 1220.
    st.NOW_MAX_HP = trunc_clamp(
        r(BUFF_KND::HP) * static_cast<float>(S.MAX_HP) * S.MAX_HP_buff - static_cast<float>(damage_MAX_HP), 0, CAP_HP);
    // Only ever cuts HP down to the new maximum; a maximum that rises again later does not give
    // the lost HP back.
    st.HP = base::limit(st.HP, 0, st.NOW_MAX_HP);
    st.MAX_MP = trunc_clamp(r(BUFF_KND::MP) * static_cast<float>(S.MAX_MP), 0, CAP_HP);
    st.NOW_MAX_MP = trunc_clamp(
        r(BUFF_KND::MP) * static_cast<float>(S.MAX_MP) * S.MAX_MP_buff - static_cast<float>(damage_MAX_MP), 0, CAP_HP);
    st.MP = base::limit(st.MP, 0, st.NOW_MAX_MP);
    st.ATK = trunc_clamp(r(BUFF_KND::ATK) * static_cast<float>(S.ATK) * S.ATK_buff, 0, CAP_STAT);
    st.S_ATK = trunc_clamp(r(BUFF_KND::S_ATK) * static_cast<float>(S.S_ATK) * S.S_ATK_buff, 0, CAP_STAT);
    st.DEF = trunc_clamp(r(BUFF_KND::DEF) * static_cast<float>(S.DEF) * S.DEF_buff, 0, CAP_STAT);
    st.S_DEF = trunc_clamp(r(BUFF_KND::S_DEF) * static_cast<float>(S.S_DEF) * S.S_DEF_buff, 0, CAP_STAT);
    st.SPD = trunc_clamp(r(BUFF_KND::SPD) * static_cast<float>(S.SPD) * S.SPD_buff, 0, CAP_STAT);
    // An additive kind: the modifier and the buff are added to the stat, where the stats above are
    // multiplied.
    st.MOV = trunc_clamp(r(BUFF_KND::MOV) + static_cast<float>(S.MOV) + static_cast<float>(S.MOV_buff), 0, 99);
    st.CRI = base::limit(S.CRI + r(BUFF_KND::CRI) + static_cast<float>(S.CRI_buff), 0.0f, 200.0f);
    st.AVD = base::limit(S.AVD + r(BUFF_KND::AVD) + static_cast<float>(S.AVD_buff), 0.0f, 200.0f);
    st.LUK = base::limit(S.LUK + r(BUFF_KND::LUK) + static_cast<float>(S.LUK_buff), 0.0f, 200.0f);
    // Lower is faster: the value is added to a spell's charge time.
    st.spell_spd = trunc_clamp(
        r(BUFF_KND::SPELL_SPD) + static_cast<float>(S.SPELL_SPD) + static_cast<float>(S.SPELL_SPD_buff), -10, 10);

    // From here on the values without ability fold, buffs or lasting damage.
    HP_base = trunc_clamp(b(BUFF_KND::HP) * static_cast<float>(S.MAX_HP), 0, CAP_HP);
    MP_base = trunc_clamp(b(BUFF_KND::MP) * static_cast<float>(S.MAX_MP), 0, CAP_HP);
    ATK_base = trunc_clamp(b(BUFF_KND::ATK) * static_cast<float>(S.ATK), 0, CAP_STAT);
    S_ATK_base = trunc_clamp(b(BUFF_KND::S_ATK) * static_cast<float>(S.S_ATK), 0, CAP_STAT);
    DEF_base = trunc_clamp(b(BUFF_KND::DEF) * static_cast<float>(S.DEF), 0, CAP_STAT);
    S_DEF_base = trunc_clamp(b(BUFF_KND::S_DEF) * static_cast<float>(S.S_DEF), 0, CAP_STAT);
    SPD_base = trunc_clamp(b(BUFF_KND::SPD) * static_cast<float>(S.SPD), 0, CAP_STAT);
    MOV_base = trunc_clamp(b(BUFF_KND::MOV) + static_cast<float>(S.MOV), 0, 99);
    CRI_base = base::limit(S.CRI + b(BUFF_KND::CRI), 0.0f, 200.0f);
    AVD_base = base::limit(S.AVD + b(BUFF_KND::AVD), 0.0f, 200.0f);
    LUK_base = base::limit(S.LUK + b(BUFF_KND::LUK), 0.0f, 200.0f);
    SPELL_SPD_base = trunc_clamp(b(BUFF_KND::SPELL_SPD) + static_cast<float>(S.SPELL_SPD), -10, 10);
}

// The maximum is derived, so the difference is booked as lasting damage and the recomputation
// arrives at val: from 1000 down to 800 adds 200. A val above the present maximum takes damage off
// again, even below zero.
void Unit::set_NOW_MAX_HP(std::int32_t val) {
    damage_MAX_HP += st.NOW_MAX_HP - val;
    Update_Status();
    HP_Change_flag = true;
}

void Unit::set_NOW_MAX_MP(std::int32_t val) {
    damage_MAX_MP += st.NOW_MAX_MP - val;
    Update_Status();
    MP_Change_flag = true;
}

// Changes the raw value in the shared state; st follows at the next Update_Status.
void Unit::set_MAX_HP(std::int32_t val) {
    unit_state->MAX_HP = base::limit(val, 0, GAME_define::STATE_CAP_HP);
}

void Unit::set_MAX_MP(std::int32_t val) {
    unit_state->MAX_MP = base::limit(val, 0, GAME_define::STATE_CAP_MP);
}

// --- Queries ---

glm::vec2 Unit::look_stand() const {
    return CHAR_DATA_battle::Out_Unit_base_dat(unit_state->App_knd).look_stand;
}

// An escaped unit is out of reach for good; a revival looks for the fallen, anything else for the
// living.
bool Unit::Can_Target_flag(bool Revival_flag) const {
    if (Escape_flag) return false;
    return Revival_flag ? !survive_ : survive_;
}

// Looks at the learned list alone; the unique ability and those from equipment, which ability_knd
// also returns, are not searched.
bool Unit::Search_Ability(Ability_State::ABILITY_KND knd) const {
    const auto& list = unit_state->Ability_knd;
    return std::find(list.begin(), list.end(), knd) != list.end();
}

std::vector<Ability_State::ABILITY_KND> Unit::ability_knd() const {
    std::vector<Ability_State::ABILITY_KND> out;
    // Entry 0 is reserved for the unique ability and holds None below tier 3, so the positions of
    // the others do not shift with the tier.
    out.push_back(unit_state->TIER() >= 3 ? unit_state->unique_ability : Ability_State::ABILITY_KND::None);
    out.insert(out.end(), unit_state->Ability_knd.begin(), unit_state->Ability_knd.end());
    out.insert(out.end(), unit_state->equip_ability.begin(), unit_state->equip_ability.end());
    return out;
}

float Unit::Out_Resist_element_val(Spell_State::ELEMENT_KND knd, bool base_flag) const {
    if (knd == Spell_State::ELEMENT_KND::None) return 0;
    float v = unit_state->Resist_element.at(knd);
    // A marker is a special value, not an amount, so it is returned before anything is added to
    // it.
    if (Spell_State::is_resist_marker(v)) return v;
    if (!base_flag) v += fold(Ability_State::ACTIVATE_KND::NORMAL, SPELL_KND::None).add_Resist_Element_val.at(knd);
    return v + tier_fold(Ability_State::ACTIVATE_KND::NORMAL, SPELL_KND::None).add_Resist_Element_val.at(knd);
}

float Unit::Out_Resist_buff_val(BUFF_KND knd, bool base_flag) const {
    float v = unit_state->Resist_buff.at(knd);
    // Same rule as for elements: a marker must come back unchanged.
    if (Spell_State::is_resist_marker(v)) return v;
    if (!base_flag)
        v += static_cast<float>(fold(Ability_State::ACTIVATE_KND::NORMAL, SPELL_KND::None).add_Resist_Buff_val.at(knd));
    return v + static_cast<float>(
                   tier_fold(Ability_State::ACTIVATE_KND::NORMAL, SPELL_KND::None).add_Resist_Buff_val.at(knd));
}

SPELL_KND Unit::spell_in(FRAME slot) const {
    auto it = unit_state->Spell_dat.find(slot);
    return it == unit_state->Spell_dat.end() ? SPELL_KND::None : it->second->spell_knd;
}

SPELL_KND Unit::Sel_Spell() const {
    return Sel_spell_num == FRAME::None ? SPELL_KND::None : spell_in(Sel_spell_num);
}

std::int32_t Unit::spell_level(FRAME slot) const {
    auto it = unit_state->Spell_dat.find(slot);
    return it == unit_state->Spell_dat.end() ? 0 : it->second->LV;
}

std::int32_t Unit::NEED_MP(FRAME slot) const {
    const auto& rec = unit_state->Spell_dat.at(slot);
    const SPELL_KND s = rec->spell_knd;
    const float c = static_cast<float>(Spell_State::Out_spell_state(s).get_Use_MP(rec->LV));
    const float m_a = fold(Ability_State::ACTIVATE_KND::NORMAL, s).Saving_MP_rate;
    const float m_t = tier_fold(Ability_State::ACTIVATE_KND::NORMAL, s).Saving_MP_rate;
    return trunc_clamp(m_a * c * m_t, 0, 99'999);
}

// Added to the spell's charge time in AI_Enter_Spell, so a negative sum shortens the charge.
std::int32_t Unit::SPELL_SPD(SPELL_KND spell) const {
    return st.spell_spd + tier_fold(Ability_State::ACTIVATE_KND::NORMAL, spell).SP_Spell_Spd +
           fold(Ability_State::ACTIVATE_KND::NORMAL, spell).SP_Spell_Spd;
}

std::string Unit::object_name() const {
    return base::cformat(enemy_ ? "E_Unit_{0:D2}" : "F_Unit_{0:D2}", unit_num_);
}

// --- Buffs and statuses ---

void Unit::Set_Buff(BUFF_KND k, std::int32_t v, std::int32_t n) {
    // v is the signed strength and n the number of turns. The old strength is kept in o because
    // e.val changes before the turn count is decided.
    auto& e = buff(k);
    const std::int32_t o = e.val;
    const bool single = k == BUFF_KND::FREEZE || k == BUFF_KND::PARALYSIS || k == BUFF_KND::CONFUSION ||
                        k == BUFF_KND::WINCE || k == BUFF_KND::SLEEP;
    // These states do not stack or renew: while one runs, a second application changes nothing.
    if (single && o != 0) return;
    bool applied = false;
    if (v < 0 && o >= v) {
        // Repeats add up only as far as v itself: 1 and then +2 gives 2, not 3. Opposite signs
        // offset each other, so 3 and then -2 gives 1. A stronger buff of the same sign is left
        // alone by the conditions.
        e.val = base::limit(o + v, v, 10);
        applied = true;
    } else if (v > 0 && o <= v) {
        e.val = base::limit(o + v, -10, v);
        applied = true;
    }
    if (applied) {
        if (k == BUFF_KND::DEATH) {
            // The countdown to death can only be shortened: with 5 turns left, 3 sets it to 3 and
            // 7 is ignored.
            if (e.cnt == 0 || n < e.cnt) e.cnt = n;
        } else if (std::abs(v) >= std::abs(o) || (o <= 0 && e.val > 0) || (o > 0 && e.val < 0)) {
            // Renewed when the new effect is at least as strong as the old or has turned its sign.
            // A buff of 3 weakened by -2 keeps its remaining turns.
            e.cnt = n;
        }
        Calc_Status_BUFF_DEBUFF();
        if (battle_) {
            battle_->view().buff_icons_changed(*this);
            const auto kv = static_cast<std::int32_t>(k);
            // Kinds 1 to 12 also play an up or down effect at the unit; the others just refresh
            // the icons.
            if (kv >= 1 && kv <= 12)
                battle_->view().effect_at(
                    v >= 0 ? Effect_dat::EFFECT_KND::BUFF_STATUS_UP : Effect_dat::EFFECT_KND::BUFF_STATUS_DOWN,
                    Unit_XYZ, 0);
        }
    }
    // One of these four states lifts SHIELD; CONFUSION does not. A state that was already running
    // returned further up and leaves SHIELD in place.
    if ((k == BUFF_KND::FREEZE || k == BUFF_KND::PARALYSIS || k == BUFF_KND::WINCE || k == BUFF_KND::SLEEP) &&
        SP_BUFF_list.contains(Spell_State::SP_BUFF_KND::SHIELD))
        Lift_SP_buff(Spell_State::SP_BUFF_KND::SHIELD);
}

// Zeroes strength and count, then rewrites the multipliers so unit_state does not keep the old
// effect.
void Unit::Delete_Buff(BUFF_KND k) {
    buff(k) = {};
    if (battle_) battle_->view().buff_icons_changed(*this);
    Calc_Status_BUFF_DEBUFF();
}

// One entry per kind: a second one replaces the first together with its remaining turns.
void Unit::Set_SP_Buff(const Spell_State::SPELL_SP_BUFF_DAT_T& sp_buff) {
    SP_BUFF_list.insert_or_assign(sp_buff.State_knd, Spell_State::SPELL_SP_BUFF_DAT_T(sp_buff));
    Calc_Status_BUFF_DEBUFF();
    if (battle_) battle_->view().buff_icons_changed(*this);
}

// Refreshes neither icons nor multipliers; Set_START_TURN does both once after its loop.
void Unit::Lift_SP_buff(Spell_State::SP_BUFF_KND knd) {
    SP_BUFF_list.erase(knd);
    Add_Action_text("解除[" + Spell_State::Out_sp_buff_dat(knd).name + "]", 1, 1);
}

// Turns buff strengths into the amounts Update_Status reads. It leaves the derived stats in st
// alone, so they lag until the next recomputation.
void Unit::Calc_Status_BUFF_DEBUFF() {
    auto& S = *unit_state;
    auto factor = [&](BUFF_KND k) {
        const std::int32_t v = buff(k).val;
        // A tenth per level: +3 gives 1.3, -10 gives 0.
        return v == 0 ? 1.0f : 1.0f + 0.1f * static_cast<float>(v);
    };
    S.MAX_HP_buff = factor(BUFF_KND::HP);
    S.HP = base::limit(S.HP, 0, st.NOW_MAX_HP);
    S.MAX_MP_buff = factor(BUFF_KND::MP);
    S.MP = base::limit(S.MP, 0, st.NOW_MAX_MP);
    S.ATK_buff = factor(BUFF_KND::ATK);
    S.S_ATK_buff = factor(BUFF_KND::S_ATK);
    S.DEF_buff = factor(BUFF_KND::DEF);
    S.S_DEF_buff = factor(BUFF_KND::S_DEF);
    S.SPD_buff = factor(BUFF_KND::SPD);
    // Points, not factors: +2 adds 20 to the stat.
    S.CRI_buff = 10 * buff(BUFF_KND::CRI).val;
    S.AVD_buff = 10 * buff(BUFF_KND::AVD).val;
    S.LUK_buff = 10 * buff(BUFF_KND::LUK).val;
    S.MOV_buff = buff(BUFF_KND::MOV).val;
    // The sign is turned because a faster spell needs a smaller charge time.
    S.SPELL_SPD_buff = -buff(BUFF_KND::SPELL_SPD).val;
}

// Death clears the ordinary buffs and hides the unit; SP_BUFF_list and HP are left as they are.
// The unit needs a bound unit_state before it can die.
void Unit::SURVIVE_flag(bool alive) {
    survive_ = alive;
    if (!alive) {
        for (BUFF_KND k : base::enum_values<BUFF_KND>()) Delete_Buff(k);
        show(false);
    } else {
        show(true);
    }
}

void Unit::Set_START_TURN() {
    for (BUFF_KND k : base::enum_values<BUFF_KND>()) {
        auto& e = buff(k);
        // A strength of 0 means the kind is not active, whatever its count says.
        if (e.val == 0) continue;
        e.cnt -= 1;
        // A buff given n turns ends at the n-th turn start after it was set.
        if (e.cnt >= 1) continue;
        if (k == BUFF_KND::DEATH) {
            // Expiry only raises the flag and shows no text; the death itself is not carried out
            // here.
            Buff_Death_flag = true;
            Delete_Buff(k);
        } else {
            Delete_Buff(k);
            Add_Action_text("解除[" + std::string(Spell_State::BUFF_NAME(k).value_or("")) + "]", 1, 1);
        }
    }
    std::vector<Spell_State::SP_BUFF_KND> kinds;
    // The kinds are copied first because Lift_SP_buff erases from the map, which must not happen
    // while iterating over it.
    for (const auto& [knd, sp] : SP_BUFF_list) kinds.push_back(knd);
    for (auto knd : kinds) {
        auto it = SP_BUFF_list.find(knd);
        if (it == SP_BUFF_list.end()) continue;
        it.value().Turn -= 1;
        if (it.value().Turn < 1) Lift_SP_buff(knd);
    }
    Calc_Status_BUFF_DEBUFF();
    if (battle_) battle_->view().buff_icons_changed(*this);
    Move_Grid_XY = Grid_XY;
    // Still in FLASH when a turn starts means the action never went off: the unit says so and goes
    // back to standby.
    if (Action_knd == ACT::FLASH) {
        flash_flag = false;
        Add_Action_text("フラッシュボム失敗", 1, 1);
        Change_Action_Knd(ACT::STANBY);
    }
}

// A charge or flash under way survives, since Reset_Action_Knd keeps those two actions; the flags
// are cleared in either case.
void Unit::Calc_END_TURN() {
    Reset_Action_Knd();
    action_fail_flag = false;
    counter_flag = false;
    action_end_flag = false;
    CRITICAL_flag = false;
    bom_flag = false;
    flash_flag = false;
}

// --- On the field ---

void Unit::activate() {
    // First appearance on the field: binds the state, fills HP and MP and lists the weaknesses.
    // Set_App calls it once, guarded by this flag.
    activated = true;
    if (battle_) {
        const auto& list = enemy_ ? BATTLE_DATA::E_unit_state : BATTLE_DATA::F_unit_state;
        // The side's list is indexed by the unit's number; a number outside it keeps the state
        // bound before.
        if (unit_num_ >= 0 && static_cast<std::size_t>(unit_num_) < list.size()) unit_state = list.at(unit_num_);
    }
    Update_Status();
    st.HP = st.MAX_HP;
    st.MP = st.MAX_MP;
    // Books the gap so that the next Update_Status makes NOW_MAX_HP equal to MAX_HP: 1100 against
    // 1000 adds 100. A negative gap raises the maximum instead, before HP is clamped to it.
    damage_MAX_HP += st.NOW_MAX_HP - st.MAX_HP;
    Update_Status();
    damage_MAX_MP += st.NOW_MAX_MP - st.MAX_MP;
    HP_Change_flag = true;
    Update_Status();
    View_HP = static_cast<float>(st.HP);
    MP_Change_flag = true;
    Attack_Line.shown = false;
    Move_Line.shown = false;
    Move_Destination_Grid_XYZ = Unit_XYZ;
    mover_start = mover_end = Unit_XYZ;
    std::vector<std::pair<float, Spell_State::ELEMENT_KND>> weak;
    for (auto e : base::enum_values<Spell_State::ELEMENT_KND>()) {
        const float v = Out_Resist_element_val(e, false);
        if (v <= -50) weak.emplace_back(v, e);
    }
    // Lowest resistance first; the stable sort keeps equal ones in enum order, so the cut to four
    // below is repeatable.
    std::stable_sort(weak.begin(), weak.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    weaknesses.clear();
    for (std::size_t i = 0; i < weak.size() && i < 4; ++i) weaknesses.push_back(weak[i].second);
}

void Unit::Set_App() {
    show(true);
    Set_Unit_Img(IMG::APP);
    Attack_Line.shown = false;
    Change_Action_Knd(ACT::APP);
    Set_Unit_Img(IMG::APP);
    HP_Change_flag = true;
    MP_Change_flag = true;
    if (!activated) activate();
}

// Hides the attack line even when the action stays the same, so a caller that wants a line must
// set it afterwards. Kinds not listed keep the present picture.
void Unit::Change_Action_Knd(UNIT_ACTION_KND knd) {
    Attack_Line.shown = false;
    Action_knd = knd;
    switch (knd) {
        case ACT::APP: Set_Unit_Img(IMG::APP); break;
        case ACT::STANBY: Set_Unit_Img(IMG::STANBY); break;
        case ACT::SPELL:
        case ACT::BOM:
        case ACT::FLASH:
        case ACT::CHARGE: Set_Unit_Img(IMG::ACTION_STANBY); break;
        case ACT::DEATH: Set_Unit_Img(IMG::DEATH); break;
        case ACT::ESCAPE: Set_Unit_Img(IMG::ESCAPE); break;
        default: break;
    }
}

void Unit::Set_Unit_Img(UNIT_IMG img) {
    Img_knd = img;
    // tick compares this counter with fixed steps, so setting even the same picture again plays
    // its timeline from the start.
    Img_cnt = 0;
    Unit_rotation_x = 0;
    // The model's motions: 0 stand, 1 walk forward, 2 walk back, 3 attack, 4 cast, 5 hurt. Landing keeps the walk.
    switch (img) {
        case IMG::ACTION_STANBY:
        case IMG::SPELL: MOTION_STATE = 4; break;
        case IMG::ATTACK: MOTION_STATE = 3; break;
        case IMG::MOVE_LAND: break;
        case IMG::MOVE_FRONT: MOTION_STATE = 1; break;
        case IMG::MOVE_BACK:
        case IMG::ESCAPE: MOTION_STATE = 2; break;
        case IMG::DAMAGE:
        case IMG::DEATH: MOTION_STATE = 5; break;
        default: MOTION_STATE = 0; break;
    }
}

void Unit::Set_Unit_Move_Taget(const std::optional<Course>& course) {
    // An empty course has no last cell: it counts as none.
    Course c = course && !course->empty() ? *course : Course{Grid_XY};
    // Only a plan: Grid_XY keeps the old cell until Move_Unit. No course or an empty one plans to
    // stay.
    move_course = c;
    const Cell last = c.back();
    if (battle_)
        Move_Destination_Grid_XYZ = battle_->Out_Grid_XYZ(static_cast<float>(last.x), static_cast<float>(last.y));
    // From the unit's own cell through every cell of the course, on the ground.
    Move_Line.points = {{0, 0, 0}};
    if (battle_)
        for (Cell cell : c) {
            const glm::vec3 at = battle_->Out_Grid_XYZ(static_cast<float>(cell.x), static_cast<float>(cell.y));
            // Line points are offsets from the unit, flattened to its own height.
            const glm::vec3 p{at.x - Unit_XYZ.x, 0, at.z - Unit_XYZ.z};
            // A course begins with the unit's own cell, which would repeat the first point.
            if (p != Move_Line.points.back()) Move_Line.points.push_back(p);
        }
    Move_Line.colour = YELLOW;
    Move_Line.shown = true;
    Move_Grid_XY = last;
}

// Commits the planned move. Grid_XY changes at once while the figure slides there in tick, so the
// rules and the picture disagree for that time.
void Unit::Move_Unit(float seconds) {
    Move_Line.shown = false;
    Grid_XY = Move_Grid_XY;
    mover_start = Unit_XYZ;
    // Keeps the unit's present height and takes only x and z from the destination.
    mover_end = {Move_Destination_Grid_XYZ.x, Unit_XYZ.y, Move_Destination_Grid_XYZ.z};
    mover_time = seconds;
    mover_elapsed = 0;
    // tick skips a slide without duration, so the jump has to be made here.
    if (seconds <= 0) Unit_XYZ = mover_end;
}

// Puts the unit on a cell at once, planned cell included. Equal start and end with zero time also
// stop a slide still running; unlike Move_Unit, it takes the cell's height too.
void Unit::short_MOVE_unit(Cell cell) {
    if (battle_)
        Move_Destination_Grid_XYZ = battle_->Out_Grid_XYZ(static_cast<float>(cell.x), static_cast<float>(cell.y));
    Move_Grid_XY = cell;
    Grid_XY = cell;
    mover_start = mover_end = Unit_XYZ = Move_Destination_Grid_XYZ;
    mover_time = mover_elapsed = 0;
}

// Brings the plan back to where the unit is; the destination must be reset before the line is
// built from it.
void Unit::Reset_Unit_Move_Taget() {
    Move_Destination_Grid_XYZ = Unit_XYZ;
    Move_Grid_XY = Grid_XY;
    move_course.reset();
    Move_Line.points = {Move_Destination_Grid_XYZ - Unit_XYZ, {0, 0, 0}};
    Move_Line.shown = false;
}

void Unit::Set_Attack_Line(bool show_line, glm::vec4 colour) {
    if (!show_line || colour == OPAQUE_BLACK) {
        Attack_Line.shown = false;
        return;
    }
    Attack_Line.shown = true;
    Attack_Line.colour = colour == CLEAR ? RED : colour;
    // Starts at the planned destination, not the present place, because the attack is aimed from
    // there.
    const glm::vec3 from = Move_Destination_Grid_XYZ - Unit_XYZ, to = Attack_XYZ() - Unit_XYZ;
    Attack_Line.points = {{from.x, 0, from.z}, {to.x, 0, to.z}};
}

void Unit::Set_Unit_Attack_Target(Cell cell, glm::vec4 colour) {
    Attack_Grid_XY = cell;
    Set_Attack_Line(true, colour);
}

// Gives a freshly chosen spell its first aim. A homing spell takes the first fitting unit in the
// list; with none, horming_unit is null and the aimed cell stays as it was.
void Unit::Ini_Unit_Attack_Target(glm::vec4 colour) {
    const SPELL_KND s = Sel_Spell();
    const auto& rec = Spell_State::Out_spell_state(s);
    if (rec.horming_flag) {
        horming_unit = nullptr;
        if (battle_) {
            const auto& list = rec.friendly_flag ? battle_->friends() : battle_->enemies();
            for (Unit* u : list)
                if (!u->Escape_flag && (rec.Revival_flag ? !u->survive_flag() : u->survive_flag())) {
                    horming_unit = u;
                    Attack_Grid_XY = u->Grid_XY;
                    break;
                }
        }
    } else {
        const std::int32_t d = rec.Min_distance;
        // Minimum distance straight ahead of the planned cell: from x = 4 with distance 3 a friend
        // aims at 7, an enemy at 1. The result is not held to the board.
        Attack_Grid_XY = Move_Grid_XY + Cell{enemy_ ? -d : d, 0};
    }
    Set_Attack_Line(true, colour);
}

glm::vec3 Unit::Attack_XYZ() const {
    if (!battle_) return {0, 0, 0};
    return battle_->Out_Grid_XYZ(static_cast<float>(Attack_Grid_XY.x), static_cast<float>(Attack_Grid_XY.y));
}

void Unit::Set_Action_text(const std::optional<std::string>& text, float seconds, float scale) {
    if (text) {
        Action_text_shown = true;
        Action_text = *text;
    } else {
        Action_text.clear();
        Action_text_shown = false;
    }
    // tick ages a text only if this is 0 or more, so a negative time keeps it up until it is
    // replaced.
    Action_text_time = seconds;
    Action_text_cnt = 0;
    Action_text_scale = scale;
}

void Unit::Add_Action_text(const std::string& text, float seconds, float scale) {
    // An expired text still holds its characters, so the shown flag decides whether to append or
    // start anew.
    const bool had = Action_text_shown && !Action_text.empty();
    Action_text_shown = true;
    Action_text = had ? Action_text + "\n" + text : text;
    // The new time and scale apply to the whole text, earlier lines included.
    Action_text_time = seconds;
    Action_text_cnt = 0;
    Action_text_scale = scale;
}

void Unit::Enter_Spell_Name(const std::string& text) {
    Spell_Name_text = text;
    Spell_Name_shown = true;
    Spell_Name_cnt = 0;
}

void Unit::AI_Enter_Spell(FRAME slot, Cell cell, Unit* homing) {
    // Stored before the check below, so the slot stays selected even when the unit may not attack.
    Sel_spell_num = slot;
    if (battle_ && !battle_->Battle_Unit_Can_Attack_flag()) return;
    // No slot means a bomb or a flash, picked by its flag. With both flags set the flash's action
    // is the one that remains.
    if (slot == FRAME::None) {
        if (bom_flag) {
            Debug_text_BATTLE::Add_AI_LOG_spell(bom_knd(), 3);
            Change_Action_Knd(ACT::BOM);
        }
        if (flash_flag) {
            Debug_text_BATTLE::Add_AI_LOG_spell(flash_knd(), 3);
            Change_Action_Knd(ACT::SPELL);
        }
    } else {
        const SPELL_KND s = spell_in(slot);
        Debug_text_BATTLE::Add_AI_LOG_spell(s, 3);
        // A charge time of 2 with speed -2 gives 0 and fires without charging; 1 or more starts a
        // charge.
        const bool instant = Spell_State::Out_spell_state(s).charge_time + SPELL_SPD(s) < 1;
        Change_Action_Knd(instant ? ACT::SPELL : ACT::CHARGE);
    }
    Debug_text_BATTLE::Add_AI_LOG(base::cformat("攻撃座標[{0},{1}]\n", cell.x, cell.y), 3);
    const bool hidden = enemy_ || (battle_ && battle_->all_ai()) || BATTLE_DATA::Auto_battle_flag;
    // Must follow Change_Action_Knd, which hides the line. Black stores the aimed cell without
    // showing it.
    Set_Unit_Attack_Target(cell, hidden ? OPAQUE_BLACK : RED);
    // A null homing leaves the earlier horming_unit in place.
    if (homing) horming_unit = homing;
}

void Unit::AI_Enter_Move(const std::optional<Course>& course) {
    // A refused move leaves the earlier plan untouched.
    if (battle_ && !battle_->Battle_Unit_Can_Move_flag()) return;
    Debug_text_BATTLE::Add_AI_LOG_course(course, 3);
    Set_Unit_Move_Taget(course);
}

void Unit::AI_Enter_Stanby() {
    Change_Action_Knd(ACT::STANBY);
    Sel_spell_num = FRAME::None;
}

void Unit::AI_Enter_Escape() {
    Debug_text_BATTLE::Add_AI_LOG("逃走を選択\n", 3);
    // Sets the ESCAPE picture, whose timeline in tick carries out the flight.
    Change_Action_Knd(ACT::ESCAPE);
    Sel_spell_num = FRAME::None;
}

void Unit::Reset_Action_Knd() {
    // FLASH and CHARGE run across turns and keep their spell and aim; the text and the planned
    // move are dropped regardless.
    if (Action_knd != ACT::FLASH && Action_knd != ACT::CHARGE) {
        Sel_spell_num = FRAME::None;
        Attack_Line.shown = false;
        Action_knd = ACT::STANBY;
        Set_Unit_Img(IMG::STANBY);
    }
    Set_Action_text(std::nullopt, 0, 1);
    Reset_Unit_Move_Taget();
}

// Cancels the attack entirely, a running charge included, where Reset_Action_Knd would keep it.
void Unit::Reset_Attack() {
    Change_Action_Knd(ACT::STANBY);
    Set_Action_text(std::nullopt, 0, 1);
    Sel_spell_num = FRAME::None;
    bom_flag = false;
    flash_flag = false;
    Ini_Unit_Attack_Target(CLEAR);
    // Needed after the call above: CLEAR would leave a red line showing.
    Attack_Line.shown = false;
    charge_cnt = 0;
}

// Negative d is damage, positive d healing. Reaching 0 HP does not touch the survive flag here.
void Unit::Add_Damage(std::int32_t d, bool MAX_flag, std::int32_t hit_count) {
    Back_slider_col = d < 0 ? RED : YELLOW;
    if (MAX_flag) {
        // Works on the maximum instead of HP: with MAX_HP 1000 and a present maximum of 900, -200
        // gives 700 and +300 stops at 1000. HP falls only if it exceeds the new maximum.
        const std::int32_t e = base::limit(st.NOW_MAX_HP + d, 0, st.MAX_HP);
        damage_MAX_HP += st.NOW_MAX_HP - e;
        Update_Status();
        HP_Change_flag = true;
    } else {
        // Added in 64 bits, so a very large d cannot overflow before the clamp.
        st.HP = static_cast<std::int32_t>(base::limit<std::int64_t>(std::int64_t{st.HP} + d, 0, st.NOW_MAX_HP));
    }
    if (!enemy_ && d < 0 && battle_) {
        // A friend's damage feeds the gauge by a twentieth of one flash, split over the hits. If
        // one flash takes 1000, that is 50, or 12 for each of 4 hits; max() keeps a count of 0
        // from dividing by zero.
        const std::int32_t share =
            ((BATTLE_DATA::MAX_FLASH_BOM_GAUGE / BATTLE_DATA::FLASH_MAX_NUM) / 20) / std::max(1, hit_count);
        BATTLE_DATA::FLASH_BOM_GAUGE(BATTLE_DATA::FLASH_BOM_GAUGE() + share);
    }
    // Each hit restarts the wait of 60 ticks before the trailing bar moves.
    HP_bar_cnt = 0;
    HP_Change_flag = true;
}

glm::vec3 Unit::Camera_Forcus_XYZ() const {
    const glm::vec2 look = look_stand();
    const float scale = UNIT_MODEL_SCALE * CHAR_DATA_battle::Out_Unit_base_dat(unit_state->App_knd).img_scale;
    // Mirrored for an enemy, so the camera looks at the matching spot on a figure facing the other
    // way.
    const float sx = enemy_ ? -scale : scale;
    return {Unit_XYZ.x + look.x * sx, Unit_XYZ.y + look.y * scale, Unit_XYZ.z};
}

glm::vec3 Unit::marker_point() const {
    const glm::vec2 look = look_stand();
    // Unlike the camera point, the offset is neither scaled nor mirrored.
    return {Unit_XYZ.x + look.x, Unit_XYZ.y + look.y, Unit_XYZ.z};
}

// A hidden unit stands still entirely: pictures, bars, slides, texts and the periodic stat update
// all wait until it is shown.
void Unit::tick(float seconds) {
    if (!shown) return;
    // A picture set from within this switch has its counter raised to 1 below, so its step at 0
    // never runs. Steps at 0 rely on the picture being set from outside tick.
    const std::int32_t c = Img_cnt;
    auto shake = [&] {
        Damage_base_XYZ = {base::rng::range(-0.25f, 0.25f), base::rng::range(-0.25f, 0.25f),
                           base::rng::range(-0.25f, 0.25f)};
    };
    switch (Img_knd) {
        case IMG::APP:
            // Up from the ground in a wobble that dies out.
            if (c < 30)
                Unit_rotation_x = std::cos(static_cast<float>(c) * std::numbers::pi_v<float> / 3.0f) *
                                  (90.0f - 3.0f * static_cast<float>(c));
            // The swing starts at 90 degrees, shrinks by 3 a tick and has reached 0 here.
            if (c == 30) {
                Attack_Line.shown = false;
                Action_knd = ACT::STANBY;
                Set_Unit_Img(IMG::STANBY);
            }
            break;
        case IMG::DAMAGE:
            // Ten jolts on the even ticks 0 to 18; the last offset holds until it is cleared.
            if (c % 2 == 0 && c <= 18) shake();
            if (c == 45) {
                Damage_base_XYZ = {0, 0, 0};
                // A unit hit while charging goes back to its casting picture.
                Set_Unit_Img(Action_knd == ACT::CHARGE ? IMG::SPELL : IMG::STANBY);
            }
            break;
        case IMG::BUFF:
            if (c == 45) {
                Damage_base_XYZ = {0, 0, 0};
                Set_Unit_Img(IMG::STANBY);
            }
            break;
        case IMG::DEATH:
            // Nothing here leaves this picture; hiding the fallen unit is up to SURVIVE_flag.
            if (c % 2 == 0 && c <= 18) shake();
            if (c == 30) Damage_base_XYZ = {0, 0, 0};
            break;
        case IMG::ESCAPE:
            if (c == 0) {
                Set_Action_text("逃走", 2, 1);
                if (battle_)
                    battle_->view().camera_cell(static_cast<float>(Grid_XY.x), static_cast<float>(Grid_XY.y), 0.1f, 1);
            }
            if (c == 10 && battle_) battle_->view().effect_on_unit(Effect_dat::EFFECT_KND::ESCAPE_EFF, *this);
            // Ten steps of half a unit carry it 5 units back towards its own side.
            if (c >= 10 && c <= 19) Escape_X += enemy_ ? 0.5f : -0.5f;
            // Opacity goes from 0.9 at tick 11 to 0 at tick 20.
            if (c >= 11 && c <= 20) tint_alpha = 1.0f - 0.1f * static_cast<float>(c - 10);
            if (c == 90) {
                // Set before the grid refresh, so that the refresh can already read it. Hiding
                // comes last, as it stops the ticks.
                Escape_flag = true;
                if (battle_) battle_->Refresh_ALL_Grid_Event();
                for (BUFF_KND k : base::enum_values<BUFF_KND>()) Delete_Buff(k);
                show(false);
            }
            break;
        default: break;
    }
    if (charge_cnt >= 1 && battle_)
        battle_->view().effect_at(Effect_dat::EFFECT_KND::CHARGE_SPELL, Unit_XYZ, 10.0f * static_cast<float>(Unit_cnt));
    ++Img_cnt;
    ++Unit_cnt;
    // Brings buff changes into st even when nothing else asks for a recomputation.
    if (Unit_cnt % 60 == 0) Update_Status();
    if (HP_Change_flag) {
        if (HP_bar_cnt >= 60) {
            // One hundredth of the full bar per tick, so a change of half the bar takes about 50
            // ticks after the wait.
            const float stride = static_cast<float>(st.MAX_HP) / 100.0f;
            const float hp = static_cast<float>(st.HP);
            // Snapping within one stride keeps the shown value from swinging around the target and
            // lets the updates end.
            if (std::fabs(hp - View_HP) <= stride) {
                View_HP = hp;
                HP_Change_flag = false;
            } else {
                View_HP += hp > View_HP ? stride : -stride;
            }
        }
        // After damage the front bar drops at once and the back bar drains behind it; after healing the back bar
        // jumps and the front one fills.
        const float max = static_cast<float>(st.MAX_HP);
        // A maximum of 0 draws empty bars instead of dividing by zero.
        const float now = max > 0 ? static_cast<float>(st.HP) / max : 0.0f;
        const float shown_hp = max > 0 ? View_HP / max : 0.0f;
        const bool damage = Back_slider_col == RED;
        Front_slider = damage ? now : shown_hp;
        Back_slider = damage ? shown_hp : now;
        MAX_slider = max > 0 ? static_cast<float>(st.NOW_MAX_HP) / max : 0.0f;
        ++HP_bar_cnt;
    }
    // What the screen would age per drawn frame, aged per tick instead.
    if (mover_time > 0 && mover_elapsed < mover_time) {
        mover_elapsed += seconds;
        // Capped at 1 so a long last tick lands on the end point and not past it.
        const float f = std::min(1.0f, mover_elapsed / mover_time);
        Unit_XYZ = mover_start + (mover_end - mover_start) * f;
    }
    if (Action_text_shown && !Action_text.empty() && Action_text_time >= 0) {
        Action_text_cnt += seconds;
        // Hides the text but keeps its characters; Add_Action_text relies on the flag to tell an
        // old text from a live one.
        if (Action_text_cnt >= Action_text_time) Action_text_shown = false;
    }
    if (Spell_Name_shown) {
        Spell_Name_cnt += seconds;
        // A spell's name stays for a fixed 1.5 seconds; entering another starts the time again.
        if (Spell_Name_cnt >= 1.5f) {
            Spell_Name_shown = false;
            Spell_Name_cnt = 0;
        }
    }
}
