// The spell extraction screen: one innate spell of a unit copied into a spell chip, paid in the unit's own discs and
// the disc items of its rank, in any mix; then a short performance of the disc turning into the chip.
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/animation/easing.h"
#include "engine/animation/particles_effect.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"
#include "shell/model_loader.h"
#include "ui/build.h"
#include "units/upgrade/assembly_main.h"
#include "units/upgrade/upgrade_rules.h"
#include "units/upgrade/upgrade_widgets.h"

class Unit_Spell_Out : public Assembly_base {
public:
    engine::Ref<engine::Object> Spell_Out_Main_screen;
    engine::Ref<engine::Object> Spell_Out_Paform_screen;
    engine::Ref<engine::Object> Unit_base;
    engine::Ref<engine::Object> Unit_img;
    std::array<engine::Ref<engine::Object>, 4> Spell_button;
    std::array<engine::Ref<engine::Text>, 4> Spell_name;
    engine::Ref<engine::Text> Unit_name_text;
    engine::Ref<engine::Text> Need_Num_text;
    engine::Ref<engine::Image> Unit_DISC;
    engine::Ref<engine::Image> Rank_DISC;
    engine::Ref<engine::Text> Use_Unit_DISC_text;
    engine::Ref<engine::Text> Use_Rank_DISC_text;
    engine::Ref<engine::Object> Run_Button;
    engine::Ref<engine::Text> Run_text;
    // Performance.
    engine::Ref<engine::Text> Paform_cnt_text;
    engine::Ref<engine::Object> Eff_DISC_obj;
    engine::Ref<engine::Image> Eff_DISC_char_img;
    engine::Ref<engine::Object> TIER_UP_text;
    engine::Ref<engine::Image> Chip_before;
    engine::Ref<engine::Image> Chip_after;
    engine::Ref<engine::Object> Eff_Spell_name_frame;
    engine::Ref<engine::animation::Effect> Magic_Circle_Eff;
    engine::Ref<engine::animation::Effect> Thunder_Eff;

    std::shared_ptr<std::vector<CHAR_DATA_battle::UNIT_KND>> sel_unit_list =
        std::make_shared<std::vector<CHAR_DATA_battle::UNIT_KND>>(1, CHAR_DATA_battle::UNIT_KND::None);
    int sel_spell = -1;
    std::uint16_t use_UNIT_DISC = 0;
    std::uint16_t use_RANK_DISC = 0;
    bool run_flag = false;
    upgrade::Disc_Hold disc_hold;
    bool reflesh_sel_spell = false;
    bool paform_flag = false;
    float paform_cnt = 0.0f;
    bool Start_SE_01 = false;
    bool Start_SE_02 = false;
    bool Start_SE_03 = false;
    bool Magic_circle_flag = false;
    bool Thunder_flag = false;
    // The disc's drop: it falls faster and faster, bounces once off the chip and lands.
    engine::Curve DISC_curve = engine::Curve(
        {{0.0f, 0.0f, 0.0f, 0.0f}, {0.6f, 1.0f, 3.2f, -1.0f}, {0.8f, 0.93f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.5f, 0.5f}});
    Loading_Model_T Loading_model;

    void SetUp();
    void Click_Sel_Unit();
    void End_UNITLIST_Calc();
    void Click_Sel_Spell(int spell_num);
    void Push_Unit_Disc(bool plus_flag);
    void Push_Rank_Disc(bool plus_flag);
    void Reset_DISC_Button();
    void Up_Disc_Button() { Reset_DISC_Button(); }
    void Click_Run_button();
    void Click_Return_Button() override;

    void fixed_update() override;
    void update() override;

    // The order the screen would run now.
    upgrade::Extract order() const;

private:
    CHAR_DATA_battle::UNIT_KND chosen() const;
    int price() const;
    void Reflesh_Calc();
    void Reflesh_Text();
    void Reflesh_Unit_Img();
    void Reflesh_Run_Button();
    void Calc_Paform();
    void show_amounts();
};

namespace upgrade {
ui::Element spell_extract_screen(Unit_Spell_Out*& out);
// Mounts the screen and enters it in the hub's step table.
void add_spell_extract(Assembly_main& hub, engine::Object& root);
}  // namespace upgrade
