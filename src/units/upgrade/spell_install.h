// The spell install screen: a spell chip of slot number n written into a unit's free slot 101 + n for battle money,
// with a confirmation and a short performance.
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "base/enum.h"
#include "engine/animation/particles_effect.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"
#include "shell/model_loader.h"
#include "ui/build.h"
#include "units/upgrade/assembly_main.h"
#include "units/upgrade/upgrade_rules.h"

class SpellChip_List;

// The refs start out empty and are bound while spell_install_screen mounts its widgets, so Setup()
// and the click handlers belong after that mount.
class Unit_Spell_Install_scr : public Assembly_base {
public:
    VIRELLE_CLASS_ENUM(SPELL_INSTALL_SCREEN_KND, std::int32_t, FRONT = 0, PAFORM = 1)

    engine::Ref<engine::Object> Front_Screen;
    engine::Ref<engine::Object> Paform_Screen;
    engine::Ref<engine::Object> Warning_window;
    engine::Ref<engine::Object> Warning_frame;
    engine::Ref<engine::Text> Warning_text;
    engine::Ref<SpellChip_List> SPELL_CHIP_LIST;
    engine::Ref<engine::Object> Unit_base;
    engine::Ref<engine::Object> Unit_img;
    engine::Ref<engine::Text> Unit_name;
    // Index i stands for the same slot line in all four arrays: the layout binds text i and colour
    // mark i together, once for the present state and once for the state after the install.
    std::array<engine::Ref<engine::Text>, 4> Spell_Before_text;
    std::array<engine::Ref<engine::Text>, 4> Spell_After_text;
    std::array<engine::Ref<engine::Object>, 4> Spell_frame_color_before;
    std::array<engine::Ref<engine::Object>, 4> Spell_frame_color_after;
    engine::Ref<engine::Text> Sel_Spell_text;
    engine::Ref<engine::Object> Sel_Spell_NUM_obj;
    engine::Ref<engine::Object> Seal_img;
    engine::Ref<engine::Text> Seal_text;
    engine::Ref<engine::Text> Money_text;
    engine::Ref<engine::Object> Perform_Anim;
    engine::Ref<engine::Image> Perform_chip_img;
    engine::Ref<engine::Object> SPELL_GET_text;
    engine::Ref<engine::animation::Effect> Magic_Circle_Eff;

    // Starts with a single None entry, so the front can be read before a unit is picked. The list
    // is shared, so whoever holds the pointer sees a change made in place.
    std::shared_ptr<std::vector<CHAR_DATA_battle::UNIT_KND>> Sel_unit_list =
        std::make_shared<std::vector<CHAR_DATA_battle::UNIT_KND>>(1, CHAR_DATA_battle::UNIT_KND::None);
    int COST_MONEY = upgrade::INSTALL_COST_MONEY;
    SPELL_INSTALL_SCREEN_KND screen_knd = SPELL_INSTALL_SCREEN_KND::FRONT;
    float Install_perform_cnt = 0.0f;
    bool Magic_circle_flag = false;
    Loading_Model_T Loading_model;
    // Both flags are static: they can be set without a pointer to the screen, and two screens
    // would share them.
    static inline bool RefreshFlag_Spell_frame = false;
    static inline bool Spell_end_flag = false;

    void Setup();
    void Click_Sel_Unit_button();
    void Click_Sel_SpellChip();
    void Click_Decision_button();
    void Click_Warning_OK_button();
    void Click_Warning_NG_button();
    void Click_Return_Button() override;
    void update() override;

    upgrade::Install order() const;

private:
    CHAR_DATA_battle::UNIT_KND chosen() const;
    bool chip_chosen() const;
    void Reset();
    void Refresh_Text();
    void Refresh_Decision_button();
    void Calc_Perform();
    void End_Paform();
};

namespace upgrade {
// out is written when the returned element is mounted, not when this function returns, so the
// pointer passed in has to live until then.
ui::Element spell_install_screen(Unit_Spell_Install_scr*& out);
void add_spell_install(Assembly_main& hub, engine::Object& root);
}  // namespace upgrade
