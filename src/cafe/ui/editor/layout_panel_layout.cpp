// The layout editor panel's layout: tabs and categories over the piece list on the left, the selected piece and
// the mode buttons on the right.
#include "cafe/sim/manager.h"
#include "cafe/ui/editor/layout_panel.h"
#include "cafe/ui/menus/cafe_question.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "shell/right_menu.h"

namespace cafe_editor {

namespace {
using engine::render::HorizontalAlign;
using Layout_menu_scr::OBJECT_KND;
// Positions below are measured from the panel's centre with y pointing up, so the panel runs from
// x = -800 to 800 and from y = -175 to 175.
constexpr float PANEL_W = 1600.0f;
constexpr float PANEL_H = 350.0f;
// The middle height of the list window. The scroll track is placed 100 below it, so a change here
// moves both, while the back picture, the tabs and the category row stay where they are.
constexpr float LIST_Y = -50.0f;
// The list's back picture: from the panel's left edge to the info panel, from under the tabs to under the bar.
constexpr float BACK_W = 848.0f;
constexpr float BACK_H = 300.0f;
// The tabs are centred 20 above this edge. Being 64 high, they reach from y = 108 to 172, so their
// lowest 12 units overlap the back picture, and the drawing order decides whether a tab looks
// joined to it or tucked behind it.
constexpr float BACK_TOP = 120.0f;

// Gives null when the object carries no ButtonSkin. The callers wrap the result in a Ref either
// way, so every button still takes its place in the skin lists.
ui::ButtonSkin* skin_of(engine::Object& o) {
    return o.get<ui::ButtonSkin>();
}
}  // namespace

// Nothing is built until the element is mounted, and each mount makes a fresh cell with its own
// component and listener. Children are mounted from back to front: ring, frame, picture, count.
// Changing that order would let the ring or the frame cover what now lies on it.
ui::Element Layout_view_obj() {
    return ui::Element("Layout_view", [](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& obj = parent.add_child(name);
        obj.size = {140.0f, 140.0f};
        auto& cell = obj.add<Layout_obj_scr>();
        // The selection shows as an amber ring: a larger amber plate behind the cell's frame.
        auto& sel = ui::plate(150.0f, 150.0f, theme::amber).named("sel_img").mount(obj);
        // At 150 against the frame's 140, the plate shows 5 units on each side. Its border takes
        // the fill's colour so that the ring reads as one band, and it is no raycast target, so it
        // leaves the tap to the cell.
        if (auto* s = sel.get<ui::PanelSkin>()) {
            s->border_colour = theme::amber;
            s->raycast_target = false;
        }
        sel.set_active(false);
        cell.sel_img = engine::Ref<engine::Object>(&sel);
        auto& frame = ui::plate(140.0f, 140.0f, theme::well).named("Frame").mount(obj);
        if (auto* f = frame.get<ui::PanelSkin>()) f->raycast_target = false;  // the cell itself takes the tap
        ui::picture(nullptr, 116.0f, 104.0f).into(cell.obj_img, "obj_img").at(0.0f, 10.0f).mount(obj);
        // The count covers y = -66 to -30 in the cell, while the picture reaches down to -42, so
        // the two overlap by 12 units. Mounted after the picture, the count stays readable on top
        // of it.
        ui::panel({.width = 72.0f, .height = 36.0f, .fill = theme::ink, .padding = 2.0f, .blocks = false},
                  ui::label(theme::small, "", {.width = 68.0f, .height = 32.0f}).into(cell.text_num, "text_num"))
            .named("Num_frame")
            .at(30.0f, -48.0f)
            .mount(obj);
        // The tap goes to the whole cell.
        auto* b = &obj.add<engine::Button>();
        // This image is never drawn; it gives the button a graphic on the cell object itself, the
        // size of the whole cell, in place of the plates that ignore the pointer.
        auto& hit = obj.add<engine::Image>();
        hit.visible = false;
        // The reference is captured safely only because the button and the cell component sit on
        // the same object; the listener must not be handed to anything that outlives the cell.
        b->add_listener([&cell] { cell.Touch_Layout_ITEM(); });
        return obj;
    });
}

ui::Element layout_panel() {
    return ui::Element("Layout_menu", [](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& root = parent.add_child(name);
        root.size = {PANEL_W, PANEL_H};
        auto& m = root.add<Layout_panel_scr>();

        struct Tab {
            const char* text;
            const char* handler;
            OBJECT_KND tab;
        };
        // This order is shared by tag_fields, tag_names and tab_skins, which are all matched by
        // index. A tab moved here must move in each of them, and in the cells array of the panel.
        const Tab tabs[] = {{"家具", "Set_Tag_Furniture", OBJECT_KND::FURNITURE},
                            {"床", "Set_Tag_Floor", OBJECT_KND::FLOOR},
                            {"壁", "Set_Tag_Wall", OBJECT_KND::WALL},
                            {"かざり", "Set_Tag_Deco", OBJECT_KND::DECORATION}};
        // The tabs stand on the top edge of the list's back picture; the open one is drawn in front of it.
        auto& tags = root.add_child("Tags");
        // The common left edge, x = -784. The back picture is centred at -784 + 424 = -360 and so
        // ends at x = 64.
        const float tags_left = -PANEL_W / 2.0f + 16.0f;
        ui::plate(BACK_W, BACK_H, theme::panel_light, 16.0f)
            .into(m.Image_back, "Image_back")
            .at(tags_left + BACK_W / 2.0f, BACK_TOP - BACK_H / 2.0f)
            .mount(tags);
        engine::Ref<engine::Object>* tag_fields[] = {&m.Furniture_Tag, &m.Floor_Tag, &m.Wall_Tag, &m.Deco_Tag};
        const char* tag_names[] = {"Furniture_Tag", "Floor_Tag", "Wall_Tag", "Deco_Tag"};
        for (std::size_t i = 0; i < 4; ++i) {
            // Copied out because the tap handler runs long after the local tabs array is gone. The
            // buttons are 150 wide at a step of 158, which leaves gaps of 8 and puts their centres
            // at x = -685, -527, -369 and -211.
            const OBJECT_KND k = tabs[i].tab;
            ui::button(tabs[i].text, theme::quiet, {.width = 150.0f, .height = 64.0f})
                .on_tap(tabs[i].handler, [k] { Layout_menu_scr::Set_Tag(k); })
                .with([&m](engine::Object& o) { m.tab_skins.emplace_back(skin_of(o)); })
                .into(*tag_fields[i], tag_names[i])
                .at(tags_left + 24.0f + 75.0f + 158.0f * static_cast<float>(i), BACK_TOP + 20.0f)
                .mount(tags);
        }

        // The buttons are collected first because their number comes from category_buttons(). Each
        // one adds its skin to category_skins, which has to keep the same order as that list.
        std::vector<ui::Element> cats;
        for (const auto& c : category_buttons()) {
            const auto k = c.category;
            cats.push_back(ui::button(c.text, theme::quiet, {.width = 92.0f, .height = 56.0f, .role = &theme::small})
                               .on_tap(c.name, [k] { Layout_menu_scr::Change_Category_Furniture(k, true); })
                               .with([&m](engine::Object& o) { m.category_skins.emplace_back(skin_of(o)); }));
        }
        // The offset 382 is half the width of eight buttons of 92 with seven gaps of 4, 764 in
        // all. It lines up a centred row of that length with the left edge at x = -784; another
        // number of buttons needs another offset.
        ui::row_of({.gap = 4.0f}, std::move(cats))
            .into(m.Category_Tag, "Category_Tag")
            .at(-PANEL_W / 2.0f + 16.0f + 382.0f, 72.0f)
            .mount(root);

        // The list: five cells show; the content is placed so that its cells stand at their own x.
        auto& list = root.add_child("Layout_window");
        // The window spans x = -740 to 20 of the panel, and the mask cuts off cells scrolled
        // beyond it. Its height of 150 just holds a cell's selection ring.
        list.size = {760.0f, 150.0f};
        list.position = {-360.0f, LIST_Y, 0.0f};
        list.add<engine::Mask>();
        list.add<Layout_list_drag>();
        m.List_window = engine::Ref<engine::Object>(&list);
        for (auto [field, window_name] : {std::pair{&m.Layout_Furniture_window, "Layout_Furniture_window"},
                                          std::pair{&m.Layout_Floor_window, "Layout_Floor_window"},
                                          std::pair{&m.Layout_Wall_window, "Layout_Wall_window"},
                                          std::pair{&m.Layout_Deco_window, "Layout_Deco_window"}}) {
            auto& content = list.add_child(window_name);
            // The list's centre is at x = -360, so this offset puts the content's origin on the
            // panel's x = 0. An unscrolled cell at x = -670 in the content is therefore at x =
            // -670 in the panel too.
            content.position = {360.0f, 0.0f, 0.0f};
            *field = engine::Ref<engine::Object>(&content);
        }
        // Mounted on the list window and not in one of the contents, so it neither scrolls with
        // the cells nor disappears with a tab's container.
        ui::label(theme::small, "置ける物がありません", {.width = 600.0f, .height = 48.0f})
            .into(m.Empty_text, "Empty_text")
            .at(0.0f, 0.0f)
            .mount(list);

        auto& track = ui::plate(1500.0f, 30.0f, theme::well, 15.0f).named("Scroll_track").mount(root);
        track.position = {-360.0f, LIST_Y - 100.0f, 0.0f};
        // The bar is a child of the track and inherits this half scale: the 1500 by 30 track
        // covers 750 by 15 on the panel, and a shift of the bar by 100 of its own units shows as
        // 50.
        track.scale = {0.5f, 0.5f, 1.0f};
        ui::plate(1500.0f, 30.0f, theme::muted, 15.0f).into(m.Scroll_bar, "Scroll_bar").mount(track);

        ui::label(theme::small, "", {.width = 560.0f, .height = 40.0f, .align = HorizontalAlign::Left})
            .into(m.Mode_text, "Mode_text")
            .at(280.0f, 130.0f)
            .mount(root);

        // The selected piece: its picture, and beside it the name with the close button and up to four lines of
        // description across the rest of the width.
        ui::panel(
            {.width = 560.0f, .height = 224.0f, .fill = theme::well, .padding = 12.0f},
            ui::row({.gap = 12.0f}, ui::picture(nullptr, 120.0f, 120.0f).into(m.Info_img, "Info_img"),
                    ui::column(
                        {.gap = 4.0f},
                        ui::row({.gap = 8.0f},
                                ui::label(theme::body, "",
                                          {.width = 340.0f, .height = 56.0f, .align = HorizontalAlign::Left})
                                    .into(m.Info_name, "Info_name"),
                                ui::button("×", theme::quiet, {.width = 56.0f, .height = 56.0f})
                                    .on_tap("Info_Cancel_button", [] { Layout_menu_scr::Info_Cancel_button(); })),
                        ui::label(theme::small, "", {.width = 404.0f, .height = 136.0f, .align = HorizontalAlign::Left})
                            .with([](engine::Object& o) {
                                // The description reads on from just under the name.
                                if (auto* t = o.get<engine::Text>())
                                    t->style().vertical = engine::render::VerticalAlign::Top;
                            })
                            .into(m.Info_text, "Info_text"))))
            .into(m.Info_frame, "Info_frame")
            .at(300.0f, -24.0f)
            .hidden()
            .mount(root);

        // The three mode buttons share the column x = 580 to 760, which begins where the info
        // panel ends (300 + 280), and stand 80 apart with gaps of 16.
        ui::button("移動", theme::quiet, {.width = 180.0f, .height = 64.0f})
            .on_tap("Switc_MoveMODE_flag", [] { Layout_menu_scr::Switc_MoveMODE_flag(); })
            .with([&m](engine::Object& o) { m.MoveMODE_button = engine::Ref<ui::ButtonSkin>(skin_of(o)); })
            .at(670.0f, 40.0f)
            .mount(root);
        // The group gives this button a parent of its own, kept as FURNITURE_screen, so it can be
        // hidden without touching the buttons above and below it.
        ui::group(200.0f, 64.0f,
                  ui::button("撤去", theme::quiet, {.width = 180.0f, .height = 64.0f})
                      .on_tap("Switc_RemoveMODE_flag", [] { Layout_menu_scr::Switc_RemoveMODE_flag(); })
                      .with([&m](engine::Object& o) { m.RemoveMODE_button = engine::Ref<ui::ButtonSkin>(skin_of(o)); }))
            .into(m.FURNITURE_screen, "FURNITURE_screen")
            .at(670.0f, -40.0f)
            .mount(root);
        ui::button("導線チェック", theme::info, {.width = 180.0f, .height = 64.0f, .role = &theme::small})
            .on_tap("Click_Access_Check_Button", [] { Layout_menu_scr::Click_Access_Check_Button(); })
            .at(670.0f, -120.0f)
            .mount(root);
        return root;
    });
}

}  // namespace cafe_editor
