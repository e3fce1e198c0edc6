// Layout of the spell install screen: the unit on the left; its four free slots now and after, the chosen chip,
// the money preview and the sealed run button on the right; the confirmation; the performance view; the picker.
#include "base/text_format.h"
#include "engine/widgets/canvas.h"
#include "ui/build.h"
#include "units/upgrade/spell_chip_list.h"
#include "units/upgrade/spell_common.h"
#include "units/upgrade/spell_install.h"
#include "units/upgrade/upgrade_effects.h"

namespace upgrade {

namespace {

// One slot line in its well, drawn as a slot before a unit fills it: its colour mark and the spell's name.
ui::Element slot_line(engine::Ref<engine::Object>& mark, engine::Ref<engine::Text>& text, const std::string& name) {
    // Builds one 340 wide line. The row takes 16 for the mark, 8 for the gap and 292 for the name,
    // 316 in all, which leaves 12 on either side inside the well. Both refs are bound at mount,
    // the mark under the line's name plus "_mark".
    return ui::group(
        340.0f, 56.0f, ui::plate(340.0f, 56.0f, theme::well, 12.0f),
        ui::row({.gap = 8.0f}, ui::plate(16.0f, 40.0f, theme::muted, 6.0f).into(mark, name + "_mark"),
                ui::label(theme::body, "",
                          {.width = 292.0f, .height = 48.0f, .align = engine::render::HorizontalAlign::Left})
                    .into(text, name)));
}

}  // namespace

// Returns an element whose builder runs at mount: it creates the host and the screen component
// first, because the widgets below bind themselves into that component's members. The builder
// keeps a reference to out, so a caller has to mount the element while that variable still exists.
ui::Element spell_install_screen(Unit_Spell_Install_scr*& out) {
    return ui::Element(
        "Unit_Spell_Install_Screen", [&out](engine::Object& parent, const std::string& name) -> engine::Object& {
            auto& host = parent.add_child(name);
            host.size = {1500.0f, 700.0f};
            // This offset moves the whole screen. Children that have to line up with the root
            // again, such as the confirmation and the picker, undo it with +40 and +70.
            host.position = {-40.0f, -70.0f, 0.0f};
            auto& s = host.add<Unit_Spell_Install_scr>();
            out = &s;
            const auto left = engine::render::HorizontalAlign::Left;

            // The lines are made ahead of the tree because column_of takes a finished list. Both
            // lists are moved into it below and are not to be used afterwards.
            std::vector<ui::Element> before, after;
            for (int i = 0; i < 4; ++i) {
                before.push_back(slot_line(s.Spell_frame_color_before.at(i), s.Spell_Before_text.at(i),
                                           base::cformat("Spell_Before_text_{0}", i)));
                after.push_back(slot_line(s.Spell_frame_color_after.at(i), s.Spell_After_text.at(i),
                                          base::cformat("Spell_After_text_{0}", i)));
            }
            ui::group(
                1500.0f, 700.0f,
                spell_unit_panel(
                    s.Unit_name, "Unit_name", "Click_Sel_Unit_button", [&s] { s.Click_Sel_Unit_button(); }, s.Unit_img)
                    .at(-470.0f, 0.0f),
                ui::panel(
                    {.width = 900.0f, .height = 700.0f, .padding = 24.0f},
                    ui::column(
                        {.gap = 16.0f},
                        ui::row({.gap = 40.0f},
                                ui::column({.gap = 8.0f},
                                           ui::label(theme::small, "現在のスペル", {.width = 324.0f, .align = left}),
                                           ui::column_of({.gap = 8.0f}, std::move(before))),
                                ui::label(theme::heading, "→", {.width = 48.0f}),
                                ui::column({.gap = 8.0f},
                                           ui::label(theme::small, "インストール後", {.width = 324.0f, .align = left}),
                                           ui::column_of({.gap = 8.0f}, std::move(after)))),
                        ui::row({.gap = 16.0f},
                                // The chosen chip's place, a well that stands framed before a chip is chosen.
                                ui::panel({.fill = theme::well, .padding = 8.0f},
                                          ui::row({.gap = 16.0f},
                                                  ui::group(72.0f, 72.0f,
                                                            ui::plate(72.0f, 72.0f, theme::muted, 36.0f)
                                                                .into(s.Sel_Spell_NUM_obj, "Sel_Spell_NUM_obj")
                                                                .with([](engine::Object& o) {
                                                                    // The chip's number has no member of its own; it is
                                                                    // found as the child named "num" under
                                                                    // Sel_Spell_NUM_obj, so the name has to stay as it
                                                                    // is.
                                                                    ui::label(theme::heading, "",
                                                                              {.width = 64.0f, .height = 48.0f})
                                                                        .named("num")
                                                                        .mount(o);
                                                                })),
                                                  ui::label(theme::heading, "",
                                                            {.width = 400.0f, .height = 56.0f, .align = left})
                                                      .into(s.Sel_Spell_text, "Sel_Spell_text"))),
                                ui::button("スペルチップ選択", theme::info, {.width = 300.0f})
                                    .on_tap("Click_Sel_SpellChip", [&s] { s.Click_Sel_SpellChip(); })),
                        ui::row({.gap = 24.0f},
                                ui::group(320.0f, 128.0f, ui::plate(320.0f, 128.0f, theme::well),
                                          ui::label(theme::value, "", {.width = 304.0f, .height = 120.0f})
                                              .into(s.Money_text, "Money_text")),
                                ui::group(
                                    460.0f, 96.0f,
                                    ui::button("インストール", theme::primary,
                                               {.width = 440.0f, .height = 88.0f, .role = &theme::heading})
                                        .on_tap("Click_Decision_button", [&s] { s.Click_Decision_button(); }),
                                    ui::panel(
                                        {.width = 460.0f, .height = 96.0f, .fill = theme::sealed.fill, .padding = 8.0f},
                                        ui::label(theme::body, "", {.width = 440.0f, .height = 72.0f})
                                            .into(s.Seal_text, "Seal_text"))
                                        .into(s.Seal_img, "Install_Seal_img")))))
                    .at(290.0f, 0.0f))
                .into(s.Front_Screen, "Front_Screen")
                .mount(host);

            // The performance view.
            auto& perform = ui::group(1500.0f, 700.0f, ui::plate(1500.0f, 700.0f, theme::well))
                                .into(s.Paform_Screen, "Paform_Screen")
                                .mount(host);
            // The circle is mounted before the chip group and the unit, at the height of the
            // unit's base, -125, and with its size given in pixels through effect_unit_px.
            s.Magic_Circle_Eff =
                add_menu_effect(perform, "Magic_Circle_Eff", Menu_art::MENU_EFF::MAGIC_CIRCLE, {0.0f, -125.0f, 0.0f},
                                effect_unit_px(Menu_art::MENU_EFF::MAGIC_CIRCLE, 440.0f));
            // The chip model and the chip picture share this group, so both can be moved, scaled
            // or hidden as one through Perform_Anim.
            auto& anim = ui::group(1400.0f, 600.0f).into(s.Perform_Anim, "Perform_Anim").mount(perform);
            // The chip turning in its rune ring, with the chosen chip's own picture over it.
            add_perform_anim(anim, "Perform_Anim_model", {0.0f, 160.0f, 0.0f}, 260.0f);
            // Has no picture until a chip is known. It sits on the same point as the model, (0,
            // 160), and at 160 is smaller than the model's 260, so the ring stays visible around
            // it.
            ui::picture(nullptr, 160.0f, 160.0f)
                .into(s.Perform_chip_img, "Perform_chip_img")
                .at(0.0f, 160.0f)
                .mount(anim);
            // Mounted on the view and not on Perform_Anim, so the finished message can show
            // whether or not the chip group is still visible. It starts hidden.
            ui::label(theme::title, "スペルインストール完了！", {.width = 900.0f, .height = 64.0f})
                .into(s.SPELL_GET_text, "SPELL_GET_text")
                .at(0.0f, 290.0f)
                .hidden()
                .mount(perform);
            // The view is switched off once its children are in place, which agrees with
            // screen_knd starting at FRONT.
            perform.set_active(false);

            // The unit stands in its portrait well, cut to it, and walks out whole for the performance.
            auto& clip = host.add_child("Unit_clip");
            // The clip area begins as large as the screen and is then cut to the well. The well is
            // looked up by name among the host's descendants, so this step has to follow the mount
            // of the front view; if no such object is found, the unit is simply not cut.
            clip.size = host.size;
            if (auto* well = host.find_descendant("Unit_well")) upgrade::cut_to_well(clip, *well, s.Front_Screen);
            auto& unit_base = clip.add_child("Unit_base");
            // The base at -125 and the picture's offset of -75 add up to -200, the resting height
            // of Unit_base on the upgrade screen. Changing one of the two numbers needs the other
            // changed to match. The base hangs under the clip and not under Front_Screen, so
            // hiding the front view does not hide the unit.
            unit_base.position = {upgrade::SPELL_UNIT_REST_X, -125.0f, 0.0f};
            s.Unit_base = engine::Ref<engine::Object>(&unit_base);
            // Its feet on the same level as on the extraction and upgrade screens, whose units rest 75 lower.
            auto& unit_img = unit_base.add_child("Unit_img");
            unit_img.position = {0.0f, -75.0f, 0.0f};
            // The scale is on the picture and not on the base, so moving the base still counts in
            // whole screen units.
            unit_img.scale = {0.72f, 0.72f, 1.0f};
            s.Unit_img = engine::Ref<engine::Object>(&unit_img);
            return host;
        });
}

// Mounts the screen first, since that is what fills s; everything after it uses the pointer. The
// modal and the picker are mounted on the host after the front view, and the screen is registered
// with the hub last, with Setup as its start function.
void add_spell_install(Assembly_main& hub, engine::Object& root) {
    Unit_Spell_Install_scr* s = nullptr;
    spell_install_screen(s).mount(root);
    // The confirmation and the picker cover the whole screen, the bar included.
    auto& host = s->object();
    // The button callbacks keep the plain pointer s, which holds as long as the host that owns the
    // component exists.
    ui::modal({.title = "スペルインストール", .width = 1000.0f},
              ui::column(
                  {.gap = 24.0f},
                  ui::label(theme::body, "", {.width = 900.0f, .height = 140.0f}).into(s->Warning_text, "Warning_text"),
                  ui::row({.gap = 32.0f},
                          ui::button("やめる", theme::quiet)
                              .on_tap("Click_Warning_NG_button", [s] { s->Click_Warning_NG_button(); }),
                          ui::button("インストールする", theme::primary)
                              .on_tap("Click_Warning_OK_button", [s] { s->Click_Warning_OK_button(); }))))
        .with([s](engine::Object& o) {
            s->Warning_window = engine::Ref<engine::Object>(&o);
            // The inner box is kept apart from the whole modal, so the box can be scaled or moved
            // while the cover around it stays still.
            s->Warning_frame = engine::Ref<engine::Object>(o.find("Window"));
            // Undoes the host's offset: -40 + 40 and -70 + 70 both give 0, which centres the modal
            // on the root and not on the shifted screen.
            o.position = {40.0f, 70.0f, 0.0f};
            o.set_active(false);
        })
        .named("Warning_window")
        .mount(host);
    ui::Element picker = spell_chip_list().into(s->SPELL_CHIP_LIST);
    // The picker needs the same correction as the modal, for the same reason.
    picker.with([](engine::Object& o) { o.position = {40.0f, 70.0f, 0.0f}; }).mount(host);
    add_step_screen(hub, Assembly_main_steps::ASSEMBLY_STEP::UNIT_SPELL_INSTALL, *s, [s] { s->Setup(); });
}

}  // namespace upgrade
