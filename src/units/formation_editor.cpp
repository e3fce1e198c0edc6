/*
 * Edits one of a team's formations in place and shows a short status of a unit beside it. SetUp()
 * opens the unit list on sel_unit_list, which holds the picked unit, while the chosen slot's
 * number is kept in formation_links. Click_Change() and Click_Remove() combine the two, write
 * through edited_set(), redraw the slots and raise refresh flags. update() acts on those flags and
 * decides which of the two buttons can be seen.
 */
#include "units/formation_editor.h"

#include <vector>

#include "base/text_format.h"
#include "catalog/spells/ability_records.h"
#include "catalog/spells/spell_labels.h"
#include "catalog/spells/spell_records.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/unit_stats.h"
#include "record/store.h"
#include "shell/asset_lists.h"
#include "shell/se_control.h"
#include "ui/refs.h"
#include "units/formation_links.h"
#include "units/formation_sets.h"

using CHAR_DATA_battle::UNIT_KND;
namespace fl = formation_links;

namespace units {

// The three exact marks are tested first, since each is over 100 and would otherwise fall into the
// `>= 100` case; as whole numbers below 2^24 they compare exactly as floats. Only exactly 50 gets
// its own label above zero: 30, 75 or -20 all reach the last line.
std::string mini_resist_line(const std::string& name, float v) {
    if (v == 9999999.0f) return name + "：<color=#00dcdc>完全無効</color>";
    if (v == 99999.0f) return name + "：<color=#dc00dc>反射</color>";
    if (v == 999999.0f) return name + "：<color=#00dc00>吸収</color>";
    if (v == 0.0f) return name + "：<color=#dcdcdc>通常</color>";
    if (v <= -50.0f) return name + "：<color=#dc0000>弱点</color>";
    if (v == 50.0f) return name + "：<color=#0000dc>耐性</color>";
    if (v >= 100.0f) return name + "：<color=#dcdc00>無効</color>";
    return name + "：<color=#ffffff>異常</color>";
}

}  // namespace units

namespace {
using ui::set_text;

}  // namespace

// Null when the team has no sets or the selected number lies outside them, so callers test it
// first. The pointer leads into the set itself, not a copy: what a caller writes there is the
// edit.
std::vector<UNIT_KND>* Unit_Formation_Window::edited_set() {
    auto* sets = SAVE_DAT_scr::UNIT_FORMATION(Member_num);
    const int sel = SAVE_DAT_scr::out_SEL_UNIT_FROMATION(Member_num);
    if (!sets || sel < 0 || sel >= static_cast<int>(sets->size())) return nullptr;
    return &sets->at(static_cast<std::size_t>(sel))->Unit_knd;
}

void Unit_Formation_Window::SetUp(GAME_DATA::BATTLE_MAMBER member_num) {
    if (!Active) return;
    auto& w = *Active;
    // Remembers the list to give back on closing, but never the editor's own: a second SetUp()
    // while open would otherwise make Click_Cancel() return to the editor's list.
    if (w.UnitList_obj && UNITLIST_base::Active_list.get() != w.UnitList_obj.get())
        w.previous_list = UNITLIST_base::Active_list;
    w.object().set_active(true);
    Member_num = member_num;
    w.sel_unit_list->assign(1, UNIT_KND::None);
    // The editor's own list, also where a screen holds another list window.
    if (w.UnitList_obj) UNITLIST_base::Active_list = w.UnitList_obj;
    UNITLIST_base::Reset();
    UNITLIST_base::Setup(UNITLIST_base::LIST_SCREEN::FORMATION_EDIT, w.sel_unit_list, nullptr, 0.75f);
    UNITLIST_base::Open_Window();
    w.Set_Formation_window();
    // -1 stands for no chosen slot and None for no unit to describe, so the window opens with both
    // edit buttons hidden and the hint showing; the refresh flag makes the next update() apply
    // this.
    fl::sel_formation_num = -1;
    fl::Ministatus_unit_knd = UNIT_KND::None;
    fl::RefreshFlag_Formation = true;
    Assem_Formation_screen::Window_End_flag = false;
}

// Called on opening and after each edit, so that the slot buttons match the set. Click_Remove()
// and update() both work from the Formation_obj_list handed over here.
void Unit_Formation_Window::Set_Formation_window() {
    auto* sets = SAVE_DAT_scr::UNIT_FORMATION(Member_num);
    const int sel = SAVE_DAT_scr::out_SEL_UNIT_FROMATION(Member_num);
    if (Formation_Name_text && sets && sel >= 0 && sel < static_cast<int>(sets->size()))
        Formation_Name_text->text(sets->at(static_cast<std::size_t>(sel))->name);
    if (!Formation_window) return;
    // The chooser's places, order and scale: the well is laid out to hold the largest team whole.
    formation_sets::show_selected_set(Member_num, *Formation_window, fl::Formation_obj_list, SLOT_SCALE,
                                      Common_Unit_button::UNIT_BUTTON_KND::FORMATION_EDIT_CHEAM,
                                      Formation_unit_button_obj);
}

// Needs both a slot and a picked unit, else leaves everything as it was. With slot 1 chosen and C
// picked, a set of A, B, D becomes A, C, D.
void Unit_Formation_Window::Click_Change() {
    auto* set = edited_set();
    const UNIT_KND pick = sel_unit_list->empty() ? UNIT_KND::None : sel_unit_list->front();
    if (!set || fl::sel_formation_num < 0 || fl::sel_formation_num >= static_cast<int>(set->size()) ||
        pick == UNIT_KND::None)
        return;
    set->at(static_cast<std::size_t>(fl::sel_formation_num)) = pick;
    Set_Formation_window();
    fl::sel_formation_num = -1;
    // front() is sound here: an empty list gives a pick of None, which has already returned.
    sel_unit_list->front() = UNIT_KND::None;
    fl::RefreshFlag_Formation = true;
    UNITLIST_base::RefreshFlag_sel_frame = true;
    UNITLIST_base::RefreshFlag_Exsel_frame = true;
    SE_control::Start_SE(SE_control::SE_KND::BUTTON_04);
}

void Unit_Formation_Window::Click_Remove() {
    auto* set = edited_set();
    if (!set || fl::sel_formation_num < 0 || fl::sel_formation_num >= static_cast<int>(set->size())) return;
    // Counts units on the slot buttons, which show the set as it stood before this click. Two
    // filled slots let one go; a single one ends the call before anything is written.
    int filled = 0;
    for (auto& c : fl::Formation_obj_list)
        if (c && c->Unit_knd != UNIT_KND::None) ++filled;
    if (filled < 2) return;  // a set never loses its last unit here
    // The slot is blanked, not erased, so the others keep their numbers: A, B, C without slot 1 is
    // A, None, C.
    set->at(static_cast<std::size_t>(fl::sel_formation_num)) = UNIT_KND::None;
    Set_Formation_window();
    fl::sel_formation_num = -1;
    if (!sel_unit_list->empty()) sel_unit_list->front() = UNIT_KND::None;
    fl::RefreshFlag_Formation = true;
    UNITLIST_base::RefreshFlag_sel_frame = true;
    UNITLIST_base::RefreshFlag_Exsel_frame = true;
    SE_control::Start_SE(SE_control::SE_KND::CANCEL_02);
}

// Closes without undoing anything, since Change and Remove have already written to the set.
void Unit_Formation_Window::Click_Cancel() {
    Assem_Formation_screen::Window_End_flag = true;
    object().set_active(false);
    if (previous_list) UNITLIST_base::Active_list = previous_list;
    SE_control::Start_SE(SE_control::SE_KND::CANCEL_01);
}

// Steps back through pages 0 to 2 and wraps: 2, 1, 0, then 2 again.
void Unit_Formation_Window::Click_Status_Left() {
    const int k = static_cast<int>(Mini_status_knd);
    Mini_status_knd = static_cast<MINI_STATUS_KND>(k <= 0 ? 2 : k - 1);
    Set_MiniStatus();
    SE_control::Start_SE(SE_control::SE_KND::BUTTON_01);
}

void Unit_Formation_Window::Click_Status_Right() {
    const int k = static_cast<int>(Mini_status_knd);
    Mini_status_knd = static_cast<MINI_STATUS_KND>(k >= 2 ? 0 : k + 1);
    Set_MiniStatus();
    SE_control::Start_SE(SE_control::SE_KND::BUTTON_01);
}

// Both arrays are indexed by Mini_status_knd, so their order must follow that enum.
// Set_Status_text() has to come last: without a unit it hides the panel just switched on. It never
// switches one back on, so showing a unit after the hint must go through here.
void Unit_Formation_Window::Set_MiniStatus() {
    const char* pages[] = {"〇・・", "・〇・", "・・〇"};
    engine::Ref<engine::Object>* panels[] = {&MiniStatus_STATUS, &MiniStatus_ABILITY, &MiniStatus_RESIST};
    const int k = static_cast<int>(Mini_status_knd);
    if (k >= 0 && k < 3) {
        for (int i = 0; i < 3; ++i)
            if (*panels[i]) (*panels[i])->set_active(i == k);
        set_text(MiniStatus_Page_text, pages[k]);
    }
    Set_Status_text();
}

void Unit_Formation_Window::Set_Status_text() {
    const UNIT_KND u = fl::Ministatus_unit_knd;
    if (u == UNIT_KND::None) {
        if (MiniStatus_unit_img) {
            MiniStatus_unit_img->picture = nullptr;
            MiniStatus_unit_img->object().set_active(false);
        }
        for (auto* t :
             {&Name_text, &STATUS_text_01, &STATUS_text_02, &SPELL_00_text, &SPELL_01_text, &SPELL_02_text,
              &SPELL_03_text, &SPELL_04_text, &BOM_text, &FLASH_text, &ABILITY_00_text, &ABILITY_01_text,
              &ABILITY_02_text, &ABILITY_03_text, &ABILITY_04_text, &ELEMENT_text, &BUFF_text_01, &BUFF_text_02})
            set_text(*t, "");
        // Nothing to show: the page's captions give way to a hint.
        for (auto* p : {&MiniStatus_STATUS, &MiniStatus_ABILITY, &MiniStatus_RESIST})
            if (*p) (*p)->set_active(false);
        if (MiniStatus_hint) MiniStatus_hint->set_active(true);
        return;
    }
    if (MiniStatus_hint) MiniStatus_hint->set_active(false);
    using namespace CHAR_DATA_battle;
    auto r = SAVE_DAT_scr::UNIT_DAT(u);
    if (MiniStatus_unit_img) {
        MiniStatus_unit_img->object().set_active(true);
        MiniStatus_unit_img->picture = Load_Asset::Get_Unit_icon(u);
    }
    set_text(Name_text, r->custom_name);
    // One value to a line, so the order of the arguments is the order of the rows.
    set_text(STATUS_text_01,
             base::cformat("{0:#,0}\n{1:#,0}\n{2:#,0}\n{3:#,0}\n{4:#,0}\n{5:#,0}\n{6:#,0}", SAVE_HP(u, false),
                           SAVE_MP(u, false), SAVE_ATK(u, false), SAVE_S_ATK(u, false), SAVE_DEF(u, false),
                           SAVE_S_DEF(u, false), SAVE_SPD(u, false)));
    set_text(STATUS_text_02, base::cformat("{0}\n{1}\n{2}\n{3}", SAVE_CRI(u, false), SAVE_AVD(u, false),
                                           SAVE_LUK(u, false), SAVE_MOV(u, false)));
    using F = GAME_define::SPELL_FRAME;
    const std::pair<engine::Ref<engine::Text>*, F> spells[] = {
        {&SPELL_00_text, F::N_ATTACK},      {&SPELL_01_text, F::FREE_SPELL_01}, {&SPELL_02_text, F::FREE_SPELL_02},
        {&SPELL_03_text, F::FREE_SPELL_03}, {&SPELL_04_text, F::FREE_SPELL_04}, {&BOM_text, F::BOM},
        {&FLASH_text, F::FLASH_BOM}};
    for (const auto& [text, slot] : spells) {
        auto it = r->Spell_dat.find(static_cast<std::int32_t>(slot));
        // A missing entry and a null one both count as an empty slot; its text is then blanked so
        // that the previous unit's spell does not linger.
        const bool held = it != r->Spell_dat.end() && it->second;
        set_text(*text, held ? Spell_State::Out_spell_state(it->second->spell_knd).name.value_or("") : std::string());
    }
    auto name_of = [](Ability_State::ABILITY_KND k) {
        auto d = Ability_State::Out_Abiity_dat(k);
        return d ? d->name : std::string();
    };
    set_text(ABILITY_00_text, name_of(Out_Unit_base_dat(u).unique_ability));
    engine::Ref<engine::Text>* slots[] = {&ABILITY_01_text, &ABILITY_02_text, &ABILITY_03_text, &ABILITY_04_text};
    // Slots past the end of the unit's abilities are looked up as None: with two abilities, the
    // third and fourth texts are still rewritten.
    for (std::size_t i = 0; i < 4; ++i)
        set_text(*slots[i], name_of(i < r->ability_knd.size() ? r->ability_knd[i] : Ability_State::ABILITY_KND::None));
    std::string element;
    for (auto e : base::enum_values<Spell_State::ELEMENT_KND>()) {
        auto n = Spell_State::ELEMENT_NAME(e);
        if (!n) continue;
        // The break goes before each line but the first one added, so skipped nameless elements
        // leave no blank rows.
        if (!element.empty()) element += "\n";
        element += units::mini_resist_line(std::string(*n), SAVE_Resist_Element_val(e, u, false));
    }
    set_text(ELEMENT_text, element);
    std::string b1, b2;
    for (auto b : base::enum_values<Spell_State::BUFF_KND>()) {
        auto n = Spell_State::BUFF_NAME(b);
        if (!n) continue;
        // The column goes by number, 12 to the first and 13 to the second, but the missing line
        // break goes by kind. A change to the order of BUFF_KND touches both tests.
        const bool first = b == Spell_State::BUFF_KND::HP || b == Spell_State::BUFF_KND::POISON;
        auto& out = static_cast<int>(b) < 13 ? b1 : b2;
        out += (first ? "" : "\n") + units::mini_resist_line(std::string(*n), SAVE_Resist_Buff_val(b, u, false));
    }
    set_text(BUFF_text_01, b1);
    set_text(BUFF_text_02, b2);
}

void Unit_Formation_Window::update() {
    // The list's flag is only read here, not cleared; the mini status has its own flag, which is.
    if (UNITLIST_base::RefreshFlag_sel_frame || fl::RefreshFlag_MiniStatus) {
        Set_MiniStatus();
        fl::RefreshFlag_MiniStatus = false;
    }
    if (fl::RefreshFlag_Formation) {
        for (auto& c : fl::Formation_obj_list)
            if (c) c->Set_Sel_flag(c->Button_num == fl::sel_formation_num);
        fl::RefreshFlag_Formation = false;
        Set_MiniStatus();
    }
    auto* set_units = edited_set();
    // `slot` also guards the at() below: `filled` reads the set only when the number is in range.
    const bool slot =
        set_units && fl::sel_formation_num >= 0 && fl::sel_formation_num < static_cast<int>(set_units->size());
    const bool pick = !sel_unit_list->empty() && sel_unit_list->front() != UNIT_KND::None;
    const bool filled = slot && set_units->at(static_cast<std::size_t>(fl::sel_formation_num)) != UNIT_KND::None;
    // The two buttons never show together: a picked unit offers Change, no pick offers Remove, and
    // an empty slot without a pick offers neither.
    if (Change_button_obj) Change_button_obj->set_active(slot && pick);
    if (Remove_button_obj) Remove_button_obj->set_active(slot && !pick && filled);
}
