// Layout of the story-select scene: the swinging background, the top bar with the back button, the title and the
// stamina, the front page with its four chapters, the chapter list, the stage screen and the help window.
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "shell/right_menu.h"
#include "shell/scene_frame.h"
#include "shell/stamina_window.h"
#include "ui/build.h"
#include "units/formation_editor.h"
#include "units/status_window.h"
#include "units/story_select/layout_parts.h"
#include "units/story_select/stage_screen.h"
#include "units/story_select/story_canvas.h"
#include "units/text_page.h"

namespace story_select {

namespace {

using engine::render::HorizontalAlign;

// One entry of the front page. `path` is the node's full key in the story tree, and `look` is
// dereferenced without a test, so it has to point at a real look.
struct FrontChapter {
    const char* path;
    const char* caption;
    const theme::ButtonLook* look;
};

// Builds a chapter button over its caption. The last segment of the path names the tap handler, so
// "Root/EVENT" gives "Push_Button_EVENT"; the same segment is the label when the tree has no node
// for the path.
ui::Element front_button(const FrontChapter& c) {
    const std::string path = c.path;
    // A path without a slash is kept whole: rfind gives npos, and npos + 1 wraps to 0.
    std::string name = path.substr(path.rfind('/') + 1);
    auto* node = STORY_DAT::Story_tree().contains(path) ? STORY_DAT::Story_tree().at(path).get() : nullptr;
    return ui::column(
        {.gap = 8.0f},
        ui::button(node ? node->Name : name, *c.look, {.width = 520.0f, .height = 120.0f, .role = &theme::title})
            .on_tap("Push_Button_" + name, [path] { STORY_Canvas::Push_Button(path); }),
        ui::label(theme::small, c.caption, {.width = 520.0f, .height = 32.0f}));
}

}  // namespace

// The returned element builds on mount, so each mounted entry gets its own plate, STORY_Button and
// listener. Texts start empty, and the difficulty, event, challenge and lock parts start hidden
// until something shows them through the bound fields.
ui::Element story_button() {
    return ui::Element("Story_Button", [](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& host = ui::plate(1160.0f, 180.0f, theme::panel_light).named(name).mount(parent);
        auto* b = &host.add<STORY_Button>();
        // The listener holds a bare pointer to the STORY_Button; the two sit on the same host
        // object, so they share its lifetime.
        host.add<engine::Button>().add_listener([b] { b->Click(); });
        // Room for a stage's larger first line over its name.
        ui::label(theme::heading, "", {.width = 760.0f, .height = 112.0f, .align = HorizontalAlign::Left})
            .into(b->button_text, "button_text")
            .at(-180.0f, 10.0f)
            .with(no_pointer)
            .mount(host);
        // The difficulty marks, EASY at the right end.
        ui::group(280.0f, 40.0f).into(b->Diff_BOX_base, "Diff_BOX_base").at(510.0f, 56.0f).hidden().mount(host);
        // Plate and text form one group bound to Event_frame, so switching that one object shows
        // or hides both. The challenge count and the lock are grouped the same way.
        ui::group(220.0f, 48.0f, ui::plate(220.0f, 48.0f, theme::amber, 24.0f),
                  ui::label({22, theme::ink}, "", {.width = 200.0f, .height = 40.0f}).into(b->Event_text, "Event_text"))
            .into(b->Event_frame, "Event_frame")
            .at(440.0f, -10.0f)
            .with(no_pointer)
            .hidden()
            .mount(host);
        ui::group(200.0f, 48.0f, ui::plate(200.0f, 48.0f, theme::well, 24.0f),
                  ui::label(theme::body, "", {.width = 184.0f, .height = 40.0f})
                      .into(b->Challenge_num_text, "Challenge_num_text"))
            .into(b->Challenge_num_frame, "Challenge_num_frame")
            .at(450.0f, -62.0f)
            .with(no_pointer)
            .hidden()
            .mount(host);
        // The lock veils the entry without hiding its name; its text sits under the name.
        ui::group(1160.0f, 180.0f, veil(1160.0f, 180.0f, theme::Color{0.05f, 0.03f, 0.1f, 0.45f}),
                  ui::label({26, theme::coral}, "", {.width = 700.0f, .height = 44.0f, .align = HorizontalAlign::Left})
                      .into(b->Seal_text, "Seal_text")
                      .at(-180.0f, -52.0f))
            .into(b->Seal_img, "Seal_img")
            .with(no_pointer)
            .hidden()
            .mount(host);
        return host;
    });
}

// Builds the scene in dependency order: tree, canvas component, the screens that fill the canvas's
// references, the windows that borrow from them, and Set_Up at the end. Moving a step up can leave
// it reading a reference that is still empty.
void build_story_scene(engine::Scene& scene) {
    // Has to precede the front buttons, because front_button takes its labels from the tree and
    // falls back to path segments for nodes it can't find.
    STORY_DAT::Ini_Story_tree();
    auto& root = shell::ui_root(scene);
    auto& right = shell::add_side_menu(scene);
    (void)right;
    // Tap handlers below capture this component by reference, so it has to live as long as their
    // buttons; all of them hang from the same root.
    auto& canvas = root.add<STORY_Canvas>();

    ui::backdrop().named("Background").with(no_pointer).mount(root);
    ui::plate(1400.0f, 1400.0f, theme::panel, 700.0f)
        .into(canvas.BackGround_img_00, "BackGround_img_00")
        .at(-700.0f, -450.0f)
        .with(no_pointer)
        .mount(root);
    ui::plate(900.0f, 900.0f, theme::well, 120.0f)
        .into(canvas.BackGround_img_01, "BackGround_img_01")
        .at(760.0f, 420.0f)
        .with(no_pointer)
        .mount(root);

    // The three screens.
    std::vector<ui::Element> fronts;
    // The paths have to match the tree's keys exactly, since front_button looks them up and also
    // passes them on to Push_Button.
    static const FrontChapter chapters[] = {
        {"Root/BACK_NUMBER", "翠環の物語を順番に", &theme::primary},
        {"Root/EVENT", "スペルと季節の記憶", &theme::info},
        {"Root/DAILY", "毎日挑める記憶", &theme::valued},
        {"Root/REKISEN", "手ごわい相手との戦い", &theme::danger},
    };
    // Two buttons of 520 and the gap of 56 take 1096 of the 1240 left between the paddings. This
    // is the only one of the three screens that isn't mounted hidden.
    ui::panel({.width = 1320.0f, .height = 680.0f, .padding = 40.0f},
              ui::column({.gap = 40.0f},
                         ui::label(theme::heading, "挑む記憶を選んでください", {.width = 1200.0f, .height = 48.0f}),
                         ui::row({.gap = 56.0f}, front_button(chapters[0]), front_button(chapters[1])),
                         ui::row({.gap = 56.0f}, front_button(chapters[2]), front_button(chapters[3]))))
        .into(canvas.Front_Screen_SERI, "Front_Screen")
        .at(-40.0f, -60.0f)
        .mount(root);

    auto& chapter =
        ui::panel(
            {.width = 1320.0f, .height = 772.0f, .padding = 24.0f},
            ui::scroll(1260.0f, 722.0f,
                       ui::group(1200.0f, 200.0f).into(canvas.Chapter_Scroll_content_SERI, "Chapter_Scroll_content")))
            .into(canvas.Chapter_Screen_SERI, "Chapter_Screen")
            .at(-40.0f, -56.0f)
            .hidden()
            .mount(root);
    // The scroll view is made inside ui::scroll, so it is fetched from the mounted panel. If none
    // is found, the canvas's reference stays unset.
    if (auto* view = chapter.get_in_children<engine::ScrollView>(true))
        canvas.Chapter_Scroll_View_SERI = engine::Ref<engine::ScrollView>(view);

    // Starts null and is set through stage_screen. The window wiring further down uses it without
    // a null test, so the stage screen has to be mounted before that.
    STORY_Stage_Screen* stage = nullptr;
    stage_screen(stage).into(canvas.Stage_Screen_SERI, "Stage_Screen").hidden().mount(root);

    // Top bar.
    auto& bar = ui::plate(1568.0f, 104.0f, theme::panel).named("Top_bar").at(0.0f, 390.0f).mount(root);
    // Hidden at first, like the chapter list and the stage screen, as the front page has nothing
    // to go back to.
    ui::button("戻る", theme::quiet, {.width = 160.0f})
        .on_tap("Push_Back_Button", [] { STORY_Canvas::Push_Back_Button(); })
        .into(canvas.Return_button_obj_SERI, "Return_button_obj")
        .at(-690.0f, 0.0f)
        .hidden()
        .mount(bar);
    // Node names may run to two lines.
    ui::label(theme::heading, "", {.width = 520.0f, .height = 96.0f, .align = HorizontalAlign::Left})
        .into(canvas.Top_text_SERI, "Top_text")
        .at(-330.0f, 0.0f)
        .with([](engine::Object& o) {
            // Tighter line spacing helps two lines of the heading fit the 96 units of height.
            if (auto* t = o.get<engine::Text>()) t->style().line_spacing = 0.85f;
        })
        .mount(bar);
    ui::label(theme::small, "", {.width = 280.0f, .height = 72.0f, .align = HorizontalAlign::Left})
        .into(canvas.Stamina_text, "Stamina_text")
        .at(90.0f, 12.0f)
        .with([](engine::Object& o) {
            if (auto* t = o.get<engine::Text>()) {
                t->style().color = theme::text;
                t->style().line_spacing = 0.85f;
            }
        })
        .mount(bar);
    auto& gauge = ui::gauge(280.0f, 14.0f, theme::jade).named("Stamina_gauge").at(90.0f, -38.0f).mount(bar);
    // The canvas gets the inner "Fill" object, not the gauge around it, so that changing it leaves
    // the gauge's own frame alone.
    if (auto* fill = gauge.find("Fill")) canvas.Stamina_gauge = engine::Ref<engine::Object>(fill);
    ui::button("＋", theme::valued, {.width = 64.0f})
        .on_tap("Click_Stamina_Plus_Button", [&canvas] { canvas.Click_Stamina_Plus_Button(); })
        .at(270.0f, 0.0f)
        .mount(bar);
    // Tested once, during the build: setting Mission_SetUp or PostBox_SetUp later adds no button
    // to a scene already built. Positions are fixed, so leaving one out doesn't shift the other;
    // this one spans 318 to 486 and the post button 494 to 624.
    if (STORY_Canvas::Mission_SetUp)
        ui::button("ミッション", theme::quiet, {.width = 168.0f})
            .on_tap("Click_Quest_Button", [&canvas] { canvas.Click_Quest_Button(); })
            .at(402.0f, 0.0f)
            .mount(bar);
    if (STORY_Canvas::PostBox_SetUp)
        ui::button("ポスト", theme::quiet, {.width = 130.0f})
            .on_tap("Click_Post_Button", [&canvas] { canvas.Click_Post_Button(); })
            .at(559.0f, 0.0f)
            .mount(bar);

    // Help.
    auto& help_host = root.add_child("Story_Help");
    // The host is centred on the root like the bar, so the help button's y of 390 puts it level
    // with the bar, just right of the post button.
    help_host.size = {1600.0f, 900.0f};
    auto& help = help_host.add<STORY_Help>();
    ui::button("ヘルプ", theme::info, {.width = 128.0f})
        .on_tap("Help_button", [&help] { help.Open_Help_Window(); })
        .into(help.Help_button, "Help_button")
        .at(696.0f, 390.0f)
        .mount(help_host);
    ui::modal(
        {.title = "ヘルプ", .width = 1200.0f},
        ui::column(
            {.gap = 24.0f},
            ui::label(theme::heading, "", {.width = 1100.0f, .height = 48.0f})
                .into(help.Help_Top_Text, "Help_Top_Text"),
            units::text_page(help.Help_Main_Text, "Help_Main_Text", 1100.0f, 520.0f),
            ui::button("閉じる", theme::quiet).on_tap("Close_Help_Window", [&help] { help.Close_Help_Window(); })))
        .into(help.Help_Window, "Help_Window")
        .hidden()
        .mount(help_host);

    // The windows that open over every screen: stamina, the formation editor, the status window.
    shell::stamina_window().into(canvas.Stamina_Recover_window, "Stamina_Recover_Window").hidden().mount(root);
    // Copied after the mount, since the canvas's reference is filled while the window is built.
    // The stage screen thereby opens the same stamina window as the canvas, not a second one.
    stage->Stamina_Window = canvas.Stamina_Recover_window;
    units::formation_editor().hidden().mount(root);
    // Adds the stage screen's own listener to the editor's cancel button, found by object names.
    // Renaming either object drops the link silently, because each step is skipped when its lookup
    // gives null.
    if (auto* close = root.find("Unit_Formation_Window")) {
        if (auto* b = close->find_descendant("Click_Cancel"))
            if (auto* button = b->get<engine::Button>())
                button->add_listener([stage] { stage->Click_Formation_return_button(); });
    }
    units::status_window().mount(root);

    shell::add_scene_frame(scene);
    // Comes last, when the references above are bound and the stage screen has its stamina window.
    canvas.Set_Up();
}

}  // namespace story_select
