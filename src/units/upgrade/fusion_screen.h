// The ability fusion screen: fusion items and battle money buy one drawn ability per item; the player then keeps
// at most four of the unit's abilities and the drawn ones. Two performances accompany the draw and the commit.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/enum.h"
#include "base/ordered_map.h"
#include "catalog/items/item_kinds.h"
#include "catalog/spells/ability_kinds.h"
#include "catalog/units/menu_art.h"
#include "engine/animation/easing.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "shell/model_loader.h"
#include "ui/build.h"
#include "units/upgrade/assembly_main.h"
#include "units/upgrade/fusion_rules.h"
#include "units/upgrade/upgrade_widgets.h"

class Warning_Window;
class Assem_Unit_Ability;

// One listed ability of the choice.
class Assem_Ability_button : public engine::Component {
public:
    Ability_State::ABILITY_KND Ability_knd = Ability_State::ABILITY_KND::None;
    bool Seal_flag = false;
    engine::Ref<engine::Object> Seal_img;
    engine::Ref<engine::Object> Sel_img;
    engine::Ref<engine::Image> Back_img;
    engine::Ref<engine::Image> Push_box_obj;
    engine::Ref<engine::Text> Name_text;
    bool button_down_flag = false;
    float button_down_cnt = 0.0f;
    static constexpr float button_down_time = 0.4f;
    static constexpr float button_down_wait_time = 0.25f;
    engine::Ref<Assem_Unit_Ability> screen;

    void Setup(Ability_State::ABILITY_KND ability_knd);
    void Set_Seal(bool flag);
    void Set_sel_img(bool flag);
    void Click();
    void Push_Down();
    void Push_Up();
    void update() override;
};

// One cell of the odds window.
class Assem_ZBC_info : public engine::Component {
public:
    Ability_State::ABILITY_KND Ability_knd = Ability_State::ABILITY_KND::None;
    engine::Ref<engine::Image> Frame_img;
    engine::Ref<engine::Text> Name_text;
    std::function<void(Ability_State::ABILITY_KND)> Open_ZBC_info_window;
    void Setup(Ability_State::ABILITY_KND ability_knd);
};

// A window naming one ability with what it does: the choice's information frame and the odds window's detail.
struct Ability_info_window_T {
    engine::Ref<engine::Object> window;
    engine::Ref<engine::Text> name_text;
    engine::Ref<engine::Text> info_text;
    // Shown or hidden; the texts of the ability, empty for None.
    void Set(bool shown, Ability_State::ABILITY_KND knd);
};

// The colour of a rarity; nothing for a value outside the table.
std::optional<theme::Color> rarity_colour(Ability_State::ABILITY_RARITY rarity);

class Assem_Unit_Ability : public Assembly_base {
public:
    VIRELLE_CLASS_ENUM(FUSION_STEP, std::int32_t, FRONT = 0, FUSION = 1, SEL_ABILITY = 2, ABILITY_PEFORM = 3)
    static constexpr std::int32_t COST_B_MONEY = upgrade::FUSION_COST_B_MONEY;
    static constexpr std::int32_t COST_R_MONEY = upgrade::FUSION_COST_R_MONEY;

    // Screens and menus.
    engine::Ref<engine::Object> Front_screen;
    engine::Ref<engine::Object> Fusion_screen;
    engine::Ref<engine::Object> Perform_menu;
    engine::Ref<engine::Object> Sel_menu;
    engine::Ref<engine::Object> Ability_perform_screen;
    engine::Ref<engine::Object> ZBC_list_window;
    Ability_info_window_T ZBC_info_window;
    Ability_info_window_T Ability_info_frame;
    engine::Ref<Warning_Window> Warning_window;
    // The unit display.
    engine::Ref<engine::Object> Unit_base;
    engine::Ref<engine::Object> Unit_img;
    engine::Ref<engine::Text> Unit_name_text;
    engine::Ref<engine::Object> App_frame;
    engine::Ref<engine::Image> App_icon_img;
    engine::Ref<engine::Text> Unique_ability_text;
    std::array<engine::Ref<engine::Text>, 4> Ability_text;
    // The item choice.
    engine::Ref<engine::Text> B_have_text;
    engine::Ref<engine::Text> R_have_text;
    engine::Ref<engine::Text> B_sel_text;
    engine::Ref<engine::Text> R_sel_text;
    engine::Ref<engine::Text> Total_sel_text;
    engine::Ref<engine::Text> Money_text;
    engine::Ref<engine::Object> Seal_img;
    engine::Ref<engine::Text> Seal_text;
    // The choice of abilities.
    engine::Ref<engine::ScrollView> Sel_scroll;
    engine::Ref<engine::Object> Sel_content;
    engine::Ref<engine::Text> Sel_unique_text;
    std::array<engine::Ref<engine::Text>, 4> Pick_text;
    // The odds window.
    std::array<engine::Ref<engine::Text>, 4> Rate_text;
    engine::Ref<engine::ScrollView> ZBC_scroll;
    engine::Ref<engine::Object> ZBC_content;
    // Performances.
    struct ItemSlot {
        engine::Ref<engine::Object> slot;
        engine::Ref<engine::Image> unit_img;
        engine::Ref<upgrade::Burst> D_eff;
        engine::Ref<engine::Text> ability_text;
        engine::Ref<engine::animation::Model> Unit_Fusion;
    };
    std::array<ItemSlot, 9> Ability_unit_img;
    // The slot models' motions: each slot's own flight out and back, and the rest pose.
    std::array<std::string, 9> Fusion_Anim_Start;
    std::array<std::string, 9> Fusion_Anim_End;
    std::string Fusion_Anim_Reset = Menu_art::FUSION_RESET_MOTION;
    std::array<bool, 9> D_eff_flag{};
    engine::Ref<upgrade::Burst> D2_eff_obj;
    engine::Ref<upgrade::Burst> D4_eff_obj;
    struct ResultFrame {
        engine::Ref<engine::Object> frame_obj;
        engine::Ref<engine::Text> ability_text;
        engine::Ref<engine::Image> frame;
        engine::Ref<upgrade::Burst> D3_eff;
    };
    std::array<ResultFrame, 4> Get_Ability_frame;
    engine::Ref<engine::Text> Perform_text;

    // State.
    FUSION_STEP Fusion_step = FUSION_STEP::FRONT;
    std::shared_ptr<std::vector<CHAR_DATA_battle::UNIT_KND>> sel_unit_list =
        std::make_shared<std::vector<CHAR_DATA_battle::UNIT_KND>>(1, CHAR_DATA_battle::UNIT_KND::None);
    std::vector<ITEM_DATA::ITEM_KND> sel_ZBC_list;
    upgrade::RarityWeights Emission_rate;
    std::array<Ability_State::ABILITY_KND, 9> new_Ability_list{};
    std::vector<Ability_State::ABILITY_KND> Ability_knd_list;
    bool RefreshFlag_sel_ZBC = false;
    float perform_cnt = 0.0f;
    // The result frames fly in past their place and settle back, then close up smoothly.
    engine::Curve Curve_00 =
        engine::Curve({{0.0f, 0.0f, 3.0f, 3.0f}, {0.7f, 1.06f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    engine::Curve Curve_01 = engine::Curve::ease_in_out();
    int perform_step = 0;
    std::vector<engine::Ref<Assem_Ability_button>> Ability_obj_list;
    std::vector<engine::Ref<Assem_ZBC_info>> ZBC_list_frame_list;
    std::array<engine::Ref<Assem_Ability_button>, 4> Sel_Ability_obj;
    bool Reflesh_ability_flag = false;
    bool Ability_info_flag = false;
    Ability_State::ABILITY_KND Ability_info_knd = Ability_State::ABILITY_KND::None;
    bool RefreshFlag_Ability_info = false;
    Loading_Model_T Loading_model;

    void awake() override;
    void Setup();
    void Click_Return_Button() override;
    void Click_Select_Unit_button();
    void Click_B_ZBC_Button(bool up_flag);
    void Click_R_ZBC_Button(bool up_flag);
    void Click_Decision_button();
    void Click_Ability_Cancel();
    void Click_ZBC_B_list_button();
    void Click_ZBC_R_list_button();
    void Close_ZBC_list_Window();
    void Close_ZBC_info_Window();
    void Skip_Fusion_Perform();
    void Skip_Fusion_Ability();
    void Sel_Ability(Assem_Ability_button& cell);
    void Open_Ability_info(Ability_State::ABILITY_KND knd);
    void update() override;

    CHAR_DATA_battle::UNIT_KND chosen() const;

private:
    void Reset_Front_Screen();
    void Setup_Unit();
    void Refresh_Run_Button();
    void StartUp_Fusion_Peform();
    void StartUp_Sel_Ability();
    void Redraw_Sel_list();
    void Setup_Ability_info();
    void Decide_Ability();
    bool Set_Sel_Ability_for_Unit();  // false when the pick was refused
    void Open_ZBC_list_Window(ITEM_DATA::ITEM_KND ZBC_knd);
    void Open_ZBC_info_Window(Ability_State::ABILITY_KND knd);
    void Click_ZBC_Button(ITEM_DATA::ITEM_KND item, bool up_flag);
    void Calc_Fusion_Perform();
    void Calc_Fusion_Abilty();
    void end_draw_performance();
    void end_commit_performance();
    void unit_model_colour(float grey);
    // Moves a performance on to its next step, or lets the current step's time run.
    void advance_performance(bool next);
};

namespace upgrade {
// Where the unit display stands on the front screen; the draw lowers it by 150 until the commit has played.
inline constexpr float FUSION_UNIT_X = -470.0f;
inline constexpr float FUSION_UNIT_FRONT_Y = 48.0f;
ui::Element fusion_screen(Assem_Unit_Ability*& out);
// A listed ability, 400 × 80; and a cell of the odds window, 280 × 64.
ui::Element fusion_ability_cell();
ui::Element fusion_odds_cell();
}  // namespace upgrade
