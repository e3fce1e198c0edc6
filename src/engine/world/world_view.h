// Where world objects (those outside a Canvas) land on the screen. A scene has at most one camera of each kind in
// use: the café's flat camera and the battle's perspective camera. A world component draws through the flat one if
// the scene has it, else through the perspective one, unless it asks for one of them.
#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <optional>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/object.h"

namespace engine {

class DrawContext;

namespace world {

enum class View { Auto, Flat, Perspective };

// The cameras found in the active and persistent scenes (the same ones the draw walk uses).
struct Cameras {
    std::optional<render::OrthoCamera> ortho;
    std::optional<render::PerspectiveCamera> perspective;
};
Cameras cameras();

// The camera a component of `view` uses in a draw context; both null when the scene has none fit.
struct Chosen {
    const render::OrthoCamera* ortho = nullptr;
    const render::PerspectiveCamera* perspective = nullptr;
    explicit operator bool() const { return ortho || perspective; }
};
Chosen choose(const DrawContext& ctx, View view);

// A world point to centred canvas pixels (y up) through the scene's cameras; none when behind the camera or when
// there is no camera. The playtest and pointer tests tap cells by this.
std::optional<glm::vec2> screen_point(glm::vec3 world_point, View view = View::Auto);
// The point of the ground y = 0 under a centred canvas point, through the perspective camera.
std::optional<glm::vec3> ground_point(glm::vec2 centred);

// The object's world transform seen by the flat camera, in canvas pixels per local unit.
glm::mat3 flat_matrix(const Object& o, const render::OrthoCamera& camera);
// A local point of the object in world space.
glm::vec3 to_world(const Object& o, glm::vec3 local);

// Pointer keys for world areas: always below every interface area, then by layer, order and submission.
std::int64_t world_hit_key(int layer, std::int32_t order, std::uint32_t sequence);

}  // namespace world
}  // namespace engine
