// Hands one frame's platform events to the engine's input state (engine/input/input.h).
#pragma once
#include <vector>

#include "engine/platform/input_event.h"

namespace engine::platform {

// Starts the input frame, then applies the events in order: the left button drives press and release, the
// vertical wheel scrolls, Ctrl+C / Ctrl+V / Ctrl+A become Copy / Paste / SelectAll, close and quit set `quit`.
void feed_input(const std::vector<InputEvent>& events);

}  // namespace engine::platform
