/*
 * Fills a scrolling grid with one cell for each unit the player owns, and keeps the picked units,
 * the filter and the sort order in view. Setup() stores the caller's lists and has Active_list,
 * the instance that last ran awake(), build its cells. Button handlers mostly change the shared
 * choice and raise a refresh flag; update() then does the work and clears the flag. Filtering only
 * hides cells, sorting reorders unit_frame_list, and both end in Tidy_frame(), which gives the
 * visible cells their places.
 */
#include "units/unit_list.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/text_format.h"
#include "engine/scene/time.h"
#include "record/store.h"
#include "shell/se_control.h"
#include "ui/refs.h"
#include "units/formation_links.h"

using CHAR_DATA_battle::UNIT_KND;
using unit_sort::choice;

namespace {

// Empty slots stay in the list as None, so the size is the limit and this is the count: one unit
// in three slots shows as "1/3".
int filled_slots(const UNITLIST_base::UnitList& list) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](UNIT_KND k) { return k != UNIT_KND::None; }));
}

}  // namespace

// The kind decides what a tap on the cell does; a screen without a case of its own gets NORMAL
// cells.
Common_Unit_button::UNIT_BUTTON_KND UNITLIST_base::cell_kind(LIST_SCREEN mode) {
    using B = Common_Unit_button::UNIT_BUTTON_KND;
    switch (mode) {
        case LIST_SCREEN::FORMATION_EDIT: return B::FORMATION_EDIT_LIST;
        case LIST_SCREEN::ASSEM_APP_CHANGE: return B::APP_CHIP;
        case LIST_SCREEN::ASSEM_TIER_UP: return B::TIER_UPGRADE;
        default: return B::NORMAL;
    }
}

void UNITLIST_base::Reset() {
    End_Function = nullptr;
}

void UNITLIST_base::Setup(LIST_SCREEN list_screen_knd, std::shared_ptr<UnitList> sel_unit_list,
                          std::shared_ptr<UnitList> exclusion_unit_list, float list_frame_scale) {
    // A null list becomes an empty one, so setup_this() can read its size unchecked. With no slots
    // at all, Apply_Selection() changes nothing.
    ref_Sel_unit_list = sel_unit_list ? std::move(sel_unit_list) : std::make_shared<UnitList>();
    ref_Exclusion_unit_list = std::move(exclusion_unit_list);
    List_Screen_knd = list_screen_knd;
    if (Active_list) Active_list->setup_this(list_screen_knd, list_frame_scale);
    // The cells are new by now and carry no marks yet; update() sets them when it handles these
    // flags.
    RefreshFlag_sel_frame = true;
    RefreshFlag_Exsel_frame = true;
    Refresh_frame_detail_flag = true;
    Refresh_Refine_flag = true;
    Refresh_Sort_flag = true;
    if (Active_list) {
        Active_list->ALL_Window_Close();
        // The choice is held outside this class and may differ from what the order button shows,
        // so label and arrow are set again here.
        Active_list->Calc_Order();
    }
    refreash_flag_OutPut = false;
    // Cleared last, so a caller that wants to hear of the cancel must set End_Function after
    // Setup().
    End_Function = nullptr;
}

void UNITLIST_base::setup_this(LIST_SCREEN mode, float scale) {
    if (SelUnit_MAX_text)
        SelUnit_MAX_text->text(base::cformat("{0}/{1}", 0, static_cast<int>(ref_Sel_unit_list->size())));
    // Scale and mode must be stored before SetupList(), which reads both for every cell it makes.
    List_frame_scale = scale;
    List_Screen_knd = mode;
    SetupList();
}

// Shows the window as it stands; the cells come from Setup().
void UNITLIST_base::Open_Window() {
    if (!Active_list) return;
    Active_list->object().set_active(true);
    if (Active_list->Window_obj) Active_list->Window_obj->set_active(true);
}

void UNITLIST_base::Reflesh_Unit_Button() {
    if (!Active_list) return;
    for (auto& c : Active_list->unit_frame_list)
        if (c) c->Reflesh();
}

void UNITLIST_base::Click_Cancel_Button() {
    object().set_active(false);
    refreash_flag_OutPut = true;
    if (End_Function) {
        // Called through a copy: the callback may itself call Reset() or Setup(), which clear
        // End_Function while it would still be running.
        auto f = End_Function;
        f();
    }
    SE_control::Start_SE(SE_control::SE_KND::CANCEL_03);
}

// Toggles the cell's unit in the caller's list without changing the list's length. With slots {A,
// None, B}, a tap on A gives {None, None, B}, and a tap on C then gives {C, None, B}.
void UNITLIST_base::Apply_Selection(Common_Unit_button& cell) {
    // Units already in the formation and blocked cells ignore the tap.
    if (cell.EXSel_flag() || (cell.Not_Sel_obj && cell.Not_Sel_obj->active_self())) return;
    if (!ref_Sel_unit_list) return;
    auto& list = *ref_Sel_unit_list;
    auto it = std::find(list.begin(), list.end(), cell.Unit_knd);
    if (it != list.end()) {
        *it = UNIT_KND::None;
    } else if (list.size() == 1) {
        // A single slot is replaced outright, so the player need not clear the old pick first.
        list.front() = cell.Unit_knd;
    } else {
        auto empty = std::find(list.begin(), list.end(), UNIT_KND::None);
        // Every slot is taken: the tap is dropped, and no refresh is asked for.
        if (empty == list.end()) return;
        *empty = cell.Unit_knd;
    }
    RefreshFlag_sel_frame = true;
}

// Rebuilds the cells from the save data, so references to the old cells must not be kept across
// this call.
void UNITLIST_base::SetupList() {
    for (auto& c : unit_frame_list)
        if (c) c->object().destroy();
    unit_frame_list.clear();
    if (!Scroll_Content) return;
    for (auto kind : base::enum_values<UNIT_KND>()) {
        if (kind == UNIT_KND::None || kind == UNIT_KND::Test) continue;
        auto r = SAVE_DAT_scr::UNIT_DAT(kind);
        if (!r || !r->get_flag) continue;
        engine::Ref<Common_Unit_button> cell;
        auto made = Unit_frame_obj;
        auto& o = made.named("Unit_frame_" + std::string(base::enum_name(kind))).into(cell).mount(*Scroll_Content);
        o.position = glm::vec3(0.0f);
        o.scale = glm::vec3(List_frame_scale);
        // Only after mount() does the cell reference point at the new component, so SetUp() has to
        // follow it.
        cell->SetUp(static_cast<int>(kind), kind, cell_kind(List_Screen_knd));
        unit_frame_list.push_back(cell);
    }
    // Every cell still lies at the origin; the sort ends in Tidy_frame(), which spreads them out.
    Sort_Calc();
}

// Lays the visible cells out row by row. At scale 1 the pitch is 276, so a view 900 wide holds 3
// columns, at x -276, 0 and 276. Seven cells take 3 rows, and the fifth (k = 4) lands in column 1,
// row 1, at y -414.
void UNITLIST_base::Tidy_frame() {
    if (!Scroll_Content || !Scroll_View) return;
    // The gap of 20 does not shrink with the cell: at scale 0.5 the pitch is 148.
    const float p = units::UNIT_CELL_W * List_frame_scale + 20.0f;
    const float view_w = Scroll_View->object().size.x;
    // A view narrower than one cell still gets one column.
    const int c = std::max(1, static_cast<int>(view_w / p));
    // Cells hidden by the filter take no place, so the rows are counted from the active ones.
    int n = 0;
    for (auto& cell : unit_frame_list)
        if (cell && cell->object().active_self()) ++n;
    const int rows = (n + c - 1) / c;
    // One pitch both ways: the cell is a little less tall than wide plus the gap.
    static_assert(units::UNIT_CELL_H < units::UNIT_CELL_W + 20.0f);
    // One row more than needed leaves room below the last cells.
    Scroll_Content->size.y = p * static_cast<float>(rows + 1);
    Scroll_View->vertical_position(1.0f);
    // Half the span between the first and last column, to the left, which centres the columns on x
    // = 0.
    const float x0 = -0.5f * p * static_cast<float>(c - 1);
    int k = 0;
    for (auto& cell : unit_frame_list) {
        if (!cell || !cell->object().active_self()) continue;
        const int col = k % c, row = k / c;
        cell->object().position = {x0 + p * static_cast<float>(col), -0.5f * p - p * static_cast<float>(row), 0.0f};
        // The sort value is written along with the place; a hidden cell keeps its old one until it
        // is laid out again.
        auto text = unit_sort::sort_value_text(cell->Unit_knd);
        cell->Set_Sort_text(text.has_value(), text.value_or(""));
        ++k;
    }
}

// Sorts the unit kinds, then puts the cells in that order. Without a sort key it returns early,
// leaving order, places and button label as they were.
void UNITLIST_base::Sort_Calc() {
    if (!unit_sort::has_key()) {
        if (choice.Sort_tab_knd == unit_sort::SORT_TAB_KND::STATUS)
            base::log::info("ソート：ステータス：該当なし！！");
        else
            base::log::info(choice.Sort_up_flag ? "ソート：降順：該当なし！！" : "ソート：昇降：該当なし！！");
        return;
    }
    if (Sort_button_text) Sort_button_text->text(unit_sort::sort_label());
    std::vector<UNIT_KND> kinds;
    for (auto& c : unit_frame_list) kinds.push_back(c ? c->Unit_knd : UNIT_KND::None);
    unit_sort::sort_units(kinds);
    std::vector<engine::Ref<Common_Unit_button>> sorted;
    sorted.reserve(unit_frame_list.size());
    // Relies on SetupList() making one cell per kind, as the search stops at the first match: two
    // cells of one kind would put the first in twice and lose the second. Null cells match nothing
    // and drop out.
    for (auto k : kinds)
        for (auto& c : unit_frame_list)
            if (c && c->Unit_knd == k) {
                sorted.push_back(c);
                break;
            }
    unit_frame_list = std::move(sorted);
    Tidy_frame();
}

void UNITLIST_base::Calc_Order() {
    // A set Sort_up_flag reads as 降順 (descending) on the button, with the arrow turned half round.
    if (Order_text) Order_text->text(choice.Sort_up_flag ? "降順" : "昇順");
    if (Order_Arrow_obj) Order_Arrow_obj->rotation.z = choice.Sort_up_flag ? 180.0f : 0.0f;
    Sort_Calc();
}

// Sets every cell on or off, so a new filter replaces the last one instead of narrowing it. Cells
// stay in unit_frame_list and can come back. The caller must run Tidy_frame() afterwards to close
// the gaps.
void UNITLIST_base::show_where(bool (*passes)(UNIT_KND)) {
    for (auto& c : unit_frame_list)
        if (c) c->object().set_active(passes(c->Unit_knd));
}

void UNITLIST_base::Refine_Clear() {
    show_where([](UNIT_KND) { return true; });
}
void UNITLIST_base::Refine_Rank() {
    show_where(unit_sort::rank_passes);
}
void UNITLIST_base::Refine_Type() {
    show_where(unit_sort::race_passes);
}
void UNITLIST_base::Refine_Spell_Element() {
    show_where(unit_sort::spell_element_passes);
}
void UNITLIST_base::Refine_Spell_Buff() {
    show_where(unit_sort::spell_buff_passes);
}
void UNITLIST_base::Refine_Spell_Class() {
    show_where(unit_sort::spell_class_passes);
}
void UNITLIST_base::Refine_Resisit_Element() {
    show_where(unit_sort::resist_element_passes);
}
void UNITLIST_base::Refine_Resisit_Buff() {
    show_where(unit_sort::resist_buff_passes);
}

void UNITLIST_base::Calc_Refine() {
    using R = unit_sort::REFINE_TAB_KND;
    switch (choice.Refine_tab_knd) {
        case R::ALL: Refine_Clear(); break;
        case R::RANK: Refine_Rank(); break;
        case R::RACE: Refine_Type(); break;
        case R::SPELL_ELEMENT: Refine_Spell_Element(); break;
        case R::SPELL_BUFF: Refine_Spell_Buff(); break;
        case R::SPELL_CLASS: Refine_Spell_Class(); break;
        case R::RESIST_ELEMENT: Refine_Resisit_Element(); break;
        case R::RESIST_BUFF: Refine_Resisit_Buff(); break;
    }
    // Runs after the filter, because the number of visible cells sets the rows and the content's
    // height.
    Tidy_frame();
    if (Refine_button_text) Refine_button_text->text(unit_sort::refine_button_text());
}

// Closes the panels of values only; the refine and sort windows that lead to them stay as they
// are.
void UNITLIST_base::Close_All_Button_frame() {
    for (auto* w : {&Refine_Rank_obj, &Refine_Race_obj, &Refine_Class_obj, &Refine_Element_obj, &Refine_Buff_obj,
                    &Sort_Status_obj})
        ui::show(*w, false);
}

void UNITLIST_base::ALL_Window_Close() {
    Close_All_Button_frame();
    ui::show(Refine_window_obj, false);
    ui::show(Sort_window_obj, false);
    // Stops the opening growth and rewinds it, so the next window opened starts from scale 0.
    window_01_flag = false;
    window_01_cnt = 0.0f;
}

void UNITLIST_base::show_values(engine::Ref<engine::Object>& window) {
    if (window) window->set_active(true);
    SE_control::Start_SE(SE_control::SE_KND::BUTTON_01);
}

void UNITLIST_base::Click_Refine() {
    ui::show(Sort_window_obj, false);
    Close_All_Button_frame();
    // Raised before the test because ALL_Window_Close() lowers it again when the tap closes the
    // window. The count is not rewound here, so switching over from the sort window carries on at
    // the size already reached.
    window_01_flag = true;
    if (Refine_window_obj && Refine_window_obj->active_self())
        ALL_Window_Close();
    else if (Refine_window_obj)
        Refine_window_obj->set_active(true);
    SE_control::Start_SE(SE_control::SE_KND::SELECT_01);
}

void UNITLIST_base::Click_Refine_TAB(const std::string& name) {
    using R = unit_sort::REFINE_TAB_KND;
    Close_All_Button_frame();
    if (name == "ALL_Button") {
        // ALL needs no value, so it takes effect at once; the other tabs first open a panel to
        // pick from.
        choice.Refine_tab_knd = R::ALL;
        Refresh_Refine_flag = true;
        ALL_Window_Close();
        SE_control::Start_SE(SE_control::SE_KND::SELECT_03);
        return;
    }
    struct Tab {
        const char* name;
        R tab;
        engine::Ref<engine::Object>* window;
    };
    // Spell and resistance tabs share the element panel and the buff panel; the tab stored on the
    // click tells the two uses apart.
    const Tab tabs[] = {
        {"RANK_Button", R::RANK, &Refine_Rank_obj},
        {"RACE_Button", R::RACE, &Refine_Race_obj},
        {"SPELL_Element_Button", R::SPELL_ELEMENT, &Refine_Element_obj},
        {"RESIST_Element_Button", R::RESIST_ELEMENT, &Refine_Element_obj},
        {"SPELL_Buff_Button", R::SPELL_BUFF, &Refine_Buff_obj},
        {"RESIST_Buff_Button", R::RESIST_BUFF, &Refine_Buff_obj},
        {"SPELL_Class_Button", R::SPELL_CLASS, &Refine_Class_obj},
    };
    for (const auto& t : tabs)
        if (name == t.name) {
            // Only the viewed tab changes here. The filter in force, Refine_tab_knd, follows once
            // a value is picked, so closing the panel leaves the list as it was.
            choice.Refine_view_tab_knd = t.tab;
            show_values(*t.window);
            return;
        }
}

void UNITLIST_base::Click_Refine_Button(const std::string& name) {
    ALL_Window_Close();
    Refresh_Refine_flag = true;
    // The viewed tab now becomes the filter in force, paired with the value found from the
    // button's name below.
    choice.Refine_tab_knd = choice.Refine_view_tab_knd;
    // A lookup that finds nothing leaves its earlier value standing.
    if (auto v = unit_sort::rank_of_button(name)) choice.Refine_rank_knd = *v;
    if (auto v = unit_sort::race_of_button(name)) choice.Refine_race_knd = *v;
    if (auto v = unit_sort::class_of_button(name)) choice.Refine_class_knd = *v;
    if (auto v = unit_sort::element_of_button(name)) choice.Refine_element_knd = *v;
    if (auto v = unit_sort::buff_of_button(name)) choice.Refine_buff_knd = *v;
    base::log::infof("絞り込み：詳細：{0}", object().name);
    SE_control::Start_SE(SE_control::SE_KND::SELECT_03);
}

void UNITLIST_base::Click_Refine_Cancel() {
    Close_All_Button_frame();
    ALL_Window_Close();
    SE_control::Start_SE(SE_control::SE_KND::CANCEL_03);
}

void UNITLIST_base::Click_Sort() {
    ui::show(Refine_window_obj, false);
    Close_All_Button_frame();
    // Raised first for the same reason as in Click_Refine().
    window_01_flag = true;
    if (Sort_window_obj && Sort_window_obj->active_self())
        ALL_Window_Close();
    else if (Sort_window_obj)
        Sort_window_obj->set_active(true);
    SE_control::Start_SE(SE_control::SE_KND::SELECT_01);
}

void UNITLIST_base::Click_Sort_TAB(const std::string& name) {
    using S = unit_sort::SORT_TAB_KND;
    Close_All_Button_frame();
    // These keys need no further pick and apply at once; STATUS opens a panel, and
    // Click_Sort_Button() completes the choice.
    const std::pair<const char*, S> direct[] = {
        {"RANK_Button", S::RANK}, {"NAME_Button", S::NAME}, {"LV_Button", S::LV}};
    for (const auto& [n, tab] : direct)
        if (name == n) {
            ALL_Window_Close();
            Refresh_Sort_flag = true;
            choice.Sort_tab_knd = tab;
            SE_control::Start_SE(SE_control::SE_KND::SELECT_03);
            return;
        }
    if (name == "STATUS_Button") {
        choice.Sort_view_tab_knd = S::STATUS;
        show_values(Sort_Status_obj);
    }
}

void UNITLIST_base::Click_Sort_Button(const std::string& name) {
    ALL_Window_Close();
    Refresh_Sort_flag = true;
    choice.Sort_tab_knd = choice.Sort_view_tab_knd;
    if (auto s = unit_sort::stat_of_button(name, false)) choice.Sort_status_knd = *s;
    base::log::infof("ソート：{0}", object().name);
    SE_control::Start_SE(SE_control::SE_KND::SELECT_03);
}

void UNITLIST_base::Click_Sort_Cancel() {
    Close_All_Button_frame();
    ALL_Window_Close();
    SE_control::Start_SE(SE_control::SE_KND::CANCEL_03);
}

// Sorts within the click through Calc_Order(), without raising Refresh_Sort_flag.
void UNITLIST_base::Click_Order_Button() {
    choice.Sort_up_flag = !choice.Sort_up_flag;
    Calc_Order();
    SE_control::Start_SE(SE_control::SE_KND::BUTTON_03);
}

void UNITLIST_base::awake() {
    Active_list = engine::Ref<UNITLIST_base>(this);
    if (!Status_window_obj) base::log::info("ステータスウィンドウが割り当てられていません！");
}

void UNITLIST_base::update() {
    if (Refresh_Refine_flag) {
        Calc_Refine();
        Refresh_Refine_flag = false;
        if (Scroll_View) Scroll_View->vertical_position(1.0f);
    }
    if (Refresh_Sort_flag) {
        Sort_Calc();
        Refresh_Sort_flag = false;
        // Needed here too, since Sort_Calc() skips Tidy_frame() and its scrolling when there is no
        // sort key.
        if (Scroll_View) Scroll_View->vertical_position(1.0f);
    }
    // Without a selection list the flag stays up and is tried again on the next frame.
    if (RefreshFlag_sel_frame && ref_Sel_unit_list) {
        const auto& sel = *ref_Sel_unit_list;
        for (auto& c : unit_frame_list) {
            if (!c) continue;
            c->Set_Sel_flag(std::find(sel.begin(), sel.end(), c->Unit_knd) != sel.end());
        }
        RefreshFlag_sel_frame = false;
        if (SelUnit_MAX_text)
            SelUnit_MAX_text->text(base::cformat("{0}/{1}", filled_slots(sel), static_cast<int>(sel.size())));
    }
    if (RefreshFlag_Exsel_frame) {
        if (List_Screen_knd == LIST_SCREEN::FORMATION_EDIT) {
            // All marks come off first, or a unit taken out of the formation would keep its mark.
            for (auto& c : unit_frame_list)
                if (c) c->Set_EXSel_flag(false, "");
            for (auto& slot : formation_links::Formation_obj_list) {
                if (!slot || slot->Unit_knd == UNIT_KND::None) continue;
                for (auto& c : unit_frame_list)
                    if (c && c->Unit_knd == slot->Unit_knd) c->Set_EXSel_flag(true, "編成済み");
            }
        }
        // Lowered on the other screens as well, where no cell is marked as placed.
        RefreshFlag_Exsel_frame = false;
    }
    if (Refresh_frame_detail_flag) {
        for (auto& c : unit_frame_list)
            if (c) c->Reflesh_NAME();
        Refresh_frame_detail_flag = false;
    }
    if (window_01_flag) {
        window_01_cnt += engine::time::delta();
        if (window_01_cnt >= window_01_time) {
            // Held at the full time so that a long last frame cannot push the scale above 1.
            window_01_cnt = window_01_time;
            window_01_flag = false;
        }
        const float s = window_01_cnt / window_01_time;
        // Both windows take the same scale, halfway through the time 0.5, whichever of them is
        // showing.
        if (Refine_window_obj) Refine_window_obj->scale = glm::vec3(s);
        if (Sort_window_obj) Sort_window_obj->scale = glm::vec3(s);
    }
}

// The list made these cells in SetupList() and takes them away with itself.
void UNITLIST_base::on_destroy() {
    for (auto& c : unit_frame_list)
        if (c) c->object().destroy();
    unit_frame_list.clear();
}
