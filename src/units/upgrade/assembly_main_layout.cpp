// Layout of the upgrade scene: background, top bar, help window and the three menus.
#include <algorithm>
#include <utility>

#include "base/text_format.h"
#include "engine/widgets/canvas.h"
#include "record/common/game_define.h"
#include "record/store.h"
#include "shell/right_menu.h"
#include "shell/scene_frame.h"
#include "ui/build.h"
#include "units/formation_editor.h"
#include "units/formation_sets.h"
#include "units/status_window.h"
#include "units/unit_list.h"
#include "units/upgrade/assembly_main.h"
#include "units/upgrade/skin_change.h"
#include "units/upgrade/spell_extract.h"
#include "units/upgrade/spell_install.h"
#include "units/upgrade/spell_upgrade.h"
#include "units/upgrade/status_install.h"
#include "units/upgrade/tier_fusion_staff_screens.h"
#include "units/upgrade/unit_lvup.h"
#include "units/upgrade/worker_list.h"

namespace upgrade {

using Assembly_main_steps::ASSEMBLY_STEP;

namespace {

// The bar rests at y 375 and its plate is 96 high, so its lower edge is at 327; a 680 high panel
// centred on -40 ends at 300, which leaves 27 between them.
constexpr float MENU_TOP = -40.0f;  // menus sit below the bar

// A large menu button with a caption under its label.
ui::Element menu_button(const std::string& text, const std::string& caption, const theme::ButtonLook& look,
                        const std::string& handler, std::function<void()> tap) {
    // The handler string names the tap for the button, while `tap` holds the code that runs.
    return ui::column({.gap = 8.0f},
                      ui::button(text, look, {.width = 440.0f, .height = 96.0f, .role = &theme::heading})
                          .on_tap(handler, std::move(tap)),
                      ui::label(theme::small, caption, {.width = 440.0f, .height = 32.0f}));
}

// Builds a menu hidden and binds it to the hub's field, through which enter() shows it and
// Close_ALL_Screen hides it. The field has to outlive the element, which holds for the members of
// the hub.
ui::Element menu_panel(const std::string& name, engine::Ref<engine::Object>& field, ui::Element content) {
    return ui::panel({.width = 1240.0f, .height = 680.0f, .padding = 40.0f}, std::move(content))
        .into(field, name)
        .at(-40.0f, MENU_TOP)
        .hidden();
}

// Hands the step to Open_Step_Screen, which looks the screen up at the tap. The button can
// therefore be built before the Step_Screens entries exist.
ui::Element unit_button(Assembly_main& hub, const std::string& text, const std::string& caption,
                        const std::string& handler, ASSEMBLY_STEP step) {
    return ui::column({.gap = 4.0f},
                      ui::button(text, theme::quiet,
                                 {.width = 270.0f, .height = 120.0f, .role = &theme::heading, .under_sheen = true})
                          .on_tap(handler, [&hub, step] { hub.Open_Step_Screen(step); }),
                      ui::label(theme::small, caption, {.width = 270.0f, .height = 32.0f}));
}

// A screen whose controls are still to come: it says so, and the bar's return leads back to its menu.
ui::Element pending_screen(ASSEMBLY_STEP step, engine::Ref<engine::Object>& field) {
    // The panel gets no Assembly_base, so Open_Step_Screen leaves the hub as the bar's target. Its
    // object name comes from the enum, such as "UNIT_ABILITY_Screen" for UNIT_ABILITY.
    return ui::panel({.width = 1240.0f, .height = 680.0f, .padding = 40.0f},
                     ui::column({.gap = 24.0f}, ui::label(theme::title, step_title(step)),
                                ui::label(theme::body, "この画面は準備中です。\n戻るボタンでメニューへ戻れます。",
                                          {.width = 1000.0f, .height = 100.0f})))
        .into(field, std::string(base::enum_name(step)) + "_Screen")
        .at(-40.0f, MENU_TOP)
        .hidden();
}

}  // namespace

// Builds the scene from back to front: bands, menus, step screens, bar, help, then the windows
// that open over them. Several parts are linked by references filled when an earlier part is
// mounted, so moving a block can leave a link empty.
void build_assembly_scene(engine::Scene& scene) {
    auto& root = shell::ui_root(scene);
    auto& right = shell::add_side_menu(scene);
    auto& hub = root.add<Assembly_main>();
    // Set already here, and again in start(), so the hub can be reached through `instance` before
    // the scene has started.
    Assembly_main::instance = engine::Ref<Assembly_main>(&hub);
    // Has to be set before the level-up screen below copies it.
    hub.Right_Menu_obj = engine::Ref<engine::Object>(&right.object());

    // Background: two wide soft bands that swing slowly behind everything.
    ui::backdrop().named("Background").mount(root);
    // Mounted without a place or tilt of their own, as Assembly_main::update writes both each
    // frame.
    ui::plate(2200.0f, 260.0f, theme::panel, 130.0f).into(hub.BackGround_img_00, "BackGround_img_00").mount(root);
    ui::plate(2200.0f, 180.0f, theme::well, 90.0f).into(hub.BackGround_img_01, "BackGround_img_01").mount(root);

    // The menus.
    ui::Element front = ui::column(
        {.gap = 32.0f}, ui::label(theme::heading, "編集するものを選んでください", {.width = 1100.0f, .height = 48.0f}),
        ui::row({.gap = 48.0f},
                menu_button("戦闘ユニット強化", "レベル・DEEP・スペル・特性", theme::primary,
                            "Click_Unit_Upgrade_button", [&hub] { hub.Click_Unit_Upgrade_button(); }),
                menu_button("ユニット編成", "戦闘に出す編成セット", theme::info, "Click_Unit_Edit_button",
                            [&hub] { hub.Click_Unit_Edit_button(); })),
        ui::row({.gap = 48.0f},
                menu_button("カフェ店員強化", "店員のレベルと上限", theme::valued, "Click_Worker_Upgrade_button",
                            [&hub] { hub.Click_Worker_Upgrade_button(); }),
                menu_button("店員チーム編成", "カフェで働く店員", theme::quiet, "Click_Worker_Edit_button",
                            [&hub] { hub.Click_Worker_Edit_button(); })));
    // The reference is kept because the debug button is mounted inside this panel and so appears
    // and hides with it. Without DEBUG_FLAG the hub's Cafe_LVup_button stays empty.
    auto& front_panel = menu_panel("Front_Screen", hub.Front_Screen, std::move(front)).mount(root);
    if (GAME_define::DEBUG_FLAG)
        ui::button(base::cformat("CAFE_LV.{0:D2}", SAVE_DAT_scr::CAFE_LV()), theme::quiet, {.width = 240.0f})
            .on_tap("Click_LVup_button", [&hub] { hub.Click_LVup_button(); })
            .into(hub.Cafe_LVup_button, "Cafe_LVup_button")
            .at(480.0f, -290.0f)
            .mount(front_panel);

    // Four buttons of 270 and three gaps of 24 take 1152 of the 1160 left inside the panel's
    // padding (1240 - 2 * 40), so a row has no room for a fifth or for wider buttons.
    ui::Element units = ui::column(
        {.gap = 24.0f},
        ui::row({.gap = 24.0f},
                unit_button(hub, "コア強化", "レベルアップ", "Click_Unit_LVup_button", ASSEMBLY_STEP::UNIT_LVUP),
                unit_button(hub, "コア深化", "DEEP強化", "Click_Unit_Tier_button", ASSEMBLY_STEP::UNIT_TIER_UP),
                unit_button(hub, "コア変異", "特性会得", "Click_Unit_Ability_button", ASSEMBLY_STEP::UNIT_ABILITY),
                unit_button(hub, "擬態[外見]", "外見上書き", "Click_Unit_App_button", ASSEMBLY_STEP::UNIT_APP)),
        ui::row(
            {.gap = 24.0f},
            unit_button(hub, "スペル\nインストール", "スペル習得", "Click_Spell_Install_button",
                        ASSEMBLY_STEP::UNIT_SPELL_INSTALL),
            unit_button(hub, "スペル抽出", "スペルチップ入手", "Click_Spell_Out_button", ASSEMBLY_STEP::UNIT_SPELL_OUT),
            unit_button(hub, "スペル深化", "スペル強化", "Click_Spell_Upgrade_button",
                        ASSEMBLY_STEP::UNIT_SPELL_UPGRADE),
            unit_button(hub, "擬態[能力]", "能力上書き", "Click_Status_Install_button",
                        ASSEMBLY_STEP::UNIT_STATUS_INSTALL)));
    menu_panel("Unit_Upgrade_Screen", hub.Unit_Upgrade_Screen, std::move(units)).mount(root);

    // Team sizes: each opens the chooser on the selected set of that size.
    auto size_button = [&hub](int n, const std::string& text, const std::string& caption) {
        // `n` is the team size itself, not an index, and is captured by value because it is gone
        // once the lambda returns. It also ends the handler name, as in
        // "Click_Formation_button_6".
        return ui::column({.gap = 4.0f},
                          ui::button(text, theme::quiet, {.width = 340.0f, .height = 120.0f, .role = &theme::heading})
                              .on_tap("Click_Formation_button_" + std::to_string(n),
                                      [&hub, n] {
                                          // The chooser is mounted further down, so its reference
                                          // is still empty while this button is built and is
                                          // looked up at the tap.
                                          if (!hub.Unit_Sel_Formation_window) return;
                                          if (auto* c = hub.Unit_Sel_Formation_window->get<Assem_Formation_screen>())
                                              c->Click_Formation_button(n);
                                      }),
                          ui::label(theme::small, caption, {.width = 340.0f, .height = 32.0f}));
    };
    // The sizes skip 5, 7 and 8. A row takes 3 * 340 + 2 * 32 = 1084 of the 1160 available.
    ui::Element sizes = ui::column(
        {.gap = 32.0f}, ui::label(theme::heading, "編成する人数を選んでください", {.width = 1100.0f, .height = 48.0f}),
        ui::row({.gap = 32.0f}, size_button(1, "デュエル", "1人で戦う"), size_button(2, "ダブル", "2人で戦う"),
                size_button(3, "デルタ", "3人で戦う")),
        ui::row({.gap = 32.0f}, size_button(4, "カルテット", "4人で戦う"), size_button(6, "ヘックス", "6人で戦う"),
                size_button(9, "オーバー", "9人で戦う")));
    menu_panel("Unit_Number_Screen", hub.Unit_Number_Screen, std::move(sizes)).mount(root);
    // Bound to the hub's field like the menus, so enter() can show it as the UNIT_SEL_FORMATION
    // screen.
    units::formation_chooser()
        .into(hub.Unit_Sel_Formation_window, "Unit_Sel_Formation_window")
        .at(-40.0f, MENU_TOP)
        .hidden()
        .mount(root);
    // These hooks are static and can outlast this scene, so they go through `instance` and test it
    // instead of capturing the hub; without a live hub they do nothing.
    Assem_Formation_screen::Go_Unit_Sel_Formation = [] {
        if (Assembly_main::instance) Assembly_main::instance->Go_Unit_Sel_Formation();
    };
    Assem_Formation_screen::Go_Unit_Edit_Formation = [] {
        if (Assembly_main::instance) Assembly_main::instance->Go_Unit_Edit_Formation();
    };

    // These two go straight to Open_Step_Screen, while the front menu's buttons have click methods
    // of their own on the hub.
    ui::Element staff =
        ui::row({.gap = 48.0f},
                menu_button("店員LVup", "チケットで経験値", theme::primary, "Click_Worker_Lvup_button",
                            [&hub] { hub.Open_Step_Screen(ASSEMBLY_STEP::WORKER_LVUP); }),
                menu_button("店員LV上限up", "アイテムで上限解放", theme::valued, "Click_Worker_LvMAXup_button",
                            [&hub] { hub.Open_Step_Screen(ASSEMBLY_STEP::WORKER_LVMAX_UP); }));
    menu_panel("Worker_Upgrade_Screen", hub.Worker_Upgrade_Screen, std::move(staff)).mount(root);

    // The builder hands the component back through the pointer, which is used right after the
    // mount.
    Unit_LVup* lvup = nullptr;
    unit_lvup_screen(lvup).hidden().mount(root);
    lvup->Right_Menu_obj = hub.Right_Menu_obj;
    // Ini_LVup runs from enter() on each opening, after the screen is active, so the screen starts
    // afresh every time. The lambda keeps a bare pointer and relies on the component living as
    // long as this entry.
    hub.Step_Screens.push_back(
        {ASSEMBLY_STEP::UNIT_LVUP, engine::Ref<engine::Object>(&lvup->object()), [lvup] { lvup->Ini_LVup(); }});
    // These calls have to come before the loop below, which gives a placeholder to each listed
    // step that has no entry by then. Run later, they would add a second entry for the same step.
    add_spell_extract(hub, root);
    add_spell_install(hub, root);
    add_spell_upgrade(hub, root);
    add_skin_change(hub, root);
    add_status_install(hub, root);
    add_tier_fusion_staff_screens(hub, root);
    for (auto step :
         {ASSEMBLY_STEP::UNIT_SPELL_INSTALL, ASSEMBLY_STEP::UNIT_SPELL_OUT, ASSEMBLY_STEP::UNIT_SPELL_UPGRADE,
          ASSEMBLY_STEP::UNIT_APP, ASSEMBLY_STEP::UNIT_ABILITY, ASSEMBLY_STEP::UNIT_STATUS_INSTALL,
          ASSEMBLY_STEP::UNIT_TIER_UP, ASSEMBLY_STEP::WORKER_LVMAX_UP, ASSEMBLY_STEP::WORKER_LVUP}) {
        if (std::any_of(hub.Step_Screens.begin(), hub.Step_Screens.end(), [step](auto& s) { return s.step == step; }))
            continue;
        // The entry is pushed first so that the placeholder can be bound to its `screen` field.
        // The mount has to happen before the next push_back, which may move the entries and leave
        // that reference dangling.
        hub.Step_Screens.push_back({step, engine::Ref<engine::Object>(), {}});
        pending_screen(step, hub.Step_Screens.back().screen).mount(root);
    }

    // Top bar: return, title, help.
    auto& bar_host = root.add_child("Assembly_Top_Menu");
    bar_host.size = {1600.0f, 150.0f};
    // Starts above the visible area: the host is 150 high, so at y 525 its lower edge is at 450,
    // the top of a 900 high screen. Assembly_main::start then slides it down to 375.
    bar_host.position = {0.0f, 525.0f, 0.0f};
    auto& bar = bar_host.add<Assembly_Top_Menu>();
    hub.Top_Menu_obj = engine::Ref<engine::Object>(&bar_host);
    // Has to follow both the last push into Step_Screens and the setting of Top_Menu_obj, or a
    // screen would miss its bar. Placeholders carry no Assembly_base and are skipped.
    for (auto& s : hub.Step_Screens)
        if (auto* screen = s.screen ? s.screen->get<Assembly_base>() : nullptr) {
            screen->Top_Menu_obj = hub.Top_Menu_obj;
            screen->Assembly_main_obj = engine::Ref<Assembly_main>(&hub);
        }
    ui::plate(1568.0f, 96.0f, theme::panel).named("Bar").at(0.0f, 0.0f).mount(bar_host);
    // The tap goes to the bar, which passes it to the Screen_obj set by the last enter(). Nothing
    // here depends on which screen is open.
    ui::button("戻る", theme::quiet, {.width = 160.0f})
        .on_tap("Return_Button", [&bar] { bar.Click_Return_Button(); })
        .into(bar.Return_Button, "Return_Button")
        .at(-680.0f, 0.0f)
        .mount(bar_host);
    // Starts empty because enter() writes the title on each change of screen. It spans x -560 to
    // 340, between the return button ending at -600 and the help button starting at 480.
    ui::label(theme::title, "", {.width = 900.0f, .height = 64.0f, .align = engine::render::HorizontalAlign::Left})
        .into(bar.Top_Text, "Top_Text")
        .at(-110.0f, 0.0f)
        .mount(bar_host);

    // A sibling of the bar, not its child, so the help button stays at y 375 and does not slide
    // away with the bar.
    auto& help_host = root.add_child("Assembly_Help");
    help_host.size = {1600.0f, 900.0f};
    auto& help = help_host.add<Assembly_Help>();
    ui::button("ヘルプ", theme::info, {.width = 160.0f})
        .on_tap("Help_button", [&help] { help.Open_Help_Window(); })
        .into(help.Help_button, "Help_button")
        .at(560.0f, 375.0f)
        .mount(help_host);
    // Both labels start empty and are filled by Assembly_Help::update. That component sits on the
    // host and not in the window, so hiding the window does not switch off the object it runs on.
    ui::modal(
        {.title = "ヘルプ", .width = 1100.0f},
        ui::column(
            {.gap = 24.0f},
            ui::label(theme::heading, "", {.width = 1000.0f, .height = 48.0f})
                .into(help.Help_Top_Text, "Help_Top_Text"),
            ui::label(theme::body, "",
                      {.width = 1000.0f, .height = 420.0f, .align = engine::render::HorizontalAlign::Left})
                .into(help.Help_Main_Text, "Help_Main_Text"),
            ui::button("閉じる", theme::quiet).on_tap("Close_Help_Window", [&help] { help.Close_Help_Window(); })))
        .into(help.Help_Window, "Help_Window")
        .mount(help_host);
    // Closed at the start; the help button opens it through Open_Help_Window.
    help.Help_Window->set_active(false);

    // The owned-unit list, the formation editor and the status window open over every screen, the bar included.
    units::unit_list().mount(root);
    // The editor is found by its object name, so it has to be mounted before the search and the
    // name has to match. The chooser was mounted earlier and receives the reference here.
    units::formation_editor().hidden().mount(root);
    if (auto* editor = root.find("Unit_Formation_Window"))
        if (auto* chooser = hub.Unit_Sel_Formation_window->get<Assem_Formation_screen>())
            chooser->Unit_Formation_window_obj = engine::Ref(editor);
    units::status_window().mount(root);
    worker_list().mount(root);
    // Read after the mount of the staff list, since the hub's Click_Worker_Edit_button opens the
    // list through this reference and skips it when empty.
    hub.WORKER_DAT_obj = Worker_List::instance;

    shell::add_scene_frame(scene);
}

}  // namespace upgrade
