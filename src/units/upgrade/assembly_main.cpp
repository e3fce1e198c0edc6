/*
 * Drives the upgrade scene by swapping one screen for another. The handlers that change screens
 * funnel into Assembly_main::enter, which hides the registered panels, shows the wanted one,
 * records the step, runs the screen's set-up and aims the top bar at the component that answers
 * its return button. The step is process-wide state kept outside the hub, and setting it raises a
 * flag that the help component picks up on an update. The bar slides in or out by itself once
 * Top_menu_app has set its direction.
 */
#include "units/upgrade/assembly_main.h"

#include <cmath>

#include "base/log.h"
#include "base/text_format.h"
#include "engine/scene/time.h"
#include "record/store.h"
#include "shell/bgm_control.h"
#include "shell/right_menu.h"
#include "shell/se_control.h"
#include "units/upgrade/worker_list.h"

using Assembly_main_steps::ASSEMBLY_STEP;

namespace {
// Held outside the hub, so the value outlasts it; start() puts it back to FRONT through
// Go_Front_Screen.
ASSEMBLY_STEP assembly_step_ = ASSEMBLY_STEP::FRONT;
}

namespace upgrade {

// UNIT_LIMITER and WORKER_EDIT have no case and get the empty title of the default.
std::string step_title(ASSEMBLY_STEP step) {
    switch (step) {
        case ASSEMBLY_STEP::FRONT: return "キャラクター編集";
        case ASSEMBLY_STEP::UNIT_UPGRADE: return "戦闘ユニット強化";
        case ASSEMBLY_STEP::UNIT_SEL_NUMBER: return "編成する人数の選択";
        case ASSEMBLY_STEP::UNIT_SEL_FORMATION: return "編成セットの選択";
        case ASSEMBLY_STEP::UNIT_LVUP: return "コア強化";
        case ASSEMBLY_STEP::UNIT_SPELL_INSTALL: return "スペルインストール";
        case ASSEMBLY_STEP::UNIT_SPELL_OUT: return "スペル抽出";
        case ASSEMBLY_STEP::UNIT_SPELL_UPGRADE: return "スペル深化";
        case ASSEMBLY_STEP::UNIT_APP: return "擬態オーバーライド[外見]";
        case ASSEMBLY_STEP::UNIT_ABILITY: return "コア変異";
        case ASSEMBLY_STEP::UNIT_STATUS_INSTALL: return "擬態オーバーライド[能力]";
        case ASSEMBLY_STEP::UNIT_TIER_UP: return "コア深化";
        case ASSEMBLY_STEP::WORKER_UPGRADE: return "カフェ店員強化";
        case ASSEMBLY_STEP::WORKER_LVMAX_UP: return "店員LV上限up";
        case ASSEMBLY_STEP::WORKER_LVUP: return "店員LVup";
        default: return "";
    }
}

}  // namespace upgrade

// Base.

void Assembly_base::Click_Return_Button() {
    // The fallback for a screen without its own return: the sound plays, but no screen changes.
    SE_control::Start_SE(SE_control::SE_KND::CANCEL_01);
}

// True switches the return button on whatever the step, so on the front menu it has to be hidden
// again afterwards, as start() does by calling Go_Front_Screen next.
void Assembly_base::Active_Screen_Shift(bool flag) {
    if (Top_Menu_obj) {
        if (auto* bar = Top_Menu_obj->get<Assembly_Top_Menu>()) {
            bar->App_Return_Button(flag);
            bar->Top_menu_app(flag);
        }
    }
    if (Right_Menu_obj) {
        if (auto* menu = Right_Menu_obj->get<Right_Menu>()) menu->Active_R_menu(flag);
    }
}

// Top bar.

void Assembly_Top_Menu::Click_Return_Button() {
    // The flag turns false as soon as the bar is sent away, so a tap while it is still sliding out
    // does nothing.
    if (!Top_menu_flag) return;
    if (Screen_obj) Screen_obj->Click_Return_Button();
}

void Assembly_Top_Menu::App_Return_Button(bool flag) {
    if (Return_Button) Return_Button->set_active(flag);
}

// Restarts the slide from its far end. The object is woken here because update() switches it off
// once the bar has slid out.
void Assembly_Top_Menu::Top_menu_app(bool flag) {
    Top_menu_flag = flag;
    Top_menu_cnt = 0.0f;
    object().set_active(true);
}

// Moves the bar linearly between y 375 (shown) and 525 (away). With a move time of 0.2 s, 0.05 s
// into the slide in gives 525 - 150 * 0.25 = 487.5. The clamp to d makes the last step land
// exactly on the end, and a move time of 0 skips the division and goes straight there.
void Assembly_Top_Menu::update() {
    const float d = Top_menu_move_time;
    float y = Top_menu_flag ? 375.0f : 525.0f;
    if (Top_menu_cnt < d) {
        Top_menu_cnt += engine::time::delta();
        const float c = std::min(Top_menu_cnt, d);
        y = Top_menu_flag ? 525.0f - 150.0f * c / d : 375.0f + 150.0f * c / d;
    }
    object().position = {0.0f, y, 0.0f};
    // Slid away: off the screen entirely until it is asked back.
    if (!Top_menu_flag && Top_menu_cnt >= d) object().set_active(false);
}

// Help.

void Assembly_Help::awake() {
    Help_Pages::awake();
    // Requests a page for the first update, even if no step is set after this component wakes.
    Reflesh_flag = true;
}

void Assembly_Help::update() {
    if (!Reflesh_flag) return;
    Reflesh_flag = false;
    // Runs once per request, not once per frame, as the flag was cleared above. A step with an
    // empty title hides the help button and leaves the old texts untouched.
    const auto [title, body] = upgrade::help_page(Assembly_main::Assembly_step());
    if (Help_button) Help_button->set_active(!title.empty());
    if (title.empty()) return;
    if (Help_Top_Text) Help_Top_Text->text(title);
    if (Help_Main_Text) Help_Main_Text->text(body);
}

// Hub.

ASSEMBLY_STEP Assembly_main::Assembly_step() {
    return assembly_step_;
}

void Assembly_main::Assembly_step(ASSEMBLY_STEP value) {
    assembly_step_ = value;
    Assembly_Help::Reflesh_flag = true;
}

Assembly_Top_Menu* Assembly_main::bar() const {
    return Top_Menu_obj ? Top_Menu_obj->get<Assembly_Top_Menu>() : nullptr;
}

// The order matters: Active_Screen_Shift(true) starts the bar's slide in and shows its return
// button, then Go_Front_Screen hides that button, since the front menu has nothing to return to.
void Assembly_main::start() {
    instance = engine::Ref<Assembly_main>(this);
    BGM_control::Start_BGM(BGM_control::BGM_KND::MENU_ETC);
    Active_Screen_Shift(true);
    Go_Front_Screen();
}

void Assembly_main::update() {
    // The pose is computed from the total time, not from the last frame. The tilt factor completes
    // a cycle in about 120 s and the height factor in about 220 s, so the two drift apart; the
    // offsets of 15 and 105 s keep the second band from copying the first.
    BackGround_cnt += engine::time::delta();
    const float t = BackGround_cnt;
    if (BackGround_img_00) {
        BackGround_img_00->rotation = {0.0f, 0.0f, 270.0f * std::sin(0.05235988f * t)};
        BackGround_img_00->position = {0.0f, 460.0f * std::sin(0.028559934f * t), 0.0f};
    }
    if (BackGround_img_01) {
        BackGround_img_01->rotation = {0.0f, 0.0f, 270.0f * std::cos(0.05235988f * (t - 15.0f))};
        BackGround_img_01->position = {0.0f, 460.0f * std::sin(0.028559934f * (t - 105.0f)), 0.0f};
    }
}

// A panel has to be one of these five fields or an entry of Step_Screens, or it stays visible when
// another screen opens.
void Assembly_main::Close_ALL_Screen() {
    for (auto* s : {Front_Screen.get(), Unit_Upgrade_Screen.get(), Unit_Number_Screen.get(),
                    Unit_Sel_Formation_window.get(), Worker_Upgrade_Screen.get()})
        if (s) s->set_active(false);
    for (auto& s : Step_Screens)
        if (s.screen) s.screen->set_active(false);
}

void Assembly_main::enter(engine::Object* screen, ASSEMBLY_STEP step, Assembly_base* target, bool return_shown,
                          const std::function<void()>& setup) {
    // The screen is active and the step set before the set-up runs, so the set-up can rely on
    // both. A null screen leaves the panels hidden but still changes step, title and return
    // target.
    Close_ALL_Screen();
    if (screen) screen->set_active(true);
    Assembly_step(step);
    if (setup) setup();
    if (auto* b = bar()) {
        b->Screen_obj = engine::Ref<Assembly_base>(target);
        b->App_Return_Button(return_shown);
        if (b->Top_Text) b->Top_Text->text(upgrade::step_title(step));
    }
}

void Assembly_main::Go_Front_Screen() {
    enter(Front_Screen.get(), ASSEMBLY_STEP::FRONT, this, false);
}

void Assembly_main::Go_Unit_Upgrade() {
    enter(Unit_Upgrade_Screen.get(), ASSEMBLY_STEP::UNIT_UPGRADE, this, true);
}

void Assembly_main::Go_Unit_NUMBER() {
    enter(Unit_Number_Screen.get(), ASSEMBLY_STEP::UNIT_SEL_NUMBER, this, true);
}

void Assembly_main::Go_Unit_Sel_Formation() {
    enter(Unit_Sel_Formation_window.get(), ASSEMBLY_STEP::UNIT_SEL_FORMATION, this, true);
}

void Assembly_main::Go_Worker_Upgrade() {
    enter(Worker_Upgrade_Screen.get(), ASSEMBLY_STEP::WORKER_UPGRADE, this, true);
}

void Assembly_main::Click_Unit_Upgrade_button() {
    Go_Unit_Upgrade();
    SE_control::Start_SE(SE_control::SE_KND::SELECT_01);
}

void Assembly_main::Click_Unit_Edit_button() {
    Go_Unit_NUMBER();
    SE_control::Start_SE(SE_control::SE_KND::SELECT_01);
}

void Assembly_main::Click_Worker_Upgrade_button() {
    Go_Worker_Upgrade();
    SE_control::Start_SE(SE_control::SE_KND::SELECT_01);
}

void Assembly_main::Click_Worker_Edit_button() {
    // The staff list opens over the hub; the step and the title stay.
    Worker_List::INI_Worker_Sel(Worker_List::LIST_KND::FORMATION,
                                SAVE_DAT_scr::WORKER_CHEAM_MAX_NUM(SAVE_DAT_scr::CAFE_LV()), std::nullopt);
    // The list has its mode and its limit, taken from the current café level, before it opens.
    if (WORKER_DAT_obj) WORKER_DAT_obj->Active_List();
    SE_control::Start_SE(SE_control::SE_KND::SELECT_01);
}

void Assembly_main::Open_Step_Screen(ASSEMBLY_STEP step) {
    const StepScreen* entry = nullptr;
    // There is no break, so of two entries for one step the later one wins.
    for (const auto& s : Step_Screens)
        if (s.step == step) entry = &s;
    engine::Object* screen = entry ? entry->screen.get() : nullptr;
    // The hub answers the return button unless the screen carries an Assembly_base of its own.
    Assembly_base* target = this;
    if (screen) {
        if (auto* own = screen->get<Assembly_base>()) target = own;
    }
    // Without an entry an empty function is passed, which enter() tests before calling.
    enter(screen, step, target, true, entry ? entry->setup : std::function<void()>{});
    const bool staff = step == ASSEMBLY_STEP::WORKER_LVUP || step == ASSEMBLY_STEP::WORKER_LVMAX_UP;
    SE_control::Start_SE(staff ? SE_control::SE_KND::SELECT_02 : SE_control::SE_KND::SELECT_01);
}

void Assembly_main::Click_LVup_button() {
    // The label below rereads the store, so it shows the level as stored and not the sum made
    // here.
    SAVE_DAT_scr::CAFE_LV(static_cast<std::int64_t>(SAVE_DAT_scr::CAFE_LV()) + 1);
    if (!Cafe_LVup_button) return;
    auto* t = Cafe_LVup_button->get<engine::Text>();
    if (!t) t = Cafe_LVup_button->get_in_children<engine::Text>(true);
    if (t) t->text(base::cformat("CAFE_LV.{0:D2}", SAVE_DAT_scr::CAFE_LV()));
}

// Goes up one level: from the set chooser to the team sizes, from the unit screens listed here to
// the unit menu, from the menus to the front. The sound plays after the switch, so it is also
// heard where the screen stays.
void Assembly_main::Click_Return_Button() {
    switch (Assembly_step()) {
        case ASSEMBLY_STEP::FRONT: break;
        case ASSEMBLY_STEP::UNIT_UPGRADE:
        case ASSEMBLY_STEP::UNIT_SEL_NUMBER:
        case ASSEMBLY_STEP::WORKER_UPGRADE:
        case ASSEMBLY_STEP::WORKER_EDIT: Go_Front_Screen(); break;
        case ASSEMBLY_STEP::UNIT_SEL_FORMATION: Go_Unit_NUMBER(); break;
        case ASSEMBLY_STEP::UNIT_LVUP:
        case ASSEMBLY_STEP::UNIT_SPELL_INSTALL:
        case ASSEMBLY_STEP::UNIT_SPELL_OUT:
        case ASSEMBLY_STEP::UNIT_APP:
        case ASSEMBLY_STEP::UNIT_STATUS_INSTALL:
        case ASSEMBLY_STEP::UNIT_TIER_UP: Go_Unit_Upgrade(); break;
        // The staff screens return by themselves; the bar never names the hub there.
        case ASSEMBLY_STEP::WORKER_LVMAX_UP:
        case ASSEMBLY_STEP::WORKER_LVUP: break;
        default: {
            const auto step = Assembly_step();
            // A value outside the enum has no name, so its number is logged instead.
            const std::string name = base::enum_contains<ASSEMBLY_STEP>(static_cast<std::int64_t>(step))
                                         ? std::string(base::enum_name(step))
                                         : std::to_string(static_cast<int>(step));
            base::log::errorf("値が異常{}={}", "Assembly_step", name);
            break;
        }
    }
    SE_control::Start_SE(SE_control::SE_KND::CANCEL_01);
}
