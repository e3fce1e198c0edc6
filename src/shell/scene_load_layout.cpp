// The loading scene's layout: a tip in the middle, the progress bar and its last three lines, two moving pieces.
#include "engine/widgets/canvas.h"
#include "shell/app_package.h"
#include "shell/scene_frame.h"
#include "shell/scene_load.h"
#include "shell/ui_effects.h"
#include "ui/build.h"
#include "ui/skins.h"

namespace Scene_Load {

void build_loading_scene(engine::Scene& scene) {
    auto& root = shell::ui_root(scene);
    auto& loader = root.add<Loader>();
    // The backdrop and the rolling cup come with the app, so they show before anything has been downloaded.
    ui::backdrop().named("Background").mount(root);
    if (auto back = shell::package::picture("Img/Common/Loading_00"); back && back->texture != 0)
        ui::picture(back, 1600.0f, 900.0f).named("Background_img").mount(root);
    // Faint cups and stars drift slowly up and to the left over the wall, above the shelf of cups.
    if (auto pattern = shell::package::picture("Img/Common/Loading_pattern"); pattern && pattern->texture != 0)
        ui::picture(pattern, 1600.0f, 620.0f)
            .named("Background_pattern")
            .anchor({0.5f, 1.0f}, {0.0f, -310.0f})
            .with([](engine::Object& o) {
                auto& scroll = o.add<UV_Scroll>();
                scroll.scrollSpeedX = 0.02f;
                scroll.scrollSpeedY = -0.04f;
            })
            .mount(root);
    // Wide enough that the longest line of any tip stands on one line rather than break inside a word.
    ui::panel({.width = 1440.0f, .height = 360.0f, .padding = 32.0f},
              ui::column(
                  {.gap = 24.0f}, ui::label(theme::value, "TIPS"),
                  ui::label(theme::body, "", {.width = 1376.0f, .height = 220.0f}).into(loader.Tips_text, "Tips_text")))
        .named("Tips")
        .at(0.0f, 120.0f)
        .mount(root);
    ui::gauge(1440.0f, 36.0f, theme::jade).into(loader.Progress_bar, "Progress_bar").at(0.0f, -160.0f).mount(root);
    // Asset addresses run long: the log reaches from the left edge to the caption, three addresses to its height.
    ui::label(theme::small, "", {.width = 940.0f, .height = 110.0f, .align = engine::render::HorizontalAlign::Left})
        .into(loader.Loading_progress_text, "Loading_progress_text")
        .anchor({0.0f, 0.0f}, {494.0f, 80.0f})
        .mount(root);
    // The two moving pieces: a turning cup that runs along the floor and a breathing caption.
    ui::Element("load_img_00",
                [](engine::Object& parent, const std::string& name) -> engine::Object& {
                    auto& o = parent.add_child(name);
                    o.size = {112.0f, 112.0f};
                    auto& img = o.add<engine::Image>();
                    img.picture = shell::package::picture("Img/Common/Loading_cup");
                    img.raycast_target = false;
                    return o;
                })
        .into(loader.load_img_00, "load_img_00")
        .at(650.0f, -300.0f)
        .mount(root);
    ui::Element("load_img_01",
                [](engine::Object& parent, const std::string& name) -> engine::Object& {
                    auto& o = parent.add_child(name);
                    o.size = {320.0f, 64.0f};
                    auto& img = o.add<engine::Image>();
                    img.color = engine::render::WHITE;
                    img.corner_radius = 32.0f;
                    img.raycast_target = false;
                    auto& l = o.add_child("Label");
                    l.size = {300.0f, 56.0f};
                    auto st = theme::style(theme::body);
                    st.color = theme::ink;
                    l.add<engine::Text>("NOW LOADING", st);
                    return o;
                })
        .into(loader.load_img_01, "load_img_01")
        .at(340.0f, -370.0f)
        .mount(root);
    shell::add_scene_frame(scene);
}

}  // namespace Scene_Load
