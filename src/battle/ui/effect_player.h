// The battle's effect player: the running particle effects on the field, each advanced once per battle tick and
// ended at its catalogue end time; the full-screen flash; the bomb cut-in. Every kind of effect also has its own
// schedule of placements, emitter inputs, camera moves and sounds by tick (effect_choreography.cpp). The battle
// never waits for an effect.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "base/enum.h"
#include "battle/ui/damage_pop.h"
#include "catalog/spells/effect_catalog.h"
#include "engine/animation/particles_effect.h"
#include "engine/scene/object.h"

class Unit;

namespace battle_ui {

// What a kind's schedule may do on a tick. The player implements it over the scene; tests record it.
class EffectStage {
public:
    virtual ~EffectStage() = default;
    // Sound kinds by member name of the sound service; volume -1 is the kind's own.
    virtual void sound(const std::string& se_knd, float volume, float pitch) = 0;
    // Camera: on a (fractional) cell framed by n cells, shifted by a world offset; on a point framed by n cells;
    // on a point with a range; the whole stage.
    virtual void cam_cell(glm::vec2 cell, float seconds, std::int32_t cells, glm::vec3 offset) = 0;
    virtual void cam_point(glm::vec3 point, float seconds, std::int32_t cells) = 0;
    virtual void cam_at_range(glm::vec3 point, float seconds, float range) = 0;
    virtual void cam_stage() = 0;
    // Uniform draw in [lo, hi] for pitches.
    virtual float random(float lo, float hi) = 0;
    virtual glm::vec3 cell_point(glm::vec2 cell) const = 0;
};

// One running effect as its schedule sees it.
struct EffectRun {
    Effect_dat::EFFECT_KND knd = Effect_dat::EFFECT_KND::None;
    std::int32_t cnt = 0;
    glm::vec3 Base_XYZ{0.0f}, Target_XYZ{0.0f};
    bool Grid_flag = false;
    glm::ivec2 Base_Grid{0}, Target_Grid{0};
    bool reverse_flag = false;
    // The acting unit as read on this tick (unit form only).
    bool has_unit = false;
    glm::ivec2 A{0}, T{0};
    bool enemy = false;
    glm::vec3 attack_point{0.0f};  // the unit's attack anchor in the world
    glm::vec3 off{0.0f};           // the anchor over the image scale and the kind's scale

    // What the schedule sets on the effect's object and its emitter (applied by the player after the call).
    std::optional<glm::vec3> object_world, object_local, object_raise, emitter_world, emitter_local, aim;
    std::optional<glm::vec3> inputs;
    std::optional<float> input0, input3, yaw;
    glm::vec3 emitter_pos{0.0f};  // the emitter's local position, kept between ticks (the lobbed arc moves it)
};

// Runs the schedule of the record's kind for its current tick.
void choreograph(EffectRun& run, EffectStage& stage);

class Effect_battle {
public:
    VIRELLE_CLASS_ENUM(FLASH_KND, std::int32_t, None = -1, NORMAL = 0, FADE_OUT = 1, FADE_IN = 2)

    // A unit's attack point: its position plus its master attack anchor over its image scale, mirrored for enemies.
    static glm::vec3 Get_EFF_base_XYZ(const Unit& unit);
    // The horizontal distance between two points, and the heading from the first to the second in degrees.
    static float Get_Target_Distance(glm::vec3 a, glm::vec3 b);
    static float Get_Target_Angle(glm::vec3 a, glm::vec3 b);

    // The asset of a path (without ".asset"), null when it is not loaded; set by the scene.
    std::function<engine::animation::EffectAssetPtr(const std::string& path)> asset_of;

    // Effects are made under the effect root that the scene hands in.
    Effect_battle(engine::Object& Eff_BASIS_SERI, EffectStage& stage);

    void Enter_Eff(Effect_dat::EFFECT_KND knd, float yaw, glm::vec3 base, glm::vec3 target, bool reverse);
    void Enter_Eff(Effect_dat::EFFECT_KND knd, float yaw, glm::ivec2 base, glm::ivec2 target, bool reverse);
    void Enter_Eff(Effect_dat::EFFECT_KND knd, const Unit& unit);
    void Delete_ALL_Eff();
    // One battle tick: effects, then the flash, then the cut-in.
    void tick();

    // The flash: its colour now and whether it shows.
    void Set_Flash(FLASH_KND knd, glm::vec4 colour, std::int32_t time, std::int32_t time2);
    bool flash_shown() const { return flash_.shown; }
    glm::vec4 flash_colour() const { return flash_.colour; }

    // The bomb cut-in: the name shows with its alpha from tick 70 to 119.
    void Enter_Bom_Eff(const std::string& name);
    bool bomb_running() const { return Bom_eff_flag; }
    bool bomb_name_shown() const { return bom_name_shown_; }
    float bomb_name_alpha() const { return bom_name_alpha_; }
    const std::string& bomb_name() const { return bom_name_; }

    // Pop-ups over a unit, under the scene's pop-up parent with the pictures they share (set by the scene). A number
    // keeps clear of the numbers over other units (the unit index tells them apart); a word given at its number's
    // point goes with it.
    engine::Ref<engine::Object> damage_root;
    Damage_eff* Set_Damage_EFF(std::int32_t value, glm::vec3 pos, std::int32_t unit_index, float rate, bool max_flag);
    Damage_eff* Set_CRI_EFF(glm::vec3 pos, std::int32_t unit_index);
    Damage_eff* Set_Miss_EFF(glm::vec3 pos, std::int32_t unit_index);
    Damage_eff* Set_NO_EFFECT_EFF(glm::vec3 pos, std::int32_t unit_index);
    Damage_eff* Set_NO_DAMAGE_EFF(glm::vec3 pos, std::int32_t unit_index);
    // Every pop-up still showing, numbers and words.
    std::vector<Damage_eff*> live_pops() const;

    // The pop-ups' pictures, loaded at scene start: three digit sheets (normal, maximum-HP hits, weak-point hits),
    // indexed by the digit, and the four words.
    static inline std::array<engine::PictureRef, 10> NUM_img_00{}, NUM_img_01{}, NUM_img_02{};
    static inline engine::PictureRef Damage_miss_img, Damage_critical_img, Damage_no_effect_img, Damage_no_damage_img;

    std::size_t running() const { return Eff_dat.size(); }
    const std::string& name_of(std::size_t i) const;

private:
    // One running effect: its schedule's state, its acting unit (unit form) and its objects.
    struct EFFECT_dat {
        EffectRun run;
        const Unit* A_unit = nullptr;
        engine::Ref<engine::Object> base_obj;
        engine::Ref<engine::Object> eff_obj;
        engine::Ref<engine::animation::Effect> emitter;
        std::string name;
    };
    void advance(EFFECT_dat& r);
    // Advances every running effect by one tick.
    void Calc_Eff();
    void Updat_Flash();
    void Calc_Bom_Eff();
    Damage_eff* add_pop();
    std::vector<Damage_eff*> live_numbers() const;
    void stand_clear(Damage_eff& pop);
    void follow_number(Damage_eff& word);

    engine::Object& Eff_BASIS;
    EffectStage& stage_;
    std::vector<std::shared_ptr<EFFECT_dat>> Eff_dat;
    struct FLASH_dat_t {
        bool flag = false, shown = false;
        FLASH_KND flash_knd = FLASH_KND::None;
        std::int32_t cnt = 0, time = 0, time2 = 0;
        glm::vec4 start_col{0.0f}, colour{0.0f};
    } flash_;
    bool Bom_eff_flag = false, bom_name_shown_ = false;
    std::int32_t Bom_eff_cnt = 0;
    float bom_name_alpha_ = 0.0f;
    std::string bom_name_;
};

}  // namespace battle_ui
