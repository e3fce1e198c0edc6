/*
 * Turns the platform's event list into calls on the engine's input module and keeps no state of
 * its own. feed_input walks the list once per frame, and key_for picks the engine key for each
 * KeyDown. Events with no case in the switch, such as KeyUp and WindowResized, are passed over
 * without effect.
 */
#include "engine/platform/input_feed.h"

#include "engine/input/input.h"

namespace engine::platform {

namespace {

input::Key key_for(const InputEvent& e) {
    using input::Key;
    // Under Ctrl a character key is a shortcut or nothing. Without Ctrl it falls through to None
    // below, since typed text arrives separately as TextInput.
    if (e.key == KeyCode::Character && (e.modifiers & modifier::CTRL)) {
        switch (e.character) {
            case U'c': return Key::Copy;
            case U'v': return Key::Paste;
            case U'a': return Key::SelectAll;
            default: return Key::None;
        }
    }
    switch (e.key) {
        case KeyCode::Enter: return Key::Enter;
        case KeyCode::Escape: return Key::Escape;
        case KeyCode::Backspace: return Key::Backspace;
        case KeyCode::Delete: return Key::Delete;
        case KeyCode::Left: return Key::Left;
        case KeyCode::Right: return Key::Right;
        case KeyCode::Up: return Key::Up;
        case KeyCode::Down: return Key::Down;
        case KeyCode::Home: return Key::Home;
        case KeyCode::End: return Key::End;
        case KeyCode::Tab: return Key::Tab;
        default: return Key::None;
    }
}

}  // namespace

void feed_input(const std::vector<InputEvent>& events) {
    input::begin_frame();
    for (const InputEvent& e : events) {
        switch (e.kind) {
            case EventKind::MouseMove: input::move_to(e.position); break;
            case EventKind::MouseDown:
                // The pointer moves first, so the press lands at the event's own position even if
                // no MouseMove came before it.
                input::move_to(e.position);
                if (e.button == MouseButton::Left) input::press();
                break;
            case EventKind::MouseUp:
                input::move_to(e.position);
                if (e.button == MouseButton::Left) input::release();
                break;
            case EventKind::Wheel: input::scroll(e.wheel.y); break;
            case EventKind::TextInput:
                input::type(e.text);
                // Committed text replaces the composition, so the preview must go or both would
                // show.
                input::compose("");
                break;
            case EventKind::TextEditing: input::compose(e.text); break;
            case EventKind::KeyDown:
                if (const input::Key k = key_for(e); k != input::Key::None) input::key(k);
                break;
            case EventKind::WindowClose:
            case EventKind::Quit: input::state().quit = true; break;
            default: break;
        }
    }
}

}  // namespace engine::platform
