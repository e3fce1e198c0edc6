/*
 * Drives the café's home panel from button taps, the per-frame update() and the answer in the
 * warning window. The four screens share one path: open_menu() claims the café state, the screen
 * is set up, its End_Calc is tied to the matching End_ method, and after_open() clears the bars;
 * close_menu() gives the state back. Layout editing goes another way: Push_Layout() asks and stops
 * time, update() reads the answer, Set_Layout() hands the café to the editor and End_Layout()
 * brings it back.
 */
#include "cafe/home/side_menu.h"

#include "base/text_format.h"
#include "cafe/furniture/furniture.h"
#include "cafe/grid/cafe_grid.h"
#include "cafe/sim/manager.h"
#include "cafe/ui/cafe_menus_host.h"
#include "cafe/ui/editor/layout_editor.h"
#include "engine/scene/time.h"
#include "record/missions.h"
#include "record/store.h"
#include "shell/se_control.h"

namespace cafe::home {

namespace {
void play(SE_control::SE_KND k) {
    SE_control::Start_SE(k, -1.0f, 1.0f);
}
void show(engine::Ref<engine::Object>& o, bool on) {
    if (o) o->set_active(on);
}
// True when a mission is complete but its reward has not been taken; null entries are skipped.
bool any_claimable(const std::vector<SAVE_DAT_scr::MissionPtr>& list) {
    for (const auto& m : list)
        if (m && m->complete_flag && !m->get_flag) return true;
    return false;
}
}  // namespace

void Side_menu::start() {
    show(L_Out_Collider, false);
    if (PostBox_obj) PostBox_obj->object().set_active(false);
    if (Mission_obj) Mission_obj->object().set_active(false);
    if (Notice_obj) Notice_obj->object().set_active(false);
    if (Item_obj) Item_obj->object().set_active(false);
}

void Side_menu::update() {
    // The layout warning's answer; closing the window sets the answer back to none, so each acts once.
    if (Message_box && Message_box->number == LAYOUT_WARNING_NUMBER) {
        if (Message_box->selection == 1)
            Layout_Warning_NG();
        else if (Message_box->selection == 0)
            Layout_Warning_OK();
    }
    // Each slide lasts 0.1 s and covers 200 units: at t = 0.05 the panel stands at -800 in both
    // directions. Past 0.1 s it is pinned to -700 when open or -900 when closed, so a long frame
    // cannot overshoot.
    const float t = L_menu_app_cnt;
    float x;
    if (L_menu_app_flag) {
        x = t < 0.1f ? -900.0f + 2000.0f * t : -700.0f;
    } else if (t < 0.1f) {
        x = -700.0f - 2000.0f * t;
    } else {
        x = -900.0f;
        if (L_Menu && L_Menu->active_self()) L_Menu->set_active(false);
    }
    if (L_Menu) L_Menu->position = {x, L_Menu->position.y, 0.0f};
    // The tab rides 140 to the right of the panel, which puts it at -760 when closed, the same
    // place where the layout mounts it.
    if (L_Menu_button) L_Menu_button->position = {x + 140.0f, L_Menu_button->position.y, 0.0f};
    // Unscaled: the panel slides at full speed while the café stands still.
    L_menu_app_cnt += engine::time::unscaled_delta();
}

void Side_menu::Left_menu_button_Click() {
    if (L_menu_app_flag)
        End_L_menu();
    else
        Set_L_menu();
}

void Side_menu::Set_L_menu() {
    Under_state_menu_scr::End_Under_Menu();
    show(L_Out_Collider, true);
    Left_menu_app(true);
}

void Side_menu::End_L_menu() {
    show(L_Out_Collider, false);
    Left_menu_app(false);
}

// Starts a slide in either direction by restarting the counter that update() reads. The panel is
// made active even for closing, so that it stays visible on its way out; update() hides it once
// the slide is over.
void Side_menu::Left_menu_app(bool flag) {
    L_menu_app_flag = flag;
    L_menu_app_cnt = 0.0f;
    show(L_Menu, true);
    Calc_App_EXcla();
    play(flag ? SE_control::SE_KND::CAFE_SIDE_MENU_OPEN : SE_control::SE_KND::CAFE_SIDE_MENU_CLOSE);
    if (SAVE_DAT_scr::SAVE_DAT) SAVE_DAT_scr::Cheack_MISSION();
}

// Without a loaded record all marks are off. The post mark is lit by any post in the box, the
// mission mark only by a reward that can be claimed in one of the three lists, and the layout mark
// is always cleared.
void Side_menu::Calc_App_EXcla() {
    const bool loaded = SAVE_DAT_scr::SAVE_DAT != nullptr;
    show(Excla_Notice, loaded && SAVE_DAT_scr::get_New_Flag(SAVE_DAT_scr::NEW_FLAG::NOTICE));
    show(Excla_Post, loaded && !SAVE_DAT_scr::out_POST_BOX_DAT().empty());
    show(Excla_Mission, loaded && (any_claimable(SAVE_DAT_scr::DAILY_MISSION_SAVE()) ||
                                   any_claimable(SAVE_DAT_scr::WEEKLY_MISSION_SAVE()) ||
                                   any_claimable(SAVE_DAT_scr::NORMAL_MISSION_SAVE())));
    show(Excla_Layout, false);
}

void Side_menu::show_bars(bool on) {
    show(L_Menu_button, on);
    show(Top_state_menu, on);
    if (R_Menu) R_Menu->Active_R_menu(on);
}

// The gate for the four screens: it succeeds only from MAIN, so a tap while another menu or the
// editor holds the state changes nothing. On false the caller must stop, since neither the state
// nor the screen was touched.
bool Side_menu::open_menu(GameManager_CAFE::CAFE_STATE state, engine::Object* screen) {
    if (!screen || GameManager_CAFE::Cafe_state() != GameManager_CAFE::CAFE_STATE::MAIN) return false;
    GameManager_CAFE::Cafe_state(state);
    screen->set_active(true);
    return true;
}

// Going back to MAIN is what lets open_menu() and Push_Layout() work again. The bars return but
// the panel does not, because after_open() has already marked it closed.
void Side_menu::close_menu() {
    GameManager_CAFE::Cafe_state(GameManager_CAFE::CAFE_STATE::MAIN);
    show_bars(true);
    play(SE_control::SE_KND::CANCEL_01);
}

namespace {
// What every opening does after the screen's own set-up: the panel leaves at once, without its close pass. The
// outside catcher goes too, or it would swallow the first tap after the screen closes.
void after_open(Side_menu& m) {
    show(m.L_Menu_button, false);
    // The counter is left alone here: with the slide-in finished it is already past 0.1, so the
    // next update() goes straight to -900 and hides the panel.
    m.L_menu_app_flag = false;
    show(m.L_Out_Collider, false);
    show(m.Top_state_menu, false);
    if (m.R_Menu) m.R_Menu->Active_R_menu(false);
    play(SE_control::SE_KND::COOKING_MENU_02);
}
}  // namespace

void Side_menu::Start_Item() {
    if (!Item_obj || !open_menu(GameManager_CAFE::CAFE_STATE::ITEM, &Item_obj->object())) return;
    Item_obj->Setup();
    // The screen keeps this callback after the call returns, so it tests a Ref in case the menu
    // has gone by then.
    engine::Ref<Side_menu> self(this);
    Item_obj->End_Calc = [self] {
        if (self) self->End_Item();
    };
    after_open(*this);
}

void Side_menu::End_Item() {
    close_menu();
}

void Side_menu::Start_PostBox() {
    if (!PostBox_obj || !open_menu(GameManager_CAFE::CAFE_STATE::POSTBOX, &PostBox_obj->object())) return;
    PostBox_obj->SetUp();
    engine::Ref<Side_menu> self(this);
    PostBox_obj->End_Calc = [self] {
        if (self) self->End_PostBox();
    };
    after_open(*this);
}

void Side_menu::End_PostBox() {
    close_menu();
}

void Side_menu::Start_MISSON() {
    if (!Mission_obj || !open_menu(GameManager_CAFE::CAFE_STATE::MISSION, &Mission_obj->object())) return;
    Mission_obj->SetUp();
    engine::Ref<Side_menu> self(this);
    Mission_obj->End_Calc = [self] {
        if (self) self->End_MISSION();
    };
    after_open(*this);
}

void Side_menu::End_MISSION() {
    close_menu();
}

void Side_menu::Start_NOTICE() {
    if (!Notice_obj || !open_menu(GameManager_CAFE::CAFE_STATE::NOTICE, &Notice_obj->object())) return;
    Notice_obj->SetUp();
    engine::Ref<Side_menu> self(this);
    Notice_obj->End_Calc = [self] {
        if (self) self->End_NOTICE();
    };
    after_open(*this);
}

void Side_menu::End_NOTICE() {
    close_menu();
}

std::string layout_warning_text(std::int32_t dishes) {
    std::string s =
        "レイアウト変更画面に移動すると\n台所の料理は破棄され、\n来店中のオキャクサマにもお帰りいただくことになりますが"
        "\nよろしいですか？";
    // The red line is added only when something would be lost: 0 gives the plain question, 3 adds
    // a line naming three dishes.
    if (dishes > 0) s += base::cformat("\n<color=#ff0000ff>破棄される料理が<b>{0}</b>つあります</color>", dishes);
    return s;
}

std::int32_t dishes_to_lose() {
    using FS = ITEM_DATA::FURNITURE_STATE;
    const auto& s = cafe::grid_size();
    std::int32_t n = 0;
    for (int x = 0; x < s.x; ++x)
        for (int y = 0; y < s.y; ++y) {
            const Furniture_scr* f = Furniture_base::at(x, y);
            if (!f || f->gimmick() != ITEM_DATA::GIMMICK_KND::KITCHEN) continue;
            const auto st = f->Out_Furniture_State();
            if (st == FS::KITCHEN_STANBY || st == FS::KITCHEN_COOKING || st == FS::KITCHEN_FINISH) ++n;
        }
    return n;
}

void Side_menu::Push_Layout() {
    // Without the café's question window (a menu mounted alone) there is no editor to go to.
    if (!Message_box || Message_box->shown()) return;
    // The state is still MAIN while the warning is up, so it is the shown() test above that stops
    // a second tap from asking again.
    if (GameManager_CAFE::Cafe_state() != GameManager_CAFE::CAFE_STATE::MAIN) return;
    play(SE_control::SE_KND::SELECT_01);
    Layout_Warning_APP();
}

void Side_menu::Layout_Warning_APP() {
    if (Message_box) Message_box->Enter_Message(LAYOUT_WARNING_NUMBER, layout_warning_text(dishes_to_lose()));
    // Stops scaled time only; update() counts unscaled time, so it still moves the panel and reads
    // the answer.
    engine::time::scale(0.0f);
}

// Unlike the no answer, this leaves the time scale at zero, and time starts again when the editor
// is left. Deleting the message also clears the selection, without which update() would enter the
// editor again on the next frame.
void Side_menu::Layout_Warning_OK() {
    Set_Layout();
    SAVE_DAT_scr::add_MISSION_TRY_LAYOUT(1);
    if (Message_box) Message_box->Delete_Message();
}

void Side_menu::Layout_Warning_NG() {
    if (Message_box) Message_box->Delete_Message();
    engine::time::scale(1.0f);
    play(SE_control::SE_KND::CANCEL_02);
}

void Side_menu::Set_Layout() {
    // The café puts its staff and customers aside and throws the kitchens' dishes away (time stays stopped).
    cafe::enter_layout();
    show(W_base, false);
    show(C_base, false);
    show(Worker_sel_button, false);
    show(Furniture_sel_button, false);
    Layout_menu_scr::install_grid_hooks();
    // The bottom panel opens on the editor, which resets it; an editor already open is reset here.
    Under_state_menu_scr::Set_State_Menu(Under_state_menu_scr::STATE_MENU_STATE::LAYOUT_STATE);
    if (Under_state_menu_scr::Menu_state() != Under_state_menu_scr::STATE_MENU_STATE::LAYOUT_STATE)
        Layout_menu_scr::Reset_Layout();
    // Silencing comes before the next sounds, or it would cut them off as well.
    SE_control::Stop_ALL_SE();
    play(SE_control::SE_KND::LAYOUT_SET_01);
    End_L_menu();
    show(L_Menu_button, false);
    show(Top_state_menu, false);
    if (R_Menu) {
        R_Menu->App_R_menu(false);
        R_Menu->object().set_active(false);
    }
    play(SE_control::SE_KND::COOKING_MENU_02);
}

void Side_menu::End_Layout() {
    // The bottom panel's hook leads here, so a call outside layout editing must not restart a café
    // that is already running.
    if (GameManager_CAFE::Cafe_state() != GameManager_CAFE::CAFE_STATE::LAYOUT) return;
    // Both the floor and the wall move are set to no place before the café is handed back.
    Layout_menu_scr::Set_Move_layout_base(cafe::NO_CELL, {0.0f, 0.0f, 0.0f});
    Layout_menu_scr::Set_Move_layout_base_Wall(Layout_menu_scr::NO_WALL, {0.0f, 0.0f, 0.0f}, false);
    show(W_base, true);
    show(C_base, true);
    // Back to the running café: time runs, the furniture and staff start afresh, the customers are gone and the
    // layout is saved on the next frame.
    cafe::leave_layout();
    play(SE_control::SE_KND::LAYOUT_END_01);
    show(L_Menu_button, true);
    show(Top_state_menu, true);
    if (R_Menu) R_Menu->object().set_active(true);
    show(Worker_sel_button, true);
    show(Furniture_sel_button, true);
}

}  // namespace cafe::home
