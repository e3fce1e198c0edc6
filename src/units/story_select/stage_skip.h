// The stage-skip result: one call performs n clears of the current stage at the chosen difficulty without a
// battle (pays, takes the tickets, stamina and tries, saves) and fills the window; the unit cells then count the
// experience up, level by level.
#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "catalog/items/item_reward.h"
#include "catalog/units/unit_kinds.h"
#include "catalog/units/unit_records.h"
#include "engine/animation/particles_effect.h"
#include "engine/scene/object.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"
#include "ui/build.h"
#include "units/item_cell.h"

class Common_Item_frame;
class Stage_Skip_Unit;

namespace story_select {
// One unit cell of the result.
inline constexpr float SKIP_UNIT_W = 190.0f;
inline constexpr float SKIP_UNIT_H = 240.0f;
ui::Element skip_unit_cell();

// Where the unit cells of a result go in an area centred on its origin: one row for up to six, two rows (the
// first the longer) beyond, as large as the area allows and never above full size.
struct SkipUnitPlaces {
    float scale = 1.0f;
    std::vector<glm::vec2> places;
};
SkipUnitPlaces skip_unit_places(std::size_t count, glm::vec2 area);
}  // namespace story_select

class Stage_Skip_Unit : public engine::Component {
public:
    engine::Ref<engine::Image> Unit_img;
    engine::Ref<engine::Text> Unit_name;
    engine::Ref<engine::Image> Exp_Fill_img;
    engine::Ref<engine::animation::Effect> LVup_Eff;  // the baked level-up effect; empty when not loaded
    engine::Ref<engine::Object> LVup_text;            // "LEVEL UP!", growing as it fades
    engine::Ref<engine::Text> Lv_text;
    std::int32_t Ini_Exp = 0;
    std::int32_t Ini_LV = 0;
    std::int32_t get_EXP = 0;
    CHAR_DATA_battle::UNIT_KND Unit_knd = CHAR_DATA_battle::UNIT_KND::None;
    float LVup_text_cnt = 0.0f;

    void Setup(const CHAR_DATA_battle::UNIT_DAT_T_0_2_40& unit, std::int32_t gain);
    void Calc_EXP();
    void fixed_update() override;

private:
    void draw_bar(std::int32_t exp, std::int32_t lv);
};

class Stage_Skip_window : public engine::Component {
public:
    engine::Ref<engine::Object> Unit_List_window;
    ui::Element Unit_frame_obj = story_select::skip_unit_cell();
    std::vector<engine::Ref<Stage_Skip_Unit>> Unit_obj_list;
    engine::Ref<engine::Object> Item_List_window;
    ui::Element Item_frame_obj = units::item_cell(units::ITEM_CELL_WIDE_W);
    std::vector<engine::Ref<Common_Item_frame>> Item_obj_list;
    engine::Ref<engine::Object> No_drop_text;  // in the goods' place when nothing dropped
    engine::Ref<engine::Text> add_Exp_text, now_Exp_text, add_Money_text, now_Money_text, now_Stumina;
    std::vector<ITEM_DATA::ITEM_DAT_T> Price_item;
    static inline std::uint16_t Skip_num = 0;

    void SetUp(std::uint16_t skip_num);
    void Set_Price_Item(const ITEM_DATA::ITEM_DAT_T& item_dat, int item_num);
};
