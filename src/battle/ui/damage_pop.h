// One pop-up over a unit on the field: a number (damage or healing, counted up from 0 to its value) drawn from
// digit pictures, or a word picture (critical, miss, no effect, no damage). It lives two seconds of game time.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/scene/object.h"
#include "engine/widgets/graphic.h"
#include "engine/world/sprite_renderer.h"

namespace battle_ui {

// Digits of the damage cap 9,999,999.
inline constexpr int DAMAGE_CAP_DIGIT = 7;
// How far above its hit point the critical word stands, clear of the number popping up at that point.
inline constexpr float CRITICAL_RISE = 1.25f;
// How high a number hops over its point as it pops up.
inline constexpr float HOP_HEIGHT = 0.75f;

// One step of the count-up: big strides while far from the target, then steps of 1; never past the target.
std::int32_t count_up(std::int32_t view, std::int32_t target);

class Damage_eff : public engine::Component {
public:
    std::int32_t Damage_val = 0;
    std::int32_t damage_view = 0;
    float change_time_01 = 0.5f, change_time_02 = 0.5f, change_time_03 = 0.5f, change_time_end = 2.0f;
    float change_cnt = 0.0f;
    float damage_time = 2.0f, damage_cnt = 0.0f;
    bool Regist_flag = false, Weak_flag = false, Max_HP_flag = false;
    // Which word the pop-up shows; all off for a number.
    bool Miss_flag = false, Critical_flag = false, No_Effect_flag = false, No_Damage_flag = false;

    void Set_Damage_img(glm::vec3 at, std::int32_t value, float regist_rate, bool max_hp);
    void Set_CRI_img(glm::vec3 at);
    void Set_Miss_img(glm::vec3 at);
    void Set_No_Effect_img(glm::vec3 at);
    void Set_No_Damage_img(glm::vec3 at);
    bool is_word() const { return Miss_flag || Critical_flag || No_Effect_flag || No_Damage_flag; }

    // The unit the number stands over (-1 for a word), and how far it was raised over its point to stand clear of
    // another unit's number.
    std::int32_t unit_index = -1;
    float lift = 0.0f;
    // The box a number fills at its widest, its hop included, in its parent's units: its settled row at the base
    // size, from the first digit's left edge to the last one's right edge. A word's at its largest.
    struct Box {
        glm::vec2 lo{0.0f}, hi{0.0f};
    };
    Box reach() const;
    // Still hopping or spread out (before it snaps back to its small row).
    bool wide() const { return !is_word() && change_cnt < change_time_01 + change_time_02; }

    void fixed_update() override;
    void update() override { Calc_Damage_img(); }
    // Ages the pop-up and draws it, once per drawn frame.
    void Calc_Damage_img();

    // The local x of digit i of n in the settled row (phase 2).
    static float settled_x(int i, int n) { return -0.375f * static_cast<float>(n - 1) + 0.85f * static_cast<float>(i); }

private:
    void Set_Word(glm::vec3 at, const char* name);
    void make_sprites(int count, const char* name);
    void draw_number();
    void draw_word();
    // The digit objects of a number, and the word object of a word.
    std::array<engine::Ref<engine::Object>, DAMAGE_CAP_DIGIT> Damage_img_dat{};
    std::array<engine::Ref<engine::SpriteRenderer>, DAMAGE_CAP_DIGIT> sprites_{};
    engine::Ref<engine::Object> Moji_img_dat;
    bool first_frame_ = true;
};

}  // namespace battle_ui
