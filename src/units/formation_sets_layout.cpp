// Layout of the formation-set chooser: the set's name between two arrows, the slot panel and the edit button.
#include "ui/skins.h"
#include "units/formation_sets.h"

namespace units {

ui::Element formation_chooser() {
    return ui::Element(
        "Assem_Formation_screen", [](engine::Object& parent, const std::string& name) -> engine::Object& {
            auto& root = ui::plate(1200.0f, 720.0f, theme::panel).named(name).mount(parent);
            auto& s = root.add<Assem_Formation_screen>();
            ui::row({.gap = 24.0f},
                    ui::button("◀", theme::quiet, {.width = 96.0f, .role = &theme::heading})
                        .on_tap("Click_L_button", [&s] { s.Click_L_button(); }),
                    ui::group(560.0f, 72.0f, ui::plate(560.0f, 72.0f, theme::well, 12.0f),
                              ui::label(theme::heading, "", {.width = 540.0f, .height = 64.0f})
                                  .into(s.Formation_Name_text, "Formation_Name_text")),
                    ui::button("▶", theme::quiet, {.width = 96.0f, .role = &theme::heading})
                        .on_tap("Click_R_button", [&s] { s.Click_R_button(); }))
                .at(0.0f, 290.0f)
                .mount(root);
            // The well holds a nine-unit team whole; the slots hang from a frame below its
            // centre by the middle row's height, so that every team size stands centred.
            ui::group(1000.0f, 470.0f, ui::plate(1000.0f, 470.0f, theme::well),
                      ui::group(10.0f, 10.0f).at(0.0f, -20.0f).named("Formation_window").into(s.Formation_window))
                .named("Formation_well")
                .at(0.0f, -10.0f)
                .mount(root);
            ui::button("編成する", theme::primary, {.width = 320.0f})
                .on_tap("Click_Edit_Formation", [&s] { s.Click_Edit_Formation(); })
                .at(0.0f, -300.0f)
                .mount(root);
            return root;
        });
}

}  // namespace units
