// The advertisement screen: watch rewarded videos for ad points, then spend them on stamina or daily-stage attempts.
#pragma once
#include <array>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"
#include "gacha_shop/ad_points.h"
#include "shell/ad_listener.h"

namespace Ad_main {

// The scene's controller (the namespace holds the ad-point rules beside it).
class Ad_Screen : public engine::Component {
public:
    engine::Ref<engine::Object> Front_Screen;
    engine::Ref<engine::Object> Use_Point_Screen;
    engine::Ref<engine::Text> Ad_Point_text;
    engine::Ref<engine::Object> Stamina_gauge;
    engine::Ref<engine::Text> Stamina_text;
    engine::Ref<engine::Object> Ad_Seal_img;
    engine::Ref<engine::Text> Ad_Seal_text;
    engine::Ref<engine::Object> Ad_Warning_Window;
    engine::Ref<engine::Text> Ad_Warning_Text;
    engine::Ref<engine::Text> Ad_Count_text;
    engine::Ref<engine::Text> Ad_use_text_Stamina, Ad_use_text_ExpStage, Ad_use_text_MoneyStage, Ad_use_text_ZbcStage,
        Ad_use_text_DiscStage;
    engine::Ref<engine::Object> Get_Point_frame;
    engine::Ref<engine::Object> BackGround_img_00, BackGround_img_01;
    float BackGround_cnt = 0.0f;
    engine::Ref<Ad_Listener> AD_LISTENER;

    float get_point_cnt = 0.0f;
    std::int32_t Get_AD_POWER_val = 50;

    void start() override;
    void update() override;

    void Click_AD_Start_button();
    void Click_Warning_OK_button();
    void Click_Warning_NG_button();
    void Open_Use_Ad_Power();
    void Return_Front_Screen();
    void Use_button(AD_USE_KND knd);
    void Finifh_Ad_50();
    // Writes one use button's caption: name, price and uses left today, green when the points allow it.
    void Set_Ad_use_button_text(engine::Text* text, AD_USE_KND knd);
    void Reset_Text();

    // Shows the banner placement once the service is initialised, asking every 0.5 s until then.
    void ShowBannerWhenInitialized(float dt);
    void Turn_BackGround(float dt);

private:
    bool banner_shown_ = false;
    float banner_wait_ = 0.0f;
};

}  // namespace Ad_main

namespace gacha_shop {
// Builds the AD scene: the screen, its side menu and the scene frame.
void build_ad_scene(engine::Scene& scene);
}  // namespace gacha_shop
