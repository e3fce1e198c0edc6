// Particle effects as baked (see art/FORMATS.md): emitters with a shape, a rate and bursts, particles with ranges
// of lifetime and speed, gravity, and size and colour over their life.
#pragma once
#include <glm/glm.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/enum.h"
#include "engine/animation/model_asset.h"
#include "engine/platform/draw_batch.h"
#include "engine/platform/textures.h"
#include "engine/render/color.h"

namespace engine::animation {

VIRELLE_ENUM(EmitterShape, std::uint8_t, Point = 0, Line = 1, Circle = 2, Sphere = 3, Cone = 4, Box = 5)

struct Burst {
    float time = 0.0f;  // seconds after the emitter's start
    int count = 0;
};

struct Emitter {
    std::string texture_address;
    platform::TextureId texture = 0;  // 0: plain colour
    EmitterShape shape = EmitterShape::Point;
    float radius = 0.0f;
    float angle = 0.0f;     // degrees, 0 along +x, counter-clockwise
    float spread = 360.0f;  // cone width about `angle`, degrees
    float rate = 0.0f;      // particles a second while running
    std::vector<Burst> bursts;
    glm::vec2 lifetime{1.0f};                                       // seconds, low and high
    glm::vec2 speed{0.0f};                                          // units a second
    float gravity = 0.0f;                                           // units a second squared, y up
    std::vector<glm::vec2> size_over_life;                          // (life fraction, size in units)
    std::vector<std::pair<float, render::Color>> colour_over_life;  // (life fraction, colour)
    float start = 0.0f;                                             // seconds from the effect's start
    float duration = 0.0f;                                          // seconds it emits at its rate
    platform::Blend blend = platform::Blend::Normal;                // "add" for light: glows, sparks, beams
};

struct EffectAsset {
    std::string name;
    std::string pattern;
    float lifetime = 1.0f;
    float scale = 1.0f;
    std::vector<std::string> inputs;
    std::vector<Emitter> emitters;
};
using EffectAssetPtr = std::shared_ptr<const EffectAsset>;

// Gives the texture of a particle picture; 0 when it has none.
using ParticleTextureSource = std::function<platform::TextureId(const std::string& address)>;

// Throws FormatError. Without a texture source the emitters draw plain colour.
EffectAssetPtr load_effect(std::string_view json_text, const ParticleTextureSource& textures = {});

// Particle pictures made once per address and blend from their PNG bytes (`bytes_for` gives empty when missing).
class ParticleTextures {
public:
    ParticleTextures(platform::Textures& textures, std::function<std::string(const std::string& address)> bytes_for);
    ~ParticleTextures();
    ParticleTextures(const ParticleTextures&) = delete;
    ParticleTextures& operator=(const ParticleTextures&) = delete;
    platform::TextureId get(const std::string& address);
    ParticleTextureSource source() {
        return [this](const std::string& a) { return get(a); };
    }

private:
    platform::Textures& textures_;
    std::function<std::string(const std::string&)> bytes_for_;
    std::map<std::string, platform::TextureId, std::less<>> made_;
};

float sample_size(const Emitter& e, float life);
render::Color sample_colour(const Emitter& e, float life);

}  // namespace engine::animation
