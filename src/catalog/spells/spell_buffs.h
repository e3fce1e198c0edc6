// The routines that side effects and special buffs of a hit run on the receiving unit.
#pragma once
#include "catalog/spells/battle_unit.h"

namespace Spell_State {

// A stat buff always lands; a debuff or ailment meets immunity, resistance and a chance roll.
bool Spell_COMMON_BUFF(BattleUnit* A_unit, BattleUnit& R_unit, const SP_EFFECTs_t& effect, bool CRI_flag);
// Adds the side effect's value to the flash-bomb gauge.
bool Spell_CHARGE_FLASH(BattleUnit* A_unit, BattleUnit& R_unit, const SP_EFFECTs_t& effect, bool CRI_flag);
// Removes every positive buff but WINCE.
bool Spell_PLUSE_BUFF_Cancel(BattleUnit* A_unit, BattleUnit& R_unit, const SP_EFFECTs_t& effect, bool CRI_flag);
// A special buff by chance, with no immunity or resistance.
bool Spell_SP_BUFF(BattleUnit* A_unit, BattleUnit& R_unit, const SPELL_SP_BUFF_DAT_T& sp_buff, bool CRI_flag);

// The shared chance roll: draws the luck swing, then a percent roll; r in 0..99.
float chance_roll(const BattleUnit* A_unit, const BattleUnit& R_unit);

}  // namespace Spell_State
