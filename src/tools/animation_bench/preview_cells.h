// The animation bench's preview cells: one café staff member, one battle unit or one piece of furniture each, laid
// out from the catalogues' own offsets so that a change made on the bench shows at once.
#pragma once
#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <vector>

#include "catalog/items/cafe_direction.h"
#include "catalog/items/dish_kinds.h"
#include "catalog/items/furniture_kinds.h"
#include "catalog/units/unit_kinds.h"
#include "catalog/units/worker_kinds.h"
#include "catalog/units/worker_records.h"
#include "engine/animation/model.h"
#include "engine/animation/particles_effect.h"
#include "engine/scene/object.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"
#include "shell/model_loader.h"
#include "shell/view_loaders.h"

namespace tools {

using SelectCalc = std::vector<std::function<void(engine::Object&)>>;

// The facing's one-character word: 前, 右, 後, 左 (None and Num read as the front).
const char* direction_word(CAFE_DATA::DIRECTION direction);
// FRONT, RIGHT, BACK, LEFT and round again.
CAFE_DATA::DIRECTION next_direction(CAFE_DATA::DIRECTION direction);

// A picture shown at its own size in units (100 pixels each), so that the object's scale sizes it like a sprite.
void show_picture(engine::Image& image, engine::PictureRef picture);

// The animator speed of a café motion for a staff record at level 1.
float worker_motion_speed(const CHAR_DATA_cafe::Worker_base_T& rec, CHAR_DATA_cafe::CHAR_ANIM_KND anim_knd);

class Test_Worker_Anim : public engine::Component {
public:
    static constexpr float OBJ_SCALE = 50.0f;  // screen units per catalogue unit
    static constexpr float CHAR_SIZE = 13.0f;

    CHAR_DATA_cafe::WORKER_KND Worker_knd = CHAR_DATA_cafe::WORKER_KND::RURIRUZA_ZE;
    engine::Ref<engine::Object> Anim_obj;
    Loading_Model_T Loading_Model;
    // Leg parts (lookup names under "Drawables") that go behind the chair while seated.
    std::vector<std::string> model_B_R_leg_01, model_B_R_leg_02, model_B_R_leg_03;
    std::vector<std::string> model_B_L_leg_01, model_B_L_leg_02, model_B_L_leg_03;
    CHAR_DATA_cafe::CHAR_ANIM_KND Worker_now_anim_knd = CHAR_DATA_cafe::CHAR_ANIM_KND::STANBY;
    CAFE_DATA::DIRECTION Worker_now_direction = CAFE_DATA::DIRECTION::BACK;
    engine::Ref<engine::Text> Direction_text;
    engine::Ref<engine::Object> Furniture_obj;
    ITEM_DATA::FURNITURE_KND Furniture_knd = ITEM_DATA::FURNITURE_KND::NORMAL_CHAIR_BLOWN;
    glm::vec3 Furniture_XYZ{0.0f};
    glm::vec3 Furniture_Scale{1.0f};
    engine::Ref<engine::Object> Have_obj;
    DISH_DATA::DISH_KND Dish_knd = DISH_DATA::DISH_KND::ONIGIRI_00;
    SelectCalc Click_sel_Calc;
    // The dish's order against the model's; in front of it when above.
    std::int32_t Have_sorting_order = 0;

    void start() override;
    void update() override;

    void Calc_INI();
    void SetUp_Model();
    void Set_Worker_Animation(CHAR_DATA_cafe::CHAR_ANIM_KND anim_knd, CAFE_DATA::DIRECTION worker_direction);
    void Reset_Worker_Animation();
    void Reset_Furniture();
    void Click_Sel_Button();
    void Click_Reset_Button();

    engine::animation::Model* model() const;

private:
    void place_standing(glm::vec2 stand, glm::vec2 dish);
    void place_seated(glm::vec2 seat);
    void set_leg_order(const std::vector<std::string>& parts, int order);
};

class Test_Unit_Anim : public engine::Component {
public:
    CHAR_DATA_battle::UNIT_KND Unit_knd = CHAR_DATA_battle::UNIT_KND::RURIRUZA_ZE;
    engine::Ref<engine::Object> Anim_obj;
    engine::Ref<engine::animation::Effect> Spell_Eff;
    engine::Ref<engine::animation::Effect> Move_Eff;
    engine::Ref<engine::animation::Effect> Damage_Eff;
    float Anim_cnt = 0.0f;
    Loading_Model_T Loading_Model;
    CHAR_DATA_battle::CHAR_ANIM_KND Unit_now_anim_knd = CHAR_DATA_battle::CHAR_ANIM_KND::STANBY;
    float CHAR_SIZE = 0.0f;
    SelectCalc Click_sel_Calc;

    void start() override;
    void update() override;

    void Calc_INI();
    void SetUp_Model();
    void Set_Animation(CHAR_DATA_battle::CHAR_ANIM_KND anim_knd);
    // The frame step after loading: the slide of a step motion and the return to standing.
    void step(float seconds);
    void Click_Sel_Button();
    void Click_Reset_Button();

    engine::animation::Model* model() const;
};

class Test_Furniture_scr : public engine::Component {
public:
    CAFE_DATA::DIRECTION now_direction = CAFE_DATA::DIRECTION::BACK;
    engine::Ref<engine::Text> Direction_text;
    static constexpr float OBJ_SCALE = 50.0f;
    engine::Ref<engine::Object> Furniture_obj;
    ITEM_DATA::FURNITURE_KND Furniture_knd = ITEM_DATA::FURNITURE_KND::NORMAL_CHAIR_BLOWN;
    glm::vec3 Furniture_XYZ{0.0f};
    glm::vec3 Furniture_Scale{1.0f};
    engine::Ref<engine::Object> Deco_obj;
    ITEM_DATA::FURNITURE_KND Deco_knd = ITEM_DATA::FURNITURE_KND::NORMAL_CHAIR_BLOWN;
    SelectCalc Click_sel_Calc;
    engine::Ref<engine::Object> Dish_obj;
    DISH_DATA::DISH_KND Dish_knd = DISH_DATA::DISH_KND::ONIGIRI_00;
    Loading_Sprite_T Load_furniture;
    Loading_Sprite_T Load_deco;
    Loading_Sprite_T Load_dish;
    bool src_start_flag = false;

    void start() override;
    void update() override;

    void SetUp_Furniture(CAFE_DATA::DIRECTION direction);
    void Set_Furniture_img();
    void Reset_Furniture();
    void Reset_Deco();
    void Reset_Dish();
    void Click_Reset_Button();
    void Click_Sel_Button();
    void End_Furniture_Loading();
    void End_Deco_Loading();
    void End_Dish_Loading();
};

}  // namespace tools
