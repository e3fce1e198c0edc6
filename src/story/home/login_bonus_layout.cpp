// The login bonus window: the week's seven gifts in a row, today's cell framed, and the OK button.
#include "base/text_format.h"
#include "engine/widgets/canvas.h"
#include "story/home/login_bonus.h"
#include "ui/skins.h"

namespace Login_bonus {

namespace {
// Same order as WEEK_GIFT, since day_cell reads both with the same j.
constexpr const char* kDayNames[7] = {"日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"};
constexpr float CELL_W = 168.0f;
constexpr float CELL_H = 260.0f;

// The amber plate measures 184 by 276 behind a panel of 168 by 260, so it shows as a border 8 wide
// once it is made visible. Login_window looks up "sel_frame" and "Image" by name, so a rename here
// must be made there too.
ui::Element day_cell(std::size_t j, engine::Ref<engine::Object>& field) {
    const auto& gift = WEEK_GIFT.at(j);
    return ui::group(CELL_W + 16.0f, CELL_H + 16.0f,
                     ui::plate(CELL_W + 16.0f, CELL_H + 16.0f, theme::amber).named("sel_frame").hidden(),
                     ui::panel({.width = CELL_W, .height = CELL_H, .fill = theme::panel_light, .padding = 8.0f},
                               ui::column({.gap = 8.0f}, ui::label(theme::small, kDayNames[j]),
                                          ui::picture(nullptr, 120.0f, 120.0f).named("Image"),
                                          ui::label(theme::value, "×" + base::thousands(gift.num))))
                         .named("Cell"))
        .into(field, "Login_Day_" + std::to_string(j));
}
}  // namespace

// The component is added before the window is built, because the cells and the modal bind
// themselves to its fields. It sits on the host, not on the modal, so hiding the window leaves the
// component's own object active.
ui::Element login_window() {
    return ui::Element("Login_window", [](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& host = parent.add_child(name);
        host.size = {1600.0f, 900.0f};
        auto& w = host.add<Login_window>();
        std::vector<ui::Element> cells;
        // Seven cells of 184 with six gaps of 8 take 1336, which fits the modal's width of 1440.
        for (std::size_t j = 0; j < 7; ++j) cells.push_back(day_cell(j, w.Login_Week_frame.at(j)));
        ui::modal(
            {.title = "ログインボーナス", .width = 1440.0f},
            ui::column(
                {.gap = 24.0f},
                ui::label(theme::body,
                          "今日のプレゼントをポストに届けました！\n"
                          "墨石×100とステージスキップチケット×5も一緒です。（７日以内に受け取ってね）",
                          {.width = 1340.0f, .height = 96.0f}),
                ui::row_of({.gap = 8.0f}, std::move(cells)),
                ui::button("OK", theme::primary).on_tap("Click_Login_Desition", [&w] { w.Click_Login_Desition(); })))
            .with([](engine::Object& o) {
                if (auto* c = o.get<engine::Canvas>()) {
                    c->sorting_layer = "STATUS_WINDOW";
                    // The notice screen's windows use orders 10 and 11 in this same layer, so this
                    // one goes above them.
                    c->order = 12;
                }
            })
            .into(w.Login_Window, "Login_Window")
            .hidden()
            .mount(host);
        return host;
    });
}

}  // namespace Login_bonus
