/*
 * Checks how Button_common scales its object while held and runs its callback list on a tap, with
 * time moved on by hand through World frames.
 */
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/graphic.h"
#include "units/button_common.h"

namespace {

struct ButtonCommonTest : ::testing::Test {
    Button_common* b = nullptr;
    engine::Button* button = nullptr;
    void SetUp() override {
        engine::World::get().reset();
        engine::World::get().register_scene("B", [this](engine::Scene& s) {
            auto& o = s.add("Press");
            o.size = {100.0f, 50.0f};
            // A scale other than 1 shows that the shrink multiplies the object's own scale instead
            // of replacing it.
            o.scale = glm::vec3(2.0f);
            o.add<engine::Image>();
            button = &o.add<engine::Button>();
            b = &o.add<Button_common>();
        });
        engine::World::get().load_scene("B");
        frame(0.0);
    }
    static void frame(double s) { engine::World::get().frame(s); }
};

TEST_F(ButtonCommonTest, ShrinksWhileHeldRestoresOnReleaseAndRunsEveryCallbackPerTap) {
    int runs = 0;
    auto count = [&runs] { ++runs; };
    b->Click_Calc_list.push_back(count);
    b->Click_Calc_list.push_back(count);  // added twice, runs twice
    b->Push_Down();
    // Half of the shrink is done after 0.025 s: 2 * 0.95 = 1.9. After 0.125 s it rests at 2 * 0.9
    // = 1.8.
    frame(0.025);
    EXPECT_NEAR(b->object().scale.x, 2.0f * 0.95f, 1e-4f);
    frame(0.1);
    EXPECT_FLOAT_EQ(b->object().scale.x, 2.0f * 0.9f);
    b->Push_Up();
    // No frame runs in between, so the release itself must restore the scale.
    EXPECT_FLOAT_EQ(b->object().scale.x, 2.0f);
    button->click();
    EXPECT_EQ(runs, 2);
    // Without zoom the scale stays, and the tap still runs.
    b->Zoom_flag = false;
    b->Push_Down();
    frame(0.1);
    EXPECT_FLOAT_EQ(b->object().scale.x, 2.0f);
    button->click();
    EXPECT_EQ(runs, 4);
}

}  // namespace
