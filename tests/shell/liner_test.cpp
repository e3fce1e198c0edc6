/*
 * Moves a point with Liner_01 inside a one-object scene and steps the world by hand at 60 frames a
 * second. The component is fetched only after the first frame has opened the scene.
 */
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "shell/liner.h"

using namespace engine;

namespace {
struct LinerTest : ::testing::Test {
    Liner_01* liner = nullptr;
    void SetUp() override {
        World::get().reset();
        World::get().register_scene("A", [](Scene& s) { s.add("m").add<Liner_01>(); });
        World::get().load_scene("A");
        World::get().frame(1.0 / 60);
        liner = World::get().active_scene().find("m")->get<Liner_01>();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) World::get().frame(1.0 / 60);
    }
};
}  // namespace

TEST_F(LinerTest, ZeroTimePutsThePointOnTheTargetAndStaysOff) {
    liner->Set_Move_pos(3, 4, 5, 0);
    EXPECT_EQ(liner->move_XYZ, glm::vec3(3, 4, 5));
    EXPECT_FALSE(liner->moving());
}

TEST_F(LinerTest, EndsExactlyOnTargetAndStandsStillWhilePaused) {
    // At half time the curve's 1.3 would carry x to 13, and its last value of 0.9 would leave it
    // at 9; the target is 10 in both cases.
    liner->curve = Curve({{0, 0, 0, 0}, {0.5f, 1.3f, 0, 0}, {1, 0.9f, 0, 0}});  // overshoots, ends short
    liner->Set_Move_pos(10, 0, 0, 1.0f);
    frames(30);
    EXPECT_LE(liner->move_XYZ.x, 10.0f);  // the overshoot is clamped
    const float mid = liner->move_XYZ.x;
    time::scale(0);
    frames(60);
    EXPECT_EQ(liner->move_XYZ.x, mid);
    // With the 30 frames before the pause, the 40 below make about 1.17 seconds, past the
    // one-second move.
    time::scale(1);
    frames(40);
    EXPECT_EQ(liner->move_XYZ, glm::vec3(10, 0, 0));
    EXPECT_FALSE(liner->moving());
}
