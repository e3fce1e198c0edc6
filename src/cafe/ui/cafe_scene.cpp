/*
 * Fills the top bar from the save, shows and settles the level-up window and the offline report,
 * and decides each frame which tutorial panel is visible. The components hold Refs that the
 * scene's layout code fills, and test most of them before use. Numbers flow one way, from the
 * save's statics into the texts and gauges on each fixed step. Changes flow back through a few
 * handlers, which write the save and raise GameManager_CAFE::SAVE_flag. The level-up window stops
 * time when it opens, so its OK button must run to start time again.
 */
#include "cafe/ui/cafe_scene.h"

#include "base/numbers.h"
#include "base/text_format.h"
#include "cafe/sim/cafe_data.h"
#include "cafe/sim/manager.h"
#include "cafe/sim/rules.h"
#include "engine/scene/time.h"
#include "record/game_clock.h"
#include "record/settings.h"
#include "record/store.h"
#include "shell/asset_lists.h"
#include "shell/bgm_control.h"
#include "shell/scene_load.h"
#include "shell/se_control.h"
#include "ui/build.h"
#include "ui/refs.h"

namespace cafe::ui_scene {

namespace {

using ui::set_text;

// Gives a gauge's fill, capped at full: 30 of 120 gives 0.25 and 150 of 100 gives 1.0. A need of
// zero or less counts as full, which also keeps the division away from zero.
float ratio(std::int64_t a, std::int64_t b) {
    return b > 0 ? std::min(1.0f, static_cast<float>(a) / static_cast<float>(b)) : 1.0f;
}

}  // namespace

// Top bar.

void Top_bar::awake() {
    // The popup's state lives in statics outside this component, so it is reset here before the
    // first update() can show an old change.
    Top_state_menu_scr::Set_Popular_eff(false, 0);
    std::string v = base::cformat("Android.{0}", record::settings().app_version);
    if (GAME_define::DEBUG_FLAG) v += "<color=red>DebugMode</color>";
    set_text(Version_text, v);
}

void Top_bar::start() {
    // No café music starts while the load is marked as failed.
    if (!SceneChanger::Load_failed_flag) BGM_control::Start_BGM(BGM_control::BGM_KND::CAFE_MAIN);
    if (NAME_InputField && SAVE_DAT_scr::SAVE_DAT) NAME_InputField->text(SAVE_DAT_scr::CAFE_NAME());
    readings();
}

// Runs when the name field ends its edit. The new name goes into the save's data at once, while
// the flag only asks for the save to be stored.
void Top_bar::Change_NAME(const std::string& text) {
    SAVE_DAT_scr::CAFE_NAME(text);
    GameManager_CAFE::SAVE_flag = true;
}

void Top_bar::update() {
    if (!SAVE_DAT_scr::SAVE_DAT) return;
    // Stamina comes back by the server's clock, which runs on while a window holds the café still.
    GAME_DATA::Update_Stamina(engine::time::unscaled_delta());
    if (!Popular_eff_text) return;
    auto& popup = Popular_eff_text->object();
    // Without a change to show, the popup is hidden and the timer below is left alone.
    if (!Top_state_menu_scr::Popular_eff_flag) {
        if (popup.active_self()) popup.set_active(false);
        return;
    }
    if (!popup.active_self()) popup.set_active(true);
    // Counted on scaled time, so the popup stands still under a paused café and still gets its
    // full three seconds afterwards.
    Top_state_menu_scr::Popular_eff_cnt += engine::time::delta();
    const auto val = base::f2i(Top_state_menu_scr::Popular_eff_val);
    // Gains are jade with a plus sign added; losses are coral and bring their own minus sign. A
    // change that converts to 0 also lands on the coral side, as a plain "0".
    Popular_eff_text->color = val > 0 ? theme::jade : theme::coral;
    set_text(Popular_eff_text, val > 0 ? base::cformat("+{0}", val) : base::cformat("{0}", val));
    if (Top_state_menu_scr::Popular_eff_cnt >= 3.0f) {
        Top_state_menu_scr::Popular_eff_flag = false;
        set_text(Popular_eff_text, "");
        popup.set_active(false);
    }
}

void Top_bar::fixed_update() {
    readings();
}

void Top_bar::readings() {
    if (!SAVE_DAT_scr::SAVE_DAT) return;
    const auto lv = SAVE_DAT_scr::CAFE_LV();
    // Padded to three digits: level 7 reads "007LV".
    set_text(LV_text, base::cformat("{0:D3}LV", lv));
    const auto need = SAVE_DAT_scr::Need_LVup_cafe_exp(lv);
    set_text(EXP_text, base::cformat("EXP:{0:#,0}/{1:#,0}", SAVE_DAT_scr::CAFE_EXP(), need));
    if (Exp_gauge) Exp_gauge->fill.amount = ratio(SAVE_DAT_scr::CAFE_EXP(), need);
    set_text(Money_text, base::cformat("{0:#,0}", SAVE_DAT_scr::CAFE_MONEY()));
    set_text(Gem_text, base::cformat("{0:#,0}", SAVE_DAT_scr::GEM()));
    const auto next = GAME_DATA::Get_Next_Stamina_time();
    set_text(Stamina_text, base::cformat("スタミナ：{0}/{1}\nNEXT {2:D2}:{3:D2}", SAVE_DAT_scr::NOW_STAMINA(),
                                         SAVE_DAT_scr::MAX_STAMINA(), next.minutes(), next.seconds()));
    if (Stamina_gauge) Stamina_gauge->fill.amount = ratio(SAVE_DAT_scr::NOW_STAMINA(), SAVE_DAT_scr::MAX_STAMINA());
    // The arguments are not in reading order: {3}, the wash count, sits on the first line beside
    // the dishes. With 12 dishes, 4 to wash and 30 of 50 plates, it reads "DISH:12   WASH:4" above
    // "PLATE:30/50".
    set_text(State_text,
             base::cformat("DISH:{0}   WASH:{3}\r\nPLATE:{1}/{2}", SAVE_DAT_scr::CATERING_NUM(),
                           SAVE_DAT_scr::PLATE_NOW(), SAVE_DAT_scr::PLATE_MAX(), GameManager_CAFE::Now_wash_num()));
    set_text(Clock_text, GAME_DATA::SERVER_TIME().format("H:mm"));
    const auto plv = SAVE_DAT_scr::POPULAR_LV;
    const auto pneed = SAVE_DAT_scr::Need_POPULAR_LVup_exp(plv);
    set_text(Popular_LV_text, base::cformat("Lv{0}({1})", plv, SAVE_DAT_scr::calc_POPULAR_MAX_LV()));
    set_text(Popular_val_text, base::cformat("{0}/{1}", SAVE_DAT_scr::POPULAR_REM, pneed));
    // At the highest popularity level the gauge is full whatever points remain; below it, the
    // gauge shows the share of the next level's need.
    if (Popular_gauge)
        Popular_gauge->fill.amount =
            plv >= SAVE_DAT_scr::calc_POPULAR_MAX_LV() ? 1.0f : ratio(SAVE_DAT_scr::POPULAR_REM, pneed);
}

// Level-up window.

void Cafe_LVup::Open_Info_Window() {
    // Tested before time stops: a return after scale(0) would leave the café paused with no OK
    // button to resume it.
    if (!window || !gift_window_frame || !SAVE_DAT_scr::SAVE_DAT) return;
    window->set_active(true);
    engine::time::scale(0.0f);
    const std::int32_t L = SAVE_DAT_scr::CAFE_LV();
    // The save already holds the new level here, so the old one is L - 1: reaching level 10 reads
    // "09→10".
    set_text(Lv_text, base::cformat("{0:D2}→<color=red>{1:D2}</color>", L - 1, L));
    // Cells of an earlier opening are removed first, or the new rewards would be laid out among
    // them.
    for (auto& c : Gift_Itemframe_list)
        if (c) c->destroy();
    Gift_Itemframe_list.clear();
    auto cell = [this](engine::PictureRef pic, const std::string& count) {
        auto& o = ui::group(180.0f, 200.0f, ui::plate(180.0f, 200.0f, theme::well),
                            ui::picture(std::move(pic), 140.0f, 140.0f)
                                .with([](engine::Object& img) {
                                    if (auto* i = img.get<engine::Image>()) i->preserve_aspect = true;
                                })
                                .named("item_img")
                                .at(0.0f, 16.0f),
                            ui::label(theme::value, count, {.width = 170.0f, .height = 40.0f})
                                .with(ui::palette_tags)  // the wider café's offer in red
                                .named("num_text")
                                .at(0.0f, -72.0f))
                      .named("gift_Itemimg_obj")
                      .mount(*gift_window_frame);
        Gift_Itemframe_list.push_back(engine::Ref<engine::Object>(&o));
    };
    // Shown only when this level raises the staff limit over the previous level's.
    if (SAVE_DAT_scr::WORKER_CHEAM_MAX_NUM(L) > SAVE_DAT_scr::WORKER_CHEAM_MAX_NUM(L - 1))
        cell(Load_Asset::Get_Asset_Sprite("Img/Cafe/UI/WorkerUP.png"), "");
    // Every third level offers a wider café, up to 43: 4, 7, 10 and so on to 43, but not 46. This
    // cell is only a notice that it can be bought; Click_Decidion() grants nothing for it.
    if (L % 3 == 1 && L <= 43)
        cell(Load_Asset::Get_Item_img(ITEM_DATA::ITEM_KND::CAFE_EXTEND_X_01), "<color=red>購入可能</color>");
    // Both amounts are kept in members, because Click_Decidion() pays out exactly what the cells
    // showed. Level 10 gives 10 money items and 500 gems.
    money_num = L;
    cell(Load_Asset::Get_Item_img(ITEM_DATA::ITEM_KND::CAFE_MONEY_1000), base::cformat("×{0}", money_num));
    gem_num = L * 50;
    cell(Load_Asset::Get_Item_img(ITEM_DATA::ITEM_KND::GEM_STONE), base::cformat("×{0}", gem_num));
    const auto n = static_cast<float>(Gift_Itemframe_list.size());
    // Centres the row in the frame at a pitch of 210, which leaves 30 between cells. Three cells
    // land at -210, 0 and 210; two land at -105 and 105.
    for (std::size_t i = 0; i < Gift_Itemframe_list.size(); ++i)
        Gift_Itemframe_list[i]->position = {105.0f + 210.0f * static_cast<float>(i) - 105.0f * n, 0.0f, 0.0f};
    SE_control::Stop_ALL_SE();
    cafe::se(SE_control::SE_KND::CAFE_LVUP);
}

void Cafe_LVup::Click_Decidion() {
    engine::time::scale(1.0f);
    SAVE_DAT_scr::Add_ITEM_NORMAL(ITEM_DATA::ITEM_KND::CAFE_MONEY_1000, money_num);
    // The sum is taken in 64 bits, so a large purse cannot wrap around before the setter receives
    // it. The plates below are added the same way.
    SAVE_DAT_scr::GEM(std::int64_t{SAVE_DAT_scr::GEM()} + gem_num);
    SAVE_DAT_scr::PLATE_NOW(std::int64_t{SAVE_DAT_scr::PLATE_NOW()} + 100);
    if (window) window->set_active(false);
    SAVE_DAT_scr::CAFE_LVUP_FLAG(false);
    GameManager_CAFE::SAVE_flag = true;
    cafe::se(SE_control::SE_KND::BUTTON_06);
}

// Offline-sales report.

void Auto_Sales_window::Show(const std::string& text) {
    set_text(Auto_Sales_text, text);
    if (window) window->set_active(true);
}

void Auto_Sales_window::Click_Auto_Sales_Button() {
    GameManager_CAFE::Click_Auto_Sales_Button();
    if (window) window->set_active(false);
}

// Tutorials.

void Tutorial_panels::update() {
    // Without a manager both panels keep the state they were built in, which is hidden.
    if (!manager) return;
    const auto state = GameManager_CAFE::Cafe_state();
    // Never over another window: the login bonus, the report and the level-up window come first.
    const bool paused = engine::time::scale() < 1e-6f;
    if (Tutorial_main_obj) {
        const bool on = state == GameManager_CAFE::CAFE_STATE::MAIN && manager->main_tutorial_shown && !paused &&
                        SAVE_DAT_scr::TUTORIAL_CAFE_MAIN_flag();
        if (Tutorial_main_obj->active_self() != on) Tutorial_main_obj->set_active(on);
    }
    // Unlike the main panel, this one ignores the pause: the layout editor itself runs at time
    // scale 0, so that test would keep the panel hidden for good.
    if (Tutorial_layout_obj) {
        const bool on = state == GameManager_CAFE::CAFE_STATE::LAYOUT && manager->layout_tutorial_shown &&
                        SAVE_DAT_scr::TUTORIAL_CAFE_LAYOUT_flag();
        if (Tutorial_layout_obj->active_self() != on) Tutorial_layout_obj->set_active(on);
    }
}

// Home menus.

}  // namespace cafe::ui_scene
