// Layout of the unit status window: the header (picture, name field, rank, level, cost, origin, race, nature, size,
// tier, strength) over three tabbed panes (stats with abilities, spells, resistances).
#include "catalog/units/unit_labels.h"
#include "engine/widgets/canvas.h"
#include "ui/skins.h"
#include "units/status_window.h"

namespace units {

namespace {

using engine::render::HorizontalAlign;

ui::Element text_at(const theme::TextRole& role, engine::Ref<engine::Text>& field, const std::string& name, float w,
                    float h, HorizontalAlign align = HorizontalAlign::Left) {
    return ui::label(role, "", {.width = w, .height = h, .align = align}).into(field, name);
}

// A caption and its value on one plate.
ui::Element fact(const std::string& caption, engine::Ref<engine::Text>& field, const std::string& name,
                 float w = 300.0f) {
    if (caption.empty())
        return ui::group(w, 48.0f, ui::plate(w, 48.0f, theme::well, 10.0f),
                         text_at(theme::body, field, name, w - 24.0f, 40.0f, HorizontalAlign::Right));
    return ui::group(
        w, 48.0f, ui::plate(w, 48.0f, theme::well, 10.0f),
        ui::label(theme::small, caption, {.width = 120.0f, .height = 40.0f, .align = HorizontalAlign::Left})
            .at(-w / 2.0f + 76.0f, 0.0f),
        text_at(theme::body, field, name, w - 136.0f, 40.0f, HorizontalAlign::Right)
            .at(w / 2.0f - 12.0f - (w - 136.0f) / 2.0f, 0.0f));
}

}  // namespace

ui::Element status_window() {
    return ui::Element("UNIT_STATE_Window", [](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& host = parent.add_child(name);
        host.size = {1600.0f, 900.0f};
        host.add<engine::Canvas>("STATUS_WINDOW", 0);
        host.add<ui::Dimmer>();
        auto& w = host.add<UNIT_STATE_Window>();
        UNIT_STATE_Window::Active = engine::Ref<UNIT_STATE_Window>(&w);

        auto& main = ui::plate(1440.0f, 840.0f, theme::panel).named("Main_window").mount(host);
        w.Main_window = engine::Ref<engine::Object>(&main);

        // Header: the picture on the left, the name and the facts beside it.
        auto& pic_well = ui::plate(360.0f, 360.0f, theme::well).named("Main_img_frame").at(-500.0f, 200.0f).mount(main);
        ui::picture(nullptr, 340.0f, 340.0f).into(w.Main_img, "Main_img").mount(pic_well);
        ui::group(96.0f, 64.0f, ui::plate(96.0f, 64.0f, theme::ink, 32.0f),
                  text_at(theme::heading, w.RANK, "RANK", 88.0f, 56.0f, HorizontalAlign::Centre))
            .at(-640.0f, 350.0f)
            .mount(main);

        ui::text_input({.width = 520.0f, .height = 72.0f, .limit = 12, .role = &theme::heading})
            .into(w.NAME_inputField, "NAME_inputField")
            .with([&w](engine::Object& o) {
                if (auto* t = o.get<engine::TextInput>()) {
                    t->on_end_edit = [&w](const std::string& s) { w.End_NAME_Edit(s); };
                }
            })
            .at(-10.0f, 340.0f)
            .mount(main);
        text_at(theme::value, w.LV_text, "LV_text", 260.0f, 64.0f, HorizontalAlign::Right)
            .at(400.0f, 340.0f)
            .mount(main);
        ui::button("閉じる", theme::quiet, {.width = 160.0f})
            .on_tap("Push_Retrun_BUTTON", [&w] { w.Push_Retrun_BUTTON(); })
            .at(620.0f, 340.0f)
            .mount(main);

        ui::column({.gap = 8.0f}, fact("", w.COST_text, "COST_text"), fact("出身", w.ROOT_text, "ROOT_text"),
                   fact("種族", w.TYPE_text, "TYPE_text"), fact("性格", w.NATURE_text, "NATURE_text"))
            .at(-130.0f, 160.0f)
            .mount(main);
        ui::column({.gap = 8.0f}, fact("サイズ", w.SIZE_text, "SIZE_text"), fact("ティア", w.TIER_text, "TIER_text"),
                   fact("戦力", w.Strength_text, "Strength_text"), fact("", w.Bom_text, "Bom_text"))
            .at(190.0f, 160.0f)
            .mount(main);

        // Role: the label and its switch; the choices pop up over the panes.
        auto& tactics =
            ui::column(
                {.gap = 8.0f},
                ui::group(260.0f, 48.0f, ui::plate(260.0f, 48.0f, theme::well, 10.0f),
                          text_at(theme::body, w.ROLE_text, "ROLE_text", 240.0f, 40.0f, HorizontalAlign::Centre)),
                ui::button("切り替え", theme::info, {.width = 260.0f})
                    .on_tap("Push_Button_ROLE", [&w] { w.Push_Button_ROLE(); }),
                ui::group(
                    260.0f, 48.0f, ui::plate(260.0f, 48.0f, theme::well, 10.0f),
                    text_at(theme::body, w.POSITION_text, "POSITION_text", 240.0f, 40.0f, HorizontalAlign::Centre)))
                .named("Tacticse_frame")
                .into(w.Tacticse_frame)
                .at(540.0f, 160.0f)
                .mount(main);
        (void)tactics;

        // Tabs.
        ui::row({.gap = 16.0f},
                ui::button("ステータス", theme::quiet, {.width = 240.0f})
                    .on_tap("Push_Button_TAB_STATUS", [&w] { w.Push_Button_TAB_STATUS(); })
                    .into(w.TAB_Status, "Push_Button_TAB_STATUS"),
                ui::button("スキル", theme::quiet, {.width = 240.0f})
                    .on_tap("Push_Button_TAB_SPELL", [&w] { w.Push_Button_TAB_SPELL(); })
                    .into(w.TAB_Spell, "Push_Button_TAB_SPELL"),
                ui::button("耐性", theme::quiet, {.width = 240.0f})
                    .on_tap("Push_Button_TAB_RESIST", [&w] { w.Push_Button_TAB_RESIST(); })
                    .into(w.TAB_Resist, "Push_Button_TAB_RESIST"))
            .at(-300.0f, 10.0f)
            .mount(main);

        // Stats pane: captions beside the values, abilities beside them.
        auto& stats = ui::plate(1360.0f, 380.0f, theme::well).named("Status_window").at(0.0f, -215.0f).mount(main);
        w.Status_window = engine::Ref<engine::Object>(&stats);
        text_at(theme::small, w.STATUS_TOP_text, "STATUS_TOP_text", 480.0f, 32.0f).at(-400.0f, 166.0f).mount(stats);
        ui::label(theme::small, "HP\nMP\n攻撃\n特攻\n防御\n特防\n素早さ\n会心率\n回避率\n運\n移動",
                  {.width = 120.0f, .height = 330.0f, .align = HorizontalAlign::Left})
            .with([](engine::Object& o) {
                if (auto* t = o.get<engine::Text>()) {
                    t->style().size = 22.0f;
                    t->style().best_fit = false;
                    t->style().line_spacing = 0.92f;
                }
            })
            .at(-580.0f, -18.0f)
            .mount(stats);
        text_at(theme::body, w.STATUS_text, "STATUS_text", 300.0f, 330.0f, HorizontalAlign::Right)
            .with([](engine::Object& o) {
                if (auto* t = o.get<engine::Text>()) {
                    t->style().size = 22.0f;
                    t->style().best_fit = false;
                    t->style().line_spacing = 0.92f;
                }
            })
            .at(-340.0f, -18.0f)
            .mount(stats);
        // Abilities: captions and names on fixed rows.
        {
            auto& box = stats.add_child("Abilities");
            box.size = {400.0f, 340.0f};
            box.position = {40.0f, -10.0f, 0.0f};
            float y = 150.0f;
            auto caption = [&box, &y](const std::string& c) {
                ui::label(theme::small, c, {.width = 400.0f, .height = 28.0f, .align = HorizontalAlign::Left})
                    .at(0.0f, y)
                    .mount(box);
                y -= 32.0f;
            };
            auto line = [&box, &y](engine::Ref<engine::Text>& f, const std::string& n) {
                text_at(theme::body, f, n, 400.0f, 32.0f).at(0.0f, y).mount(box);
                y -= 34.0f;
            };
            caption("固有アビリティ");
            line(w.ABILITY_TEXT[0], "ABILITY_TEXT_0");
            caption("アビリティ");
            for (std::size_t i = 1; i < 5; ++i) line(w.ABILITY_TEXT.at(i), "ABILITY_TEXT_" + std::to_string(i));
            caption("パーティスキル");
            line(w.PARTY_SKILL, "PARTY_SKILL");
        }
        ui::label(theme::small, "作品", {.width = 340.0f, .height = 28.0f, .align = HorizontalAlign::Left})
            .at(480.0f, 150.0f)
            .mount(stats);
        text_at(theme::body, w.OPUS_TITLE_text, "OPUS_TITLE_text", 340.0f, 280.0f)
            .with([](engine::Object& o) {
                if (auto* t = o.get<engine::Text>()) t->style().vertical = engine::render::VerticalAlign::Top;
            })
            .at(480.0f, -10.0f)
            .mount(stats);
        ui::plate(40.0f, 40.0f, theme::amber, 8.0f)
            .named("EQUIP_ABILITY_FRAME")
            .into(w.EQUIP_ABILITY_FRAME)
            .at(640.0f, -120.0f)
            .hidden()
            .mount(stats);

        // Spells pane.
        auto& spells =
            ui::plate(1360.0f, 380.0f, theme::well).named("Spell_window").at(0.0f, -215.0f).hidden().mount(main);
        w.Spell_window = engine::Ref<engine::Object>(&spells);
        text_at(theme::body, w.Spell_list_text, "Spell_list_text", 1300.0f, 350.0f).mount(spells);

        // Resistances pane: elements, stat changes, ailments.
        auto& resist =
            ui::plate(1360.0f, 380.0f, theme::well).named("Resist_window").at(0.0f, -215.0f).hidden().mount(main);
        w.Resist_window = engine::Ref<engine::Object>(&resist);
        auto resist_text = [](engine::Ref<engine::Text>& f, const std::string& n) {
            return text_at(theme::small, f, n, 420.0f, 360.0f).with([](engine::Object& o) {
                if (auto* t = o.get<engine::Text>()) {
                    t->style().color = theme::text;
                    t->style().size = 22.0f;
                    t->style().best_fit = false;
                    t->style().line_spacing = 0.85f;
                }
            });
        };
        resist_text(w.ELEMENT_RESIST_01, "ELEMENT_RESIST_01").at(-440.0f, 0.0f).mount(resist);
        resist_text(w.BUFF_RESIST_01, "BUFF_RESIST_01").at(0.0f, 0.0f).mount(resist);
        resist_text(w.BUFF_RESIST_02, "BUFF_RESIST_02").at(440.0f, 0.0f).mount(resist);

        // Role choices.
        std::vector<ui::Element> roles;
        for (int i = 1; i <= 8; ++i) {
            const auto role = static_cast<CHAR_DATA_battle::ROLE_KND>(i);
            const std::string n(base::enum_name(role));
            roles.push_back(ui::button(CHAR_DATA_battle::ROLE_NAME(role).value_or(n), theme::quiet, {.width = 240.0f})
                                .on_tap(n, [&w, n] { w.Push_ROLE_LIST(n); }));
        }
        std::vector<ui::Element> role_rows;
        for (std::size_t i = 0; i < roles.size(); i += 4)
            role_rows.push_back(ui::row_of({.gap = 8.0f}, {roles[i], roles[i + 1], roles[i + 2], roles[i + 3]}));
        ui::panel({.fill = theme::panel_light}, ui::column_of({.gap = 8.0f}, std::move(role_rows)))
            .into(w.ROLE_window, "ROLE_window")
            .at(0.0f, -215.0f)
            .hidden()
            .mount(main);

        w.awake_links();
        host.set_active(false);
        return host;
    });
}

}  // namespace units
