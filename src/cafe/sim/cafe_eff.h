// Placement flashes on the café grid: a white flash where something was placed, a red one where something was
// removed or cannot be reached. They run on real time, so they fade out under a paused café too. Without a flash
// layer in the scene (a headless café) Enter_Eff does nothing.
#pragma once
#include <glm/vec3.hpp>

#include <vector>

#include "base/enum.h"
#include "engine/render/color.h"
#include "engine/scene/object.h"

namespace Cafe_EFF {

// SET_UP_00 rises from a floor cell; SET_UP_01_R and SET_UP_01_L cover a wall cell of the right or the left strip.
VIRELLE_ENUM(EFF_KND, std::int32_t, SET_UP_00 = 0, SET_UP_01_R = 1, SET_UP_01_L = 2)

inline constexpr engine::render::Color WHITE = engine::render::WHITE;
inline constexpr engine::render::Color RED{1.0f, 0.2f, 0.2f, 1.0f};

struct Cafe_EFF_dat_T {
    EFF_KND knd = EFF_KND::SET_UP_00;
    engine::Ref<engine::Object> obj;
    glm::vec3 base_XYZ{0.0f};
    float cnt = 0.0f;
    float end_time = 0.5f;
    engine::render::Color col = engine::render::WHITE;
};

// Starts a flash at a point of the grid's space (a floor tile's or a wall cell's position).
void Enter_Eff(EFF_KND eff_knd, glm::vec3 position, glm::vec3 rotation, engine::render::Color col);
// The flashes now running (their objects die with the scene; a dead one is dropped at the next frame).
const std::vector<Cafe_EFF_dat_T>& Eff_list();

// The layer that holds the flashes: it advances them each frame on real time.
class Layer : public engine::Cloneable<Layer> {
public:
    void awake() override;
    void update() override;
};

}  // namespace Cafe_EFF
