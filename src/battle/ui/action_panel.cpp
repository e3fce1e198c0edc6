/*
 * Shows the friend in turn its possible actions and turns clicks into changes of the unit and the
 * battle. A raised request flag makes update rebuild the panel through Reset_Action_button, which
 * gives each button its kind and contents, while fixed_update moves the panel. Choosing an action
 * writes it into the unit, hides the panel and redraws the field; cancelling a charge clears the
 * action and asks for a fresh panel instead. The shown state and the request are static, so
 * whoever raises them needs no panel object.
 */
#include "battle/ui/action_panel.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text_format.h"
#include "battle/core/battle_data.h"
#include "battle/ui/battle_captions.h"
#include "catalog/spells/spell_records.h"
#include "catalog/spells/spell_totals.h"
#include "catalog/units/unit_catalog.h"
#include "engine/render/text.h"
#include "engine/scene/time.h"
#include "engine/widgets/canvas.h"
#include "record/store.h"
#include "shell/asset_lists.h"
#include "shell/scene_load.h"
#include "shell/se_control.h"

namespace battle_ui {

namespace {

using SE = SE_control::SE_KND;
using STEP = GameManager_BATTLE::SEL_F_UNIT_STEP;
using FRAME = GAME_define::SPELL_FRAME;
using ACT = Unit::UNIT_ACTION_KND;
using KND = Action_Button_Base::ACTION_BUTTON_KND;

std::string spell_name(Spell_State::SPELL_KND s) {
    return Spell_State::Out_spell_state(s).name.value_or("");
}

// ATTACK has no case and relies on the default. A spell kind added without a case here would
// silently use the normal attack's slot.
FRAME slot_of(KND k) {
    switch (k) {
        case KND::SPELL_01: return FRAME::FREE_SPELL_01;
        case KND::SPELL_02: return FRAME::FREE_SPELL_02;
        case KND::SPELL_03: return FRAME::FREE_SPELL_03;
        case KND::SPELL_04: return FRAME::FREE_SPELL_04;
        default: return FRAME::N_ATTACK;
    }
}

// The kind a button takes from its object's name.
KND kind_of(const std::string& name) {
    if (name == "Spell_01") return KND::SPELL_01;
    if (name == "Spell_02") return KND::SPELL_02;
    if (name == "Spell_03") return KND::SPELL_03;
    if (name == "Spell_04") return KND::SPELL_04;
    if (name == "Stanby") return KND::STANBY;
    if (name == "Charge_Keep") return KND::CHARGE_KEEP;
    if (name == "Charge_Cancel") return KND::CHARGE_CANCEL;
    // Any name not listed above, a misspelt one included, becomes an attack button, so renaming a
    // scene object changes what its button does.
    return KND::ATTACK;
}

// The aim's previews: the HP each target would keep and the MP the caster would keep.
void preview(GameManager_BATTLE& b, Unit& u) {
    b.Reset_Expect_HPMP();
    // Works from the spell and cell stored in the unit, so both callers store the slot before they
    // come here.
    for (Unit* t : b.Spell_hit_list(u, u.Sel_Spell(), u.Attack_Grid_XY)) b.Set_Expect_HP(t);
    b.Set_Expect_MP();
}

// Flash segments full, and the share of the next one.
std::int32_t flash_count() {
    // Whole segments only: with a segment of 100, a gauge of 250 counts as 2.
    return BATTLE_DATA::FLASH_BOM_GAUGE() / BATTLE_DATA::FLASH_SEGMENT;
}
// The bar shows the progress towards the next segment: with a segment of 100, a gauge of 250
// leaves 50 and fills half. At the maximum count that remainder could be 0 and the bar would look
// empty, so it is held full and turns amber.
void fill_flash(engine::Image& img) {
    const std::int32_t count = flash_count();
    const bool full = count >= BATTLE_DATA::FLASH_MAX_NUM;
    img.fill.amount = full ? 1.0f
                           : static_cast<float>(BATTLE_DATA::FLASH_BOM_GAUGE() - count * BATTLE_DATA::FLASH_SEGMENT) /
                                 static_cast<float>(BATTLE_DATA::FLASH_SEGMENT);
    img.color = full ? theme::amber : theme::sky;
}

}  // namespace

// --- The panel ---

// While it slides in, the panel stands partly below the screen: it takes no taps while its buttons lie wholly
// below the screen, nor while it slides away, and meanwhile keeps them from reaching the field behind it.
void Action_Button_Base::take_taps(engine::Object& panel, bool taps) {
    if (auto* g = panel.get<engine::Group>()) g->interactable = taps;
}

// The handlers touch a unit they fetch here only when the result is not null, which keeps the
// panel from commanding an enemy.
Unit* Action_Button_Base::unit() const {
    if (!battle) return nullptr;
    Unit* u = battle->Now_Battle_unit();
    return u && !u->Enemy_flag() ? u : nullptr;
}

void Action_Button_Base::awake() {
    if (SceneChanger::Load_failed_flag) return;
    Charge_window = Charge_window_SERI;
}

void Action_Button_Base::start() {
    if (text_Charge_Chancel)
        text_Charge_Chancel->text(TEXT_out_dat::text(TEXT_out_dat::TEXT_B_ACTION_BUTTON::CHARGING_CANCEL));
    if (Bom_Flash_button_Lock) Bom_Flash_button_Lock->set_active(false);
    // Being static, the flag outlives the scene; a menu left open in an earlier battle would
    // otherwise still hold the camera in this one.
    Menu_Active_flag = false;
}

void Action_Button_Base::update() {
    // The request is dropped even when no friend is in turn, so it is not served late. It falls
    // after the redraw, so a request raised during the redraw is dropped with it.
    if (RefreshFlag_App) {
        if (unit()) Reset_Action_button();
        RefreshFlag_App = false;
    }
    if (Bom_Window && Bom_Window->active_self()) {
        blink_bomb_icons();
        Bom_window_cnt += engine::time::delta();
    }
    // The speed is stored in tenths, so 15 reads as ×1.5. A value outside the three steps is
    // printed as it is stored.
    if (Battle_Speed_Text) {
        const auto sp = SAVE_DAT_scr::BATTLE_SPEED();
        Battle_Speed_Text->text(sp == 20 ? "×2" : sp == 15 ? "×1.5" : sp == 10 ? "×1" : base::cformat("×{0}", sp));
        // The marks' names do not give the speed: Battle_Speed_30 lights at 20 and Battle_Speed_20
        // at 15.
        if (Battle_Speed_30) Battle_Speed_30->set_active(sp == 20);
        if (Battle_Speed_20) Battle_Speed_20->set_active(sp == 15);
        if (Battle_Speed_10) Battle_Speed_10->set_active(sp != 20 && sp != 15);
    }
}

void Action_Button_Base::Click_Battle_Speed_Button() {
    const auto now = SAVE_DAT_scr::BATTLE_SPEED();
    SAVE_DAT_scr::BATTLE_SPEED(now == 10 ? 15 : now == 15 ? 20 : 10);
    // A player's own main phase runs at x1; the new speed applies from the next automatic phase.
    if (battle && battle->Battle_Phase != GameManager_BATTLE::BATTLE_PHASE::UNIT_MAIN) BATTLE_DATA::Set_Battle_Speed();
    SE_control::Start_SE(SE::SELECT_01);
}

void Action_Button_Base::fixed_update() {
    Start_Action_eff();
}

void Action_Button_Base::Start_Action_eff() {
    const float A = button_size_y, t = action_cnt;
    // The offset runs linearly over a tenth of a second. With a height of 184, a shown panel
    // stands at 92 after 0.05 s and at 184 from 0.1 s on. The clock restarts only at a shown
    // redraw, so a panel hidden later than 0.1 s after that goes to 0 at once.
    Base_y_tweak = Active_flag ? (t < 0.1f ? t * A / 0.1f : A) : (t < 0.1f ? A - t * A / 0.1f : 0.0f);
    if (auto* panel = object().find("Panel")) {
        panel->position.y = panel_y(Base_y_tweak);
        panel->set_active(Active_flag || Base_y_tweak > 0.0f);
        // Its buttons take taps once their top edge has come up onto the screen.
        const float buttons_top = panel->position.y + 0.5f * panel->size.y - PANEL_PADDING;
        // -450 is the bottom edge of the screen. For a panel 184 high the buttons' top lies at the
        // offset minus 466, so taps begin once the offset passes 16.
        take_taps(*panel, Active_flag && buttons_top > -450.0f);
    }
    action_cnt += engine::time::fixed_delta();
}

// Redraws the panel from the present battle state, in its shown or hidden form according to
// Active_flag. The shown form restarts the slide from below the screen and refuses taps until
// Start_Action_eff allows them.
void Action_Button_Base::Reset_Action_button() {
    Unit* u = unit();
    if (Active_flag) {
        action_cnt = 0.0f;
        Base_y_tweak = 0.0f;
        if (auto* panel = object().find("Panel")) {
            panel->position.y = panel_y(0.0f);
            panel->set_active(true);
            take_taps(*panel, false);
        }
    }
    if (Menu_Button) Menu_Button->set_active(Active_flag);
    if (Bom_Flash_Button) Bom_Flash_Button->set_active(Active_flag);
    // The flash gauge: full segments, red while short of the unit's flash bomb.
    const std::int32_t count = flash_count();
    const auto flash = u ? u->flash_knd() : Spell_State::SPELL_KND::None;
    // A unit without a flash bomb has no need to miss, so its count stays in ink.
    const bool short_of =
        flash != Spell_State::SPELL_KND::None && count < Spell_State::Out_spell_state(flash).flash_need;
    if (Flash_Num_text)
        // Dark on the bomb button's coral: a deep red while short, ink when enough.
        Flash_Num_text->text(
            base::cformat(short_of ? "<color=#7a1010>×{0:D2}</color>" : "<color=#2a2140>×{0:D2}</color>", count));
    if (Flash_bom_slider) fill_flash(*Flash_bom_slider);
    // Icon i is lit while i is below the stock: with 3 bombs, icons 0 to 2 are lit and icon 3 is
    // blank.
    for (std::size_t i = 0; i < BOM_num_obj.size(); ++i)
        if (BOM_num_obj[i])
            BOM_num_obj[i]->picture =
                static_cast<std::int32_t>(i) < BATTLE_DATA::HAVE_BOM_NUM() ? img_Bom : img_Bom_none;
    // More than a picture: Push_BOM_FLASH_Button refuses to open the window while this object is
    // active.
    if (Bom_Flash_button_Lock) Bom_Flash_button_Lock->set_active(battle && !battle->Battle_Unit_Can_Attack_flag());
    for (auto& b : Button_dat) {
        if (!b) continue;
        b->object().set_active(Active_flag);
        if (u && Active_flag) {
            // kind_of does not know this name and would make it a second attack button, so it is
            // hidden and never set up here.
            if (b->object().name == "Spell_05") {
                b->object().set_active(false);
                continue;
            }
            b->Setup(kind_of(b->object().name));
        }
    }
    // The window belongs to a charge already begun; any redraw for a unit with another action, or
    // in the hidden form, closes it.
    const bool charging = u && Active_flag && u->Action_knd == ACT::CHARGE;
    if (Charge_window) Charge_window->set_active(charging);
    if (charging && battle) battle->Refresh_ALL_Grid_Event();
    // Every redraw closes the bomb window, so it has to be opened again, and its conditions are
    // then worked out afresh.
    if (Bom_Window) Bom_Window->set_active(false);
}

void Action_Button_Base::Reset_Attack() {
    Unit* u = unit();
    if (!battle || !u) return;
    battle->Reset_Attack(*u);
    // Set directly, because Set_RefreshFlag_App would also decide whether the panel is shown; here
    // that stays as it is.
    RefreshFlag_App = true;
    battle->Refresh_ALL_Grid_Event();
}

// Makes a normal attack, a spell or the start of a charge the unit's action. The slot is stored
// before preview, which reads the chosen spell, and both bomb flags are cleared so that an earlier
// bomb choice does not cling to this action.
void Action_Button_Base::Set_Attack(Unit& sel_unit, FRAME spell_num, ACT action_knd, const std::string& action_text) {
    if (!battle) return;
    battle->Change_Sel_F_Unit_Step(STEP::SPELL_RANGE);
    sel_unit.Change_Action_Knd(action_knd);
    sel_unit.Set_Action_text(action_text, 1.5f, 1);
    sel_unit.Sel_spell_num = spell_num;
    sel_unit.bom_flag = false;
    sel_unit.flash_flag = false;
    sel_unit.Ini_Unit_Attack_Target({1, 0.3f, 0.3f, 1});
    battle->Refresh_ALL_Grid_Event();
    preview(*battle, sel_unit);
}

// Only raises flags: it needs no unit in turn and asks for no redraw.
void Action_Button_Base::Start_Auto_Lap() {
    Menu_Active_flag = false;
    BATTLE_DATA::Auto_Lap_flag = true;
    BATTLE_DATA::Auto_battle_button_flag = true;
    BATTLE_DATA::Auto_battle_flag = true;
    SE_control::Start_SE(SE::SELECT_01);
}

// --- The bomb window ---

void Action_Button_Base::Push_BOM_FLASH_Button() {
    // The same button opens and closes the window. This test comes before the lock, so an open
    // window can be closed even while the lock is on.
    if (Bom_Window && Bom_Window->active_self()) return Push_Return_Bom_Button();
    if (Bom_Flash_button_Lock && Bom_Flash_button_Lock->active_self()) return;
    Unit* u = unit();
    if (!battle || !u) return;
    // Set before Bom_Can_flag below and the blinking icons, which both compare the stock with it.
    Need_Bom_Num = CHAR_DATA_battle::Out_Unit_base_dat(u->char_status_knd()).Need_Bom;
    Bom_window_cnt = 0.0f;
    const std::int32_t have = BATTLE_DATA::HAVE_BOM_NUM();
    const auto bom = u->bom_knd(), flash = u->flash_knd();
    for (std::size_t i = 0; i < Use_Bom_img.size(); ++i)
        if (Use_Bom_img[i]) Use_Bom_img[i]->picture = static_cast<std::int32_t>(i) < have ? img_Bom : img_Bom_none;
    // A spell may have several types but the window has one icon, so the first stands for all. An
    // empty list gives None, which makes dress hide the icon.
    auto first_type = [](Spell_State::SPELL_KND s) {
        const auto types = Spell_State::Out_Total_type_knd(s);
        return types.empty() ? Spell_State::TYPE_KND::None : types.front();
    };
    // Dresses one of the two buttons in one of three looks: grey with a fixed caption when the
    // unit has no such spell, light when it can be used, red when it cannot. The look blocks
    // nothing; the Can flags stop the push.
    auto dress = [](engine::Ref<ui::ButtonSkin>& skin, engine::Ref<engine::Text>& name,
                    engine::Ref<engine::Image>& icon, Spell_State::SPELL_KND spell, bool can,
                    Spell_State::TYPE_KND type) {
        if (spell == Spell_State::SPELL_KND::None) {
            if (name) name->text("未所持");
            if (skin) skin->look = {engine::render::Color::rgb(0x333333), theme::text};
            if (icon) icon->object().set_active(false);
            return;
        }
        if (name) name->text(base::cformat("{0}", spell_name(spell)));
        if (skin)
            skin->look = can ? theme::ButtonLook{theme::text, theme::ink}
                             : theme::ButtonLook{engine::render::Color::rgb(0xb30000), theme::text};
        if (icon) {
            icon->picture = Load_Asset::Get_Spell_Type_img(type);
            icon->object().set_active(type != Spell_State::TYPE_KND::None);
        }
    };
    // The spell, the stock and the tier must all suffice: with a cost of 2, a stock of 2 passes at
    // tier 1, but a stock of 1 fails at any tier.
    Bom_Can_flag = bom != Spell_State::SPELL_KND::None && have >= Need_Bom_Num && u->tier() >= 1;
    dress(Bom_Button, Use_Bom_Name, Bom_Type_img, bom, Bom_Can_flag, first_type(bom));
    const std::int32_t count = flash_count();
    if (flash == Spell_State::SPELL_KND::None) {
        Flash_Can_flag = false;
        if (Use_Flash_Num_text) Use_Flash_Num_text->text("");
        if (Use_Flash_img) Use_Flash_img->fill.amount = 0.0f;
    } else {
        const std::int32_t need = Spell_State::Out_spell_state(flash).flash_need;
        // A flash bomb asks for tier 2, so 3 full segments against a need of 2 are still refused
        // at tier 1. The text would then read ×03 - 02 in its normal colour, as only a lack of
        // segments turns it red.
        Flash_Can_flag = count >= need && u->tier() >= 2;
        if (Use_Flash_img) fill_flash(*Use_Flash_img);
        if (Use_Flash_Num_text)
            Use_Flash_Num_text->text(base::cformat(
                count < need ? "<color=#ef6555>×{0:D2} - {1:D2}</color>" : "×{0:D2} - {1:D2}", count, need));
    }
    dress(Flash_Button, Use_Flash_Name, Flash_Type_img, flash, Flash_Can_flag, first_type(flash));
    if (Bom_Window) Bom_Window->set_active(true);
    SE_control::Start_SE(SE::BUTTON_02);
}

void Action_Button_Base::blink_bomb_icons() {
    // Zero takes green and blue out of the tint, so the icons of the cost blink red while the
    // stock is short and white otherwise.
    const float c = BATTLE_DATA::HAVE_BOM_NUM() < Need_Bom_Num ? 0.0f : 1.0f;
    // One blink lasts 1.5 seconds, as 2π / 4.1887903 is 1.5: the opacity starts at 0.5, peaks at
    // 0.375 s and reaches 0 at 1.125 s.
    const float a = 0.5f + 0.5f * std::sin(4.1887903f * Bom_window_cnt);
    for (std::size_t i = 0; i < Use_Bom_img.size(); ++i)
        if (Use_Bom_img[i])
            Use_Bom_img[i]->color =
                static_cast<std::int32_t>(i) < Need_Bom_Num ? engine::render::Color{1, c, c, a} : engine::render::WHITE;
}

// Relies on Bom_Can_flag as worked out when the window opened. The slot is stored before the
// targets and the preview are made, so that these see the bomb and not the spell chosen earlier.
void Action_Button_Base::Push_BOM_Button() {
    Unit* u = unit();
    if (!battle || !u || !Bom_Can_flag || !Active_flag) return;
    u->Sel_spell_num = FRAME::BOM;
    u->bom_flag = true;
    battle->Change_Sel_F_Unit_Step(STEP::SPELL_RANGE);
    u->Change_Action_Knd(ACT::BOM);
    u->Set_Action_text(spell_name(u->bom_knd()), 1.5f, 1);
    u->Ini_Unit_Attack_Target({1, 0.3f, 0.3f, 1});
    // Active_flag falls at once, so a second tap before the next redraw closes the window is
    // turned away by the test at the top.
    Set_RefreshFlag_App(false);
    battle->Refresh_ALL_Grid_Event();
    preview(*battle, *u);
    SE_control::Start_SE(SE::SELECT_01);
}

// Follows the same steps as the bomb with its own slot and action, but without calling preview.
void Action_Button_Base::Push_FLASH_Button() {
    Unit* u = unit();
    if (!battle || !u || !Flash_Can_flag || !Active_flag) return;
    u->Sel_spell_num = FRAME::FLASH_BOM;
    battle->Change_Sel_F_Unit_Step(STEP::SPELL_RANGE);
    u->Change_Action_Knd(ACT::FLASH);
    u->Set_Action_text(spell_name(u->flash_knd()), 1.5f, 1);
    u->Ini_Unit_Attack_Target({1, 0.3f, 0.3f, 1});
    Set_RefreshFlag_App(false);
    battle->Refresh_ALL_Grid_Event();
    SE_control::Start_SE(SE::SELECT_01);
}

// Opening the window changes neither the unit's slot nor its action, so there is nothing of those
// to restore. The window closes even when no friend is in turn.
void Action_Button_Base::Push_Return_Bom_Button() {
    if (Unit* u = unit()) {
        u->bom_flag = false;
        u->flash_flag = false;
    }
    SE_control::Start_SE(SE::CANCEL_03);
    if (Bom_Window) Bom_Window->set_active(false);
}

// --- One button ---

void Action_Button::show_icons(Spell_State::SPELL_KND spell) {
    // Types and elements share one row, types first. None takes no place, and what exceeds the row
    // is dropped: two types and two elements in three slots lose the last element. Icons are only
    // switched on here, so Setup must hide the old ones first.
    std::size_t slot = 0;
    auto put = [&](engine::PictureRef pic) {
        if (slot >= Type_Element_obj.size()) return;
        if (auto& icon = Type_Element_obj[slot++]) {
            icon->picture = std::move(pic);
            icon->object().set_active(true);
        }
    };
    for (auto t : Spell_State::Out_Total_type_knd(spell))
        if (t != Spell_State::TYPE_KND::None) put(Load_Asset::Get_Spell_Type_img(t));
    for (auto e : Spell_State::Out_Total_element_knd(spell))
        if (e != Spell_State::ELEMENT_KND::None) put(Load_Asset::Get_Spell_Element_img(e));
}

// The name on one line when it fits there at the smallest size; else on two, broken after a bracket or a dot when
// that leaves both lines short enough.
void Action_Button::set_name(const std::string& name) {
    if (!Bottom_text) return;
    auto& style = Bottom_text->style();
    const float width = Bottom_text->object().size.x;
    // Measures on a copy of the style with fitting and wrapping off; with either on, the result
    // would not be the plain width of one line at the smallest size.
    auto width_at_min = [&style](const std::string& s) {
        auto st = style;
        st.size = st.min_size;
        st.best_fit = false;
        st.wrap = false;
        return engine::render::Text(s, st).preferred_width();
    };
    // Written into the label's own style, which outlives the call, so it is set anew for each
    // name; a short name would otherwise inherit the wrapping of a long one.
    style.wrap = width_at_min(name) > width;
    std::string shown = name;
    if (style.wrap) {
        // Before an opening bracket, after a closing one or a dot.
        struct Mark {
            std::string_view text;
            bool before;
        };
        // The first mark that gives two fitting lines wins, so brackets go before the dot. Only
        // the first occurrence of each mark is tried.
        for (const Mark m :
             {Mark{"「", true}, Mark{"｢", true}, Mark{"」", false}, Mark{"｣", false}, Mark{"・", false}}) {
            const auto at = name.find(m.text);
            if (at == std::string::npos) continue;
            // Offsets count bytes and these marks take several, so a cut after a mark skips its
            // whole length and does not split the character.
            const std::size_t cut = m.before ? at : at + m.text.size();
            // A mark at the very start or end would leave one line empty.
            if (cut == 0 || cut >= name.size()) continue;
            const std::string a = name.substr(0, cut), b = name.substr(cut);
            if (width_at_min(a) <= width && width_at_min(b) <= width) {
                shown = a + "\n" + b;
                break;
            }
        }
    }
    // When no cut fits, the whole name is set and the breaking is left to the label's wrapping.
    Bottom_text->text(shown);
}

// The flag is what Click_Button tests; the object only shows it, so the two are changed together.
void Action_Button::Set_Seal(bool flag) {
    Seal_flag = flag;
    if (Seal_obj) Seal_obj->set_active(flag);
}

// Fills the button for its kind from the unit in turn. Old icons go first, because the slot may
// now hold a spell with fewer of them. Without a unit or a battle it stops there and the earlier
// texts stay.
void Action_Button::Setup(KND button_knd) {
    Button_knd = button_knd;
    for (auto& icon : Type_Element_obj)
        if (icon) icon->object().set_active(false);
    Unit* u = panel ? panel->unit() : nullptr;
    if (!u || !panel->battle) return;
    const bool no_attack = !panel->battle->Battle_Unit_Can_Attack_flag();
    switch (button_knd) {
        case KND::ATTACK: {
            const auto s = u->spell_in(FRAME::N_ATTACK);
            if (Top_text) Top_text->text(TEXT_out_dat::text(TEXT_out_dat::TEXT_B_ACTION_BUTTON::ATTACK));
            set_name(base::cformat("{0}", spell_name(s)));
            if (Spell_spd_text) Spell_spd_text->object().set_active(false);
            show_icons(s);
            // Unlike the spell buttons, the normal attack is not tested against the unit's MP
            // here.
            Can_Select_flag = true;
            Set_Seal(no_attack);
            break;
        }
        case KND::SPELL_01:
        case KND::SPELL_02:
        case KND::SPELL_03:
        case KND::SPELL_04:
            Set_Spell();
            Set_Seal(no_attack);
            break;
        case KND::STANBY:
            if (Top_text) Top_text->text(TEXT_out_dat::text(TEXT_out_dat::TEXT_B_ACTION_BUTTON::STANBY));
            if (Bottom_text) Bottom_text->text("");
            // Stand-by is not sealed when attacks are, so a unit that cannot attack still has a
            // way to act.
            Set_Seal(false);
            Can_Select_flag = true;
            break;
        case KND::CHARGE_KEEP: {
            Set_Seal(false);
            const auto& rec = Spell_State::Out_spell_state(u->Sel_Spell());
            // The charge is complete once the count reaches the spell's charge time: with a time
            // of 3 and a count of 1, the text gives 2 turns left. After that the caption depends
            // on whether the spell would hit anyone, and the button offers either to cast or to
            // hold.
            if (u->charge_cnt < rec.charge_time) {
                if (panel->Charge_text) panel->Charge_text->text("!!!詠唱中!!!");
                if (panel->Spell_num_text)
                    panel->Spell_num_text->text(base::cformat("残り[{0}ターン]", rec.charge_time - u->charge_cnt));
                if (Top_text) Top_text->text("詠唱を続ける");
            } else {
                const bool hit = panel->battle->Check_Hit_Spell(*u);
                if (panel->Charge_text) panel->Charge_text->text("-----詠唱完了-----");
                if (panel->Spell_num_text)
                    panel->Spell_num_text->text(hit ? "" : "※※範囲内に対象がいないため発動できません※※");
                if (Top_text) Top_text->text(hit ? "発動！" : "詠唱を保つ");
            }
            break;
        }
        // Both charge kinds leave Can_Select_flag alone; it starts out true, so they can be
        // clicked.
        case KND::CHARGE_CANCEL: Set_Seal(false); break;
    }
}

void Action_Button::Set_Spell() {
    Unit* u = panel ? panel->unit() : nullptr;
    if (!u) return;
    const FRAME slot = slot_of(Button_knd);
    const auto s = u->spell_in(slot);
    object().set_active(true);
    // Only a starting value: Setup puts the real seal on right after this returns.
    Set_Seal(false);
    // An empty slot keeps its place in the row as a blank button that cannot be selected.
    if (s == Spell_State::SPELL_KND::None) {
        if (Top_text) Top_text->text("");
        if (Bottom_text) Bottom_text->text("");
        if (Spell_spd_text) Spell_spd_text->object().set_active(false);
        if (skin) skin->look = {theme::well, theme::text};
        Can_Select_flag = false;
        return;
    }
    const auto& rec = Spell_State::Out_spell_state(s);
    const std::int32_t cost = u->NEED_MP(slot);
    // The unit's spell speed is added to the spell's own time: 3 with -1 shows 02. The limit keeps
    // the figure to two digits and stops it going below 0, where the mark is hidden.
    const std::int32_t charge = base::limit(u->SPELL_SPD(s) + rec.charge_time, 0, 99);
    // MP equal to the cost is enough: 300 MP pay for a cost of 300, 299 do not.
    Can_Select_flag = u->st.MP >= cost;
    if (Top_text) Top_text->text(base::cformat(Can_Select_flag ? "MP:{0}" : "<color=#ef6555>MP:{0}</color>", cost));
    set_name(base::cformat("{0}", rec.name.value_or("")));
    if (Spell_spd_text) {
        Spell_spd_text->object().set_active(charge >= 1);
        Spell_spd_text->text(base::cformat("{0:D2}", charge));
    }
    show_icons(s);
    // A spell the unit cannot pay for stays in place, greyed.
    if (skin) skin->look = Can_Select_flag ? theme::primary : theme::ButtonLook{theme::quiet.fill, theme::muted};
}

// Carries out the button's action. Refused clicks return early and so skip the sound at the end,
// which makes them silent.
void Action_Button::Click_Button() {
    if (!panel || !Action_Button_Base::Active_flag || Seal_flag || !Can_Select_flag) return;
    Unit* u = panel->unit();
    GameManager_BATTLE* b = panel->battle;
    if (!u || !b) return;
    switch (Button_knd) {
        case KND::ATTACK:
        case KND::SPELL_01:
        case KND::SPELL_02:
        case KND::SPELL_03:
        case KND::SPELL_04: {
            // A charging unit must cancel its charge before it can choose another action; the same
            // holds for stand-by below.
            if (u->Action_knd == ACT::CHARGE) return;
            const FRAME slot = slot_of(Button_knd);
            const auto s = u->spell_in(slot);
            if (s == Spell_State::SPELL_KND::None) return;
            const auto& rec = Spell_State::Out_spell_state(s);
            const bool charge = rec.charge_time >= 1;
            // The count of an earlier charge would make the new one look partly or wholly
            // complete.
            if (charge) u->charge_cnt = 0;
            panel->Set_Attack(*u, slot, charge ? ACT::CHARGE : ACT::SPELL, base::cformat("{0}", spell_name(s)));
            Action_Button_Base::Set_RefreshFlag_App(false);
            break;
        }
        case KND::STANBY:
            if (u->Action_knd == ACT::CHARGE) return;
            b->Change_Sel_F_Unit_Step(STEP::SPELL_RANGE);
            u->Change_Action_Knd(ACT::STANBY);
            u->Set_Action_text("待機", 1.5f, 1);
            b->Refresh_ALL_Grid_Event();
            Action_Button_Base::Set_RefreshFlag_App(false);
            break;
        // Slot and action stay as they are. The battle goes straight to the move phase, without
        // the range step that a newly chosen action passes through.
        case KND::CHARGE_KEEP:
            u->Set_Action_text(spell_name(u->spell_in(u->Sel_spell_num)), 1.5f, 1);
            Action_Button_Base::Set_RefreshFlag_App(false);
            b->Refresh_ALL_Grid_Event();
            b->Set_Move_Phase();
            break;
        // The one action here that leaves the panel shown: Reset_Attack asks for a redraw without
        // hiding it, so the player can choose again.
        case KND::CHARGE_CANCEL:
            panel->Reset_Attack();
            b->Refresh_ALL_Grid_Event();
            break;
        default: base::log::error("button.nameが異常です"); break;
    }
    SE_control::Start_SE(SE::BUTTON_02);
}

}  // namespace battle_ui
