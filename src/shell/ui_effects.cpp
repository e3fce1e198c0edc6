/*
 * Gives small visual components their behaviour: each looks up the text, image or canvas on its
 * own object and writes its settings there. Flip_Image and UV_Scroll write on every update, so
 * changed fields take hold by themselves; Text_Gradation hooks into the text's mesh, while
 * Text_Layer and Font_common apply their values at awake. Without the widget they do nothing,
 * except that Text_Layer adds the canvas it needs.
 */
#include "shell/ui_effects.h"

#include <cmath>

#include "engine/scene/time.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"

void Text_Gradation::recolour(std::span<engine::platform::Vertex> quads, engine::render::Color top,
                              engine::render::Color bottom) {
    using engine::render::color_byte;
    const std::uint8_t tr = color_byte(top.r), tg = color_byte(top.g), tb = color_byte(top.b);
    const std::uint8_t br = color_byte(bottom.r), bg = color_byte(bottom.g), bb = color_byte(bottom.b);
    for (std::size_t i = 0; i < quads.size(); ++i) {
        auto& v = quads[i];
        const std::size_t corner = i % 6;
        const bool upper = corner == 0 || corner == 1 || corner == 5;
        v.r = upper ? tr : br;
        v.g = upper ? tg : bg;
        v.b = upper ? tb : bb;
    }
}

void Text_Gradation::hook() {
    auto* t = object().get<engine::Text>();
    if (!t || !enabled()) return;
    // The hook outlives nothing: it goes quiet once this component is gone.
    t->mesh_hook = [self = engine::Ref<Text_Gradation>(this)](std::span<engine::platform::Vertex> quads) {
        // The colours are read each time the hook runs, so a later change of either needs no new
        // hook.
        if (const auto* g = self.get()) recolour(quads, g->colorTop, g->colorBottom);
    };
}

void Text_Gradation::on_disable() {
    if (auto* t = object().get<engine::Text>()) t->mesh_hook = nullptr;
}

void Flip_Image::update() {
    if (auto* img = object().get<engine::Image>()) {
        img->flip_x = FlipX;
        img->flip_y = FlipY;
    }
}

void Text_Layer::apply() {
    auto* c = object().get<engine::Canvas>();
    if (!c) c = &object().add<engine::Canvas>();
    c->sorting_layer = LayerName;
    c->order = SortingOrder;
}

glm::vec2 UV_Scroll::offset_at(double t, float speed_x, float speed_y) {
    auto repeat = [](float v) { return v - 2.0f * std::floor(v / 2.0f); };
    const float tf = static_cast<float>(t);
    return {repeat(tf * speed_x) - 1.0f, repeat(tf * speed_y) - 1.0f};
}

void UV_Scroll::set_offset(glm::vec2 offset) {
    if (auto* img = object().get<engine::Image>()) img->texture_offset = offset;
}

void UV_Scroll::update() {
    set_offset(offset_at(engine::time::game_time(), scrollSpeedX, scrollSpeedY));
}

float Font_common::bounded(float size, int max, int min) {
    if (size > static_cast<float>(max)) size = static_cast<float>(max);
    // The lower bound is applied last, so it wins if min exceeds max.
    if (size < static_cast<float>(min)) size = static_cast<float>(min);
    return size;
}

void Font_common::awake() {
    // Every text already draws with the game's one font; only the size bounds are left to apply.
    if (auto* t = object().get<engine::Text>()) {
        auto& st = t->style();
        st.size = bounded(st.size, max_size, min_size);
        st.max_size = bounded(st.max_size, max_size, min_size);
    }
}
