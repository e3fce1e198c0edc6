// One furniture slot per floor cell: the placed piece (kind, facing, decoration, the table a chair faces,
// reachability) and its work (kitchens cook on the server clock, tables run a meal, sinks wash, catering tables show
// the next dish).
//
// Seams for drawing (all read-only for a drawing component): knd, Funiture_direction, Grid_XY, Base_XYZ,
// picture_point() and picture_mirrored() / behind_picture() / frame (which picture to show), sort_order (the slot;
// decoration +1, dish +10, arrow +20, front part + CUSTOMER_NUM + 1011), Decoration_knd, Dish_knd with dish_shown,
// dish_point and dish_scale, balloon (a picture name under "Img/Cafe/UI/", empty for none), bar_shown, bar_value,
// bar_max, eff_text with eff_shown and eff_height, Access_eff_flag and warning_alpha, alpha (select-mode tint),
// Direction_cnt (the facing arrow's opacity).
#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>

#include "base/date_time.h"
#include "cafe/sim/cafe_data.h"
#include "catalog/items/dish_kinds.h"
#include "catalog/items/furniture_record.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

class Worker_scr;
class Customer_scr;

class Furniture_scr : public engine::Cloneable<Furniture_scr> {
public:
    // Placement.
    ITEM_DATA::FURNITURE_KND knd = ITEM_DATA::FURNITURE_KND::None;
    cafe::Cell Grid_XY;
    glm::vec3 Base_XYZ{0.0f};
    CAFE_DATA::DIRECTION Funiture_direction = CAFE_DATA::DIRECTION::RIGHT;
    ITEM_DATA::FURNITURE_KND Decoration_knd = ITEM_DATA::FURNITURE_KND::None;
    Furniture_scr* Target_Table = nullptr;  // a chair's table: a slot of the same grid
    bool access_flag = false;
    bool Change_SelectMode_flag = false;
    float Animation_cnt = 0.0f;
    float Direction_cnt = 0.0f;
    bool Access_eff_flag = false;
    float Access_eff_cnt = 0.0f;
    float warning_alpha = 1.0f;
    float alpha = 1.0f;
    std::int32_t sort_order = 0;
    std::int32_t frame = 0;

    // Work.
    ITEM_DATA::FURNITURE_STATE Furniture_state = ITEM_DATA::FURNITURE_STATE::None;
    bool change_state_flag = false;
    DISH_DATA::DISH_KND Dish_knd = DISH_DATA::DISH_KND::None;
    base::DateTime base_time;
    bool bar_shown = false;
    float bar_value = 0.0f;
    float bar_max = 1.0f;
    float eat_cnt = 0.0f;
    float buff_wash_time = 0.0f;
    engine::Ref<Worker_scr> Target_Searver;
    engine::Ref<Customer_scr> Target_Customer;
    float work_cycle_time = 1.0f;
    float work_cycle_cnt = 0.0f;
    std::string balloon;
    std::string eff_text;
    bool eff_shown = false;
    float eff_cnt = 0.0f;
    float eff_height = 0.0f;
    bool dish_shown = false;
    glm::vec2 dish_point{0.0f};
    glm::vec3 dish_scale{1.0f};

    std::shared_ptr<const ITEM_DATA::Furniture_knd_dat_t> record() const { return record_; }
    ITEM_DATA::GIMMICK_KND gimmick() const;
    bool pass_flag() const;

    // Placement.
    void Set_Furniture(cafe::Cell xy, ITEM_DATA::FURNITURE_KND furniture_knd);
    void Change_Furniture(ITEM_DATA::FURNITURE_KND furniture_knd);
    void Reset_Furniture();
    void Change_Direction(CAFE_DATA::DIRECTION direction_knd);
    void Roling_Direction(bool eff_flag);
    void Set_position_direction();
    void Direction_EFF() { Direction_cnt = 1.0f; }
    void Set_Decoration(ITEM_DATA::FURNITURE_KND decoration_knd);
    void Set_Sit_Table();
    void Enter_Acccess_eff(bool flag);
    bool behind_picture() const;
    bool picture_mirrored() const;
    glm::vec3 picture_point() const;

    // Work.
    void Set_Furniture_state(ITEM_DATA::FURNITURE_STATE funiture_state);
    ITEM_DATA::FURNITURE_STATE Out_Furniture_State() const { return Furniture_state; }
    void Set_Dish(DISH_DATA::DISH_KND dish_knd);
    void Set_Baloon(std::string name) { balloon = std::move(name); }
    void Set_eff_text(std::string text);
    bool Begin_cooking(DISH_DATA::DISH_KND dish_knd);
    bool Restart_cooking();
    bool Stop_cooking();
    void Get_cooking();
    void Destory_cooking();
    void Set_Collect_Kitchin(Worker_scr* sel_Worker);
    void Remove_Plane();
    void Set_Washing();
    void Restart_Washing();
    void End_Washing();
    void Touch_Calc();
    // The plates a kitchen's batch holds (0 for other pieces and an idle kitchen).
    std::int32_t batch_plates() const;

    void awake() override;
    void fixed_update() override;
    void update() override;

private:
    void refresh_record();
    bool send_cook(Worker_scr& sel);
    void cook_step();
    void meal_step(float dt);
    void wash_step();
    void pictures_step();
    void place_dish();
    std::shared_ptr<const ITEM_DATA::Furniture_knd_dat_t> record_;
};

namespace Furniture_base {
// Opens the bottom panel's kitchen view on a kitchen (the panel hooks it).
inline std::function<void(Furniture_scr&)> Set_Cooking_hook;
void Set_Cooking(Furniture_scr& kitchen);
// The cooking menu opens on a kitchen with a member (the menu hooks it).
inline std::function<void(Furniture_scr&, Worker_scr&)> Open_Cooking_Menu_hook;
// The furniture half of the layout load (the first step of OBJ_base::Load_Layout_SaveData).
void Load_Furniture_dat();
}  // namespace Furniture_base
