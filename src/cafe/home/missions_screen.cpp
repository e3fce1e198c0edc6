/*
 * Runs the missions screen: rows for the chosen tab, a window with one mission's prizes, and a
 * window that confirms taking all. Set_Gift_List remakes the rows from the rules in list_order,
 * and a tapped row calls back into Open_Info_Window, which stores the mission that
 * Click_Gift_Decition will pay. After a payment the order is fixed: check the missions, remake the
 * rows, then save once. Rows hold only an index and a tab and look the record up again whenever
 * they need it.
 */
#include "cafe/home/missions_screen.h"

#include "base/log.h"
#include "base/text_format.h"
#include "cafe/home/home_save.h"
#include "cafe/home/time_left.h"
#include "record/store.h"
#include "shell/asset_lists.h"
#include "shell/se_control.h"
#include "ui/theme.h"
#include "units/item_cell.h"

namespace Mission_main {

namespace {
// The game's palette stands for the plain white, red and yellow of these rows.
constexpr engine::render::Color WHITE = theme::text;
constexpr engine::render::Color RED = theme::coral;
constexpr engine::render::Color YELLOW = theme::amber;
// Prize cells are the shared item cell, wide enough for a long item name to break only before its bracket (a
// mission has at most two prizes; the window takes three).
constexpr float PRIZE_W = 280.0f;
// The step that cell_x takes: at 296, two prizes stand at -148 and 148, three at -296, 0 and 296.
constexpr float PRIZE_PITCH = PRIZE_W + 16.0f;

void play(SE_control::SE_KND k) {
    SE_control::Start_SE(k, -1.0f, 1.0f);
}
}  // namespace

// The row copies the chosen tab, and its later lookups use that copy with the index. Without a
// catalogue entry or a record it keeps the look it was built with.
void Mission_frame::SetUp(int mission_index) {
    index_NUM = mission_index;
    tab = Mission_tab;
    const auto* dat = catalogue(tab, index_NUM);
    const auto save = record(tab, index_NUM);
    if (!dat || !save) return;
    engine::PictureRef pic;
    // Only an item or dish in first place gives a picture; any other first prize, or an empty
    // list, leaves it unset.
    if (!dat->prize_list.empty()) {
        const auto& first = dat->prize_list.front();
        if (first.Item_knd != ITEM_DATA::ITEM_KND::None)
            pic = Load_Asset::Get_Item_img(first.Item_knd);
        else if (first.Dish_knd != DISH_DATA::DISH_KND::None)
            pic = Load_Asset::Get_Dish_img(first.Dish_knd);
    }
    show_gifts(pic, dat->prize_list.size());
    if (Name_text) Name_text->text(dat->text);
    if (save->complete_flag) {
        if (Complete_text) {
            Complete_text->text("達成済み");
            Complete_text->style().color = YELLOW;
        }
        if (Complete_gauge) {
            Complete_gauge->fill.amount = 1.0f;
            Complete_gauge->color = RED;
        }
    } else {
        if (Complete_text) {
            // With 1500 done of 2000 the text reads "1,500/2,000" and the gauge below fills to
            // 0.75. A goal of zero gives an empty gauge instead of a division by zero.
            Complete_text->text(base::cformat("{0:#,0}/{1:#,0}", save->cnt, dat->goal_cnt));
            Complete_text->style().color = WHITE;
        }
        if (Complete_gauge)
            Complete_gauge->fill.amount =
                dat->goal_cnt > 0 ? static_cast<float>(save->cnt) / static_cast<float>(dat->goal_cnt) : 0.0f;
    }
    if (Complete_gauge) Complete_gauge->object().set_active(true);
    Set_LimitTime_text();
}

// Refreshes the parts that change while the screen is open; SetUp calls it once and update repeats
// it.
void Mission_frame::Set_LimitTime_text() {
    const auto save = record(tab, index_NUM);
    if (!save) return;
    if (Get_frame) Get_frame->set_active(save->get_flag);
    if (tab == MISSION_TAB::NORMAL) {
        if (Limit_text) {
            Limit_text->text("無期限");
            Limit_text->style().color = WHITE;
        }
        if (LimitOut_frame) LimitOut_frame->set_active(false);
        // Achievements have no deadline, so the red text and the overlay of expired rows do not
        // apply.
        return;
    }
    // One result drives both the text colour and the overlay, so they agree. A record without a
    // limit shows an empty text and counts as not expired.
    const bool out = expired(tab, index_NUM);
    if (Limit_text) {
        Limit_text->text(save->Limit ? cafe::home::time_left_text(cafe::home::time_left(save->Limit->get_Datetime()))
                                     : std::string());
        Limit_text->style().color = out ? RED : WHITE;
    }
    if (LimitOut_frame) LimitOut_frame->set_active(out);
}

void Mission_frame::update() {
    if (tab == MISSION_TAB::NORMAL) return;
    const auto save = record(tab, index_NUM);
    // A claimed row keeps the time that SetUp wrote. Its claimed mark needs no update here, since
    // a claim remakes the rows.
    if (save && !save->get_flag) Set_LimitTime_text();
}

// Judges the live record at the tap, so a row whose time ran out while it was on show no longer
// opens.
void Mission_frame::Click_frame() {
    const auto save = record(tab, index_NUM);
    if (!save || save->get_flag || expired(tab, index_NUM)) return;
    if (screen) screen->Open_Info_Window(index_NUM, save->complete_flag);
}

void Mission_screen::SetUp() {
    Mission_tab = MISSION_TAB::DAILY;
    // Must come before the rows are made, as they show the records as this call leaves them.
    if (SAVE_DAT_scr::SAVE_DAT) SAVE_DAT_scr::Cheack_MISSION();
    Set_Gift_List();
}

void Mission_screen::End_Mission_Menu() {
    take_down();
}

// The rows and windows are taken down first, then the screen hides and End_Calc runs.
void Mission_screen::Click_Cansel_button() {
    End_Mission_Menu();
    leave();
}

void Mission_screen::Click_Tab(MISSION_TAB t) {
    Mission_tab = t;
    Set_Gift_List();
    play(SE_control::SE_KND::BUTTON_01);
}

void Mission_screen::mark_tabs() {
    for (std::size_t i = 0; i < Tab_buttons.size(); ++i)
        if (auto& b = Tab_buttons.at(i))
            if (auto* mark = b->find("Tab_mark"))
                mark->set_active(static_cast<int>(i) == static_cast<int>(Mission_tab));
}

void Mission_screen::Set_Gift_List() {
    mark_tabs();
    // Without a save there is nothing to list, so the old rows are removed and the take-all button
    // is left as it was.
    if (!SAVE_DAT_scr::SAVE_DAT) return clear_rows();
    const auto order = list_order(Mission_tab);
    bool any_claimable = false;
    engine::Ref<Mission_screen> self(this);
    const int n = static_cast<int>(order.size());
    lay_rows(n, ROW_TOP, ROW_PITCH, content_height(n), [&](int r, engine::Object& content, float y) -> engine::Object& {
        const int index = order.at(static_cast<std::size_t>(r));
        // Gathered while the rows are made, so the button can be set only after lay_rows returns.
        any_claimable = any_claimable || claimable(Mission_tab, index);
        // Named by mission index and not by row position, so a mission's row keeps its name when
        // the order changes.
        auto& made = Mission_frame_obj().named("MISSION_FRAME_" + std::to_string(index)).at(0.0f, y).mount(content);
        if (auto* row = made.get<Mission_frame>()) {
            row->screen = self;
            row->SetUp(index);
        }
        return made;
    });
    if (ALLget_button_obj) ALLget_button_obj->set_active(any_claimable);
}

void Mission_screen::Open_Info_Window(int mission_index, bool complete_flag) {
    // Kept for Click_Gift_Decition. The tab is stored with the index because an index alone means
    // a different mission on another tab.
    Info_Mission_index = mission_index;
    Info_Mission_tab = Mission_tab;
    Info_complete_flag = complete_flag;
    const auto* dat = catalogue(Mission_tab, mission_index);
    if (mission_index < 0 || !dat) {
        base::log::error("ミッションのデータが異常です");
        return;
    }
    if (Gift_window_obj) Gift_window_obj->set_active(true);
    // Removes the cells of the mission shown before; otherwise the new ones would be mounted on
    // top of them.
    clear_item_cells();
    const int n = static_cast<int>(dat->prize_list.size());
    engine::Ref<Mission_screen> self(this);
    for (int i = 0; i < n && Gift_window_frame; ++i) {
        const auto& prize = dat->prize_list.at(static_cast<std::size_t>(i));
        auto& made = units::item_cell(PRIZE_W)
                         .named("Gift_Item_" + std::to_string(i))
                         .at(cafe::home::cell_x(i, n, PRIZE_PITCH), 0.0f)
                         .mount(*Gift_window_frame);
        // Listed before the checks below, so a cell left empty by them is still taken down with
        // the rest.
        Gift_Itemframe_list.emplace_back(&made);
        auto* cell = made.get<Common_Item_frame>();
        if (!cell) continue;
        // The first kind that is set decides; counts always show on a prize.
        ITEM_DATA::ITEM_DAT_T item;
        if (prize.Unit_knd != CHAR_DATA_battle::UNIT_KND::None)
            item = ITEM_DATA::ITEM_DAT_T(prize.Unit_knd, false, prize.Num, 100.0f);
        else if (prize.Worker_knd != CHAR_DATA_cafe::WORKER_KND::None)
            item = ITEM_DATA::ITEM_DAT_T(prize.Worker_knd, prize.Num, 100.0f);
        else if (prize.Item_knd != ITEM_DATA::ITEM_KND::None)
            item = ITEM_DATA::ITEM_DAT_T(prize.Item_knd, prize.Num, 100.0f);
        else if (prize.Dish_knd != DISH_DATA::DISH_KND::None)
            item = ITEM_DATA::ITEM_DAT_T(prize.Dish_knd, prize.Num, 100.0f);
        else
            continue;
        cell->Setup(item, false, false, "");
        // Done after the cell's Setup so that this count is the text that stays, shown even for a
        // prize of one.
        if (cell->Item_Num_text) {
            cell->Item_Num_text->object().set_active(true);
            cell->Item_Num_text->text("×" + base::thousands(prize.Num));
        }
        // The explanation window takes an item kind, so unit, staff and dish prizes get no long
        // press.
        if (item.Item_knd != ITEM_DATA::ITEM_KND::None)
            cell->LongPress_Calc = [self](ITEM_DATA::ITEM_KND k) {
                if (self) self->Calc_Item_frame_LongPress(k);
            };
    }
    if (Gift_win_name) Gift_win_name->text(dat->text);
    if (Gift_win_text)
        Gift_win_text->text(complete_flag
                                ? "以上の報酬を受け取りました\n(所持数限界を超えたものは郵便ＢＯＸに送られます)"
                                : "まだ条件を達成していません");
    play(SE_control::SE_KND::COOKING_MENU_02);
}

// Needs both the flag from when the window opened and a claim that succeeds now. If either fails,
// nothing is paid or saved and the cancel sound plays; the window closes in both cases.
void Mission_screen::Click_Gift_Decition() {
    // The mission shown is paid only as its live record stands now.
    if (Info_complete_flag && Get_Item(Info_Mission_tab, Info_Mission_index)) {
        SAVE_DAT_scr::Cheack_MISSION();
        Set_Gift_List();
        cafe::home::save_record();
        play(SE_control::SE_KND::BUTTON_06);
    } else {
        play(SE_control::SE_KND::CANCEL_02);
    }
    close_gift_window();
}

// Only opens the confirming window; the payment waits for its decision button.
void Mission_screen::Click_ALLget_Button() {
    if (ALLget_window_obj) ALLget_window_obj->set_active(true);
    play(SE_control::SE_KND::COOKING_MENU_02);
}

void Mission_screen::Click_ALLget_window_Decition_Button() {
    // Pays the tab on show. The rows are remade and the save is written once after the whole
    // batch, not once per mission.
    claim_all(Mission_tab);
    SAVE_DAT_scr::Cheack_MISSION();
    Set_Gift_List();
    cafe::home::save_record();
    play(SE_control::SE_KND::BUTTON_06);
    if (ALLget_window_obj) ALLget_window_obj->set_active(false);
}

// Closes the confirming window and leaves the records, the rows and the save as they are.
void Mission_screen::Click_ALLget_window_Cancel() {
    play(SE_control::SE_KND::CANCEL_01);
    if (ALLget_window_obj) ALLget_window_obj->set_active(false);
}

// The sound plays even when no information window is bound.
void Mission_screen::Calc_Item_frame_LongPress(ITEM_DATA::ITEM_KND item_knd) {
    if (Item_Info) Item_Info->Setup(item_knd);
    play(SE_control::SE_KND::SELECT_03);
}

}  // namespace Mission_main
