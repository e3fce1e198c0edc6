/*
 * Derives one pointer phase and one movement per update from the mouse state; the phase and
 * movement getters report that result until the next update.
 */
#include "record/common/my_touch.h"

#include "engine/input/input.h"
#include "engine/input/pointer.h"

namespace MyTouches {

void MyTouch::Updat_ThouchPhase() {
    const auto& in = engine::input::state();
    const glm::vec3 mouse(in.mouse, 0.0f);
    // The wheel counts as a pinch only where no scroll view or window took it.
    const float wheel = engine::pointer::free_wheel();
    frame_delta_ = glm::vec3(0.0f);
    // The wheel outranks the buttons. The stored positions stay as they are, so movement during a
    // held drag is counted in the next frame's delta.
    if (wheel != 0.0f) {
        MyTouch_Phase = wheel < 0.0f ? MyTouchPhase::Pinch_In : MyTouchPhase::Pinch_Out;
        return;
    }
    if (in.left_pressed) {
        prebPosition = mouse;
        last_frame_position_ = mouse;
        MyTouch_Phase = MyTouchPhase::Began;
    } else if (in.left_down) {
        // Compared with the press point, not the last frame: pressed at x 100 and resting at 110,
        // the phase stays Moved while the delta is zero.
        MyTouch_Phase = mouse != prebPosition ? MyTouchPhase::Moved : MyTouchPhase::Stationary;
        frame_delta_ = mouse - last_frame_position_;
        last_frame_position_ = mouse;
    } else if (in.left_released) {
        frame_delta_ = mouse - last_frame_position_;
        MyTouch_Phase = MyTouchPhase::Ended;
    } else {
        MyTouch_Phase = MyTouchPhase::None;
        prebPosition = mouse;
        last_frame_position_ = mouse;
    }
}

glm::vec3 MyTouch::GetPosition() {
    if (MyTouch_Phase == MyTouchPhase::None) return glm::vec3(0.0f);
    return glm::vec3(engine::input::state().mouse, 0.0f);
}

glm::vec3 MyTouch::GetDeltaPosition() {
    if (MyTouch_Phase == MyTouchPhase::None) return glm::vec3(0.0f);
    return frame_delta_;
}

}  // namespace MyTouches
