// Layout of the unit level-up screen: the unit with its model on the left, the stats now and at the next level,
// the experience gauge and the hold button on the right.
#include "base/text_format.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "ui/build.h"
#include "units/upgrade/spell_common.h"
#include "units/upgrade/unit_lvup.h"

namespace upgrade {

namespace {
// The order must match the values printed by status_text() in unit_lvup.cpp: the columns are
// separate texts, tied together only by line number.
const char* const STAT_NAMES = "LV\nHP\nMP\nATK\nS.ATK\nDEF\nS.DEF\nSPD\nCRI\nAVD\nLUK\nMOV";
// The stat names, the arrows and both status texts carry this many lines each. A new stat has to
// be added to all of them, or the rows below it slip against their names.
constexpr int STAT_ROWS = 12;
// The gauge takes this width too, and the row of experience texts adds up to it: 400 + 16 + 396 =
// 812.
constexpr float TABLE_W = 812.0f;

// A column of the stat table: one line to a row, each line standing in the middle of its row's well.
ui::Element stat_column(const theme::TextRole& role, std::string text, float width,
                        engine::render::HorizontalAlign align) {
    // The height is 12 * 36 = 432, exactly one pitch to a line, so every column given this height
    // lines up with the wells.
    return ui::label(role, std::move(text), {.width = width, .height = STAT_ROWS * STAT_ROW_PITCH, .align = align})
        .with([](engine::Object& o) {
            if (auto* t = o.get<engine::Text>()) {
                // The three settings work together: the pitch puts each line on its row, fitting
                // would change the text size from column to column, and wrapping a long value
                // would push the lines under it down a row.
                t->style().line_pitch = STAT_ROW_PITCH;
                t->style().best_fit = false;
                t->style().wrap = false;
            }
        });
}

// The stats now and at the next level: a rounded well to each row, the name on its left, the values on its right,
// the next one in amber with a mark where it grows.
ui::Element stat_table(Unit_LVup& s) {
    const auto left = engine::render::HorizontalAlign::Left;
    const auto right = engine::render::HorizontalAlign::Right;
    const auto centre = engine::render::HorizontalAlign::Centre;
    std::vector<ui::Element> rows;
    // Each well is 36 - 4 = 32 high and the column puts the gap of 4 back, so the wells repeat
    // every 36 like the text lines.
    for (int i = 0; i < STAT_ROWS; ++i)
        rows.push_back(ui::plate(TABLE_W, STAT_ROW_PITCH - STAT_ROW_GAP, theme::well, 10.0f)
                           .named(base::cformat("Stat_row_{0:D2}", i)));
    const theme::TextRole name_role{24, theme::muted}, now_role{26, theme::text}, next_role{26, theme::amber};
    const theme::TextRole mark_role{22, theme::jade};
    // Offsets count from the table's centre, whose edges are at -406 and 406. The names span -386
    // to -216, the present values -220 to 20, the arrows 20 to 80, the next values 90 to 330 and
    // the marks 342 to 382. Names and present values may touch because one is aligned left and the
    // other right.
    return ui::group(TABLE_W, STAT_ROWS * STAT_ROW_PITCH,
                     ui::column_of({.gap = STAT_ROW_GAP}, std::move(rows)).named("Stat_rows"),
                     stat_column(name_role, STAT_NAMES, 170.0f, left).at(-301.0f, 0.0f),
                     stat_column(now_role, "", 240.0f, right)
                         .into(s.Unit_status_before_text, "Unit_status_before_text")
                         .at(-100.0f, 0.0f),
                     stat_column(theme::small, "→\n→\n→\n→\n→\n→\n→\n→\n→\n→\n→\n→", 60.0f, centre).at(50.0f, 0.0f),
                     stat_column(next_role, "", 240.0f, right)
                         .into(s.Unit_status_after_text, "Unit_status_after_text")
                         .at(210.0f, 0.0f),
                     stat_column(mark_role, "", 40.0f, centre)
                         .into(s.Unit_status_up_text, "Unit_status_up_text")
                         .at(362.0f, 0.0f))
        .named("Stat_table");
}
}  // namespace

// Only describes the screen. The component is made when the builder runs with a parent, and out is
// written then, so the caller's pointer variable must still exist at that moment and must not be
// read earlier.
ui::Element unit_lvup_screen(Unit_LVup*& out) {
    return ui::Element("Unit_LVup_Screen", [&out](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& host = parent.add_child(name);
        // Wide enough for both panels: the left one spans -750 to -150 and the right one -120 to
        // 740 around the host's centre.
        host.size = {1500.0f, 700.0f};
        host.position = {-40.0f, -70.0f, 0.0f};
        // The handlers below capture s by reference. As s is itself a reference, they bind to the
        // component on the host and not to a local of this builder, so they stay valid after it
        // returns.
        auto& s = host.add<Unit_LVup>();
        out = &s;
        const auto left = engine::render::HorizontalAlign::Left;
        const auto right = engine::render::HorizontalAlign::Right;
        // A padding of 24 on both sides of 600 leaves 552, the width of the picture well.
        ui::panel({.width = 600.0f, .height = 700.0f, .padding = 24.0f},
                  ui::column({.gap = 16.0f},
                             ui::row({.gap = 16.0f},
                                     ui::label(theme::heading, "", {.width = 380.0f, .height = 48.0f, .align = left})
                                         .into(s.Unit_name_text, "Unit_name_text"),
                                     ui::label(theme::value, "", {.width = 160.0f, .height = 48.0f, .align = right})
                                         .into(s.Unit_LV_text, "Unit_LV_text")),
                             ui::group(552.0f, 460.0f, ui::plate(552.0f, 460.0f, theme::well),
                                       // Swells from a dot to past the well's edge while it fades.
                                       ui::group(24.0f, 24.0f)
                                           .at(0.0f, -20.0f)
                                           .with([&s](engine::Object& o) {
                                               auto& img = o.add<engine::Image>();
                                               // Half of the 24 wide group, which makes the square
                                               // a disc. At the flash's last scale of 31 it is 744
                                               // across, wider than the 552 well, and the mask on
                                               // the well's group cuts it off.
                                               img.corner_radius = 12.0f;
                                               img.color = theme::Color{0.0f, 0.0f, 0.0f, 1.0f};
                                               // Keeps the disc from catching taps while it swells
                                               // over its surroundings.
                                               img.raycast_target = false;
                                               s.Unit_back_img = engine::Ref<engine::Image>(&img);
                                               // Starts hidden; Calc_Lvup_Eff() shows it while a
                                               // flash runs and hides it again.
                                               o.set_active(false);
                                           })
                                           .named("Unit_back_img"),
                                       ui::group(10.0f, 10.0f)
                                           .at(0.0f, -200.0f)
                                           .with([](engine::Object& o) {
                                               // This scale on the holder comes on top of the
                                               // img_scale * 512 that Set_Unit_Img() passes to the
                                               // loader, so a change to either one changes how
                                               // large the model is drawn.
                                               o.scale = {0.72f, 0.72f, 1.0f};
                                           })
                                           .into(s.Unit_img, "Unit_img"),
                                       empty_well(552.0f, 460.0f, s.Unit_img, UNIT_PROMPT))
                                 .with([](engine::Object& o) { o.add<engine::Mask>(); }),
                             ui::button("ユニット選択", theme::info, {.width = 360.0f})
                                 .on_tap("Click_Sel_Unit", [&s] { s.Click_Sel_Unit(); })))
            .at(-450.0f, 0.0f)
            .mount(host);
        // Over the unit's picture, in front of the panel.
        add_burst(host, "Upgrade_Eff_obj", 420.0f, theme::amber, s.Upgrade_Eff_obj, Menu_art::MENU_EFF::LEVEL_UP)
            .position = {-450.0f, -30.0f, 0.0f};
        // Inside the padding 660 of height is left, and the contents take 432 + 72 + 28 + 88 plus
        // three gaps of 12, which is 656. Another stat row would not fit without shrinking
        // something.
        ui::panel({.width = 860.0f, .height = 700.0f, .padding = 20.0f},
                  ui::column({.gap = 12.0f}, stat_table(s),
                             ui::row({.gap = 16.0f},
                                     ui::label(theme::body, "", {.width = 400.0f, .height = 40.0f, .align = left})
                                         .into(s.Now_EXP_text, "Now_EXP_text"),
                                     ui::label(theme::value, "", {.width = 396.0f, .height = 72.0f, .align = right})
                                         .into(s.Need_EXP_text, "Need_EXP_text")),
                             ui::gauge(TABLE_W, 28.0f, theme::jade).into(s.LVup_Fill_img, "LVup_Fill_img"),
                             ui::button("", theme::primary, {.width = 440.0f, .height = 88.0f, .role = &theme::heading})
                                 .into(s.EXP_In_Button_button, "EXP_In_Button")
                                 .with([&s](engine::Object& o) {
                                     // The label may sit on the button's own object or on a child,
                                     // so both are tried and the first text found is kept. The
                                     // button is built with an empty label because Calc_Need_EXP()
                                     // writes it, and the reference is needed for that.
                                     for (auto* t : {o.get<engine::Text>(), o.get_in_children<engine::Text>(true)})
                                         if (t && !s.EXP_In_Button_text)
                                             s.EXP_In_Button_text = engine::Ref<engine::Text>(t);
                                     // Uses down and up instead of a tap because the button is
                                     // held: the press starts the buying in update(), the release
                                     // ends it and saves.
                                     if (auto* b = o.get<engine::Button>()) {
                                         b->on_down = [&s] { s.Push_LVup_Button(); };
                                         b->on_up = [&s] { s.Rerease_LVup_Button(); };
                                     }
                                 })))
            .at(310.0f, 0.0f)
            .mount(host);
        return host;
    });
}

}  // namespace upgrade
