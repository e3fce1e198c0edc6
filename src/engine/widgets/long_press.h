// How long the pointer has been held on an object. The game times its own long presses (a gauge that fills over
// 0.25 s + 0.4 s, a status window after 0.7 s); once one fires it calls cancel_click(), so the release gives no
// tap. Put it on the object that takes the pointer (a button) or on a parent of it. Counts unscaled time, so a
// paused battle still times presses.
#pragma once
#include <functional>

#include "engine/scene/object.h"

namespace engine {

class LongPress : public Cloneable<LongPress> {
public:
    // Optional: fires once after this many seconds of holding, and cancels the click.
    float threshold = 0.0f;
    std::function<void()> on_long_press;

    bool held() const { return held_; }
    // Seconds since the press began on this object or one of its children; 0 while not held.
    float held_seconds() const { return held_ ? seconds_ : 0.0f; }
    bool fired() const { return fired_; }
    // The held press ends without a click.
    void cancel_click();

    void update() override;
    void on_disable() override;

private:
    bool held_ = false;
    bool fired_ = false;
    float seconds_ = 0.0f;
};

}  // namespace engine
