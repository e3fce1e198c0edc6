// A slot's work: kitchens cook on the server clock, tables run the meal and book the payment, sinks wash, and taps
// in café mode send the selected staff member.
#include <cmath>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text_format.h"
#include "cafe/customers/customer.h"
#include "cafe/furniture/furniture.h"
#include "cafe/grid/cafe_grid.h"
#include "cafe/sim/rules.h"
#include "cafe/staff/work_list.h"
#include "cafe/staff/worker.h"
#include "catalog/items/dish_catalog.h"
#include "catalog/items/item_catalog.h"
#include "catalog/units/worker_catalog.h"
#include "engine/scene/time.h"
#include "record/game_clock.h"
#include "record/missions.h"
#include "record/store.h"
#include "shell/se_control.h"

using FS = ITEM_DATA::FURNITURE_STATE;
using G = ITEM_DATA::GIMMICK_KND;
using WS = Worker_base::WORKER_STATE;
using DK = DISH_DATA::DISH_KND;

namespace {

// Measures on the server clock, so a pause between two steps counts in full at the next one unless
// base_time was moved forward meanwhile.
float seconds_since(const base::DateTime& t) {
    return static_cast<float>((GAME_DATA::SERVER_TIME() - t).total_seconds());
}

}  // namespace

// An invalid value leaves the slot as it was. Dish_knd must be set before entering TABLE_DISH_EAT,
// because the eating time is read from it here.
void Furniture_scr::Set_Furniture_state(ITEM_DATA::FURNITURE_STATE funiture_state) {
    if (!base::enum_contains<FS>(static_cast<std::int64_t>(funiture_state)) || funiture_state == FS::Num) {
        base::log::warning("無効なFurniture_stateです！");
        return;
    }
    change_state_flag = true;
    // Set_Dish only stores the kind for PLATE, so this call doesn't come back into this method, as
    // it would for a real dish.
    if (funiture_state == FS::TABLE_PLANE_SET) Set_Dish(DK::PLATE);
    Furniture_state = funiture_state;
    switch (funiture_state) {
        case FS::None:
        case FS::KITCHEN_COOKING: balloon.clear(); break;
        case FS::KITCHEN_STANBY: balloon = "Balloon_excla"; break;
        case FS::KITCHEN_FINISH: balloon = "Balloon_finish"; break;
        default: break;
    }
    if (funiture_state == FS::TABLE_DISH_EAT) {
        const auto dish = DISH_DATA::Out_Dish_knd_dat(Dish_knd);
        // Whole seconds times the café's factor: a 30 second dish at 0.5 leaves 15 for meal_step
        // to count down.
        eat_cnt = dish ? static_cast<float>(base::f2i(dish->get_EAT_TIME(-1).total_seconds())) *
                             GameManager_CAFE::Eat_Time_Late()
                       : 0.0f;
    }
}

// A real dish also starts the meal: it stores the kind first, then enters TABLE_DISH_EAT, which
// needs that kind for the eating time. PLATE and None leave the state alone.
void Furniture_scr::Set_Dish(DISH_DATA::DISH_KND dish_knd) {
    if (dish_knd == DK::PLATE) {
        Dish_knd = DK::PLATE;
    } else if (dish_knd == DK::None) {
        dish_shown = false;
        Dish_knd = DK::None;
    } else {
        dish_shown = true;
        Dish_knd = dish_knd;
        Set_Furniture_state(FS::TABLE_DISH_EAT);
    }
}

void Furniture_scr::Set_eff_text(std::string text) {
    eff_text = std::move(text);
    eff_shown = true;
    eff_cnt = 0.0f;
    cafe::se(SE_control::SE_KND::COIN_01);
}

// Orders a batch: the kitchen waits in KITCHEN_STANBY with its plates already paid, and
// Restart_cooking starts the clock. The checks up to the plate count refuse with false before
// anything has changed.
bool Furniture_scr::Begin_cooking(DISH_DATA::DISH_KND dish_knd) {
    const auto dish = DISH_DATA::Out_Dish_knd_dat(dish_knd);
    Worker_scr* cook = Worker_base::Out_Sel_Worker();
    if (!dish || dish_knd == DK::None || dish_knd == DK::PLATE || !cook) return false;
    if (SAVE_DAT_scr::PLATE_NOW() < dish->get_COOK_NUM(-1)) return false;
    cook->Set_Worker_State(WS::None);
    // True is also returned when the member can't be sent, so it doesn't prove that a batch was
    // ordered. No plates have been taken at this point.
    if (!cook->Set_Worker_State(WS::KITCHEN_MOVE, Grid_XY)) return true;
    Target_Searver = cook;
    Dish_knd = dish_knd;
    Set_Furniture_state(FS::KITCHEN_STANBY);
    // Plates are paid at the order, not at the finish, so each path that drops the batch has to
    // give the same number back, as Reset_Furniture and Destory_cooking do.
    SAVE_DAT_scr::PLATE_NOW(std::int64_t{SAVE_DAT_scr::PLATE_NOW()} - dish->get_COOK_NUM(-1));
    base_time = GAME_DATA::SERVER_TIME();
    bar_shown = true;
    bar_value = 0.0f;
    // The bar is measured in seconds of work at speed 100: 100 seconds with a factor of 0.5 make a
    // bar_max of 50.
    bar_max =
        GameManager_CAFE::Cook_Time_Late() * static_cast<float>(base::f2i(dish->get_COOK_TIME(-1).total_seconds()));
    Furniture_base::Set_Cooking(*this);
    Worker_base::Set_Sel_Worker_obj(nullptr);
    return true;
}

// Moves base_time to now so that the wait isn't counted as cooking. bar_value is kept, so a batch
// stopped at 30 goes on from 30.
bool Furniture_scr::Restart_cooking() {
    if (Furniture_state != FS::KITCHEN_STANBY) return false;
    base_time = GAME_DATA::SERVER_TIME();
    Set_Furniture_state(FS::KITCHEN_COOKING);
    cafe::se(SE_control::SE_KND::COOKING_START_01);
    return true;
}

// True means that an unfinished batch was left waiting, with its progress and plates kept. A
// second call on a waiting kitchen only renews the clock and releases the member again.
bool Furniture_scr::Stop_cooking() {
    if (Furniture_state == FS::KITCHEN_FINISH) {
        // A finished batch keeps its result, but the member on the way no longer counts as its collector.
        Target_Searver.reset();
        return false;
    }
    if (Furniture_state != FS::KITCHEN_COOKING && Furniture_state != FS::KITCHEN_STANBY) return false;
    if (Furniture_state == FS::KITCHEN_COOKING) Set_Furniture_state(FS::KITCHEN_STANBY);
    base_time = GAME_DATA::SERVER_TIME();
    Target_Searver.reset();
    return true;
}

// Moves a finished batch into the catering stock and empties the kitchen. Dish_knd picks the stock
// entry, so it is cleared only after the stock and the queue are updated.
void Furniture_scr::Get_cooking() {
    if (Furniture_state != FS::KITCHEN_FINISH) return;
    const auto dish = DISH_DATA::Out_Dish_knd_dat(Dish_knd);
    auto& list = SAVE_DAT_scr::CATERING_LIST();
    const auto i = static_cast<std::size_t>(Dish_knd);
    if (dish && i < list.size() && list[i]) {
        // The portions equal the plates paid: a batch of 10 took 10 plates and adds 10 here.
        list[i]->num(std::int64_t{list[i]->NUM} + dish->get_COOK_NUM(-1));
        SAVE_DAT_scr::interrupt_CATERING_DAT(
            Dish_knd, SAVE_DAT_scr::Catering_Priority_Top_flag() ? 0 : DISH_DATA::DISH_KND_NUM());
    }
    Target_Searver.reset();
    Dish_knd = DK::None;
    Set_Furniture_state(FS::None);
    bar_value = 0.0f;
    bar_shown = false;
    SAVE_DAT_scr::calc_POPULAR_LV();
    cafe::se(SE_control::SE_KND::COOKING_GET_01);
}

// Throws the batch away in any state and returns its plates, but adds no portions to the stock.
void Furniture_scr::Destory_cooking() {
    if (Furniture_state != FS::None) {
        if (auto dish = DISH_DATA::Out_Dish_knd_dat(Dish_knd); dish && Dish_knd != DK::None)
            SAVE_DAT_scr::PLATE_NOW(std::int64_t{SAVE_DAT_scr::PLATE_NOW()} + dish->get_COOK_NUM(-1));
    }
    Dish_knd = DK::None;
    Set_Furniture_state(FS::None);
    bar_value = 0.0f;
    bar_shown = false;
    // The member is stopped last, when the state is already None and the link is gone, so a stop
    // that leads back to Stop_cooking changes nothing.
    if (Worker_scr* cook = Target_Searver.get()) {
        Target_Searver.reset();
        cook->Set_Worker_State(WS::None);
    }
}

void Furniture_scr::Set_Collect_Kitchin(Worker_scr* sel_Worker) {
    // The member already on its way isn't sent a second time when the kitchen is tapped again.
    if (!sel_Worker || Target_Searver.get() == sel_Worker) return;
    send_cook(*sel_Worker);
}

// Sends a member to this kitchen in place of the one serving it. The relieved member stops like any stopped cook,
// so a cooking kitchen waits for the new one and starts again when it arrives.
bool Furniture_scr::send_cook(Worker_scr& sel) {
    // The new member is tried first; if it can't go, the present one keeps its job.
    if (!sel.Set_Worker_State(WS::KITCHEN_MOVE, Grid_XY)) return false;
    // The relieved member must stop before the new link is stored, because Stop_cooking clears
    // Target_Searver and would wipe out the new member.
    if (Worker_scr* prev = Target_Searver.get(); prev && prev != &sel) prev->Set_Worker_State(WS::None);
    Target_Searver = &sel;
    return true;
}

void Furniture_scr::Remove_Plane() {
    Dish_knd = DK::None;
    dish_shown = false;
    Target_Searver.reset();
    Target_Customer.reset();
    Set_Furniture_state(FS::None);
}

// Starts a wash from zero. Restart_Washing instead keeps buff_wash_time, and needs no clock reset
// because wash_step keeps base_time current while the sink is idle.
void Furniture_scr::Set_Washing() {
    Set_Furniture_state(FS::SINK_WASHING);
    bar_value = 0.0f;
    bar_max = CAFE_DATA::WASHING_TIME;
    buff_wash_time = 0.0f;
    bar_shown = true;
    base_time = GAME_DATA::SERVER_TIME();
}

void Furniture_scr::Restart_Washing() {
    Set_Furniture_state(FS::SINK_WASHING);
    bar_shown = true;
}

void Furniture_scr::End_Washing() {
    Set_Furniture_state(FS::None);
    bar_value = 0.0f;
    bar_shown = false;
    Target_Searver.reset();
}

namespace Furniture_base {
void Set_Cooking(Furniture_scr& kitchen) {
    if (Set_Cooking_hook) Set_Cooking_hook(kitchen);
    cafe::se(SE_control::SE_KND::COOKING_SET_01);
}
}  // namespace Furniture_base

// Reacts only in café mode and outside worker selection, and only for gimmicks whose table entry
// has touch_event. What follows depends on the piece and on whether a member is selected.
void Furniture_scr::Touch_Calc() {
    using GameManager_CAFE::SELECT_MODE;
    if (GameManager_CAFE::Cafe_state() != GameManager_CAFE::CAFE_STATE::MAIN) return;
    if (GameManager_CAFE::Select_Mode == SELECT_MODE::WORKER) return;
    const auto g = gimmick();
    const auto& table = ITEM_DATA::Gimmick_knd_dat();
    if (static_cast<std::size_t>(g) >= table.size() || !table[static_cast<std::size_t>(g)].touch_event) return;
    if (g == G::CATERING) {
        GameManager_CAFE::Start_Catering_window_flag = true;
        cafe::se(SE_control::SE_KND::COOKING_MENU_02);
        return;
    }
    Worker_scr* sel = Worker_base::Out_Sel_Worker();
    if (g == G::SINK) {
        if (!sel) return;
        // The washer (the selected member too) stops first, which ends the washing.
        if (Worker_scr* prev = Target_Searver.get()) prev->Set_Worker_State(WS::None);
        Target_Searver.reset();
        // The sink takes the member and waits only if the walk was accepted; otherwise it stays
        // without a washer.
        if (sel->Set_Worker_State(WS::SINK_WALK, Grid_XY)) {
            Target_Searver = sel;
            Set_Furniture_state(FS::SINK_WAIT);
        }
        cafe::se(SE_control::SE_KND::BUTTON_02);
        return;
    }
    if (g != G::KITCHEN) return;
    // With nobody selected, a tap on a busy kitchen shows its batch and a tap on an empty one does
    // nothing.
    if (!sel) {
        if (Furniture_state != FS::None) {
            Furniture_base::Set_Cooking(*this);
            cafe::se(SE_control::SE_KND::BUTTON_02);
        }
        return;
    }
    switch (Furniture_state) {
        case FS::None:
            GameManager_CAFE::Cafe_state(GameManager_CAFE::CAFE_STATE::COOKING);
            if (Furniture_base::Open_Cooking_Menu_hook) Furniture_base::Open_Cooking_Menu_hook(*this, *sel);
            cafe::se(SE_control::SE_KND::COOKING_MENU_01);
            // Time stands still while the menu is up. The state set above also makes further taps
            // return at the first check until it is MAIN again.
            engine::time::scale(0.0f);
            break;
        case FS::KITCHEN_STANBY:
        case FS::KITCHEN_COOKING:
            Furniture_base::Set_Cooking(*this);
            // The member stays selected unless it was really sent, so a refused or repeated tap
            // loses no selection.
            if (Target_Searver.get() != sel && send_cook(*sel)) Worker_base::Set_Sel_Worker_obj(nullptr);
            break;
        case FS::KITCHEN_FINISH: Set_Collect_Kitchin(sel); break;
        default: break;
    }
    cafe::se(SE_control::SE_KND::BUTTON_02);
}

// Adds the work done since the last step to bar_value and finishes the batch when the bar is full.
// Without a cook nothing advances.
void Furniture_scr::cook_step() {
    if (Furniture_state != FS::KITCHEN_COOKING) return;
    Worker_scr* cook = Target_Searver.get();
    if (!cook) return;
    bar_shown = true;
    const auto rec = CHAR_DATA_cafe::Out_Worker_base_dat(cook->Char_knd);
    const float spd = rec ? static_cast<float>(rec->get_COOK_SPD(cook->level())) : 100.0f;
    // Speed is a percentage: 2 seconds at 150 add 3 to the bar. A cook without a record works at
    // 100.
    bar_value += seconds_since(base_time) * spd / 100.0f;
    // Moving the clock on after each step makes sure that no stretch of time is counted twice.
    base_time = GAME_DATA::SERVER_TIME();
    if (bar_value < bar_max) return;
    bar_value = bar_max;
    Set_Furniture_state(FS::KITCHEN_FINISH);
    const auto dish = DISH_DATA::Out_Dish_knd_dat(Dish_knd);
    if (auto dat = SAVE_DAT_scr::WORKER_DAT(cook->Char_knd); dat && dish)
        CHAR_DATA_cafe::Get_EXP(*dat, dish->get_WORKER_EXP(-1));
    DISH_DATA::Get_EXP(Dish_knd);
    // The state is already KITCHEN_FINISH and the link is cleared before the cook stops, so
    // Stop_cooking can't turn the finished batch back into a waiting one.
    Target_Searver.reset();
    cook->Set_Worker_State(WS::None);
    cafe::se(SE_control::SE_KND::COOKING_FINISH_01);
    SAVE_DAT_scr::add_MISSION_COOK_NUM(1);
}

// Runs a table from waiting guest to used plate. The two waiting states post their job again after
// each work cycle, as long as the state lasts; update() advances that counter.
void Furniture_scr::meal_step(float dt) {
    if (Furniture_state == FS::TABLE_CUSTOMER_SET || Furniture_state == FS::TABLE_PLANE_SET) {
        if (work_cycle_cnt >= work_cycle_time) {
            WORK_LIST::Add_Work(Grid_XY, Furniture_state == FS::TABLE_CUSTOMER_SET ? WORK_LIST::WORK_KND::CARRY_DISH
                                                                                   : WORK_LIST::WORK_KND::CLEAR_PLATE);
            work_cycle_cnt = 0.0f;
        }
        return;
    }
    if (Furniture_state != FS::TABLE_DISH_EAT) return;
    Customer_scr* guest = Target_Customer.get();
    if (!guest) return;
    const auto rec = CHAR_DATA_cafe::Out_Worker_base_dat(guest->Char_knd);
    // Eating runs on simulation time, not on the server clock: at speed 1.5 a step of 0.02 takes
    // off 0.03.
    eat_cnt -= dt * (rec ? rec->get_EAT_SPD(1) : 1.0f);
    if (eat_cnt > 0.0f) return;
    // The dish has to be looked up before the state changes below, since TABLE_PLANE_SET replaces
    // Dish_knd with PLATE.
    const auto dish = DISH_DATA::Out_Dish_knd_dat(Dish_knd);
    const std::int32_t price =
        dish ? base::f2i(static_cast<float>(dish->get_PRICE(-1)) * GameManager_CAFE::Dish_price_Late()) : 0;
    eat_cnt = 0.0f;
    SAVE_DAT_scr::CAFE_MONEY(std::int64_t{SAVE_DAT_scr::CAFE_MONEY()} + price);
    Set_eff_text(base::cformat("+{0}金", price));
    if (dish) SAVE_DAT_scr::add_CAFE_EXP(dish->get_CAFE_EXP(-1));
    // Leaving TABLE_DISH_EAT is what makes the meal pay only once; from the next step on the table
    // asks for its plate to be cleared.
    Set_Furniture_state(FS::TABLE_PLANE_SET);
    SAVE_DAT_scr::add_MISSION_EAT_NUM(1);
    SAVE_DAT_scr::add_MISSION_PROFIT_NUM(price);
    if (guest->unique_flag) SAVE_DAT_scr::add_MISSION_UNIQUE_CUSTOMER(1);
    Top_state_menu_scr::Set_Popular_eff(true, base::f2i(GameManager_CAFE::Popular_UP_rate() * 10.0f));
    Target_Searver.reset();
}

// Turns washing time into clean plates. Progress gathers in buff_wash_time, and what exceeds one
// plate carries over to the next.
void Furniture_scr::wash_step() {
    if (Furniture_state != FS::SINK_WASHING) {
        bar_shown = false;
        // Keeps the clock current while nobody washes, so idle time isn't credited when washing
        // resumes.
        base_time = GAME_DATA::SERVER_TIME();
        return;
    }
    int n = 1;
    Worker_scr* washer = Target_Searver.get();
    // One step may finish several plates, up to Wash_Max_val. With bar_max 10, 25 gathered and a
    // limit of 3, two plates are done and 5 remains; with a limit of 1, one plate is done and 15
    // waits for the next step.
    while (GameManager_CAFE::Now_wash_num() >= 1 && washer) {
        const auto rec = CHAR_DATA_cafe::Out_Worker_base_dat(washer->Char_knd);
        const float spd = rec ? static_cast<float>(rec->get_WASH_SPD(washer->level())) : 100.0f;
        buff_wash_time += seconds_since(base_time) * spd / 100.0f * GameManager_CAFE::Wash_Speed_Late();
        base_time = GAME_DATA::SERVER_TIME();
        bar_value = std::min(buff_wash_time, bar_max);
        if (buff_wash_time < bar_max) return;
        if (auto dat = SAVE_DAT_scr::WORKER_DAT(washer->Char_knd))
            CHAR_DATA_cafe::Get_EXP(*dat, CAFE_DATA::EXP_VAL_WASHING);
        buff_wash_time -= bar_max;
        SAVE_DAT_scr::add_MISSION_WASH_NUM(1);
        // The plate count isn't raised past its maximum, though the experience and the mission
        // count are still given.
        if (SAVE_DAT_scr::PLATE_NOW() < SAVE_DAT_scr::PLATE_MAX())
            SAVE_DAT_scr::PLATE_NOW(std::int64_t{SAVE_DAT_scr::PLATE_NOW()} + 1);
        if (washer->Wash_Max_val > static_cast<float>(n)) {
            ++n;
            continue;
        }
        return;
    }
    // Reached when there is no washer or nothing left to wash. The bar empties and the clock moves
    // on, but buff_wash_time stays.
    bar_value = 0.0f;
    base_time = GAME_DATA::SERVER_TIME();
}

void Furniture_scr::pictures_step() {
    const auto g = gimmick();
    const std::int32_t cnt = record_ ? record_->img_cnt : 1;
    if (g == G::KITCHEN) {
        switch (Furniture_state) {
            case FS::KITCHEN_STANBY:
            case FS::KITCHEN_FINISH: frame = 1; break;
            // Cooking cycles through pictures 2 to cnt - 1, two for each unit of progress. With 5
            // pictures, a bar of 1.5 gives 2 + 3 % 3 = 2 and a bar of 2 gives 2 + 4 % 3 = 3.
            case FS::KITCHEN_COOKING:
                balloon.clear();
                // A kitchen with fewer than three pictures has no cooking cycle.
                frame = cnt >= 3 ? 2 + base::f2i(2.0f * bar_value) % (cnt - 2) : 0;
                break;
            default: frame = 0; break;
        }
    } else if (g == G::SINK) {
        if (Furniture_state == FS::SINK_WASHING) {
            // The two washing pictures swap every half second: a count of 7.3 shows the first, 7.6
            // the second.
            const bool first = Animation_cnt - std::floor(Animation_cnt) < 0.5f;
            frame = bar_value > 0.0f ? (first ? 3 : 4) : (first ? 1 : 2);
        } else {
            frame = GameManager_CAFE::Now_wash_num() >= 1 ? 5 : 0;
        }
    }
    // Comes last because a piece that is always animated overrides the picture chosen by state.
    if (record_ && record_->always_anim_flag) frame = record_->anim_frame(Animation_cnt);
}

void Furniture_scr::fixed_update() {
    if (!GameManager_CAFE::sim_running()) return;
    const float dt = engine::time::fixed_delta();
    if (eff_shown) {
        eff_cnt += dt;
        if (eff_cnt < 0.5f) {
            const float sy = record_ ? record_->Scale.y : 1.0f;
            // The text rises and falls for half a second: at scale 1 the height is 2 at the start,
            // 4 at 0.25 seconds and about 2 again at 0.5, where it stays. Dividing by the scale
            // cancels the piece's own size.
            eff_height = (2.0f * std::sin(2.0f * 3.14159265f * eff_cnt) + 2.0f) / sy;
        }
        if (eff_cnt >= 2.0f) {
            eff_shown = false;
            eff_cnt = 0.0f;
        }
    }
    switch (gimmick()) {
        case G::KITCHEN: cook_step(); break;
        case G::TABLE: meal_step(dt); break;
        case G::SINK: wash_step(); break;
        default: break;
    }
    // Pictures are chosen after the work step, so they show the state just reached.
    if (gimmick() == G::KITCHEN || gimmick() == G::SINK || (record_ && record_->always_anim_flag)) pictures_step();
    Animation_cnt += dt;
}
