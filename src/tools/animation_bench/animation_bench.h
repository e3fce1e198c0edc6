// The animation bench: windows of staff, unit and furniture preview cells driven together, one motion or facing at a
// time. The selected staff member's six sprite offset pairs are shown every frame and can be typed and applied,
// which writes the staff offset table for the next start; the selected furniture's offsets apply in memory only.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "catalog/items/cafe_direction.h"
#include "catalog/units/unit_kinds.h"
#include "catalog/units/worker_kinds.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_input.h"
#include "shell/view_loaders.h"
#include "tools/animation_bench/preview_cells.h"

namespace tools {

class Animation_test : public engine::Component {
public:
    std::string output;  // the staff table's path

    engine::Ref<engine::Object> Battle_Anim_Window;
    CHAR_DATA_battle::CHAR_ANIM_KND ALL_Battle_now_anim_knd = CHAR_DATA_battle::CHAR_ANIM_KND::STANBY;
    std::vector<engine::Ref<engine::Object>> Unit_anim_list;

    engine::Ref<engine::Object> Cafe_Anim_Window;
    engine::Ref<engine::Text> Cafe_Worker_Direction_text;
    engine::Ref<engine::Text> Sel_Worker_Name_text;
    engine::Ref<engine::Text> Sel_Worker_Stand_F_text, Sel_Worker_Stand_B_text, Sel_Worker_Sit_F_text,
        Sel_Worker_Sit_B_text, Sel_Worker_Dish_F_text, Sel_Worker_Dish_B_text;
    engine::Ref<engine::TextInput> Sel_Worker_Stand_F_X_val, Sel_Worker_Stand_F_Y_val;
    engine::Ref<engine::TextInput> Sel_Worker_Stand_B_X_val, Sel_Worker_Stand_B_Y_val;
    engine::Ref<engine::TextInput> Sel_Worker_Sit_F_X_val, Sel_Worker_Sit_F_Y_val;
    engine::Ref<engine::TextInput> Sel_Worker_Sit_B_X_val, Sel_Worker_Sit_B_Y_val;
    engine::Ref<engine::TextInput> Sel_Worker_Dish_F_X_val, Sel_Worker_Dish_F_Y_val;
    engine::Ref<engine::TextInput> Sel_Worker_Dish_B_X_val, Sel_Worker_Dish_B_Y_val;
    std::vector<engine::Ref<engine::Object>> Worker_anim_list;
    CHAR_DATA_cafe::CHAR_ANIM_KND ALL_Cafe_now_anim_knd = CHAR_DATA_cafe::CHAR_ANIM_KND::STANBY;
    CAFE_DATA::DIRECTION ALL_Cafe_now_direction = CAFE_DATA::DIRECTION::BACK;

    engine::Ref<engine::Object> Furniture_Window;
    engine::Ref<engine::Text> Furniture_Name_text;
    engine::Ref<engine::TextInput> Furniture_X_text, Furniture_Y_text;
    engine::Ref<engine::TextInput> Have_X_text, Have_Y_text;
    engine::Ref<engine::TextInput> Deco_X_text, Deco_Y_text;
    engine::Ref<engine::TextInput> Dish_X_text, Dish_Y_text;
    engine::Ref<engine::Text> Furniture_Direction_text;
    std::vector<engine::Ref<engine::Object>> Furniture_list;
    CAFE_DATA::DIRECTION ALL_Furniture_now_direction = CAFE_DATA::DIRECTION::BACK;

    engine::Ref<engine::Object> Sel_Unit_obj;
    bool Sel_Unit_Reflesh_flag = false;
    engine::Ref<engine::Object> Sel_Worker_obj;
    bool Sel_Worker_Reflesh_flag = false;
    engine::Ref<engine::Object> Sel_Furniture_obj;
    bool Sel_Furniture_Reflesh_flag = false;

    engine::Ref<engine::Text> Status_text;
    engine::Ref<engine::Text> Sel_Unit_Name_text;

    void start() override;
    void update() override;

    void Set_Battle_Animation_ALL(CHAR_DATA_battle::CHAR_ANIM_KND anim_knd);
    void Set_Worker_Animation_ALL(CHAR_DATA_cafe::CHAR_ANIM_KND anim_knd, CAFE_DATA::DIRECTION worker_direction);
    void Set_Furniture_ALL(CAFE_DATA::DIRECTION direction);
    void Switch_Sel_Unit(engine::Object& obj);
    void Switch_Sel_Worker(engine::Object& obj);
    void Switch_Sel_Furniture(engine::Object& obj);

    void Click_N_Attack();
    void Click_Spell();
    void Click_Move_Front();
    void Click_Move_Back();
    void Click_Damage();
    void Click_Cafe_STANBY();
    void Click_Cafe_WALK();
    void Click_Cafe_CARRY();
    void Click_Cafe_SIT();
    void Click_Cafe_EAT();
    void Click_Cafe_ACTION();
    void Click_Cafe_DIRECTION();
    void Click_Furniture_DIRECTION();

    void Reset_Worker_XY();
    void Output_Worker_XY_dat();
    void Reset_Furniture_XY();
    void Click_Cafe_Reset();
    void Click_Cafe_Reset_ALL();

    // Which window shows; the three are active while the bench sets up, so that all their cells are found.
    void Show_Window(int index);
    void Show_Unit_Page(int page);

    // Layout (the neighbouring file).
    void build(engine::Object& root);

    // The labels and the X and Y inputs of the six offset pairs, in table order.
    std::array<engine::Ref<engine::Text>*, 6> pair_labels();
    std::array<engine::Ref<engine::TextInput>*, 12> pair_inputs();

private:
    void status(const std::string& text, bool ok);
    // The chair and dish pictures of the staff cells belong to the bench's screen.
    Loading_Sprite_T scene_pictures;
    std::vector<engine::Ref<engine::Object>> unit_pages;
    engine::Ref<engine::Text> unit_page_text;
    int unit_page = 0;
    bool set_up = false;
};

// The screen; `output_file` (a path) replaces "Output_dat/Worker_XY.csv" in the resource folder.
void build_animation_bench(engine::Scene& scene, const std::string& output_file = {});

}  // namespace tools
