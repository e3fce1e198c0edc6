// A particle effect on an object. Particles live in the object's own space (they move with it) in units: inside
// a canvas the object's scale maps them to canvas pixels; outside, its world transform maps them to world units,
// seen through the scene's flat camera or its perspective one (as `view` chooses), as quads facing the viewer.
//
// Inputs (what the effect's player hands in): 0, 1 and 2 are x, y and z of a vector from the effect's origin
// towards its target, in the effect's units; when it is not zero, emitters turn their +x towards it and a line
// emitter spans it. Input 3 is the power: particle speeds are multiplied by 1 + power. A target point (in the
// parent's space of the object, world space for a top-level one) does the same as the vector, measured from the
// object's position at each emission.
//
// Chance: each play draws one seed from the game's random source, so runs repeat from the game's seed and the
// particles take nothing more from it.
//
//     auto& fx = object.add<animation::Effect>(asset);
//     fx.input(0, 2.5f);
//     fx.play();
#pragma once
#include <glm/glm.hpp>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/random.h"
#include "engine/animation/particles_asset.h"
#include "engine/scene/object.h"
#include "engine/world/world_view.h"

namespace engine::animation {

class Effect : public Cloneable<Effect> {
public:
    Effect() = default;
    explicit Effect(EffectAssetPtr asset);
    Effect(const Effect& o);

    const EffectAssetPtr& asset() const { return asset_; }
    // Stops and clears; play again to start the new one.
    void asset(EffectAssetPtr value);

    // Starts from the beginning (also while running).
    void play();
    // Ends emission; with `clear` also removes the particles at once.
    void stop(bool clear = false);
    // Emitting or with particles left.
    bool alive() const { return running_ || !particles_.empty(); }
    bool running() const { return running_; }
    float time() const { return time_; }
    std::size_t particle_count() const { return particles_.size(); }

    float speed() const { return speed_; }
    void speed(float value) { speed_ = value; }
    // Multiplies sizes, speeds, shapes and gravity. The asset's own `scale` is what its player gives the object
    // (the catalogue's size); the object's scale applies through its transform.
    float scale() const { return scale_; }
    void scale(float value) { scale_ = value; }

    float input(int index) const;
    void input(int index, float value);  // indexes outside 0..3 are ignored
    void target(glm::vec3 point) { target_ = point; }

    // When the effect ends (seconds after play); the asset's lifetime unless set. At the end everything stops
    // and the particles go.
    float end_time() const;
    void end_time(std::optional<float> seconds) { end_time_ = seconds; }
    // Destroys the object once the effect has ended.
    bool destroy_when_done = false;
    // Outside a canvas: the camera it is seen through (the flat one when the scene has it, unless asked).
    world::View view = world::View::Auto;
    // Plays as soon as the object first becomes active.
    bool play_on_start = false;

    void world_position(glm::vec3 p) { object().set_world_position(p); }

    const std::string& sorting_layer() const { return sorting_layer_; }
    void sorting_layer(std::string value);
    std::int32_t sorting_order() const { return sorting_order_; }
    void sorting_order(std::int32_t value);

    // Advances by `seconds` times the speed (the frame step calls it with the scaled frame time).
    void advance(float seconds);
    void start() override;
    void update() override;
    void draw(DrawContext& ctx) override;

    struct Particle {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        float age = 0.0f;
        float lifetime = 1.0f;
        std::uint16_t emitter = 0;
    };
    const std::vector<Particle>& particles() const { return particles_; }

private:
    void emit(std::size_t emitter, int count);
    glm::vec3 aim() const;

    float uniform(float lo, float hi);

    EffectAssetPtr asset_;
    bool running_ = false;
    bool played_ = false;
    float time_ = 0.0f;
    float speed_ = 1.0f;
    float scale_ = 1.0f;
    std::array<float, 4> inputs_{};
    std::optional<glm::vec3> target_;
    std::optional<float> end_time_;
    std::string sorting_layer_;
    bool sorting_layer_set_ = false;
    std::int32_t sorting_order_ = 0;
    bool sorting_order_set_ = false;
    std::vector<Particle> particles_;
    std::vector<float> rate_carry_;  // fractional particles owed per emitter
    std::vector<std::size_t> next_burst_;
    base::SeededRandom random_{0};
};

}  // namespace engine::animation
