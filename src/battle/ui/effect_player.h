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
    glm::vec3 base_point{0.0f}, target_point{0.0f};
    bool grid_flag = false;
    glm::ivec2 base_cell{0}, target_cell{0};
    bool reverse = false;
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

class EffectPlayer {
public:
    VIRELLE_CLASS_ENUM(FLASH_KND, std::int32_t, None = -1, NORMAL = 0, FADE_OUT = 1, FADE_IN = 2)

    // The asset of a path (without ".asset"), null when it is not loaded; set by the scene.
    std::function<engine::animation::EffectAssetPtr(const std::string& path)> asset_of;

    EffectPlayer(engine::Object& root, EffectStage& stage);

    void enter_point(Effect_dat::EFFECT_KND knd, float yaw, glm::vec3 base, glm::vec3 target, bool reverse);
    void enter_cells(Effect_dat::EFFECT_KND knd, float yaw, glm::ivec2 base, glm::ivec2 target, bool reverse);
    void enter_unit(Effect_dat::EFFECT_KND knd, const Unit& unit);
    void delete_all();
    // One battle tick: effects, then the flash, then the cut-in.
    void tick();

    // The flash: its colour now and whether it shows.
    void set_flash(FLASH_KND knd, glm::vec4 colour, std::int32_t time, std::int32_t time2);
    bool flash_shown() const { return flash_.shown; }
    glm::vec4 flash_colour() const { return flash_.colour; }

    // The bomb cut-in: the name shows with its alpha from tick 70 to 119.
    void enter_bomb(const std::string& name);
    bool bomb_running() const { return bomb_.running; }
    bool bomb_name_shown() const { return bomb_.name_shown; }
    float bomb_name_alpha() const { return bomb_.alpha; }
    const std::string& bomb_name() const { return bomb_.name; }
    std::int32_t bomb_count() const { return bomb_.cnt; }

    std::size_t running() const { return list_.size(); }
    const std::string& name_of(std::size_t i) const;

private:
    struct Record {
        EffectRun run;
        const Unit* unit = nullptr;
        engine::Ref<engine::Object> base_obj;
        engine::Ref<engine::Object> eff_obj;
        engine::Ref<engine::animation::Effect> emitter;
        std::string name;
    };
    void advance(Record& r);

    engine::Object& root_;
    EffectStage& stage_;
    std::vector<std::shared_ptr<Record>> list_;
    struct Flash {
        bool running = false, shown = false;
        FLASH_KND knd = FLASH_KND::None;
        std::int32_t cnt = 0, time = 0, time2 = 0;
        glm::vec4 start{0.0f}, colour{0.0f};
    } flash_;
    struct Bomb {
        bool running = false, name_shown = false;
        std::int32_t cnt = 0;
        float alpha = 0.0f;
        std::string name;
    } bomb_;
};

}  // namespace battle_ui
