// The battle menu: give up, stage information (enemies and missions), the friends' plans, sound volumes and auto
// lap; and the auto-lap banner with its hold-to-stop control.
#include <algorithm>

#include "base/text_format.h"
#include "battle/ui/battle_hooks.h"
#include "battle/ui/battle_menu_pages.h"
#include "battle/ui/battle_stage.h"
#include "catalog/items/item_catalog.h"
#include "catalog/spells/spell_records.h"
#include "catalog/stages/stage_missions.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/unit_labels.h"
#include "engine/scene/time.h"
#include "record/settings.h"
#include "record/store.h"
#include "shell/ad_stand_in.h"
#include "shell/bgm_control.h"
#include "shell/load_asset.h"
#include "shell/se_control.h"
#include "story/tree/story_tree.h"
#include "ui/build.h"

namespace battle_ui {

namespace {

using SE = SE_control::SE_KND;

// Each entry has to be the exact name of a ROLE_KND member, because build_menu parses it and uses
// the result without a test. The order is also the order in the role chooser, whose rows take
// three, three and the remaining two.
constexpr const char* ROLES[] = {"ATTACKER", "SHOOTER", "COMMANDER", "BLOCKER",
                                 "HEALER",   "BUFFER",  "DEBUFFER",  "GRAPPLER"};

}  // namespace

// Without the Mission_row_element hook the column is empty and the three refs stay null, which
// set_up_mission_rows skips.
ui::Element mission_rows(std::vector<engine::Ref<engine::Object>>& rows, float width) {
    constexpr std::size_t ROWS = 3;
    // The size is fixed before references to the slots are handed out. Resizing the list before
    // the rows are mounted would leave those references dangling.
    rows.assign(ROWS, {});
    std::vector<ui::Element> made;
    if (Mission_row_element)
        for (std::size_t i = 0; i < ROWS; ++i)
            made.push_back(Mission_row_element(width, 56.0f).into(rows[i], base::cformat("Mission_frame_{0}", i)));
    return ui::column_of({.gap = 4}, std::move(made));
}

void set_up_mission_rows(std::vector<engine::Ref<engine::Object>>& rows, const std::vector<bool>& cleared_now) {
    // With no current stage, or no missions listed for the chosen difficulty, the count stays 0
    // and all rows are hidden.
    const auto stage = STORY_DAT::Out_Now_STAGE();
    std::size_t count = 0;
    if (stage)
        if (auto it = stage->Mission_dat.find(STORY_DAT::Sel_Diff_knd); it != stage->Mission_dat.end())
            count = it->second.size();
    // With two missions and three rows, rows 0 and 1 are set up and row 2 is hidden. With five
    // missions only the first three have a row.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i]) continue;
        rows[i]->set_active(i < count);
        // A cleared_now shorter than the mission list is allowed: the missions past its end count
        // as not cleared just now.
        if (i < count && Set_up_mission_row)
            Set_up_mission_row(*rows[i], static_cast<std::int32_t>(i), i < cleared_now.size() && cleared_now[i]);
    }
}

// Compares addresses, not targets, so the argument has to be one of the five members itself. A
// copy of a ref would match none of them, and every page would be hidden.
void BattleStage::show_menu_page(engine::Ref<engine::Object>& page) {
    for (auto* p : {&Menu_Frame, &GiveUp_Frame, &Stage_Info_Frame, &Plan_Frame, &Config_Frame})
        if (*p) (*p)->set_active(p == &page);
}

void BattleStage::Click_Menu_Button() {
    // Once the result is shown the menu no longer opens, so a battle that is over cannot be given
    // up.
    if (!battle || result_shown) return;
    Action_Button_Base::Menu_Active_flag = true;
    // The turn number is read when the menu opens and is not refreshed while it stays open.
    if (Menu_Turn_text) Menu_Turn_text->text(base::cformat("{0}ターン目", battle->Turn_now_num));
    if (Menu_Window) Menu_Window->set_active(true);
    show_menu_page(Menu_Frame);
    SE_control::Start_SE(SE::BUTTON_04);
}

// Clears the flag that Click_Menu_Button set. Closing the window in another way has to deal with
// that flag too.
void BattleStage::Click_Menu_Cancel_Button() {
    Action_Button_Base::Menu_Active_flag = false;
    if (Menu_Window) Menu_Window->set_active(false);
    SE_control::Start_SE(SE::CANCEL_03);
}

void BattleStage::Click_GiveUP_Button() {
    show_menu_page(GiveUp_Frame);
    SE_control::Start_SE(SE::BUTTON_05);
}

// Without a battle it returns at once, leaving the menu open and its flag set. Otherwise the
// battle is told first, then the menu is closed and the action panel hidden.
void BattleStage::Click_GiveUP_YES() {
    if (!battle) return;
    // A defeat with no retry in place and no missions afterwards.
    battle->give_up();
    Action_Button_Base::Menu_Active_flag = false;
    if (Menu_Window) Menu_Window->set_active(false);
    show_action_panel(false);
    SE_control::Start_SE(SE::SELECT_03);
}

void BattleStage::Click_GiveUP_NO() {
    show_menu_page(Menu_Frame);
    SE_control::Start_SE(SE::CANCEL_03);
}

void BattleStage::Click_Stage_info() {
    show_menu_page(Stage_Info_Frame);
    // The page is set up at every visit, so it shows the state of the battle at that moment.
    if (Stage_page) Stage_page->SetUp();
    SE_control::Start_SE(SE::BUTTON_05);
}

void BattleStage::Click_Return_Stage_info() {
    show_menu_page(Menu_Frame);
    SE_control::Start_SE(SE::CANCEL_03);
}

void BattleStage::Click_Plan() {
    show_menu_page(Plan_Frame);
    // Set up at every visit as well, so the list does not keep the state of an earlier turn.
    if (Plan_page) Plan_page->SetUp();
    SE_control::Start_SE(SE::BUTTON_05);
}

void BattleStage::Click_Return_Plan() {
    show_menu_page(Menu_Frame);
    SE_control::Start_SE(SE::CANCEL_03);
}

void BattleStage::Click_Config() {
    show_menu_page(Config_Frame);
    // The saved volumes are the source of what the gauges show, so they are read again on entering
    // the page.
    Reflesh_Gauge();
    SE_control::Start_SE(SE::BUTTON_05);
}

void BattleStage::Click_Return_Config() {
    show_menu_page(Menu_Frame);
    SE_control::Start_SE(SE::CANCEL_03);
}

// Adds val to the saved volume and reads it back. From 0.5 a step of -0.1 saves 0.4 and plays
// BUTTON_03. If the saved value comes back unchanged, no sound plays, which tells the player that
// the step had no effect.
void BattleStage::Push_BGM_Button(float val) {
    const float before = SAVE_DAT_scr::BGM_VAL();
    SAVE_DAT_scr::BGM_VAL(before + val);
    Reflesh_Gauge();
    if (SAVE_DAT_scr::BGM_VAL() != before) SE_control::Start_SE(val > 0 ? SE::BUTTON_02 : SE::BUTTON_03);
    // Runs after the save, since the music has to take up the new volume, and also when the value
    // did not change.
    BGM_control::Reset_BGM_vol();
}

// Works like Push_BGM_Button but has no volume to reset afterwards. The sound is requested after
// the save, not before it.
void BattleStage::Push_SE_Button(float val) {
    const float before = SAVE_DAT_scr::SE_VAL();
    SAVE_DAT_scr::SE_VAL(before + val);
    Reflesh_Gauge();
    if (SAVE_DAT_scr::SE_VAL() != before) SE_control::Start_SE(val > 0 ? SE::BUTTON_02 : SE::BUTTON_03);
}

// Shows the saved values, which run from 0 to 1 for the fill. The text is rounded to a whole
// percent, so the small float error of repeated steps of 0.1 does not show: 0.70000005 is written
// as 70.
void BattleStage::Reflesh_Gauge() {
    if (BGM_gauge) BGM_gauge->fill.amount = SAVE_DAT_scr::BGM_VAL();
    if (SE_gauge) SE_gauge->fill.amount = SAVE_DAT_scr::SE_VAL();
    if (BGM_text) BGM_text->text(base::cformat("{0:F0}％", SAVE_DAT_scr::BGM_VAL() * 100.0f));
    if (SE_text) SE_text->text(base::cformat("{0:F0}％", SAVE_DAT_scr::SE_VAL() * 100.0f));
}

// Closes the menu, undoes a pending choice, starts the laps and hides the action panel, in that
// order. The undo applies only at the SPELL_RANGE step; at other steps the unit is left as it is.
void BattleStage::Click_Auto_Lap_Button() {
    if (Menu_Window) Menu_Window->set_active(false);
    // An unconfirmed choice is given back before the AI takes the unit.
    if (Unit* u = chooser(); u && battle->Sel_F_unit_step == GameManager_BATTLE::SEL_F_UNIT_STEP::SPELL_RANGE)
        battle->Reset_Attack(*u);
    if (panel) panel->Start_Auto_Lap();
    show_action_panel(false);
}

void BattleStage::on_destroy() {}

// Builds the window first, then the role chooser on it, then the page components. The components
// take refs that the mounts have filled, so they cannot move further up. The battle pointer is
// also taken here and is not updated later, so battle has to be set before this call.
void BattleStage::build_menu(engine::Object& root) {
    auto back = [](const char* handler, std::function<void()> f) {
        return ui::button("戻る", theme::quiet, {.width = 240}).on_tap(handler, std::move(f));
    };
    // The buttons are made before the windows and later copied in slices into the rows of the
    // chooser. The slices assume at least six roles.
    std::vector<ui::Element> roles;
    // A role without a display name is shown by its member name. The handlers keep the char
    // pointer itself, which is fine because it points to a string literal that lives as long as
    // the program.
    for (const char* r : ROLES)
        roles.push_back(
            ui::button(CHAR_DATA_battle::ROLE_NAME(*base::enum_parse<CHAR_DATA_battle::ROLE_KND>(r)).value_or(r),
                       theme::quiet, {.width = 220})
                .on_tap(base::cformat("Push_ROLE_{0}", r), [this, r] {
                    // Plan_page is still empty when this handler is made, as it is set at the end
                    // of build_menu. It is therefore read at the tap, not captured.
                    if (Plan_page) Plan_page->Push_ROLE_LIST(r);
                }));
    // Makes one volume row for either kind. The music flag picks the caption and the function
    // called, while the text in what only names the parts, so the two have to agree.
    auto volume = [this](const char* what, engine::Ref<engine::Image>& gauge, engine::Ref<engine::Text>& text,
                         bool music) {
        // A std::string is needed here because two char pointers cannot be joined with +. For
        // "BGM" the names become Push_BGM_down, Push_BGM_up and BGM_text.
        const std::string w = what;
        return ui::row(
            {.gap = 16}, ui::label(theme::body, music ? "BGM" : "SE", {.width = 80}),
            ui::button("－", theme::quiet, {.width = 72})
                .on_tap("Push_" + w + "_down",
                        [this, music] { music ? Push_BGM_Button(-0.1f) : Push_SE_Button(-0.1f); }),
            ui::gauge(320, 24, theme::sky).into(gauge),
            ui::button("＋", theme::quiet, {.width = 72})
                .on_tap("Push_" + w + "_up", [this, music] { music ? Push_BGM_Button(0.1f) : Push_SE_Button(0.1f); }),
            ui::label(theme::body, "", {.width = 120}).into(text, w + "_text"));
    };
    // The five pages share one column with a gap of 0, so that hidden pages add no spacing. Only
    // Menu_Frame starts visible; a new page has to start hidden and be added to the list in
    // show_menu_page.
    ui::modal(
        {.title = "メニュー", .width = 860},
        // One page shows at a time; the window fits it.
        ui::column(
            {.gap = 0},
            ui::column(
                {.gap = 16}, ui::label(theme::heading, "").into(Menu_Turn_text, "Turn_text"),
                ui::button("ステージ情報", theme::primary, {.width = 360})
                    .on_tap("Click_Stage_info", [this] { Click_Stage_info(); }),
                ui::button("作戦", theme::primary, {.width = 360}).on_tap("Click_Plan", [this] { Click_Plan(); }),
                ui::button("サウンド設定", theme::primary, {.width = 360})
                    .on_tap("Click_Config", [this] { Click_Config(); }),
                ui::button("オート周回", theme::info, {.width = 360})
                    .on_tap("Click_Auto_Lap_Button", [this] { Click_Auto_Lap_Button(); }),
                ui::button("リタイア", theme::danger, {.width = 360})
                    .on_tap("Click_GiveUP_Button", [this] { Click_GiveUP_Button(); }),
                ui::button("閉じる", theme::quiet, {.width = 360})
                    .on_tap("Click_Menu_Cancel_Button", [this] { Click_Menu_Cancel_Button(); }))
                .into(Menu_Frame, "Menu_Frame"),
            ui::column(
                {.gap = 32},
                ui::label(theme::heading, "バトルをあきらめますか？\n(ミッションは達成できません)", {.width = 700}),
                ui::row(
                    {.gap = 24},
                    ui::button("いいえ", theme::quiet).on_tap("Click_GiveUP_NO", [this] { Click_GiveUP_NO(); }),
                    ui::button("あきらめる", theme::danger).on_tap("Click_GiveUP_YES", [this] { Click_GiveUP_YES(); })))
                .into(GiveUp_Frame, "GiveUp_Frame")
                .hidden(),
            ui::column({.gap = 16}, ui::label(theme::heading, "", {.width = 760}).into(Stage_Name, "Stage_Name"),
                       ui::scroll(600, 72, ui::column({.gap = 8}).into(Enemy_list_Content, "Enemy_list_Content"))
                           .named("Enemy_list_Scroll"),
                       mission_rows(Mission_frame, 760).named("Mission_frame"),
                       back("Click_Return_Stage_info", [this] { Click_Return_Stage_info(); }))
                .into(Stage_Info_Frame, "Stage_Info_Frame")
                .hidden(),
            ui::column(
                {.gap = 16}, ui::label(theme::heading, "作戦"),
                ui::scroll(760, 80, ui::column({.gap = 8}).into(Unit_list, "Unit_list")).named("Unit_list_Scroll"),
                back("Click_Return_Plan", [this] { Click_Return_Plan(); }))
                .into(Plan_Frame, "Plan_Frame")
                .hidden(),
            ui::column({.gap = 24}, ui::label(theme::heading, "サウンド設定"), volume("BGM", BGM_gauge, BGM_text, true),
                       volume("SE", SE_gauge, SE_text, false),
                       back("Click_Return_Config", [this] { Click_Return_Config(); }))
                .into(Config_Frame, "Config_Frame")
                .hidden()))
        .into(Menu_Window, "Menu_Window")
        .hidden()
        .mount(root);
    // The role chooser opens over the plan page.
    if (Menu_Window)
        ui::modal(
            {.title = "役割を選んでください", .width = 800},
            ui::column({.gap = 16}, ui::row_of({.gap = 16}, std::vector<ui::Element>(roles.begin(), roles.begin() + 3)),
                       ui::row_of({.gap = 16}, std::vector<ui::Element>(roles.begin() + 3, roles.begin() + 6)),
                       ui::row_of({.gap = 16}, std::vector<ui::Element>(roles.begin() + 6, roles.end()))))
            .into(Role_Window, "Role_Window")
            .hidden()
            .mount(*Menu_Window);
    // The two pages' components, on their frames.
    if (Stage_Info_Frame) {
        // Until this component exists, Click_Stage_info can show the frame but skips SetUp.
        auto& page = Stage_Info_Frame->add<Battle_Menu_Stage>();
        page.battle = battle.get();
        page.Stage_Name = Stage_Name;
        page.Mission_frame = Mission_frame;
        page.Enemy_list_Content = Enemy_list_Content;
        // The scroll was kept in no field, so it is found by the name given to it above; the two
        // strings have to stay the same.
        if (auto* scroll = Stage_Info_Frame->find_descendant("Enemy_list_Scroll"))
            page.Enemy_list_Scroll = engine::Ref<engine::Object>(scroll);
        Stage_page = engine::Ref<Battle_Menu_Stage>(&page);
    }
    if (Plan_Frame) {
        // The role chooser has to be mounted by now, since the page takes its ref below.
        auto& page = Plan_Frame->add<Battle_Menu_Plan>();
        page.battle = battle.get();
        page.Role_Window = Role_Window;
        page.Unit_list = Unit_list;
        // From here on the role buttons and Click_Plan reach the page; before this they do nothing
        // with it.
        Plan_page = engine::Ref<Battle_Menu_Plan>(&page);
    }
}

}  // namespace battle_ui
