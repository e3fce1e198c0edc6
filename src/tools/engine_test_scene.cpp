// A scene that holds one of every widget in the game's theme, to look at and to try.
#include "tools/engine_test_scene.h"

#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "ui/build.h"
#include "ui/skins.h"

namespace tools {

namespace {

class Gallery : public engine::Component {
public:
    engine::Ref<engine::Object> Message_window;
    engine::Ref<engine::Text> Count_text;
    int count = 0;
    void Click_Open() {
        if (Message_window) Message_window->set_active(true);
    }
    void Click_Close() {
        if (Message_window) Message_window->set_active(false);
    }
    void Click_Count() {
        ++count;
        if (Count_text) Count_text->text("押した回数：<color=yellow>" + std::to_string(count) + "</color>");
    }
};

}  // namespace

void build_engine_test(engine::Scene& scene) {
    auto& root = scene.add("Canvas");
    root.add<engine::Canvas>("UI");
    root.size = {1600, 900};
    auto& g = root.add<Gallery>();
    ui::plate(1600, 900, theme::ink, 0).named("Background").mount(root);

    ui::panel({.width = 1560, .height = 88, .padding = 16},
              ui::row({.gap = 32}, ui::label(theme::heading, "翠環カフェ(仮)"), ui::label(theme::value, "128,400"),
                      ui::label(theme::body, "<color=cyan>スタミナ：147/162</color>"),
                      ui::label(theme::small, "人気 Lv8(20)")))
        .named("Top_bar")
        .at(0, 390)
        .mount(root);

    ui::column({.gap = 24, .cross = engine::Align::Start},
               ui::button("通常攻撃", theme::info).on_tap("Click_Count", [&g] { g.Click_Count(); }),
               ui::button("レベルアップ", theme::primary).on_tap("Click_Open", [&g] { g.Click_Open(); }),
               ui::button("ボム ×03", theme::danger), ui::button("次元剥離", theme::sealed),
               ui::button("戻る", theme::quiet, {.width = 160}),
               ui::label(theme::body, "押した回数：0").into(g.Count_text, "Count_text"))
        .at(-560, 20)
        .mount(root);

    std::vector<ui::Element> rows;
    for (int i = 0; i < 14; ++i)
        rows.push_back(
            ui::panel({.width = 600,
                       .height = 80,
                       .fill = i % 2 ? theme::panel : theme::panel_light,
                       .padding = 8,
                       .blocks = false},
                      ui::label(theme::body, "ミッション " + std::to_string(i + 1) + "：カフェで料理を１０回提供する",
                                {.width = 570, .height = 60})));
    ui::panel({.width = 680, .height = 640, .fill = theme::well, .padding = 20},
              ui::scroll(640, 600, ui::column_of({.gap = 12, .width = 620}, std::move(rows))).named("Mission_list"))
        .at(330, -60)
        .mount(root);

    ui::modal(
        {.title = "スタミナ回復", .width = 900},
        ui::column(
            {.gap = 24},
            ui::label(theme::body, "ジェムを５０個使って、スタミナを５０回復しますか？", {.width = 800, .height = 80}),
            ui::label(theme::value, "150　→　200"),
            ui::row({.gap = 24}, ui::button("やめる", theme::quiet).on_tap("Click_Cancel", [&g] { g.Click_Close(); }),
                    ui::button("回復する", theme::primary).on_tap("Click_Recover", [&g] { g.Click_Close(); }))))
        .into(g.Message_window, "Message_window")
        .hidden()
        .mount(root);
}

}  // namespace tools
