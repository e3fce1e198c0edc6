// A staff member's state machine: idle wandering, taking work orders, walking legs on its mover, and the jobs.
#include "cafe/staff/worker.h"
#include "cafe/grid/path_finding.h"

#include <glm/geometric.hpp>

#include "base/log.h"
#include "base/numbers.h"
#include "base/random.h"
#include "cafe/furniture/furniture.h"
#include "cafe/grid/cafe_grid.h"
#include "cafe/sim/rules.h"
#include "catalog/items/dish_catalog.h"
#include "catalog/units/worker_catalog.h"
#include "engine/scene/time.h"
#include "record/store.h"
#include "shell/liner.h"
#include "shell/se_control.h"

using WS = Worker_base::WORKER_STATE;
using FS = ITEM_DATA::FURNITURE_STATE;
using D = CAFE_DATA::DIRECTION;
using DK = DISH_DATA::DISH_KND;
using G = ITEM_DATA::GIMMICK_KND;

namespace {

void no_route(Furniture_scr* at) {
    base::log::info("行先が見つかりません！");
    if (at) at->Set_Baloon("Balloon_excla");
}

std::shared_ptr<CHAR_DATA_cafe::Worker_base_T> master(CHAR_DATA_cafe::WORKER_KND k) {
    return CHAR_DATA_cafe::Out_Worker_base_dat(k);
}

}  // namespace

void Worker_scr::awake() {
    mover_ = object().get<Liner_01>();
    if (!mover_) mover_ = &object().add<Liner_01>();
}

std::int32_t Worker_scr::level() const {
    const auto dat = SAVE_DAT_scr::WORKER_DAT(Char_knd);
    return dat ? dat->LV : 1;
}

// Puts the member on a cell at rest: the cell fields and the mover's points all get the same
// place, so Calc_walk finds no leg to walk. State and job are left alone; the caller sets them
// next.
void Worker_scr::Set_Worker(std::int32_t n, cafe::Cell cell, CHAR_DATA_cafe::WORKER_KND kind) {
    num = n;
    Char_knd = kind;
    Grid_XY = Target_XY = Grid_XY_back = cell;
    Grid_XY_float = {static_cast<float>(cell.x), static_cast<float>(cell.y)};
    Base_XYZ = cafe::cell_point(cell);
    mover_->switch_off();
    mover_->startPosition = mover_->endPosition = mover_->move_XYZ = Base_XYZ;
    Move_XYZ = Base_XYZ;
    place();
}

// Drops everything and stands the member at the entrance. Stop_now_act is not called, so no order
// is posted again and the furniture is not told; enter_layout and leave_layout refresh the
// furniture themselves.
bool Worker_scr::Reset_Worker() {
    const cafe::Cell door{GameManager_CAFE::Entrance_grid_XY[0], GameManager_CAFE::Entrance_grid_XY[1]};
    Grid_XY = Target_XY = Grid_XY_back = door;
    Grid_XY_float = {static_cast<float>(door.x), static_cast<float>(door.y)};
    Base_XYZ = cafe::cell_point(door);
    mover_->switch_off();
    mover_->startPosition = mover_->endPosition = mover_->move_XYZ = Base_XYZ;
    Move_XYZ = mover_->move_XYZ;
    Worker_direction = Worker_back_direction = D::RIGHT;
    Worker_state = WS::None;
    Cooking_xy = Catering_xy = Table_xy = Sink_xy = {};
    Couse_XY.clear();
    Move_couse_cnt = 0;
    Move_couse_flag = change_anim_flag = false;
    work_cnt = 0.0f;
    change_anim_cnt = 0;
    work_dat.reset();
    // A real dish goes back to the stock before the hand is emptied. A dirty plate needs no
    // booking, because unaccounted_plates counts it as soon as no hand holds it.
    if (Have_dish != DK::None && Have_dish != DK::PLATE) cafe::give_back_dish(Have_dish);
    Set_Have_Dish(DK::None);
    model_mirrored = true;
    Change_anim();
    place();
    return true;
}

void Worker_scr::Set_Have_Dish(DISH_DATA::DISH_KND kind) {
    Have_dish = kind;
}

// Speeds are percentages: 120 with a team factor of 1.1 gives 1.32. A kind the catalogue does not
// know counts as 100.
float Worker_scr::Out_Worker_WASH_SPD() const {
    const auto rec = master(Char_knd);
    const float spd = rec ? static_cast<float>(rec->get_WASH_SPD(level())) : 100.0f;
    return spd / 100.0f * GameManager_CAFE::Wash_Speed_Late();
}

// Only plans the course; Calc_walk walks it cell by cell. The old course is cleared first, so a
// failure leaves none behind, and the state stays as it was for the caller to handle.
bool Worker_scr::Set_Target_Grid(cafe::Cell goal) {
    Couse_XY.clear();
    Move_couse_cnt = 0;
    auto route = Destination_AI::Out_Best_Course(Grid_XY, goal, false);
    if (!route) {
        Move_couse_flag = false;
        base::log::info("行先が見つかりません！");
        return false;
    }
    Couse_XY = std::move(*route);
    Move_couse_flag = true;
    return true;
}

// What c1 and c2 mean depends on the state: the kitchen or sink for KITCHEN_MOVE and SINK_WALK,
// counter then table for TABLE_CATERING, table then sink for TABLE_PLANE. False means the
// requested state was not taken up.
bool Worker_scr::Set_Worker_State(STATE s, cafe::Cell c1, cafe::Cell c2) {
    switch (s) {
        case WS::None: {
            // Stop_now_act undoes the job by reading Worker_state, so it runs before the state is
            // overwritten; prev keeps the old one for the switch.
            const STATE prev = Worker_state;
            Stop_now_act();
            switch (prev) {
                // A member stopped on its way becomes WALK first, not None, so it can finish the
                // leg it is on; Calc_End_Point then turns WALK into None. A finished delivery
                // takes the same path: TABLE_DISH, WALK, None.
                case WS::KITCHEN_MOVE:
                case WS::TABLE_CATERING:
                case WS::TABLE_DISH:
                case WS::TABLE_PLANE:
                case WS::TABLE_SINK:
                case WS::SINK_WALK: Worker_state = WS::WALK; break;
                case WS::KITCHEN_COOKING:
                    // After cooking the cooldown starts at 0, so the full cooldonw_time passes
                    // before the next order; in the default case about 1 s of it is left.
                    cooldown_cnt = 0.0f;
                    Worker_state = WS::None;
                    break;
                default:
                    cooldown_cnt = cooldonw_time - 1.0f;
                    Worker_state = WS::None;
                    break;
            }
            Move_couse_flag = false;
            Change_anim();
            return true;
        }
        case WS::WALK:
            Stop_now_act();
            Move_couse_flag = true;
            Worker_state = WS::WALK;
            Change_anim();
            return true;
        case WS::KITCHEN_MOVE:
        case WS::SINK_WALK: {
            // Without a route the target is not taken: the furniture shows a balloon and the
            // member is sent idle, which also ends its present job.
            if (!Destination_AI::Out_Best_Course(Grid_XY, c1, false)) {
                no_route(Furniture_base::at(c1));
                Set_Worker_State(WS::None);
                return false;
            }
            Stop_now_act();
            Worker_state = s;
            (s == WS::KITCHEN_MOVE ? Cooking_xy : Sink_xy) = c1;
            Set_Target_Grid(c1);
            Change_anim();
            return true;
        }
        case WS::TABLE_CATERING:
        case WS::TABLE_PLANE: {
            // Tests the second leg, from c1 to c2, before the first is walked, since a member
            // could otherwise pick something up and have no way to bring it on. On failure the
            // table goes back to the state in which it waits for service.
            if (!Destination_AI::Out_Best_Course(c1, c2, false)) {
                Furniture_scr* table = Furniture_base::at(s == WS::TABLE_CATERING ? c2 : c1);
                no_route(table);
                if (table)
                    table->Set_Furniture_state(s == WS::TABLE_CATERING ? FS::TABLE_CUSTOMER_SET : FS::TABLE_PLANE_SET);
                Set_Worker_State(WS::None);
                return false;
            }
            Worker_state = s;
            if (s == WS::TABLE_CATERING) {
                Catering_xy = c1;
                Table_xy = c2;
            } else {
                Table_xy = c1;
                Sink_xy = c2;
            }
            Set_Target_Grid(c1);
            Change_anim();
            return true;
        }
        case WS::KITCHEN_COOKING:
        case WS::TABLE_DISH:
        case WS::TABLE_SINK:
        case WS::SINK_WASHING:
            // Stop_now_act does not run here: when TABLE_CATERING turns into TABLE_DISH it would
            // post the order again although it is being carried out. The caller sets cells and
            // course itself.
            Worker_state = s;
            Change_anim();
            return true;
        case WS::SIT: return true;
        default: base::log::info("無効なWORKER_STATEです！"); return false;
    }
}

// Undoes what the present state has begun: it frees the kitchen or sink, or sets the table back to
// waiting and posts the order again. Two calls in a row, as on the failure paths of
// Calc_End_Point, still leave one order, because Add_Work refuses a second one for the same cell.
void Worker_scr::Stop_now_act() {
    Move_couse_flag = false;
    auto repost = [this] {
        if (work_dat) WORK_LIST::Add_Work(work_dat->Target_XY, work_dat->Work_knd);
    };
    switch (Worker_state) {
        case WS::KITCHEN_MOVE:
        case WS::KITCHEN_COOKING:
            if (Furniture_scr* k = Furniture_base::at(Cooking_xy); k && k->Target_Searver.get() == this)
                k->Stop_cooking();
            break;
        case WS::TABLE_CATERING:
            if (Furniture_scr* t = Furniture_base::at(Table_xy)) t->Set_Furniture_state(FS::TABLE_CUSTOMER_SET);
            repost();
            break;
        case WS::TABLE_DISH:
            // Calc_End_Point empties the hand before it leaves this state, so a dish already
            // served is neither returned nor ordered again.
            if (Have_dish != DK::None) {
                if (Furniture_scr* t = Furniture_base::at(Table_xy)) t->Set_Furniture_state(FS::TABLE_CUSTOMER_SET);
                repost();
                cafe::give_back_dish(Have_dish);
                Set_Have_Dish(DK::None);
            }
            break;
        case WS::TABLE_PLANE:
            if (Furniture_scr* t = Furniture_base::at(Table_xy)) t->Set_Furniture_state(FS::TABLE_PLANE_SET);
            repost();
            break;
        case WS::TABLE_SINK: Set_Have_Dish(DK::None); break;
        case WS::SINK_WALK:
        case WS::SINK_WASHING:
            if (Furniture_scr* k = Furniture_base::at(Sink_xy); k && k->Target_Searver.get() == this) k->End_Washing();
            break;
        default: break;
    }
}

// Faces along x unless both cells share the same x: seen from (3,3), the cell (3,5) gives LEFT,
// while (5,3) and (5,5) both give FRONT.
void Worker_scr::Gaze_target(cafe::Cell target) {
    if (target.x == Grid_XY.x)
        Worker_direction = target.y > Grid_XY.y ? D::LEFT : D::RIGHT;
    else
        Worker_direction = target.x > Grid_XY.x ? D::FRONT : D::BACK;
}

// Sends an idle member to a neighbouring cell when a colleague shares its cell or its cooldown has
// reached 15 s. A random number picks the first direction, and the search runs from there to the
// end of N without starting over: r = 60 begins at index 2 and tries (0,-1), then (0,1).
void Worker_scr::wander() {
    const auto& roster = Worker_base::Worker_dat;
    for (Worker_scr* other : roster) {
        const bool self = other == this;
        if (!((self && cooldown_cnt >= 15.0f) || (!self && (other->Grid_XY == Grid_XY || cooldown_cnt >= 15.0f))))
            continue;
        cooldown_cnt = cooldonw_time;
        const int r = base::rng::range(0, 100);
        const int first = r <= 24 ? 0 : r <= 49 ? 1 : r <= 74 ? 2 : 3;
        static constexpr cafe::Cell N[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        for (int i = first; i < 4; ++i) {
            const cafe::Cell n{Grid_XY.x + N[i].x, Grid_XY.y + N[i].y};
            const Furniture_scr* f = Furniture_base::at(n);
            if (!f || f->knd != ITEM_DATA::FURNITURE_KND::None) continue;
            Set_Target_Grid(n);
            Set_Worker_State(WS::WALK);
            return;
        }
    }
}

// Takes the oldest order off the list and starts it. A refused order goes to the end of the list,
// so other tables get their turn before it is tried again.
void Worker_scr::Search_Work() {
    if (Worker_state != WS::None || WORK_LIST::Out_Work_num() < 1) return;
    work_dat = WORK_LIST::Out_Work_order();
    if (!work_dat) return;
    Furniture_scr* table = Furniture_base::at(work_dat->Target_XY);
    auto refuse = [&] {
        if (table) table->Set_Baloon("Balloon_excla");
        WORK_LIST::Add_Work(work_dat->Target_XY, work_dat->Work_knd);
    };
    switch (work_dat->Work_knd) {
        case WORK_LIST::WORK_KND::CLEAR_PLATE: {
            Furniture_scr* sink =
                Furniture_base::sink_access_flag ? Destination_AI::Search_Near_Object(Grid_XY, G::SINK) : nullptr;
            if (!sink) {
                base::log::info("流し台にアクセスできません");
                refuse();
                return;
            }
            // The table is marked only after the state was accepted, because a failed call has
            // already set the table back itself.
            if (Set_Worker_State(WS::TABLE_PLANE, work_dat->Target_XY, sink->Grid_XY) && table)
                table->Set_Furniture_state(FS::TABLE_PLANE_WAIT);
            return;
        }
        case WORK_LIST::WORK_KND::CARRY_DISH: {
            // Tested before the walk and again at the counter by Calc_End_Point, as a colleague
            // may take the last serving in between.
            if (cafe::catering_head() == DK::None) {
                refuse();
                return;
            }
            Furniture_scr* counter = Furniture_base::catering_access_flag
                                         ? Destination_AI::Search_Near_Object(Grid_XY, G::CATERING)
                                         : nullptr;
            if (!counter) {
                base::log::info("配膳台にアクセスできません");
                refuse();
                return;
            }
            if (Set_Worker_State(WS::TABLE_CATERING, counter->Grid_XY, work_dat->Target_XY) && table) {
                table->Set_Baloon("");
                table->Set_Furniture_state(FS::TABLE_DISH_WAIT);
            }
            return;
        }
        default: work_dat.reset(); return;
    }
}

// Called at each fixed step, but acts only when the mover has finished a leg. With a course of 2
// neighbouring cells the first call starts leg one, the next starts leg two and lowers
// Move_couse_flag, and the one after that finds Target_XY equal to Grid_XY and calls
// Calc_End_Point.
void Worker_scr::Calc_walk() {
    if (mover_->moving()) return;
    if (Move_couse_flag) {
        if (Move_couse_cnt < static_cast<std::int32_t>(Couse_XY.size()))
            Target_XY = Couse_XY.at(static_cast<std::size_t>(Move_couse_cnt));
        ++Move_couse_cnt;
        if (Move_couse_cnt >= static_cast<std::int32_t>(Couse_XY.size())) Move_couse_flag = false;
    }
    if (Target_XY == Grid_XY) {
        if (!Move_couse_flag) Calc_End_Point();
        return;
    }
    // Grid_XY moves on to the next cell when the leg starts, not when it ends; Set_Layer_sort
    // needs the cell left behind to work out the points in between.
    Grid_XY_back = Grid_XY;
    const D before = Worker_direction;
    Worker_direction = Destination_AI::step_toward(Grid_XY, Target_XY);
    Worker_back_direction = before;
    Base_XYZ = cafe::cell_point(Grid_XY);
    const auto rec = master(Char_knd);
    // Held at 1 or more, so the division below is never by 0. Speed 200 with a team factor of 1.0
    // walks a leg in 0.5 s.
    const float spd = rec ? static_cast<float>(std::max<std::uint16_t>(rec->get_MOVE_SPD(level()), 1)) : 100.0f;
    // A faster team walks in less time per leg.
    mover_->Set_Move_pos(Base_XYZ.x, Base_XYZ.y, Base_XYZ.z, 100.0f / spd / GameManager_CAFE::Walk_Speed_Late());
    if (Worker_direction != before) Change_anim();
}

// Runs again at each step while the member stands at its goal. Idle, cooking and washing fall to
// the default and stay as they are. KITCHEN_MOVE also stays when the kitchen is assigned to this
// member but is neither finished nor on standby.
void Worker_scr::Calc_End_Point() {
    switch (Worker_state) {
        case WS::WALK: Set_Worker_State(WS::None); break;
        case WS::KITCHEN_MOVE: {
            Gaze_target(Cooking_xy);
            Furniture_scr* k = Furniture_base::at(Cooking_xy);
            GameManager_CAFE::SAVE_flag = true;
            if (k && k->Furniture_state == FS::KITCHEN_FINISH) {
                k->Get_cooking();
                Set_Worker_State(WS::None);
            } else if (k && k->Furniture_state == FS::KITCHEN_STANBY) {
                if (!k->Target_Searver) k->Target_Searver = this;
                Set_Worker_State(WS::KITCHEN_COOKING);
                k->Restart_cooking();
            } else if (!k || k->Target_Searver.get() != this) {
                // Nothing left to do there: waiting for ever would strand the member.
                Set_Worker_State(WS::None);
            }
            break;
        }
        case WS::TABLE_CATERING: {
            const DK head = cafe::catering_head();
            const bool route = Destination_AI::Out_Best_Course(Grid_XY, Table_xy, false).has_value();
            if (route && head != DK::None) {
                auto entry = SAVE_DAT_scr::CATERING_LIST().at(static_cast<std::size_t>(head));
                // The serving leaves the stock when it is picked up, not when it is served. Until
                // delivery only the hand accounts for it, which is why Stop_now_act and
                // Reset_Worker give it back.
                entry->num(std::int64_t{entry->NUM} - 1);
                SAVE_DAT_scr::Sort_CATERING_LIST();
                Set_Have_Dish(head);
                Set_Worker_State(WS::TABLE_DISH);
                Set_Target_Grid(Table_xy);
            } else {
                base::log::info(head == DK::None ? "料理がありません！" : "行先が見つかりません！");
                if (Furniture_scr* t = Furniture_base::at(Table_xy)) t->Set_Furniture_state(FS::TABLE_CUSTOMER_SET);
                Stop_now_act();
                Set_Worker_State(WS::None);
            }
            break;
        }
        case WS::TABLE_DISH: {
            Gaze_target(Table_xy);
            // The table gets the dish before the hand is emptied, and the hand is emptied before
            // the state changes; otherwise Set_Worker_State would return the dish to the stock and
            // order it again.
            if (Furniture_scr* t = Furniture_base::at(Table_xy)) t->Set_Dish(Have_dish);
            if (auto dat = SAVE_DAT_scr::WORKER_DAT(Char_knd))
                CHAR_DATA_cafe::Get_EXP(*dat, CAFE_DATA::EXP_VAL_DISH_SET);
            Set_Have_Dish(DK::None);
            work_dat.reset();
            Set_Worker_State(WS::None);
            break;
        }
        case WS::TABLE_PLANE: {
            Furniture_scr* t = Furniture_base::at(Table_xy);
            if (t && Destination_AI::Out_Best_Course(Grid_XY, Table_xy, false)) {
                t->Remove_Plane();
                Set_Have_Dish(DK::PLATE);
                // The order is done once the plate is in hand, so it is dropped here and a later
                // stop cannot post it again.
                work_dat.reset();
                Set_Worker_State(WS::TABLE_SINK);
                Set_Target_Grid(Sink_xy);
            } else {
                base::log::info("行先が見つかりません！");
                Stop_now_act();
                Set_Worker_State(WS::None);
            }
            break;
        }
        case WS::TABLE_SINK:
            Gaze_target(Sink_xy);
            if (auto dat = SAVE_DAT_scr::WORKER_DAT(Char_knd))
                CHAR_DATA_cafe::Get_EXP(*dat, CAFE_DATA::EXP_VAL_PLATE_GET);
            // With the hand empty no one holds the plate, so unaccounted_plates counts it as one
            // more to wash.
            Set_Have_Dish(DK::None);
            Set_Worker_State(WS::None);
            break;
        case WS::SINK_WALK:
            Gaze_target(Sink_xy);
            if (Furniture_scr* s = Furniture_base::at(Sink_xy)) {
                if (!s->Target_Searver) s->Target_Searver = this;
                s->Set_Washing();
            }
            cafe::se(SE_control::SE_KND::CAFE_WASH_START);
            Set_Worker_State(WS::SINK_WASHING);
            GameManager_CAFE::SAVE_flag = true;
            break;
        default: break;
    }
}

// Derives the animation, the point of the held item and the speed from state, direction and hand,
// so it has to be called after these are set. The mirroring follows in fixed_update, on the third
// step after change_anim_flag was raised.
void Worker_scr::Change_anim() {
    change_anim_flag = true;
    switch (Worker_state) {
        case WS::None: anim_knd = 0; break;
        case WS::KITCHEN_COOKING:
        case WS::SINK_WASHING: anim_knd = 3; break;
        case WS::TABLE_DISH:
        case WS::TABLE_SINK: anim_knd = 2; break;
        default: anim_knd = 1; break;
    }
    const auto rec = master(Char_knd);
    glm::vec2 offset{0.0f};
    if (rec && Have_dish != DK::None) {
        // Two offsets serve four directions: FRONT and BACK use those of LEFT and RIGHT with x
        // mirrored.
        switch (Worker_direction) {
            case D::FRONT: offset = {-rec->correct_Dish_XY_B.x, rec->correct_Dish_XY_B.y}; break;
            case D::RIGHT: offset = rec->correct_Dish_XY_F; break;
            case D::BACK: offset = {-rec->correct_Dish_XY_F.x, rec->correct_Dish_XY_F.y}; break;
            case D::LEFT: offset = rec->correct_Dish_XY_B; break;
            default: break;
        }
    }
    if (Worker_direction == D::FRONT || Worker_direction == D::LEFT)
        para_Y = -1.0f;
    else if (Worker_direction == D::RIGHT || Worker_direction == D::BACK)
        para_Y = 1.0f;
    glm::vec2 dish_off{0.0f};
    if (auto dish = DISH_DATA::Out_Dish_knd_dat(Have_dish)) {
        const auto it = dish->correct_XY.find(D::BACK);
        if (it != dish->correct_XY.end()) dish_off = it->second;
    }
    have_point = (offset * CHAR_SIZE + dish_off) * have_scale();
    Set_Anim_spd();
}

float Worker_scr::para_X() const {
    return static_cast<float>(anim_knd);
}

// Move, cook and wash speeds are percentages, while eat speed is used as a plain factor, hence no
// division by 100. Speed 100 gives 1.5 * 1.25 * 0.25 = 0.46875; idle with eat 1 and the others at
// 100 averages to the same value.
void Worker_scr::Set_Anim_spd() {
    const auto rec = master(Char_knd);
    if (!rec) return;
    const int lv = level();
    const float move = rec->get_MOVE_SPD(lv), cook = rec->get_COOK_SPD(lv), wash = rec->get_WASH_SPD(lv);
    const float eat = rec->get_EAT_SPD(lv);
    switch (anim_knd) {
        case 1:
        case 2: anim_speed = move * 1.5f / 100.0f * 1.25f * 0.25f; break;
        case 3: anim_speed = (Worker_state == WS::SINK_WASHING ? wash : cook) * 1.5f / 100.0f * 1.25f * 0.25f; break;
        case 5: anim_speed = eat * 1.5f * 1.25f * 0.25f; break;
        default:
            anim_speed = (eat + (move / 100.0f + cook / 100.0f + wash / 100.0f)) * 0.25f * 1.5f * 1.25f * 0.25f;
            break;
    }
}

void Worker_scr::Set_Layer_sort() {
    // t is the share of the leg already walked, and 0 for a leg without length, so nothing is
    // divided by 0. Halfway from x = 4 to x = 5, Grid_XY_float.x is 4.5.
    const float len = glm::length(mover_->endPosition - mover_->startPosition);
    const float t = len > 0.0f ? glm::length(mover_->move_XYZ - mover_->startPosition) / len : 0.0f;
    Grid_XY_float = {static_cast<float>(Grid_XY_back.x) - t * static_cast<float>(Grid_XY_back.x - Grid_XY.x),
                     static_cast<float>(Grid_XY_back.y) - t * static_cast<float>(Grid_XY_back.y - Grid_XY.y)};
    // Each step of x + y lowers the order by 1100, and num separates members on the same spot. The
    // held item differs from its bearer by 1000, which is less than one cell's step.
    sort_order =
        GameManager_CAFE::CUSTOMER_LINE_MAX() + base::f2i((Grid_XY_float.x + Grid_XY_float.y) * -1100.0f) + num;
    const auto rec = master(Char_knd);
    if (Worker_direction == D::RIGHT || Worker_direction == D::BACK)
        have_sort_order = sort_order + 1000;
    else if (Worker_direction == D::FRONT || Worker_direction == D::LEFT)
        have_sort_order = rec && rec->HaveObj_Back_flag ? sort_order - 1000 : sort_order + 1000;
}

void Worker_scr::place() {
    Move_XYZ = mover_->move_XYZ;
    const auto rec = master(Char_knd);
    glm::vec2 off{0.0f};
    if (rec)
        off = (Worker_direction == D::RIGHT || Worker_direction == D::BACK) ? rec->correct_Stand_Front_XY
                                                                            : rec->correct_Stand_Back_XY;
    off *= CHAR_SIZE / 10.0f;
    position_ = {Move_XYZ.x + off.x, Move_XYZ.y + 0.25f + off.y, 0.0f};
    object().position = position_;
    Set_Layer_sort();
}

void Worker_scr::Touch_Calc() {
    if (GameManager_CAFE::Select_Mode == GameManager_CAFE::SELECT_MODE::FURNITURE) return;
    Worker_base::Set_Sel_Worker_obj(this);
    cafe::se(SE_control::SE_KND::WORKER_SEL_01);
}

void Worker_scr::fixed_update() {
    if (!GameManager_CAFE::sim_running()) return;
    if (change_anim_flag && ++change_anim_cnt >= 3) {
        if (Worker_direction == D::FRONT || Worker_direction == D::BACK)
            model_mirrored = true;
        else if (Worker_direction == D::RIGHT || Worker_direction == D::LEFT)
            model_mirrored = false;
        change_anim_flag = false;
        change_anim_cnt = 0;
    }
    if (Worker_state == WS::None) {
        if (!Move_couse_flag) wander();
        // Looks for work about once a second. While the cooldown still runs, work_cnt keeps
        // growing, so the search comes as soon as the cooldown ends. If wander has just set WALK,
        // Search_Work returns at once.
        if (work_cnt >= 1.0f && cooldown_cnt >= cooldonw_time) {
            Search_Work();
            work_cnt = 0.0f;
        }
        work_cnt += engine::time::fixed_delta();
    }
    Calc_walk();
    place();
    tinted = GameManager_CAFE::Select_Mode == GameManager_CAFE::SELECT_MODE::FURNITURE;
}

void Worker_scr::update() {
    if (engine::time::scale() > 0.0f) cooldown_cnt += engine::time::delta();
    // Set here because fixed_update returns early while the simulation is not running, and taps
    // have to follow the layout state even then.
    tap_enabled = GameManager_CAFE::Cafe_state() != GameManager_CAFE::CAFE_STATE::LAYOUT &&
                  GameManager_CAFE::Select_Mode != GameManager_CAFE::SELECT_MODE::FURNITURE;
}
