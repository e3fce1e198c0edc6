// The battle canvas's layout: the auto-battle switch in the top bar, the decision row along the bottom, the
// version mark and the auto-lap banner.
#include "base/text_format.h"
#include "battle/ui/battle_captions.h"
#include "battle/ui/my_canvas_battle.h"
#include "engine/widgets/button.h"
#include "record/common/game_define.h"
#include "record/settings.h"
#include "ui/build.h"

namespace battle_ui {

My_Canvas_battle& build_canvas(engine::Object& root, engine::Object& bar, GameManager_BATTLE& battle) {
    auto& c = bar.add<My_Canvas_battle>();
    c.battle = &battle;
    c.SERI_Button_Canvas = engine::Ref<engine::Object>(&bar);
    My_Canvas_battle::Reset_flag = true;

    ui::button("自動戦闘\nＯＦＦ", theme::quiet, {.width = 180, .height = 80, .role = &theme::small})
        .on_tap("Click_Auto", [&c] { c.Push_Auto_Button(); })
        .into(c.Auto_Battle_Button, "Click_Auto")
        .with([&c](engine::Object& o) {
            c.Auto_Battle_text = engine::Ref<engine::Text>(o.get_in_children<engine::Text>(true));
            c.Auto_Battle_img = engine::Ref<ui::ButtonSkin>(o.get<ui::ButtonSkin>());
        })
        .anchor({0.5f, 1.0f}, {252.0f, -56.0f})
        .mount(bar);
    // The version mark is rimmed, so it reads over the board's pale cells without hiding a figure's HP bar.
    ui::label(theme::small,
              base::cformat("Android.{0}", record::settings().app_version) +
                  (GAME_define::DEBUG_FLAG ? "<color=red>DebugMode</color>" : ""),
              {.width = 360, .align = engine::render::HorizontalAlign::Right})
        .into(c.Version_text, "Version_text")
        .with(ui::rim)
        .anchor({1.0f, 0.0f}, {-196.0f, 200.0f})
        .mount(bar);

    // While a target is chosen: what the action will do, 戻る and the decision, sealed while nothing is in reach.
    ui::panel({.width = 1568, .height = 168, .fill = theme::panel, .padding = 16},
              ui::row({.gap = 24},
                      ui::label(theme::heading, "", {.width = 760, .height = 64}).into(c.Hint_text, "Decision_text"),
                      ui::button("", theme::quiet, {.width = 240, .height = 96})
                          .on_tap("RETURN_BUTTON", [&c] { c.OnClick_Button(*c.Return_button); })
                          .into(c.Return_button, "RETURN_BUTTON")
                          .with([&c](engine::Object& o) {
                              c.text_Return_Button = engine::Ref<engine::Text>(o.get_in_children<engine::Text>(true));
                          }),
                      ui::button("", theme::danger, {.width = 320, .height = 96})
                          .on_tap("DECISION_BUTTON", [&c] { c.OnClick_Button(*c.Decision_button); })
                          .into(c.Decision_button, "DECISION_BUTTON")
                          .with([&c](engine::Object& o) {
                              c.text_Decition_Button = engine::Ref<engine::Text>(o.get_in_children<engine::Text>(true));
                              // The seal covers the button and takes its taps.
                              ui::panel({.width = 320, .height = 96, .fill = theme::well, .padding = 8},
                                        ui::label(theme::TextRole{22, theme::coral}, "", {.width = 296})
                                            .into(c.Decision_Seal_text, "Decision_Seal_text"))
                                  .into(c.Decision_Seal_img, "Decision_Seal_img")
                                  .mount(o);
                          })))
        .into(c.Decision_row, "Decision_row")
        .anchor({0.5f, 0.0f}, {0.0f, 92.0f})
        .hidden()
        .mount(root);

    return c;
}

void build_auto_lap_banner(engine::Object& root, My_Canvas_battle& c) {
    // The auto-lap banner; holding its control for a second ends auto lap.
    ui::panel(
        {.width = 520, .fill = theme::panel, .padding = 16, .blocks = false},
        ui::row(
            {.gap = 16}, ui::label(theme::body, "", {.width = 300}).into(c.Auto_Lap_text, "Auto_Lap_text"),
            ui::button("長押しで停止", theme::danger, {.width = 160})
                .named("Auto_Lap_Release")
                .with([&c](engine::Object& o) {
                    ui::gauge(140, 8, theme::amber).into(c.Auto_Lap_Fill_img).anchor({0.5f, 0.0f}, {0, 10}).mount(o);
                    if (auto* b = o.get<engine::Button>()) {
                        b->on_down = [&c] { c.Push_Down_Auto_Lap_Release(); };
                        b->on_up = [&c] { c.Push_Up_Auto_Lap_Release(); };
                    }
                })))
        .into(c.Auto_Lap_window, "Auto_Lap_window")
        .anchor({0.5f, 0.0f}, {0.0f, 90.0f})
        .hidden()
        .mount(root);
}

}  // namespace battle_ui
