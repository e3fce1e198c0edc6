#include "cafe/home/side_menu.h"

#include "cafe/sim/manager.h"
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
    // Layout editing entered through the café's own way in: the panel closes and its tab stays away until the end.
    const bool layout = GameManager_CAFE::Cafe_state() == GameManager_CAFE::CAFE_STATE::LAYOUT;
    if (layout && L_Menu_button && L_Menu_button->active_self()) {
        if (L_menu_app_flag) End_L_menu();
        show(L_Menu_button, false);
        tab_hidden_for_layout_ = true;
    } else if (!layout && tab_hidden_for_layout_) {
        show(L_Menu_button, true);
        tab_hidden_for_layout_ = false;
    }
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
    if (End_Under_Menu_hook) End_Under_Menu_hook();
    show(L_Out_Collider, true);
    Left_menu_app(true);
}

void Side_menu::End_L_menu() {
    show(L_Out_Collider, false);
    Left_menu_app(false);
}

void Side_menu::Left_menu_app(bool flag) {
    L_menu_app_flag = flag;
    L_menu_app_cnt = 0.0f;
    show(L_Menu, true);
    Calc_App_EXcla();
    play(flag ? SE_control::SE_KND::CAFE_SIDE_MENU_OPEN : SE_control::SE_KND::CAFE_SIDE_MENU_CLOSE);
    if (SAVE_DAT_scr::SAVE_DAT) SAVE_DAT_scr::Cheack_MISSION();
}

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

bool Side_menu::open_menu(GameManager_CAFE::CAFE_STATE state, engine::Object* screen) {
    if (!screen || GameManager_CAFE::Cafe_state() != GameManager_CAFE::CAFE_STATE::MAIN) return false;
    GameManager_CAFE::Cafe_state(state);
    screen->set_active(true);
    return true;
}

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

void Side_menu::Push_Layout() {
    // The café scene always hooks its editor in; without it (a menu mounted alone) the button does nothing.
    if (Push_Layout_hook) Push_Layout_hook();
}

}  // namespace cafe::home
