/*
 * Slides the side menu in and out, lights its new-content marks and turns presses into scene
 * changes. A press on the tab or the catcher sets the open state and restarts a timer; update()
 * then works out the panel's position from those two alone. Scene choices go to SceneChanger,
 * which handles the fade and the change itself.
 */
#include "shell/right_menu.h"

#include "engine/scene/time.h"
#include "record/common/game_define.h"
#include "record/store.h"
#include "shell/scene_load.h"
#include "shell/se_control.h"

void Right_Menu::start() {
    if (R_Out_Collider) R_Out_Collider->set_active(false);
    if (R_menu_canvas) R_menu_canvas->sorting_layer = "SIDE_MENU";
    Active_R_menu(true);
    if (AD_Seal_img) AD_Seal_img->set_active(false);
}

// Closed rests at x = 100 and open at -100, reached in 0.1 s: 0.05 s into opening gives 100 - 2000
// * 0.05 = 0. The tab keeps 140 to the left, so it rests at -40 or -240.
void Right_Menu::update() {
    const float c = R_menu_app_cnt;
    float x = 0.0f;
    if (R_menu_app_flag) {
        x = c < 0.1f ? 100.0f - 2000.0f * c : -100.0f;
        if (R_Menu_Box && c < 0.1f && Active_flag) R_Menu_Box->set_active(true);
    } else if (c < 0.1f) {
        x = 2000.0f * c - 100.0f;
    } else {
        x = 100.0f;
        if (R_Menu_Box) R_Menu_Box->set_active(false);
    }
    if (R_Menu_Box) R_Menu_Box->position = {x, 0.0f, 0.0f};
    if (app_button) app_button->position = {x - 140.0f, app_button->position.y, 0.0f};
    // Advanced last, so the first update after a press still sees 0 and activates the box even
    // when that frame is longer than 0.1 s.
    R_menu_app_cnt += engine::time::unscaled_delta();
}

// Hiding leaves R_menu_app_flag alone, so a panel that was open shows again when the menu is made
// active.
void Right_Menu::Active_R_menu(bool flag) {
    if (R_Menu_Box) R_Menu_Box->set_active(flag && R_menu_app_flag);
    if (app_button) app_button->set_active(flag);
    if (R_Out_Collider) R_Out_Collider->set_active(false);
    Active_flag = flag;
}

void Right_Menu::App_R_menu(bool flag) {
    R_menu_app_flag = flag;
    R_menu_app_cnt = 0.0f;
    if (R_Out_Collider) R_Out_Collider->set_active(flag);
    if (flag) {
        refresh_marks();
        SE_control::Start_SE(SE_control::SE_KND::CAFE_SIDE_MENU_OPEN, -1.0f, 1.0f);
    } else {
        SE_control::Start_SE(SE_control::SE_KND::CAFE_SIDE_MENU_CLOSE, -1.0f, 1.0f);
    }
}

void Right_Menu::refresh_marks() {
    const bool loaded = SAVE_DAT_scr::SAVE_DAT != nullptr;
    auto mark = [loaded](engine::Ref<engine::Object>& o, bool on) {
        if (o) o->set_active(loaded && on);
    };
    // loaded is tested before get_New_Flag, so without a record no flag is asked for and the marks
    // go dark.
    mark(Excla_Story, loaded && SAVE_DAT_scr::get_New_Flag(SAVE_DAT_scr::NEW_FLAG::STORY));
    mark(Excla_Gacha, loaded && SAVE_DAT_scr::get_New_Flag(SAVE_DAT_scr::NEW_FLAG::GACHA));
    mark(Excla_Shop, loaded && SAVE_DAT_scr::get_New_Flag(SAVE_DAT_scr::NEW_FLAG::SHOP));
    mark(Excla_AD, loaded && SAVE_DAT_scr::AD_CNT() < GAME_define::AD_COUNT);
}

void Right_Menu::Click_Button(int button_num) {
    if (!Active_flag) return;
    using Scene_Load::SCENE_KND;
    SCENE_KND kind;
    switch (button_num) {
        case 0: kind = SCENE_KND::STORY; break;
        case 1: kind = SCENE_KND::ZURU; break;
        case 2: kind = SCENE_KND::ASSEM; break;
        case 3: kind = SCENE_KND::SHOP; break;
        case 4: kind = SCENE_KND::GACHA; break;
        case 5: kind = SCENE_KND::CONFIG; break;
        case 6:
            // While the seal is shown the press ends here, with neither a scene change nor a
            // sound.
            if (AD_Seal_img && AD_Seal_img->active_self()) return;
            kind = SCENE_KND::AD;
            break;
        default: return;
    }
    SceneChanger::Changer_Scene(kind);
    SE_control::Start_SE(SE_control::SE_KND::SELECT_01, -1.0f, 1.0f);
}

void GameEnd_button::Click_Button() {
    SE_control::Start_SE(SE_control::SE_KND::BUTTON_05, -1.0f, 1.0f);
    // Saved only while a fully set-up café is on screen; the scene change saves it again on leaving.
    if (Scene_Load::Save_CAFE && Scene_Load::Cafe_ready && Scene_Load::Cafe_ready()) Scene_Load::Save_CAFE();
    SceneChanger::Changer_Scene(Scene_Load::SCENE_KND::OP);
}
