/*
 * Applies the buff side of a hit to the receiving unit: stat changes, special buffs, cancelling
 * and the flash gauge. The gauge and the two unit lists belong to the running battle, which hands
 * them in through setters as callables kept in function-local statics. Routines that can miss
 * return false and leave the unit unchanged.
 */
#include "catalog/spells/spell_buffs.h"

#include "base/enum.h"
#include "base/numbers.h"
#include "base/random.h"

namespace Spell_State {

namespace {

FlashGauge& flash_gauge() {
    static FlashGauge gauge;
    return gauge;
}

}  // namespace

void set_flash_gauge(FlashGauge gauge) {
    flash_gauge() = std::move(gauge);
}

namespace {

BattleSides& battle_sides() {
    static BattleSides sides;
    return sides;
}

}  // namespace

void set_battle_sides(BattleSides sides) {
    battle_sides() = std::move(sides);
}

std::vector<BattleUnit*> side_units(bool enemy_side) {
    const auto& list = enemy_side ? battle_sides().enemies : battle_sides().friends;
    // Before the setter has run the callable is empty, and calling it would throw, so the caller
    // gets an empty list instead.
    return list ? list() : std::vector<BattleUnit*>{};
}

float chance_roll(const BattleUnit* A_unit, const BattleUnit& R_unit) {
    float d = A_unit ? A_unit->LUK() - R_unit.LUK() : 0.0f;
    d = base::limit(d, -100.0f, 100.0f);
    const float swing = d < 0 ? base::rng::range(d, 0.0f) : base::rng::range(0.0f, d);
    const auto roll = base::rng::range(0, 100);
    // The limits fix both ends of the later strict test chance > r: a chance of 100 beats even 99,
    // and a chance of 0 or less never passes.
    return base::limit(swing + static_cast<float>(roll), 0.0f, 99.0f);
}

bool Spell_COMMON_BUFF(BattleUnit* A_unit, BattleUnit& R_unit, const SP_EFFECTs_t& effect, bool CRI_flag) {
    const auto k = effect.buff_knd;
    const auto v = effect.val;
    float chance = 100.0f;
    float r = 0.0f;
    if (v >= 0) {
        // This draw cannot change the outcome, since r stops at 99 against a chance of 100, but it
        // still takes a number from the generator.
        r = base::limit(static_cast<float>(base::rng::range(0, 100)), 0.0f, 99.0f);
    } else {
        const float base_resist = R_unit.Resist_Buff(k);
        if (base_resist == RESIST_PERFECT_NO_EFFECT || base_resist == RESIST_ABSORPTION ||
            base_resist == RESIST_REFLECTION)
            return false;
        if (k == BUFF_KND::WINCE && R_unit.Out_Buff_dat(BUFF_KND::WINCE).val > 0) return false;
        const float resist = R_unit.Out_Resist_buff_val(k, false);
        // Resistance comes off before a critical doubles the rest: rate 60 against resistance 20
        // gives 40, or 80 on a critical.
        chance = CRI_flag ? 2.0f * (effect.rate - resist) : effect.rate - resist;
        r = chance_roll(A_unit, R_unit);
    }
    if (!(chance > r)) return false;
    R_unit.Set_Buff(k, v, effect.time);
    return true;
}

bool Spell_CHARGE_FLASH(BattleUnit*, BattleUnit&, const SP_EFFECTs_t& effect, bool) {
    auto& gauge = flash_gauge();
    if (!gauge.get || !gauge.set) return true;  // no battle running: nothing to charge
    gauge.set(static_cast<std::int32_t>(base::add_clamped(gauge.get(), effect.val, INT32_MIN, INT32_MAX)));
    return true;
}

bool Spell_PLUSE_BUFF_Cancel(BattleUnit*, BattleUnit& R_unit, const SP_EFFECTs_t&, bool) {
    for (auto k : base::enum_values<BUFF_KND>()) {
        // A positive WINCE has to survive, because Spell_COMMON_BUFF uses it to refuse a new
        // WINCE.
        if (k == BUFF_KND::WINCE) continue;
        if (R_unit.Out_Buff_dat(k).val > 0) R_unit.Delete_Buff(k);
    }
    return true;
}

bool Spell_SP_BUFF(BattleUnit* A_unit, BattleUnit& R_unit, const SPELL_SP_BUFF_DAT_T& sp_buff, bool CRI_flag) {
    const float chance = CRI_flag ? 2.0f * sp_buff.rate : sp_buff.rate;
    const float r = chance_roll(A_unit, R_unit);
    if (!(chance > r)) return false;
    R_unit.Set_SP_Buff(sp_buff);
    return true;
}

}  // namespace Spell_State
