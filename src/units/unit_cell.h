// The cell that shows one battle unit (icon, name, level, rank, tier) and the marks its screen needs: selected, placed
// in the formation, enough discs, blocked, a sort value. What a tap does depends on the cell kind; a long press on a
// cell that holds a unit opens the status window.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "base/enum.h"
#include "catalog/units/unit_kinds.h"
#include "engine/render/color.h"
#include "engine/scene/object.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"
#include "ui/build.h"

class Common_Unit_button : public engine::Component {
public:
    VIRELLE_CLASS_ENUM(UNIT_BUTTON_KND, std::int32_t, NORMAL = 0, FORMATION_VIEW = 1, FORMATION_EDIT_LIST = 2,
                       FORMATION_EDIT_CHEAM = 3, APP_CHIP = 4, TIER_UPGRADE = 5)

    CHAR_DATA_battle::UNIT_KND Unit_knd = CHAR_DATA_battle::UNIT_KND::None;
    UNIT_BUTTON_KND Button_knd = UNIT_BUTTON_KND::NORMAL;
    int Button_num = 0;

    engine::Ref<engine::Image> Unit_img;
    engine::Ref<engine::Text> Unit_NAME_text;
    engine::Ref<engine::Text> Unit_LV_text;
    engine::Ref<engine::Text> RANK_text;
    engine::Ref<engine::Text> Tier_text;
    engine::Ref<engine::Image> Frame_img;
    engine::Ref<engine::Object> App_frame;
    engine::Ref<engine::Image> App_img;
    engine::Ref<engine::Object> Sel_img;
    engine::Ref<engine::Object> EX_sel_Box;
    engine::Ref<engine::Text> EX_sel_text;
    engine::Ref<engine::Object> Sort_Box;
    engine::Ref<engine::Text> Sort_text;
    engine::Ref<engine::Text> Chip_NUM_text;
    engine::Ref<engine::Object> Not_Sel_obj;
    engine::Ref<engine::Text> Not_Sel_text;
    engine::Ref<engine::Object> Notice_icon;
    engine::Ref<engine::Image> Push_box_obj;
    engine::Ref<engine::Object> Empty_mark;  // shown in an empty slot
    // The whole icon; the cell draws the crop of it that fills the figure's box (see units::fit_figure).
    engine::PictureRef Icon_picture;
    glm::vec2 Icon_crop_box{0.0f};  // the box the drawn crop was made for

    bool button_down_flag = false;
    float button_down_cnt = 0.0f;
    static constexpr float button_down_time = 0.4f;
    static constexpr float button_down_wait_time = 0.25f;
    float notice_cnt = 0.0f;
    float laid_out_scale = 0.0f;  // the scale on the screen the cell was last laid out for

    // Opens the status window for an owned unit; the status window fills it in when it is made.
    static inline std::function<void(CHAR_DATA_battle::UNIT_KND)> Open_Status_window;

    void SetUp(int button_num, CHAR_DATA_battle::UNIT_KND unit_knd, engine::render::Color color,
               UNIT_BUTTON_KND button_knd);
    void SetUp(int button_num, CHAR_DATA_battle::UNIT_KND unit_knd, UNIT_BUTTON_KND button_knd);
    void Reflesh();
    void Reflesh_NAME();
    void Set_Sel_flag(bool flag);
    void Set_EXSel_flag(bool flag, const std::string& text);
    void Set_Sort_text(bool flag, const std::string& text);
    void Set_Sel_flag_UNITLIST();
    bool Sel_flag() const;
    bool EXSel_flag() const;

    void Click();
    void Push_Down();
    void Push_Up();
    void start() override;
    void update() override;
};

namespace units {
// The cell, 256 × 270 at scale 1; into() finds the component.
ui::Element unit_cell();
// Lays the cell out for the scale it is drawn at, so that every text it shows stands at the floor or above on the
// screen; a cell drawn small shows fewer, larger texts. The cell runs it itself when its scale on the screen changes.
void lay_out_unit_cell(Common_Unit_button& c, float drawn_scale);
// The banner under the name follows the lines the name takes, and the figure fills the well above it.
void fit_name_banner(Common_Unit_button& c);
// Where a unit's face lies in its icon, as fractions of the picture from its top left: the bake frames every unit
// with its eyes and mouth in the picture's middle, and the figure's top (hat included) inside the picture above.
inline constexpr engine::render::Rect ICON_FACE{{0.25f, 0.3f}, {0.75f, 0.62f}};
// The head from the picture's top (hair, a hat) down to the chin, which the bake draws no lower than this.
inline constexpr engine::render::Rect ICON_HEAD{{0.2f, 0.0f}, {0.8f, 0.71f}};
// The least part of the icon's height the figure shows: from the picture's top down to the chin, so that the head
// stands whole and every badge and plate of the cell stands beside it or below the chin.
inline constexpr float ICON_SHOWN_AT_LEAST = ICON_HEAD.max.y;
// The part of `icon` that fills a box of `box` without stretching: as wide or as high as the picture allows, the
// head kept whole, cut at the box's edges.
engine::PictureRef crop_icon(const engine::PictureRef& icon, glm::vec2 box);
inline constexpr float UNIT_CELL_W = 256.0f;
inline constexpr float UNIT_CELL_H = 270.0f;
}  // namespace units
