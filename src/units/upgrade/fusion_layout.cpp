// Layout of the ability fusion screen: the unit on the left; on the right the item choice (front), the nine item
// slots of the draw, the choice of abilities with their information, and the four result frames of the commit;
// the odds window and the confirmation window over all.
#include "base/text_format.h"
#include "catalog/items/item_catalog.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "record/common/game_define.h"
#include "shell/asset_lists.h"
#include "ui/build.h"
#include "ui/skins.h"
#include "units/upgrade/fusion_debug.h"
#include "units/upgrade/fusion_screen.h"
#include "units/upgrade/spell_common.h"
#include "units/upgrade/upgrade_effects.h"
#include "units/upgrade/warning_window.h"

namespace upgrade {

namespace {

const auto LEFT = engine::render::HorizontalAlign::Left;
// Shared by the item choice, the draw, the ability choice and the commit, so that they replace one
// another in the same place. A 900-wide panel centred here spans -160 to 740, clear of the unit
// panel, which ends at -190.
constexpr float RIGHT_X = 290.0f;

// One line of the item choice. The row holds no count itself: it binds the two labels to have and
// sel for the screen to write, and passes taps to press, with false for minus and true for plus.
// The tag keeps the object and handler names of the two rows apart, as in B_sel_text and
// R_sel_text.
ui::Element item_row(Assem_Unit_Ability& s, ITEM_DATA::ITEM_KND item, engine::Ref<engine::Text>& have,
                     engine::Ref<engine::Text>& sel, const std::string& tag, const std::function<void(bool)>& press,
                     std::function<void()> odds) {
    // The record may be null; the row then shows its tag as the name.
    auto dat = ITEM_DATA::Out_Item_knd_dat(item);
    (void)s;
    return ui::row(
        {.gap = 12.0f}, ui::picture(Load_Asset::Get_Item_img(item), 80.0f, 80.0f),
        ui::column({.gap = 0.0f},
                   ui::label(theme::body, dat ? dat->name : tag, {.width = 220.0f, .height = 40.0f, .align = LEFT}),
                   ui::label(theme::small, "×0", {.width = 220.0f, .height = 32.0f, .align = LEFT})
                       .into(have, tag + "_have_text")),
        ui::button("－", theme::quiet, {.width = 72.0f, .height = 64.0f, .role = &theme::heading})
            .on_tap("Click_" + tag + "_ZBC_minus", [press] { press(false); }),
        ui::label(theme::value, "0", {.width = 72.0f, .height = 64.0f}).into(sel, tag + "_sel_text"),
        ui::button("＋", theme::primary, {.width = 72.0f, .height = 64.0f, .role = &theme::heading})
            .on_tap("Click_" + tag + "_ZBC_plus", [press] { press(true); }),
        ui::button("確率", theme::info, {.width = 120.0f, .height = 64.0f})
            .on_tap("Click_ZBC_" + tag + "_list_button", std::move(odds)));
}

// An ability's name over what it does, with a close button; hidden until asked for.
ui::Element ability_info_window(Ability_info_window_T& w, const std::string& name, float width, float text_height,
                                const std::string& close_name, std::function<void()> close) {
    // Leaves 24 on either side of the texts, so a 520-wide window has 472-wide lines.
    const float inner = width - 48.0f;
    // The height is the text plus 170: 48 for the heading, 32 for two gaps and 32 for the padding,
    // which leaves 58 for the button. Changing any of these means changing the 170 too.
    return std::move(
        ui::panel(
            {.width = width, .height = text_height + 170.0f, .fill = theme::panel_light, .padding = 16.0f},
            ui::column(
                {.gap = 16.0f},
                ui::label(theme::heading, "", {.width = inner, .height = 48.0f}).into(w.name_text, name + "_name_text"),
                ui::label(theme::body, "", {.width = inner, .height = text_height, .align = LEFT})
                    .into(w.info_text, name + "_info_text"),
                ui::button("閉じる", theme::quiet, {.width = 200.0f}).on_tap(close_name, std::move(close))))
            .into(w.window, name)
            .hidden());
}

ui::Element debug_only(ui::Element e) {
    // The element is still built and bound when the flag is off, merely inactive, so code that
    // writes to it finds its reference set in both cases.
    return std::move(e.with([](engine::Object& o) { o.set_active(GAME_define::DEBUG_FLAG); }));
}

}  // namespace

// Builds one cell of the ability choice. Mount order is the layering: the backing, the jade plate
// for a picked cell, the name, the seal that dims all of these, and the push gauge on top. The
// jade plate, the seal and the gauge start hidden, so a new cell looks free and unpicked until its
// component says otherwise.
ui::Element fusion_ability_cell() {
    return ui::Element("Assem_Ability_button", [](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& o = parent.add_child(name);
        o.size = {400.0f, 80.0f};
        auto& c = o.add<Assem_Ability_button>();
        auto& skin = o.add<ui::PanelSkin>(theme::panel_light, 14.0f);
        skin.shadow = false;
        auto& b = o.add<engine::Button>();
        // The component gets the press and the release as well as the tap, so Click, Push_Down and
        // Push_Up can all run for one touch and have to agree on its outcome.
        b.add_listener([&c] { c.Click(); });
        b.on_down = [&c] { c.Push_Down(); };
        b.on_up = [&c] { c.Push_Up(); };
        auto& back = o.add_child("Back_img");
        // Four units smaller than the cell on each side, which leaves the skin showing as a rim.
        back.size = {392.0f, 72.0f};
        auto& bi = back.add<engine::Image>();
        // The backing covers nearly the whole cell; as a raycast target it could take the touches
        // meant for the button.
        bi.raycast_target = false;
        bi.color = theme::Color{1.0f, 1.0f, 1.0f, 0.6f};
        c.Back_img = engine::Ref<engine::Image>(&bi);
        // Picked: the cell turns jade under its name.
        ui::plate(400.0f, 80.0f, theme::jade, 14.0f).into(c.Sel_img, "Sel_img").hidden().mount(o);
        ui::label(theme::body, "", {.width = 370.0f, .height = 64.0f}).into(c.Name_text, "Name_text").mount(o);
        ui::group(400.0f, 80.0f, ui::plate(400.0f, 80.0f, theme::dim, 14.0f),
                  ui::label(theme::small, "選択できません", {.width = 380.0f, .height = 32.0f}).at(0.0f, -22.0f))
            .into(c.Seal_img, "Seal_img")
            .hidden()
            .mount(o);
        ui::gauge(360.0f, 10.0f, theme::sky).into(c.Push_box_obj, "Push_box_obj").at(0.0f, -32.0f).hidden().mount(o);
        // The gauge starts empty, so that its first appearance does not flash a full bar.
        if (c.Push_box_obj) c.Push_box_obj->fill.amount = 0.0f;
        return o;
    });
}

ui::Element fusion_odds_cell() {
    return ui::Element("Assem_ZBC_info", [](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& o = parent.add_child(name);
        o.size = {280.0f, 64.0f};
        auto& c = o.add<Assem_ZBC_info>();
        // The frame fills the whole 280 by 64 cell and the well above it 268 by 52, so what
        // remains visible of Frame_img is a rim 6 units wide.
        auto& frame = o.add<engine::Image>();
        frame.corner_radius = 12.0f;
        frame.color = theme::panel_light;
        c.Frame_img = engine::Ref<engine::Image>(&frame);
        auto& b = o.add<engine::Button>();
        // The callback and Ability_knd are read at the tap, not here, so whoever fills the cell
        // can set both after mounting it. Without a callback the tap does nothing.
        b.add_listener([&c] {
            if (c.Open_ZBC_info_window) c.Open_ZBC_info_window(c.Ability_knd);
        });
        auto& well = ui::plate(268.0f, 52.0f, theme::well, 10.0f).named("Well").mount(o);
        // Lets touches through to the button's own frame; the check covers a plate without a
        // graphic.
        if (auto* g = well.get<engine::Graphic>()) g->raycast_target = false;
        ui::label(theme::small, "", {.width = 256.0f, .height = 48.0f}).into(c.Name_text, "Name_text").mount(o);
        return o;
    });
}

// Builds the whole screen on mounting and hands its component back through out. As out is captured
// by reference, the caller's pointer must still exist when the element is mounted, and it is not
// set before then. The handlers hold the component by reference as well. Most parts hang under
// host; the odds, simulator and confirmation windows hang under parent, beside it.
ui::Element fusion_screen(Assem_Unit_Ability*& out) {
    return ui::Element(
        "Unit_Ability_Screen", [&out](engine::Object& parent, const std::string& name) -> engine::Object& {
            auto& host = parent.add_child(name);
            host.size = {1500.0f, 700.0f};
            // Moves everything mounted on host together; the windows mounted on parent do not
            // follow this offset.
            host.position = {-40.0f, -70.0f, 0.0f};
            auto& s = host.add<Assem_Unit_Ability>();
            out = &s;

            // Front: the unit's abilities and the item choice.
            auto& front = ui::group(1500.0f, 700.0f).into(s.Front_screen, "Front_screen").mount(host);
            // The rows are collected first because column_of takes a ready list, and each has to
            // bind its own Ability_text entry.
            std::vector<ui::Element> slots;
            for (std::size_t j = 0; j < 4; ++j)
                slots.push_back(ui::label(theme::body, "なし", {.width = 500.0f, .height = 36.0f, .align = LEFT})
                                    .into(s.Ability_text[j], base::cformat("Ability_text_{0}", j)));
            // The heights are tight: inside the padding there are 652 units, of which the texts,
            // the well and the four ability lines take 530 and the six gaps 48, leaving 74 for the
            // button. A further line would need room taken from one of these.
            ui::panel({.width = 560.0f, .height = 700.0f, .padding = 24.0f},
                      ui::column({.gap = 8.0f},
                                 ui::label(theme::heading, "", {.width = 500.0f, .height = 48.0f})
                                     .into(s.Unit_name_text, "Unit_name_text"),
                                 ui::group(500.0f, 230.0f, ui::plate(500.0f, 230.0f, theme::well),
                                           empty_well(500.0f, 230.0f, s.Unit_img, UNIT_PROMPT))
                                     .named("Unit_well"),
                                 ui::label(theme::small, "固有特性", {.width = 500.0f, .height = 34.0f, .align = LEFT}),
                                 ui::label(theme::value, "なし", {.width = 500.0f, .height = 40.0f, .align = LEFT})
                                     .into(s.Unique_ability_text, "Unique_ability_text"),
                                 ui::label(theme::small, "特性", {.width = 500.0f, .height = 34.0f, .align = LEFT}),
                                 ui::column_of({.gap = 0.0f}, std::move(slots)),
                                 ui::button("ユニット選択", theme::info, {.width = 360.0f})
                                     .on_tap("Click_Select_Unit_button", [&s] { s.Click_Select_Unit_button(); })))
                .at(-470.0f, 0.0f)
                .mount(front);
            // Mounted after the panel so that it lies over the unit well. Its centre comes to x =
            // -280 and its right edge to -228, 8 units inside the well's edge at -220.
            ui::group(104.0f, 104.0f, ui::plate(104.0f, 104.0f, theme::panel_light, 14.0f),
                      ui::picture(nullptr, 88.0f, 88.0f).into(s.App_icon_img, "App_icon_img"))
                .into(s.App_frame, "App_frame")
                .at(-470.0f + 190.0f, 170.0f)
                .hidden()
                .mount(front);

            // The item choice. Both rows report to the same component, which writes the shared
            // total and the money text below them. The seal is mounted over the decision button
            // and does not start hidden, so the button is covered until the component lifts the
            // seal.
            ui::panel(
                {.width = 900.0f, .height = 700.0f, .padding = 32.0f},
                ui::column({.gap = 24.0f},
                           ui::label(theme::heading, "使用するＺＢＣ（９つまで）",
                                     {.width = 836.0f, .height = 48.0f, .align = LEFT}),
                           item_row(
                               s, ITEM_DATA::ITEM_KND::ZBC_B, s.B_have_text, s.B_sel_text, "B",
                               [&s](bool up) { s.Click_B_ZBC_Button(up); }, [&s] { s.Click_ZBC_B_list_button(); }),
                           item_row(
                               s, ITEM_DATA::ITEM_KND::ZBC_R, s.R_have_text, s.R_sel_text, "R",
                               [&s](bool up) { s.Click_R_ZBC_Button(up); }, [&s] { s.Click_ZBC_R_list_button(); }),
                           ui::row({.gap = 24.0f},
                                   ui::label(theme::title, "00/09", {.width = 200.0f, .height = 64.0f})
                                       .into(s.Total_sel_text, "Total_sel_text"),
                                   ui::label(theme::body, "", {.width = 300.0f, .height = 120.0f})
                                       .into(s.Money_text, "Money_text")),
                           ui::group(420.0f, 96.0f,
                                     ui::button("変異させる", theme::primary,
                                                {.width = 420.0f, .height = 96.0f, .role = &theme::heading})
                                         .on_tap("Click_Decision_button", [&s] { s.Click_Decision_button(); }),
                                     ui::group(420.0f, 96.0f, ui::plate(420.0f, 96.0f, theme::sealed.fill, 14.0f),
                                               ui::label(theme::body, "", {.width = 400.0f, .height = 88.0f})
                                                   .into(s.Seal_text, "Seal_text"))
                                         .with([](engine::Object& o) {
                                             // An image that is not drawn but, unlike the
                                             // decorative ones in the cells, keeps its raycast
                                             // setting: it gives the seal a surface that stops
                                             // taps from reaching the button beneath.
                                             auto& hit = o.add<engine::Image>();
                                             hit.visible = false;
                                         })
                                         .into(s.Seal_img, "Seal_img"))))
                .at(RIGHT_X, 0.0f)
                .mount(front);

            // The unit display: over the front's well, lowered during the fusion.
            auto& unit_base = ui::group(10.0f, 10.0f)
                                  .into(s.Unit_base, "Unit_base")
                                  .at(FUSION_UNIT_X, FUSION_UNIT_FRONT_Y)
                                  .mount(host);
            ui::group(10.0f, 10.0f)
                .at(0.0f, 0.0f)
                .with([](engine::Object& o) {
                    // The scale sits on this child and not on Unit_base, so the bursts beside it
                    // keep their full size and moving the base still carries all three.
                    o.scale = {0.4f, 0.4f, 1.0f};
                })
                .into(s.Unit_img, "Unit_img")
                .mount(unit_base);
            // Both reach well past the unit: they light the whole screen around it.
            add_burst(unit_base, "D2_eff_obj", 1100.0f, theme::coral, s.D2_eff_obj, Menu_art::MENU_EFF::D2_EFF)
                .position = {0.0f, 110.0f, 0.0f};
            add_burst(unit_base, "D4_eff_obj", 1200.0f, theme::amber, s.D4_eff_obj, Menu_art::MENU_EFF::D4_EFF)
                .position = {0.0f, 110.0f, 0.0f};

            // The draw and the choice.
            auto& fusion = ui::group(1500.0f, 700.0f).into(s.Fusion_screen, "Fusion_screen").hidden().mount(host);
            auto& perform = ui::group(900.0f, 700.0f, ui::plate(900.0f, 700.0f, theme::panel))
                                .into(s.Perform_menu, "Perform_menu")
                                .at(RIGHT_X, 0.0f)
                                .mount(fusion);
            for (std::size_t i = 0; i < s.Ability_unit_img.size(); ++i) {
                auto& slot = s.Ability_unit_img[i];
                // Fills three columns row by row: slot 5 gets column 2 and row 1, hence x = 280
                // and y = -20. The steps of 280 and 190 leave 20 between slots of 260 by 170. A
                // tenth slot would start a fourth row at y = -400, below the panel.
                const std::size_t col = i % 3, row = i / 3;
                const float x = -280.0f + 280.0f * static_cast<float>(col);
                const float y = 170.0f - 190.0f * static_cast<float>(row);
                auto& o = ui::group(260.0f, 170.0f, ui::plate(260.0f, 170.0f, theme::well))
                              .named(base::cformat("Ability_unit_img_{0}", i))
                              .at(x, y)
                              .mount(perform);
                slot.slot = engine::Ref<engine::Object>(&o);
                // The picture starts without an image. Picture, model, burst and text are mounted
                // in that order, so the ability's name stays readable over the effect.
                ui::picture(nullptr, 96.0f, 96.0f).into(slot.unit_img, "unit_img").at(0.0f, 20.0f).mount(o);
                slot.Unit_Fusion = add_fusion_slot_model(o, "Unit_Fusion", {0.0f, 20.0f, 0.0f});
                add_burst(o, "D_eff", 180.0f, theme::sky, slot.D_eff, Menu_art::MENU_EFF::D_EFF).position = {
                    0.0f, 20.0f, 0.0f};
                ui::label(theme::body, "", {.width = 244.0f, .height = 72.0f})
                    .into(slot.ability_text, "ability_text")
                    .at(0.0f, -40.0f)
                    .mount(o);
            }
            ui::label(theme::heading, "ＺＢＣを合成しています", {.width = 840.0f, .height = 48.0f})
                .at(0.0f, 310.0f)
                .mount(perform);
            // Comes after the slots on purpose: the last slot's lower edge is at -295, so the
            // button overlaps it and has to lie above to receive its taps.
            ui::button("スキップ", theme::quiet, {.width = 200.0f})
                .on_tap("Skip_Fusion_Perform", [&s] { s.Skip_Fusion_Perform(); })
                .at(330.0f, -300.0f)
                .mount(perform);

            std::vector<ui::Element> picks;
            // Four lines, matching the limit the heading below states. Each binds its label to the
            // screen's component here, while the plates behind them need no reference.
            for (std::size_t j = 0; j < 4; ++j)
                picks.push_back(ui::group(380.0f, 52.0f, ui::plate(380.0f, 52.0f, theme::well, 12.0f),
                                          ui::label(theme::body, "なし", {.width = 360.0f, .height = 48.0f})
                                              .into(s.Pick_text[j], base::cformat("Pick_text_{0}", j))));
            auto& sel = ui::group(900.0f, 700.0f, ui::plate(900.0f, 700.0f, theme::panel))
                            .into(s.Sel_menu, "Sel_menu")
                            .at(RIGHT_X, 0.0f)
                            .mount(fusion);
            ui::label(theme::heading, "会得させる特性を４つまで選んでください", {.width = 840.0f, .height = 48.0f})
                .at(0.0f, 310.0f)
                .mount(sel);
            // Sel_content starts empty and exactly as tall as the view, so there is nothing to
            // scroll until cells are added and the content is made taller. Its 420 leaves 10 on
            // either side of a 400-wide ability cell.
            ui::scroll(420.0f, 560.0f, ui::group(420.0f, 560.0f).named("Sel_content").into(s.Sel_content))
                .into(s.Sel_scroll, "Sel_scroll")
                .at(-210.0f, -20.0f)
                .mount(sel);
            // The decision button calls the same handler as the one on the front, so
            // Click_Decision_button has to tell from the screen's own state which step is being
            // confirmed.
            ui::column({.gap = 8.0f},
                       ui::label(theme::small, "固有特性", {.width = 380.0f, .height = 34.0f, .align = LEFT}),
                       ui::label(theme::value, "", {.width = 380.0f, .height = 40.0f})
                           .into(s.Sel_unique_text, "Sel_unique_text"),
                       ui::label(theme::small, "会得する特性", {.width = 380.0f, .height = 34.0f, .align = LEFT}),
                       ui::column_of({.gap = 8.0f}, std::move(picks)),
                       ui::button("決定", theme::primary, {.width = 320.0f, .height = 80.0f, .role = &theme::heading})
                           .on_tap("Click_Decision_button", [&s] { s.Click_Decision_button(); }))
                .at(220.0f, -20.0f)
                .mount(sel);
            // Takes the unit's side of the screen, so the list of abilities stays in view while
            // one is read. At 120 + 170 = 290 high it reaches from y = 120 to 410. As a child of
            // the fusion screen it disappears together with it.
            ability_info_window(s.Ability_info_frame, "Ability_info_frame", 520.0f, 120.0f, "Click_Ability_Cancel",
                                [&s] { s.Click_Ability_Cancel(); })
                .at(-470.0f, 265.0f)
                .mount(fusion);

            // The commit: four result frames fly in and onto the unit.
            auto& commit = ui::group(900.0f, 700.0f)
                               .into(s.Ability_perform_screen, "Ability_perform_screen")
                               .at(RIGHT_X, 0.0f)
                               .hidden()
                               .mount(host);
            // The frames start at y = 250, 100, -50 and -200; at 110 high they stand 40 apart.
            // These are the places given at build time, so code that moves a frame has to put it
            // back before the next commit.
            for (std::size_t j = 0; j < s.Get_Ability_frame.size(); ++j) {
                auto& f = s.Get_Ability_frame[j];
                auto& o = ui::group(560.0f, 110.0f)
                              .named(base::cformat("Get_Ability_frame_{0}", j))
                              .at(0.0f, 250.0f - 150.0f * static_cast<float>(j))
                              .mount(commit);
                f.frame_obj = engine::Ref<engine::Object>(&o);
                // The outer image is 560 by 110 and the inner plate 540 by 90, so f.frame shows as
                // a rim 10 units wide around the name.
                auto& fi = o.add<engine::Image>();
                fi.corner_radius = 18.0f;
                fi.color = theme::text;
                fi.raycast_target = false;
                f.frame = engine::Ref<engine::Image>(&fi);
                ui::plate(540.0f, 90.0f, theme::panel, 14.0f).named("frame_inner").mount(o);
                ui::label(theme::heading, "", {.width = 520.0f, .height = 80.0f})
                    .into(f.ability_text, "ability_text")
                    .mount(o);
                add_burst(o, "D3_eff", 200.0f, theme::jade, f.D3_eff, Menu_art::MENU_EFF::D3_EFF);
            }
            ui::button("スキップ", theme::quiet, {.width = 200.0f})
                .on_tap("Skip_Fusion_Ability", [&s] { s.Skip_Fusion_Ability(); })
                .at(330.0f, -300.0f)
                .mount(commit);
            // Hangs directly under host, so it can be read in any stage of the fusion, whichever
            // screen is active.
            debug_only(
                ui::label(theme::small, "", {.width = 400.0f, .height = 40.0f}).into(s.Perform_text, "Perform_text"))
                .at(0.0f, 330.0f)
                .mount(host);

            // The odds of each item.
            auto simulator = std::make_shared<engine::Ref<engine::Object>>();
            std::vector<ui::Element> rates;
            // The order is that of Rate_text: index 0 is common and index 3 legendary. Code that
            // writes the rates has to follow it.
            const std::array<const char*, 4> rarity_names{"コモン", "レア", "スーパー", "レジェンド"};
            for (std::size_t i = 0; i < 4; ++i)
                rates.push_back(ui::column({.gap = 0.0f},
                                           ui::label(theme::small, rarity_names[i], {.width = 200.0f, .height = 34.0f}),
                                           ui::label(theme::value, "", {.width = 200.0f, .height = 40.0f})
                                               .into(s.Rate_text[i], base::cformat("Rate_text_{0}", i))));
            auto& odds =
                ui::modal({.title = "抽選確率", .width = 1100.0f},
                          ui::column({.gap = 16.0f}, ui::row_of({.gap = 24.0f}, std::move(rates)),
                                     ui::scroll(1000.0f, 420.0f,
                                                ui::group(1000.0f, 420.0f).named("ZBC_content").into(s.ZBC_content))
                                         .into(s.ZBC_scroll, "ZBC_scroll"),
                                     ui::row({.gap = 24.0f},
                                             ui::button("閉じる", theme::quiet, {.width = 200.0f})
                                                 .on_tap("Close_ZBC_list_Window", [&s] { s.Close_ZBC_list_Window(); }),
                                             ui::button("1000回試す", theme::info, {.width = 240.0f})
                                                 .on_tap("Open_Assembly_debug",
                                                         [simulator] {
                                                             if (*simulator) (*simulator)->set_active(true);
                                                         }))))
                    .into(s.ZBC_list_window, "ZBC_list_window")
                    .mount(parent);
            // Mounted on the odds window, so it lies above the list and goes away when that window
            // is closed.
            ability_info_window(s.ZBC_info_window, "ZBC_info_window", 700.0f, 220.0f, "Close_ZBC_info_Window", [&s] {
                s.Close_ZBC_info_Window();
            }).mount(odds);
            // Switched off after its contents are mounted; the component opens it through
            // ZBC_list_window.
            odds.set_active(false);
            // The odds put to the test: a thousand draws at a time, tallied; it spends and saves nothing.
            auto& sim = ui::modal({.title = "抽選シミュレーター", .width = 1260.0f},
                                  ui::column({.gap = 16.0f}, fusion_debug_panel(),
                                             ui::button("閉じる", theme::quiet, {.width = 200.0f})
                                                 .on_tap("Close_Assembly_debug",
                                                         [simulator] {
                                                             if (*simulator) (*simulator)->set_active(false);
                                                         })))
                            .named("Assembly_debug_window")
                            .mount(parent);
            *simulator = engine::Ref<engine::Object>(&sim);
            sim.set_active(false);

            // The last mount on parent, which puts the confirmation above the screen and both
            // other windows.
            warning_window("選んだ特性をユニットに会得させますか？\n選ばなかった特性は失われます。")
                .into(s.Warning_window)
                .mount(parent);
            // Placement or visibility that the caller sets on the returned object applies to host
            // alone, not to the three windows beside it.
            return host;
        });
}

}  // namespace upgrade
