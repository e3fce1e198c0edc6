// One pooled customer: the street walk, the door, the line, the chair search, the meal and the way out.
#include "cafe/customers/customer.h"
#include "cafe/grid/path_finding.h"

#include <glm/geometric.hpp>

#include "base/log.h"
#include "base/numbers.h"
#include "base/random.h"
#include "cafe/furniture/furniture.h"
#include "cafe/grid/cafe_grid.h"
#include "cafe/sim/rules.h"
#include "catalog/items/item_catalog.h"
#include "catalog/units/worker_catalog.h"
#include "engine/scene/time.h"
#include "record/store.h"
#include "shell/liner.h"

using CS = Customer_scr::CUSTOMER_STATE;
using FS = ITEM_DATA::FURNITURE_STATE;
using D = CAFE_DATA::DIRECTION;

namespace cafe {
// The markers are built once, on the first call, and the cells given here replace the defaults of
// StreetMarkers. Each point is worked out from its cell only at that time, so code that changes a
// Grid_XY through the returned reference must also set its point.
StreetMarkers& street_markers() {
    static StreetMarkers markers = [] {
        StreetMarkers m{{{-10, -4}, {}}, {{22, -4}, {}}, {{2, -2}, {}}, {{2, -1}, {}}};
        for (Marker* k : {&m.Spone_point_01, &m.Spone_point_02, &m.Enter_point, &m.Search_point})
            k->point = cell_point(k->Grid_XY);
        return m;
    }();
    return markers;
}
}  // namespace cafe

namespace {
cafe::Cell entrance() {
    return {GameManager_CAFE::Entrance_grid_XY[0], GameManager_CAFE::Entrance_grid_XY[1]};
}
}  // namespace

// Spawner::start adds a Liner_01 before this component, so that one is normally picked up; adding
// one here keeps mover_ set for the methods below, which use it unchecked.
void Customer_scr::awake() {
    mover_ = object().get<Liner_01>();
    if (!mover_) mover_ = &object().add<Liner_01>();
}

Furniture_scr* Customer_scr::table() const {
    return Best_Chair ? Best_Chair->Target_Table : nullptr;
}

// Readies a pooled customer for a new trip. An odd roll walks from the second street marker to the
// first, an even one the other way.
void Customer_scr::SetUp_Customer(CHAR_DATA_cafe::WORKER_KND char_knd) {
    Char_knd = char_knd;
    Customer_state = CS::START;
    Move_couse_cnt = Line_now_num = search_cnt = 0;
    Move_couse_flag = Line_flag = Sit_flag = false;
    Best_Chair = nullptr;
    const auto& m = cafe::street_markers();
    const int r = base::rng::range(0, 100);
    if (r % 2 == 1) {
        Start_point = m.Spone_point_02;
        End_point = m.Spone_point_01;
        Customer_direction = Customer_back_direction = D::BACK;
    } else {
        Start_point = m.Spone_point_01;
        End_point = m.Spone_point_02;
        Customer_direction = Customer_back_direction = D::FRONT;
    }
    Base_XYZ = Start_point.point;
    // Only the cell is shifted, so that customers do not all walk the same row; Base_XYZ stays on
    // the marker's point, and the first leg in walk leads from there to a real cell.
    const int dy = base::rng::range(-2, 2);
    Grid_XY = Grid_XY_back = Target_XY = {Start_point.Grid_XY.x, Start_point.Grid_XY.y + dy};
    mover_->switch_off();
    // All three points of the mover are set to the start, since display reads move_XYZ at once and
    // Set_Layer_sort measures from startPosition to endPosition.
    mover_->startPosition = mover_->endPosition = mover_->move_XYZ = Base_XYZ;
    Move_XYZ = Base_XYZ;
    model_mirrored = true;
    anim_knd = 1;
    para_Y = 1.0f;
    Change_anim();
    display();
}

// Sitting and eating turn the customer to the chair's direction before Change_anim, which derives
// para_Y from it. Code that assigns Customer_state directly must call Change_anim itself if the
// animation is to follow.
void Customer_scr::Set_Customer_state(CUSTOMER_STATE c_state) {
    if ((c_state == CS::SIT || c_state == CS::EAT) && Best_Chair) {
        Customer_back_direction = Customer_direction;
        Customer_direction = Best_Chair->Funiture_direction;
    }
    Customer_state = c_state;
    Change_anim();
}

void Customer_scr::Reset_Customer() {
    object().set_active(false);
    Customer_state = CS::START;
    Base_XYZ = {};
    Target_XY = Grid_XY = Grid_XY_back = {};
    Grid_XY_float = {};
    mover_->switch_off();
    Move_XYZ = mover_->move_XYZ;
    Customer_direction = Customer_back_direction = D::FRONT;
    Couse_XY.clear();
    Line_now_num = search_cnt = Move_couse_cnt = 0;
    Line_flag = Move_couse_flag = Sit_flag = false;
    change_anim_flag = false;
    change_anim_cnt = 0;
    Best_Chair = nullptr;
}

// With Enter_flag the route starts at the entrance cell instead of the customer's own, as
// Search_Chair measured it. The result tells the caller whether a route was planned.
bool Customer_scr::Set_Target_Grid(cafe::Cell target_xy, bool pass_flag, bool Enter_flag) {
    return Destination_AI::plan_route(*this, Enter_flag ? entrance() : Grid_XY, target_xy, pass_flag);
}

// Picks the reachable chair with a free table and the shortest route from the entrance. The
// comparison is strict, so a tie keeps the chair met first, by x and then y: lengths 7, 5, 5 give
// the second. Nothing is reserved here; arrive claims the table.
Furniture_scr* Customer_scr::Search_Chair() {
    std::size_t best_len = 99999;
    Furniture_scr* best = nullptr;
    const auto& s = cafe::grid_size();
    for (int x = 0; x < s.x; ++x)
        for (int y = 0; y < s.y; ++y) {
            Furniture_scr* f = Furniture_base::at(x, y);
            if (f->gimmick() != ITEM_DATA::GIMMICK_KND::CHAIR || !f->Target_Table || !f->access_flag ||
                f->Target_Table->Target_Customer)
                continue;
            auto route = Destination_AI::Out_Best_Course(entrance(), f->Grid_XY, false);
            if (route && !route->empty() && route->size() < best_len) {
                best = f;
                best_len = route->size();
            }
        }
    return best;
}

// Any difference in x decides alone: from (3, 3) to (4, 9) the customer faces FRONT. The y only
// counts within the same x, and the customer's own cell gives RIGHT.
void Customer_scr::Gaze_target(cafe::Cell target_xy) {
    if (target_xy.x == Grid_XY.x)
        Customer_direction = target_xy.y > Grid_XY.y ? D::LEFT : D::RIGHT;
    else
        Customer_direction = target_xy.x > Grid_XY.x ? D::FRONT : D::BACK;
}

void Customer_scr::decide() {
    switch (Customer_state) {
        case CS::START: {
            // The chance to come in grows with popularity from 50 to at most 90: level 60 gives
            // 70, and level 120 reaches the limit. The others pass by to the far marker.
            const float c = base::limit(static_cast<float>(SAVE_DAT_scr::POPULAR_LV) / 3.0f + 50.0f, 50.0f, 90.0f);
            const int r = base::rng::range(0, 100);
            if (static_cast<float>(r) <= c) {
                Customer_state = CS::PLAN;
                Set_Target_Grid(cafe::street_markers().Enter_point.Grid_XY, true, false);
            } else {
                Customer_state = CS::PASSED;
                Set_Target_Grid(End_point.Grid_XY, true, false);
            }
            break;
        }
        case CS::SIT: {
            if (Furniture_scr* t = table(); t && t->Furniture_state == FS::TABLE_DISH_EAT) Set_Customer_state(CS::EAT);
            Boring_cnt += engine::time::fixed_delta();
            // Time in the seat without a meal counts up to Boring_time, then the popularity effect
            // is applied and the count starts again. The customer stays seated.
            if (Boring_cnt >= Boring_time) {
                Top_state_menu_scr::Set_Popular_eff(true, base::f2i(GameManager_CAFE::Popular_DOWN_rate() * -10.0f));
                Boring_cnt = 0.0f;
            }
            break;
        }
        case CS::EAT: {
            Furniture_scr* t = table();
            // A table that lost its customer (it was reset) lets the customer go as well.
            const bool done = !t || t->Furniture_state == FS::TABLE_PLANE_SET ||
                              t->Furniture_state == FS::TABLE_PLANE_WAIT || t->Target_Customer.get() != this;
            if (!done) break;
            Set_Customer_state(CS::WALK_EXIT);
            Sit_flag = false;
            // The way out is tested before it is planned. Without one, the old route is dropped
            // and the target becomes the customer's own cell, so that no leg of an earlier trip is
            // walked.
            if (Destination_AI::Out_Best_Course(Grid_XY, entrance(), false)) {
                Set_Target_Grid(entrance(), false, false);
            } else {
                base::log::info("オキャクサマが出られません！");
                Couse_XY.clear();
                Move_couse_flag = false;
                Target_XY = Grid_XY;
            }
            break;
        }
        default: break;
    }
}

// Makes at most one step per call, and only when the mover has finished the last. Once
// take_next_leg reports no step to make and Move_couse_flag is clear, the trip is over and arrive
// chooses what comes next.
void Customer_scr::walk() {
    if (mover_->moving()) return;
    if (Destination_AI::take_next_leg(*this)) {
        if (!Move_couse_flag) arrive();
        return;
    }
    // The old cell must be saved before step_toward moves Grid_XY on, because Set_Layer_sort
    // blends between the two during the step.
    Grid_XY_back = Grid_XY;
    const D before = Customer_direction;
    Customer_direction = Destination_AI::step_toward(Grid_XY, Target_XY);
    Customer_back_direction = before;
    Base_XYZ = cafe::cell_point(Grid_XY, Base_XYZ.z);
    const auto rec = CHAR_DATA_cafe::Out_Worker_base_dat(Char_knd);
    // The lower limit of 1 keeps the division below from dividing by zero, and 80 stands in when
    // the kind has no record. A speed of 80 passes 1.25 to the mover, a speed of 50 passes 2.
    const float spd = rec ? static_cast<float>(std::max<std::uint16_t>(rec->get_MOVE_SPD(1), 1)) : 80.0f;
    mover_->Set_Move_pos(Base_XYZ.x, Base_XYZ.y, Base_XYZ.z, 100.0f / spd);
    if (Customer_direction != before) Change_anim();
}

// Shared by customers who finished and those who found the line full. The random offset spreads
// them below the door: the door's y of -2 with an offset of -3 gives the cell (2, -5). On arrival
// there, arrive sends them on to End_point.
void Customer_scr::leave_to_street() {
    Customer_state = CS::WALK_ENTER;
    Change_anim();
    const int dy = base::rng::range(-4, 0);
    const auto door = cafe::street_markers().Enter_point.Grid_XY;
    Set_Target_Grid({door.x, door.y + dy}, true, false);
}

void Customer_scr::arrive() {
    switch (Customer_state) {
        case CS::PASSED:
        // Hiding the object is what returns the customer to the pool, where Spawner::update looks
        // for inactive ones.
        case CS::WALK_SPONE: object().set_active(false); break;
        case CS::PLAN:
            Customer_state = CS::LINE;
            Change_anim();
            Set_Target_Grid(cafe::street_markers().Search_point.Grid_XY, true, false);
            break;
        case CS::LINE:
            // A customer already in line waits here; Spawner::update moves the head of the line on
            // to SEARCH.
            if (Line_flag) break;
            // CUSTOMER_LINE_NOW is the length that Spawner::update last published; joining the
            // line does not change it here.
            if (GameManager_CAFE::CUSTOMER_LINE_NOW < GameManager_CAFE::CUSTOMER_LINE_MAX()) {
                Customer_base::Set_Line(*this);
                Line_flag = true;
                Change_anim();
            } else {
                leave_to_street();
            }
            break;
        case CS::SEARCH:
            // The search plans a route for every candidate chair, so it runs only on each tenth
            // call: at counts 0, 10, 20 and so on, the first at once.
            if (search_cnt % 10 == 0) {
                Best_Chair = Search_Chair();
                if (Best_Chair) {
                    // The table is claimed before the walk begins, so that Search_Chair passes
                    // over it for the next customer.
                    Best_Chair->Target_Table->Target_Customer = this;
                    Set_Customer_state(CS::WALK_CHAIR);
                    Set_Target_Grid(Best_Chair->Grid_XY, false, true);
                }
            }
            ++search_cnt;
            break;
        case CS::WALK_CHAIR: {
            Furniture_scr* t = table();
            if (!t || t->Target_Customer.get() != this) {
                // The table was reset on the way: go home.
                Sit_flag = false;
                Set_Customer_state(CS::WALK_EXIT);
                if (!Set_Target_Grid(entrance(), false, false)) Target_XY = Grid_XY;
                break;
            }
            Sit_flag = true;
            Set_Customer_state(CS::SIT);
            // Tells the table that its customer is seated, which starts its side of the meal;
            // decide then watches the table's state.
            t->Set_Furniture_state(FS::TABLE_CUSTOMER_SET);
            Boring_cnt = 0.0f;
            break;
        }
        case CS::WALK_EXIT: leave_to_street(); break;
        case CS::WALK_ENTER:
            Customer_state = CS::WALK_SPONE;
            Change_anim();
            Set_Target_Grid(End_point.Grid_XY, true, false);
            break;
        default: break;
    }
}

void Customer_scr::Change_anim() {
    switch (Customer_state) {
        case CS::None:
        case CS::SEARCH: anim_knd = 0; break;
        case CS::LINE: anim_knd = Line_flag ? 0 : 1; break;
        case CS::SIT: anim_knd = 4; break;
        case CS::EAT: anim_knd = 5; break;
        default: anim_knd = 1; break;
    }
    if (Customer_direction == D::FRONT || Customer_direction == D::LEFT)
        para_Y = -1.0f;
    else if (Customer_direction == D::RIGHT || Customer_direction == D::BACK)
        para_Y = 1.0f;
    // The mirroring follows in fixed_update on the third step. The counter is not reset here, so
    // another change during the wait does not lengthen it.
    change_anim_flag = true;
    Set_Anim_spd();
}

// Reads anim_knd, so it must run after Change_anim has chosen it. Walking at speed 100 gives 100 *
// 1.5 / 100 * 1.25 * 0.25 = 0.46875. Without a record the previous speed stays.
void Customer_scr::Set_Anim_spd() {
    const auto rec = CHAR_DATA_cafe::Out_Worker_base_dat(Char_knd);
    if (!rec) return;
    const float move = rec->get_MOVE_SPD(1), cook = rec->get_COOK_SPD(1), wash = rec->get_WASH_SPD(1);
    const float eat = rec->get_EAT_SPD(1);
    switch (anim_knd) {
        case 1:
        case 2: anim_speed = move * 1.5f / 100.0f * 1.25f * 0.25f; break;
        case 3: anim_speed = cook * 1.5f / 100.0f * 1.25f * 0.25f; break;
        case 5: anim_speed = eat; break;
        default: anim_speed = (eat + move / 100.0f + cook / 100.0f + wash / 100.0f) * 0.25f * 1.5f * 1.25f * 0.25f;
    }
}

void Customer_scr::Set_Layer_sort(bool sit_flag) {
    if (sit_flag && Best_Chair) {
        sort_order = Best_Chair->sort_order + num + 10;
        return;
    }
    const float len = glm::length(mover_->endPosition - mover_->startPosition);
    // A mover without distance counts as not started, which avoids dividing by zero.
    const float t = len > 0.0f ? glm::length(mover_->move_XYZ - mover_->startPosition) / len : 0.0f;
    Grid_XY_float = {static_cast<float>(Grid_XY_back.x) - t * static_cast<float>(Grid_XY_back.x - Grid_XY.x),
                     static_cast<float>(Grid_XY_back.y) - t * static_cast<float>(Grid_XY_back.y - Grid_XY.y)};
    // A smaller x + y sorts higher. Halfway from (3, 2) to (3, 1) the sum is 4.5 and gives -4950
    // before the other terms; num separates customers on the same spot.
    sort_order =
        GameManager_CAFE::CUSTOMER_LINE_MAX() + base::f2i(-1100.0f * (Grid_XY_float.x + Grid_XY_float.y)) + num;
}

void Customer_scr::display() {
    Move_XYZ = mover_->move_XYZ;
    const auto rec = CHAR_DATA_cafe::Out_Worker_base_dat(Char_knd);
    const bool seated = Customer_state == CS::SIT || Customer_state == CS::EAT;
    const bool back = Customer_direction == D::FRONT || Customer_direction == D::LEFT;
    glm::vec2 off{0.0f};
    if (rec)
        off = seated ? (back ? rec->correct_Sit_Back_XY : rec->correct_Sit_Front_XY)
                     : (back ? rec->correct_Stand_Back_XY : rec->correct_Stand_Front_XY);
    off *= CHAR_SIZE / 10.0f;
    if (Sit_flag && Best_Chair) {
        leg_order_seated = true;
        glm::vec2 have{0.0f};
        if (const auto chair = Best_Chair->record()) {
            const auto it = chair->Have_XY.find(Customer_direction);
            if (it != chair->Have_XY.end()) have = it->second;
        }
        const glm::vec3 chair_point = Best_Chair->picture_point();
        position_ = {chair_point.x + have.x + off.x, chair_point.y + have.y + off.y, 0.0f};
    } else {
        leg_order_seated = false;
        position_ = {Move_XYZ.x + off.x, Move_XYZ.y + off.y, 0.0f};
        if (Customer_state == CS::LINE) {
            const int now = GameManager_CAFE::CUSTOMER_LINE_NOW;
            // From four customers on, the spacing shrinks so that the line stays within four
            // places. With 8 waiting, k is 0.5, and number 6 stands 3 places along, at an offset
            // of (6, -3).
            const float k = now >= 4 ? 4.0f / static_cast<float>(now) : 1.0f;
            const float m = static_cast<float>(Line_now_num) * k;
            position_ += glm::vec3{2.0f * m, -m, 0.0f};
        }
    }
    object().position = position_;
    Set_Layer_sort(Sit_flag);
}

void Customer_scr::fixed_update() {
    if (!GameManager_CAFE::sim_running()) return;
    if (change_anim_flag && ++change_anim_cnt >= 3) {
        if (Customer_direction == D::RIGHT || Customer_direction == D::LEFT)
            model_mirrored = false;
        else if (Customer_direction == D::FRONT || Customer_direction == D::BACK)
            model_mirrored = true;
        change_anim_flag = false;
        change_anim_cnt = 0;
    }
    decide();
    if (!object().active_self()) return;
    walk();
    // arrive may have hidden the customer during walk, and a hidden one needs no new position.
    if (!object().active_self()) return;
    display();
}
