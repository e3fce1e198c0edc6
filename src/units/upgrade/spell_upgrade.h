// The spell upgrade screen: one slot of a unit raised along the spell level curve with upgrade items and chips of
// the same spell. Three views: the slot choice, the item use with its preview, and the performance after the commit.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "catalog/items/item_kinds.h"
#include "catalog/spells/spell_kinds.h"
#include "engine/animation/particles_effect.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "record/common/game_define.h"
#include "shell/model_loader.h"
#include "ui/build.h"
#include "units/item_cell.h"
#include "units/upgrade/assembly_main.h"
#include "units/upgrade/upgrade_rules.h"

namespace upgrade {
// The slot list has a row for every slot a unit can fill (the normal attack, both bombs and the four free slots),
// so that none of them runs under the enter button; the rows hang from the list's top.
inline constexpr int SPELL_SLOT_ROWS = 7;
inline constexpr float SPELL_SLOT_HEIGHT = 64.0f;
inline constexpr float SPELL_SLOT_STEP = SPELL_SLOT_HEIGHT + 8.0f;
inline constexpr float SPELL_SLOT_LIST_HEIGHT = SPELL_SLOT_STEP * SPELL_SLOT_ROWS - 8.0f;
// The middle of row `row` (0 at the top) in the list.
inline constexpr float spell_slot_y(int row) {
    return SPELL_SLOT_LIST_HEIGHT / 2.0f - SPELL_SLOT_HEIGHT / 2.0f - SPELL_SLOT_STEP * static_cast<float>(row);
}

// The cells made at run time.
ui::Element spell_name_cell();
ui::Element spell_use_item_cell();
}  // namespace upgrade

class Spell_name_frame : public engine::Component {
public:
    GAME_define::SPELL_FRAME Frame_num = static_cast<GAME_define::SPELL_FRAME>(-1);
    Spell_State::SPELL_KND Spell_knd = Spell_State::SPELL_KND::None;
    int Spell_LV = 0;
    std::function<void(GAME_define::SPELL_FRAME)> Calc_Click;
    engine::Ref<engine::Text> Frame_Num_text;
    engine::Ref<engine::Text> Spell_Name_text;
    engine::Ref<engine::Text> Spell_LV_text;
    std::vector<engine::Ref<engine::Object>> Frame_img;

    void SetUp(GAME_define::SPELL_FRAME frame_num, Spell_State::SPELL_KND spell_knd, int spell_lv);
    void Click();
};

class Spell_Upgrade_UseItem_frame : public engine::Component {
public:
    int Rank = -1;
    ITEM_DATA::ITEM_KND Item_knd = ITEM_DATA::ITEM_KND::None;
    Spell_State::TYPE_KND Type_knd = Spell_State::TYPE_KND::None;
    Spell_State::SPELL_KND Spell_knd = Spell_State::SPELL_KND::None;
    int Spell_frame_num = -1;
    int Have_num = 0;
    int Use_num = 0;
    bool Up_Button_flag = false;
    bool Down_Button_flag = false;
    float Button_cnt = 0.0f;
    engine::Ref<engine::Image> Item_img;
    engine::Ref<engine::Text> Name_text;
    engine::Ref<engine::Text> Add_text;
    engine::Ref<engine::Text> Have_Num_text;

    void SetUp(int rank);
    void SetUp(Spell_State::TYPE_KND type_knd, int rank);
    void SetUp(Spell_State::SPELL_KND spell_knd, int spell_frame_num);
    int get_ITEM_EXP_val() const;
    upgrade::SpellMaterial material() const;
    engine::PictureRef picture() const;

    void Push_Up_button();
    void Rerease_Up_button();
    void Push_Down_button();
    void Rerease_Down_button();
    void update() override;

private:
    void fill();
    void show();
};

class Unit_Spell_Upgrade_scr : public Assembly_base {
public:
    static inline std::shared_ptr<std::vector<CHAR_DATA_battle::UNIT_KND>> sel_unit_list =
        std::make_shared<std::vector<CHAR_DATA_battle::UNIT_KND>>();
    static inline GAME_define::SPELL_FRAME Sel_Spell_frame = static_cast<GAME_define::SPELL_FRAME>(-1);
    static inline std::vector<engine::Ref<Spell_Upgrade_UseItem_frame>> Use_Item_list;
    static inline int Total_EXP = 0;
    static inline int buff_LV = 0;
    static inline int buff_Need_EXP = 0;
    static inline bool EXP_gauge_reflash_flag = false;
    static inline float SE_cnt = 0.0f;

    Spell_State::SPELL_KND Sel_Spell_knd = Spell_State::SPELL_KND::None;
    std::map<GAME_define::SPELL_FRAME, engine::Ref<Spell_name_frame>> Spell_frame_list;
    std::vector<engine::Ref<engine::Object>> Cost_List;
    bool Can_Run_flag = false;
    bool Paform_flag = false;
    float Paform_cnt = 0.0f;
    float Paform_Time = 3.0f;
    bool Magic_Circle_flag = false;
    struct Eff_dat_T {
        engine::Ref<engine::Object> obj;
        glm::vec2 target{0.0f};
        float turn = 0.0f;
    };
    std::vector<Eff_dat_T> Eff_dat_list;
    Loading_Model_T Loading_model;

    // Views and parts.
    engine::Ref<engine::Object> Spell_Upgrade_Spell_Select_screen;
    engine::Ref<engine::Object> Spell_Upgrade_Use_item_screen;
    engine::Ref<engine::Object> Spell_Upgrade_Paform_screen;
    engine::Ref<engine::Object> Unit_base;
    engine::Ref<engine::Object> Unit_img;
    engine::Ref<engine::Object> Spell_Name_Frame_base;
    ui::Element Spell_Name_Frame_obj = upgrade::spell_name_cell();  // the slot cell, one per slot
    engine::Ref<engine::Text> Spell_sel_before_Spell_Name_text;
    engine::Ref<engine::Text> Spell_sel_before_Spell_Info_text;
    engine::Ref<engine::Text> Spell_sel_before_Spell_MP_text;
    engine::Ref<engine::Text> Spell_sel_after_Spell_Name_text;
    engine::Ref<engine::Text> Spell_sel_after_Spell_Info_text;
    engine::Ref<engine::Text> Spell_sel_after_Spell_MP_text;
    engine::Ref<engine::Text> Spell_Sel_Unit_name_text;
    engine::Ref<engine::Object> Spell_Sel_Enter_Button_obj;
    engine::Ref<engine::Text> Spell_Sel_Enter_Button_text;
    engine::Ref<engine::Text> Use_Item_Unit_name_text;
    engine::Ref<engine::Text> Use_Item_spell_name_text;
    engine::Ref<engine::Text> Use_Item_spell_before_LV_text;
    engine::Ref<engine::Text> Use_Item_before_Spell_MP_text;
    engine::Ref<engine::Text> Use_Item_spell_info_before_text;
    engine::Ref<engine::Text> Use_Item_spell_after_LV_text;
    engine::Ref<engine::Text> Use_Item_after_Spell_MP_text;
    engine::Ref<engine::Text> Use_Item_spell_info_after_text;
    engine::Ref<engine::Object> Use_Item_frame_base;
    ui::Element Use_Item_frame_obj = upgrade::spell_use_item_cell();  // the item cell, one per usable item
    engine::Ref<engine::ScrollView> Use_Item_scroll;
    engine::Ref<engine::Text> EXP_text;
    engine::Ref<engine::Image> EXP_Fill_img;
    engine::Ref<engine::Text> EXP_gauge_LV_text;
    engine::Ref<engine::Object> Run_Button;
    engine::Ref<engine::Object> Warning_Window;
    engine::Ref<engine::Object> Warning_frame;
    engine::Ref<engine::Object> Cost_Content;
    ui::Element Cost_Item_Frame_obj = units::item_cell();  // the cost cell, one per item used
    engine::Ref<engine::Text> Debug_Spell_EXP;
    engine::Ref<engine::Object> Eff_base;
    engine::Ref<engine::animation::Effect> Magic_Circle_Eff;
    engine::Ref<engine::Object> Spell_Install_text;

    void SetUp();
    void Click_Sel_Unit();
    void End_UNITLIST_Calc();
    void Click_Spell_Frame(GAME_define::SPELL_FRAME frame);
    void Click_Spell_Sel_Enter_Button();
    void Click_Return_Sel_Spell();
    void Click_Run_Spell_Upgrade();
    void Click_Run_Warning_OK_button();
    void Click_Run_Warning_NG_button();
    void Click_Return_Button() override;
    void update() override;

    static void Calc_LVUP();
    // The order the item view would commit now.
    static upgrade::SpellLevel order();

private:
    CHAR_DATA_battle::UNIT_KND chosen() const;
    void Reflesh_Sel_Unit();
    void Set_Spell_Frame();
    void Reflesh_Sel_Spell_Frame();
    void SetUp_Sel_Use_Item();
    void Reflesh_EXP_gauge();
    void Enter_Spell_Upgrade();
    void SetUp_Paform();
    void Calc_Paform();
    void Reset_End_Paform();
    void clear_item_cells();
    void clear_cost_cells();
};

namespace upgrade {
ui::Element spell_upgrade_screen(Unit_Spell_Upgrade_scr*& out);
// The confirmation window over the screen (the scene's and the tests' set-up).
void spell_upgrade_confirmation(Unit_Spell_Upgrade_scr* s);
void add_spell_upgrade(Assembly_main& hub, engine::Object& root);
}  // namespace upgrade
