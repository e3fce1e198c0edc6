#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/shapes.h"

using namespace engine::render;

namespace {

constexpr float DEG = 3.14159265358979f / 180.0f;

// The battle camera as it frames a grid of n cells: R from the cell count, pitch down p, looking at F.
PerspectiveCamera battle_camera(glm::vec3 focus, float pitch, int cells) {
    const float r = 11.0f * cells + 10.0f;
    PerspectiveCamera cam;
    cam.pitch = pitch;
    cam.position = focus + glm::vec3(0.0f, r * std::sin(pitch * DEG), -r * std::cos(pitch * DEG));
    return cam;
}

}  // namespace

TEST(Camera, OrthoMapsUnitsToCanvasAndBack) {
    const OrthoCamera cam{.centre = {3.0f, -2.0f}, .size = 5.0f};
    EXPECT_FLOAT_EQ(cam.pixels_per_unit(), 90.0f);  // a 100 px picture shows at 0.9x
    EXPECT_FLOAT_EQ(OrthoCamera{.size = 20.0f}.pixels_per_unit(), 22.5f);
    EXPECT_EQ(cam.to_canvas({3.0f, -2.0f}), glm::vec2(0.0f));
    EXPECT_EQ(cam.to_canvas({4.0f, 3.0f}), glm::vec2(90.0f, 450.0f));
    const glm::vec2 back = cam.to_world(cam.to_canvas({-7.25f, 1.5f}));
    EXPECT_NEAR(back.x, -7.25f, 1e-5f);
    EXPECT_NEAR(back.y, 1.5f, 1e-5f);
    // The matrix form agrees with the function form.
    const glm::vec2 m = glm::vec2(ortho_transform(cam) * glm::vec3(4.0f, 3.0f, 1.0f));
    EXPECT_NEAR(m.x, 90.0f, 1e-3f);
    EXPECT_NEAR(m.y, 450.0f, 1e-3f);
}

TEST(Camera, PerspectiveLooksAtItsFocusAndFrameEdgesMatchFieldOfView) {
    const PerspectiveCamera cam = battle_camera({0.0f, 0.0f, 5.0f}, 30.0f, 7);
    const auto centre = cam.project({0.0f, 0.0f, 5.0f});
    EXPECT_TRUE(centre.in_front);
    EXPECT_NEAR(centre.canvas.x, 0.0f, 1e-3f);
    EXPECT_NEAR(centre.canvas.y, 0.0f, 1e-3f);
    EXPECT_NEAR(centre.depth, 87.0f, 1e-3f);
    // A point half the field of view above the view axis lands on the top edge of the canvas.
    const glm::vec3 up_dir = cam.forward() * std::cos(17.5f * DEG) + cam.up() * std::sin(17.5f * DEG);
    const auto top = cam.project(cam.position + up_dir * 40.0f);
    EXPECT_NEAR(top.canvas.y, 450.0f, 0.05f);
    // Farther rows of the board are higher on the screen and smaller.
    const auto near_row = cam.project({5.12f, 0.0f, 0.0f});
    const auto far_row = cam.project({5.12f, 0.0f, 10.24f});
    EXPECT_GT(far_row.canvas.y, near_row.canvas.y);
    EXPECT_LT(far_row.canvas.x, near_row.canvas.x);
    EXPECT_GT(far_row.depth, near_row.depth);
    // Behind the camera is reported, not mirrored onto the screen.
    EXPECT_FALSE(cam.project(cam.position - cam.forward() * 5.0f).in_front);
}

TEST(Camera, PickingRoundTripsOnTheGround) {
    for (float pitch : {20.0f, 30.0f, 60.0f}) {
        for (int cells : {21, 171}) {
            const PerspectiveCamera cam = battle_camera({-3.0f, 0.0f, 10.0f}, pitch, cells);
            for (glm::vec3 p : {glm::vec3(0.0f), glm::vec3(-15.36f, 0.0f, 0.0f), glm::vec3(15.36f, 0.0f, 10.24f),
                                glm::vec3(40.0f, 0.0f, 40.0f)}) {
                const auto shown = cam.project(p);
                ASSERT_TRUE(shown.in_front);
                const auto hit = cam.ground_point(shown.canvas);
                ASSERT_TRUE(hit.has_value());
                EXPECT_NEAR(hit->x, p.x, 1e-2f) << pitch << " " << cells;
                EXPECT_NEAR(hit->z, p.z, 1e-2f) << pitch << " " << cells;
                EXPECT_EQ(hit->y, 0.0f);
            }
        }
    }
    // At a shallow pitch the top of the screen looks above the horizon: no ground there.
    const PerspectiveCamera flat = battle_camera({}, 5.0f, 21);
    EXPECT_FALSE(flat.ground_point({0.0f, 450.0f}).has_value());
}
