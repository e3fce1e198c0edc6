/*
 * Shows a short-lived pop-up over a point on the field, either a number that counts up digit by
 * digit or a single picture word. One of the Set_ methods must be called first, and once only, to
 * place the object and create its hidden sprites. After that fixed_update() advances the shown
 * value per tick, while Calc_Damage_img() ages, draws and finally destroys the pop-up in frame
 * time. reach() predicts the space it will cover from the same flags and sizes the drawing uses,
 * so changes to the layout have to be made in both.
 */
#include "battle/ui/damage_pop.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "battle/ui/effect_player.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"

namespace battle_ui {

namespace {

constexpr float PI = 3.14159265f;

// Zero counts as one digit and the sign is ignored: 0 gives 1, -150 gives 3. The 64-bit type lets
// even the lowest 32-bit value be negated.
int digits_of(std::int64_t v) {
    int n = 1;
    for (v = v < 0 ? -v : v; v >= 10; v /= 10) ++n;
    return n;
}

}  // namespace

// Takes one tick's step toward the target's magnitude, in strides that shrink as the gap closes.
// Toward -150 the shown values run 0, 25, 74, 79: the first tick adds 2, then 22, then 1.
std::int32_t count_up(std::int32_t view, std::int32_t target) {
    const std::int64_t goal = std::llabs(std::int64_t{target});
    std::int64_t v = view;
    // Longer numbers climb faster: the factor is 2 for one digit, 4 for two and at most 10.
    const int k = std::min(2 * digits_of(v), 10);
    std::int64_t p10 = 10, ones = 1;
    // `ones` runs 1, 11, 111, so a stride turns several digits at once. Each test sees the strides
    // already added in this tick, and once less than 10 remains only the single step below is
    // left.
    for (int p = 1; p < DAMAGE_CAP_DIGIT; ++p, p10 *= 10, ones = ones * 10 + 1)
        if (p10 + v <= goal) v += ones * k;
    if (goal >= v + 1) v += 1;
    // The strides can jump past the target; the shown value never does.
    return static_cast<std::int32_t>(std::min(v, goal));
}

// Fills Damage_img_dat and sprites_ in parallel, so one index names the same child in both.
// Filling starts at 0, so a second call would replace the references and leave the earlier
// children attached.
void Damage_eff::make_sprites(int count, const char* name) {
    for (int i = 0; i < count; ++i) {
        auto& o = object().add_child(name);
        auto& sp = o.add<engine::SpriteRenderer>();
        sp.face_camera = true;
        sp.view = engine::world::View::Perspective;
        // Over the unit's bar and captions, under the screen's interface.
        sp.sorting.sorting_layer = "UI_UNIT";
        sp.sorting.order = 10;
        // No picture is set yet; the drawing code picks one and then shows the child.
        o.set_active(false);
        Damage_img_dat.at(static_cast<std::size_t>(i)) = engine::Ref<engine::Object>(&o);
        sprites_.at(static_cast<std::size_t>(i)) = engine::Ref<engine::SpriteRenderer>(&sp);
    }
}

void Damage_eff::Set_Damage_img(glm::vec3 at, std::int32_t value, float regist_rate, bool max_hp) {
    object().position = at;
    Damage_val = value;
    damage_view = 0;
    change_cnt = 0.0f;
    // The rate is a percentage with both bounds included: 150 is weak, 50 is resisted, 100 is
    // neither.
    Weak_flag = regist_rate >= 150.0f;
    Regist_flag = !Weak_flag && regist_rate <= 50.0f;
    Miss_flag = Critical_flag = No_Effect_flag = No_Damage_flag = false;
    Max_HP_flag = max_hp;
    make_sprites(DAMAGE_CAP_DIGIT, "Digit");
}

Damage_eff::Box Damage_eff::reach() const {
    const glm::vec3 s = object().scale, at = object().position;
    if (is_word()) {
        // The word at its largest, about where it stands over its point.
        const auto& pic = Critical_flag    ? Effect_battle::Damage_critical_img
                          : Miss_flag      ? Effect_battle::Damage_miss_img
                          : No_Effect_flag ? Effect_battle::Damage_no_effect_img
                                           : Effect_battle::Damage_no_damage_img;
        glm::vec2 half{1.5f, 0.5f};
        if (pic) half = 0.5f * pic->pixel_size() / engine::render::PIXELS_PER_UNIT;
        half *= Miss_flag ? 0.75f : 1.5f;
        const glm::vec2 mid{0.0f, Critical_flag ? CRITICAL_RISE : Miss_flag ? -1.5f : 0.0f};
        return {glm::vec2(at) + (mid - half) * glm::vec2(s), glm::vec2(at) + (mid + half) * glm::vec2(s)};
    }
    // Counts the digits of the final value, not of the one shown so far, so the box already has
    // room for the full number.
    const int n = digits_of(std::llabs(std::int64_t{Damage_val}));
    // Has to agree with draw_number(), where a positive value keeps the 0.75 size even when the
    // weak flag is set.
    const float base = Damage_val <= 0 && Weak_flag ? 1.0f : 0.75f;
    const auto& sheet = Max_HP_flag ? Effect_battle::NUM_img_01
                        : Weak_flag ? Effect_battle::NUM_img_02
                                    : Effect_battle::NUM_img_00;
    // A digit picture as the sheets are drawn (112 x 150 pixels) until a sheet is loaded.
    glm::vec2 digit{1.12f, 1.5f};
    if (sheet[0]) digit = sheet[0]->pixel_size() / engine::render::PIXELS_PER_UNIT;
    digit *= base;
    const glm::vec2 lo{settled_x(0, n) - 0.5f * digit.x, -0.5f * digit.y};
    // The top edge includes the hop, the highest point the digits reach while they spread.
    const glm::vec2 hi{settled_x(n - 1, n) + 0.5f * digit.x, 0.5f * digit.y + HOP_HEIGHT};
    return {glm::vec2(at) + lo * glm::vec2(s), glm::vec2(at) + hi * glm::vec2(s)};
}

void Damage_eff::Set_Word(glm::vec3 at, const char* name) {
    object().position = at;
    change_cnt = 0.0f;
    make_sprites(1, name);
    Moji_img_dat = Damage_img_dat[0];
}

void Damage_eff::Set_CRI_img(glm::vec3 at) {
    Critical_flag = true;
    Set_Word(at, "damage_CRITICAL");
}

void Damage_eff::Set_Miss_img(glm::vec3 at) {
    Miss_flag = true;
    Set_Word(at, "damage_MISS");
}

void Damage_eff::Set_No_Effect_img(glm::vec3 at) {
    No_Effect_flag = true;
    Set_Word(at, "damage_NO_EFFECT");
}

void Damage_eff::Set_No_Damage_img(glm::vec3 at) {
    No_Damage_flag = true;
    Set_Word(at, "damage_NO_DAMAGE");
}

void Damage_eff::fixed_update() {
    // Counting on the fixed tick makes the number climb at the same pace whatever the frame rate.
    if (!is_word()) damage_view = count_up(damage_view, Damage_val);
}

void Damage_eff::Calc_Damage_img() {
    const float dt = engine::time::delta();
    // damage_cnt measures the pop-up's whole life, change_cnt only its animation.
    damage_cnt += dt;
    if (damage_cnt >= damage_time) object().destroy();
    if (!is_word())
        draw_number();
    else
        draw_word();
    first_frame_ = false;
    // Advanced after drawing, so the first frame is drawn at time 0. It stops growing once it
    // reaches change_time_end.
    if (change_cnt < change_time_end) change_cnt += dt;
}

void Damage_eff::draw_number() {
    // After the animation the digits keep their last pose until the object is destroyed.
    if (change_cnt >= change_time_end) return;
    const std::int64_t mag = std::llabs(std::int64_t{damage_view});
    // Taken from the counting value, so digits appear as it grows: 74 uses two sprites, 102 three.
    // The sign is not drawn; a positive value is told by its green colour.
    const int n = digits_of(mag);
    const int b = n - 1;
    const auto& sheet = Max_HP_flag ? Effect_battle::NUM_img_01
                        : Weak_flag ? Effect_battle::NUM_img_02
                                    : Effect_battle::NUM_img_00;
    engine::render::Color colour = engine::render::WHITE;
    float base = 0.75f;
    if (Damage_val > 0)
        colour = {0, 1, 0, 1};
    else if (Weak_flag)
        base = 1.0f;
    else if (Regist_flag)
        colour = {0, 1, 1, 1};
    const float t = change_cnt, t1 = change_time_01, t2 = change_time_02, t3 = change_time_03;
    const std::string text = std::to_string(mag);
    for (int i = 0; i < DAMAGE_CAP_DIGIT; ++i) {
        auto& o = Damage_img_dat.at(static_cast<std::size_t>(i));
        auto& sp = sprites_.at(static_cast<std::size_t>(i));
        if (!o || !sp) continue;
        if (i >= n) {
            o->set_active(false);
            continue;
        }
        o->set_active(true);
        sp->picture = sheet.at(static_cast<std::size_t>(text.at(static_cast<std::size_t>(i)) - '0'));
        sp->color = colour;
        const float fi = static_cast<float>(i), fb = static_cast<float>(b);
        // The digits spread, hop and scale up to `base`. For three digits x goes from -0.5, 0, 0.5
        // to -0.75, 0.1, 0.95, which is exactly where the next stage holds them, so there is no
        // jump between the two.
        if (t < t1) {
            o->position = {(0.35f / t1 * t + 0.5f) * fi - (0.125f / t1 * t + 0.25f) * fb,
                           HOP_HEIGHT * std::sin(PI / t1 * t), 0.0f};
            o->scale = glm::vec3(0.5f + (base - 0.5f) / t1 * t);
        } else if (t < t1 + t2) {
            o->position = {-0.375f * fb + 0.85f * fi, 0.0f, 0.0f};
            o->scale = glm::vec3(base);
        } else if (t < t1 + t2 + t3) {
            o->position = {-0.25f * fb + 0.5f * fi, 0.0f, 0.0f};
            o->scale = glm::vec3(0.5f);
        }
    }
}

void Damage_eff::draw_word() {
    auto& o = Moji_img_dat;
    auto& sp = sprites_[0];
    if (!o || !sp) return;
    if (Miss_flag) {
        if (first_frame_) {
            sp->picture = Effect_battle::Damage_miss_img;
            o->set_active(true);
            o->position = {0.0f, -1.5f, 0.0f};
            o->scale = glm::vec3(0.75f);
        }
        // The cosine's period is a fifth of change_time_01, so the word swings five times between
        // 30 and -30 degrees before it stands upright.
        o->rotation.z =
            change_cnt < change_time_01 ? 30.0f * std::cos(change_cnt * PI / (change_time_01 / 10.0f)) : 0.0f;
        return;
    }
    if (first_frame_) {
        // No_Damage_flag is not tested: that picture is the fallback when neither other flag is
        // set.
        sp->picture = Critical_flag    ? Effect_battle::Damage_critical_img
                      : No_Effect_flag ? Effect_battle::Damage_no_effect_img
                                       : Effect_battle::Damage_no_damage_img;
        // The critical word comes with its number at the same point: it stands above the digits, not across them.
        o->position = Critical_flag ? glm::vec3(0.0f, CRITICAL_RISE, 0.0f) : glm::vec3(0.0f);
        o->scale = glm::vec3(1.0f);
        o->set_active(false);
    }
    // The word swells from scale 1 to nearly 3 in a tenth of a second (2 at 0.05), drops to 1.5
    // for one second and is then hidden.
    if (change_cnt < 0.1f) {
        o->set_active(true);
        o->scale = {1.0f + 20.0f * change_cnt, 1.0f + 20.0f * change_cnt, 1.0f};
    } else if (change_cnt < 1.1f) {
        o->set_active(true);
        o->scale = {1.5f, 1.5f, 1.0f};
    } else {
        o->set_active(false);
    }
}

}  // namespace battle_ui
