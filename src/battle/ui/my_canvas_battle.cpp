#include "battle/ui/my_canvas_battle.h"

#include <algorithm>

#include "base/text_format.h"
#include "battle/core/battle_data.h"
#include "battle/ui/action_panel.h"
#include "battle/ui/battle_captions.h"
#include "catalog/spells/spell_records.h"
#include "engine/scene/time.h"
#include "record/settings.h"
#include "record/store.h"
#include "shell/ad_stand_in.h"
#include "shell/se_control.h"

namespace battle_ui {

namespace {

using PH = GameManager_BATTLE::BATTLE_PHASE;
using STEP = GameManager_BATTLE::SEL_F_UNIT_STEP;
using ACT = Unit::UNIT_ACTION_KND;
using SE = SE_control::SE_KND;

}  // namespace

Unit* My_Canvas_battle::chooser() const {
    return battle && battle->Battle_Phase == PH::UNIT_MAIN && panel ? panel->unit() : nullptr;
}

bool My_Canvas_battle::Check_Hit_Spell(const GameManager_BATTLE& b) {
    const Unit* u = b.Now_Battle_unit();
    // Stand-by always has something to act on.
    return u && (u->Action_knd == ACT::STANBY || b.Check_Hit_Spell(*u));
}

void My_Canvas_battle::awake() {
    Button_Canvas = SERI_Button_Canvas;
    if (Button_Canvas) Button_Canvas->set_active(true);
}

void My_Canvas_battle::start() {
    Reset_flag = true;
    if (text_BOM) text_BOM->text(TEXT_out_dat::text(TEXT_out_dat::TEXT_B_ACTION_BUTTON::BOM));
    if (text_FLASH) text_FLASH->text(TEXT_out_dat::text(TEXT_out_dat::TEXT_B_ACTION_BUTTON::FLASH));
    if (text_Decition_Button)
        text_Decition_Button->text(TEXT_out_dat::text(TEXT_out_dat::TEXT_B_ACTION_BUTTON::DECITION));
    if (text_Return_Button) text_Return_Button->text(TEXT_out_dat::text(TEXT_out_dat::TEXT_B_ACTION_BUTTON::RETURN));
}

void My_Canvas_battle::update() {
    if (!battle) return;
    if (Reset_flag) {
        Reset_Button();
        Reset_flag = false;
    }
    // The decision may confirm: a charge, a spell that needs no target, a flash bomb, or an aim that reaches someone.
    Can_Use_Spell_flag = false;
    Unit* u = battle->Now_Battle_unit();
    if (battle->Battle_Phase == PH::UNIT_MAIN && battle->Sel_F_unit_step == STEP::SPELL_RANGE && u) {
        const auto& rec = Spell_State::Out_spell_state(u->Sel_Spell());
        Can_Use_Spell_flag =
            rec.charge_time > 0 || Check_Hit_Spell(*battle) || rec.None_Target_flag || u->Action_knd == ACT::FLASH;
    }
    if (Decision_Seal_img) Decision_Seal_img->set_active(!Can_Use_Spell_flag);
    if (Decision_Seal_text && !Can_Use_Spell_flag) Decision_Seal_text->text("対象がいません");
    if (Hint_text && u && Decision_row && Decision_row->active_self()) {
        const auto& rec = Spell_State::Out_spell_state(u->Sel_Spell());
        Hint_text->text(u->Action_knd == ACT::STANBY ? "移動先を選んでください"
                        : Can_Use_Spell_flag
                            ? "<color=#f5b843>" + rec.name.value_or("") + "</color>：狙うマスを選んでください"
                            : "<color=#ef6555>" + rec.name.value_or("") + "</color>：届く相手がいません");
    }
    sync_auto_lap();
}

void My_Canvas_battle::Reset_Button() {
    if (!battle) return;
    const Unit* u = battle->Now_Battle_unit();
    const bool choosing =
        battle->Battle_Phase == PH::UNIT_MAIN && !BATTLE_DATA::Auto_battle_flag && u && !u->Enemy_flag();
    auto show = [this](bool shown) {
        if (Decision_row) Decision_row->set_active(shown);
    };
    if (!choosing || battle->Sel_F_unit_step == STEP::MOVE_AND_ACTION) {
        show(false);
    } else if (battle->Sel_F_unit_step == STEP::SPELL_RANGE) {
        show(true);
        if (text_Decition_Button)
            text_Decition_Button->text(TEXT_out_dat::text(u->Action_knd == ACT::STANBY
                                                              ? TEXT_out_dat::TEXT_B_ACTION_BUTTON::DONE_STANBY
                                                              : TEXT_out_dat::TEXT_B_ACTION_BUTTON::ATTACK_RANGE));
    }
    // The auto switch shows in every phase, except on a stage that the AI plays alone.
    if (Auto_Battle_Button) Auto_Battle_Button->set_active(!battle->stage().ALL_AI_flag);
    if (Auto_Battle_text)
        Auto_Battle_text->text(BATTLE_DATA::Auto_battle_button_flag ? "自動戦闘\nＯＮ" : "自動戦闘\nＯＦＦ");
    if (Auto_Battle_Button) ui::set_switch(*Auto_Battle_Button, BATTLE_DATA::Auto_battle_button_flag);
}

void My_Canvas_battle::OnClick_Button(const engine::Object& button) {
    if (battle && battle->Battle_Phase == PH::UNIT_MAIN) {
        if (button.name == "DECISION_BUTTON") {
            if (battle->Sel_F_unit_step == STEP::SPELL_RANGE) {
                if (Can_Use_Spell_flag) {
                    battle->Reset_Expect_HPMP();
                    Go_Move_Phase();
                }
            } else if (battle->Sel_F_unit_step == STEP::MOVE_AND_ACTION && !battle->Battle_Unit_Can_Attack_flag()) {
                Go_Move_Phase();
            }
            SE_control::Start_SE(SE::BUTTON_02);
        } else if (button.name == "RETURN_BUTTON") {
            if (battle->Sel_F_unit_step == STEP::SPELL_RANGE) {
                if (panel) panel->Reset_Attack();
                Action_Button_Base::Set_RefreshFlag_App(true);
                battle->Change_Sel_F_Unit_Step(STEP::MOVE_AND_ACTION);
                battle->Refresh_ALL_Grid_Event();
            }
            SE_control::Start_SE(SE::CANCEL_01);
        }
    }
    Reset_Button();
}

void My_Canvas_battle::Go_Move_Phase() {
    battle->Change_Sel_F_Unit_Step(STEP::None);
    battle->Refresh_ALL_Grid_Event();
    Reset_Button();
    battle->Set_Move_Phase();
}

void My_Canvas_battle::Push_Auto_Button() {
    BATTLE_DATA::Auto_battle_button_flag = !BATTLE_DATA::Auto_battle_button_flag;
    // Stored now; the next save writes it.
    SAVE_DAT_scr::AUTO_BATTLE_FLAG(BATTLE_DATA::Auto_battle_button_flag);
    Reset_Button();
    SE_control::Start_SE(SE::BUTTON_06);
}

void My_Canvas_battle::sync_auto_lap() {
    // The advertising banner runs with auto lap, once the service is ready, and goes with it.
    auto& ads = shell::ad_service();
    if (BATTLE_DATA::Auto_Lap_flag && ads.initialized() && !ads.banner_visible()) {
        ads.show_banner(record::settings().ad_banner_placement);
        banner_shown_ = true;
    } else if (!BATTLE_DATA::Auto_Lap_flag && banner_shown_) {
        ads.hide_banner();
        banner_shown_ = false;
    }
    if (!Auto_Lap_window) return;
    if (!BATTLE_DATA::Auto_Lap_flag) {
        Auto_Lap_window->set_active(false);
        return;
    }
    Auto_Lap_window->set_active(true);
    if (Auto_Lap_text)
        Auto_Lap_text->text(base::cformat("オート周回中...\n[残りスタミナ：{0}/{1}]", SAVE_DAT_scr::NOW_STAMINA(),
                                          SAVE_DAT_scr::MAX_STAMINA()));
    // Held for a second, the control ends auto lap; let go earlier, the gauge empties.
    if (Auto_Lap_Push_flag) {
        Auto_Lap_Push_cnt += engine::time::delta();
        if (Auto_Lap_Fill_img) Auto_Lap_Fill_img->fill.amount = std::min(Auto_Lap_Push_cnt, 1.0f);
        if (Auto_Lap_Push_cnt >= 1.0f) {
            Auto_Lap_Push_flag = false;
            BATTLE_DATA::End_Auto_Lap();
        }
    } else {
        Auto_Lap_Push_cnt = 0.0f;
        if (Auto_Lap_Fill_img) Auto_Lap_Fill_img->fill.amount = 0.0f;
    }
}

void My_Canvas_battle::on_destroy() {
    if (banner_shown_) shell::ad_service().hide_banner();
}

}  // namespace battle_ui
