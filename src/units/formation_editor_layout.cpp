// Layout of the formation editor: the owned-unit list on the left; on the right the set's name, its slots, the
// Change and Remove buttons and the mini status with its three pages.
#include "engine/widgets/canvas.h"
#include "ui/skins.h"
#include "units/formation_editor.h"
#include "units/worker_list_command.h"

namespace units {

namespace {

using engine::render::HorizontalAlign;

// A column of lines that runs from the top of its box; `field` may be absent for a fixed caption.
ui::Element page_text(engine::Ref<engine::Text>* field, const std::string& n, std::string text, float w, float h,
                      float spacing) {
    auto e = ui::label(theme::small, std::move(text), {.width = w, .height = h, .align = HorizontalAlign::Left})
                 .with([spacing, fixed = field == nullptr](engine::Object& o) {
                     if (auto* t = o.get<engine::Text>()) {
                         // The classes' colours (red weakness, blue resistance) in the palette, to read on the well.
                         if (!fixed) t->style().color = theme::text, t->style().tag_color = theme::tag_on_panel;
                         t->style().vertical = engine::render::VerticalAlign::Top;
                         t->style().line_spacing = spacing;
                     }
                 });
    if (field) e.into(*field, n);
    return e;
}

}  // namespace

ui::Element formation_editor() {
    return ui::Element("Unit_Formation_Window", [](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& host = parent.add_child(name);
        host.size = {1600.0f, 900.0f};
        host.add<engine::Canvas>("UI_FRONT", 50);
        host.add<ui::Dimmer>();
        auto& w = host.add<Unit_Formation_Window>();
        Unit_Formation_Window::Active = engine::Ref<Unit_Formation_Window>(&w);
        // The editor covers the whole screen: nothing of the screen that opened it shows between its panels.
        ui::backdrop().named("Backdrop").mount(host);

        // The editor's own list serves the editor only: the scene's list stays the one other screens open. Three
        // columns of cells leave the right side wide enough for the mini status's resistance columns.
        const float list_w = 850.0f, list_x = -800.0f + 10.0f + list_w / 2.0f;
        const auto scene_list = UNITLIST_base::Active_list;
        units::unit_list(
            {.width = list_w, .height = 760.0f, .x = list_x, .y = 50.0f, .return_button = false, .dim = false})
            .into(w.UnitList_obj, "UnitList_obj")
            .mount(host);
        if (scene_list) UNITLIST_base::Active_list = scene_list;

        // The side panel keeps its buttons clear of the side menu's tab in the top right corner. From the top: the
        // set's name with the one of Change and Remove that applies and the close button; the slot well; the mini
        // status.
        const float side_w = 720.0f, side_h = 880.0f, side_x = list_x + list_w / 2.0f + 10.0f + side_w / 2.0f;
        auto& side = ui::plate(side_w, side_h, theme::panel).named("Edit_frame").at(side_x, 0.0f).mount(host);
        constexpr float top_h = 64.0f, name_w = 320.0f, edit_w = 180.0f, close_w = 140.0f;
        const float top_y = side_h / 2.0f - 12.0f - top_h / 2.0f, inner_left = -side_w / 2.0f + 20.0f;
        ui::label(theme::heading, "", {.width = name_w, .height = top_h, .align = HorizontalAlign::Left})
            .into(w.Formation_Name_text, "Formation_Name_text")
            .at(inner_left + name_w / 2.0f, top_y)
            .mount(side);
        // Change and Remove never show together: they share a place.
        const float edit_x = inner_left + name_w + 16.0f + edit_w / 2.0f;
        ui::button("入れ替える", theme::primary, {.width = edit_w})
            .on_tap("Click_Change", [&w] { w.Click_Change(); })
            .into(w.Change_button_obj, "Click_Change")
            .at(edit_x, top_y)
            .hidden()
            .mount(side);
        ui::button("外す", theme::danger, {.width = edit_w})
            .on_tap("Click_Remove", [&w] { w.Click_Remove(); })
            .into(w.Remove_button_obj, "Click_Remove")
            .at(edit_x, top_y)
            .hidden()
            .mount(side);
        ui::button("閉じる", theme::quiet, {.width = close_w})
            .on_tap("Click_Cancel", [&w] { w.Click_Cancel(); })
            .at(side_w / 2.0f - 20.0f - close_w / 2.0f, top_y)
            .mount(side);
        // The slots hang from a frame below the well's centre by the middle row's height, so that every team size
        // stands centred in the well.
        const float well_y = top_y - top_h / 2.0f - 8.0f - SLOT_WELL_H / 2.0f;
        ui::plate(SLOT_WELL_W, SLOT_WELL_H, theme::well).named("Formation_well").at(0.0f, well_y).mount(side);
        auto& slots = side.add_child("Formation_window");
        slots.size = {10.0f, 10.0f};
        slots.position = {0.0f, well_y - 20.0f, 0.0f};
        w.Formation_window = engine::Ref<engine::Object>(&slots);

        // Mini status: the name, the icon and the page arrows down the left, the page on the right.
        constexpr float mini_w = 680.0f, left_w = 144.0f;
        const float mini_top = well_y - SLOT_WELL_H / 2.0f - 8.0f, mini_h = mini_top + side_h / 2.0f - 12.0f;
        auto& mini =
            ui::plate(mini_w, mini_h, theme::well).named("MiniStatus").at(0.0f, mini_top - mini_h / 2.0f).mount(side);
        const float left_x = -mini_w / 2.0f + 10.0f + left_w / 2.0f;
        // The name keeps to its column, clear of the page: it breaks between words over up to three close lines
        // ("鳳聯 藪雨" / "【調理" / "フォーム】"), and the icon stands under them.
        constexpr float unit_name_w = left_w - 12.0f, name_h = 84.0f, icon_s = 100.0f;
        ui::label(theme::small, "", {.width = unit_name_w, .height = name_h, .raw = true})
            .into(w.Name_text, "Name_text")
            .with([](engine::Object& o) {
                if (auto* t = o.get<engine::Text>()) {
                    t->style().color = theme::text;
                    t->style().whole_words = true;
                    t->style().line_spacing = 0.85f;
                }
            })
            .at(-mini_w / 2.0f + 10.0f + unit_name_w / 2.0f, mini_h / 2.0f - 8.0f - name_h / 2.0f)
            .mount(mini);
        auto& icon = mini.add_child("MiniStatus_unit_img");
        icon.size = {icon_s, icon_s};
        icon.position = {left_x, mini_h / 2.0f - 8.0f - name_h - 4.0f - icon_s / 2.0f, 0.0f};
        auto& img = icon.add<engine::Image>();
        img.preserve_aspect = true;
        img.raycast_target = false;
        w.MiniStatus_unit_img = engine::Ref<engine::Image>(&img);
        icon.set_active(false);
        ui::label(theme::small, "〇・・", {.width = left_w, .height = 36.0f})
            .into(w.MiniStatus_Page_text, "MiniStatus_Page_text")
            .at(left_x, -mini_h / 2.0f + 10.0f + 56.0f + 4.0f + 18.0f)
            .mount(mini);
        ui::row({.gap = 8.0f},
                ui::button("◀", theme::quiet, {.width = 64.0f})
                    .on_tap("Click_Status_Left", [&w] { w.Click_Status_Left(); }),
                ui::button("▶", theme::quiet, {.width = 64.0f})
                    .on_tap("Click_Status_Right", [&w] { w.Click_Status_Right(); }))
            .at(left_x, -mini_h / 2.0f + 10.0f + 28.0f)
            .mount(mini);

        // The pages share one area right of the icon; lines run from its top.
        constexpr float page_w = 520.0f;
        const float page_h = mini_h - 12.0f;
        const glm::vec3 page_at{mini_w / 2.0f - 10.0f - page_w / 2.0f, 0.0f, 0.0f};
        auto page = [&](const std::string& n) -> engine::Object& {
            auto& o = mini.add_child(n);
            o.size = {page_w, page_h};
            o.position = page_at;
            return o;
        };
        // x of a column of the given width that starts `left` from the page's left edge.
        auto column_x = [](float left, float width) { return -page_w / 2.0f + left + width / 2.0f; };
        auto& st = page("MiniStatus_STATUS");
        constexpr float stat_spacing = 1.12f;
        page_text(nullptr, "", "HP\nMP\n攻撃\n特攻\n防御\n特防\n素早さ", 90.0f, page_h, stat_spacing)
            .at(column_x(0.0f, 90.0f), 0.0f)
            .mount(st);
        page_text(&w.STATUS_text_01, "STATUS_text_01", "", 120.0f, page_h, stat_spacing)
            .at(column_x(96.0f, 120.0f), 0.0f)
            .mount(st);
        page_text(nullptr, "", "会心\n回避\n運\n移動", 80.0f, page_h, stat_spacing)
            .at(column_x(260.0f, 80.0f), 0.0f)
            .mount(st);
        page_text(&w.STATUS_text_02, "STATUS_text_02", "", 150.0f, page_h, stat_spacing)
            .at(column_x(346.0f, 150.0f), 0.0f)
            .mount(st);
        w.MiniStatus_STATUS = engine::Ref<engine::Object>(&st);

        // Spells on the left, abilities on the right, one line each.
        auto& ab = page("MiniStatus_ABILITY");
        auto line = [&ab, page_h](engine::Ref<engine::Text>& f, const std::string& n, float x, int i) {
            constexpr float pitch = 40.0f, h = 36.0f;
            ui::label(theme::small, "", {.width = 250.0f, .height = h, .align = HorizontalAlign::Left})
                .into(f, n)
                .with([](engine::Object& o) {
                    if (auto* t = o.get<engine::Text>()) t->style().color = theme::text;
                })
                .at(x, page_h / 2.0f - h / 2.0f - pitch * static_cast<float>(i))
                .mount(ab);
        };
        {
            engine::Ref<engine::Text>* spells[] = {&w.SPELL_00_text, &w.SPELL_01_text, &w.SPELL_02_text,
                                                   &w.SPELL_03_text, &w.SPELL_04_text, &w.BOM_text,
                                                   &w.FLASH_text};
            const char* spell_names[] = {"SPELL_00_text", "SPELL_01_text", "SPELL_02_text", "SPELL_03_text",
                                         "SPELL_04_text", "BOM_text",      "FLASH_text"};
            for (int i = 0; i < 7; ++i) line(*spells[i], spell_names[i], column_x(0.0f, 250.0f), i);
            engine::Ref<engine::Text>* abilities[] = {&w.ABILITY_00_text, &w.ABILITY_01_text, &w.ABILITY_02_text,
                                                      &w.ABILITY_03_text, &w.ABILITY_04_text};
            const char* ability_names[] = {"ABILITY_00_text", "ABILITY_01_text", "ABILITY_02_text", "ABILITY_03_text",
                                           "ABILITY_04_text"};
            for (int i = 0; i < 5; ++i) line(*abilities[i], ability_names[i], column_x(270.0f, 250.0f), i);
        }
        w.MiniStatus_ABILITY = engine::Ref<engine::Object>(&ab);
        ab.set_active(false);

        // Elements, stat changes (the longest names) and ailments, twelve lines at most.
        auto& rs = page("MiniStatus_RESIST");
        constexpr float resist_spacing = 0.77f;
        page_text(&w.ELEMENT_text, "ELEMENT_text", "", 160.0f, page_h, resist_spacing)
            .at(column_x(0.0f, 160.0f), 0.0f)
            .mount(rs);
        page_text(&w.BUFF_text_01, "BUFF_text_01", "", 200.0f, page_h, resist_spacing)
            .at(column_x(160.0f, 200.0f), 0.0f)
            .mount(rs);
        page_text(&w.BUFF_text_02, "BUFF_text_02", "", 160.0f, page_h, resist_spacing)
            .at(column_x(360.0f, 160.0f), 0.0f)
            .mount(rs);
        w.MiniStatus_RESIST = engine::Ref<engine::Object>(&rs);
        rs.set_active(false);
        ui::label(theme::body, "スロットかユニットを選ぶと\nここに能力が表示されます",
                  {.width = 560.0f, .height = 110.0f})
            .into(w.MiniStatus_hint, "MiniStatus_hint")
            .at(0.0f, -20.0f)
            .hidden()
            .mount(mini);

        // The second sort and refine panel under the list; drawn last, its windows open over everything.
        ui::plate(list_w, 112.0f, theme::panel).named("Command_frame").at(list_x, -386.0f).mount(host);
        units::worker_list_command({list_x - list_w / 2.0f + 16.0f + 260.0f, -386.0f}).mount(host);

        host.set_active(false);
        return host;
    });
}

}  // namespace units
