// The rate list of one banner: every prize with its chance, from the pick-up band down, one box per band with the
// band's rate, and a long press on a row for the prize's description (a unit opens its status window instead).
#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "gacha_shop/gacha_catalog.h"

namespace Gacha_main {

// One row's prize and its chance, in list order.
struct RateRow {
    Gacha_DATA::GACHA_RARE_KND band = Gacha_DATA::GACHA_RARE_KND::BIG_ERROR;
    Gacha_DATA::GACHA_LIST_DAT_T prize;
    float chance = 0.0f;  // percent: rate × weight / the band's weight, in single precision
    std::int32_t Index_NUM = -1;
};
// The rows of a banner (pick-up first) and the bands that get a box, in box order.
std::vector<RateRow> Rate_rows(const Gacha_DATA::GACHA_DAT_T& dat);
std::vector<Gacha_DATA::GACHA_RARE_KND> Rate_boxes(const Gacha_DATA::GACHA_DAT_T& dat);
// The description a long press shows; empty for a unit (which opens the status window).
std::string Prize_info(const Gacha_DATA::GACHA_LIST_DAT_T& p);
std::string Prize_list_name(const Gacha_DATA::GACHA_LIST_DAT_T& p);

// One row, copied from the row template: the prize's icon, name and chance, framed in its band's colour.
class Gacha_list_frame : public engine::Cloneable<Gacha_list_frame> {
public:
    engine::Ref<engine::Image> main_Img, Fill_img;
    engine::Ref<engine::Image> Frame_color_01, Frame_color_02, Frame_color_03;
    engine::Ref<engine::Text> Name_text, Rate_text;
    // The window's description panel, which this row's long press fills.
    engine::Ref<engine::Object> Info_frame_obj;
    engine::Ref<engine::Text> Info_text;
    RateRow row;
    std::int32_t Index_NUM = -1;
    bool down_flag = false;
    float down_cnt = 0.0f;

    // Finds the parts of a copy by their names.
    void Find_parts();
    // The pick-up band's chance is red (text_black_flag); every band tints the row's three frame images.
    void SetUp(const RateRow& r, engine::render::Color band_color, bool text_black_flag);
    void Set_info_frame();
    void Close_info_frame();
    void Down_Button();
    void Up_Button();
    void update() override;
    void on_pointer(engine::PointerEvent& e) override;

private:
    bool info_shown_ = false;
};

class Gacha_info_LIST_scr : public engine::Component {
public:
    engine::Ref<engine::ScrollView> Scroll_Viewer;
    engine::Ref<engine::Object> Scroll_Content;
    engine::Ref<engine::Object> Gacha_list_frame_obj;  // the row template
    engine::Ref<engine::Object> Rate_frame_obj;        // the band box template
    engine::Ref<engine::Object> Rate_frame_base;
    engine::Ref<engine::Object> Info_frame_obj;
    engine::Ref<engine::Text> Info_text;
    std::vector<engine::Ref<Gacha_main::Gacha_list_frame>> Gacha_list_frame;  // the rows, in build order
    std::vector<engine::Ref<engine::Object>> Rate_frame_list;
    std::array<engine::render::Color, 7> Gacha_frame_COLOR{};

    static inline std::int32_t Sel_info_index = -1;
    static inline bool Reflesh_info_flag = false;

    void SetUp_LIST(Gacha_DATA::GACHA_KND knd);
    void Click_Cancel_button();
    void End_calc();
    void update() override;
};

}  // namespace Gacha_main
