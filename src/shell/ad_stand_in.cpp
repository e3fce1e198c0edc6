/*
 * Draws the advertising service's state as a video window and a banner. awake builds both hidden;
 * update then advances the service each frame and copies its state into the widgets. The widgets
 * hold no state of their own, and the skip button only passes the request to the service.
 */
#include "shell/ad_stand_in.h"

#include <cmath>

#include "base/text_format.h"
#include "engine/scene/time.h"
#include "engine/widgets/canvas.h"
#include "ui/build.h"

namespace shell {

// Made on the first call; the listeners and this component must share the one instance for an
// outcome to reach its screen.
backend::Ads& ad_service() {
    static backend::Ads ads;
    return ads;
}

void AdStandIn::awake() {
    auto& root = object();
    root.size = {1600, 900};
    root.add<engine::Canvas>("UI_FRONT", 30000);

    ui::modal(
        {.title = "広告（テスト用の代わり）", .width = 1000},
        ui::column(
            {.gap = 24}, ui::plate(880, 400, theme::well).named("Screen").with([](engine::Object& screen) {
                ui::column({.gap = 16}, ui::label(theme::title, "ここに動画広告が流れます"),
                           ui::label(theme::small, "本物の広告ではありません。見終わるとごほうびが届きます。",
                                     {.width = 800, .height = 40}))
                    .mount(screen);
            }),
            ui::group(880, 24, ui::plate(880, 24, theme::ink, 12),
                      ui::plate(880, 24, theme::jade, 12).into(Progress_bar, "Progress_bar")),
            ui::row(
                {.gap = 32}, ui::label(theme::body, "残り 5 秒").into(Remain_text, "Remain_text"),
                ui::button("スキップ", theme::quiet, {.width = 220}).on_tap("Click_Skip", [this] { Click_Skip(); }))))
        .with([](engine::Object& o) {
            // A video advertisement covers the whole app, its banner too.
            if (auto* c = o.get<engine::Canvas>()) c->order = 30001;
        })
        .into(Video_window, "Video_window")
        .hidden()
        .mount(root);

    ui::panel({.width = 640, .height = 96, .fill = theme::well, .padding = 12, .blocks = true},
              ui::label(theme::small, "広告バナー（テスト用の代わり）", {.width = 600, .height = 60}))
        .into(Banner, "Ad_banner")
        .hidden()
        .mount(root);
}

void AdStandIn::Click_Skip() {
    // The window is not closed here; update hides it once showing() turns false.
    ad_service().skip();
}

void AdStandIn::update() {
    auto& ads = ad_service();
    // Advanced before the widgets are set, so they show this frame's state. Unscaled time keeps
    // the video running while game time is slowed or stopped.
    ads.update(engine::time::unscaled_delta());
    if (engine::Object* w = Video_window.get()) {
        w->set_active(ads.showing());
        if (ads.showing()) {
            // A video of no length counts as fully played, which avoids dividing by zero.
            const float t = ads.length() > 0 ? ads.elapsed() / ads.length() : 1.0f;
            if (engine::Object* bar = Progress_bar.get()) {
                // The bar grows from its left end.
                bar->scale.x = t < 0 ? 0 : t > 1 ? 1 : t;
                // Scaling works about the centre of the 880-wide bar, so it is moved left by half
                // the missing width. At a quarter played it is 220 wide and centred at -330, which
                // keeps its left end at -440.
                bar->position.x = -440.0f * (1.0f - bar->scale.x);
            }
            if (auto* txt = Remain_text.get()) {
                // Rounded up, so 0.8 seconds left still reads 1; the text never goes below 0.
                const int left = static_cast<int>(std::ceil(ads.length() - ads.elapsed()));
                txt->text(base::cformat("残り {0} 秒", left < 0 ? 0 : left));
            }
        }
    }
    if (engine::Object* b = Banner.get()) {
        b->set_active(ads.banner_visible());
        // "top" placements sit at the top centre, the others at the bottom left.
        const bool top = ads.banner_placement().find("top") != std::string::npos;
        b->position = top ? glm::vec3(0, 390, 0) : glm::vec3(-470, -390, 0);
    }
}

}  // namespace shell
