/*
 * Drives a cascade of pop-up windows up to three deep, in which presses build up a sort or refine
 * choice. A bar button opens a first window; a press inside a window closes the deeper ones, tints
 * the pressed button and opens the next, while a final press closes everything. The result goes
 * into the shared unit_sort::choice, and a static flag of UNITLIST_base is raised to ask for a
 * refresh. update() animates each depth with its own flag and counter. Handlers close first and
 * raise the depth's flag afterwards, since closing clears it.
 */
#include "units/worker_list_command.h"

#include <glm/glm.hpp>

#include "base/log.h"
#include "engine/scene/time.h"
#include "engine/widgets/graphic.h"
#include "ui/refs.h"
#include "units/button_common.h"
#include "units/unit_list.h"
#include "units/unit_sort.h"

using unit_sort::choice;

namespace {

using ui::show;
using ui::shown;

void tint(Button_common& b, engine::render::Color c) {
    units::tint_button(b.object(), c);
}

// One pop-in step: grows the counter by the frame time up to its length, then scales the windows to the ratio.
void pop_in(bool& flag, float& cnt, float time, std::initializer_list<engine::Ref<engine::Object>*> windows) {
    if (!flag) return;
    // With a length of 0.1 and frames of 0.04 the scale goes 0.4, 0.8 and then 1: the third step
    // would reach 0.12 and is cut to 0.1, so the windows do not overshoot, and the flag drops on
    // that same frame.
    cnt += engine::time::delta();
    if (cnt >= time) {
        cnt = time;
        flag = false;
    }
    // Hidden windows of the depth are scaled along with the shown one; an unbound handle is
    // skipped.
    for (auto* w : windows)
        if (*w) (*w)->scale = glm::vec3(cnt / time);
}

// A refine value: the name's member, or the first member with the log line when the name is in no table.
template <class E>
E value_or_first(const std::optional<E>& v, E first, const char* what, const std::string& name) {
    if (v) {
        base::log::infof("絞り込み：{0}：{1}", what, name);
        return *v;
    }
    base::log::infof("絞り込み：{0}：該当なし！！", what);
    return first;
}

}  // namespace

void WorkerList_Command_scr::whiten(engine::Ref<engine::Object>& window) {
    if (!window) return;
    std::vector<Button_common*> buttons;
    window->get_all_in_children(buttons, true);
    for (auto* b : buttons) tint(*b, engine::render::WHITE);
}

// Adds a tint without clearing an earlier one, so the handlers whiten the window first. A name
// that matches no button changes nothing.
void WorkerList_Command_scr::redden(engine::Ref<engine::Object>& window, const std::string& name) {
    if (!window) return;
    std::vector<Button_common*> buttons;
    window->get_all_in_children(buttons, true);
    for (auto* b : buttons)
        if (b->object().name == name) tint(*b, theme::coral);
}

void WorkerList_Command_scr::ALL_Window_Close() {
    for (auto* w : {&Refine_detail_obj, &Refine_Rank_obj, &Refine_Type_obj, &Refine_Spell_obj, &Refine_Resist_obj,
                    &Refine_Spell_Class_obj, &Refine_Spell_Element_obj, &Refine_Spell_Buff_obj, &Sort_detail_obj,
                    &Sort_Up_Down_obj, &Sort_Status_detail_obj, &Sort_Status_Up_Down_obj})
        show(*w, false);
    for (auto* w : {&Refine_detail_obj, &Refine_Spell_obj, &Sort_detail_obj, &Sort_Status_detail_obj}) whiten(*w);
    // The counters go back to 0 with the flags; otherwise the next window would open at full size
    // instead of growing.
    win_01_flag = win_02_flag = win_03_flag = false;
    win_01_cnt = win_02_cnt = win_03_cnt = 0.0f;
}

// Leaves the first window open with its buttons white, ready for another of its tabs. The first
// depth's flag and counter are untouched, so that window is not animated again.
void WorkerList_Command_scr::Refine_ALL_Close() {
    for (auto* w : {&Refine_Rank_obj, &Refine_Type_obj, &Refine_Spell_obj, &Refine_Resist_obj}) show(*w, false);
    whiten(Refine_detail_obj);
    win_02_flag = false;
    win_02_cnt = 0.0f;
}

void WorkerList_Command_scr::Refine_Spell_ALL_Close() {
    for (auto* w : {&Refine_Spell_Class_obj, &Refine_Spell_Element_obj, &Refine_Spell_Buff_obj}) show(*w, false);
    win_03_flag = false;
    win_03_cnt = 0.0f;
}

void WorkerList_Command_scr::Sort_ALL_Close() {
    for (auto* w : {&Sort_Up_Down_obj, &Sort_Status_detail_obj, &Sort_Status_Up_Down_obj}) show(*w, false);
    whiten(Sort_detail_obj);
    whiten(Sort_Status_detail_obj);
    win_02_flag = false;
    win_02_cnt = 0.0f;
}

void WorkerList_Command_scr::Click_Refine() {
    show(Sort_detail_obj, false);
    Refine_ALL_Close();
    // Raised before the test: when the window is already open, ALL_Window_Close clears the flag
    // again and the press works as a toggle.
    win_01_flag = true;
    if (shown(Refine_detail_obj))
        ALL_Window_Close();
    else
        show(Refine_detail_obj, true);
}

void WorkerList_Command_scr::Click_Refine_Detail(const std::string& name) {
    Refine_ALL_Close();
    win_02_flag = true;
    // The one tab without a window of its own: it drops the refinement at once. ALL_Window_Close
    // also takes back the win_02_flag raised above.
    if (name == "ALL_Button") {
        choice.Refine_tab_knd = unit_sort::REFINE_TAB_KND::ALL;
        UNITLIST_base::Refresh_Refine_flag = true;
        ALL_Window_Close();
        base::log::info("絞り込み解除");
        return;
    }
    const std::pair<const char*, engine::Ref<engine::Object>*> windows[] = {{"RANK_Button", &Refine_Rank_obj},
                                                                            {"TYPE_Button", &Refine_Type_obj},
                                                                            {"SPELL_Button", &Refine_Spell_obj},
                                                                            {"RESIST_Button", &Refine_Resist_obj}};
    for (const auto& [n, window] : windows)
        if (name == n) {
            show(*window, true);
            redden(Refine_detail_obj, name);
            return;
        }
    base::log::info("絞り込み：該当なし！！");
}

// Writes the tab but not its value, so choice holds the previous value until the caller has set
// the new one.
void WorkerList_Command_scr::refine_by(unit_sort::REFINE_TAB_KND tab) {
    ALL_Window_Close();
    UNITLIST_base::Refresh_Refine_flag = true;
    choice.Refine_tab_knd = tab;
}

void WorkerList_Command_scr::Click_Refine_rank_detail(const std::string& name) {
    refine_by(unit_sort::REFINE_TAB_KND::RANK);
    choice.Refine_rank_knd = value_or_first(unit_sort::rank_of_button(name), GAME_define::RANK_KND::D, "ランク", name);
}

void WorkerList_Command_scr::Click_Refine_type_detail(const std::string& name) {
    refine_by(unit_sort::REFINE_TAB_KND::RACE);
    choice.Refine_race_knd =
        value_or_first(unit_sort::race_of_button(name), CHAR_DATA_battle::RACE_KND::HUMAN, "種族", name);
}

void WorkerList_Command_scr::Click_Refine_Spell_Class(const std::string& name) {
    refine_by(unit_sort::REFINE_TAB_KND::SPELL_CLASS);
    choice.Refine_class_knd =
        value_or_first(unit_sort::class_of_button(name), Spell_State::TYPE_KND::STRIKE, "技：系統", name);
}

void WorkerList_Command_scr::Click_Refine_Spell_Element(const std::string& name) {
    refine_by(unit_sort::REFINE_TAB_KND::SPELL_ELEMENT);
    choice.Refine_element_knd =
        value_or_first(unit_sort::element_of_button(name), Spell_State::ELEMENT_KND::FIRE, "技：属性", name);
}

void WorkerList_Command_scr::Click_Refine_Spell_Buff(const std::string& name) {
    refine_by(unit_sort::REFINE_TAB_KND::SPELL_BUFF);
    choice.Refine_buff_knd =
        value_or_first(unit_sort::buff_of_button(name), Spell_State::BUFF_KND::HP, "技：バフ", name);
}

// Swaps the third depth: the old window goes, the counter restarts from 0 and the tint moves to
// the pressed button, while the spell window itself stays open.
void WorkerList_Command_scr::Click_Refine_Spell_detail(const std::string& name) {
    whiten(Refine_Spell_obj);
    Refine_Spell_ALL_Close();
    win_03_flag = true;
    const std::pair<const char*, engine::Ref<engine::Object>*> windows[] = {
        {"CLASS_Button", &Refine_Spell_Class_obj},
        {"ELEMENT_Button", &Refine_Spell_Element_obj},
        {"BUFF_Button", &Refine_Spell_Buff_obj}};
    for (const auto& [n, window] : windows)
        if (name == n) {
            show(*window, true);
            redden(Refine_Spell_obj, name);
        }
}

void WorkerList_Command_scr::Click_Refine_Resist_detail(const std::string& name) {
    ALL_Window_Close();
    UNITLIST_base::Refresh_Refine_flag = true;
    // Elements and buffs share this window, so the name decides the kind: elements are tried
    // first, buffs just when no element matches. The values go to the same fields the spell
    // refinements use; the tab is what tells resistance from spell.
    if (auto e = unit_sort::element_of_button(name)) {
        choice.Refine_tab_knd = unit_sort::REFINE_TAB_KND::RESIST_ELEMENT;
        choice.Refine_element_knd = *e;
    } else if (auto b = unit_sort::buff_of_button(name)) {
        choice.Refine_tab_knd = unit_sort::REFINE_TAB_KND::RESIST_BUFF;
        choice.Refine_buff_knd = *b;
    }
    base::log::infof("絞り込み：耐性：{0}", object().name);
}

void WorkerList_Command_scr::Click_Sort() {
    show(Refine_detail_obj, false);
    Sort_ALL_Close();
    win_01_flag = true;
    if (shown(Sort_detail_obj))
        ALL_Window_Close();
    else
        show(Sort_detail_obj, true);
}

void WorkerList_Command_scr::Click_Sort_detail(const std::string& name) {
    using S = unit_sort::SORT_TAB_KND;
    // Comes first because it clears win_02_flag, which the next line raises. The key is stored in
    // choice by this press, but the request to sort waits until an order is pressed.
    Sort_ALL_Close();
    win_02_flag = true;
    const std::pair<const char*, S> keys[] = {
        {"NAME_Button", S::NAME}, {"LV_Button", S::LV}, {"RANK_Button", S::RANK}, {"STATUS_Button", S::STATUS}};
    for (const auto& [n, key] : keys)
        if (name == n) {
            choice.Sort_tab_knd = key;
            show(key == S::STATUS ? Sort_Status_detail_obj : Sort_Up_Down_obj, true);
            redden(Sort_detail_obj, name);
            return;
        }
    base::log::info("ソート：メイン：該当なし！！");
}

void WorkerList_Command_scr::Click_Sort_Status(const std::string& name) {
    whiten(Sort_Status_detail_obj);
    show(Sort_Status_Up_Down_obj, false);
    win_03_flag = true;
    // Restarts the third pop-in by hand, as no close method is called here for this depth.
    win_03_cnt = 0.0f;
    if (auto s = unit_sort::stat_of_button(name, true)) {
        choice.Sort_status_knd = *s;
        show(Sort_Status_Up_Down_obj, true);
        redden(Sort_Status_detail_obj, name);
    } else {
        base::log::info("ソート：ステータス：該当なし！！");
    }
}

// Both order windows end here, the one of a plain key and the one of a stat; the press before has
// stored which. Any name but UP_Button counts as down.
void WorkerList_Command_scr::Click_Sort_Up_Down(const std::string& name) {
    UNITLIST_base::Refresh_Sort_flag = true;
    choice.Sort_up_flag = name == "UP_Button";
    ALL_Window_Close();
}

void WorkerList_Command_scr::start() {
    ALL_Window_Close();
}

void WorkerList_Command_scr::update() {
    // The lists follow the depth at which a window opens: Sort_Status_detail_obj opens from the
    // first sort window and is in the second, its order window in the third. A new window must be
    // listed here to be scaled.
    pop_in(win_01_flag, win_01_cnt, win_01_time, {&Refine_detail_obj, &Sort_detail_obj});
    pop_in(win_02_flag, win_02_cnt, win_02_time,
           {&Refine_Rank_obj, &Refine_Type_obj, &Refine_Spell_obj, &Refine_Resist_obj, &Sort_Up_Down_obj,
            &Sort_Status_detail_obj});
    pop_in(win_03_flag, win_03_cnt, win_03_time,
           {&Refine_Spell_Class_obj, &Refine_Spell_Element_obj, &Refine_Spell_Buff_obj, &Sort_Status_Up_Down_obj});
}
