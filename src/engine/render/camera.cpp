/*
 * Projects world points to canvas pixels and turns canvas points back into places on the ground.
 * Both ways use the same focal length and the same `forward` and `up` axes, so they must change
 * together.
 */
#include "engine/render/camera.h"

#include <cmath>

namespace engine::render {

namespace {

constexpr float DEG = 3.14159265358979f / 180.0f;

float focal(float field_of_view) {
    // Distance in pixels at which half the view angle spans half the canvas height: 35 degrees
    // gives about 1427.
    return CANVAS_HALF_HEIGHT / std::tan(field_of_view * 0.5f * DEG);
}

}  // namespace

glm::vec3 PerspectiveCamera::forward() const {
    return {0.0f, -std::sin(pitch * DEG), std::cos(pitch * DEG)};
}

glm::vec3 PerspectiveCamera::up() const {
    return {0.0f, std::cos(pitch * DEG), std::sin(pitch * DEG)};
}

PerspectiveCamera::Projected PerspectiveCamera::project(glm::vec3 world) const {
    const glm::vec3 d = world - position;
    const float z = glm::dot(d, forward());
    Projected p;
    p.depth = z;
    p.in_front = z > near_plane;
    // Keeps the division finite for points at or behind the near plane; `in_front` tells the
    // caller to disregard their position.
    const float safe_z = p.in_front ? z : near_plane;
    const float f = focal(field_of_view);
    p.canvas = centre + glm::vec2(f * d.x / safe_z, f * glm::dot(d, up()) / safe_z);
    return p;
}

float PerspectiveCamera::scale_at(float depth) const {
    return focal(field_of_view) / (depth > near_plane ? depth : near_plane);
}

std::optional<glm::vec3> PerspectiveCamera::ground_point(glm::vec2 canvas) const {
    const float f = focal(field_of_view);
    const glm::vec2 c = canvas - centre;
    const glm::vec3 dir = forward() * f + glm::vec3(1.0f, 0.0f, 0.0f) * c.x + up() * c.y;
    // Written as negations so that NaN also gives no point.
    if (!(dir.y < 0.0f) || !(position.y > 0.0f)) return std::nullopt;
    const float t = -position.y / dir.y;
    glm::vec3 hit = position + dir * t;
    hit.y = 0.0f;
    return hit;
}

}  // namespace engine::render
