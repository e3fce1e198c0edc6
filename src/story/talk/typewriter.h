// The typewriter of the dialogue text: characters appear at a page's speed and the end is always reported once,
// whether the text runs out by itself, is completed by a tap, is empty or has a speed of 0 or less.
#pragma once

namespace talk {

class Typewriter {
public:
    // Characters per second at speed 1; speed 3, the scripts' default, reads at an ordinary pace.
    static constexpr float CHARACTERS_PER_SPEED = 8.0f;

    // Starts a text of `count` characters. Returns true when it is complete at once (nothing to type, or no speed).
    bool start(int count, float speed);
    // Advances by `seconds`; true on the call that completes the text.
    bool advance(float seconds);
    // Shows everything; true when that completed it (false when it was complete already).
    bool complete();

    bool done() const { return done_; }
    // Characters to show: -1 for all.
    int visible() const;

private:
    int count_ = 0;
    float speed_ = 0.0f;
    float shown_ = 0.0f;
    bool done_ = true;
};

}  // namespace talk
