// The action panel's bombs and charges: the bomb window (bomb and flash bomb, their costs and the flash gauge), the
// charge window of a unit that is charging a spell, and the rule for when the decision button may confirm.
#include <cmath>

#include "base/text_format.h"
#include "battle/ui/battle_captions.h"
#include "battle/ui/battle_stage.h"
#include "catalog/spells/spell_records.h"
#include "catalog/units/unit_catalog.h"
#include "engine/scene/time.h"
#include "shell/se_control.h"
#include "ui/build.h"

namespace battle_ui {

namespace {

using SE = SE_control::SE_KND;
using STEP = GameManager_BATTLE::SEL_F_UNIT_STEP;
using FRAME = GAME_define::SPELL_FRAME;
using ACT = Unit::UNIT_ACTION_KND;

// A spell without a name gives an empty string, so callers can join the result into markup
// directly.
std::string spell_name(Spell_State::SPELL_KND s) {
    return Spell_State::Out_spell_state(s).name.value_or("");
}

}  // namespace

// A target within reach is needed only when none of the exceptions holds: standing by, a spell
// with a charge time, a spell that takes no target, or a flash bomb. An ordinary bomb is not
// excepted by its action kind, so it must hit something unless its record says otherwise. The hit
// test comes last and is skipped once an earlier condition is true.
bool BattleStage::can_use_spell(const Unit& u) const {
    if (!battle) return false;
    const auto& rec = Spell_State::Out_spell_state(u.Sel_Spell());
    return u.Action_knd == ACT::STANBY || rec.charge_time > 0 || rec.None_Target_flag || u.Action_knd == ACT::FLASH ||
           battle->Check_Hit_Spell(u);
}

void BattleStage::build_bomb_window(engine::Object& root) {
    // The labels and the gauge are stored in members while the window is built, and
    // Push_BOM_FLASH_Button fills them each time it opens the window. Until then the texts are
    // empty and the window is hidden.
    ui::modal(
        {.title = "ボム", .width = 900},
        ui::column(
            {.gap = 24},
            ui::row({.gap = 24},
                    ui::column({.gap = 8}, ui::label(theme::body, "").into(Use_Bom_Name, "Use_Bom_Name"),
                               ui::label(theme::body, "").into(Use_Bom_cost, "Use_Bom_img"),
                               ui::button("ボムを使う", theme::danger, {.width = 320})
                                   .on_tap("Push_BOM_Button", [this] { Push_BOM_Button(); })),
                    ui::column({.gap = 8}, ui::label(theme::body, "").into(Use_Flash_Name, "Use_Flash_Name"),
                               ui::gauge(320, 16, theme::sky).into(Use_Flash_img, "Use_Flash_img"),
                               ui::label(theme::body, "").into(Use_Flash_Num_text, "Use_Flash_Num_text"),
                               ui::button("フラッシュを使う", theme::info, {.width = 320})
                                   .on_tap("Push_FLASH_Button", [this] { Push_FLASH_Button(); }))),
            ui::button(TEXT_out_dat::text(TEXT_out_dat::TEXT_B_ACTION_BUTTON::RETURN), theme::quiet, {.width = 240})
                .on_tap("Push_Return_Bom_Button", [this] { Push_Return_Bom_Button(); })))
        .into(Bom_Window, "Bom_Window")
        .hidden()
        .mount(root);

    // Starts hidden like the bomb window; redraw_bombs shows it and writes its texts while the
    // panel's unit is charging.
    ui::panel({.width = 1000, .fill = theme::panel, .padding = 16},
              ui::column({.gap = 8}, ui::label(theme::heading, "").into(Charge_text, "Charge_text"),
                         ui::label(theme::body, "", {.width = 960}).into(Spell_num_text, "Spell_num_text"),
                         ui::row({.gap = 24},
                                 ui::button(TEXT_out_dat::text(TEXT_out_dat::TEXT_B_ACTION_BUTTON::CHARGING_CANCEL),
                                            theme::quiet, {.width = 300})
                                     .on_tap("Charge_Cancel", [this] { Click_Charge_Cancel(); }),
                                 ui::button("詠唱を続ける", theme::primary, {.width = 300})
                                     .on_tap("Charge_Keep", [this] { Click_Charge_Keep(); })
                                     .with([this](engine::Object& o) {
                                         // Keeps the text inside the button itself, because
                                         // redraw_bombs changes this caption with the state of the
                                         // charge.
                                         Charge_keep_text =
                                             engine::Ref<engine::Text>(o.get_in_children<engine::Text>(true));
                                     }))))
        .into(Charge_window, "Charge_window")
        .anchor({0.5f, 0.0f}, {0.0f, 120.0f})
        .hidden()
        .mount(root);
}

// Brings the bomb button, the action panel and the charge window in line with the panel's unit.
// The charge window needs a unit, a shown panel and the CHARGE action together.
void BattleStage::redraw_bombs() {
    Unit* u = panel_unit;
    const bool charging = u && panel_shown && u->Action_knd == ACT::CHARGE;
    if (Bom_Flash_text) {
        // Bombs in stock, and the flash gauge's full segments (red while short of the unit's flash bomb).
        const std::int32_t count = BATTLE_DATA::FLASH_BOM_GAUGE() / BATTLE_DATA::FLASH_SEGMENT;
        // With no unit, or a unit without a flash bomb, there is nothing to fall short of, so the
        // count stays in the plain colour.
        const bool short_of = u && u->flash_knd() != Spell_State::SPELL_KND::None &&
                              count < Spell_State::Out_spell_state(u->flash_knd()).flash_need;
        Bom_Flash_text->text(
            base::cformat(short_of ? "ボム ×{0:D2}\n<size=22><color=#ef6555>フラッシュ ×{1:D2}</color></size>"
                                   : "ボム ×{0:D2}\n<size=22>フラッシュ ×{1:D2}</size>",
                          BATTLE_DATA::HAVE_BOM_NUM(), count));
    }
    // The button disappears while a spell's range is being aimed, so the bomb window cannot be
    // opened from it in that step.
    if (Bom_Flash_Button) Bom_Flash_Button->set_active(u && battle->Sel_F_unit_step != STEP::SPELL_RANGE);
    if (Bom_Flash_Button)
        if (auto* b = Bom_Flash_Button->get<engine::Button>())
            b->interactable = battle && battle->Battle_Unit_Can_Attack_flag();
    if (Charge_window) Charge_window->set_active(charging);
    // The action panel and the charge window take turns: this line follows panel_shown when
    // nothing is charging, and the branch below hides the panel when something is.
    if (Action_panel && !charging) Action_panel->set_active(panel_shown);
    if (charging) {
        if (Action_panel) Action_panel->set_active(false);
        const auto& rec = Spell_State::Out_spell_state(u->Sel_Spell());
        // Turns remain while the count is below the spell's charge time: a time of 3 with a count
        // of 1 shows 2 turns left. At equality the charge is complete.
        if (u->charge_cnt < rec.charge_time) {
            if (Charge_text) Charge_text->text("!!!詠唱中!!!");
            if (Spell_num_text) Spell_num_text->text(base::cformat("残り[{0}ターン]", rec.charge_time - u->charge_cnt));
            if (Charge_keep_text) Charge_keep_text->text("詠唱を続ける");
        } else {
            // A completed charge can be released only with a target in reach. The caption switches
            // between releasing and holding, while the button keeps the same handler,
            // Click_Charge_Keep.
            const bool hit = battle->Check_Hit_Spell(*u);
            if (Charge_text) Charge_text->text("-----詠唱完了-----");
            if (Spell_num_text) Spell_num_text->text(hit ? "" : "※※範囲内に対象がいないため発動できません※※");
            if (Charge_keep_text) Charge_keep_text->text(hit ? "発動！" : "詠唱を保つ");
        }
        if (Bom_Window) Bom_Window->set_active(false);
    }
}

// Works as a toggle: with the window open, a press takes the same path as the return button.
// Otherwise it works out Bom_Can_flag and Flash_Can_flag, which the two use buttons rely on later,
// so both are set on every path that opens the window.
void BattleStage::Push_BOM_FLASH_Button() {
    Unit* u = panel_unit;
    if (Bom_Window && Bom_Window->active_self()) return Push_Return_Bom_Button();
    if (!battle || !u || !battle->Battle_Unit_Can_Attack_flag()) return;
    Need_Bom_Num = CHAR_DATA_battle::Out_Unit_base_dat(u->char_status_knd()).Need_Bom;
    Bom_window_cnt = 0.0f;
    const auto bom = u->bom_knd(), flash = u->flash_knd();
    const std::int32_t have = BATTLE_DATA::HAVE_BOM_NUM();
    if (bom == Spell_State::SPELL_KND::None) {
        Bom_Can_flag = false;
        if (Use_Bom_Name) Use_Bom_Name->text("未所持");
    } else {
        // A bomb needs enough stock and tier 1 or higher; the flash bomb below needs enough full
        // segments and tier 2 or higher. Either shortfall turns the name red.
        Bom_Can_flag = have >= Need_Bom_Num && u->tier() >= 1;
        if (Use_Bom_Name)
            Use_Bom_Name->text(Bom_Can_flag ? spell_name(bom) : "<color=#ef6555>" + spell_name(bom) + "</color>");
    }
    if (Use_Bom_cost) {
        std::string icons;
        // Draws at least three marks, and more if the bomb costs more. With 3 in stock and a cost
        // of 2 there are two amber marks and one plain; with 1 in stock and the same cost, one
        // amber and two hollow. Stock beyond the marks shows only in the number.
        for (std::int32_t i = 0; i < std::max<std::int32_t>(Need_Bom_Num, 3); ++i)
            icons += i < have ? (i < Need_Bom_Num ? "<color=#f5b843>●</color>" : "●") : "○";
        Use_Bom_cost->text(base::cformat("{0}  (必要 {1} / 所持 {2})", icons, Need_Bom_Num, have));
    }
    const std::int32_t count = BATTLE_DATA::FLASH_BOM_GAUGE() / BATTLE_DATA::FLASH_SEGMENT;
    if (flash == Spell_State::SPELL_KND::None) {
        Flash_Can_flag = false;
        if (Use_Flash_Name) Use_Flash_Name->text("未所持");
        if (Use_Flash_Num_text) Use_Flash_Num_text->text("");
    } else {
        const std::int32_t need = Spell_State::Out_spell_state(flash).flash_need;
        Flash_Can_flag = count >= need && u->tier() >= 2;
        if (Use_Flash_Name)
            Use_Flash_Name->text(Flash_Can_flag ? spell_name(flash)
                                                : "<color=#ef6555>" + spell_name(flash) + "</color>");
        // This text turns red only when segments are short, so a red name beside a plain count
        // means that the tier is too low.
        if (Use_Flash_Num_text)
            Use_Flash_Num_text->text(base::cformat(
                count < need ? "<color=#ef6555>×{0:D2} - {1:D2}</color>" : "×{0:D2} - {1:D2}", count, need));
    }
    if (Use_Flash_img) {
        // The bar shows progress inside the segment being filled: if a segment were 100, a gauge
        // of 250 would give 2 full segments and a bar at 0.5. At the maximum count it is forced to
        // 1, since the remainder alone could read as empty.
        const bool full = count >= BATTLE_DATA::FLASH_MAX_NUM;
        Use_Flash_img->fill.amount =
            full ? 1.0f
                 : static_cast<float>(BATTLE_DATA::FLASH_BOM_GAUGE() - count * BATTLE_DATA::FLASH_SEGMENT) /
                       static_cast<float>(BATTLE_DATA::FLASH_SEGMENT);
        Use_Flash_img->color = full ? theme::amber : theme::sky;
    }
    if (Bom_Window) Bom_Window->set_active(true);
    SE_control::Start_SE(SE::BUTTON_02);
}

// Starts aiming the bomb. The unit's spell slot, the selection step and the action kind are all
// set before the target marks and the grid are refreshed, and the panel is redrawn last so that it
// shows the new state.
void BattleStage::Push_BOM_Button() {
    Unit* u = panel_unit;
    if (!battle || !u || !Bom_Can_flag || !panel_shown) return;
    u->Sel_spell_num = FRAME::BOM;
    u->bom_flag = true;
    battle->Change_Sel_F_Unit_Step(STEP::SPELL_RANGE);
    u->Change_Action_Knd(ACT::BOM);
    u->Set_Action_text(spell_name(u->bom_knd()), 1.5f, 1);
    u->Ini_Unit_Attack_Target({1, 0.3f, 0.3f, 1});
    battle->Refresh_ALL_Grid_Event();
    // The window is closed directly, because Push_Return_Bom_Button would clear the bom_flag just
    // set and play the cancel sound.
    if (Bom_Window) Bom_Window->set_active(false);
    SE_control::Start_SE(SE::SELECT_01);
    redraw_panel();
}

// Follows the same order as the bomb. The FLASH action kind set here is also what lets
// can_use_spell accept the flash bomb without a target in reach.
void BattleStage::Push_FLASH_Button() {
    Unit* u = panel_unit;
    if (!battle || !u || !Flash_Can_flag || !panel_shown) return;
    u->Sel_spell_num = FRAME::FLASH_BOM;
    battle->Change_Sel_F_Unit_Step(STEP::SPELL_RANGE);
    u->Change_Action_Knd(ACT::FLASH);
    u->Set_Action_text(spell_name(u->flash_knd()), 1.5f, 1);
    u->Ini_Unit_Attack_Target({1, 0.3f, 0.3f, 1});
    battle->Refresh_ALL_Grid_Event();
    if (Bom_Window) Bom_Window->set_active(false);
    SE_control::Start_SE(SE::SELECT_01);
    redraw_panel();
}

// Clears both flags and closes the window, but leaves the step and the action kind as they are. It
// also serves the second press of the button that opened the window.
void BattleStage::Push_Return_Bom_Button() {
    if (Unit* u = panel_unit) {
        u->bom_flag = false;
        u->flash_flag = false;
    }
    SE_control::Start_SE(SE::CANCEL_03);
    if (Bom_Window) Bom_Window->set_active(false);
}

// Serves all three captions of the button: going on with the charge, holding it and releasing it.
// It does not look at the charge count itself; it hides the panel, refreshes the grid and then
// hands over to the move phase.
void BattleStage::Click_Charge_Keep() {
    Unit* u = panel_unit;
    if (!battle || !u || u->Action_knd != ACT::CHARGE) return;
    u->Set_Action_text(spell_name(u->Sel_Spell()), 1.5f, 1);
    SE_control::Start_SE(SE::BUTTON_02);
    show_action_panel(false);
    battle->Refresh_ALL_Grid_Event();
    battle->Set_Move_Phase();
}

void BattleStage::Click_Charge_Cancel() {
    Unit* u = panel_unit;
    if (!battle || !u) return;
    // The attack is reset before the redraw, since the redraw picks the charge window or the
    // action panel from the unit's current action.
    battle->Reset_Attack(*u);
    battle->Refresh_ALL_Grid_Event();
    SE_control::Start_SE(SE::BUTTON_02);
    redraw_panel();
}

}  // namespace battle_ui
