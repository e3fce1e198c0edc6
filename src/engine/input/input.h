// Raw input of one frame, in canvas pixels (1600 x 900, origin at the bottom-left, y up). The platform layer or
// the playtest driver feeds it; everything above reads it. Mouse mode is the only mode on the desktop.
#pragma once
#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine::input {

enum class Key {
    None,
    Enter,
    Escape,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Tab,
    Copy,
    Paste,
    SelectAll
};

struct KeyEvent {
    Key key = Key::None;
};

struct State {
    glm::vec2 mouse{800.0f, 450.0f};
    bool left_down = false;      // held now
    bool left_pressed = false;   // went down this frame
    bool left_released = false;  // went up this frame
    float wheel = 0.0f;          // vertical steps this frame; up is positive
    std::string text;            // committed text typed this frame
    std::string composition;     // input-method text not yet committed
    std::vector<KeyEvent> keys;  // keys pressed this frame
    bool quit = false;
};

State& state();

// Called by the feeder at the start of each frame: clears the per-frame parts.
void begin_frame();
void move_to(glm::vec2 canvas);
void press();
void release();
void scroll(float steps);
void type(const std::string& text);
void compose(const std::string& text);
void key(Key k);

// Canvas pixels with the origin at the bottom-left to the centred, y-up interface space and back.
inline glm::vec2 to_centred(glm::vec2 p) {
    return {p.x - 800.0f, p.y - 450.0f};
}
inline glm::vec2 from_centred(glm::vec2 p) {
    return {p.x + 800.0f, p.y + 450.0f};
}

}  // namespace engine::input
