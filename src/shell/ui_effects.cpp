#include "shell/ui_effects.h"

#include <cmath>

#include "engine/scene/time.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"

void Text_Gradation::update() {
    auto* t = object().get<engine::Text>();
    if (!t) return;
    auto st = t->style();
    st.gradient = true;
    // The glyphs keep their own alpha.
    st.gradient_top = colorTop.with_alpha(1.0f);
    st.gradient_bottom = colorBottom.with_alpha(1.0f);
    if (!(st == t->style())) t->style(st);
}

void Text_Gradation::on_disable() {
    if (auto* t = object().get<engine::Text>()) t->style().gradient = false;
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

void UV_Scroll::update() {
    offset = offset_at(engine::time::game_time(), scrollSpeedX, scrollSpeedY);
}

float Font_common::bounded(float size, int max, int min) {
    if (size > static_cast<float>(max)) size = static_cast<float>(max);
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
