/*
 * Runs the stamina recovery and the item information windows. In the first, the plus and minus
 * handlers change two counters and Reflesh_Text_and_Button derives recover_val, the texts and the
 * button colours from them. The save data stays untouched until Click_Stamina_Enter, which pays,
 * grants the stamina and saves. The second fills its fields in Setup, and its update then
 * stretches the frame open.
 */
#include "shell/stamina_window.h"

#include "base/text_format.h"
#include "catalog/items/item_catalog.h"
#include "engine/scene/time.h"
#include "record/common/game_define.h"
#include "record/store.h"
#include "record/store_life.h"
#include "shell/asset_lists.h"
#include "shell/se_control.h"
#include "ui/skins.h"

namespace {

using ITEM_DATA::ITEM_KND;
// One gem step and one item each add STEP stamina; COST is the gem price of one step.
constexpr int STEP = GAME_define::STAMINA_RECOVER_VAL_GEM;
constexpr int COST = GAME_define::STAMINA_RECOVER_COST_GEM;

int items_held() {
    return SAVE_DAT_scr::get_ITEM_NORMAL(ITEM_KND::STAMINU_50);
}

// Changes the colour alone: the button still takes taps, and the click handlers test the limits
// themselves.
void plus_colour(engine::Ref<engine::Object>& button, bool refused) {
    if (!button) return;
    if (auto* skin = button->get<ui::ButtonSkin>()) skin->look.fill = refused ? theme::coral : theme::quiet.fill;
}

}  // namespace

// A lack_val of 0 leaves the shortage text blank. The counters are zeroed before the refresh,
// which reads them.
void Stamina_Recover_Window::Setup(int lack_val) {
    object().set_active(true);
    if (Stamina_Report_Window) Stamina_Report_Window->set_active(false);
    use_GEM_num = 0;
    use_ITEM_50_num = 0;
    if (Lack_text) Lack_text->text(lack_val != 0 ? base::cformat("不足スタミナ\n{0}", lack_val) : std::string());
    Reflesh_Text_and_Button();
    recover_val = 0;
}

void Stamina_Recover_Window::Reflesh_Text_and_Button() {
    const std::int64_t gems = SAVE_DAT_scr::GEM();
    const std::int64_t spend = static_cast<std::int64_t>(use_GEM_num) * COST;
    if (Gem_text) Gem_text->text(base::cformat("×{0:#,0}：{1:#,0}→{2:#,0}", spend, gems, gems - spend));
    const int items = items_held();
    if (Item_text) Item_text->text(base::cformat("×{0}：{1}→{2}", use_ITEM_50_num, items, items - use_ITEM_50_num));
    // Two gem steps and one item give 3 * STEP. The sum is made in 64 bits and held to 0..999
    // before it is narrowed to int.
    const std::int64_t gain = (static_cast<std::int64_t>(use_GEM_num) + use_ITEM_50_num) * STEP;
    recover_val = static_cast<int>(gain < 0 ? 0 : gain > 999 ? 999 : gain);
    const int now = SAVE_DAT_scr::NOW_STAMINA();
    if (Stamina_text)
        Stamina_text->text(recover_val < 1
                               ? base::cformat("スタミナ：{0}", now)
                               : base::cformat("スタミナ：{0}→<color=#00ff00>{1}</color>", now, now + recover_val));
    // Tests the price of one step more than chosen: with 2 steps picked, the button turns coral
    // when the gems do not cover 3 * COST.
    plus_colour(Gem_Plus_Button, gems < static_cast<std::int64_t>(use_GEM_num + 1) * COST);
    plus_colour(Item_Plus_Button, items < use_ITEM_50_num + 1);
    if (Enter_Button)
        if (auto* skin = Enter_Button->get<ui::ButtonSkin>())
            skin->look.fill = recover_val < 1 ? theme::coral : theme::primary.fill;
}

void Stamina_Recover_Window::Click_Gem_Plus() {
    // Looks at the total before the new step: at 998 one more step is still taken, at 999 it is
    // refused. Nothing has changed on refusal, so the texts need no refresh.
    if (SAVE_DAT_scr::NOW_STAMINA() + recover_val > 998) return;
    if (SAVE_DAT_scr::GEM() >= static_cast<std::int64_t>(use_GEM_num + 1) * COST) {
        ++use_GEM_num;
        SE_control::Start_SE(SE_control::SE_KND::BUTTON_02, -1.0f, 1.0f);
    }
    Reflesh_Text_and_Button();
}

void Stamina_Recover_Window::Click_Item_Plus() {
    if (SAVE_DAT_scr::NOW_STAMINA() + recover_val > 998) return;
    if (items_held() >= use_ITEM_50_num + 1) {
        ++use_ITEM_50_num;
        SE_control::Start_SE(SE_control::SE_KND::BUTTON_02, -1.0f, 1.0f);
    }
    Reflesh_Text_and_Button();
}

void Stamina_Recover_Window::Click_Gem_Minus() {
    // The counter stops at 0, which keeps the spend from going negative; a tap at 0 makes no
    // sound.
    if (use_GEM_num > 0) {
        --use_GEM_num;
        SE_control::Start_SE(SE_control::SE_KND::BUTTON_03, -1.0f, 1.0f);
    }
    Reflesh_Text_and_Button();
}

void Stamina_Recover_Window::Click_Item_Minus() {
    if (use_ITEM_50_num > 0) {
        --use_ITEM_50_num;
        SE_control::Start_SE(SE_control::SE_KND::BUTTON_03, -1.0f, 1.0f);
    }
    Reflesh_Text_and_Button();
}

// Commits the choice. With nothing chosen it returns without sound, report or save.
void Stamina_Recover_Window::Click_Stamina_Enter() {
    if (use_GEM_num == 0 && use_ITEM_50_num == 0) return;
    const int now = SAVE_DAT_scr::NOW_STAMINA();
    // Uses the stamina read before the grant, and must come before recover_val is cleared below.
    if (Stamina_Report_Text) Stamina_Report_Text->text(base::cformat("{0}　→　{1}", now, now + recover_val));
    if (Stamina_Report_Window) Stamina_Report_Window->set_active(true);
    SE_control::Start_SE(SE_control::SE_KND::SELECT_01, -1.0f, 1.0f);
    SAVE_DAT_scr::NOW_STAMINA(static_cast<std::int64_t>(now) + recover_val);
    // The price and the item count come from the counters, so both payments must precede their
    // reset.
    SAVE_DAT_scr::GEM(static_cast<std::int64_t>(SAVE_DAT_scr::GEM()) - static_cast<std::int64_t>(use_GEM_num) * COST);
    SAVE_DAT_scr::Add_ITEM_NORMAL(ITEM_KND::STAMINU_50, -static_cast<std::int64_t>(use_ITEM_50_num));
    // Spent: a second press must not grant the stamina again.
    use_GEM_num = 0;
    use_ITEM_50_num = 0;
    recover_val = 0;
    // Saved after the grant and both payments, so that one save holds them together.
    SAVE_DAT_scr::Save_SaveData();
}

// There is nothing to give back: the picks lived in this window's counters, and Setup zeroes them
// at the next opening.
void Stamina_Recover_Window::Click_Stamina_Cancel() {
    SE_control::Start_SE(SE_control::SE_KND::CANCEL_01, -1.0f, 1.0f);
    End_Calc();
}

void Stamina_Recover_Window::Click_Report() {
    SE_control::Start_SE(SE_control::SE_KND::SELECT_01, -1.0f, 1.0f);
    End_Calc();
}

// Closes the report and the window behind it together, for both cancel and report.
void Stamina_Recover_Window::End_Calc() {
    if (Stamina_Report_Window) Stamina_Report_Window->set_active(false);
    object().set_active(false);
}

// An item without a record shows blank texts. The frame starts at height 0 so that update can open
// it from flat.
void Item_Info_window::Setup(ITEM_DATA::ITEM_KND knd) {
    if (Back_Black) Back_Black->set_active(true);
    if (Item_img) Item_img->picture = Load_Asset::Get_Item_img(knd);
    auto dat = ITEM_DATA::Out_Item_knd_dat(knd);
    if (Item_Name_text) Item_Name_text->text(dat ? dat->name : std::string());
    if (Item_Info_text) Item_Info_text->text(dat ? dat->info_text : std::string());
    start_flag = true;
    start_cnt = 0.0f;
    if (Main_frame) Main_frame->scale = {1.0f, 0.0f, 1.0f};
}

void Item_Info_window::update() {
    if (!start_flag) return;
    start_cnt += engine::time::delta();
    // The height grows in step with time: 0.05 s gives 0.5 and 0.1 s gives 1.
    if (Main_frame) Main_frame->scale = {1.0f, 10.0f * start_cnt, 1.0f};
    if (start_cnt >= 0.1f) {
        start_cnt = 0.0f;
        start_flag = false;
        // A long frame overshoots, for example 0.12 s gives 1.2, so the height is set to exactly 1
        // in the same update.
        if (Main_frame) Main_frame->scale = {1.0f, 1.0f, 1.0f};
    }
}

void Item_Info_window::Click_Cancel_Button() {
    if (Back_Black) Back_Black->set_active(false);
    SE_control::Start_SE(SE_control::SE_KND::CANCEL_03, -1.0f, 1.0f);
}
