// The unit level-up screen: pooled experience moved into one chosen unit, one level per hold interval.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"
#include "shell/model_loader.h"
#include "ui/build.h"
#include "units/upgrade/assembly_main.h"
#include "units/upgrade/upgrade_rules.h"
#include "units/upgrade/upgrade_widgets.h"

class Unit_LVup : public Assembly_base {
public:
    engine::Ref<engine::Text> Now_EXP_text;
    engine::Ref<engine::Object> Unit_img;
    engine::Ref<engine::Image> Unit_back_img;  // the dark flash behind the model after a level gained
    engine::Ref<engine::Text> Unit_name_text;
    engine::Ref<engine::Text> Unit_LV_text;
    engine::Ref<engine::Text> Unit_status_before_text;
    engine::Ref<engine::Text> Unit_status_after_text;
    engine::Ref<engine::Text> Unit_status_up_text;  // a mark on each row whose value grows at the next level
    engine::Ref<engine::Image> LVup_Fill_img;
    engine::Ref<engine::Text> Need_EXP_text;
    engine::Ref<engine::Button> EXP_In_Button_button;
    engine::Ref<engine::Text> EXP_In_Button_text;
    engine::Ref<upgrade::Burst> Upgrade_Eff_obj;

    std::shared_ptr<std::vector<CHAR_DATA_battle::UNIT_KND>> sel_unit_list =
        std::make_shared<std::vector<CHAR_DATA_battle::UNIT_KND>>(1, CHAR_DATA_battle::UNIT_KND::None);
    bool LVup_push_flag = false;
    upgrade::LevelHold hold;
    std::int32_t need_EXP_val = 0;
    bool Lvup_eff_flag = false;
    float Lvup_eff_cnt = 0.0f;
    Loading_Model_T Loading_model;

    void Ini_LVup();
    void Click_Sel_Unit();
    void Push_LVup_Button();
    void Rerease_LVup_Button();
    void Click_Return_Button() override;
    void update() override;

private:
    CHAR_DATA_battle::UNIT_KND chosen() const;
    void Set_Unit_Img();
    void Set_Unit_Status();
    void Calc_Need_EXP();
    void Calc_Lvup_Eff(float dt);
};

namespace upgrade {
// The stat table stands one stat to a row: rows this far apart, with this much panel between their wells.
inline constexpr float STAT_ROW_PITCH = 36.0f;
inline constexpr float STAT_ROW_GAP = 4.0f;
ui::Element unit_lvup_screen(Unit_LVup*& out);
}  // namespace upgrade
