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

// The pictures every pop-up shares, loaded once per battle scene.
struct PopPictures {
    std::array<std::array<engine::PictureRef, 10>, 3> num{};  // normal, maximum-HP hits, weak-point hits
    engine::PictureRef critical, miss, no_effect, no_damage;
};

// One step of the count-up: big strides while far from the target, then steps of 1; never past the target.
std::int32_t count_up(std::int32_t view, std::int32_t target);

class DamagePop : public engine::Component {
public:
    enum class Word { None, Critical, Miss, NoEffect, NoDamage };

    std::int32_t Damage_val = 0;
    std::int32_t damage_view = 0;
    float change_time_01 = 0.5f, change_time_02 = 0.5f, change_time_03 = 0.5f, change_time_end = 2.0f;
    float change_cnt = 0.0f;
    float damage_time = 2.0f, damage_cnt = 0.0f;
    bool Regist_flag = false, Weak_flag = false, Max_HP_flag = false;
    Word word = Word::None;

    std::shared_ptr<const PopPictures> pictures;

    void Set_Damage_img(glm::vec3 at, std::int32_t value, float regist_rate, bool max_hp);
    void Set_Word(glm::vec3 at, Word w);

    void fixed_update() override;
    void update() override;

    // The local x of digit i of n in the settled row (phase 2).
    static float settled_x(int i, int n) { return -0.375f * static_cast<float>(n - 1) + 0.85f * static_cast<float>(i); }

private:
    void make_sprites(int count);
    void draw_number();
    void draw_word();
    std::array<engine::Ref<engine::Object>, DAMAGE_CAP_DIGIT> digits_{};
    std::array<engine::Ref<engine::SpriteRenderer>, DAMAGE_CAP_DIGIT> sprites_{};
    bool first_frame_ = true;
};

}  // namespace battle_ui
