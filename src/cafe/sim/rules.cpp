/*
 * Works out the café's factors and counts afresh on each call from the stored team, the popularity
 * level and the live furniture and staff, so a change of team or level shows at the next call. Two
 * functions also write: Set_Popular_eff books popularity, and give_back_dish returns a serving to
 * the stock.
 */
#include "cafe/sim/rules.h"

#include "base/numbers.h"
#include "cafe/furniture/furniture.h"
#include "cafe/grid/cafe_grid.h"
#include "cafe/staff/worker.h"
#include "catalog/items/dish_catalog.h"
#include "catalog/units/worker_catalog.h"
#include "record/store.h"

namespace GameManager_CAFE {
namespace {

using K = CHAR_DATA_cafe::WORKER_KND;

bool in_team(K knd) {
    for (const auto& e : SAVE_DAT_scr::WORKER_CHEAM_LIST())
        if (e && e->knd == knd) return true;
    return false;
}

}  // namespace

// The factors multiply: both members together give 1.5 * 1.2 = 1.8. A kind counts once, however
// often it stands in the team.
float Popular_UP_rate() {
    float r = in_team(K::RURIRUZA_ZE) ? 1.5f : 1.0f;
    if (in_team(K::YABUSAME_COOKING)) r *= 1.2f;
    return r;
}

float Popular_DOWN_rate() {
    const bool qz = in_team(K::TSUBAKURA_QZ);
    const bool waiter = in_team(K::TSUBAKURA_WAITER);
    // 0.561 is the product of the two single factors, 0.66 * 0.85; YUUREI_XMAS then halves it to
    // 0.2805.
    float r = qz && waiter ? 0.561f : qz ? 0.66f : waiter ? 0.85f : 1.0f;
    if (in_team(K::YUUREI_XMAS)) r *= 0.5f;
    return r;
}

float Eat_Time_Late() {
    float r = in_team(K::CLAUSE_QZ) ? 0.75f : 1.0f;
    if (in_team(K::CLAUSE_XMAS)) r *= 0.9f;
    return r;
}

float Walk_Speed_Late() {
    return in_team(K::KUROHEBI_QZ) ? 1.1f : 1.0f;
}
float Cook_Time_Late() {
    return in_team(K::HOOAKA_QZ) ? 0.9f : 1.0f;
}
float Wash_Speed_Late() {
    return in_team(K::AOJI_QZ) ? 1.1f : 1.0f;
}
float Dish_price_Late() {
    return in_team(K::KUROJI_QZ) ? 1.25f : 1.0f;
}

// Level 0 gives 1 and level 50 gives 4; from level 150 on the limit holds the line at 10.
std::int32_t CUSTOMER_LINE_MAX() {
    const float v = static_cast<float>(SAVE_DAT_scr::POPULAR_LV) * 0.06f + 1.0f;
    return base::f2i(base::limit(v, 1.0f, 10.0f));
}

// Example: 100 plates owned, 25 in use, 50 clean and 15 stocked leave 10 to wash.
std::int64_t unaccounted_plates() {
    std::int64_t in_use = 0;
    for (const Furniture_scr* f : Furniture_base::Furniture_dat) {
        if (!f) continue;
        const std::int32_t batch = f->batch_plates();
        if (batch > 0)
            in_use += batch;
        else if (f->gimmick() == ITEM_DATA::GIMMICK_KND::TABLE && f->Dish_knd != DISH_DATA::DISH_KND::None)
            in_use += 1;
    }
    for (const Worker_scr* w : Worker_base::Worker_dat)
        if (w->Have_dish != DISH_DATA::DISH_KND::None) in_use += 1;
    return std::int64_t{SAVE_DAT_scr::PLATE_MAX()} - in_use - SAVE_DAT_scr::PLATE_NOW() - SAVE_DAT_scr::CATERING_NUM();
}

std::int32_t Now_wash_num() {
    return static_cast<std::int32_t>(base::limit<std::int64_t>(unaccounted_plates(), 0, 99999));
}

}  // namespace GameManager_CAFE

namespace Customer_base {

// Up to level 30 the limit holds 13 s, level 75 gives about 10 s, and from level 150 on it is 5 s.
// It never reaches 0, so Set_Auto_Sales can divide by it.
float Calc_Customer_Interval() {
    const float v = 15.0f - static_cast<float>(SAVE_DAT_scr::POPULAR_LV) * 0.0666667f;
    return base::limit(v, 5.0f, 13.0f);
}

}  // namespace Customer_base

namespace Top_state_menu_scr {

void Set_Popular_eff(bool flag, std::int32_t val) {
    // The total is written first, since level and remainder are worked out again after it. A val
    // of 0 still restarts the popup.
    SAVE_DAT_scr::POPULAR_TORTAL_VAL(std::int64_t{SAVE_DAT_scr::POPULAR_TORTAL_VAL()} + val);
    SAVE_DAT_scr::calc_POPULAR_LV();
    SAVE_DAT_scr::calc_POPULAR_REM_VAL();
    Popular_eff_flag = flag;
    Popular_eff_val = static_cast<float>(val);
    Popular_eff_cnt = 0.0f;
}

}  // namespace Top_state_menu_scr

namespace cafe {

void give_back_dish(DISH_DATA::DISH_KND knd) {
    auto& list = SAVE_DAT_scr::CATERING_LIST();
    const auto i = static_cast<std::size_t>(knd);
    // The list is indexed by kind, so the index is checked before use; an empty hand or a dirty
    // plate has no serving to return.
    if (knd == DISH_DATA::DISH_KND::None || knd == DISH_DATA::DISH_KND::PLATE || i >= list.size() || !list[i]) return;
    auto& entry = *list[i];
    entry.num(std::int64_t{entry.NUM} + 1);
    if (entry.ORDER < 0)
        SAVE_DAT_scr::interrupt_CATERING_DAT(knd, 0);  // sorts too
    else
        SAVE_DAT_scr::Sort_CATERING_LIST();
}

DISH_DATA::DISH_KND catering_head() {
    if (SAVE_DAT_scr::CATERING_NUM() < 1) return DISH_DATA::DISH_KND::None;
    auto head = SAVE_DAT_scr::out_CATERING_ORDER(0);
    if (!head || head->NUM < 1) return DISH_DATA::DISH_KND::None;
    return head->knd;
}

bool team_member(const SAVE_DAT_scr::WorkerSavePtr& entry) {
    return entry && entry->knd != CHAR_DATA_cafe::WORKER_KND::None && CHAR_DATA_cafe::Out_Worker_base_dat(entry->knd);
}

}  // namespace cafe
