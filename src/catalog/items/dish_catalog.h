// The dish catalogue and the dish level curve.
#pragma once
#include <memory>
#include <vector>

#include "base/date_time.h"
#include "catalog/items/dish_kinds.h"

namespace DISH_DATA {

// Generates the 16 records; a second call does nothing.
void Ini_Dish_knd_dat();

// The catalogue record, or null for a kind outside 0..15 or before the catalogue is filled.
std::shared_ptr<const Dish_knd_dat_t> Out_Dish_knd_dat(int dish_knd);
inline std::shared_ptr<const Dish_knd_dat_t> Out_Dish_knd_dat(DISH_KND dish_knd) {
    return Out_Dish_knd_dat(static_cast<int>(dish_knd));
}

// The 16 records, index = kind value; empty before the catalogue is filled.
const std::vector<std::shared_ptr<const Dish_knd_dat_t>>& Dish_knd_dat();

int DISH_KND_NUM();                           // 16, None included
const std::vector<DISH_KND>& DISH_KND_ALL();  // ascending
// Exact, case-sensitive member name; anything else gives None.
DISH_KND DISH_KND_toString(std::string_view name);

float LV_rate(int lv);                                     // level multiplier of times, price and experience
int Need_LVup_exp(int LV);                                 // experience from LV to LV + 1
float Dish_state_late_per_time(base::TimeSpan base_time);  // generation rate, falls with the cooking time

// Adds experience to the player's dish and levels it up within its maximum; true when a level was gained.
bool Get_EXP(DISH_KND dish_knd, int get_exp_val);
// The same with the dish's own experience per cooking run.
bool Get_EXP(DISH_KND dish_knd);

}  // namespace DISH_DATA
