// Layout of the formation editor: the owned-unit list on the left; on the right the set's name, its slots, the
// Change and Remove buttons and the mini status with its three pages.
#include "engine/widgets/canvas.h"
#include "ui/skins.h"
#include "units/formation_editor.h"
#include "units/worker_list_command.h"

namespace units {

namespace {

using engine::render::HorizontalAlign;

ui::Element page_text(engine::Ref<engine::Text>& f, const std::string& n, float w, float h) {
    return ui::label(theme::small, "", {.width = w, .height = h, .align = HorizontalAlign::Left})
        .into(f, n)
        .with([](engine::Object& o) {
            if (auto* t = o.get<engine::Text>()) {
                t->style().color = theme::text;
                t->style().vertical = engine::render::VerticalAlign::Top;
                t->style().line_spacing = 0.72f;
            }
        });
}

}  // namespace

ui::Element formation_editor() {
    return ui::Element("Unit_Formation_Window", [](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& host = parent.add_child(name);
        host.size = {1600.0f, 900.0f};
        host.add<engine::Canvas>("UI", 50);
        host.add<ui::Dimmer>();
        auto& w = host.add<Unit_Formation_Window>();
        Unit_Formation_Window::Active = engine::Ref<Unit_Formation_Window>(&w);

        // The editor's own list serves the editor only: the scene's list stays the one other screens open.
        const auto scene_list = UNITLIST_base::Active_list;
        units::unit_list(
            {.width = 930.0f, .height = 760.0f, .x = -330.0f, .y = 50.0f, .return_button = false, .dim = false})
            .into(w.UnitList_obj, "UnitList_obj")
            .mount(host);
        if (scene_list) UNITLIST_base::Active_list = scene_list;

        auto& side = ui::plate(640.0f, 860.0f, theme::panel).named("Edit_frame").at(460.0f, 0.0f).mount(host);
        ui::row(
            {.gap = 16.0f},
            ui::label(theme::heading, "", {.width = 440.0f, .height = 64.0f, .align = HorizontalAlign::Left})
                .into(w.Formation_Name_text, "Formation_Name_text"),
            ui::button("閉じる", theme::quiet, {.width = 140.0f}).on_tap("Click_Cancel", [&w] { w.Click_Cancel(); }))
            .at(0.0f, 380.0f)
            .mount(side);
        auto& slots = ui::plate(600.0f, 440.0f, theme::well).named("Formation_window").at(0.0f, 110.0f).mount(side);
        // The slot table spans x ±200 around the panel: scale it into the narrower well.
        slots.scale = glm::vec3(0.92f);
        w.Formation_window = engine::Ref<engine::Object>(&slots);
        ui::button("入れ替える", theme::primary, {.width = 280.0f})
            .on_tap("Click_Change", [&w] { w.Click_Change(); })
            .into(w.Change_button_obj, "Click_Change")
            .at(-150.0f, -160.0f)
            .hidden()
            .mount(side);
        ui::button("外す", theme::danger, {.width = 280.0f})
            .on_tap("Click_Remove", [&w] { w.Click_Remove(); })
            .into(w.Remove_button_obj, "Click_Remove")
            .at(150.0f, -160.0f)
            .hidden()
            .mount(side);

        // Mini status.
        auto& mini = ui::plate(600.0f, 230.0f, theme::well).named("MiniStatus").at(0.0f, -300.0f).mount(side);
        auto& icon = mini.add_child("MiniStatus_unit_img");
        icon.size = {120.0f, 120.0f};
        icon.position = {-230.0f, 20.0f, 0.0f};
        auto& img = icon.add<engine::Image>();
        img.preserve_aspect = true;
        img.raycast_target = false;
        w.MiniStatus_unit_img = engine::Ref<engine::Image>(&img);
        icon.set_active(false);
        ui::label(theme::small, "", {.width = 180.0f, .height = 32.0f})
            .into(w.Name_text, "Name_text")
            .with([](engine::Object& o) {
                if (auto* t = o.get<engine::Text>()) t->style().color = theme::text;
            })
            .at(-220.0f, -70.0f)
            .mount(mini);
        ui::row({.gap = 8.0f},
                ui::button("◀", theme::quiet, {.width = 64.0f})
                    .on_tap("Click_Status_Left", [&w] { w.Click_Status_Left(); }),
                ui::label(theme::small, "〇・・", {.width = 100.0f, .height = 40.0f})
                    .into(w.MiniStatus_Page_text, "MiniStatus_Page_text"),
                ui::button("▶", theme::quiet, {.width = 64.0f})
                    .on_tap("Click_Status_Right", [&w] { w.Click_Status_Right(); }))
            .at(120.0f, 80.0f)
            .mount(mini);
        auto& st = mini.add_child("MiniStatus_STATUS");
        st.size = {420.0f, 180.0f};
        st.position = {80.0f, -22.0f, 0.0f};
        ui::label(theme::small, "HP\nMP\n攻撃\n特攻\n防御\n特防\n素早さ",
                  {.width = 80.0f, .height = 180.0f, .align = HorizontalAlign::Left})
            .with([](engine::Object& o) {
                if (auto* t = o.get<engine::Text>()) {
                    t->style().vertical = engine::render::VerticalAlign::Top;
                    t->style().line_spacing = 0.72f;
                }
            })
            .at(-180.0f, 0.0f)
            .mount(st);
        page_text(w.STATUS_text_01, "STATUS_text_01", 110.0f, 180.0f).at(-50.0f, 0.0f).mount(st);
        ui::label(theme::small, "会心\n回避\n運\n移動",
                  {.width = 80.0f, .height = 180.0f, .align = HorizontalAlign::Left})
            .with([](engine::Object& o) {
                if (auto* t = o.get<engine::Text>()) {
                    t->style().vertical = engine::render::VerticalAlign::Top;
                    t->style().line_spacing = 0.72f;
                }
            })
            .at(60.0f, 0.0f)
            .mount(st);
        page_text(w.STATUS_text_02, "STATUS_text_02", 100.0f, 180.0f).at(180.0f, 0.0f).mount(st);
        w.MiniStatus_STATUS = engine::Ref<engine::Object>(&st);
        auto& ab = mini.add_child("MiniStatus_ABILITY");
        ab.size = {420.0f, 180.0f};
        ab.position = {80.0f, -22.0f, 0.0f};
        // Spells on the left, abilities on the right, one short line each.
        auto line = [&ab](engine::Ref<engine::Text>& f, const std::string& n, float x, float y) {
            ui::label(theme::small, "", {.width = 200.0f, .height = 24.0f, .align = HorizontalAlign::Left})
                .into(f, n)
                .with([](engine::Object& o) {
                    if (auto* t = o.get<engine::Text>()) t->style().color = theme::text;
                })
                .at(x, y)
                .mount(ab);
        };
        {
            const float top = 78.0f, pitch = 25.0f;
            engine::Ref<engine::Text>* spells[] = {&w.SPELL_00_text, &w.SPELL_01_text, &w.SPELL_02_text,
                                                   &w.SPELL_03_text, &w.SPELL_04_text, &w.BOM_text,
                                                   &w.FLASH_text};
            const char* spell_names[] = {"SPELL_00_text", "SPELL_01_text", "SPELL_02_text", "SPELL_03_text",
                                         "SPELL_04_text", "BOM_text",      "FLASH_text"};
            for (int i = 0; i < 7; ++i) line(*spells[i], spell_names[i], -106.0f, top - pitch * static_cast<float>(i));
            engine::Ref<engine::Text>* abilities[] = {&w.ABILITY_00_text, &w.ABILITY_01_text, &w.ABILITY_02_text,
                                                      &w.ABILITY_03_text, &w.ABILITY_04_text};
            const char* ability_names[] = {"ABILITY_00_text", "ABILITY_01_text", "ABILITY_02_text", "ABILITY_03_text",
                                           "ABILITY_04_text"};
            for (int i = 0; i < 5; ++i)
                line(*abilities[i], ability_names[i], 106.0f, top - pitch * static_cast<float>(i));
        }
        w.MiniStatus_ABILITY = engine::Ref<engine::Object>(&ab);
        ab.set_active(false);
        auto& rs = mini.add_child("MiniStatus_RESIST");
        rs.size = {420.0f, 180.0f};
        rs.position = {80.0f, -22.0f, 0.0f};
        page_text(w.ELEMENT_text, "ELEMENT_text", 136.0f, 180.0f).at(-140.0f, 0.0f).mount(rs);
        page_text(w.BUFF_text_01, "BUFF_text_01", 136.0f, 180.0f).at(0.0f, 0.0f).mount(rs);
        page_text(w.BUFF_text_02, "BUFF_text_02", 136.0f, 180.0f).at(140.0f, 0.0f).mount(rs);
        w.MiniStatus_RESIST = engine::Ref<engine::Object>(&rs);
        rs.set_active(false);
        ui::label(theme::body, "スロットかユニットを選ぶと\nここに能力が表示されます",
                  {.width = 560.0f, .height = 110.0f})
            .into(w.MiniStatus_hint, "MiniStatus_hint")
            .at(0.0f, -40.0f)
            .hidden()
            .mount(mini);

        // The second sort and refine panel under the list; drawn last, its windows open over everything.
        ui::plate(930.0f, 112.0f, theme::panel).named("Command_frame").at(-330.0f, -386.0f).mount(host);
        units::worker_list_command({-519.0f, -386.0f}).mount(host);

        host.set_active(false);
        return host;
    });
}

}  // namespace units
