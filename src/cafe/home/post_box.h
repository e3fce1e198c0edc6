// The post box: the list of posts with their time left, a gift window per post that takes it whole or discards it,
// and the take-all with its summary. The café's side menu opens it; so may the story select.
#pragma once
#include <functional>
#include <vector>

#include "cafe/home/gift_list.h"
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

class PostBox_screen;

// One row of the list.
class PostGift_frame_scr : public cafe::home::Gift_row {
public:
    bool limit_flag = false;
    engine::Ref<PostBox_screen> screen;

    void SetUp(int index);
    void Set_LimitTime_text();
    void Click_frame() override;
    void fixed_update() override { Set_LimitTime_text(); }
};

class PostBox_screen : public cafe::home::Gift_list_screen {
public:
    engine::Ref<engine::Object> Gift_Destroy_Window;
    engine::Ref<engine::Object> ALL_Get_Window;
    engine::Ref<engine::ScrollView> ALLGet_Scroll;
    engine::Ref<engine::Object> ALLGet_Content;
    engine::Ref<engine::Text> ALL_Get_text;
    engine::Ref<engine::Object> ALLGet_Warning_text;
    bool Limit_flag = false;
    int Gift_index = -1;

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

protected:
    std::vector<engine::Ref<engine::Object>*> windows() override {
        return {&Gift_window_obj, &ALL_Get_Window, &Gift_Destroy_Window};
    }
};

ui::Element post_box_screen();
ui::Element PostGift_frame_obj();
// A gift of the gift window: "item_img" and "num_text".
ui::Element Gift_Itemframe_obj();

}  // namespace PostBox_scr
