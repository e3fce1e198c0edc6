// The talk test scene's layout: a night field like the battle's behind the stage, and the script picker on top.
#include "engine/widgets/text_input.h"
#include "shell/scene_frame.h"
#include "story/talk/talk_main.h"
#include "story/talk/talk_test.h"
#include "ui/build.h"

namespace story {

namespace {

// Hills, Field and Moon are plates in theme colours, not pictures, so the asset list built by
// Click_Play has no entries for them.
ui::Element backdrop() {
    return ui::group(1600.0f, 900.0f, ui::backdrop().named("Sky"),
                     ui::plate(1600.0f, 300.0f, theme::panel, 0.0f).named("Hills").at(0.0f, -120.0f),
                     ui::plate(1200.0f, 260.0f, theme::muted, 24.0f).named("Field").at(0.0f, -240.0f),
                     ui::plate(150.0f, 150.0f, theme::text, 75.0f).named("Moon").at(520.0f, 220.0f));
}

}  // namespace

void build_talk_test(engine::Scene& scene) {
    auto& root = shell::ui_root(scene);
    // Added before the picker is built, because into() fills this component's fields and the
    // button handlers refer to it. It must therefore live as long as the buttons.
    auto& tool = root.add<TalkTest>();
    backdrop().named("Backdrop").mount(root);

    // The whole panel is stored as Picker, so update hides the input, buttons and status line
    // together. Its padding leaves 760 - 2 * 16 = 728 for the 720-wide labels.
    ui::panel({.width = 760.0f, .padding = 16.0f},
              ui::column({.gap = 12.0f, .cross = engine::Align::Start},
                         ui::label(theme::small, "",
                                   {.width = 720.0f, .height = 32.0f, .align = engine::render::HorizontalAlign::Left})
                             .into(tool.Script_name_text, "Script_name_text"),
                         ui::text_input({.width = 720.0f, .placeholder = "会話データ名（空なら上の会話）"})
                             .into(tool.Script_input, "Script_input"),
                         ui::row({.gap = 16.0f},
                                 ui::button("前へ", theme::quiet, {.width = 160.0f})
                                     .on_tap("Click_Prev", [&tool] { tool.Click_Prev(); }),
                                 ui::button("次へ", theme::quiet, {.width = 160.0f})
                                     .on_tap("Click_Next", [&tool] { tool.Click_Next(); }),
                                 ui::button("再生", theme::primary, {.width = 200.0f})
                                     .on_tap("Click_Play", [&tool] { tool.Click_Play(); })),
                         ui::label(theme::small, "",
                                   {.width = 720.0f, .height = 32.0f, .align = engine::render::HorizontalAlign::Left})
                             .into(tool.Status_text, "Status_text")))
        .into(tool.Picker, "Picker")
        .at(-400.0f, 300.0f)
        .mount(root);

    // Click_Play returns at once while talk is null, so no request can reach update, which uses
    // the pointer unchecked, before this is set.
    tool.talk = &build_talk_player(root);
}

}  // namespace story
