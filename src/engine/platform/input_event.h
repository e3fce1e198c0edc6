// Input as the platform delivers it, in our own terms. Positions are canvas pixels (1600 x 900, origin at the
// bottom-left, y up), already corrected for letterboxing and high-DPI scaling; outside the canvas they run past
// 0..1600 / 0..900.
#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <string>

#include "base/enum.h"

namespace engine::platform {

VIRELLE_ENUM(EventKind, std::uint8_t, None = 0, MouseMove = 1, MouseDown = 2, MouseUp = 3, Wheel = 4, TextInput = 5,
             TextEditing = 6, KeyDown = 7, KeyUp = 8, WindowResized = 9, WindowClose = 10, Quit = 11)

VIRELLE_ENUM(MouseButton, std::uint8_t, None = 0, Left = 1, Middle = 2, Right = 3)

// Keys the game reacts to; printable keys also carry their character.
VIRELLE_ENUM(KeyCode, std::uint16_t, Unknown = 0, Enter = 1, Escape = 2, Backspace = 3, Delete = 4, Tab = 5, Left = 6,
             Right = 7, Up = 8, Down = 9, Home = 10, End = 11, PageUp = 12, PageDown = 13, Space = 14, Character = 15,
             F1 = 16, F2 = 17, F3 = 18, F4 = 19, F5 = 20, F6 = 21, F7 = 22, F8 = 23, F9 = 24, F10 = 25, F11 = 26,
             F12 = 27)

namespace modifier {
inline constexpr std::uint8_t SHIFT = 1;
inline constexpr std::uint8_t CTRL = 2;
inline constexpr std::uint8_t ALT = 4;
inline constexpr std::uint8_t GUI = 8;
}  // namespace modifier

struct InputEvent {
    EventKind kind = EventKind::None;
    glm::vec2 position{0.0f};  // mouse events: canvas pixels, origin bottom-left, y up
    MouseButton button = MouseButton::None;
    int clicks = 0;         // MouseDown: 2 for a double click
    glm::vec2 wheel{0.0f};  // Wheel: steps; up and right are positive
    std::string text{};     // TextInput: committed UTF-8; TextEditing: the composition
    int edit_start = 0;     // TextEditing: caret, in code points of the composition
    int edit_length = 0;    // TextEditing: selected length, in code points
    KeyCode key = KeyCode::Unknown;
    char32_t character = 0;  // KeyDown/KeyUp of a printable key: its unshifted character ('v' for V)
    std::uint8_t modifiers = 0;
    bool repeat = false;        // KeyDown from auto-repeat
    glm::ivec2 window_size{0};  // WindowResized: drawable pixels
};

}  // namespace engine::platform
