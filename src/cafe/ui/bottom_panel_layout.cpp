// Layout of the bottom panel: the staff view (icon, name, action, level, experience, speeds, stop and close), and
// the holders of the kitchen and layout views that the menus fill.
#include "cafe/furniture/furniture.h"
#include "cafe/staff/worker.h"
#include "cafe/ui/bottom_panel.h"
#include "ui/build.h"

namespace cafe::ui_scene {

namespace {
constexpr float W = 1600.0f;
// Must match the 350 that Panel::start, place and update use as the travel: a panel made taller
// here alone would slide by less than its own height. It also becomes the host's size.y, which the
// layout view passes to frame_cafe.
constexpr float H = 350.0f;
}  // namespace

// Adds the host object with its Panel, builds the widget tree whose into() calls tie widgets to
// the panel's refs, mounts that tree under the host, and last points the staff and kitchen hooks
// at the panel.
Under_state_menu_scr::Panel& build_bottom_panel(engine::Object& root) {
    auto& host = root.add_child("Under_state_menu");
    host.size = {W, H};
    // The button handlers below capture p by reference, which means the component itself and not a
    // local of this function, so they still work after the return for as long as the component
    // exists.
    auto& p = host.add<Under_state_menu_scr::Panel>();
    const auto left = engine::render::HorizontalAlign::Left;
    const auto right = engine::render::HorizontalAlign::Right;
    const theme::TextRole caption{28, theme::muted};
    // All that is visible sits in one group tied to body, apart from the host that carries the
    // Panel, so place() can switch the picture off without touching the host. The close button
    // lies beside the three views and not inside one, so it stays available whichever view
    // show_only picks; the stop button belongs to the staff view and disappears with it.
    ui::group(
        W, H, ui::plate(W - 32.0f, H - 16.0f, theme::panel).at(0.0f, -8.0f),
        ui::row({.gap = 32.0f},
                ui::group(240.0f, 240.0f, ui::plate(240.0f, 240.0f, theme::well),
                          ui::picture(nullptr, 224.0f, 224.0f)
                              .with([](engine::Object& o) {
                                  // Keeps a portrait that is not square from being stretched to
                                  // 224 by 224; the picture itself is set when the staff view
                                  // opens.
                                  if (auto* i = o.get<engine::Image>()) i->preserve_aspect = true;
                              })
                              .into(p.Worker_icon, "Worker_icon")),
                ui::column({.gap = 8.0f, .cross = engine::Align::Start},
                           ui::label(theme::heading, "", {.width = 520.0f, .height = 48.0f, .align = left})
                               .into(p.Char_state_name_text, "Char_state_name_text"),
                           ui::label(theme::value, "", {.width = 520.0f, .height = 44.0f, .align = left})
                               .into(p.Char_state_action_text, "Char_state_action_text"),
                           ui::row({.gap = 16.0f}, ui::label(theme::small, "LV", {.width = 48.0f, .height = 40.0f}),
                                   ui::label(theme::body, "", {.width = 160.0f, .height = 40.0f, .align = left})
                                       .into(p.Char_state_LV, "Char_state_LV"),
                                   ui::label(theme::body, "", {.width = 280.0f, .height = 40.0f, .align = right})
                                       .into(p.Char_state_Exp_text, "Char_state_Exp_text")),
                           ui::gauge(520.0f, 24.0f, theme::jade).into(p.Char_state_Exp_gauge, "Char_state_Exp_gauge")),
                // Captions and values in the same lines: two for walking and cooking, then washing.
                ui::row({.gap = 8.0f},
                        ui::column(
                            {.gap = 0.0f},
                            ui::label(caption, "移動速度\n調理速度", {.width = 150.0f, .height = 88.0f, .align = left}),
                            ui::label(caption, "洗浄速度\n", {.width = 150.0f, .height = 88.0f, .align = left})),
                        ui::column({.gap = 0.0f},
                                   ui::label(theme::body, "", {.width = 100.0f, .height = 88.0f, .align = right})
                                       .into(p.Char_state_move_cook, "Char_state_move_cook"),
                                   ui::label(theme::body, "", {.width = 100.0f, .height = 88.0f, .align = right})
                                       .into(p.Char_state_wash_crt, "Char_state_wash_crt"))),
                ui::column({.gap = 16.0f}, ui::button("停止", theme::danger, {.width = 220.0f})
                                               .on_tap("Stop_Action", [&p] { p.Stop_Action(); })))
            .at(-60.0f, -8.0f)
            .into(p.Char_state_obj, "Char_state"),
        ui::group(W, H).into(p.Kitchin_state_obj, "Kitchin_state"),
        ui::group(W, H).into(p.Layout_state_obj, "Layout_state"),
        ui::button("閉じる", theme::quiet, {.width = 180.0f})
            .on_tap("Click_Cancel", [&p] { p.Click_Cancel(); })
            .anchor({1.0f, 1.0f}, {-120.0f, -56.0f}))
        .into(p.body, "Under_state_menu_body")
        .mount(host);
    // A selected staff member and a tapped kitchen that cooks open their views here.
    Worker_base::Open_Char_State_hook = [](Worker_scr&) {
        // The worker passed in is ignored, because the view reads Out_Sel_Worker(); the selection
        // has to be set before this hook is called. Going through the free function instead of
        // capturing p means a call made without a panel does nothing.
        Under_state_menu_scr::Set_State_Menu(Under_state_menu_scr::STATE_MENU_STATE::CHAR_STATE);
    };
    // Unlike the staff hook, this one hands its argument on: the panel keeps the kitchen and
    // watches its state to know when to close.
    Furniture_base::Set_Cooking_hook = [](Furniture_scr& kitchen) {
        Under_state_menu_scr::Set_State_Menu(Under_state_menu_scr::STATE_MENU_STATE::KITCHIN_STATE, &kitchen);
    };
    return p;
}

}  // namespace cafe::ui_scene
