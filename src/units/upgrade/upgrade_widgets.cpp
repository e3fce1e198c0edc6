#include "units/upgrade/upgrade_widgets.h"

#include <algorithm>

#include "catalog/units/unit_assets.h"
#include "catalog/units/worker_catalog.h"
#include "engine/scene/time.h"
#include "shell/load_asset.h"
#include "ui/skins.h"
#include "units/upgrade/upgrade_effects.h"

namespace upgrade {

void show(const engine::Ref<engine::Object>& o, bool value) {
    if (o) o->set_active(value);
}

void set_text(const engine::Ref<engine::Text>& t, std::string value) {
    if (t) t->text(std::move(value));
}

void set_colour(const engine::Ref<engine::Text>& t, theme::Color colour) {
    if (t) t->style().color = colour;
}

void set_look(const engine::Ref<engine::Object>& button, const theme::ButtonLook& look) {
    if (!button) return;
    auto* skin = button->get<ui::ButtonSkin>();
    if (!skin) skin = button->get_in_children<ui::ButtonSkin>(true);
    if (skin) skin->look = look;
}

engine::Ref<engine::Text> caption_of(engine::Object& o) {
    auto* t = o.get<engine::Text>();
    if (!t) t = o.get_in_children<engine::Text>(true);
    return engine::Ref<engine::Text>(t);
}

engine::PictureRef worker_stand_picture(CHAR_DATA_cafe::WORKER_KND knd) {
    return cached_picture(CHAR_DATA_cafe::worker_stand_path(knd));
}

engine::PictureRef cached_picture(const std::string& address) {
    auto it = Load_Asset::Address_Sprite.find(address);
    if (it == Load_Asset::Address_Sprite.end() || !it->second || !it->second->picture) return Load_Asset::None_img;
    return it->second->picture;
}

void place_worker_picture(engine::Image& img, CHAR_DATA_cafe::WORKER_KND knd, float factor, glm::vec2 offset) {
    img.picture = worker_stand_picture(knd);
    img.set_native_size();
    auto w = CHAR_DATA_cafe::Out_Worker_base_dat(knd);
    const float scale = (w ? w->Icon_scale : 1.0f) * factor;
    const glm::vec2 xy = (w ? w->Icon_xy : glm::vec2(0.0f)) * scale + offset;
    img.object().scale = {scale, scale, 1.0f};
    img.object().position = {xy.x, xy.y, 0.0f};
}

void Burst::play(float speed) {
    running_ = true;
    t_ = 0.0f;
    speed_ = speed;
    if (effect) {
        effect->speed(speed);
        effect->play();
        return;
    }
    if (auto* img = object().get<engine::Image>()) img->visible = true;
}

void Burst::stop() {
    running_ = false;
    if (effect) effect->stop();
}

void Burst::update() {
    auto* img = object().get<engine::Image>();
    if (!running_) {
        if (img) img->visible = false;
        return;
    }
    t_ += engine::time::delta() * speed_;
    const float u = std::min(t_ / length, 1.0f);
    const float s = effect ? 1.0f : 1.0f + (grow - 1.0f) * u;
    object().scale = {s, s, 1.0f};
    if (img && effect) {
        img->visible = false;
    } else if (img) {
        img->color = colour;
        img->color.a = colour.a * (1.0f - u);
        img->outline.a = 1.0f - u;
    }
    if (u >= 1.0f) running_ = false;
}

engine::Object& add_burst(engine::Object& parent, const std::string& name, float size, theme::Color colour,
                          engine::Ref<Burst>& field) {
    auto& o = parent.add_child(name);
    o.size = {size, size};
    auto& img = o.add<engine::Image>();
    img.corner_radius = size * 0.5f;
    img.color = theme::Color{colour.r, colour.g, colour.b, 0.0f};
    img.outline_width = 6.0f;
    img.outline = theme::text;
    img.raycast_target = false;
    img.visible = false;
    auto& b = o.add<Burst>();
    b.colour = theme::Color{colour.r, colour.g, colour.b, 0.35f};
    field = engine::Ref<Burst>(&b);
    return o;
}

engine::Object& add_burst(engine::Object& parent, const std::string& name, float size, theme::Color colour,
                          engine::Ref<Burst>& field, Menu_art::MENU_EFF knd) {
    auto& o = add_burst(parent, name, size, colour, field);
    // The effect sits on a child of its own scale; the burst object keeps scale 1 while it plays.
    if (field) field->effect = add_menu_effect(o, "Eff", knd, glm::vec3(0.0f), effect_unit_px(knd, size));
    return o;
}

}  // namespace upgrade
