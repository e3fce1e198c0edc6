// Layout of the spell upgrade screen: the unit on the left; on the right the slot list with the spell now and at
// its top level, the item view with the material cells and the preview gauge, and the performance view.
#include "base/text_format.h"
#include "record/common/game_define.h"
#include "ui/build.h"
#include "units/upgrade/spell_common.h"
#include "units/upgrade/spell_upgrade.h"
#include "units/upgrade/upgrade_effects.h"

namespace upgrade {

namespace {
constexpr auto LEFT = engine::render::HorizontalAlign::Left;

// The box starts with empty text and hands its Text to the caller's field, which is held by
// reference. That field therefore has to exist before the element is mounted, as the members of
// the screen component do.
ui::Element text_box(const theme::TextRole& role, engine::Ref<engine::Text>& field, const std::string& name, float w,
                     float h) {
    return ui::label(role, "", {.width = w, .height = h, .align = LEFT}).into(field, name);
}
// A spell's name, cost and description in a well of its own, which stands framed while it is empty too.
ui::Element spell_view(engine::Ref<engine::Text>& name, engine::Ref<engine::Text>& mp, engine::Ref<engine::Text>& info,
                       const std::string& prefix) {
    // The boxes are 436 wide because the 460 panel loses 12 of padding on each side. The prefix
    // makes the object names match the members: "Spell_sel_before_Spell_" with "MP_text" gives
    // Spell_sel_before_Spell_MP_text.
    return ui::panel(
        {.width = 460.0f, .fill = theme::well, .padding = 12.0f},
        ui::column({.gap = 4.0f}, text_box(theme::heading, name, prefix + "Name_text", 436.0f, 44.0f),
                   text_box(theme::value, mp, prefix + "MP_text", 436.0f, 36.0f),
                   text_box(theme::small, info, prefix + "Info_text", 436.0f, 150.0f).with(ui::palette_tags)));
}

// The slot list before a unit is chosen: drawn empty where the slots that every unit has (the normal attack and
// the four free slots) will stand.
ui::Element empty_slots(Unit_Spell_Upgrade_scr& s) {
    // The placeholders are built here once and copied into the builder below, because that builder
    // runs at mount time, after this function has returned. The screen is captured by reference
    // instead and has to outlive the element.
    std::vector<ui::Element> slots;
    // Five of the seven row positions are drawn. The list is 72 * 7 - 8 = 496 high, so row 0 is
    // centred at 248 - 32 = 216 and row 4 at 216 - 4 * 72 = -72, which leaves the two lowest
    // positions blank.
    for (int row = 0; row < 5; ++row)
        slots.push_back(ui::group(360.0f, SPELL_SLOT_HEIGHT, ui::plate(360.0f, SPELL_SLOT_HEIGHT, theme::well, 14.0f),
                                  ui::label(theme::small, "―", {.width = 320.0f, .height = 40.0f}))
                            .at(0.0f, spell_slot_y(row)));
    return ui::Element("Empty_slots", [slots, &s](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& o = parent.add_child(name);
        // Same size as the group that holds it, so spell_slot_y gives the same places for these
        // placeholders as for cells put straight into that group.
        o.size = {360.0f, SPELL_SLOT_LIST_HEIGHT};
        for (const auto& e : slots) e.mount(o);
        // The list counts as filled as soon as a Spell_name_frame is found under the base. The
        // placeholders live under that same base but carry no such component, so they do not count
        // themselves. The base is tested first because its reference may still be empty when the
        // question is asked.
        o.add<ui::Empty_state>().filled = [&s] {
            return s.Spell_Name_Frame_base && s.Spell_Name_Frame_base->get_in_children<Spell_name_frame>(false);
        };
        return o;
    });
}
}  // namespace

// The returned element is a recipe that captures nothing, so one stored copy can be mounted once
// per slot; each mount makes a fresh object with its own Spell_name_frame and its own texts.
ui::Element spell_name_cell() {
    return ui::Element("Spell_name_frame", [](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& o = parent.add_child(name);
        o.size = {360.0f, SPELL_SLOT_HEIGHT};
        // The component comes before the widgets because the tap handler and the three labels
        // below bind to it. The handler keeps a reference to it, and both belong to the same cell
        // object.
        auto& cell = o.add<Spell_name_frame>();
        auto& b = ui::button("", theme::quiet, {.width = 360.0f, .height = SPELL_SLOT_HEIGHT})
                      .on_tap("Spell_name_button", [&cell] { cell.Click(); })
                      .mount(o);
        // The button's object is recorded as a frame picture of the cell. The labels are mounted
        // on the button rather than on the cell, so they follow it when it is moved or hidden.
        cell.Frame_img.emplace_back(&b);
        // Offsets are from the button's middle, which reaches 180 to each side. The number covers
        // -172 to -108, the name -100 to 90 and the level 94 to 174, so widening one label means
        // moving its neighbours.
        ui::label(theme::heading, "", {.width = 64.0f, .height = 48.0f})
            .into(cell.Frame_Num_text, "Frame_Num_text")
            .at(-140.0f, 0.0f)
            .mount(b);
        ui::label(theme::body, "", {.width = 190.0f, .height = 44.0f, .align = LEFT})
            .into(cell.Spell_Name_text, "Spell_Name_text")
            .at(-5.0f, 0.0f)
            .mount(b);
        ui::label(theme::value, "", {.width = 80.0f, .height = 44.0f})
            .into(cell.Spell_LV_text, "Spell_LV_text")
            .at(134.0f, 0.0f)
            .mount(b);
        return o;
    });
}

// The cell reaches 88 above and below its middle, and its three bands nearly fill that: the name
// from 84 down to 20, the picture and counts from 20 to -24, the buttons from -30 to -86. A taller
// band would overlap the next one.
ui::Element spell_use_item_cell() {
    return ui::Element(
        "Spell_Upgrade_UseItem_frame", [](engine::Object& parent, const std::string& name) -> engine::Object& {
            auto& o = parent.add_child(name);
            o.size = {260.0f, 176.0f};
            auto& cell = o.add<Spell_Upgrade_UseItem_frame>();
            ui::plate(260.0f, 176.0f, theme::panel_light).mount(o);
            ui::label(theme::small, "", {.width = 244.0f, .height = 64.0f})
                .into(cell.Name_text, "Name_text")
                .at(0.0f, 52.0f)
                .mount(o);
            ui::picture(nullptr, 44.0f, 44.0f).into(cell.Item_img, "Item_img").at(-100.0f, -2.0f).mount(o);
            ui::label(theme::value, "0/0", {.width = 120.0f, .height = 36.0f})
                .into(cell.Have_Num_text, "Have_Num_text")
                .at(-10.0f, -2.0f)
                .mount(o);
            ui::label(theme::small, "", {.width = 72.0f, .height = 34.0f})
                .into(cell.Add_text, "Add_text")
                .at(88.0f, -2.0f)
                .mount(o);
            // A hold button takes two handlers, one for the press and one for the release, where
            // on_tap takes one. Both must go to the same direction of the same cell, since the
            // cell keeps separate flags for up and down.
            hold_button(
                "－", theme::quiet, {.width = 112.0f, .height = 56.0f, .role = &theme::heading}, "Push_Down_button",
                [&cell] { cell.Push_Down_button(); }, [&cell] { cell.Rerease_Down_button(); })
                .at(-62.0f, -58.0f)
                .mount(o);
            hold_button(
                "＋", theme::quiet, {.width = 112.0f, .height = 56.0f, .role = &theme::heading}, "Push_Up_button",
                [&cell] { cell.Push_Up_button(); }, [&cell] { cell.Rerease_Up_button(); })
                .at(62.0f, -58.0f)
                .mount(o);
            return o;
        });
}

// The pointer in out is written when the element is mounted, not when this function is called. The
// caller's variable is captured by reference, so it must still exist at the mount and may be read
// only afterwards.
ui::Element spell_upgrade_screen(Unit_Spell_Upgrade_scr*& out) {
    return ui::Element(
        "Unit_Spell_Upgrade_Screen", [&out](engine::Object& parent, const std::string& name) -> engine::Object& {
            auto& host = parent.add_child(name);
            host.size = {1500.0f, 700.0f};
            // Children are placed from the host's middle, which reaches 750 to each side. The two
            // 900 wide views sit at 290 and so cover -160 to 740, leaving the left part to the
            // unit panel at -470.
            host.position = {-40.0f, -70.0f, 0.0f};
            // Added before any widget, since all the builders below store their references in this
            // component and their handlers call it.
            auto& s = host.add<Unit_Spell_Upgrade_scr>();
            out = &s;

            // The unit's panel stays under the select and item views.
            spell_unit_panel(
                s.Spell_Sel_Unit_name_text, "Spell_Sel_Unit_name_text", "Click_Sel_Unit", [&s] { s.Click_Sel_Unit(); },
                s.Unit_img)
                .named("Unit_panel")
                .at(-470.0f, 0.0f)
                .mount(host);

            // Select view.
            ui::panel(
                {.width = 900.0f, .height = 700.0f, .padding = 24.0f},
                ui::row({.gap = 24.0f},
                        ui::column(
                            {.gap = 12.0f}, ui::label(theme::small, "スペルスロット", {.width = 360.0f, .align = LEFT}),
                            ui::group(360.0f, SPELL_SLOT_LIST_HEIGHT, empty_slots(s))
                                .into(s.Spell_Name_Frame_base, "Spell_Name_Frame_base"),
                            ui::button("", theme::danger, {.width = 360.0f, .height = 96.0f})
                                .on_tap("Click_Spell_Sel_Enter_Button", [&s] { s.Click_Spell_Sel_Enter_Button(); })
                                .with([&s](engine::Object& o) {
                                    // The button is made without a caption. Both its object and
                                    // its text are kept, so that the screen can change the caption
                                    // as well as the button itself.
                                    s.Spell_Sel_Enter_Button_obj = engine::Ref<engine::Object>(&o);
                                    s.Spell_Sel_Enter_Button_text = engine::Ref<engine::Text>(text_of(o));
                                })),
                        // The spell now and at its top level.
                        ui::column({.gap = 8.0f}, ui::label(theme::small, "現在", {.width = 460.0f, .align = LEFT}),
                                   spell_view(s.Spell_sel_before_Spell_Name_text, s.Spell_sel_before_Spell_MP_text,
                                              s.Spell_sel_before_Spell_Info_text, "Spell_sel_before_Spell_"),
                                   ui::label(theme::small, "最大強化時", {.width = 460.0f, .align = LEFT}),
                                   spell_view(s.Spell_sel_after_Spell_Name_text, s.Spell_sel_after_Spell_MP_text,
                                              s.Spell_sel_after_Spell_Info_text, "Spell_sel_after_Spell_"))))
                .into(s.Spell_Upgrade_Spell_Select_screen, "Spell_Upgrade_Spell_Select_screen")
                .at(290.0f, 0.0f)
                .mount(host);

            // Item view.
            auto& items =
                ui::panel(
                    {.width = 900.0f, .height = 700.0f, .padding = 24.0f},
                    ui::column(
                        {.gap = 8.0f},
                        ui::row({.gap = 16.0f},
                                text_box(theme::heading, s.Use_Item_spell_name_text, "Use_Item_spell_name_text", 520.0f,
                                         44.0f),
                                ui::button("スロット選択へ", theme::quiet, {.width = 300.0f})
                                    .on_tap("Click_Return_Sel_Spell", [&s] { s.Click_Return_Sel_Spell(); })),
                        ui::row({.gap = 16.0f},
                                ui::column({.gap = 4.0f},
                                           ui::row({.gap = 8.0f},
                                                   text_box(theme::value, s.Use_Item_spell_before_LV_text,
                                                            "Use_Item_spell_before_LV_text", 120.0f, 36.0f),
                                                   text_box(theme::body, s.Use_Item_before_Spell_MP_text,
                                                            "Use_Item_before_Spell_MP_text", 240.0f, 36.0f)),
                                           text_box(theme::small, s.Use_Item_spell_info_before_text,
                                                    "Use_Item_spell_info_before_text", 380.0f, 96.0f)
                                               .with(ui::palette_tags)),
                                ui::label(theme::heading, "→", {.width = 40.0f}),
                                ui::column({.gap = 4.0f},
                                           ui::row({.gap = 8.0f},
                                                   text_box(theme::value, s.Use_Item_spell_after_LV_text,
                                                            "Use_Item_spell_after_LV_text", 120.0f, 36.0f),
                                                   text_box(theme::body, s.Use_Item_after_Spell_MP_text,
                                                            "Use_Item_after_Spell_MP_text", 240.0f, 36.0f)),
                                           text_box(theme::small, s.Use_Item_spell_info_after_text,
                                                    "Use_Item_spell_info_after_text", 380.0f, 96.0f)
                                               .with(ui::palette_tags))),
                        ui::group(840.0f, 360.0f, ui::plate(840.0f, 360.0f, theme::well),
                                  // More kinds than fit scroll; the cells hang from the top.
                                  ui::scroll(840.0f, 360.0f, ui::group(840.0f, 360.0f).named("Use_Item_frame_base"))
                                      .with([&s](engine::Object& o) {
                                          // The scroll view has to be stored first, because the
                                          // next statement reaches the content through it. Item
                                          // cells belong under that content and not under the
                                          // viewport, or they would stay put while the list
                                          // scrolls. Without gaps, at most three cells across (780
                                          // of 840) and two down (352 of 360) fit in view.
                                          s.Use_Item_scroll =
                                              engine::Ref<engine::ScrollView>(o.get<engine::ScrollView>());
                                          s.Use_Item_frame_base = s.Use_Item_scroll->content;
                                      })),
                        ui::row({.gap = 16.0f},
                                ui::column({.gap = 4.0f},
                                           ui::row({.gap = 8.0f},
                                                   text_box(theme::small, s.EXP_gauge_LV_text, "EXP_gauge_LV_text",
                                                            300.0f, 32.0f),
                                                   ui::label(theme::body, "", {.width = 180.0f, .height = 36.0f})
                                                       .into(s.EXP_text, "EXP_text")),
                                           ui::gauge(490.0f, 24.0f, theme::jade).into(s.EXP_Fill_img, "EXP_Fill_img")),
                                ui::button("", theme::danger, {.width = 330.0f, .height = 88.0f})
                                    .on_tap("Click_Run_Spell_Upgrade", [&s] { s.Click_Run_Spell_Upgrade(); })
                                    .into(s.Run_Button, "Run_Button"))))
                    .into(s.Spell_Upgrade_Use_item_screen, "Spell_Upgrade_Use_item_screen")
                    .at(290.0f, 0.0f)
                    .mount(host);
            // This view has the same size and place as the select view, so the two must not be
            // active together. It is switched off only after mounting, when its references are
            // already filled; the select view is left on as the first one seen.
            items.set_active(false);

            // Performance view.
            auto& perform = ui::group(1500.0f, 700.0f, ui::plate(1500.0f, 700.0f, theme::well))
                                .into(s.Spell_Upgrade_Paform_screen, "Spell_Upgrade_Paform_screen")
                                .mount(host);
            s.Magic_Circle_Eff =
                add_menu_effect(perform, "Magic_Circle_Eff", Menu_art::MENU_EFF::MAGIC_CIRCLE, {0.0f, 0.0f, 0.0f},
                                effect_unit_px(Menu_art::MENU_EFF::MAGIC_CIRCLE, 640.0f));
            // An empty parent for effect objects. As it hangs under the performance view, whatever
            // is put in it disappears when that view is switched off.
            auto& eff = perform.add_child("Eff_base");
            s.Eff_base = engine::Ref<engine::Object>(&eff);
            // Hidden on its own account, so switching the performance view on does not reveal this
            // line; it has to be shown separately.
            ui::label(theme::title, "スペル深化完了！", {.width = 900.0f, .height = 64.0f})
                .into(s.Spell_Install_text, "Spell_Install_text")
                .at(0.0f, 290.0f)
                .hidden()
                .mount(perform);
            perform.set_active(false);

            // Without the debug flag this label is never made and Debug_Spell_EXP stays empty, so
            // code that writes to it has to check the reference first. At 860 with a width of 240
            // it starts at 740, beside the views.
            if (GAME_define::DEBUG_FLAG) {
                ui::label(theme::caption, "", {.width = 240.0f, .height = 600.0f, .align = LEFT})
                    .into(s.Debug_Spell_EXP, "Debug_Spell_EXP")
                    .at(860.0f, 0.0f)
                    .mount(host);
            }

            // The unit is a child of the host and not of a view, so it survives every switch
            // between them. It is added after the performance view, whose plate covers the whole
            // 1500 by 700 host.
            auto& unit_base = host.add_child("Unit_base");
            unit_base.position = {upgrade::SPELL_UNIT_REST_X, -200.0f, 0.0f};
            s.Unit_base = engine::Ref<engine::Object>(&unit_base);
            auto& unit_img = unit_base.add_child("Unit_img");
            // The scale is on the picture while the position is on its parent, so the unit can be
            // moved through Unit_base without touching its size.
            unit_img.scale = {0.72f, 0.72f, 1.0f};
            s.Unit_img = engine::Ref<engine::Object>(&unit_img);
            return host;
        });
}

// Needs a screen that is already mounted: the window is attached to the screen's own object, and
// its handlers keep the plain pointer. Being a child of that object, the window belongs to the
// same tree as the component it calls.
void spell_upgrade_confirmation(Unit_Spell_Upgrade_scr* s) {
    ui::modal(
        {.title = "スペル深化の確認", .width = 1000.0f},
        ui::column({.gap = 24.0f},
                   ui::label(theme::body, "以下の素材を使ってスペルを強化します。よろしいですか？",
                             {.width = 900.0f, .height = 48.0f}),
                   ui::group(880.0f, 470.0f).with([s](engine::Object& o) {
                       // The group is 470 high, so its top edge is at 235, and the content's
                       // origin at 115 lies 120 below it. Cost cells are placed from that origin.
                       auto& content = o.add_child("Cost_Content");
                       content.position = {0.0f, 115.0f, 0.0f};
                       s->Cost_Content = engine::Ref<engine::Object>(&content);
                   }),
                   ui::row({.gap = 32.0f},
                           ui::button("やめる", theme::quiet)
                               .on_tap("Click_Run_Warning_NG_button", [s] { s->Click_Run_Warning_NG_button(); }),
                           ui::button("強化する", theme::primary)
                               .on_tap("Click_Run_Warning_OK_button", [s] { s->Click_Run_Warning_OK_button(); }))))
        .with([s](engine::Object& o) {
            s->Warning_Window = engine::Ref<engine::Object>(&o);
            // The inner frame is looked up by name, so this depends on the name that ui::modal
            // gives it. The whole window and the frame are kept apart, which lets the frame be
            // handled without the rest of the modal.
            s->Warning_frame = engine::Ref<engine::Object>(o.find("Window"));
            // Cancels the host's own offset of -40, -70, so the window is centred on the host's
            // parent instead of on the shifted screen. A change to one of the two positions needs
            // the opposite change in the other.
            o.position = {40.0f, 70.0f, 0.0f};
            o.set_active(false);
        })
        .named("Warning_Window")
        .mount(s->object());
}

// The order matters: s is null until the mount fills it, and both the confirmation window and the
// hub registration dereference it.
void add_spell_upgrade(Assembly_main& hub, engine::Object& root) {
    Unit_Spell_Upgrade_scr* s = nullptr;
    spell_upgrade_screen(s).mount(root);
    spell_upgrade_confirmation(s);
    // The handler copies the pointer, because the local variable is gone once this function
    // returns while the hub may still call SetUp for this step.
    add_step_screen(hub, Assembly_main_steps::ASSEMBLY_STEP::UNIT_SPELL_UPGRADE, *s, [s] { s->SetUp(); });
}

}  // namespace upgrade
