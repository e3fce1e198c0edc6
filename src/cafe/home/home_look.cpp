/*
 * Supplies the pieces the home menus build their windows from: a canvas put on one sorting layer,
 * a plate, and a tab button marked by such a plate.
 */
#include "cafe/home/home_look.h"

#include "engine/widgets/canvas.h"
#include "ui/skins.h"

namespace cafe::home {

void raise_window(engine::Object& o, int order) {
    if (auto* c = o.get<engine::Canvas>()) {
        c->sorting_layer = "STATUS_WINDOW";
        c->order = order;
    }
}

ui::Element backing(float width, float height, theme::Color fill, float corner) {
    return ui::plate(width, height, fill, corner).with([](engine::Object& o) {
        if (auto* s = o.get<ui::PanelSkin>()) s->raycast_target = false;
    });
}

ui::Element tab_button(const std::string& text, const std::string& handler, std::function<void()> tap,
                       engine::Ref<engine::Object>& field) {
    return ui::button(text, theme::quiet, {.width = 240.0f})
        .on_tap(handler, std::move(tap))
        .with([](engine::Object& o) {
            // The screens find this child by its name "Tab_mark" to show which tab is chosen, so
            // the name must match theirs.
            backing(200.0f, 8.0f, theme::amber, 4.0f).named("Tab_mark").at(0.0f, -26.0f).mount(o);
        })
        .into(field, handler);
}

}  // namespace cafe::home
