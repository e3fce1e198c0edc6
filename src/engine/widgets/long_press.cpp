/*
 * Times how long the pointer holds this object or one of its descendants, and at the threshold
 * cancels the click and calls on_long_press, once per press.
 */
#include "engine/widgets/long_press.h"

#include "engine/input/pointer.h"
#include "engine/scene/time.h"

namespace engine {

namespace {
bool is_within(const Object* o, const Object* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}
}  // namespace

void LongPress::cancel_click() {
    if (held_) pointer::cancel_click();
}

void LongPress::update() {
    const Component* p = pointer::pressed_target();
    const bool now = p && is_within(&p->object(), &object());
    if (!now) {
        // Clearing fired_ here is what lets the next press fire again.
        held_ = fired_ = false;
        seconds_ = 0.0f;
        return;
    }
    // The frame of the press counts from zero.
    if (held_) seconds_ += time::unscaled_delta();
    held_ = true;
    if (!fired_ && threshold > 0.0f && seconds_ >= threshold) {
        fired_ = true;
        // Cancelled before the handler runs, so the release does not also count as a click.
        pointer::cancel_click();
        if (on_long_press) on_long_press();
    }
}

void LongPress::on_disable() {
    held_ = fired_ = false;
    seconds_ = 0.0f;
}

}  // namespace engine
