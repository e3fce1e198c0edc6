// Two small windows that screens place in their scenes and open with one call: the stamina recovery (gems and
// 50-stamina items turned into stamina step by step, committed at once and saved) and the item information.
#pragma once
#include "catalog/items/item_kinds.h"
#include "engine/scene/object.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"
#include "ui/build.h"

class Stamina_Recover_Window : public engine::Component {
public:
    engine::Ref<engine::Text> Gem_text;
    engine::Ref<engine::Object> Gem_Plus_Button;
    engine::Ref<engine::Text> Item_text;
    engine::Ref<engine::Object> Item_Plus_Button;
    engine::Ref<engine::Text> Stamina_text;
    engine::Ref<engine::Object> Enter_Button;
    engine::Ref<engine::Object> Stamina_Report_Window;
    engine::Ref<engine::Text> Stamina_Report_Text;
    engine::Ref<engine::Text> Lack_text;
    int use_GEM_num = 0;
    int use_ITEM_50_num = 0;
    int recover_val = 0;

    void Setup(int lack_val);
    void Click_Gem_Plus();
    void Click_Gem_Minus();
    void Click_Item_Plus();
    void Click_Item_Minus();
    void Click_Stamina_Enter();
    void Click_Stamina_Cancel();
    void Click_Report();
    void End_Calc();
    void Reflesh_Text_and_Button();
};

class Item_Info_window : public engine::Component {
public:
    engine::Ref<engine::Object> Back_Black;
    engine::Ref<engine::Object> Main_frame;
    engine::Ref<engine::Image> Item_img;
    engine::Ref<engine::Text> Item_Name_text;
    engine::Ref<engine::Text> Item_Info_text;
    bool start_flag = false;
    float start_cnt = 0.0f;

    void Setup(ITEM_DATA::ITEM_KND knd);
    void Click_Cancel_Button();
    void update() override;
};

namespace shell {
// The windows with their components; into() finds the component. The stamina window starts hidden.
ui::Element stamina_window();
ui::Element item_info_window();
}  // namespace shell
