// The appearance change screen: a target unit takes the look of a donor unit, paid in the donor's own discs, with a
// five-second performance of the old look fading into the new one.
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/animation/particles_effect.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"
#include "shell/model_loader.h"
#include "ui/build.h"
#include "units/upgrade/assembly_main.h"
#include "units/upgrade/upgrade_rules.h"

class Unit_App_scr : public Assembly_base {
public:
    engine::Ref<engine::Object> Select_screen;
    engine::Ref<engine::Object> Anim_screen;
    engine::Ref<engine::Object> Before_holder;
    engine::Ref<engine::Object> After_holder;
    engine::Ref<engine::Text> Unit_name_text;
    engine::Ref<engine::Text> App_name_text;
    engine::Ref<engine::Object> App_frame;
    engine::Ref<engine::Image> App_icon;
    engine::Ref<engine::Image> Cost_img;
    engine::Ref<engine::Text> Cost_text;
    engine::Ref<engine::Object> Decision_button;
    engine::Ref<engine::Object> Perform_holder_before;
    engine::Ref<engine::Object> Perform_holder_after;
    engine::Ref<engine::animation::Effect> Screen_Eff;
    engine::Ref<engine::Text> Flavor_text_01;
    engine::Ref<engine::Text> Flavor_text_02;

    std::shared_ptr<std::vector<CHAR_DATA_battle::UNIT_KND>> sel_unit_list =
        std::make_shared<std::vector<CHAR_DATA_battle::UNIT_KND>>(1, CHAR_DATA_battle::UNIT_KND::None);
    std::shared_ptr<std::vector<CHAR_DATA_battle::UNIT_KND>> app_unit_list =
        std::make_shared<std::vector<CHAR_DATA_battle::UNIT_KND>>(1, CHAR_DATA_battle::UNIT_KND::None);
    Loading_Model_T Loading_model_before;
    Loading_Model_T Loading_model_after;
    bool App_Anim_flag = false;
    float App_Anim_cnt = 0.0f;
    std::array<bool, 4> SE_flag{};

    void Setup();
    void Click_Sel_Unit();
    void Click_App_Unit();
    void Click_Start_App_Anim_Button();
    void Click_Return_Button() override;
    void update() override;

    upgrade::Appearance order() const;

private:
    void Set_Sel_Unit();
    void Calc_App_Animation();
    void colour_copy(engine::Object* holder, float grey);
};

namespace upgrade {
// The first line of the performance's flavour text names the target's origin.
std::string app_flavor_text(const std::string& root_name);
ui::Element skin_change_screen(Unit_App_scr*& out);
void add_skin_change(Assembly_main& hub, engine::Object& root);
}  // namespace upgrade
