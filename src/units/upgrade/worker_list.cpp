/*
 * Runs the staff picker from filling the slots to saving the choice. A caller first prepares the
 * shared static state with INI_Worker_Sel, then Active_List shows the window and builds the cells;
 * the order matters because the cells are sorted by the slots already filled. A tap travels from a
 * cell's Click to Tap_Worker, which changes the slots and raises flags, and Worker_List::update
 * turns those flags into redrawn widgets. The slots outlive the window, so the upgrade screens
 * read the result from Sel_Worker_knd after closing has raised Sel_END_Reflesh_flag.
 */
#include "units/upgrade/worker_list.h"

#include <algorithm>
#include <cmath>

#include "base/text_format.h"
#include "catalog/units/worker_catalog.h"
#include "engine/scene/time.h"
#include "record/store.h"
#include "record/store_life.h"
#include "shell/load_asset.h"
#include "shell/se_control.h"
#include "units/upgrade/upgrade_widgets.h"

using WorkerKnd = CHAR_DATA_cafe::WORKER_KND;

// Cell.

void Worker_frame::SetUp(WorkerKnd knd) {
    // The kind is kept because the later refreshes look the record up again instead of holding on
    // to it. A kind without a record gives blank texts and no lock mark.
    WORKER_KND = knd;
    auto r = SAVE_DAT_scr::WORKER_DAT(knd);
    if (Worker_img) upgrade::place_worker_picture(*Worker_img, knd, 0.9f, {0.0f, 0.0f});
    upgrade::set_text(NAME_text, r ? base::cformat("{0}", r->custom_name) : std::string());
    upgrade::set_text(LV_text, r ? base::cformat("{0}Lv", r->LV) : std::string());
    upgrade::show(Lock_img, !Edit_flag && r && r->Lock_flag);
    Set_NUM_img(-1);
}

void Worker_frame::Reflesh_Lock_img() {
    auto r = SAVE_DAT_scr::WORKER_DAT(WORKER_KND);
    upgrade::show(Lock_img, r && r->Lock_flag);
}

void Worker_frame::Reflesh_NAME() {
    auto r = SAVE_DAT_scr::WORKER_DAT(WORKER_KND);
    upgrade::set_text(NAME_text, r ? r->custom_name : std::string());
}

// A negative number hides the badge, which is how a cell outside the selection is reset. Zero
// would still be shown; 7 is written as 007.
void Worker_frame::Set_NUM_img(int num) {
    upgrade::show(NUM_obj, num >= 0);
    upgrade::set_text(NUM_text, num >= 0 ? base::cformat("{0:D3}", num) : std::string());
}

void Worker_frame::Set_Sel_Exclusion_bool(bool flag) {
    Sel_Exclusion_flag = flag;
    upgrade::show(Exclusion_Box, flag);
}

void Worker_frame::Sel_calc(bool flag) {
    upgrade::show(Sel_img, flag);
}

void Worker_frame::Set_Sort_text(bool flag, const std::string& text) {
    upgrade::show(Sort_Box, flag);
    upgrade::set_text(Sort_text, flag ? text : std::string());
}

void Worker_frame::Click() {
    // Click_flag starts out false and SetupList switches it on. An excluded cell is stopped here,
    // before the selection is touched.
    if (!Click_flag || Sel_Exclusion_flag) return;
    Worker_List::Tap_Worker(*this);
}

void Worker_frame::Push_Up() {
    button_down_flag = false;
    button_down_cnt = 0.0f;
    if (Push_box_obj) Push_box_obj->fill.amount = 0.0f;
}

void Worker_frame::update() {
    if (!button_down_flag) return;
    button_down_cnt += engine::time::delta();
    if (Push_box_obj) Push_box_obj->fill.amount = (button_down_cnt - button_down_wait_time) / button_down_time;
}

// List.

void Worker_List::INI_Worker_Sel(LIST_KND mode, int slots, std::optional<WorkerList> exclusion) {
    // The slots, mode and exclusions are static and would carry over from the last opening, so all
    // of them are replaced here. Afterwards Sel_Worker_knd has one entry per slot, with None for
    // an empty one; the selection rule relies on that fixed length and never grows the vector.
    Sel_Worker_max_num = slots;
    Sel_Worker_knd.clear();
    Worker_list_knd = mode;
    if (mode == LIST_KND::FORMATION) {
        const auto& team = SAVE_DAT_scr::WORKER_CHEAM_LIST();
        for (int i = 0; i < slots; ++i) {
            const auto at = static_cast<std::size_t>(i);
            // A team shorter than the slot count, or one with a null entry, leaves None: 4 slots
            // and 2 team members give two kinds followed by two None.
            Sel_Worker_knd.push_back(at < team.size() && team[at] ? team[at]->knd : WorkerKnd::None);
        }
    } else {
        // A negative count is raised to zero before the cast, which would otherwise turn it into a
        // huge size.
        Sel_Worker_knd.assign(static_cast<std::size_t>(std::max(0, slots)), WorkerKnd::None);
    }
    Sel_Worker_Remove_list = std::move(exclusion);
}

void Worker_List::Active_List() {
    object().set_active(true);
    // SetupList builds the cells without selection marks and does not touch the counter or the
    // detail panel; these flags make the next update draw them.
    Reflash_sel_frame_flag = true;
    Reflash_frame_detail_flag = true;
    Sel_Worker_Reflesh_flag = true;
    Reflash_view_Worker_Info = true;
    upgrade::show(Sel_NUM_Frame, true);
    SetupList();
}

int Worker_List::Add_Out_Worker_Calc(WorkerKnd knd) {
    auto& sel = Sel_Worker_knd;
    // With a single slot a tap replaces the choice at once, without the old member having to be
    // removed first. Tapping the chosen member again empties the slot and returns -1.
    if (sel.size() == 1) {
        Sel_Worker_Reflesh_flag = true;
        if (sel.front() == knd) {
            sel.front() = WorkerKnd::None;
            SE_control::Start_SE(SE_control::SE_KND::CANCEL_03);
            return -1;
        }
        sel.front() = knd;
        SE_control::Start_SE(SE_control::SE_KND::SELECT_03);
        return 0;
    }
    // A member taken out leaves a hole, so the others keep their slot numbers: from {A, B, C},
    // tapping B gives {A, None, C} and returns 1, and the next new member goes into that hole.
    if (auto it = std::find(sel.begin(), sel.end(), knd); it != sel.end()) {
        const int i = static_cast<int>(it - sel.begin());
        const auto filled = std::count_if(sel.begin(), sel.end(), [](WorkerKnd k) { return k != WorkerKnd::None; });
        // The last member of a café team stays: a café never runs with nobody.
        if (Worker_list_knd == LIST_KND::FORMATION && filled < 2) return i;
        *it = WorkerKnd::None;
        Sel_Worker_Reflesh_flag = true;
        SE_control::Start_SE(SE_control::SE_KND::CANCEL_03);
        return i;
    }
    auto empty = std::find(sel.begin(), sel.end(), WorkerKnd::None);
    // With every slot taken the tap changes no slot and makes no sound.
    if (empty == sel.end()) return -1;
    *empty = knd;
    Sel_Worker_Reflesh_flag = true;
    SE_control::Start_SE(SE_control::SE_KND::SELECT_03);
    return static_cast<int>(empty - sel.begin());
}

void Worker_List::Tap_Worker(Worker_frame& cell) {
    // The panel follows the tap and not the selection, so a member who no longer fits into full
    // slots can still be viewed. Tapping the viewed member again empties the panel.
    Add_Out_Worker_Calc(cell.WORKER_KND);
    Reflash_sel_frame_flag = true;
    Sel_Worker_Reflesh_flag = true;
    Reflash_view_Worker_Info = true;
    View_Worker_knd = View_Worker_knd == cell.WORKER_KND ? WorkerKnd::None : cell.WORKER_KND;
}

void Worker_List::Click_Cancel_Button() {
    // Team edits live only in Sel_Worker_knd until this point, and are copied over before
    // Save_SaveData so that the save includes them.
    if (Worker_list_knd == LIST_KND::FORMATION) {
        auto& team = SAVE_DAT_scr::WORKER_CHEAM_LIST();
        for (std::size_t i = 0; i < Sel_Worker_knd.size() && i < team.size(); ++i) {
            // Unchanged slots are skipped, so Reset_Worker_Cheam runs only for a slot whose member
            // differs, and only after the new kind is in place.
            if (!team[i] || team[i]->knd == Sel_Worker_knd[i]) continue;
            team[i]->knd = Sel_Worker_knd[i];
            SAVE_DAT_scr::Reset_Worker_Cheam(static_cast<std::int32_t>(i));
        }
    }
    SAVE_DAT_scr::Save_SaveData();
    object().set_active(false);
    Sel_END_Reflesh_flag = true;
    SE_control::Start_SE(SE_control::SE_KND::CANCEL_01);
}

void Worker_List::Set_Sel_Worker_info(WorkerKnd knd) {
    auto r = knd == WorkerKnd::None ? nullptr : SAVE_DAT_scr::WORKER_DAT(knd);
    auto m = CHAR_DATA_cafe::Out_Worker_base_dat(knd);
    // The texts need both the saved record and the catalogue entry; if either is missing the panel
    // is blanked.
    if (!r || !m) {
        if (info_Worker_img) {
            info_Worker_img->picture = Load_Asset::None_img;
            info_Worker_img->object().scale = glm::vec3(1.0f);
            info_Worker_img->object().position = glm::vec3(0.0f);
            info_Worker_img->object().size = {160.0f, 160.0f};
        }
        for (auto* t : {&info_Name_text, &info_Status_text_01, &info_Status_text_02, &info_Status_text_03})
            upgrade::set_text(*t, "");
        return;
    }
    if (info_Worker_img) upgrade::place_worker_picture(*info_Worker_img, knd, 0.85f, {0.0f, 105.0f});
    upgrade::set_text(info_Name_text, base::cformat("{0}", r->custom_name));
    upgrade::set_text(info_Status_text_01,
                      base::cformat("参照元[{0}]\nレベル[{1}]\n最大レベル[{2}]", m->root_name, r->LV, r->LV_cap));
    upgrade::set_text(info_Status_text_02,
                      base::cformat("歩行速度[{0}]\n調理速度[{1}]\n洗浄速度[{2}]", m->get_MOVE_SPD(r->LV),
                                    m->get_COOK_SPD(r->LV), m->get_WASH_SPD(r->LV)));
    upgrade::set_text(info_Status_text_03, base::cformat("◆特殊能力◆\n{0}", m->ability_text));
}

void Worker_List::Destroy_frame_list() {
    // Clearing the vector alone would leave the cell objects hanging in the grid as its children,
    // so they are destroyed first.
    for (auto& c : worker_frame_list)
        if (c) c->object().destroy();
    worker_frame_list.clear();
}

void Worker_List::SetupList() {
    Destroy_frame_list();
    if (!Worker_list_obj) return;
    for (std::int32_t n = 0; n < CHAR_DATA_cafe::WORKER_KND_NUM; ++n) {
        const auto knd = static_cast<WorkerKnd>(n);
        auto r = SAVE_DAT_scr::WORKER_DAT(knd);
        // Staff who are skipped here leave no gap, so a cell's index in worker_frame_list is not
        // its kind number.
        if (!r || !r->app_flag) continue;
        engine::Ref<Worker_frame> cell;
        ui::Element made = Worker_frame_obj;
        made.named(base::cformat("Worker_frame_{0:D2}", n)).into(cell).mount(*Worker_list_obj);
        cell->Click_flag = true;
        cell->SetUp(knd);
        cell->Set_Sel_Exclusion_bool(false);
        if (Sel_Worker_Remove_list && std::find(Sel_Worker_Remove_list->begin(), Sel_Worker_Remove_list->end(), knd) !=
                                          Sel_Worker_Remove_list->end())
            cell->Set_Sel_Exclusion_bool(true);
        worker_frame_list.push_back(cell);
    }
    Tidy_frame();
}

void Worker_List::Tidy_frame() {
    // Selected members first, in slot order; the others keep their order.
    std::vector<engine::Ref<Worker_frame>> ordered;
    for (auto knd : Sel_Worker_knd) {
        // The search of ordered keeps a cell from being listed twice if its kind sits in two
        // slots.
        for (auto& c : worker_frame_list)
            if (c && c->WORKER_KND == knd && knd != WorkerKnd::None &&
                std::find(ordered.begin(), ordered.end(), c) == ordered.end())
                ordered.push_back(c);
    }
    for (auto& c : worker_frame_list)
        if (c && std::find(ordered.begin(), ordered.end(), c) == ordered.end()) ordered.push_back(c);
    worker_frame_list = ordered;
    const float W = Scroll_View ? Scroll_View->object().size.x : 1000.0f;
    float p = 1.0f;
    int k = 0;
    for (auto& c : worker_frame_list) {
        // Inactive cells take no place and are not counted in k, so the shown ones close up.
        if (!c || !c->object().active_self()) continue;
        c->object().set_sibling_index(k);
        const float w = c->object().size.x;
        // For a view 960 wide and cells of 280, b = 172.8 / 280 = 0.617, p = 0.663 and the pitch
        // is 280 * p = 185.8. Cell k = 7 gets column 0 and row 1, so it sits at x = 0, y = -278.6.
        const float b = (W / 5.0f * 0.9f) / w;
        p = b * 1.075f;
        c->object().scale = {b, b, b};
        const int col = k % 5 - 2, row = k / 5;  // five to a row, the middle one at the centre
        c->object().position = {w * p * static_cast<float>(col), -w * p * (0.5f + static_cast<float>(row)), 0.0f};
        ++k;
    }
    if (Worker_list_obj) {
        // One row more than needed is added below: 7 cells give 0.663 * (2 * 280 + 280) = 557.
        // With no cells p is still 1 and the height is 280.
        Worker_list_obj->size.y = p * (std::ceil(static_cast<float>(k) / 5.0f) * 280.0f + 280.0f);
    }
    if (Scroll_View) Scroll_View->vertical_position(1.0f);
}

void Worker_List::update() {
    // Several changes within a frame end in one redraw, because each flag is only looked at here
    // and cleared as its block starts.
    if (Sel_Worker_Reflesh_flag) {
        Sel_Worker_Reflesh_flag = false;
        const auto filled = std::count_if(Sel_Worker_knd.begin(), Sel_Worker_knd.end(),
                                          [](WorkerKnd k) { return k != WorkerKnd::None; });
        upgrade::set_text(Sel_NUM_text, base::cformat("{0}/{1}", filled, Sel_Worker_max_num));
    }
    if (Reflash_sel_frame_flag) {
        Reflash_sel_frame_flag = false;
        for (auto& c : worker_frame_list) {
            if (!c) continue;
            // Marks are cleared first, since the cell of a member just taken out matches no slot
            // and would keep its old number. Slot index 0 is shown as 001.
            c->Sel_calc(false);
            c->Set_NUM_img(-1);
            for (std::size_t q = 0; q < Sel_Worker_knd.size(); ++q) {
                if (Sel_Worker_knd[q] != c->WORKER_KND) continue;
                c->Sel_calc(true);
                c->Set_NUM_img(static_cast<int>(q) + 1);
            }
            c->Set_Sel_Exclusion_bool(false);
            if (Sel_Worker_Remove_list && std::find(Sel_Worker_Remove_list->begin(), Sel_Worker_Remove_list->end(),
                                                    c->WORKER_KND) != Sel_Worker_Remove_list->end())
                c->Set_Sel_Exclusion_bool(true);
        }
    }
    if (Reflash_frame_detail_flag) {
        Reflash_frame_detail_flag = false;
        for (auto& c : worker_frame_list) {
            if (!c) continue;
            c->Reflesh_Lock_img();
            c->Reflesh_NAME();
        }
    }
    if (Reflash_view_Worker_Info) {
        Reflash_view_Worker_Info = false;
        Set_Sel_Worker_info(View_Worker_knd);
    }
}

void Worker_List::on_destroy() {
    Destroy_frame_list();
}
