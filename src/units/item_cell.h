// The item cell shows one reward or owned good of any kind (item, dish, spell chip, unit or its discs, café staff)
// and can run an action on a long press. Reward lists, the battle result, the stage skip, the missions screen and the
// item list use it.
#pragma once
#include <functional>
#include <string>

#include "catalog/items/item_reward.h"
#include "catalog/stages/stage_records.h"
#include "engine/scene/object.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"
#include "record/record_parts.h"
#include "ui/build.h"

class Common_Item_frame : public engine::Component {
public:
    engine::Ref<engine::Image> Item_img_obj;
    engine::Ref<engine::Text> Item_Num_text;
    engine::Ref<engine::Text> Item_name_text;
    engine::Ref<engine::Object> Cross_img;
    engine::Ref<engine::Object> Rate_frame;
    engine::Ref<engine::Text> Rate_text;
    engine::Ref<engine::Image> Push_box_obj;
    engine::Ref<engine::Image> DISC_MASK;
    engine::Ref<engine::Object> DISC_frame;

    // The kind last shown, per family; never cleared.
    ITEM_DATA::ITEM_KND Item_knd = ITEM_DATA::ITEM_KND::None;
    DISH_DATA::DISH_KND Dish_knd = DISH_DATA::DISH_KND::None;
    CHAR_DATA_cafe::WORKER_KND Worker_knd = CHAR_DATA_cafe::WORKER_KND::None;
    CHAR_DATA_battle::UNIT_KND Unit_knd = CHAR_DATA_battle::UNIT_KND::None;
    Spell_State::SPELL_KND Spell_knd = Spell_State::SPELL_KND::None;

    std::function<void()> Click_Calc;
    std::function<void(ITEM_DATA::ITEM_KND)> LongPress_Calc;

    bool button_down_flag = false;
    float button_down_cnt = 0.0f;
    static constexpr float button_down_time = 0.4f;
    static constexpr float button_down_wait_time = 0.25f;

    void Setup(const ITEM_DATA::ITEM_DAT_T& item_dat, bool seal_flag, bool rate_flag, const std::string& rate_text);
    void Setup(const SAVE_DAT_scr::GIFT_T& gift_dat);

    // Pointer input of the cell's button.
    void Push_Down();
    void Push_Up();
    void Click();
    void update() override;
};

namespace units {

// A player's or catalogue's name as the cells show it: spaces become no-break spaces, so a name breaks only at a
// line break of its own.
std::string no_break_name(const std::string& name);

// The cell cut down to a square round its icon, the icon in its middle and no texts: for a row that writes the
// item's name and count beside it.
void show_icon_only(Common_Item_frame& cell);

inline constexpr float ITEM_CELL_W = 168.0f;
inline constexpr float ITEM_CELL_H = 216.0f;
// Wide enough for the longest item name to stand on one line at the smallest text size.
inline constexpr float ITEM_CELL_WIDE_W = 276.0f;
// The cell with its component; into() finds the component. A wider cell gives long names their words whole.
ui::Element item_cell(float width = ITEM_CELL_W);

}  // namespace units
