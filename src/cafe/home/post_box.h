// The post box: the list of posts with their time left, a gift window per post that takes it whole or discards it,
// and the take-all with its summary. The café's side menu opens it; so may the story select.
#pragma once
#include <functional>
#include <vector>

#include "cafe/home/post_rules.h"
#include "engine/scene/object.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "ui/build.h"

namespace PostBox_scr {

// Rows stand 170 apart from 135 below the content's top; the content keeps 340 below them.
inline constexpr float ROW_PITCH = 170.0f;
inline constexpr float ROW_TOP = 135.0f;
inline float content_height(int rows) {
    return ROW_PITCH * static_cast<float>(rows) + 340.0f;
}
// Gift cell j of n: one centred row, 160 apart.
inline float gift_x(int j, int n) {
    return 80.0f + 160.0f * static_cast<float>(j) - 80.0f * static_cast<float>(n);
}

class PostBox_screen;

// One row of the list.
class PostGift_frame_scr : public engine::Component {
public:
    int index_NUM = -1;
    bool limit_flag = false;
    engine::Ref<PostBox_screen> screen;
    engine::Ref<engine::Image> Gift_img;
    engine::Ref<engine::Object> Plus_img;
    engine::Ref<engine::Text> Name_text;
    engine::Ref<engine::Text> Limit_text;

    void SetUp(int index);
    void Set_LimitTime_text();
    void Click_frame();
    void fixed_update() override { Set_LimitTime_text(); }
};

class PostBox_screen : public engine::Component {
public:
    engine::Ref<engine::ScrollView> Scroll_View;
    engine::Ref<engine::Object> Scroll_View_Content;
    engine::Ref<engine::Object> Gift_window_obj;
    engine::Ref<engine::Object> Gift_window_frame;
    engine::Ref<engine::Text> Gift_win_name;
    engine::Ref<engine::Text> Gift_win_text;
    engine::Ref<engine::Object> Gift_Destroy_Window;
    engine::Ref<engine::Object> ALL_Get_Window;
    engine::Ref<engine::ScrollView> ALLGet_Scroll;
    engine::Ref<engine::Object> ALLGet_Content;
    engine::Ref<engine::Text> ALL_Get_text;
    engine::Ref<engine::Object> ALLGet_Warning_text;
    std::vector<engine::Ref<engine::Object>> Gift_frame_list;
    std::vector<engine::Ref<engine::Object>> Gift_Itemframe_list;
    bool Limit_flag = false;
    int Gift_index = -1;
    // Run when the screen closes (the side menu restores the café).
    std::function<void()> End_Calc;

    void start() override;
    void SetUp() { Set_Gift_List(); }
    void End_PostBox();
    void Click_Cansel_button();
    void Open_Gift_Window(int post_index);
    void Click_Gift_Get();
    void Click_Gift_Close();
    void Click_Gift_Destroy();
    void Click_Gift_Destroy_YES();
    void Click_Gift_Destroy_NO();
    void Click_AllGet_Button();
    void Click_AllGet_Decition();
    void Set_Gift_List();

private:
    void clear_gift_cells();
};

ui::Element post_box_screen();
ui::Element post_row();
// A gift of the gift window: "item_img" and "num_text".
ui::Element gift_cell();

}  // namespace PostBox_scr
