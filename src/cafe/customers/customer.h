// Pooled customers: each walks the street, may queue, takes a chair facing a free table, eats and leaves; the spawner
// sends them out and keeps the waiting line.
//
// Seams for drawing: Customer_scr::Move_XYZ, position() (where the model stands, seated on the chair's seat point),
// Customer_direction, anim_knd with para_Y, model_mirrored (three fixed steps after a change), anim_speed, sort_order,
// leg_order_seated (the rear leg parts go to -100 while seated), unique_flag and Char_knd (which model), and
// whether the object is active (a hidden customer is free in the pool).
#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

#include "base/enum.h"
#include "cafe/grid/path_finding.h"
#include "cafe/sim/cafe_data.h"
#include "catalog/units/worker_kinds.h"
#include "engine/scene/object.h"

class Liner_01;
class Furniture_scr;

namespace cafe {
// A street marker: a cell and its scene point.
struct Marker {
    Cell Grid_XY;
    glm::vec3 point{0.0f};
};
struct StreetMarkers {
    Marker Spone_point_01{{-4, -4}, {}};
    Marker Spone_point_02{{8, -4}, {}};
    Marker Enter_point{{2, -2}, {}};
    Marker Search_point{{2, -1}, {}};
};
// The markers of the running café (their points follow from the cells).
StreetMarkers& street_markers();
}  // namespace cafe

class Customer_scr : public engine::Cloneable<Customer_scr> {
public:
    VIRELLE_CLASS_ENUM(CUSTOMER_STATE, std::int32_t, None = -1, START = 0, PASSED = 1, PLAN = 2, LINE = 3, SEARCH = 4,
                       WALK_CHAIR = 5, SIT = 6, EAT = 7, WALK_EXIT = 8, WALK_ENTER = 9, WALK_SPONE = 10, Num = 11)

    std::int32_t num = 0;
    Furniture_scr* Best_Chair = nullptr;
    CHAR_DATA_cafe::WORKER_KND Char_knd = CHAR_DATA_cafe::WORKER_KND::None;
    CUSTOMER_STATE Customer_state = CUSTOMER_STATE::START;
    glm::vec3 Base_XYZ{0.0f};
    cafe::Cell Target_XY, Grid_XY, Grid_XY_back;
    glm::vec3 Move_XYZ{0.0f};
    CAFE_DATA::DIRECTION Customer_direction = CAFE_DATA::DIRECTION::FRONT;
    CAFE_DATA::DIRECTION Customer_back_direction = CAFE_DATA::DIRECTION::FRONT;
    bool unique_flag = false;
    Destination_AI::Route Couse_XY;
    std::int32_t Move_couse_cnt = 0;
    bool Move_couse_flag = false;
    bool Sit_flag = false;
    bool Line_flag = false;
    std::int32_t Line_now_num = 0;
    std::int32_t search_cnt = 0;
    float Boring_cnt = 0.0f;
    float Boring_time = 60.0f;
    cafe::Marker Start_point, End_point;

    // Display state.
    std::int32_t anim_knd = 0;
    float para_Y = 1.0f;
    bool model_mirrored = true;
    bool change_anim_flag = false;
    std::int32_t change_anim_cnt = 0;
    float CHAR_SIZE = 13.0f;
    float anim_speed = 0.0f;
    glm::vec2 Grid_XY_float{0.0f};
    std::int32_t sort_order = 0;
    bool leg_order_seated = false;
    glm::vec3 position() const { return position_; }

    void SetUp_Customer(CHAR_DATA_cafe::WORKER_KND char_knd);
    void Set_Customer_state(CUSTOMER_STATE c_state);
    CUSTOMER_STATE Get_Customer_state() const { return Customer_state; }
    void Reset_Customer();
    bool Set_Target_Grid(cafe::Cell target_xy, bool pass_flag, bool Enter_flag);
    Furniture_scr* Search_Chair();
    void Gaze_target(cafe::Cell target_xy);
    void Change_anim();
    void Set_Anim_spd();
    void Set_Layer_sort(bool sit_flag);
    // The table of the chosen chair, or null.
    Furniture_scr* table() const;

    void awake() override;
    void fixed_update() override;

private:
    void decide();
    void walk();
    void arrive();
    void leave_to_street();
    void display();
    Liner_01* mover_ = nullptr;
    glm::vec3 position_{0.0f};
};

namespace Customer_base {

inline std::vector<Customer_scr*> Customer_dat;
inline std::vector<Customer_scr*> Line_Customer_dat;
inline std::vector<CHAR_DATA_cafe::WORKER_KND> customer_knd_list;
inline std::vector<CHAR_DATA_cafe::WORKER_KND> unique_knd_list;
inline float Customer_cnt = 0.0f;
inline float eat_se_time = 0.0f;
inline float Line_popular_cnt = 0.0f;

void Set_Line(Customer_scr& c);
void Reset_All_Customer();
void drop();

// The spawner component: builds the pool when the café starts, sends customers, keeps the line.
class Spawner : public engine::Cloneable<Spawner> {
public:
    float Line_popular_time = 60.0f;
    // Whether the special customer's model has loaded (the model loader answers; true when none is hooked).
    std::function<bool()> special_ready;

    void awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;
};

}  // namespace Customer_base
