// The per-frame pointer tracker that the café and the battle read: one phase per frame from the mouse (the only
// mode on the desktop, where the wheel stands in for a pinch).
#pragma once
#include <glm/glm.hpp>

#include "base/enum.h"
#include "engine/scene/object.h"

namespace MyTouches {

VIRELLE_ENUM(MyTouchPhase, std::int32_t, None = -1, Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4,
             Pinch_In = 5, Pinch_Out = 6)

class MyTouch : public engine::Component {
public:
    inline static bool IsAndroid = false;
    inline static bool IsIOS = false;
    inline static bool IsEditor = true;  // mouse mode
    inline static MyTouchPhase MyTouch_Phase = MyTouchPhase::None;
    inline static glm::vec3 prebPosition{0.0f};
    inline static float backDist = 0.0f;

    void update() override { Updat_ThouchPhase(); }

    static void Updat_ThouchPhase();
    static MyTouchPhase GetPhase() { return MyTouch_Phase; }
    // Pixels from the bottom-left of the canvas while the phase is not None; else zero.
    static glm::vec3 GetPosition();
    // The movement since the last frame while the phase is not None. (Taking the whole offset from the press
    // point on every frame would make views that pan by it run away while the button is held.)
    static glm::vec3 GetDeltaPosition();

private:
    inline static glm::vec3 last_frame_position_{0.0f};
    inline static glm::vec3 frame_delta_{0.0f};
};

}  // namespace MyTouches
