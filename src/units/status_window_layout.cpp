// Layout of the unit status window: the header (picture, name field, rank, level, cost, origin, race, nature, size,
// tier, strength) over three tabbed panes (stats with abilities, spells, resistances).
#include "catalog/units/unit_labels.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "ui/skins.h"
#include "units/button_common.h"
#include "units/status_window.h"
#include "units/text_page.h"

namespace units {

namespace {

using engine::render::HorizontalAlign;

// Makes an empty label of the given size and binds it to field under name. The text is filled in
// later through field, so field has to be a member that outlives this call, not a local.
ui::Element text_at(const theme::TextRole& role, engine::Ref<engine::Text>& field, const std::string& name, float w,
                    float h, HorizontalAlign align = HorizontalAlign::Left) {
    return ui::label(role, "", {.width = w, .height = h, .align = align}).into(field, name);
}

// A caption and its value on one plate.
ui::Element fact(const std::string& caption, engine::Ref<engine::Text>& field, const std::string& name, float w) {
    // Every plate keeps 12 units free at its edges, and the caption has a fixed 72, so captions
    // and values line up down a whole column of facts.
    constexpr float margin = 12.0f, caption_w = 72.0f;
    // Without a caption the value gets the whole plate less two margins, so a 400 wide plate gives
    // it 376. It stays right-aligned, in line with the captioned values of the same column.
    if (caption.empty())
        return ui::group(w, 48.0f, ui::plate(w, 48.0f, theme::well, 10.0f),
                         text_at(theme::body, field, name, w - 2.0f * margin, 40.0f, HorizontalAlign::Right));
    // Three margins go off: left edge, between caption and value, right edge. A 400 wide plate
    // leaves 400 - 36 - 72 = 292 for the value, a 300 wide one leaves 192.
    const float value_w = w - 3.0f * margin - caption_w;
    // Positions are centres measured from the middle of the plate. At width 400 the caption is
    // centred on -200 + 12 + 36 = -152 and ends at -116, while the value is centred on 200 - 12 -
    // 146 = 42 and starts at -104, which keeps the 12 between them.
    return ui::group(
        w, 48.0f, ui::plate(w, 48.0f, theme::well, 10.0f),
        ui::label(theme::small, caption, {.width = caption_w, .height = 40.0f, .align = HorizontalAlign::Left})
            .at(-w / 2.0f + margin + caption_w / 2.0f, 0.0f),
        text_at(theme::body, field, name, value_w, 40.0f, HorizontalAlign::Right)
            .at(w / 2.0f - margin - value_w / 2.0f, 0.0f));
}

}  // namespace

// Returns a recipe, and the objects come into being when the lambda runs with a parent. Each
// control is bound to its field in UNIT_STATE_Window while it is built, which is how the window's
// methods reach it later. The order of the steps matters, as later ones use fields that earlier
// ones have bound.
ui::Element status_window() {
    return ui::Element("UNIT_STATE_Window", [](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& host = parent.add_child(name);
        host.size = {1600.0f, 900.0f};
        host.add<engine::Canvas>("STATUS_WINDOW", 0);
        host.add<ui::Dimmer>();
        // The tap and edit handlers below capture w by reference. That holds because the component
        // sits on host and the controls are its descendants, so a handler must not be handed to
        // anything that outlives host.
        auto& w = host.add<UNIT_STATE_Window>();
        // Active is a single shared reference, set while building and not when the window is
        // shown. Building a second window would point it at the newer one.
        UNIT_STATE_Window::Active = engine::Ref<UNIT_STATE_Window>(&w);

        auto& main = ui::plate(1440.0f, 840.0f, theme::panel).named("Main_window").mount(host);
        w.Main_window = engine::Ref<engine::Object>(&main);

        // Header: the picture on the left, the name and the facts beside it.
        // The picture stays clear of the tabs under it.
        auto& pic_well = ui::plate(340.0f, 340.0f, theme::well).named("Main_img_frame").at(-510.0f, 214.0f).mount(main);
        ui::picture(nullptr, 320.0f, 320.0f).into(w.Main_img, "Main_img").mount(pic_well);
        // The rank badge sits on the picture's top left corner. A corner radius of 32 is half the
        // height of 64, which gives it fully round ends.
        ui::group(96.0f, 64.0f, ui::plate(96.0f, 64.0f, theme::ink, 32.0f),
                  text_at(theme::heading, w.RANK, "RANK", 88.0f, 56.0f, HorizontalAlign::Centre))
            .at(-640.0f, 350.0f)
            .mount(main);

        // The name, the level and the close button share the line at y = 340: the name spans -270
        // to 250, the level 270 to 530, the close button 540 to 700. Widening one of them means
        // moving its neighbours.
        ui::text_input({.width = 520.0f, .height = 72.0f, .limit = 12, .role = &theme::heading})
            .into(w.NAME_inputField, "NAME_inputField")
            .with([&w](engine::Object& o) {
                if (auto* t = o.get<engine::TextInput>()) {
                    // Renaming is handed over when editing ends and not at each keystroke, so
                    // End_NAME_Edit gets the finished string, held to 12 by the limit above.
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

        // The left column holds the long words (an origin can be as long as a full name), the right the numbers.
        constexpr float words_w = 400.0f, numbers_w = 300.0f;
        // Four rows of 48 with gaps of 8 are 216 high, so both columns run from 268 down to 52.
        // This one spans -328 to 72 and the next 84 to 384, which leaves 12 between them and 12 to
        // the picture well ending at -340.
        ui::column({.gap = 8.0f}, fact("", w.COST_text, "COST_text", words_w),
                   fact("出身", w.ROOT_text, "ROOT_text", words_w), fact("種族", w.TYPE_text, "TYPE_text", words_w),
                   fact("性格", w.NATURE_text, "NATURE_text", words_w))
            .at(-128.0f, 160.0f)
            .mount(main);
        ui::column({.gap = 8.0f}, fact("サイズ", w.SIZE_text, "SIZE_text", numbers_w),
                   fact("ティア", w.TIER_text, "TIER_text", numbers_w),
                   fact("戦力", w.Strength_text, "Strength_text", numbers_w),
                   fact("", w.Bom_text, "Bom_text", numbers_w))
            .at(234.0f, 160.0f)
            .mount(main);

        // Role and position: each label with its switch; the choices pop up over the panes.
        auto tactic = [](engine::Ref<engine::Text>& field, const std::string& field_name,
                         engine::Ref<engine::Object>& button, const std::string& handler, std::function<void()> tap) {
            // The field and its switch take 150 + 8 + 140 = 298, the width of the labels above
            // them, so the label text starts at the left edge of the field. The handler's name
            // also becomes the name of the button object.
            return ui::row(
                {.gap = 8.0f},
                ui::group(150.0f, 56.0f, ui::plate(150.0f, 56.0f, theme::well, 10.0f),
                          text_at(theme::body, field, field_name, 140.0f, 48.0f, HorizontalAlign::Centre)),
                ui::button("切り替え", theme::info, {.width = 140.0f, .height = 56.0f, .role = &theme::small})
                    .on_tap(handler, std::move(tap))
                    .into(button, handler));
        };
        // Bound as one object so that the role and position controls can be hidden together, as
        // Set_View_Unit_STAGE does for an enemy. The rows add up to 200 around 168, which puts the
        // top at 268, level with the facts.
        ui::column(
            {.gap = 8.0f, .cross = engine::Align::End},
            ui::label(theme::small, "ロール", {.width = 298.0f, .height = 32.0f, .align = HorizontalAlign::Left}),
            tactic(w.ROLE_text, "ROLE_text", w.ROLE_Button, "Push_Button_ROLE", [&w] { w.Push_Button_ROLE(); }),
            ui::label(theme::small, "ポジション", {.width = 298.0f, .height = 32.0f, .align = HorizontalAlign::Left}),
            tactic(w.POSITION_text, "POSITION_text", w.POSITION_Button, "Push_Button_POSITION",
                   [&w] { w.Push_Button_POSITION(); }))
            .named("Tacticse_frame")
            .into(w.Tacticse_frame)
            .at(545.0f, 168.0f)
            .mount(main);

        // Tabs.
        ui::row({.gap = 16.0f},
                ui::button("ステータス", theme::quiet, {.width = 200.0f})
                    .on_tap("Push_Button_TAB_STATUS", [&w] { w.Push_Button_TAB_STATUS(); })
                    .into(w.TAB_Status, "Push_Button_TAB_STATUS"),
                ui::button("スキル", theme::quiet, {.width = 200.0f})
                    .on_tap("Push_Button_TAB_SPELL", [&w] { w.Push_Button_TAB_SPELL(); })
                    .into(w.TAB_Spell, "Push_Button_TAB_SPELL"),
                ui::button("耐性", theme::quiet, {.width = 200.0f})
                    .on_tap("Push_Button_TAB_RESIST", [&w] { w.Push_Button_TAB_RESIST(); })
                    .into(w.TAB_Resist, "Push_Button_TAB_RESIST"),
                ui::button("DEEP", theme::quiet, {.width = 180.0f})
                    .on_tap("Push_Button_TAB_TIER", [&w] { w.Push_Button_TAB_TIER(); })
                    .into(w.TAB_Tier, "Push_Button_TAB_TIER"),
                ui::button("効果", theme::quiet, {.width = 160.0f})
                    .on_tap("Push_Button_TAB_EFF", [&w] { w.Push_Button_TAB_EFF(); })
                    .into(w.TAB_Eff, "Push_Button_TAB_EFF"))
            .at(-190.0f, 10.0f)
            .mount(main);

        // Stats pane: captions beside the values, abilities beside them.
        // The panes share one place under the tabs; the stats pane shows first.
        auto pane = [&main](const std::string& n, engine::Ref<engine::Object>& field) -> engine::Object& {
            // Each pane gets the same place, from -25 down to -405, so two active panes would lie
            // on top of each other. Whoever shows one has to hide the rest.
            auto& o = ui::plate(1360.0f, 380.0f, theme::well).named(n).into(field).at(0.0f, -215.0f).mount(main);
            // The name decides the starting state: the four panes with other names are built
            // inactive. Renaming the stats pane without changing this string would leave the
            // window with no pane showing.
            o.set_active(n == "Status_window");
            return o;
        };
        auto& stats = pane("Status_window", w.Status_window);
        text_at(theme::small, w.STATUS_TOP_text, "STATUS_TOP_text", 480.0f, 32.0f).at(-400.0f, 166.0f).mount(stats);
        // The captions are one text of eleven lines, not eleven labels. STATUS_text has to hold
        // its values in the same order with one line for each, or the numbers slide beside the
        // wrong captions.
        ui::label(theme::small, "HP\nMP\n攻撃\n特攻\n防御\n特防\n素早さ\n会心率\n回避率\n運\n移動",
                  {.width = 120.0f, .height = 330.0f, .align = HorizontalAlign::Left})
            .with([](engine::Object& o) {
                if (auto* t = o.get<engine::Text>()) {
                    t->style().size = 22.0f;
                    // Best fit would let this block and the value block shrink by different
                    // amounts. With it off, and with size, line spacing, height and y the same in
                    // both, line n of one stays level with line n of the other.
                    t->style().best_fit = false;
                    t->style().line_spacing = 0.92f;
                }
            })
            .at(-580.0f, -18.0f)
            .mount(stats);
        // Shares its height of 330 and y of -18 with the caption block, so a change to either has
        // to be made in both places.
        text_at(theme::body, w.STATUS_text, "STATUS_text", 300.0f, 330.0f, HorizontalAlign::Right)
            .with([](engine::Object& o) {
                if (auto* t = o.get<engine::Text>()) {
                    t->style().tag_color = theme::tag_on_panel;  // red gains and blue losses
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
            // A running cursor for the centre of the next row, moved down by each helper. Captions
            // land on 150, 84 and -84, the abilities on 118, 52, 18, -16 and -50, and the party
            // skill starts from -116. Its plate is 64 high instead of 32, so it is lowered by a
            // further 16 to keep its top at -100, right under the caption.
            float y = 150.0f;
            auto caption = [&box, &y](const std::string& c) {
                ui::label(theme::small, c, {.width = 400.0f, .height = 32.0f, .align = HorizontalAlign::Left})
                    .at(0.0f, y)
                    .mount(box);
                // A caption moves the cursor by its exact height, with no gap, so it sits tight on
                // the row it names.
                y -= 32.0f;
            };
            // Each name is a target of its own: a tap explains it.
            auto line = [&box, &y](engine::Ref<engine::Text>& f, const std::string& n, const std::string& handler,
                                   std::function<void()> tap) {
                // The name is mounted on the plate and the plate takes the tap, so the whole row
                // responds, even where a short name leaves it blank.
                ui::plate(400.0f, 32.0f, theme::panel, 8.0f)
                    .on_tap(handler, std::move(tap))
                    .with([&f, n](engine::Object& o) { text_at(theme::body, f, n, 384.0f, 32.0f).mount(o); })
                    .at(0.0f, y)
                    .mount(box);
                // The row height of 32 plus a gap of 2 between neighbouring plates.
                y -= 34.0f;
            };
            // The index i ties three things together: the text field, the handler's name and the
            // number given to Push_Ability_info, which looks it up in view_unit_ability_knd. Row 0
            // has to stay the unique ability, since that is what the view stores in entry 0.
            auto ability = [&w, &line](std::size_t i) {
                // The tap captures i by value, because it runs long after the loop that counted it
                // has ended. The at() call throws on an index outside the array instead of binding
                // a wrong field.
                line(w.ABILITY_TEXT.at(i), "ABILITY_TEXT_" + std::to_string(i),
                     "Push_Ability_info_" + std::to_string(i), [&w, i] { w.Push_Ability_info(static_cast<int>(i)); });
            };
            caption("固有アビリティ");
            ability(0);
            caption("アビリティ");
            // Rows 1 to 4 are the ordinary abilities. The stage view fills these entries from the
            // record's slots 0 to 3, each shifted up by one.
            for (std::size_t i = 1; i < 5; ++i) ability(i);
            caption("パーティスキル");
            // The last row has the room below it for a second line.
            ui::plate(400.0f, 64.0f, theme::panel, 8.0f)
                .on_tap("Push_Party_info", [&w] { w.Push_Party_info(); })
                .with([&w](engine::Object& o) {
                    text_at(theme::body, w.PARTY_SKILL, "PARTY_SKILL", 384.0f, 64.0f).mount(o);
                })
                .at(0.0f, y - 16.0f)
                .mount(box);
        }
        ui::label(theme::small, "作品", {.width = 340.0f, .height = 32.0f, .align = HorizontalAlign::Left})
            .at(480.0f, 150.0f)
            .mount(stats);
        text_at(theme::body, w.OPUS_TITLE_text, "OPUS_TITLE_text", 340.0f, 280.0f)
            .with([](engine::Object& o) {
                // The field is 280 high, so a short title centred in it would float far below its
                // caption. Top alignment starts the text at 130, just under the caption's lower
                // edge at 134.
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

        // Spells pane: normal attack and free slots on the left, bomb and flash bomb on the right.
        auto& spells = pane("Spell_window", w.Spell_window);
        // An empty holder, to be filled through Spell_Content. It reaches from -580 to -80, clear
        // of the right-hand column that starts at 85.
        ui::group(500.0f, 360.0f).into(w.Spell_Content, "Spell_Content").at(-330.0f, 0.0f).mount(spells);
        ui::label(theme::small, "ボム", {.width = 490.0f, .height = 34.0f, .align = HorizontalAlign::Left})
            .at(330.0f, 150.0f)
            .mount(spells);
        // Room for a single cell of spell_frame(), which is 490 wide and 64 high. The flash bomb's
        // holder below has the same size.
        ui::group(490.0f, 70.0f).into(w.BOM_Content, "BOM_Content").at(330.0f, 100.0f).mount(spells);
        ui::label(theme::small, "フラッシュボム", {.width = 490.0f, .height = 34.0f, .align = HorizontalAlign::Left})
            .at(330.0f, 40.0f)
            .mount(spells);
        ui::group(490.0f, 70.0f).into(w.FLASH_Content, "FLASH_Content").at(330.0f, -10.0f).mount(spells);
        ui::label(theme::small, "スペルをタッチすると詳細を表示", {.width = 490.0f, .height = 34.0f})
            .at(330.0f, -120.0f)
            .mount(spells);

        // The spell information panel, over the header: the cells stay in reach, so another slot can be shown.
        auto& info =
            ui::plate(1360.0f, 372.0f, theme::panel_light).named("Spell_info").at(0.0f, 226.0f).hidden().mount(main);
        // The panel covers 40 to 412 in height, over the header, while the panes end at -25. It is
        // built hidden, and the reference is what lets the window's methods show it.
        w.Spell_info = engine::Ref<engine::Object>(&info);
        // The panel is 1360 wide and holds four blocks side by side: this column from -660 to
        // -340, the text from -330 to 110, the range plate from 122 to 478 and the special range
        // from 483 to 673. There is little slack, so widening one block pushes into the next.
        ui::column({.gap = 8.0f, .cross = engine::Align::Start},
                   text_at(theme::heading, w.Spell_info_name_text, "Spell_info_name_text", 320.0f, 48.0f),
                   ui::row({.gap = 8.0f}, ui::label(theme::small, "MP", {.width = 60.0f, .height = 40.0f}),
                           text_at(theme::value, w.Spell_info_mp_text, "Spell_info_mp_text", 120.0f, 40.0f)),
                   text_at(theme::body, w.Spell_info_Rank_text, "Spell_info_Rank_text", 320.0f, 40.0f),
                   text_at(theme::body, w.Spell_info_distance_text, "Spell_info_distance_text", 320.0f, 40.0f),
                   ui::button("閉じる", theme::quiet, {.width = 160.0f})
                       .on_tap("Push_Spell_info_Cancel", [&w] { w.Push_Spell_info_Cancel(); }))
            .at(-500.0f, 0.0f)
            .mount(info);
        // Two references come out of this call: the text itself through the argument, and the
        // object around it through into(), so the two can be handled apart.
        text_page(w.Spell_info_text, "Spell_info_text", 440.0f, 344.0f)
            .into(w.Spell_info_scroll, "Spell_info_scroll")
            .at(-110.0f, 0.0f)
            .mount(info);
        ui::group(356.0f, 356.0f, ui::plate(356.0f, 356.0f, theme::well))
            .into(w.Spell_info_range_window, "Spell_info_range_window")
            .at(300.0f, 0.0f)
            .mount(info);
        // Says that the attack hits everything. It lies over the middle of the range plate, so it
        // is meant to be seen in place of a drawn range and starts hidden.
        ui::label(theme::value, "全体攻撃", {.width = 300.0f, .height = 48.0f})
            .into(w.Spell_info_range_text, "Spell_info_range_text")
            .at(300.0f, 0.0f)
            .hidden()
            .mount(info);
        // The mounted object is kept as the parent of the two parts below. It starts hidden and
        // takes them with it, so they can be seen only while it is active.
        auto& sp = ui::group(190.0f, 240.0f, ui::plate(190.0f, 240.0f, theme::well),
                             ui::label(theme::small, "特殊範囲", {.width = 180.0f, .height = 34.0f}).at(0.0f, 100.0f))
                       .into(w.Spell_info_SP_range_window, "Spell_info_SP_range_window")
                       .at(578.0f, -40.0f)
                       .hidden()
                       .mount(info);
        (void)sp;
        ui::group(210.0f, 210.0f)
            .into(w.Spell_info_SP_range_base, "Spell_info_SP_range_base")
            .at(0.0f, -14.0f)
            .mount(sp);
        // Has a hidden state of its own besides that of its parent, so showing it takes both: the
        // special range window and this label have to be active.
        ui::label(theme::small, "全体", {.width = 180.0f, .height = 34.0f})
            .into(w.Spell_info_SP_range_text, "Spell_info_SP_range_text")
            .hidden()
            .mount(sp);

        // Tier pane: one cell per DEEP, with the help on the abilities they grant.
        auto& tiers = pane("Tier_window", w.Tier_window);
        // The field is bound to the group inside the scroll area and not to the area itself, so
        // what is added through Tier_Content moves with the scrolling. The effects pane below is
        // built the same way.
        ui::scroll(1320.0f, 360.0f, ui::group(900.0f, 400.0f).into(w.Tier_Content, "Tier_Content"))
            .named("Tier_Scroll")
            .mount(tiers);
        // Effects pane: what acts on a battle unit now.
        auto& effects = pane("Eff_window", w.Eff_window);
        ui::scroll(1320.0f, 360.0f, ui::group(900.0f, 100.0f).into(w.Eff_Content, "Eff_Content"))
            .named("Eff_Scroll")
            .mount(effects);
        // Stands on the tab row. The five tabs with their gaps are 1004 wide around -190 and end
        // at 312, and this button starts at 460.
        ui::button("DEEP詳細", theme::info, {.width = 200.0f})
            .on_tap("Open_Help_Window", [&w] { w.Help->Open_Help_Window(); })
            .into(w.Help_button, "Open_Help_Window")
            .at(560.0f, 10.0f)
            .hidden()
            .mount(main);

        // Resistances pane: elements, stat changes, ailments.
        auto& resist = pane("Resist_window", w.Resist_window);
        // One look for the three columns. The size is fixed and best fit is off, so the columns
        // keep the same line height however much text each one holds.
        auto resist_text = [](engine::Ref<engine::Text>& f, const std::string& n) {
            return text_at(theme::small, f, n, 420.0f, 360.0f).with([](engine::Object& o) {
                if (auto* t = o.get<engine::Text>()) {
                    t->style().color = theme::text;
                    t->style().tag_color = theme::tag_on_panel;  // the bands' blues and reds, to read on the panel
                    t->style().size = 22.0f;
                    t->style().best_fit = false;
                    t->style().line_spacing = 0.85f;
                }
            });
        };
        // Columns 420 wide on centres 440 apart leave 20 between them: -650 to -230, -210 to 210
        // and 230 to 650.
        resist_text(w.ELEMENT_RESIST_01, "ELEMENT_RESIST_01").at(-440.0f, 0.0f).mount(resist);
        resist_text(w.BUFF_RESIST_01, "BUFF_RESIST_01").at(0.0f, 0.0f).mount(resist);
        resist_text(w.BUFF_RESIST_02, "BUFF_RESIST_02").at(440.0f, 0.0f).mount(resist);

        // Role choices.
        std::vector<ui::Element> roles;
        // Goes through the role values 1 to 8 and leaves out 0. Push_ROLE_LIST counts the same
        // way, adding one to the index in its own table.
        for (int i = 1; i <= 8; ++i) {
            const auto role = static_cast<CHAR_DATA_battle::ROLE_KND>(i);
            // The enum's name serves as the button's handler name and as the argument of
            // Push_ROLE_LIST, which compares it with fixed strings. Renaming a role in the enum
            // therefore needs the same change there, or the tap matches nothing.
            const std::string n(base::enum_name(role));
            // A role without a name gets an empty caption and keeps its place in the grid. Each
            // button also enters itself in ROLE_button_list, through which step_popup hides the
            // choices until the pop-up has its full size.
            roles.push_back(ui::button(CHAR_DATA_battle::ROLE_NAME(role).value_or(""), theme::quiet, {.width = 240.0f})
                                .on_tap(n, [&w, n] { w.Push_ROLE_LIST(n); })
                                .with([&w](engine::Object& o) { w.ROLE_button_list.emplace_back(&o); }));
        }
        std::vector<ui::Element> role_rows;
        // Takes four buttons at a time, 0 to 3 and then 4 to 7. It reads up to i + 3 without a
        // check, so the number of roles has to stay a multiple of four.
        for (std::size_t i = 0; i < roles.size(); i += 4)
            role_rows.push_back(ui::row_of({.gap = 8.0f}, {roles[i], roles[i + 1], roles[i + 2], roles[i + 3]}));
        // Four buttons of 240 with three gaps of 8 make 984, which leaves 28 on each side. The
        // pop-up is centred where the panes are, and the position choices use the same spot, so
        // only one of the two should be open.
        ui::panel({.width = 1040.0f, .height = 176.0f, .fill = theme::panel_light},
                  ui::column_of({.gap = 8.0f}, std::move(role_rows)))
            .into(w.ROLE_window, "ROLE_window")
            .at(0.0f, -215.0f)
            .hidden()
            .mount(main);

        // Position choices.
        std::vector<ui::Element> positions;
        // The order of this list is the order on screen, from left to right. The three buttons
        // take 736 of the panel's 800.
        for (auto p : {CHAR_DATA_battle::POSITION_KND::FRONT, CHAR_DATA_battle::POSITION_KND::MIDDLE,
                       CHAR_DATA_battle::POSITION_KND::BACK}) {
            // As with the roles, this name has to match a string in Push_POSITION_LIST. It is
            // captured by value because the tap outlives this loop.
            const std::string n(base::enum_name(p));
            positions.push_back(
                ui::button(CHAR_DATA_battle::POSITION_NAME(p).value_or(""), theme::quiet, {.width = 240.0f})
                    .on_tap(n, [&w, n] { w.Push_POSITION_LIST(n); })
                    .with([&w](engine::Object& o) { w.POSITION_button_list.emplace_back(&o); }));
        }
        ui::panel({.width = 800.0f, .height = 112.0f, .fill = theme::panel_light},
                  ui::row_of({.gap = 8.0f}, std::move(positions)))
            .into(w.POSITION_window, "POSITION_window")
            .at(0.0f, -215.0f)
            .hidden()
            .mount(main);

        // Ability information, over the header like the spell information.
        auto& ability_info = ui::plate(1360.0f, 372.0f, theme::panel_light)
                                 .named("Ability_info_window")
                                 .at(0.0f, 226.0f)
                                 .hidden()
                                 .mount(main);
        // Same size and place as the spell information panel. Set_Ability_info closes that panel
        // when it opens this one, so the two do not cover each other.
        w.Ability_info_window = engine::Ref<engine::Object>(&ability_info);
        ui::column(
            {.gap = 16.0f, .cross = engine::Align::Start},
            text_at(theme::heading, w.Ability_info_name_text, "Ability_info_name_text", 1280.0f, 48.0f),
            text_at(theme::body, w.Ability_info_text, "Ability_info_text", 1280.0f, 200.0f).with([](engine::Object& o) {
                if (auto* t = o.get<engine::Text>()) {
                    t->style().color = theme::text;
                    // The field has room for several lines, and top alignment keeps a one-line
                    // text right under the ability's name.
                    t->style().vertical = engine::render::VerticalAlign::Top;
                }
            }),
            ui::button("閉じる", theme::quiet, {.width = 160.0f})
                .on_tap("Push_Ability_info_Cancel", [&w] { w.Push_Ability_info_Cancel(); }))
            .mount(ability_info);

        // The tier help over the window.
        auto& help = host.add<UNIT_STATE_Help>();
        w.Help = engine::Ref<UNIT_STATE_Help>(&help);
        ui::modal(
            {.title = "", .width = 1200.0f},
            ui::column(
                {.gap = 16.0f},
                text_at(theme::heading, help.Help_Top_Text, "Help_Top_Text", 1100.0f, 48.0f, HorizontalAlign::Centre),
                text_page(help.Help_Main_Text, "Help_Main_Text", 1120.0f, 520.0f),
                ui::button("閉じる", theme::quiet).on_tap("Close_Help_Window", [&help] { help.Close_Help_Window(); })))
            .with([](engine::Object& o) {
                // The modal has to share the window's sorting layer and have a higher order. The
                // host's canvas uses order 0, so 10 puts the help in front of everything in the
                // window.
                if (auto* c = o.get<engine::Canvas>()) {
                    c->sorting_layer = "STATUS_WINDOW";
                    c->order = 10;
                }
            })
            .into(help.Help_Window, "Help_Window")
            .hidden()
            .mount(host);
        // Copies the reference, so it has to come after the button has been mounted and bound. Any
        // earlier, the help would get an empty one.
        help.Help_button = w.Help_button;

        // Runs once all the fields above are bound. A control added to this window belongs before
        // this call.
        w.awake_links();
        // The window is built closed. Active is already set by now, so code that goes through it
        // can reach the window while it is hidden.
        host.set_active(false);
        return host;
    });
}

}  // namespace units

namespace units {

// One cell for one spell. The whole cell is a button that calls Click, and a smaller switch lies
// on it. The handlers and bindings refer to the component on the cell's own object, so many cells
// can exist side by side without sharing anything.
ui::Element spell_frame() {
    return ui::Element("Spell_Frame", [](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& o = parent.add_child(name);
        o.size = {490.0f, 64.0f};
        auto& frame = o.add<engine::Image>();
        frame.corner_radius = 12.0f;
        frame.color = theme::panel_light;
        auto& c = o.add<UNIT_STATE_Spell_Frame>();
        c.Frame_img = engine::Ref<engine::Image>(&frame);
        // The listener holds the component by reference, which is sound because button and
        // component sit on the same object.
        o.add<engine::Button>().add_listener([&c] { c.Click(); });
        // The name takes all the room the level and the switch leave.
        ui::label(theme::body, "", {.width = 326.0f, .height = 44.0f, .align = HorizontalAlign::Left})
            .into(c.Spell_name_text, "Spell_name_text")
            .at(-70.0f, 0.0f)
            .mount(o);
        // Measured from the middle of the 490 wide cell, the name spans -233 to 93, the level 97
        // to 137 and the switch 142 to 238, just inside the edge at 245.
        ui::label(theme::small, "", {.width = 40.0f, .height = 40.0f})
            .into(c.Spell_LV_text, "Spell_LV_text")
            .at(117.0f, 0.0f)
            .mount(o);
        // White with black "ON", tinted black with white "OFF".
        static constexpr theme::ButtonLook switch_look{theme::text, theme::ink};
        ui::button("ON", switch_look, {.width = 96.0f, .height = 56.0f, .role = &theme::small})
            .into(c.Use_Button, "Use_button")
            .with([&c](engine::Object& b) {
                b.add<Button_common>();
                // The caption is looked up by the name of the button's child. If there is no such
                // child, or it holds no text, Use_Button_text stays empty, so code that changes
                // the caption has to check it first.
                if (auto* l = b.find("Label"))
                    if (auto* t = l->get<engine::Text>()) c.Use_Button_text = engine::Ref<engine::Text>(t);
            })
            .at(190.0f, 0.0f)
            .mount(o);
        return o;
    });
}

// One row of the tier pane, with the name on the left and its text on the right. The text runs
// from -250 to 570. The second column covers 170 to 570, so while it is shown the first has only
// 420 before the two meet.
ui::Element tier_frame() {
    return ui::Element("Tier_frame", [](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& o = ui::plate(1200.0f, 196.0f, theme::panel).named(name).mount(parent);
        auto& c = o.add<UNIT_STATE_Tier_frame>();
        text_at(theme::heading, c.Name_text, "Name_text", 240.0f, 56.0f).at(-440.0f, 50.0f).mount(o);
        // Shared by both text columns: with the same height and both starting at the top, their
        // first lines are level.
        auto top = [](engine::Object& t) {
            if (auto* x = t.get<engine::Text>()) x->style().vertical = engine::render::VerticalAlign::Top;
        };
        text_at(theme::body, c.Info_text, "Info_text", 820.0f, 180.0f).with(top).at(160.0f, 0.0f).mount(o);
        // The second column of a long list, over the right half of the first one's full width.
        text_at(theme::body, c.Info_more_text, "Info_more_text", 400.0f, 180.0f)
            .with(top)
            .at(370.0f, 0.0f)
            .hidden()
            .mount(o);
        return o;
    });
}

// One row of the effects pane. The name plate and the turn text are stacked on the left, the plate
// from 52 down to 0 and the turns from -12 to -52, and the description fills the space from -200
// to 580.
ui::Element eff_frame() {
    return ui::Element("Eff_frame", [](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& o = ui::plate(1200.0f, 128.0f, theme::panel).named(name).mount(parent);
        auto& c = o.add<UNIT_STATE_Eff_frame>();
        auto& plate = ui::plate(300.0f, 52.0f, theme::jade, 12.0f).named("Name_frame").at(-420.0f, 26.0f).mount(o);
        c.Name_frame = engine::Ref<engine::Object>(&plate);
        // Mounted on the plate and not on the row, so hiding Name_frame hides the name as well.
        text_at(theme::body, c.Name_text, "Name_text", 280.0f, 44.0f, HorizontalAlign::Centre).mount(plate);
        text_at(theme::value, c.Turn_text, "Turn_text", 260.0f, 40.0f).at(-430.0f, -32.0f).mount(o);
        text_at(theme::small, c.Info_text, "Info_text", 780.0f, 112.0f)
            .with([](engine::Object& t) {
                if (auto* x = t.get<engine::Text>()) {
                    x->style().color = theme::text;
                    x->style().vertical = engine::render::VerticalAlign::Top;
                }
            })
            .at(190.0f, 0.0f)
            .mount(o);
        return o;
    });
}

// One square of a range drawing. Unlike the other cells it carries no component with references,
// so its user has to reach the image and the marker through the object itself.
ui::Element range_cell() {
    return ui::Element("Range_cell", [](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& o = parent.add_child(name);
        o.size = {40.0f, 40.0f};
        auto& img = o.add<engine::Image>();
        img.outline_width = 2.0f;
        img.outline = theme::ink;
        // Neither the square nor its marker takes part in hit tests, so a grid of these does not
        // catch taps meant for what lies under it.
        img.raycast_target = false;
        auto& marker = o.add_child("Base_img");
        marker.size = {20.0f, 20.0f};
        auto& dot = marker.add<engine::Image>();
        dot.color = theme::text;
        // Half of the marker's 20, which makes it a round dot.
        dot.corner_radius = 10.0f;
        dot.raycast_target = false;
        // The dot starts hidden and is kept in no field, so it has to be found by its name,
        // Base_img.
        marker.set_active(false);
        return o;
    });
}

}  // namespace units
