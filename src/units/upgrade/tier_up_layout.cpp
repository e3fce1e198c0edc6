// Layout of the tier-up screen: the unit and its model on the left; the four stages, the two disc stocks with
// their held buttons, the money preview and the sealed run button on the right; the performance layer over all.
#include "base/text_format.h"
#include "engine/widgets/button.h"
#include "record/common/game_define.h"
#include "shell/app_package.h"
#include "ui/build.h"
#include "units/upgrade/spell_common.h"
#include "units/upgrade/tier_up.h"
#include "units/upgrade/upgrade_widgets.h"

namespace upgrade {

namespace {

const auto LEFT = engine::render::HorizontalAlign::Left;
// Height and scale are shared by Unit_img and Eff_Unit_Zoom_img. Change them for both, or the
// performance would no longer lie over the model.
constexpr float MODEL_Y = -200.0f;
constexpr float MODEL_SCALE = 0.72f;

// The plus and minus buttons report their press and their release: a held one repeats.
const ui::ButtonOptions STEP_BUTTON{.width = 72.0f, .height = 64.0f, .role = &theme::heading};

// Minus, the amount used of the stock and plus: the unit's own discs or the rank discs.
ui::Element disc_stepper(Unit_Tier_UP& s, bool unit_stock) {
    // Becomes part of the object names, giving for example Push_Unit_Disc_minus and
    // Use_Rank_DISC_text.
    const std::string stock = unit_stock ? "Unit" : "Rank";
    // Makes the press handler for one direction. The inner lambda copies unit_stock and plus,
    // because both are gone by the time a button is pressed; only the screen is held by reference,
    // so it must outlive the buttons.
    auto push = [&s, unit_stock](bool plus) {
        return [&s, unit_stock, plus] { unit_stock ? s.Push_Unit_Disc(plus) : s.Push_Rank_Disc(plus); };
    };
    // One release handler serves both directions, since ending a hold does not depend on which
    // button or stock began it.
    auto up = [&s] { s.Up_Disc_Button(); };
    return ui::row({.gap = 12.0f},
                   hold_button("－", theme::quiet, STEP_BUTTON, "Push_" + stock + "_Disc_minus", push(false), up),
                   ui::label(theme::value, "0/0", {.width = 150.0f, .height = 64.0f})
                       .into(unit_stock ? s.Use_Unit_DISC_text : s.Use_Rank_DISC_text, "Use_" + stock + "_DISC_text"),
                   hold_button("＋", theme::primary, STEP_BUTTON, "Push_" + stock + "_Disc_plus", push(true), up));
}

// Starts without a picture. Reflesh_Text puts in the unit's icon or the rank's disc, and with no
// unit it hides the first icon and gives the second a plain disc.
ui::Element icon(engine::Ref<engine::Image>& field, const std::string& name) {
    return ui::picture(nullptr, 72.0f, 72.0f).into(field, name);
}

}  // namespace

// Nothing is built here: the lambda runs when the element is mounted, and only then makes the
// host, adds the component and writes out. It holds out by reference, so the caller's pointer
// variable must still exist at that point, and its value is of use only afterwards.
ui::Element tier_up_screen(Unit_Tier_UP*& out) {
    return ui::Element("Unit_Tier_Screen", [&out](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& host = parent.add_child(name);
        host.size = {1500.0f, 700.0f};
        host.position = {-40.0f, -70.0f, 0.0f};
        auto& s = host.add<Unit_Tier_UP>();
        out = &s;
        // Sized before the stage labels are made, because each of them is handed a reference to
        // its slot; growing the vector later in this function could leave those references
        // dangling.
        s.Tier_text.resize(4);

        // The unit: name, stage and model stay through the performance.
        ui::panel({.width = 560.0f, .height = 700.0f, .padding = 24.0f},
                  ui::column({.gap = 16.0f},
                             ui::row({.gap = 16.0f},
                                     ui::label(theme::heading, "", {.width = 330.0f, .height = 48.0f, .align = LEFT})
                                         .into(s.Unit_name_text, "Unit_name_text"),
                                     ui::label(theme::value, "", {.width = 170.0f, .height = 48.0f})
                                         .into(s.Now_Tier_text, "Now_Tier_text")),
                             ui::group(512.0f, 480.0f, ui::plate(512.0f, 480.0f, theme::well),
                                       ui::group(10.0f, 10.0f)
                                           .at(0.0f, MODEL_Y)
                                           .with([](engine::Object& o) {
                                               // The same scale as Unit_img gets below, so that
                                               // sizes and offsets worked out with model_scale()
                                               // mean the same for the copy as for the model.
                                               o.scale = {MODEL_SCALE, MODEL_SCALE, 1.0f};
                                           })
                                           .named("Eff_Unit_Zoom_img")
                                           .into(s.Eff_Unit_Zoom_img),
                                       ui::group(10.0f, 10.0f)
                                           .at(0.0f, MODEL_Y)
                                           .with([](engine::Object& o) {
                                               o.scale = {MODEL_SCALE, MODEL_SCALE, 1.0f};
                                           })
                                           .into(s.Unit_img, "Unit_img"),
                                       empty_well(512.0f, 480.0f, s.Unit_img, UNIT_PROMPT)),
                             ui::button("ユニット選択", theme::info, {.width = 360.0f})
                                 .on_tap("Click_Sel_Unit", [&s] { s.Click_Sel_Unit(); })))
            .at(-470.0f, 0.0f)
            .mount(host);

        // Slot i holds stage i + 1, the order Reflesh_Text writes in, and the objects are named
        // Tier_text_1 to Tier_text_4. The elements are then moved into two rows of two, so this
        // vector must not be used after the panel is built.
        std::vector<ui::Element> stages;
        for (std::size_t i = 0; i < 4; ++i)
            stages.push_back(ui::group(416.0f, 156.0f, ui::plate(416.0f, 156.0f, theme::well, 12.0f),
                                       ui::label(theme::small, "", {.width = 392.0f, .height = 144.0f, .align = LEFT})
                                           .into(s.Tier_text[i], base::cformat("Tier_text_{0}", i + 1))));
        // The whole right side goes into Tier_Main_screen, which Click_Run_button hides and
        // perform() shows again. The unit panel is mounted separately on the host and is not
        // touched by that switch.
        auto& main =
            ui::panel(
                {.width = 900.0f, .height = 700.0f, .padding = 24.0f},
                ui::column(
                    {.gap = 16.0f},
                    ui::label(theme::heading, "DEEPの段階と解放される能力",
                              {.width = 844.0f, .height = 44.0f, .align = LEFT}),
                    ui::row({.gap = 12.0f}, std::move(stages[0]), std::move(stages[1])),
                    ui::row({.gap = 12.0f}, std::move(stages[2]), std::move(stages[3])),
                    ui::row({.gap = 12.0f}, icon(s.Unit_DISC_01, "Unit_DISC_01"), disc_stepper(s, true),
                            ui::spacer(24.0f, 10.0f), icon(s.Rank_DISC_02, "Rank_DISC_02"), disc_stepper(s, false)),
                    ui::row({.gap = 16.0f},
                            ui::label(theme::body, "", {.width = 220.0f, .height = 100.0f})
                                .into(s.Now_Num_text, "Now_Num_text"),
                            ui::label(theme::body, "", {.width = 220.0f, .height = 120.0f})
                                .into(s.Money_text, "Money_text"),
                            ui::group(380.0f, 96.0f,
                                      ui::button("深化する", theme::primary,
                                                 {.width = 380.0f, .height = 96.0f, .role = &theme::heading})
                                          .on_tap("Click_Run_button", [&s] { s.Click_Run_button(); }),
                                      ui::group(380.0f, 96.0f, ui::plate(380.0f, 96.0f, theme::sealed.fill, 14.0f),
                                                ui::label(theme::body, "", {.width = 360.0f, .height = 88.0f})
                                                    .into(s.Seal_text, "Seal_text"))
                                          .with([](engine::Object& o) {
                                              // The seal takes the tap, so a sealed run does nothing.
                                              auto& hit = o.add<engine::Image>();
                                              // The image is there only to be hit; the plate and
                                              // the label already draw the seal. When
                                              // Reflesh_Run_Button hides Seal_img, this image goes
                                              // with it and the button beneath can be tapped.
                                              hit.visible = false;
                                          })
                                          .into(s.Seal_img, "Seal_img")))))
                .into(s.Tier_Main_screen, "Tier_Main_screen")
                .at(290.0f, 0.0f)
                .mount(host);
        (void)main;

        // The performance: the disc flies off the unit, the unit's shadow swells, then the caption.
        auto& perform =
            ui::group(900.0f, 700.0f).into(s.Tier_Paform_screen, "Tier_Paform_screen").at(290.0f, 0.0f).mount(host);
        // Stays hidden until perform() shows it at 2 seconds, and is hidden again at the start of
        // the next performance.
        ui::label({72, theme::amber}, "DEEP UP!", {.width = 800.0f, .height = 120.0f})
            .into(s.TIER_UP_text, "TIER_UP_text")
            .at(0.0f, 120.0f)
            .hidden()
            .mount(perform);
        // perform() writes the elapsed time here in every frame, but the label is active only when
        // DEBUG_FLAG is set.
        ui::label(theme::small, "", {.width = 400.0f, .height = 40.0f})
            .into(s.Paform_cnt_text, "Paform_cnt_text")
            .at(0.0f, -300.0f)
            .with([](engine::Object& o) { o.set_active(GAME_define::DEBUG_FLAG); })
            .mount(perform);
        // Starts hidden. Click_Run_button shows this layer in place of the main one, and the end
        // of perform() swaps them back.
        perform.set_active(false);

        // The disc lies over the model holder so that it leaves from the unit.
        auto& disc =
            ui::group(200.0f, 200.0f, ui::picture(shell::package::picture("Img/Common/DISC_00"), 200.0f, 200.0f),
                      ui::picture(nullptr, 96.0f, 96.0f).into(s.Eff_DISC_char_img, "Eff_DISC_char_img"))
                .into(s.Eff_DISC_obj, "Eff_DISC_obj")
                .hidden()
                .mount(*s.Eff_Unit_Zoom_img);
        // The disc's own scale is 1, but it inherits the holder's 0.72, so its 200 units appear as
        // 144. The same holds for the moves in perform(): a throw of -340 covers about 245 units
        // of the panel.
        disc.scale = glm::vec3(1.0f);
        return host;
    });
}

}  // namespace upgrade
