// Layout of the unit level-up screen: the unit with its model on the left, the stats now and at the next level,
// the experience gauge and the hold button on the right.
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "ui/build.h"
#include "units/upgrade/unit_lvup.h"

namespace upgrade {

namespace {
const char* const STAT_NAMES = "LV\nHP\nMP\nATK\nS.ATK\nDEF\nS.DEF\nSPD\nCRI\nAVD\nLUK\nMOV";
}

ui::Element unit_lvup_screen(Unit_LVup*& out) {
    return ui::Element("Unit_LVup_Screen", [&out](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& host = parent.add_child(name);
        host.size = {1500.0f, 700.0f};
        host.position = {-40.0f, -70.0f, 0.0f};
        auto& s = host.add<Unit_LVup>();
        out = &s;
        const auto left = engine::render::HorizontalAlign::Left;
        const auto right = engine::render::HorizontalAlign::Right;
        ui::panel({.width = 600.0f, .height = 700.0f, .padding = 24.0f},
                  ui::column({.gap = 16.0f},
                             ui::row({.gap = 16.0f},
                                     ui::label(theme::heading, "", {.width = 380.0f, .height = 48.0f, .align = left})
                                         .into(s.Unit_name_text, "Unit_name_text"),
                                     ui::label(theme::value, "", {.width = 160.0f, .height = 48.0f, .align = right})
                                         .into(s.Unit_LV_text, "Unit_LV_text")),
                             ui::group(552.0f, 460.0f, ui::plate(552.0f, 460.0f, theme::well),
                                       // Swells from a dot to past the well's edge while it fades.
                                       ui::group(24.0f, 24.0f)
                                           .at(0.0f, -20.0f)
                                           .with([&s](engine::Object& o) {
                                               auto& img = o.add<engine::Image>();
                                               img.corner_radius = 12.0f;
                                               img.color = theme::Color{0.0f, 0.0f, 0.0f, 1.0f};
                                               img.raycast_target = false;
                                               s.Unit_back_img = engine::Ref<engine::Image>(&img);
                                               o.set_active(false);
                                           })
                                           .named("Unit_back_img"),
                                       ui::group(10.0f, 10.0f)
                                           .at(0.0f, -200.0f)
                                           .with([](engine::Object& o) {
                                               o.scale = {0.72f, 0.72f, 1.0f};
                                           })
                                           .into(s.Unit_img, "Unit_img"))
                                 .with([](engine::Object& o) { o.add<engine::Mask>(); }),
                             ui::button("ユニット選択", theme::info, {.width = 360.0f})
                                 .on_tap("Click_Sel_Unit", [&s] { s.Click_Sel_Unit(); })))
            .at(-450.0f, 0.0f)
            .mount(host);
        // Over the unit's picture, in front of the panel.
        add_burst(host, "Upgrade_Eff_obj", 420.0f, theme::amber, s.Upgrade_Eff_obj, Menu_art::MENU_EFF::LEVEL_UP)
            .position = {-450.0f, -30.0f, 0.0f};
        ui::panel(
            {.width = 860.0f, .height = 700.0f, .padding = 24.0f},
            ui::column({.gap = 16.0f},
                       ui::row({.gap = 8.0f},
                               ui::label(theme::small, STAT_NAMES, {.width = 180.0f, .height = 400.0f, .align = left}),
                               ui::label(theme::small, "", {.width = 260.0f, .height = 400.0f, .align = right})
                                   .into(s.Unit_status_before_text, "Unit_status_before_text"),
                               ui::label(theme::small, "→\n→\n→\n→\n→\n→\n→\n→\n→\n→\n→\n→",
                                         {.width = 60.0f, .height = 400.0f}),
                               ui::label(theme::small, "", {.width = 260.0f, .height = 400.0f, .align = right})
                                   .into(s.Unit_status_after_text, "Unit_status_after_text")),
                       ui::row({.gap = 16.0f},
                               ui::label(theme::body, "", {.width = 400.0f, .height = 40.0f, .align = left})
                                   .into(s.Now_EXP_text, "Now_EXP_text"),
                               ui::label(theme::value, "", {.width = 380.0f, .height = 72.0f, .align = right})
                                   .into(s.Need_EXP_text, "Need_EXP_text")),
                       ui::gauge(796.0f, 28.0f, theme::jade).into(s.LVup_Fill_img, "LVup_Fill_img"),
                       ui::button("", theme::primary, {.width = 440.0f, .height = 88.0f, .role = &theme::heading})
                           .into(s.EXP_In_Button_button, "EXP_In_Button")
                           .with([&s](engine::Object& o) {
                               for (auto* t : {o.get<engine::Text>(), o.get_in_children<engine::Text>(true)})
                                   if (t && !s.EXP_In_Button_text) s.EXP_In_Button_text = engine::Ref<engine::Text>(t);
                               if (auto* b = o.get<engine::Button>()) {
                                   b->on_down = [&s] { s.Push_LVup_Button(); };
                                   b->on_up = [&s] { s.Rerease_LVup_Button(); };
                               }
                           })))
            .at(310.0f, 0.0f)
            .mount(host);
        return host;
    });
}

}  // namespace upgrade
