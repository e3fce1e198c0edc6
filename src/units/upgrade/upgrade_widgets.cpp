/*
 * Drawing helpers for the upgrade screens, together with two small state holders that are stepped
 * from outside. In Disc_Hold a push sets one flag and zeroes the counter; Step then moves the
 * caller's own amounts within the bounds from disc_limits until Reset_DISC_Button clears the
 * flags. Burst is started by play, advanced by update and ends by itself, and add_burst builds its
 * plate and fills the caller's reference to it.
 */
#include "units/upgrade/upgrade_widgets.h"

#include <algorithm>

#include "catalog/units/unit_assets.h"
#include "catalog/units/worker_catalog.h"
#include "engine/scene/time.h"
#include "shell/load_asset.h"
#include "shell/se_control.h"
#include "ui/skins.h"
#include "units/upgrade/upgrade_effects.h"
#include "units/upgrade/upgrade_rules.h"

namespace upgrade {

void set_colour(const engine::Ref<engine::Text>& t, theme::Color colour) {
    if (t) t->style().color = colour;
}

// A skin on the button itself wins over one on a child; with neither, nothing changes.
void set_look(const engine::Ref<engine::Object>& button, const theme::ButtonLook& look) {
    if (!button) return;
    auto* skin = button->get<ui::ButtonSkin>();
    if (!skin) skin = button->get_in_children<ui::ButtonSkin>(true);
    if (skin) skin->look = look;
}

// The reference is empty when no text is found, so callers test it before use.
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
    // No entry, an empty entry and an entry without a picture all give the placeholder. The lookup
    // uses find, so a miss adds nothing to the shared cache.
    if (it == Load_Asset::Address_Sprite.end() || !it->second || !it->second->picture) return Load_Asset::None_img;
    return it->second->picture;
}

void place_worker_picture(engine::Image& img, CHAR_DATA_cafe::WORKER_KND knd, float factor, glm::vec2 offset) {
    img.picture = worker_stand_picture(knd);
    img.set_native_size();
    auto w = CHAR_DATA_cafe::Out_Worker_base_dat(knd);
    // Without a base record the scale is `factor` alone and the picture sits at `offset`. With
    // Icon_scale 0.8, factor 0.5 and Icon_xy (100, -50), the scale is 0.4 and the place (40, -20)
    // plus `offset`, which is not scaled.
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

// The plate disappears only at the next update, which sees running_ false.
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
    // Capped at 1 so a long frame cannot overshoot the final scale or push the alpha below zero.
    // Halfway, a plate with grow 1.8 has scale 1.4, and a fill alpha of 0.35 has dropped to 0.175.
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

// Resetting first leaves one flag set and the counter at 0, so changing buttons restarts the slow
// ramp.
void Disc_Hold::Push_Unit_Disc(bool plus_flag) {
    Reset_DISC_Button();
    (plus_flag ? UNIT_DISC_push_plus_flag : UNIT_DISC_push_minus_flag) = true;
}

void Disc_Hold::Push_Rank_Disc(bool plus_flag) {
    Reset_DISC_Button();
    (plus_flag ? RANK_DISC_push_plus_flag : RANK_DISC_push_minus_flag) = true;
}

void Disc_Hold::Reset_DISC_Button() {
    UNIT_DISC_push_plus_flag = UNIT_DISC_push_minus_flag = false;
    RANK_DISC_push_plus_flag = RANK_DISC_push_minus_flag = false;
    DISC_push_cnt = 0;
}

bool Disc_Hold::held() const {
    return UNIT_DISC_push_plus_flag || UNIT_DISC_push_minus_flag || RANK_DISC_push_plus_flag ||
           RANK_DISC_push_minus_flag;
}

bool Disc_Hold::Step(int need, int& use_unit, int& use_rank, int unit_have, int rank_have) {
    if (!held()) return false;
    // Each stock's limit depends on what the other uses, so both are worked out afresh every step.
    const auto lim = disc_limits(need, use_unit, use_rank, unit_have, rank_have);
    const int c = DISC_push_cnt;
    const int step = disc_step(c);
    const int before = use_unit + use_rank;
    // The clamp cuts the last step short: 95 plus 10 under a limit of 97 gives 97, and 4 minus 10
    // gives 0.
    if (UNIT_DISC_push_plus_flag || UNIT_DISC_push_minus_flag)
        use_unit = std::clamp(use_unit + (UNIT_DISC_push_plus_flag ? step : -step), 0, lim.unit_limit);
    else
        use_rank = std::clamp(use_rank + (RANK_DISC_push_plus_flag ? step : -step), 0, lim.rank_limit);
    // A tick on the press and then every few steps, rising or falling with the amount.
    if (c == 0 || (c >= 30 && ((c < 90 && c % 4 == 0) || (c >= 90 && c % 2 == 0)))) {
        // Totals are compared, not flags, so a hold stuck at its limit is silent. Ticks can fall
        // on counts 0, 32, 36 up to 88, then 90, 92 and on.
        const int after = use_unit + use_rank;
        if (after < before) SE_control::Start_SE(SE_control::SE_KND::BUTTON_02);
        if (after > before) SE_control::Start_SE(SE_control::SE_KND::BUTTON_03);
    }
    ++DISC_push_cnt;
    return true;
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
    // Alpha at the start of play, from which update fades; the alpha of the passed colour is
    // ignored.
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
