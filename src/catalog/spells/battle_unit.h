// What the spell and ability rules need of a unit on the battle grid. The battle's unit implements it, so these
// rules stay below the battle and the battle calls back into them.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "catalog/spells/ability_kinds.h"
#include "catalog/spells/spell_records.h"
#include "catalog/units/unit_kinds.h"

// The flash-bomb gauge's size, fixed at build time: the spell table reads it while the catalogue fills.
namespace BATTLE_DATA {
inline constexpr std::int32_t FLASH_MAX_NUM = 7;
inline constexpr std::int32_t MAX_FLASH_BOM_GAUGE = FLASH_MAX_NUM * 1000;
}  // namespace BATTLE_DATA

namespace Spell_State {

// One buff kind's state on a unit: signed strength in steps and turns left.
struct Buff_dat {
    std::int32_t val = 0;
    std::int32_t cnt = 0;
};

class BattleUnit {
public:
    virtual ~BattleUnit() = default;

    virtual float LUK() const = 0;
    // Base resistance to a buff kind in percent; the three markers come back unchanged.
    virtual float Resist_Buff(BUFF_KND knd) const = 0;
    // Resistance with abilities and tier (unless base_flag); markers unchanged.
    virtual float Out_Resist_buff_val(BUFF_KND knd, bool base_flag) const = 0;
    virtual Buff_dat Out_Buff_dat(BUFF_KND knd) const = 0;
    virtual void Set_Buff(BUFF_KND knd, std::int32_t val, std::int32_t turns) = 0;
    // Keeps its own copy of the record.
    virtual void Set_SP_Buff(const SPELL_SP_BUFF_DAT_T& sp_buff) = 0;
    virtual void Delete_Buff(BUFF_KND knd) = 0;

    // For the ability folds.
    virtual CHAR_DATA_battle::UNIT_KND char_status_knd() const = 0;
    virtual std::uint8_t tier() const = 0;
    virtual bool Enemy_flag() const = 0;
    // The unit's number within its side.
    virtual std::int32_t Unit_num() const = 0;
    virtual bool survive_flag() const = 0;
    // A new list: the unique ability from tier 3 (None below), then the learned, then the equipped abilities.
    virtual std::vector<Ability_State::ABILITY_KND> ability_knd() const = 0;
};

// The running battle's two side lists in roster order; the battle hands them in when it starts.
struct BattleSides {
    std::function<std::vector<BattleUnit*>()> friends{};
    std::function<std::vector<BattleUnit*>()> enemies{};
};
void set_battle_sides(BattleSides sides);
// The side list of a unit's side; empty when no battle handed its lists in.
std::vector<BattleUnit*> side_units(bool enemy_side);

// The battle's flash-bomb gauge; the battle hands in its accessors when it starts.
struct FlashGauge {
    std::function<std::int32_t()> get{};
    // Stores the value clamped to 0..MAX_FLASH_BOM_GAUGE.
    std::function<void(std::int32_t)> set{};
};
void set_flash_gauge(FlashGauge gauge);

}  // namespace Spell_State
