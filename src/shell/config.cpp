/*
 * Runs the settings scene: button handlers change the loaded save data, then redraw the gauges or
 * orientation marks from it. The widgets hold no settings of their own, so what is shown is read
 * back from the record after each change. Without a loaded save the volume and orientation
 * handlers change nothing, and the display falls back to 0％ and no marks. The update moves two
 * background pictures by a running clock, apart from the settings.
 */
#include "shell/config.h"

#include <cmath>
#include <numbers>

#include "base/text_format.h"
#include "engine/scene/time.h"
#include "record/account.h"
#include "record/cloud_backup.h"
#include "record/game_data_setup.h"
#include "record/startup_file.h"
#include "record/store.h"
#include "record/store_life.h"
#include "shell/bgm_control.h"
#include "shell/contact_button.h"
#include "shell/scene_load.h"
#include "shell/se_control.h"

namespace {

using SAVE_DAT_scr::SCREEN_ROTATION_KND;

bool loaded() {
    return SAVE_DAT_scr::SAVE_DAT != nullptr;
}

// Flips one orientation and leaves the others to the record's setter. Callers redraw the marks
// afterwards, as this touches no widget.
void toggle(SCREEN_ROTATION_KND k) {
    if (!loaded()) return;
    SAVE_DAT_scr::set_Screen_Rotation(k, !SAVE_DAT_scr::get_Screen_Rotation(k));
}

}  // namespace

void Config_scr::start() {
    // After a failed load nothing is started: no music, and the widgets stay as the layout built
    // them.
    if (SceneChanger::Load_failed_flag) return;
    BGM_control::Start_BGM(BGM_control::BGM_KND::MENU_ETC);
    if (Credit_frame) Credit_frame->set_active(false);
    if (Screen_Rotation_Window) Screen_Rotation_Window->set_active(false);
    Reflesh_Gauge();
    Set_Screen_Rotation_Button();
}

// Each picture follows sine curves of the same clock: a turn swings through 270 degrees either way
// in 120 seconds, the size goes between 1.4 and 1.6 in 300, and the sideways drift takes 600.
void Config_scr::update() {
    constexpr float pi = std::numbers::pi_v<float>;
    BackGround_cnt += engine::time::delta();
    const float t = BackGround_cnt;
    if (BackGround_img_00) {
        const float a = 1.5f + 0.1f * std::cos(t * pi / 150.0f);
        BackGround_img_00->rotation = {0.0f, 0.0f, 270.0f * std::sin(t * pi / 60.0f)};
        BackGround_img_00->scale = {a, a, a};
        BackGround_img_00->position = {512.0f * std::cos(t * pi / 300.0f), 400.0f, 0.0f};
    }
    if (BackGround_img_01) {
        // Shifted by 75 of 300 seconds, this size runs opposite to the first: at t = 0 the first
        // is at 1.6 and this one at 1.4.
        const float b = 1.5f + 0.1f * std::sin((t - 75.0f) * pi / 150.0f);
        BackGround_img_01->rotation = {0.0f, 0.0f, 270.0f * std::cos((t - 15.0f) * pi / 60.0f)};
        // The negative y scale mirrors the picture top to bottom.
        BackGround_img_01->scale = {b, -b, b};
        BackGround_img_01->position = {512.0f * std::cos((t - 150.0f) * pi / 300.0f), -400.0f, 0.0f};
    }
}

// The step's sign gives the direction and picks the sound.
void Config_scr::Push_BGM_Button(float step) {
    if (!loaded()) return;
    const float before = SAVE_DAT_scr::BGM_VAL();
    SAVE_DAT_scr::BGM_VAL(before + step);
    // Compares with the value read back, not with before + step, so a press that leaves the
    // setting unchanged makes no sound.
    if (SAVE_DAT_scr::BGM_VAL() != before)
        SE_control::Start_SE(step > 0.0f ? SE_control::SE_KND::BUTTON_02 : SE_control::SE_KND::BUTTON_03, -1.0f, 1.0f);
    Reflesh_Gauge();
    // Must follow the change, because the running music's volume is worked out from the stored
    // setting.
    BGM_control::Reset_BGM_vol();
}

// Works like the music buttons, but has no running track to adjust.
void Config_scr::Push_SE_Button(float step) {
    if (!loaded()) return;
    const float before = SAVE_DAT_scr::SE_VAL();
    SAVE_DAT_scr::SE_VAL(before + step);
    if (SAVE_DAT_scr::SE_VAL() != before)
        SE_control::Start_SE(step > 0.0f ? SE_control::SE_KND::BUTTON_02 : SE_control::SE_KND::BUTTON_03, -1.0f, 1.0f);
    Reflesh_Gauge();
}

void Config_scr::Click_Credit_Button() {
    if (Credit_frame) Credit_frame->set_active(true);
    SE_control::Start_SE(SE_control::SE_KND::COOKING_MENU_02, -1.0f, 1.0f);
}

void Config_scr::Click_Credit_Cansel_Button() {
    if (Credit_frame) Credit_frame->set_active(false);
    SE_control::Start_SE(SE_control::SE_KND::CANCEL_01, -1.0f, 1.0f);
}

void Config_scr::Click_Contact_Button() {
    shell::press_contact(Contact_button);
}

// Opens and closes the window by the flag, with a different sound for each.
void Config_scr::Click_Screen_Rotation_Window_Button(bool flag) {
    if (Screen_Rotation_Window) Screen_Rotation_Window->set_active(flag);
    SE_control::Start_SE(flag ? SE_control::SE_KND::BUTTON_01 : SE_control::SE_KND::CANCEL_01, -1.0f, 1.0f);
}

// The four orientation handlers share this order: the record changes first, so that both the marks
// and the screen update come after the new setting.
void Config_scr::Click_Screen_Portrait() {
    toggle(SCREEN_ROTATION_KND::Portrait);
    Set_Screen_Rotation_Button();
    GAME_DATA::Set_Screen_Rotation();
    SE_control::Start_SE(SE_control::SE_KND::BUTTON_01, -1.0f, 1.0f);
}
void Config_scr::Click_Screen_Down() {
    toggle(SCREEN_ROTATION_KND::PortraitDown);
    Set_Screen_Rotation_Button();
    GAME_DATA::Set_Screen_Rotation();
    SE_control::Start_SE(SE_control::SE_KND::BUTTON_01, -1.0f, 1.0f);
}
void Config_scr::Click_Screen_Left() {
    toggle(SCREEN_ROTATION_KND::LandscapeLeft);
    Set_Screen_Rotation_Button();
    GAME_DATA::Set_Screen_Rotation();
    SE_control::Start_SE(SE_control::SE_KND::BUTTON_01, -1.0f, 1.0f);
}
void Config_scr::Click_Screen_Right() {
    toggle(SCREEN_ROTATION_KND::LandscapeRight);
    Set_Screen_Rotation_Button();
    GAME_DATA::Set_Screen_Rotation();
    SE_control::Start_SE(SE_control::SE_KND::BUTTON_01, -1.0f, 1.0f);
}

// Turns a stored fraction into a bar and a whole percentage: 0.7 fills the gauge to 0.7 and shows
// 70％. Rounding hides the small float errors that repeated steps of 0.1 build up.
void Config_scr::Reflesh_Gauge() {
    const float bgm = loaded() ? SAVE_DAT_scr::BGM_VAL() : 0.0f;
    const float se = loaded() ? SAVE_DAT_scr::SE_VAL() : 0.0f;
    if (BGM_gauge) BGM_gauge->fill.amount = bgm;
    if (SE_gauge) SE_gauge->fill.amount = se;
    if (BGM_text) BGM_text->text(base::cformat("{0:F0}％", bgm * 100.0f));
    if (SE_text) SE_text->text(base::cformat("{0:F0}％", se * 100.0f));
}

// Finds each button's child named "Mark", which the layout adds, and writes × for an allowed
// orientation or clears it. A button or mark that is missing is passed over.
void Config_scr::Set_Screen_Rotation_Button() {
    auto mark = [](engine::Ref<engine::Object>& button, SCREEN_ROTATION_KND k) {
        if (!button) return;
        if (auto* m = button->find("Mark"))
            if (auto* t = m->get<engine::Text>()) t->text(loaded() && SAVE_DAT_scr::get_Screen_Rotation(k) ? "×" : "");
    };
    mark(Screen_Portrait_button, SCREEN_ROTATION_KND::Portrait);
    mark(Screen_Down_button, SCREEN_ROTATION_KND::PortraitDown);
    mark(Screen_Left_button, SCREEN_ROTATION_KND::LandscapeLeft);
    mark(Screen_Right_button, SCREEN_ROTATION_KND::LandscapeRight);
}
