// Projections from world or canvas space to centred canvas pixels (origin at the canvas centre, y up).
#pragma once
#include <glm/glm.hpp>

#include <optional>

namespace engine::render {

inline constexpr float CANVAS_HALF_WIDTH = 800.0f;
inline constexpr float CANVAS_HALF_HEIGHT = 450.0f;
inline constexpr float PIXELS_PER_UNIT = 100.0f;  // a picture's pixels per world unit

// The café's camera: world units, y up; `size` is half the view height in units (5..20).
struct OrthoCamera {
    glm::vec2 centre{0.0f};
    float size = 5.0f;

    float pixels_per_unit() const { return CANVAS_HALF_HEIGHT / size; }
    glm::vec2 to_canvas(glm::vec2 world) const { return (world - centre) * pixels_per_unit(); }
    glm::vec2 to_world(glm::vec2 canvas) const { return centre + canvas / pixels_per_unit(); }
};

// The battle's camera: x right, y up, z away from the viewer; it looks along +z, turned down by `pitch` degrees,
// never any yaw or roll.
struct PerspectiveCamera {
    glm::vec3 position{0.0f};
    float pitch = 30.0f;          // degrees down
    float field_of_view = 35.0f;  // vertical, degrees
    float near_plane = 0.3f;
    // The canvas point that the view axis passes through: the middle of a viewport that is not the screen's.
    glm::vec2 centre{0.0f};

    struct Projected {
        glm::vec2 canvas{0.0f};
        float depth = 0.0f;  // distance along the view axis; draw larger first
        bool in_front = false;
    };
    Projected project(glm::vec3 world) const;
    // Canvas pixels per world unit at a given depth.
    float scale_at(float depth) const;
    // The ray through a canvas point meets the ground plane y = 0 here; none if it points above the horizon.
    std::optional<glm::vec3> ground_point(glm::vec2 canvas) const;
    glm::vec3 forward() const;
    glm::vec3 up() const;
};

}  // namespace engine::render
