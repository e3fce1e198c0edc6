/*
 * Checks the phases and movement that MyTouch derives from simulated mouse input. Each test resets
 * the pointer, then feeds input frame by frame and reads MyTouch after each. The phase depends on
 * earlier frames, so the steps cannot be reordered.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "record/common/my_touch.h"

using MyTouches::MyTouch;
using MyTouches::MyTouchPhase;

namespace {
// The action runs after begin_frame and before dispatch, so its input belongs to this frame when
// MyTouch updates.
void frame(void (*act)() = nullptr) {
    engine::input::begin_frame();
    if (act) act();
    engine::pointer::dispatch();
    MyTouch::Updat_ThouchPhase();
}
}  // namespace

TEST(MyTouch, MouseDeltaIsThisFramesMovementNotTheOffsetFromThePress) {
    engine::pointer::reset();
    engine::input::move_to({100, 100});
    frame([] { engine::input::press(); });
    EXPECT_EQ(MyTouch::GetPhase(), MyTouchPhase::Began);
    for (int i = 1; i <= 5; ++i) {
        engine::input::move_to({100.0f + 2.0f * i, 100});
        frame();
        EXPECT_EQ(MyTouch::GetPhase(), MyTouchPhase::Moved);
        // In the fifth frame the pointer is at 110: 2 from the last frame but 10 from the press.
        EXPECT_FLOAT_EQ(MyTouch::GetDeltaPosition().x, 2.0f) << "frame " << i;
    }
    frame();  // held still, away from the press point: still Moved, no movement
    EXPECT_EQ(MyTouch::GetPhase(), MyTouchPhase::Moved);
    EXPECT_FLOAT_EQ(MyTouch::GetDeltaPosition().x, 0.0f);
    frame([] { engine::input::release(); });
    EXPECT_EQ(MyTouch::GetPhase(), MyTouchPhase::Ended);
    frame();
    EXPECT_EQ(MyTouch::GetPhase(), MyTouchPhase::None);
    EXPECT_EQ(MyTouch::GetDeltaPosition(), glm::vec3(0.0f));
}

TEST(MyTouch, WheelIsPinch) {
    engine::pointer::reset();
    frame([] { engine::input::scroll(-1); });
    EXPECT_EQ(MyTouch::GetPhase(), MyTouchPhase::Pinch_In);
    frame([] { engine::input::scroll(1); });
    EXPECT_EQ(MyTouch::GetPhase(), MyTouchPhase::Pinch_Out);
    frame();
    EXPECT_EQ(MyTouch::GetPhase(), MyTouchPhase::None);
}
