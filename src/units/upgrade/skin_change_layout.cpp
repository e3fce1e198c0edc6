// Layout of the appearance change screen: the target on the left, the donor on the right with the disc price, the
// decision button between them; and the performance view with the two looks and the flavour text.
#include "engine/widgets/canvas.h"
#include "ui/build.h"
#include "units/upgrade/skin_change.h"
#include "units/upgrade/spell_common.h"
#include "units/upgrade/upgrade_effects.h"

namespace upgrade {

namespace {
constexpr auto LEFT = engine::render::HorizontalAlign::Left;

// A unit's stage: a dark well with the model standing at its foot, and a silhouette and the prompt while empty.
ui::Element stage(engine::Ref<engine::Object>& holder, const std::string& name, std::string prompt) {
    // The callers pass fields of the screen component as holder, so the object built here is the
    // one Set_Sel_Unit loads models into. The holder's 10 × 10 size is only an anchor. At y = -170
    // it stands 50 above the lower edge of the 440-high well, which lies at -220.
    return ui::group(520.0f, 440.0f, ui::plate(520.0f, 440.0f, theme::well),
                     empty_well(520.0f, 440.0f, holder, std::move(prompt)),
                     ui::group(10.0f, 10.0f)
                         .at(0.0f, -170.0f)
                         .with([](engine::Object& o) {
                             // The scale sits on the holder and not on the model. The performance
                             // clones only the holder's children, so this 0.55 stays behind and
                             // the 0.75 of the performance holders applies instead.
                             o.scale = {0.55f, 0.55f, 1.0f};
                         })
                         .into(holder, name));
}
}  // namespace

// Nothing is built until the element is mounted; only then does out receive the component. It is
// captured by reference, so the caller's pointer must still exist at that moment.
ui::Element skin_change_screen(Unit_App_scr*& out) {
    return ui::Element("Unit_App_Screen", [&out](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& host = parent.add_child(name);
        host.size = {1500.0f, 700.0f};
        host.position = {-40.0f, -70.0f, 0.0f};
        // The component comes before the widgets because they store their references in its fields
        // and their tap handlers call it.
        auto& s = host.add<Unit_App_scr>();
        out = &s;

        // The panels span -730 to -150 and 70 to 650, leaving a gap of 220 centred on -40 that
        // holds the 200-wide decision button. Changing a panel's width or place means moving the
        // button column too.
        ui::group(
            1500.0f, 700.0f,
            ui::panel(
                {.width = 580.0f, .height = 700.0f, .padding = 24.0f},
                ui::column(
                    {.gap = 16.0f}, ui::label(theme::small, "外見を変えるユニット", {.width = 520.0f, .align = LEFT}),
                    ui::label(theme::heading, "", {.width = 520.0f, .height = 48.0f, .align = LEFT})
                        .into(s.Unit_name_text, "Unit_name_text"),
                    stage(s.Before_holder, "Before_holder", "ユニット選択から\n外見を変えるユニットを選んでください"),
                    ui::button("ユニット選択", theme::info, {.width = 360.0f})
                        .on_tap("Click_Sel_Unit", [&s] { s.Click_Sel_Unit(); })))
                .at(-440.0f, 0.0f),
            ui::group(120.0f, 120.0f, ui::plate(120.0f, 120.0f, theme::panel_light, 60.0f),
                      ui::picture(nullptr, 96.0f, 96.0f).into(s.App_icon, "App_icon"))
                .into(s.App_frame, "App_frame")
                .at(-220.0f, 230.0f),
            ui::column({.gap = 16.0f}, ui::label(theme::title, "▶", {.width = 160.0f}),
                       ui::button("決定", theme::danger, {.width = 200.0f, .height = 96.0f, .role = &theme::heading})
                           .on_tap("Click_Start_App_Anim_Button", [&s] { s.Click_Start_App_Anim_Button(); })
                           .into(s.Decision_button, "Decision_button"))
                .at(-40.0f, 0.0f),
            ui::panel(
                {.width = 580.0f, .height = 700.0f, .padding = 24.0f},
                ui::column({.gap = 16.0f},
                           ui::label(theme::small, "外見の元になるユニット", {.width = 520.0f, .align = LEFT}),
                           ui::label(theme::heading, "", {.width = 520.0f, .height = 48.0f, .align = LEFT})
                               .into(s.App_name_text, "App_name_text"),
                           stage(s.After_holder, "After_holder", "外見元選択から\n元になるユニットを選んでください"),
                           ui::row({.gap = 16.0f},
                                   ui::button("外見元選択", theme::info, {.width = 260.0f})
                                       .on_tap("Click_App_Unit", [&s] { s.Click_App_Unit(); }),
                                   ui::picture(nullptr, 64.0f, 64.0f).into(s.Cost_img, "Cost_img"),
                                   ui::label(theme::value, "", {.width = 180.0f, .height = 48.0f, .align = LEFT})
                                       .into(s.Cost_text, "Cost_text"))))
                .at(360.0f, 0.0f))
            .into(s.Select_screen, "Select_screen")
            .mount(host);

        // Mounted beside the selection view at the same size, so the two can take turns by
        // switching their active states.
        auto& anim = ui::group(1500.0f, 700.0f, ui::plate(1500.0f, 700.0f, theme::well))
                         .into(s.Anim_screen, "Anim_screen")
                         .mount(host);
        anim.add<engine::Mask>();  // the sweep stays inside the view
        // The effect's scale is derived from 1500, the width of this view, so both have to change
        // together.
        s.Screen_Eff = add_menu_effect(anim, "Screen_Eff", Menu_art::MENU_EFF::SCREEN_CHANGE, {0.0f, 0.0f, 0.0f},
                                       effect_unit_px(Menu_art::MENU_EFF::SCREEN_CHANGE, 1500.0f));
        // Both looks share one position and scale, so the swap halfway through the performance
        // happens on the spot. The holders start empty and are filled with clones at each start.
        auto& before = anim.add_child("Perform_holder_before");
        before.position = {300.0f, -300.0f, 0.0f};
        before.scale = {0.75f, 0.75f, 1.0f};
        s.Perform_holder_before = engine::Ref<engine::Object>(&before);
        auto& after = anim.add_child("Perform_holder_after");
        after.position = {300.0f, -300.0f, 0.0f};
        after.scale = {0.75f, 0.75f, 1.0f};
        s.Perform_holder_after = engine::Ref<engine::Object>(&after);
        // The log scrolls up through a clipped window, as a terminal would.
        auto& log_window = anim.add_child("Flavor_window");
        // The log label is 1000 high in a window of 640, so it has 360 to travel. Centred at -180
        // its top edge is at 320, the window's top; at 180 its bottom edge is at -320, the
        // window's bottom. Calc_App_Animation has these numbers written in, so a change to either
        // height must be carried over there.
        log_window.size = {660.0f, 640.0f};
        log_window.position = {-380.0f, 0.0f, 0.0f};
        log_window.add<engine::Mask>();
        ui::label(theme::small, "", {.width = 640.0f, .height = 1000.0f, .align = LEFT})
            .into(s.Flavor_text_01, "Flavor_text_01")
            .at(0.0f, -180.0f)
            .mount(log_window);
        ui::label(theme::heading, "外見データ上書き中……", {.width = 600.0f, .height = 56.0f})
            .into(s.Flavor_text_02, "Flavor_text_02")
            .at(300.0f, 300.0f)
            .mount(anim);
        // Hidden once it is complete, so that the performance view does not cover the selection
        // before the first Setup.
        anim.set_active(false);
        return host;
    });
}

// Mounting has to come first, since it is what fills s; the next line dereferences it. The
// callback copies the pointer because the local variable is gone when the step is opened, while
// the component lives on in the mounted tree. Running Setup through this callback discards choices
// left from an earlier visit.
void add_skin_change(Assembly_main& hub, engine::Object& root) {
    Unit_App_scr* s = nullptr;
    skin_change_screen(s).mount(root);
    add_step_screen(hub, Assembly_main_steps::ASSEMBLY_STEP::UNIT_APP, *s, [s] { s->Setup(); });
}

}  // namespace upgrade
