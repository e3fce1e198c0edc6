/*
 * Keeps one process-wide input record that the feeder functions write and readers reach through
 * state(); begin_frame must run before a frame's events, because it wipes what they add up.
 */
#include "engine/input/input.h"

namespace engine::input {

State& state() {
    static State s;
    return s;
}

void begin_frame() {
    auto& s = state();
    s.left_pressed = s.left_released = false;
    s.wheel = 0;
    s.text.clear();
    s.keys.clear();
}

void move_to(glm::vec2 canvas) {
    state().mouse = canvas;
}

void press() {
    auto& s = state();
    // Only a change of state sets an edge, so a repeated press while held is ignored.
    if (!s.left_down) s.left_pressed = true;
    s.left_down = true;
}

void release() {
    auto& s = state();
    if (s.left_down) s.left_released = true;
    s.left_down = false;
}

void scroll(float steps) {
    state().wheel += steps;
}
void type(const std::string& text) {
    state().text += text;
}
void compose(const std::string& text) {
    state().composition = text;
}
void key(Key k) {
    state().keys.push_back({k});
}

}  // namespace engine::input
