// The owned-unit list: one cell per owned battle unit, sorted and refined by the shared choice, writing the player's
// taps into a selection list that the calling screen owns. Every opening's state is class-wide and outlives the
// scene; the window holds only its parts and its cells.
//
// Callers: Reset(), Setup(mode, selection, nullptr, 0.75f), then End_Function if wanted, then Open_Window(). Poll
// Refresh_flag_OutPut() each frame: it rises when the list closes.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/enum.h"
#include "catalog/units/unit_kinds.h"
#include "engine/scene/object.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "ui/build.h"
#include "units/unit_cell.h"
#include "units/unit_sort.h"

class UNITLIST_base : public engine::Component {
public:
    VIRELLE_CLASS_ENUM(LIST_SCREEN, std::int32_t, VIEW_STATUS = 0, FORMATION_EDIT = 1, ASSEM_LV_UP = 2,
                       ASSEM_ABILITY = 3, ASSEM_APP_CHANGE = 4, ASSEM_SPELL_INSTALL = 5, ASSEM_SPELL_OUT = 6,
                       ASSEM_SPELL_UPGRADE = 7, ASSEM_TIER_UP = 8)
    using UnitList = std::vector<CHAR_DATA_battle::UNIT_KND>;

    // One opening, shared by every list window.
    static inline LIST_SCREEN List_Screen_knd = LIST_SCREEN::VIEW_STATUS;
    // The caller's selection, held by identity (the caller keeps it alive).
    static inline std::shared_ptr<UnitList> ref_Sel_unit_list;
    static inline std::shared_ptr<UnitList> ref_Exclusion_unit_list;
    static inline bool refreash_flag_OutPut = false;
    static inline std::function<void()> End_Function;
    static inline bool RefreshFlag_sel_frame = true;
    static inline bool RefreshFlag_Exsel_frame = true;
    static inline bool Refresh_frame_detail_flag = false;
    static inline bool Refresh_Refine_flag = false;
    static inline bool Refresh_Sort_flag = false;
    // The window that the static operations act on: the last one set up.
    static inline engine::Ref<UNITLIST_base> Active_list;

    static bool Refresh_flag_OutPut() { return refreash_flag_OutPut; }
    static void Refresh_flag_OutPut(bool value) { refreash_flag_OutPut = value; }

    // Parts.
    engine::Ref<engine::ScrollView> Scroll_View;
    engine::Ref<engine::Object> Scroll_Content;
    ui::Element Unit_frame_obj = units::unit_cell();  // one cell per owned unit is made from it
    std::vector<engine::Ref<Common_Unit_button>> unit_frame_list;
    float List_frame_scale = 1.0f;
    engine::Ref<engine::Text> SelUnit_MAX_text;
    engine::Ref<engine::Object> Refine_window_obj;
    engine::Ref<engine::Object> Refine_Rank_obj;
    engine::Ref<engine::Object> Refine_Race_obj;
    engine::Ref<engine::Object> Refine_Class_obj;
    engine::Ref<engine::Object> Refine_Element_obj;
    engine::Ref<engine::Object> Refine_Buff_obj;
    engine::Ref<engine::Object> Sort_window_obj;
    engine::Ref<engine::Object> Sort_Status_obj;
    engine::Ref<engine::Object> Order_Arrow_obj;
    engine::Ref<engine::Text> Order_text;
    engine::Ref<engine::Text> Refine_button_text;
    engine::Ref<engine::Text> Sort_button_text;
    engine::Ref<engine::Object> Status_window_obj;
    engine::Ref<engine::Object> Window_obj;  // shown while the list is open
    bool window_01_flag = false;
    float window_01_cnt = 0.0f;
    static constexpr float window_01_time = 0.1f;

    static void Reset();
    static void Setup(LIST_SCREEN list_screen_knd, std::shared_ptr<UnitList> sel_unit_list,
                      std::shared_ptr<UnitList> exclusion_unit_list, float list_frame_scale);
    static void Open_Window();
    static void Reflesh_Unit_Button();
    void Click_Cancel_Button();

    // Selection rule of a tapped cell.
    static void Apply_Selection(Common_Unit_button& cell);
    static Common_Unit_button::UNIT_BUTTON_KND cell_kind(LIST_SCREEN mode);

    void SetupList();
    void Tidy_frame();
    void Sort_Calc();
    void Calc_Order();
    void Calc_Refine();
    // One per refine tab: shows the cells that pass it and hides the rest.
    void Refine_Clear();
    void Refine_Rank();
    void Refine_Type();
    void Refine_Spell_Element();
    void Refine_Spell_Buff();
    void Refine_Spell_Class();
    void Refine_Resisit_Element();
    void Refine_Resisit_Buff();
    void ALL_Window_Close();
    void Close_All_Button_frame();

    // Buttons of the sort and refine windows; grouped handlers get the pressed button's name.
    void Click_Refine();
    void Click_Refine_TAB(const std::string& name);
    void Click_Refine_Button(const std::string& name);
    void Click_Refine_Cancel();
    void Click_Sort();
    void Click_Sort_TAB(const std::string& name);
    void Click_Sort_Button(const std::string& name);
    void Click_Sort_Cancel();
    void Click_Order_Button();

    void awake() override;
    void update() override;
    void on_destroy() override;

private:
    void setup_this(LIST_SCREEN mode, float scale);
    void show_values(engine::Ref<engine::Object>& window);
    void show_where(bool (*passes)(CHAR_DATA_battle::UNIT_KND));
};

namespace units {
struct UnitListOptions {
    float width = 1560.0f;  // the window; the grid is 80 narrower
    float height = 860.0f;
    float x = 0.0f;  // the window's centre from the screen's centre
    float y = 0.0f;
    bool return_button = true;
    bool dim = true;  // dims and blocks the whole screen behind it
};
// The list window (1600 × 900 host, hidden until opened); into() finds the component.
ui::Element unit_list(UnitListOptions o = {});
}  // namespace units
