#include "engine/scene/routine.h"

#include "engine/scene/time.h"

namespace engine {

WaitFor wait_seconds(float seconds) {
    const double until = time::game_time() + seconds;
    return WaitFor{[until] { return time::game_time() >= until - 1e-9; }};
}

WaitFor next_frame() {
    const auto frame = time::frame_count();
    return WaitFor{[frame] { return time::frame_count() > frame; }};
}

WaitFor wait_until(std::function<bool()> condition) {
    return WaitFor{std::move(condition)};
}

}  // namespace engine
