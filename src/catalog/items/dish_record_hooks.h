// What the dish catalogue reads and changes of the player record. The record lives higher up, so it fills these in at
// start-up; until then a getter with level -1 reads level 1 and logs an error.
#pragma once
#include <functional>

#include "catalog/items/dish_kinds.h"

namespace DISH_DATA {

struct PlayerDishHooks {
    std::function<int(DISH_KND)> get_DISH_LV;
    std::function<int(DISH_KND)> get_DISH_MAX_LV;  // recipes owned + 9, within 0..99
    std::function<int(DISH_KND)> get_DISH_EXP;
    std::function<void(DISH_KND, int)> add_DISH_LV;   // clamps the level to 1..99
    std::function<void(DISH_KND, int)> add_DISH_EXP;  // clamps to 0..999,999,999
    std::function<void(DISH_KND, int)> set_DISH_EXP;
};

// The live hooks; the player record assigns every member once, tests install fakes.
PlayerDishHooks& player_dish_hooks();

}  // namespace DISH_DATA
