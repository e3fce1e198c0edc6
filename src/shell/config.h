// The settings scene: music and effect volumes in steps, the allowed screen orientations, credits and the inquiry
// form. It changes the record only; the next save made elsewhere keeps the values.
#pragma once
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"

class Config_scr : public engine::Component {
public:
    engine::Ref<engine::Image> BGM_gauge;
    engine::Ref<engine::Image> SE_gauge;
    engine::Ref<engine::Text> BGM_text;
    engine::Ref<engine::Text> SE_text;
    engine::Ref<engine::Object> Credit_frame;
    engine::Ref<engine::Object> BackGround_img_00;
    engine::Ref<engine::Object> BackGround_img_01;
    engine::Ref<engine::Object> Screen_Rotation_Window;
    engine::Ref<engine::Object> Screen_Portrait_button;
    engine::Ref<engine::Object> Screen_Down_button;
    engine::Ref<engine::Object> Screen_Left_button;
    engine::Ref<engine::Object> Screen_Right_button;
    engine::Ref<engine::Object> Contact_button;
    float BackGround_cnt = 0.0f;

    void start() override;
    void update() override;
    void Push_BGM_Button(float step);
    void Push_SE_Button(float step);
    void Click_Credit_Button();
    void Click_Credit_Cansel_Button();
    void Click_Contact_Button();
    void Click_Screen_Rotation_Window_Button(bool flag);
    void Click_Screen_Portrait();
    void Click_Screen_Down();
    void Click_Screen_Left();
    void Click_Screen_Right();
    void Reflesh_Gauge();
    void Set_Screen_Rotation_Button();
};

namespace shell {
void build_config(engine::Scene& scene);
}
