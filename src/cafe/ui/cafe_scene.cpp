#include "cafe/ui/cafe_scene.h"

#include "base/text_format.h"
#include "cafe/sim/cafe_data.h"
#include "cafe/sim/manager.h"
#include "record/store.h"
#include "shell/bgm_control.h"
#include "shell/scene_load.h"
#include "shell/se_control.h"

namespace cafe::ui_scene {

void Top_bar::start() {
    if (!SceneChanger::Load_failed_flag) BGM_control::Start_BGM(BGM_control::BGM_KND::CAFE_MAIN);
}

void Top_bar::update() {
    if (!SAVE_DAT_scr::SAVE_DAT) return;
    auto set = [](engine::Ref<engine::Text>& t, std::string s) {
        if (t && t->text() != s) t->text(std::move(s));
    };
    set(LV_text, base::cformat("{0:D3}LV", SAVE_DAT_scr::CAFE_LV()));
    set(EXP_text, base::cformat("EXP:{0}", SAVE_DAT_scr::CAFE_EXP()));
    set(Money_text, base::thousands(SAVE_DAT_scr::CAFE_MONEY()));
    set(Gem_text, base::thousands(SAVE_DAT_scr::GEM()));
    set(Stock_text, base::cformat("DISH:{0}", SAVE_DAT_scr::CATERING_NUM()));
    set(Plate_text, base::cformat("PLATE:{0}/{1}", SAVE_DAT_scr::PLATE_NOW(), SAVE_DAT_scr::PLATE_MAX()));
}

void Home_menus::Open_Notice() {
    if (!notices) return;
    if (GameManager_CAFE::Cafe_state() != GameManager_CAFE::CAFE_STATE::MAIN) return;
    GameManager_CAFE::Cafe_state(GameManager_CAFE::CAFE_STATE::NOTICE);
    if (side_menu && side_menu->R_menu_app_flag) side_menu->App_R_menu(false);
    notices->object().set_active(true);
    notices->End_Calc = [] { GameManager_CAFE::Cafe_state(GameManager_CAFE::CAFE_STATE::MAIN); };
    notices->SetUp();
    SE_control::Start_SE(SE_control::SE_KND::SELECT_01, -1.0f, 1.0f);
}

void Home_menus::update() {
    if (Excla_Notice && SAVE_DAT_scr::SAVE_DAT) {
        const bool on = SAVE_DAT_scr::get_New_Flag(SAVE_DAT_scr::NEW_FLAG::NOTICE);
        if (Excla_Notice->active_self() != on) Excla_Notice->set_active(on);
    }
}

}  // namespace cafe::ui_scene
