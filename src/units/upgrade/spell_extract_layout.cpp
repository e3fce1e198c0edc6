// Layout of the spell extraction screen: the unit on the left; its four innate spells, the price and the two disc
// stocks on the right; and the performance view where the disc drops onto the chip.
#include "base/text_format.h"
#include "record/common/game_define.h"
#include "ui/build.h"
#include "units/upgrade/spell_common.h"
#include "units/upgrade/spell_extract.h"
#include "units/upgrade/upgrade_effects.h"

namespace upgrade {

namespace {

// One disc stock: its picture, the amount put in, and the held − and + buttons.
ui::Element disc_row(Unit_Spell_Out& s, const std::string& caption, engine::Ref<engine::Image>& picture,
                     const std::string& picture_name, engine::Ref<engine::Text>& amount, const std::string& amount_name,
                     bool unit_stock) {
    // Makes one handler per sign for this row's stock. s refers to the component on the host
    // object, not to a local of disc_row, so the handlers stay valid after this function returns.
    auto push = [&s, unit_stock](bool plus) {
        return [&s, unit_stock, plus] { unit_stock ? s.Push_Unit_Disc(plus) : s.Push_Rank_Disc(plus); };
    };
    // Both buttons share one release handler, because Reset_DISC_Button ends the hold whichever
    // stock it was for.
    auto up = [&s] { s.Up_Disc_Button(); };
    // Keeps the button names of the two rows apart, for example Spell_Out_Unit_DISC_minus and
    // Spell_Out_Rank_DISC_minus.
    const std::string prefix = unit_stock ? "Spell_Out_Unit_DISC" : "Spell_Out_Rank_DISC";
    return ui::row(
        {.gap = 16.0f},
        ui::group(88.0f, 88.0f, ui::plate(88.0f, 88.0f, theme::well, 44.0f),
                  ui::picture(nullptr, 72.0f, 72.0f).into(picture, picture_name)),
        ui::column({.gap = 0.0f},
                   ui::label(theme::small, caption, {.width = 240.0f, .align = engine::render::HorizontalAlign::Left}),
                   ui::label(theme::value, "0/0",
                             {.width = 240.0f, .height = 44.0f, .align = engine::render::HorizontalAlign::Left})
                       .into(amount, amount_name)),
        hold_button("－", theme::quiet, {.width = 96.0f, .role = &theme::heading}, prefix + "_minus", push(false), up),
        hold_button("＋", theme::quiet, {.width = 96.0f, .role = &theme::heading}, prefix + "_plus", push(true), up));
}

}  // namespace

// Returns an element whose builder runs when it is mounted. out is captured by reference and set
// in there, so the caller's pointer must still exist at that moment and must not be used before
// it.
ui::Element spell_extract_screen(Unit_Spell_Out*& out) {
    return ui::Element(
        "Unit_Spell_Out_Screen", [&out](engine::Object& parent, const std::string& name) -> engine::Object& {
            auto& host = parent.add_child(name);
            host.size = {1500.0f, 700.0f};
            host.position = {-40.0f, -70.0f, 0.0f};
            // Added before the widgets, because the into and with calls below fill this
            // component's Refs and the tap handlers call its methods.
            auto& s = host.add<Unit_Spell_Out>();
            out = &s;
            const auto left = engine::render::HorizontalAlign::Left;

            // The main view.
            std::vector<ui::Element> spells;
            spells.reserve(4);
            for (int i = 0; i < 4; ++i) {
                // i is captured by value, so each button keeps its own slot number. The same
                // number goes to Click_Sel_Spell and on to upgrade::innate_spell, which makes the
                // order of the buttons the order of the unit's slots.
                spells.push_back(ui::button("------", theme::quiet, {.width = 380.0f, .height = 72.0f})
                                     .on_tap(base::cformat("Spell_button_{0}", i), [&s, i] { s.Click_Sel_Spell(i); })
                                     .with([&s, i](engine::Object& o) {
                                         // Button and label are stored under the same index;
                                         // Reflesh_Text writes both by slot, and update compares
                                         // that index with sel_spell for the highlight.
                                         s.Spell_button.at(i) = engine::Ref<engine::Object>(&o);
                                         s.Spell_name.at(i) = engine::Ref<engine::Text>(text_of(o));
                                     }));
            }
            // Slots 0 and 1 form the upper row, 2 and 3 the lower. The elements are moved out, so
            // the vector must not be used again after this.
            auto spell_grid =
                ui::column({.gap = 16.0f}, ui::row({.gap = 16.0f}, std::move(spells[0]), std::move(spells[1])),
                           ui::row({.gap = 16.0f}, std::move(spells[2]), std::move(spells[3])));
            // The texts given here are placeholders. SetUp fills them through Reflesh_Calc, and
            // the run button gets its label and look from Reflesh_Run_Button.
            ui::group(
                1500.0f, 700.0f,
                spell_unit_panel(s.Unit_name_text, "Unit_name_text", "Click_Sel_Unit", [&s] { s.Click_Sel_Unit(); })
                    .at(-470.0f, 0.0f),
                ui::panel(
                    {.width = 900.0f, .height = 700.0f, .padding = 24.0f},
                    ui::column(
                        {.gap = 20.0f}, ui::label(theme::heading, "抽出するスペル", {.width = 800.0f, .align = left}),
                        std::move(spell_grid),
                        ui::label(theme::value, "", {.width = 800.0f, .height = 80.0f})
                            .into(s.Need_Num_text, "Need_Num_text"),
                        disc_row(s, "ユニットのDISC", s.Unit_DISC, "Unit_DISC", s.Use_Unit_DISC_text,
                                 "Use_Unit_DISC_text", true),
                        disc_row(s, "ランクDISC", s.Rank_DISC, "Rank_DISC", s.Use_Rank_DISC_text, "Use_Rank_DISC_text",
                                 false),
                        ui::button("", theme::danger, {.width = 560.0f, .height = 88.0f, .role = &theme::heading})
                            .on_tap("Click_Run_button", [&s] { s.Click_Run_button(); })
                            .with([&s](engine::Object& o) {
                                // The object is kept for changing the look and the text for the
                                // reason shown on it, as Reflesh_Run_Button sets the two
                                // separately.
                                s.Run_Button = engine::Ref<engine::Object>(&o);
                                s.Run_text = engine::Ref<engine::Text>(text_of(o));
                            })))
                    .at(290.0f, 0.0f))
                .into(s.Spell_Out_Main_screen, "Spell_Out_Main_screen")
                .mount(host);

            // The performance view.
            auto& perform = ui::group(1500.0f, 700.0f, ui::plate(1500.0f, 700.0f, theme::well))
                                .into(s.Spell_Out_Paform_screen, "Spell_Out_Paform_screen")
                                .mount(host);
            // Mounted first so that it lies beneath the disc and the chips, which follow.
            s.Magic_Circle_Eff =
                add_menu_effect(perform, "Magic_Circle_Eff", Menu_art::MENU_EFF::MAGIC_CIRCLE, {0.0f, -150.0f, 0.0f},
                                effect_unit_px(Menu_art::MENU_EFF::MAGIC_CIRCLE, 440.0f));
            // A fixed parent for the falling disc, so Calc_Paform can work from zero. With the
            // base at 260, the landing at -340 is -80 in the view, and the end of the sinking at
            // -470 is -210, which carries the disc past the chips' centre at -150.
            auto& drop = perform.add_child("Eff_DISC_base");
            drop.position = {0.0f, 260.0f, 0.0f};
            ui::group(160.0f, 160.0f, ui::plate(160.0f, 160.0f, theme::amber, 80.0f),
                      ui::plate(136.0f, 136.0f, theme::panel, 68.0f),
                      ui::picture(nullptr, 120.0f, 120.0f).into(s.Eff_DISC_char_img, "Eff_DISC_char_img"))
                .into(s.Eff_DISC_obj, "Eff_DISC_obj")
                .mount(drop);
            // The chips lie over the falling disc: it sinks into them.
            ui::picture(nullptr, 200.0f, 200.0f).into(s.Chip_before, "Chip_before").at(0.0f, -150.0f).mount(perform);
            // Lies exactly over Chip_before, so the opposite alpha changes in Calc_Paform read as
            // one chip turning into the other.
            ui::picture(nullptr, 200.0f, 200.0f).into(s.Chip_after, "Chip_after").at(0.0f, -150.0f).mount(perform);
            // Comes after the chips so that the lightning is drawn over them.
            s.Thunder_Eff = add_menu_effect(perform, "Thunder_Eff", Menu_art::MENU_EFF::THUNDER, {0.0f, -150.0f, 0.0f},
                                            effect_unit_px(Menu_art::MENU_EFF::THUNDER, 420.0f));
            ui::group(420.0f, 80.0f, ui::label(theme::heading, "", {.width = 400.0f, .height = 64.0f}))
                .with([](engine::Object& o) {
                    // The frame's own background. Calc_Paform finds it as the object's Graphic and
                    // fades it together with the name; without it only the text would appear.
                    auto& plate = o.add<engine::Image>();
                    plate.corner_radius = 16.0f;
                    plate.raycast_target = false;
                })
                .into(s.Eff_Spell_name_frame, "Eff_Spell_name_frame")
                .at(300.0f, -100.0f)
                .mount(perform);
            // Hidden until 2.5 s into the performance. Calc_Paform hides it again on its first
            // frame, so a second run does not start with the title showing.
            ui::label(theme::title, "スペルチップ抽出！", {.width = 900.0f, .height = 64.0f})
                .into(s.TIER_UP_text, "TIER_UP_text")
                .at(0.0f, 280.0f)
                .hidden()
                .mount(perform);
            auto& clock = ui::label(theme::small, "", {.width = 400.0f, .align = left})
                              .into(s.Paform_cnt_text, "Paform_cnt_text")
                              .at(-520.0f, -320.0f)
                              .mount(perform);
            // Calc_Paform writes the time into this label whether or not it is shown; the debug
            // flag only decides if it can be seen.
            clock.set_active(GAME_define::DEBUG_FLAG);
            // Matches the state SetUp sets: main view on, performance view off.
            perform.set_active(false);

            // The unit stands over both views: the performance moves it.
            auto& unit_base = host.add_child("Unit_base");
            // The same resting place that SetUp and the end of Calc_Paform use; a change here has
            // to be made there too.
            unit_base.position = {upgrade::SPELL_UNIT_REST_X, -200.0f, 0.0f};
            s.Unit_base = engine::Ref<engine::Object>(&unit_base);
            auto& unit_img = unit_base.add_child("Unit_img");
            // The scale sits on the child that receives the model, while the performance moves the
            // parent, so neither disturbs the other.
            unit_img.scale = {0.72f, 0.72f, 1.0f};
            s.Unit_img = engine::Ref<engine::Object>(&unit_img);
            return host;
        });
}

// Mounting comes first because it is what sets s; the hub's table then needs the component itself.
// The lambda copies the pointer, so the component has to live as long as the hub can enter this
// step.
void add_spell_extract(Assembly_main& hub, engine::Object& root) {
    Unit_Spell_Out* s = nullptr;
    spell_extract_screen(s).mount(root);
    add_step_screen(hub, Assembly_main_steps::ASSEMBLY_STEP::UNIT_SPELL_OUT, *s, [s] { s->SetUp(); });
}

}  // namespace upgrade
