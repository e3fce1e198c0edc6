// The battle scene's interface: the top bar, the portraits, the action panel, the phase banner and the result
// window; and the handlers of their buttons.
#include <algorithm>

#include "base/log.h"

#include "base/numbers.h"
#include "base/text_format.h"
#include "battle/core/debug_log.h"
#include "battle/ui/battle_captions.h"
#include "battle/ui/battle_hooks.h"
#include "battle/ui/battle_scene.h"
#include "battle/ui/battle_stage.h"
#include "battle/ui/result_rules.h"
#include "catalog/spells/spell_records.h"
#include "catalog/units/unit_catalog.h"
#include "engine/scene/time.h"
#include "engine/widgets/button.h"
#include "record/common/game_define.h"
#include "record/settings.h"
#include "record/store.h"
#include "shell/bgm_control.h"
#include "shell/scene_frame.h"
#include "shell/scene_load.h"
#include "shell/se_control.h"
#include "ui/build.h"

namespace battle_ui {

namespace {

std::string unit_name(const Unit& u) {
    if (!u.unit_state->custom_name.empty()) return u.unit_state->custom_name;
    return CHAR_DATA_battle::Out_Unit_base_dat(u.char_app_knd()).root_name_jp;
}

using FRAME = GAME_define::SPELL_FRAME;
using PH = GameManager_BATTLE::BATTLE_PHASE;
using STEP = GameManager_BATTLE::SEL_F_UNIT_STEP;

constexpr FRAME PANEL_SLOTS[] = {FRAME::N_ATTACK,      FRAME::FREE_SPELL_01, FRAME::FREE_SPELL_02,
                                 FRAME::FREE_SPELL_03, FRAME::FREE_SPELL_04, FRAME::None};

std::string spell_label(const Unit& u, FRAME slot) {
    if (slot == FRAME::None) return TEXT_out_dat::text(TEXT_out_dat::TEXT_B_ACTION_BUTTON::STANBY);
    const auto s = u.spell_in(slot);
    const auto& rec = Spell_State::Out_spell_state(s);
    const std::string name = rec.name.value_or("");
    if (slot == FRAME::N_ATTACK)
        return name.empty() ? TEXT_out_dat::text(TEXT_out_dat::TEXT_B_ACTION_BUTTON::ATTACK) : name;
    if (s == Spell_State::SPELL_KND::None || name.empty()) return "";
    // The cost reads red when the unit cannot pay it; a spell with a charge shows its turns.
    const std::int32_t cost = u.NEED_MP(slot);
    const std::int32_t charge = base::limit(rec.charge_time + u.SPELL_SPD(s), 0, 99);
    std::string top = base::cformat(cost > u.st.MP ? "<color=#ef6555>MP:{0}</color>" : "MP:{0}", cost);
    if (charge >= 1) top += base::cformat(" <color=#58a8ee>詠唱{0:D2}</color>", charge);
    return base::cformat("<size=22>{0}</size>\n{1}", top, name);
}

}  // namespace

void BattleStage::build_interface(engine::Object& root) {
    TEXT_out_dat::fill();
    Menu_Active_flag = false;
    // The buttons over the field; hidden while a talk plays.
    auto& bar = ui::group(1600, 900).named("Button_Canvas").stretch().mount(root);
    Button_Canvas = engine::Ref<engine::Object>(&bar);
    // Top bar: turn counter in the middle, auto battle and speed on the right.
    ui::panel({.width = 260, .height = 88, .fill = theme::panel, .padding = 8},
              ui::row({.gap = 16}, ui::label(theme::small, "TURN"),
                      ui::label(theme::title, "01").into(Turn_text, "Turn_text")))
        .named("Turn_obj")
        .anchor({0.5f, 1.0f}, {0.0f, -56.0f})
        .mount(bar);
    ui::button("メニュー", theme::quiet, {.width = 160})
        .on_tap("Click_Menu_Button", [this] { Click_Menu_Button(); })
        .anchor({0.5f, 1.0f}, {-315.0f, -48.0f})
        .mount(bar);
    ui::row({.gap = 16},
            ui::button("自動戦闘", theme::quiet, {.width = 180})
                .on_tap("Click_Auto", [this] { Click_Auto(); })
                .with([this](engine::Object& o) {
                    Auto_text = engine::Ref<engine::Text>(o.get_in_children<engine::Text>(true));
                }),
            ui::button("×1", theme::quiet, {.width = 100})
                .on_tap("Click_Speed", [this] { Click_Speed(); })
                .with([this](engine::Object& o) {
                    Speed_text = engine::Ref<engine::Text>(o.get_in_children<engine::Text>(true));
                }))
        .anchor({0.5f, 1.0f}, {310.0f, -48.0f})
        .mount(bar);
    // The version mark in the corner.
    ui::label(theme::small,
              base::cformat("Android.{0}", record::settings().app_version) +
                  (GAME_define::DEBUG_FLAG ? "<color=red>DebugMode</color>" : ""),
              {.width = 360, .align = engine::render::HorizontalAlign::Right})
        .named("Version_text")
        .anchor({1.0f, 0.0f}, {-196.0f, 200.0f})
        .mount(bar);
    ui::label(theme::body, "", {.width = 700, .height = 40})
        .into(Hint_text, "Hint_text")
        .anchor({0.5f, 1.0f}, {0.0f, -136.0f})
        .mount(bar);

    build_portraits(bar);
    build_debug_text(bar);

    // The action panel along the bottom.
    std::vector<ui::Element> buttons;
    action_buttons.clear();
    action_buttons.resize(std::size(PANEL_SLOTS));
    for (std::size_t i = 0; i < std::size(PANEL_SLOTS); ++i) {
        action_buttons[i].slot = PANEL_SLOTS[i];
        const auto& look = PANEL_SLOTS[i] == FRAME::N_ATTACK ? theme::info
                           : PANEL_SLOTS[i] == FRAME::None   ? theme::quiet
                                                             : theme::primary;
        buttons.push_back(ui::button("", look, {.width = 196, .height = 128})
                              .on_tap(base::cformat("Click_Action_{0}", i), [this, i] { Click_Action(i); })
                              .with([this, i](engine::Object& o) {
                                  action_buttons[i].obj = engine::Ref<engine::Object>(&o);
                                  action_buttons[i].text =
                                      engine::Ref<engine::Text>(o.get_in_children<engine::Text>(true));
                                  action_buttons[i].button = engine::Ref<engine::Button>(o.get<engine::Button>());
                              }));
    }
    buttons.push_back(ui::button("", theme::danger, {.width = 196, .height = 128})
                          .on_tap("Push_BOM_FLASH_Button", [this] { Push_BOM_FLASH_Button(); })
                          .into(Bom_Flash_Button, "Push_BOM_FLASH_Button")
                          .with([this](engine::Object& o) {
                              Bom_Flash_text = engine::Ref<engine::Text>(o.get_in_children<engine::Text>(true));
                          }));
    ui::panel(
        {.width = 1568, .height = 168, .fill = theme::panel, .padding = 16},
        ui::group(
            1536, 136, ui::row_of({.gap = 16}, std::move(buttons)).named("Action_buttons"),
            ui::row({.gap = 24},
                    ui::label(theme::heading, "", {.width = 700, .height = 64}).into(Decision_text, "Decision_text"),
                    ui::button(TEXT_out_dat::text(TEXT_out_dat::TEXT_B_ACTION_BUTTON::RETURN), theme::quiet,
                               {.width = 240, .height = 96})
                        .on_tap("Click_Return", [this] { Click_Return(); }),
                    ui::button(TEXT_out_dat::text(TEXT_out_dat::TEXT_B_ACTION_BUTTON::ATTACK_RANGE), theme::danger,
                               {.width = 320, .height = 96})
                        .on_tap("Click_Decision", [this] { Click_Decision(); })
                        .with([this](engine::Object& o) {
                            Decision_label = engine::Ref<engine::Text>(o.get_in_children<engine::Text>(true));
                        }))
                .into(Decision_row, "Decision_row")
                .hidden()))
        .into(Action_panel, "Action_panel")
        .anchor({0.5f, 0.0f}, {0.0f, 100.0f})
        .hidden()
        .mount(root);
    build_bomb_window(root);

    ui::panel({.width = 640, .height = 128, .fill = theme::well, .padding = 16, .blocks = false},
              ui::label(theme::title, "").into(Phase_text, "Phase_text"))
        .into(Phase_banner, "Phase_obj")
        .with([this](engine::Object& o) { phase_banner = engine::Ref<Phase_img>(&o.add<Phase_img>()); })
        .at(0, 300)
        .hidden()
        .mount(root);
    if (phase_banner) phase_banner->label = Phase_text;
    // The turn counter's two digits, tens first.
    engine::Ref<engine::Text> ones, tens;
    ui::panel({.width = 260, .height = 140, .fill = theme::well, .padding = 16, .blocks = false},
              ui::row({.gap = 8}, ui::label(theme::title, "0").into(tens, "Turn_num_10"),
                      ui::label(theme::title, "0").into(ones, "Turn_num_1")))
        .with([this](engine::Object& o) { turn_eff = engine::Ref<Turn_Eff>(&o.add<Turn_Eff>()); })
        .named("Turn_Eff")
        .at(0, 120)
        .hidden()
        .mount(root);
    if (turn_eff) turn_eff->turn_num = {ones, tens};

    // The bomb cut-in: a band across the screen with the bomb's name fading in and out.
    ui::panel({.width = 1600, .height = 200, .fill = theme::ink, .padding = 16, .blocks = false},
              ui::label(theme::title, "", {.width = 1200, .height = 96}).into(Bom_name_text, "Bom_name_text"))
        .into(Bom_cut_in, "Bom_cut_in")
        .at(0, 60)
        .hidden()
        .mount(root);
    // The full-screen flash over everything but the windows.
    ui::group(1600, 900)
        .with([this](engine::Object& o) { Flash_img = engine::Ref<engine::Image>(&o.add<engine::Image>()); })
        .named("Flash_img")
        .stretch()
        .hidden()
        .mount(root);

    build_result(root);
    // The menu, and the auto-lap banner whose stop control stays reachable over the result.
    build_menu(root);
    // The dialogue player over the field, before the battle and after a victory.
    talk = engine::Ref<Talk_main>(&story::build_talk_player(root));
    if (Status_window_element) Status_window_element().mount(root);
}

void BattleStage::show_canvas_buttons(bool shown) {
    if (Button_Canvas) Button_Canvas->set_active(shown);
    // A stage played by the AI alone has no auto switch.
    if (battle && battle->stage().ALL_AI_flag)
        if (auto* a = Button_Canvas ? Button_Canvas->find("row/Click_Auto") : nullptr) a->set_active(false);
}

void BattleStage::show_action_panel(bool shown) {
    panel_shown = shown;
    if (!shown) panel_unit = nullptr;
    if (Action_panel) Action_panel->set_active(shown);
    redraw_panel();
}

void BattleStage::redraw_panel() {
    if (!battle || !Action_panel) return;
    Unit* u = panel_unit;
    const bool aiming = battle->Sel_F_unit_step == STEP::SPELL_RANGE;
    for (auto& b : action_buttons) {
        if (!b.obj) continue;
        const std::string label = u ? spell_label(*u, b.slot) : "";
        // An empty slot stays in its place, dark and without text.
        b.obj->set_active(!aiming && u);
        if (b.text) b.text->text(label);
        const bool affordable = !u || b.slot == FRAME::None || b.slot == FRAME::N_ATTACK ||
                                (!label.empty() && u->NEED_MP(b.slot) <= u->st.MP);
        if (b.button) b.button->interactable = affordable && battle->Battle_Unit_Can_Attack_flag();
        if (b.slot == FRAME::None && b.button) b.button->interactable = true;
    }
    if (Decision_row) Decision_row->set_active(aiming);
    const bool stand_by = u && u->Action_knd == Unit::UNIT_ACTION_KND::STANBY;
    // Sealed while the action has nothing to act on.
    if (Decision_label)
        if (auto* b =
                Decision_label->object().parent() ? Decision_label->object().parent()->get<engine::Button>() : nullptr)
            b->interactable = u && can_use_spell(*u);
    if (Decision_label)
        Decision_label->text(stand_by ? TEXT_out_dat::text(TEXT_out_dat::TEXT_B_ACTION_BUTTON::DONE_STANBY)
                                      : TEXT_out_dat::text(TEXT_out_dat::TEXT_B_ACTION_BUTTON::ATTACK_RANGE));
    if (Decision_text && u && aiming) {
        const auto& rec = Spell_State::Out_spell_state(u->Sel_Spell());
        Decision_text->text(stand_by ? "移動先を選んでください"
                            : can_use_spell(*u)
                                ? "<color=#f5b843>" + rec.name.value_or("") + "</color>：狙うマスを選んでください"
                                : "<color=#ef6555>対象がいません</color>");
    }
    redraw_bombs();
}

void BattleStage::build_debug_text(engine::Object& root) {
    if (!GAME_define::DEBUG_FLAG) return;
    // A new overlay starts a new phase log; the AI log carries over.
    Debug_text_BATTLE::Phase_log_list().clear();
    const ui::LabelOptions box{.width = 520, .align = engine::render::HorizontalAlign::Left};
    ui::column({.gap = 8}, ui::label(theme::small, "", box).into(Phase_log_text, "Phase_log_text"),
               ui::label(theme::small, "", box).into(AI_text, "AI_text"),
               ui::label(theme::small, "", box).into(battle_text, "battle_text"))
        .into(Debug_text_obj, "Debug_text_BATTLE")
        .anchor({0.0f, 1.0f}, {300.0f, -260.0f})
        .mount(root);
}

void BattleStage::sync_debug_text() {
    if (!Debug_text_obj || !Debug_text_obj->active_in_hierarchy()) return;
    const float dt = engine::time::delta();
    if (Phase_log_text)
        Phase_log_text->text(Debug_text_BATTLE::Calc_LOG_list(Debug_text_BATTLE::Phase_log_list(), dt, true));
    if (AI_text) AI_text->text(Debug_text_BATTLE::Calc_LOG_list(Debug_text_BATTLE::AI_log_list(), dt, false));
    if (battle_text) battle_text->text("");
}

void BattleStage::sync_hud() {
    if (Turn_text) Turn_text->text(base::cformat("{0:D2}", std::max(shown_turn, battle->Turn_now_num)));
    if (Auto_text)
        Auto_text->text(BATTLE_DATA::Auto_battle_button_flag ? "自動戦闘 <color=#ef6555>ＯＮ</color>" : "自動戦闘");
    if (Speed_text) {
        const auto sp = SAVE_DAT_scr::BATTLE_SPEED();
        Speed_text->text(sp == 20 ? "×2" : sp == 15 ? "×1.5" : sp == 10 ? "×1" : base::cformat("×{0}", sp));
    }
    if (Hint_text) {
        const Unit* now = battle->Now_Battle_unit();
        std::string hint;
        if (now && battle->Battle_Phase != PH::TITLE && battle->Battle_Phase != PH::TALK && !battle->finished()) {
            hint = now->Enemy_flag() ? "<color=#ef6555>てき</color>のターン：" + unit_name(*now)
                                     : "<color=#58a8ee>みかた</color>のターン：" + unit_name(*now);
        }
        Hint_text->text(hint);
    }
    sync_portraits();
    sync_debug_text();
}

// --- Handlers ---

void BattleStage::Click_Cell(int x, int y) {
    if (!battle || result_shown) return;
    battle->click_cell({x, y});
    if (panel_unit && battle->Sel_F_unit_step == STEP::SPELL_RANGE) {
        battle->Reset_Expect_HPMP();
        for (Unit* t : battle->Spell_hit_list(*panel_unit, panel_unit->Sel_Spell(), panel_unit->Attack_Grid_XY))
            battle->Set_Expect_HP(t);
    }
    redraw_panel();
}

void BattleStage::Click_Action(std::size_t index) {
    Unit* u = panel_unit;
    if (!battle || !u || index >= action_buttons.size() || battle->Battle_Phase != PH::UNIT_MAIN) return;
    const FRAME slot = action_buttons[index].slot;
    if (u->Action_knd == Unit::UNIT_ACTION_KND::CHARGE) return;
    if (slot != FRAME::None && u->spell_in(slot) == Spell_State::SPELL_KND::None) return;
    SE_control::Start_SE(SE_control::SE_KND::BUTTON_02, -1.0f, 1.0f);
    if (slot == FRAME::None) {
        // Stand-by is confirmed on the decision button like any action ("待機決定").
        battle->Change_Sel_F_Unit_Step(STEP::SPELL_RANGE);
        u->Change_Action_Knd(Unit::UNIT_ACTION_KND::STANBY);
        u->Set_Action_text("待機", 1.5f, 1);
        battle->Refresh_ALL_Grid_Event();
        redraw_panel();
        return;
    }
    if (u->NEED_MP(slot) > u->st.MP) return;
    u->Sel_spell_num = slot;
    const auto s = u->spell_in(slot);
    const bool instant = Spell_State::Out_spell_state(s).charge_time + u->SPELL_SPD(s) < 1;
    u->Change_Action_Knd(instant ? Unit::UNIT_ACTION_KND::SPELL : Unit::UNIT_ACTION_KND::CHARGE);
    u->Ini_Unit_Attack_Target({1, 0.3f, 0.3f, 1});
    battle->Change_Sel_F_Unit_Step(STEP::SPELL_RANGE);
    battle->Refresh_ALL_Grid_Event();
    battle->Reset_Expect_HPMP();
    for (Unit* t : battle->Spell_hit_list(*u, s, u->Attack_Grid_XY)) battle->Set_Expect_HP(t);
    battle->Set_Expect_MP();
    redraw_panel();
}

void BattleStage::Click_Decision() {
    Unit* u = panel_unit;
    if (!battle || !u || battle->Sel_F_unit_step != STEP::SPELL_RANGE) return;
    SE_control::Start_SE(SE_control::SE_KND::BUTTON_02, -1.0f, 1.0f);
    if (!can_use_spell(*u)) return;
    battle->Reset_Expect_HPMP();
    battle->Change_Sel_F_Unit_Step(STEP::MOVE_AND_ACTION);
    show_action_panel(false);
    battle->Set_Move_Phase();
}

void BattleStage::Click_Return() {
    Unit* u = panel_unit;
    if (!battle || !u) return;
    battle->Reset_Attack(*u);
    battle->Refresh_ALL_Grid_Event();
    redraw_panel();
}

void BattleStage::Click_Auto() {
    BATTLE_DATA::Auto_battle_button_flag = !BATTLE_DATA::Auto_battle_button_flag;
    // Stored now; the next save writes it.
    SAVE_DAT_scr::AUTO_BATTLE_FLAG(BATTLE_DATA::Auto_battle_button_flag);
    SE_control::Start_SE(SE_control::SE_KND::BUTTON_06, -1.0f, 1.0f);
    // An unconfirmed choice is given back before the AI takes the unit.
    if (BATTLE_DATA::Auto_battle_button_flag && panel_unit && battle && battle->Sel_F_unit_step == STEP::SPELL_RANGE)
        battle->Reset_Attack(*panel_unit);
    if (BATTLE_DATA::Auto_battle_button_flag) show_action_panel(false);
}

void BattleStage::Click_Speed() {
    if (!battle) return;
    const auto now = SAVE_DAT_scr::BATTLE_SPEED();
    SAVE_DAT_scr::BATTLE_SPEED(now == 10 ? 15 : now == 15 ? 20 : 10);
    // A player's own main phase runs at x1; the new speed applies from the next automatic phase.
    if (battle->Battle_Phase != PH::UNIT_MAIN) BATTLE_DATA::Set_Battle_Speed();
    SE_control::Start_SE(SE_control::SE_KND::SELECT_01, -1.0f, 1.0f);
}

void BattleStage::start_talk(const std::string& script) {
    // A missing or malformed script is logged by the player and the battle goes on at once.
    if (talk) talk->Play(script);
}

void build_battle_scene_with(engine::Scene& scene,
                             const std::function<std::unique_ptr<GameManager_BATTLE>(BattleView*)>& make) {
    auto& root = shell::ui_root(scene);
    auto& stage = root.add<BattleStage>();
    try {
        stage.adopt_battle(make(&stage));
    } catch (const std::exception& e) {
        base::log::errorf("battle cannot start: {}", e.what());
    }
    if (stage.battle) {
        stage.build_field(scene);
        stage.build_interface(root);
    }
    shell::add_scene_frame(scene);
}

void build_battle_scene(engine::Scene& scene) {
    build_battle_scene_with(scene, BattleStage::story_battle);
}

}  // namespace battle_ui
