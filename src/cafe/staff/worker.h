// The staff: one Worker_scr per filled staff-team entry, walking cell by cell on its Liner_01, taking work orders,
// cooking and washing where the player sends it.
//
// Seams for drawing: Move_XYZ (the mover's point), position() (where the model stands: Move_XYZ + the kind's
// standing offset, 0.25 higher than customers), Worker_direction, anim_knd and para_X()/para_Y(), model_mirrored
// (applied three fixed steps after a turn), anim_speed, sort_order and have_sort_order, Have_dish with have_point,
// tinted (select mode FURNITURE: (0, 0, 0, 0.25)), tap_enabled, and Worker_base::Sel_Worker_obj for the cursor.
#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <vector>

#include "cafe/grid/path_finding.h"
#include "cafe/sim/cafe_data.h"
#include "cafe/staff/work_list.h"
#include "catalog/items/dish_kinds.h"
#include "catalog/units/worker_kinds.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "record/outside_kinds.h"

class Liner_01;
class Furniture_scr;

class Worker_scr : public engine::Cloneable<Worker_scr> {
public:
    using STATE = Worker_base::WORKER_STATE;

    std::int32_t num = 0;
    CHAR_DATA_cafe::WORKER_KND Char_knd = CHAR_DATA_cafe::WORKER_KND::RURIRUZA_ZE;
    std::int32_t anim_knd = 0;
    glm::vec3 Base_XYZ{0.0f};
    cafe::Cell Target_XY, Grid_XY, Grid_XY_back;
    glm::vec2 Grid_XY_float{0.0f};
    glm::vec3 Move_XYZ{0.0f};
    STATE Worker_state = STATE::None;
    float cooldown_cnt = 0.0f;
    float cooldonw_time = 10.0f;
    cafe::Cell Cooking_xy, Catering_xy, Table_xy, Sink_xy;
    DISH_DATA::DISH_KND Have_dish = DISH_DATA::DISH_KND::None;
    CAFE_DATA::DIRECTION Worker_direction = CAFE_DATA::DIRECTION::RIGHT;
    CAFE_DATA::DIRECTION Worker_back_direction = CAFE_DATA::DIRECTION::RIGHT;
    Destination_AI::Route Couse_XY;
    std::int32_t Move_couse_cnt = 0;
    bool Move_couse_flag = false;
    float work_cnt = 0.0f;
    WORK_LIST::WorkPtr work_dat;
    bool change_anim_flag = false;
    std::int32_t change_anim_cnt = 0;
    float CHAR_SIZE = 13.0f;
    float Wash_Max_val = 0.0f;

    // Display state.
    bool model_mirrored = true;
    float para_Y = 1.0f;
    float para_X() const;
    float anim_speed = 0.0f;
    std::int32_t sort_order = 0;
    std::int32_t have_sort_order = 0;
    glm::vec2 have_point{0.0f};  // the carried item's local position, already times its own scale
    float have_scale() const { return CHAR_SIZE * 0.06f; }  // the carried item's local scale on every axis
    bool tinted = false;
    bool tap_enabled = true;
    glm::vec3 position() const { return position_; }

    void Set_Worker(std::int32_t n, cafe::Cell cell, CHAR_DATA_cafe::WORKER_KND kind);
    bool Reset_Worker();
    bool Set_Worker_State(STATE s, cafe::Cell c1 = {}, cafe::Cell c2 = {});
    STATE Out_Worker_state() const { return Worker_state; }
    bool Set_Target_Grid(cafe::Cell goal);
    void Search_Work();
    void Calc_walk();
    void Calc_End_Point();
    void Stop_now_act();
    void Gaze_target(cafe::Cell target);
    void Change_anim();
    void Set_Anim_spd();
    void Set_Layer_sort();
    void Set_Have_Dish(DISH_DATA::DISH_KND kind);
    float Out_Worker_WASH_SPD() const;
    std::int32_t level() const;
    void Touch_Calc();

    void awake() override;
    void fixed_update() override;
    void update() override;

private:
    void wander();
    void place();
    Liner_01* mover_ = nullptr;
    glm::vec3 position_{0.0f};
};

namespace Worker_base {

// One staff object per filled team entry, in team order; cleared when the café scene ends.
inline std::vector<Worker_scr*> Worker_dat;
inline engine::Ref<Worker_scr> Sel_Worker_obj;
inline std::vector<std::string> action_name;

Worker_scr* Out_Sel_Worker();
void Set_Sel_Worker_obj(Worker_scr* w);
// Opens the bottom panel's staff view (the panel hooks it).
inline std::function<void(Worker_scr&)> Open_Char_State_hook;
void Reset_ALL_Worker();
// The status label of a state; an empty text for a state without one.
std::string state_label(WORKER_STATE s);

// Builds the staff objects under `owner` from the staff team, then places them and restores saved cooks and
// washers. Does nothing without a built café.
void build_and_restore(engine::Object& owner);
void drop();

}  // namespace Worker_base
