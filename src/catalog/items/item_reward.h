// The one record for a single reward or drop: so many of one thing, granted with a given chance.
#pragma once
#include <cstdint>
#include <functional>

#include "catalog/items/dish_kinds.h"
#include "catalog/items/item_kinds.h"
#include "catalog/spells/spell_kinds.h"
#include "catalog/units/unit_kinds.h"
#include "catalog/units/worker_kinds.h"

namespace ITEM_DATA {

// Exactly one kind field is set in a record the game builds. Catalogues own theirs; change a count on a copy.
class ITEM_DAT_T {
public:
    ITEM_DAT_T() = default;
    ITEM_DAT_T(ITEM_KND item, int num, float rate) : Item_knd(item), Rate(rate), Num(num) {}
    ITEM_DAT_T(DISH_DATA::DISH_KND dish, int num, float rate) : Dish_knd(dish), Rate(rate), Num(num) {}
    ITEM_DAT_T(Spell_State::SPELL_KND spell, int slot, int num, float rate)
        : Spell_knd(spell), Slot_num(slot), Rate(rate), Num(num) {}
    ITEM_DAT_T(CHAR_DATA_cafe::WORKER_KND worker, int num, float rate) : Worker_knd(worker), Rate(rate), Num(num) {}
    ITEM_DAT_T(CHAR_DATA_battle::UNIT_KND unit, bool disc, int num, float rate)
        : Unit_knd(unit), DISC_flag(disc), Rate(rate), Num(num) {}

    ITEM_KND Item_knd = ITEM_KND::None;
    DISH_DATA::DISH_KND Dish_knd = DISH_DATA::DISH_KND::None;
    Spell_State::SPELL_KND Spell_knd = Spell_State::SPELL_KND::None;
    CHAR_DATA_cafe::WORKER_KND Worker_knd = CHAR_DATA_cafe::WORKER_KND::None;
    CHAR_DATA_battle::UNIT_KND Unit_knd = CHAR_DATA_battle::UNIT_KND::None;
    bool DISC_flag = false;  // with Unit_knd: that unit's discs instead of the unit
    int Slot_num = -1;       // with Spell_knd: the chip slot 0..3
    float Rate = 100.0f;     // percent chance a drop list grants the entry
    int Num = 1;

    ITEM_DAT_T ShallowCopy() const { return *this; }

    // Applies the record to the live player record: an item, else a spell chip, else a unit or its discs. The rate is
    // not rolled here and nothing is saved; the caller saves once after a whole list.
    void Get_Item() const;
};

// What granting a reward needs of the player record, which lives higher up and fills these in at start-up.
struct PlayerRewardHooks {
    std::function<bool(ITEM_KND, int)> Add_ITEM_NORMAL;  // false when part of it went to the post box
    std::function<bool(Spell_State::SPELL_KND, int slot, int num)> add_ITEM_SPELL_CHIP;
    std::function<void(CHAR_DATA_battle::UNIT_KND, int)> Add_DISC;
    std::function<void(CHAR_DATA_battle::UNIT_KND, int)> Add_Unit;
};

PlayerRewardHooks& player_reward_hooks();

}  // namespace ITEM_DATA
