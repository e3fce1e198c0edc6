/*
 * Hooks a press button to its engine::Button and scales it while held. start() notes the resting
 * scale and wires the events; a press only raises push_flag, update() then does the shrinking, and
 * release puts the resting scale back.
 */
#include "units/button_common.h"

#include "engine/scene/time.h"
#include "engine/widgets/button.h"
#include "engine/widgets/graphic.h"

// The flag goes up only once a Button is found, and keeps a second call from adding Click() twice.
void Button_common::hook() {
    if (hooked_) return;
    auto* b = object().get<engine::Button>();
    if (!b) return;
    hooked_ = true;
    b->on_down = [this] { Push_Down(); };
    b->on_up = [this] { Push_Up(); };
    b->add_listener([this] { Click(); });
}

void Button_common::start() {
    Base_Scale = object().scale;
    hook();
}

void Button_common::Push_Down() {
    push_flag = true;
}

void Button_common::Push_Up() {
    push_flag = false;
    push_cnt = 0.0f;
    if (Zoom_flag) object().scale = Base_Scale;
}

void Button_common::Click() {
    // A callback may add another; walk by index so that it runs from the next tap on.
    const std::size_t n = Click_Calc_list.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Click_Calc_list[i]) Click_Calc_list[i]();
}

void Button_common::update() {
    if (!push_flag) return;
    // Real time: the shrink does not slow with the game.
    push_cnt += engine::time::unscaled_delta();
    if (!Zoom_flag) return;
    // Halfway through 0.05 s: -0.1 / 0.05 * 0.025 + 1 = 0.95. A Zoom_time of 0 skips the division.
    const float f = push_cnt < Zoom_time ? (Zoom_Scale - 1.0f) / Zoom_time * push_cnt + 1.0f : Zoom_Scale;
    object().scale = Base_Scale * f;
}

namespace units {

void tint_button(engine::Object& o, engine::render::Color c) {
    auto shade = [c](float f) { return engine::render::Color{c.r * f, c.g * f, c.b * f, c.a}; };
    if (auto* b = o.get<engine::Button>()) {
        b->normal = c;
        b->hovered = shade(0.92f);
        b->pressed = shade(0.78f);
    }
    if (auto* g = o.get<engine::Graphic>()) g->tint = c;
}

}  // namespace units
