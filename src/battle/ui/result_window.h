// The result window: what the battle paid (money, experience, items, missions), the friends' frames counting their
// experience up, and the ways on: a new battle, back to stage select, and after a first defeat one retry in place
// for an advertisement or gems. During auto lap it starts the next battle by itself.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "battle/core/battle.h"
#include "battle/ui/result_unit_frame.h"
#include "catalog/items/item_reward.h"
#include "engine/animation/particles_effect.h"
#include "engine/scene/object.h"
#include "engine/widgets/text.h"
#include "shell/ad_listener.h"
#include "shell/stamina_window.h"

namespace battle_ui {

class Result_Window : public engine::Component {
public:
    // The battle whose end this window shows; the scene hands it over before the set-up.
    GameManager_BATTLE* battle = nullptr;
    // The level-up burst of the friends' frames.
    engine::animation::EffectAssetPtr LVup_asset;

    // What this result paid: battle money, the experience every friend got, and the rewards merged by kind.
    std::int32_t Price_money = 0, Price_exp = 0;
    std::vector<ITEM_DATA::ITEM_DAT_T> Price_item;
    std::int32_t NEED_RETRY_JEM = 100;
    std::int32_t Result_cnt = 0;
    bool Close_flag = false;

    engine::Ref<engine::Text> Title_Text, text_winlose;
    engine::Ref<engine::Text> text_money, text_add_money, text_now_money, text_exp, text_add_exp;
    engine::Ref<engine::Text> text_turn, text_turn_val, text_stamina, text_stamina_val;
    engine::Ref<engine::Text> text_L_button, text_R_button;
    // The mission rows, one per mission of a stage.
    std::vector<engine::Ref<engine::Object>> Mission_frame;
    engine::Ref<engine::Object> Item_Base, Item_none;
    std::vector<engine::Ref<engine::Object>> Item_frame_list;
    engine::Ref<engine::Object> Unit_frame_base;
    std::vector<engine::Ref<Result_Unit_frame>> Unit_frame_list;
    engine::Ref<engine::Text> Retry_Button_text;
    engine::Ref<engine::Object> Retry_Seal_img;
    engine::Ref<engine::Text> Retry_Seal_text;
    engine::Ref<Stamina_Recover_Window> Stamina_Window;
    engine::Ref<engine::Object> Retry_Window, Retry_OK_frame, Retry_NG_frame, Retry_JEM_OK_frame;
    engine::Ref<engine::Text> Retry_text, Retry_GEM_text, Retry_Reward_Seal_text;
    engine::Ref<engine::Object> Retry_JEM_button_seal_img, Retry_Reward_Seal_img;
    engine::Ref<Ad_Listener> Ad_Listener_obj;
    // Runs when a paid retry hides the window and the battle goes on.
    std::function<void()> Retry_started;

    // Once per battle end: pays what the battle won and fills the window.
    void Setup();

    void Click_Retry_Button();
    void Click_Next_Stage();
    void Click_Retry_Stert_button();
    void Click_Retry_JEM_button();
    void Click_Retry_JEM_OK_button();
    void Click_Retry_JEM_CANCEL_button();
    void Click_Retry_Cancel_button();
    void Finish_Ad();

    void start() override;
    void update() override;
    void fixed_update() override;

private:
    void fill_items();
    void fill_unit_frames(const std::vector<std::array<std::int32_t, 3>>& before, bool victory);
};

// Mounts the result window, its retry window and the stamina window under the scene's root.
Result_Window& build_result_window(engine::Object& root);

}  // namespace battle_ui
