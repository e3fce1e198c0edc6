/*
 * Typing, a tap and an empty text all finish through complete(), whose done_ guard lets one call
 * per text return true.
 */
#include "story/talk/typewriter.h"

#include "base/numbers.h"

namespace talk {

bool Typewriter::start(int count, float speed) {
    count_ = count;
    speed_ = speed;
    shown_ = 0.0f;
    done_ = false;
    // Written as a negation so that a NaN speed also completes at once.
    if (count_ <= 0 || !(speed_ > 0.0f)) return complete();
    return false;
}

bool Typewriter::advance(float seconds) {
    if (done_) return false;
    shown_ += seconds * speed_ * CHARACTERS_PER_SPEED;
    if (base::f2i(shown_) >= count_) return complete();
    return false;
}

bool Typewriter::complete() {
    if (done_) return false;
    done_ = true;
    shown_ = static_cast<float>(count_);
    return true;
}

int Typewriter::visible() const {
    if (done_) return -1;
    return base::f2i(shown_);
}

}  // namespace talk
