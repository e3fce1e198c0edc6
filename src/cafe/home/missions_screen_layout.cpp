// The missions screen's layout: the list window with its tabs, the prize window and the take-all question.
#include "cafe/home/home_look.h"
#include "cafe/home/missions_screen.h"
#include "engine/widgets/button.h"
#include "ui/skins.h"

namespace Mission_main {

namespace {
constexpr float LIST_W = 1200.0f;
// Rows are 60 narrower than the list window, which leaves 30 on either side of a centred row.
constexpr float ROW_W = 1140.0f;
// The header lays rows ROW_PITCH = 210 apart, so a height of 190 leaves a gap of 20 between
// neighbours; a taller row needs a larger pitch there.
constexpr float ROW_H = 190.0f;
using engine::render::HorizontalAlign;
}  // namespace

ui::Element Mission_frame_obj() {
    const cafe::home::Row_look look{.width = ROW_W,
                                    .height = ROW_H,
                                    .icon = 120.0f,
                                    .icon_backing = 150.0f,
                                    .icon_x = 100.0f,
                                    .plus = 48.0f,
                                    .plus_x = 160.0f,
                                    .plus_y = -52.0f};
    return cafe::home::gift_row<Mission_frame>("Mission_frame", look).with([](engine::Object& made) {
        auto& row = *made.get<Mission_frame>();
        // Offsets count from the row's centre, and -ROW_W / 2 turns them into distances from the
        // left edge: -570 + 560 = -10, so the 700 wide name runs from -360 to 340.
        ui::label(theme::body, "", {.width = 700.0f, .height = 80.0f, .align = HorizontalAlign::Left})
            .at(-ROW_W / 2.0f + 560.0f, 36.0f)
            .into(row.Name_text, "Name_text")
            .mount(made);
        // -570 + 490 = -80 with a width of 560 starts the gauge at -360 too, flush with the name,
        // and ends it at 200, 20 before the progress text begins.
        ui::gauge(560.0f, 28.0f, theme::jade)
            .at(-ROW_W / 2.0f + 490.0f, -44.0f)
            .into(row.Complete_gauge, "Complete_gauge")
            .mount(made);
        ui::label(theme::body, "", {.width = 220.0f, .height = 44.0f})
            .at(-ROW_W / 2.0f + 900.0f, -44.0f)
            .into(row.Complete_text, "Complete_text")
            .mount(made);
        // Measured from the right edge instead: 570 - 124 = 446, so the time spans 346 to 546 and
        // clears the end of the name by 6.
        ui::label(theme::body, "", {.width = 200.0f, .height = 44.0f, .align = HorizontalAlign::Right})
            .at(ROW_W / 2.0f - 124.0f, 52.0f)
            .into(row.Limit_text, "Limit_text")
            .mount(made);
        // A cover as large as the row, its label lying over part of the progress text. It is built
        // hidden with the row, so showing it later is a mere switch through the ref.
        ui::group(ROW_W, ROW_H, cafe::home::backing(ROW_W, ROW_H, theme::Color{0.05f, 0.03f, 0.1f, 0.45f}, 14.0f),
                  ui::panel({.width = 220.0f, .height = 64.0f, .fill = theme::jade, .padding = 8.0f, .blocks = false},
                            ui::label(theme::heading, "受取済み"))
                      .at(ROW_W / 2.0f - 160.0f, -40.0f))
            .into(row.Get_frame, "Get_frame")
            .hidden()
            .mount(made);
        ui::group(ROW_W, ROW_H, cafe::home::backing(ROW_W, ROW_H, theme::Color{0.05f, 0.03f, 0.1f, 0.6f}, 14.0f))
            .into(row.LimitOut_frame, "LimitOut_frame")
            .hidden()
            .mount(made);
    });
}

// Nothing is built until the element is mounted; the lambda then adds the host, puts the component
// on it and hangs the list and the windows below. The tap handlers hold the component by
// reference, so they rely on it living as long as the buttons do.
ui::Element mission_screen() {
    return ui::Element("Mission_main", [](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& host = parent.add_child(name);
        host.size = {1600.0f, 900.0f};
        auto& w = host.add<Mission_screen>();
        // Sized before the tabs are made: at() throws on an empty vector, and each tab_button is
        // given a reference to its slot, which a later resize could leave dangling. Slots 0, 1 and
        // 2 are daily, weekly and achievements.
        w.Tab_buttons.resize(3);
        cafe::home::list_window(
            {.title = "ミッション", .width = LIST_W, .list_height = 500.0f}, w,
            ui::row({.gap = 16.0f},
                    cafe::home::tab_button(
                        "デイリー", "Click_DAILY_Tab", [&w] { w.Click_DAILY_Tab(); }, w.Tab_buttons.at(0)),
                    cafe::home::tab_button(
                        "ウィークリー", "Click_WEEKLY_Tab", [&w] { w.Click_WEEKLY_Tab(); }, w.Tab_buttons.at(1)),
                    cafe::home::tab_button(
                        "実績", "Click_NORMAL_Tab", [&w] { w.Click_NORMAL_Tab(); }, w.Tab_buttons.at(2))),
            ui::button("まとめて受け取る", theme::valued, {.width = 320.0f})
                .on_tap("Click_ALLget_Button", [&w] { w.Click_ALLget_Button(); })
                .into(w.ALLget_button_obj, "Click_ALLget_Button"),
            [&w] { w.Click_Cansel_button(); })
            .mount(host);

        ui::modal(
            {.width = 1000.0f},
            ui::column(
                {.gap = 24.0f},
                ui::label(theme::heading, "", {.width = 920.0f, .height = 96.0f})
                    .into(w.Gift_win_name, "Gift_win_name"),
                ui::group(920.0f, 230.0f).into(w.Gift_window_frame, "Gift_window_frame"),
                ui::label(theme::body, "", {.width = 920.0f, .height = 96.0f}).into(w.Gift_win_text, "Gift_win_text"),
                ui::button("OK", theme::primary).on_tap("Click_Gift_Decition", [&w] { w.Click_Gift_Decition(); })))
            .with([](engine::Object& o) { cafe::home::raise_window(o, 11); })
            .into(w.Gift_window_obj, "Gift_window")
            .hidden()
            .mount(host);

        // The text tells the player that prizes over the holding limit go to the post box, so it
        // has to change together with the rule for paying them.
        ui::modal(
            {.title = "まとめて受け取る", .width = 900.0f},
            ui::column({.gap = 24.0f},
                       ui::label(theme::body,
                                 "このタブの達成済みミッションの報酬を\nすべて受け取りますか？\n"
                                 "(所持数限界を超えたものは郵便ＢＯＸに送られます)",
                                 {.width = 820.0f, .height = 140.0f}),
                       ui::row({.gap = 24.0f},
                               ui::button("やめる", theme::quiet)
                                   .on_tap("Click_ALLget_window_Cancel", [&w] { w.Click_ALLget_window_Cancel(); }),
                               ui::button("受け取る", theme::primary)
                                   .on_tap("Click_ALLget_window_Decition_Button",
                                           [&w] { w.Click_ALLget_window_Decition_Button(); }))))
            .with([](engine::Object& o) { cafe::home::raise_window(o, 11); })
            .into(w.ALLget_window_obj, "ALLget_window")
            .hidden()
            .mount(host);

        shell::item_info_window().into(w.Item_Info, "Item_Info_window").mount(host);
        // The host carries the Mission_screen, so returning it is what lets a caller's into() find
        // the component.
        return host;
    });
}

}  // namespace Mission_main
