// Layout of the owned-unit list: a full-screen window with the return button, the sort, order and refine buttons and
// the selected count over a scrolling grid of cells; the sort and refine windows pop in under their buttons.
#include "catalog/spells/spell_labels.h"
#include "catalog/units/unit_labels.h"
#include "engine/widgets/canvas.h"
#include "ui/skins.h"
#include "units/sort_buttons.h"
#include "units/unit_list.h"

namespace units {

using ui::Element;

// The builder runs when the Element is mounted, possibly long after this call has returned, so the
// options are captured by value. They size and place the inner window only.
ui::Element unit_list(UnitListOptions opt) {
    return Element("UNITLIST_base", [opt](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& host = parent.add_child(name);
        // The host keeps this size whatever opt.width and opt.height say.
        host.size = {1600.0f, 900.0f};
        // Windows lie over the screens and the side menu, under the modal windows that open from them.
        auto& canvas = host.add<engine::Canvas>("UI_FRONT", 60);
        (void)canvas;
        if (opt.dim) host.add<ui::Dimmer>();
        // The component is added before any part is built, because the handlers and the into()
        // calls below need it. Capturing &l binds to the component itself and not to this local
        // name, so a handler can still run after the builder has returned, for as long as the
        // component lives.
        auto& l = host.add<UNITLIST_base>();
        // Building a list already makes it the target of the static operations, so mounting a
        // second one takes that role from the first.
        UNITLIST_base::Active_list = engine::Ref<UNITLIST_base>(&l);

        // The window over the whole screen, under the top bar.
        auto& win = ui::plate(opt.width, opt.height, theme::panel).named("Window").at(opt.x, opt.y).mount(host);
        // This is the inner plate, not the host, which also carries the canvas and the optional
        // dimmer.
        l.Window_obj = engine::Ref<engine::Object>(&win);

        // The return button and the title follow the same option, so they appear or vanish
        // together.
        ui::row({.gap = 16.0f},
                ui::button("戻る", theme::quiet, {.width = 160.0f})
                    .on_tap("Click_Cancel_Button", [&l] { l.Click_Cancel_Button(); })
                    .with([opt](engine::Object& o) { o.set_active(opt.return_button); }),
                ui::label(theme::title, "ユニット一覧",
                          {.width = 360.0f, .height = 64.0f, .align = engine::render::HorizontalAlign::Left})
                    .with([opt](engine::Object& o) { o.set_active(opt.return_button); }),
                ui::button("ランク", theme::quiet, {.width = 200.0f})
                    .on_tap("Click_Sort", [&l] { l.Click_Sort(); })
                    .with([&l](engine::Object& o) {
                        l.Sort_button_text = engine::Ref<engine::Text>(o.get_in_children<engine::Text>(true));
                    }),
                ui::button("降順", theme::quiet, {.width = 160.0f})
                    .on_tap("Click_Order_Button", [&l] { l.Click_Order_Button(); })
                    .with([&l](engine::Object& o) {
                        // Looked up before the arrow is added below: the arrow brings a Text of
                        // its own, and a later search through the children could meet that one
                        // instead of the caption.
                        l.Order_text = engine::Ref<engine::Text>(o.get_in_children<engine::Text>(true));
                        auto& arrow = o.add_child("Order_Arrow_obj");
                        arrow.size = {32.0f, 32.0f};
                        arrow.position = {56.0f, 0.0f, 0.0f};
                        // The glyph takes no raycasts, so a tap on the arrow still reaches the
                        // button beneath it.
                        arrow.add<engine::Text>("▲", theme::style({22, theme::muted})).raycast_target = false;
                        l.Order_Arrow_obj = engine::Ref<engine::Object>(&arrow);
                    }),
                // Tall enough for the tab and its value on two lines at full size.
                ui::button("すべて", theme::quiet, {.width = 240.0f, .height = 84.0f, .role = &theme::small})
                    .on_tap("Click_Refine", [&l] { l.Click_Refine(); })
                    .with([&l](engine::Object& o) {
                        l.Refine_button_text = engine::Ref<engine::Text>(o.get_in_children<engine::Text>(true));
                    }),
                ui::label(theme::value, "0/1",
                          {.width = 160.0f, .height = 64.0f, .align = engine::render::HorizontalAlign::Right})
                    .into(l.SelUnit_MAX_text, "SelUnit_MAX_text"))
            .anchor({0.5f, 1.0f}, {0.0f, -48.0f})
            .mount(win);

        // The 140 leaves room for the button row above the grid and a 16 margin below it. With the
        // default height of 860 the grid is 720 high, its centre lies 16 + 360 = 376 above the
        // window's bottom edge, and its top at 736, which leaves 124 for the row.
        const float grid_h = opt.height - 140.0f;
        // The content starts at exactly the size of the viewport, 1480 by 720 by default, and
        // holds no cells yet.
        ui::scroll(opt.width - 80.0f, grid_h,
                   ui::group(opt.width - 80.0f, grid_h).named("Scroll_Content").into(l.Scroll_Content))
            .into(l.Scroll_View, "Scroll_View")
            .anchor({0.5f, 0.0f}, {0.0f, 16.0f + grid_h / 2.0f})
            .mount(win);

        // Sort window: three keys at once, the stat key through its own values.
        auto sort_tab = [&l](const std::string& n) { l.Click_Sort_TAB(n); };
        // Each handler holds its own copy of sort_tab, since the local lambda ends with the
        // builder. The name is written twice per button, once for the tap and once as the
        // argument; keep the two equal, because Click_Sort_TAB learns which key was pressed only
        // from the argument. The stat grid starts hidden, as the other three keys need no further
        // value.
        ui::panel({.fill = theme::panel_light},
                  ui::column({.gap = 16.0f},
                             ui::row({.gap = 8.0f},
                                     ui::button("ランク", theme::quiet, {.width = 168.0f})
                                         .on_tap("RANK_Button", [sort_tab] { sort_tab("RANK_Button"); }),
                                     ui::button("名前", theme::quiet, {.width = 168.0f})
                                         .on_tap("NAME_Button", [sort_tab] { sort_tab("NAME_Button"); }),
                                     ui::button("レベル", theme::quiet, {.width = 168.0f})
                                         .on_tap("LV_Button", [sort_tab] { sort_tab("LV_Button"); }),
                                     ui::button("ステータス", theme::quiet, {.width = 168.0f})
                                         .on_tap("STATUS_Button", [sort_tab] { sort_tab("STATUS_Button"); })),
                             value_grid(unit_sort::stat_buttons(false), stat_caption,
                                        [&l](const std::string& n) { l.Click_Sort_Button(n); })
                                 .into(l.Sort_Status_obj, "Sort_Status_obj")
                                 .hidden(),
                             ui::button("閉じる", theme::quiet, {.width = 200.0f})
                                 .on_tap("Click_Sort_Cancel", [&l] { l.Click_Sort_Cancel(); })))
            .into(l.Sort_window_obj, "Sort_window_obj")
            .at(0.0f, 40.0f)
            .hidden()
            .mount(win);

        // Refine window: a row of tabs, one value window under them.
        auto tab = [&l](const std::string& n) { l.Click_Refine_TAB(n); };
        // All five value grids share this handler. The names it receives are an enum member plus
        // "_Button", so the name alone does not say which grid was tapped.
        auto value = [&l](const std::string& n) { l.Click_Refine_Button(n); };
        // Uses one string both as the tap's name and as the handler's argument, so they cannot
        // drift apart. Both tab and n are copied into the handler because they end before any tap
        // arrives.
        auto tab_button = [tab](const std::string& caption, const std::string& n) {
            return ui::button(caption, theme::quiet, {.width = 168.0f, .height = 72.0f, .role = &theme::small})
                .on_tap(n, [tab, n] { tab(n); });
        };
        // Eight tabs of 168 with seven gaps of 8 come to 1400, the width of the value group under
        // them; a new tab or a wider one breaks that match. The five grids lie in the same group
        // and all start hidden, so showing one means hiding the others. There are fewer grids than
        // tabs because すべて needs no value, and the element and buff grids each suit both a spell
        // tab and a resistance tab.
        ui::panel(
            {.fill = theme::panel_light},
            ui::column(
                {.gap = 16.0f},
                ui::row({.gap = 8.0f}, tab_button("すべて", "ALL_Button"), tab_button("ランク", "RANK_Button"),
                        tab_button("種族", "RACE_Button"), tab_button("技：系統", "SPELL_Class_Button"),
                        tab_button("技：属性", "SPELL_Element_Button"), tab_button("技：バフ", "SPELL_Buff_Button"),
                        tab_button("耐性：属性", "RESIST_Element_Button"),
                        tab_button("耐性：バフ", "RESIST_Buff_Button")),
                ui::group(1400.0f, 360.0f,
                          value_grid(unit_sort::rank_buttons(), rank_caption, value, {.columns = 7})
                              .into(l.Refine_Rank_obj, "Refine_Rank_obj")
                              .hidden(),
                          value_grid(unit_sort::race_buttons(), race_caption, value, {.columns = 5})
                              .into(l.Refine_Race_obj, "Refine_Race_obj")
                              .hidden(),
                          value_grid(unit_sort::class_buttons(), class_caption, value, {.columns = 6})
                              .into(l.Refine_Class_obj, "Refine_Class_obj")
                              .hidden(),
                          value_grid(unit_sort::element_buttons(), element_caption, value, {.columns = 5})
                              .into(l.Refine_Element_obj, "Refine_Element_obj")
                              .hidden(),
                          value_grid(unit_sort::buff_buttons(), buff_caption, value, {.columns = 7})
                              .into(l.Refine_Buff_obj, "Refine_Buff_obj")
                              .hidden()),
                ui::button("閉じる", theme::quiet, {.width = 200.0f})
                    .on_tap("Click_Refine_Cancel", [&l] { l.Click_Refine_Cancel(); })))
            .into(l.Refine_window_obj, "Refine_window_obj")
            // Centred on the screen: it is wider than a narrow list window set off to one side.
            .at(-opt.x, -20.0f - opt.y)
            .hidden()
            .mount(win);

        // Switches off the host and not just the window, so the dimmer cannot darken or block the
        // screen while the list is closed.
        host.set_active(false);
        // The host is returned, not the plate, because the component sits on the host and into()
        // has to find it there.
        return host;
    });
}

}  // namespace units
