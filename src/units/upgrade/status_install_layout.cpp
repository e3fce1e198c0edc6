// Layout of the status install screen: the unit's place, the status after the install, the money and the picker.
#include "ui/build.h"
#include "units/upgrade/spell_common.h"
#include "units/upgrade/status_install.h"

namespace upgrade {

namespace {
constexpr auto LEFT = engine::render::HorizontalAlign::Left;
}

// Builds the host and its component first, because the panels write their references into s and
// the buttons call it. Registration comes last, when the fields that Ini_Status_Install reads have
// been filled by the mounted panels.
void add_status_install(Assembly_main& hub, engine::Object& root) {
    auto& host = root.add_child("Unit_Status_Install_Screen");
    host.size = {1500.0f, 700.0f};
    host.position = {-40.0f, -70.0f, 0.0f};
    auto& s = host.add<Unit_Status_Install_scr>();
    ui::panel({.width = 560.0f, .height = 700.0f, .padding = 24.0f},
              ui::column({.gap = 16.0f}, ui::label(theme::heading, "能力の上書き", {.width = 500.0f, .align = LEFT}),
                         ui::group(512.0f, 440.0f, ui::plate(512.0f, 440.0f, theme::well),
                                   empty_well(512.0f, 440.0f, s.Unit_img, UNIT_PROMPT),
                                   ui::group(10.0f, 10.0f).at(0.0f, -180.0f).into(s.Unit_img, "Unit_img")),
                         ui::button("ユニット選択", theme::sealed, {.width = 360.0f})
                             .on_tap("Click_Sel_Unit", [&s] { s.Click_Sel_Unit(); })))
        .at(-470.0f, 0.0f)
        .mount(host);
    // The names in this panel are part of the code's contract: Set_Unit_Status looks up
    // Name_frame_after/Name_text and Status_frame/status_text_after under Unit_Status_obj. A path
    // that is not found is passed over in silence, so a renamed label would simply stop being
    // cleared.
    ui::panel(
        {.width = 900.0f, .height = 700.0f, .padding = 24.0f},
        ui::column(
            {.gap = 20.0f},
            ui::group(
                840.0f, 300.0f, ui::plate(840.0f, 300.0f, theme::well),
                ui::group(800.0f, 56.0f,
                          ui::label(theme::heading, "", {.width = 780.0f, .height = 48.0f}).named("Name_text"))
                    .named("Name_frame_after")
                    .at(0.0f, 100.0f),
                ui::group(800.0f, 160.0f,
                          ui::label(theme::body, "", {.width = 780.0f, .height = 150.0f}).named("status_text_after"))
                    .named("Status_frame")
                    .at(0.0f, -40.0f),
                ui::label(theme::body, "能力チップはまだありません", {.width = 780.0f, .height = 48.0f})
                    .at(0.0f, -40.0f))
                .into(s.Unit_Status_obj, "Unit_Status_obj"),
            ui::button("能力チップ選択", theme::info, {.width = 360.0f})
                .on_tap("Click_Sel_Chip", [&s] { s.Click_Sel_Chip(); }),
            ui::row({.gap = 24.0f},
                    ui::label(theme::value, "", {.width = 360.0f, .height = 48.0f})
                        .into(s.Now_Money_text, "Now_Money_text"),
                    ui::label(theme::value, "", {.width = 360.0f, .height = 48.0f})
                        .into(s.Need_Money_text, "Need_Money_text")),
            ui::button("上書き開始", theme::sealed, {.width = 440.0f, .height = 88.0f, .role = &theme::heading})
                .on_tap("Click_Status_Install_button", [&s] { s.Click_Status_Install_button(); })))
        .at(290.0f, 0.0f)
        .mount(host);
    auto& picker = host.add_child("STATUS_LIST");
    picker.size = {1600.0f, 900.0f};
    // Cancels the host's own offset of -40, -70, so the picker lies centred on the root although
    // it is a child of the host.
    picker.position = {40.0f, 70.0f, 0.0f};
    auto& list = picker.add<StatusChip_List>();
    // The component is added by hand rather than through an element, so its reference is set by
    // hand too; without it Click_Sel_Chip does nothing.
    s.STATUS_LIST = engine::Ref<StatusChip_List>(&list);
    ui::modal(
        {.title = "能力チップ選択", .width = 1000.0f},
        ui::column(
            {.gap = 24.0f},
            ui::group(900.0f, 360.0f, ui::plate(900.0f, 360.0f, theme::well),
                      ui::scroll(900.0f, 360.0f, ui::group(900.0f, 50.0f)).with([&list](engine::Object& o) {
                          // The scroll view exists only once the element is built, so both
                          // references are taken in this callback. Scroll_View must be set first,
                          // since the content is read through it. StartUP_StatusChip later resizes
                          // the one and rewinds the other.
                          list.Scroll_View = engine::Ref<engine::ScrollView>(o.get<engine::ScrollView>());
                          list.Scroll_Content = list.Scroll_View->content;
                      }),
                      ui::label(theme::body, "所持している能力チップはありません", {.width = 800.0f, .height = 48.0f})),
            ui::button("戻る", theme::quiet).on_tap("Click_Return_button", [&list] { list.Click_Return_button(); })))
        .mount(picker);
    // The picker starts closed. StartUP_StatusChip opens it and Click_Return_button closes it
    // again.
    picker.set_active(false);
    add_step_screen(hub, Assembly_main_steps::ASSEMBLY_STEP::UNIT_STATUS_INSTALL, s, [&s] { s.Ini_Status_Install(); });
}

}  // namespace upgrade
