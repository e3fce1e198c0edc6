// The café's rules as plain functions: staff-team bonus factors, the longest waiting line, the spawn interval, the
// dirty-plate count, the one entry of popularity changes and the one give-back of a dish to the catering stock.
#pragma once
#include <cstdint>

#include "catalog/items/dish_kinds.h"
#include "record/record_parts.h"

namespace GameManager_CAFE {

float Popular_UP_rate();
float Popular_DOWN_rate();
float Eat_Time_Late();
float Walk_Speed_Late();
float Cook_Time_Late();
float Wash_Speed_Late();
float Dish_price_Late();
std::int32_t CUSTOMER_LINE_MAX();
// Plates that are neither clean, nor stocked, nor in a kitchen batch, on a table or in hand.
std::int32_t Now_wash_num();
// The same before the clamp: negative means more plates are accounted for than the café owns.
std::int64_t unaccounted_plates();

}  // namespace GameManager_CAFE

namespace Customer_base {
float Calc_Customer_Interval();
}  // namespace Customer_base

namespace Top_state_menu_scr {

// What the top bar shows of the last popularity change; the bar hides the popup after 3 s.
inline bool Popular_eff_flag = false;
inline float Popular_eff_cnt = 0.0f;
inline float Popular_eff_val = 0.0f;

// Every popularity change enters the record here: total, level and remainder.
void Set_Popular_eff(bool flag, std::int32_t val);

}  // namespace Top_state_menu_scr

namespace cafe {

// A dish that was taken from the stock goes back: one more serving, and a dish that had left the serving order is
// queued again at its head, so the serving is never stranded.
void give_back_dish(DISH_DATA::DISH_KND knd);
// The head of the serving order with a serving, or None (a missing head counts as an empty stock).
DISH_DATA::DISH_KND catering_head();
// A team entry that makes a staff member: a kind the staff catalogue knows. The staff objects pair with these.
bool team_member(const SAVE_DAT_scr::WorkerSavePtr& entry);

}  // namespace cafe
