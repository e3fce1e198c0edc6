// The tier-up screen: discs from the unit's own stock and from its rank's stock, mixed by held buttons, and battle
// money raise one unit's tier by one; a five-second performance follows the commit.
#pragma once
#include <memory>
#include <vector>

#include "engine/animation/easing.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"
#include "shell/model_loader.h"
#include "ui/build.h"
#include "units/upgrade/assembly_main.h"
#include "units/upgrade/upgrade_rules.h"
#include "units/upgrade/upgrade_widgets.h"

// The layout fills the references, and Ini_Tier must run before the unit list can serve this
// screen. Two locks guard input: the seal blocks the run button until money and discs suffice, and
// paform_flag blocks picking, running and returning during the performance.
class Unit_Tier_UP : public Assembly_base {
public:
    engine::Ref<engine::Object> Unit_img;
    engine::Ref<engine::Object> Tier_Main_screen;
    engine::Ref<engine::Object> Tier_Paform_screen;
    // Index 0 is stage 1; the layout sizes it to four.
    std::vector<engine::Ref<engine::Text>> Tier_text;
    engine::Ref<engine::Text> Unit_name_text;
    engine::Ref<engine::Text> Now_Tier_text;
    engine::Ref<engine::Text> Now_Num_text;
    engine::Ref<engine::Image> Unit_DISC_01;
    engine::Ref<engine::Image> Rank_DISC_02;
    engine::Ref<engine::Text> Use_Unit_DISC_text;
    engine::Ref<engine::Text> Use_Rank_DISC_text;
    engine::Ref<engine::Text> Money_text;
    // More than a picture: Click_Run_button refuses to run while this object is active.
    engine::Ref<engine::Object> Seal_img;
    engine::Ref<engine::Text> Seal_text;
    engine::Ref<engine::Text> Paform_cnt_text;
    engine::Ref<engine::Object> Eff_DISC_obj;
    engine::Ref<engine::Image> Eff_DISC_char_img;
    // Parent of both the model's copy and the flying disc, so their positions are relative to it.
    engine::Ref<engine::Object> Eff_Unit_Zoom_img;
    engine::Ref<engine::Object> TIER_UP_text;

    // One slot shared with the unit list, where None means nothing is chosen. Read it through
    // chosen(), which also checks the save.
    std::shared_ptr<std::vector<CHAR_DATA_battle::UNIT_KND>> sel_unit_list =
        std::make_shared<std::vector<CHAR_DATA_battle::UNIT_KND>>(1, CHAR_DATA_battle::UNIT_KND::None);
    // Amounts planned on the screen; nothing is spent until Click_Run_button applies the order.
    std::int32_t use_UNIT_DISC = 0;
    std::int32_t use_RANK_DISC = 0;
    upgrade::Disc_Hold disc_hold;
    static constexpr std::int32_t COST_MONEY = upgrade::TIER_COST_MONEY;
    bool paform_flag = false;
    // The disc's throw to the side: quick off the mark, slowing into the drift that follows it.
    engine::Curve DISC_curve = engine::Curve({{0.0f, 0.0f, 2.2f, 2.2f}, {1.0f, 1.0f, 0.2f, 0.2f}});
    float paform_cnt = 0.0f;
    bool Start_SE_01 = false;
    bool Start_SE_02 = false;
    Loading_Model_T Loading_model;
    // Clone of the loaded model for the performance, replaced whenever a load finishes.
    engine::Ref<engine::Object> Eff_Anim_obj;

    void awake() override;
    void Ini_Tier();
    void Click_Sel_Unit();
    void End_UNITLIST_Calc();
    void Push_Unit_Disc(bool plus_flag);
    void Push_Rank_Disc(bool plus_flag);
    void Up_Disc_Button();
    void Reset_DISC_Button();
    void Click_Run_button();
    void Click_Return_Button() override;
    void Reflesh_Calc();
    void Reflesh_Text();
    void Reflesh_Unit_Img();
    void Reflesh_Run_Button();
    void Finish_Model_load();
    void fixed_update() override;
    void update() override;

    CHAR_DATA_battle::UNIT_KND chosen() const;

private:
    void disc_texts();
    void perform();
    float model_scale() const;
};

namespace upgrade {
// Sets out when the returned element is mounted, not when this is called.
ui::Element tier_up_screen(Unit_Tier_UP*& out);
}
