#include "engine/scene/time.h"

#include <algorithm>

namespace engine::time {

namespace {
struct Clocks {
    float delta = 0, unscaled_delta = 0, scale = 1;
    double game = 0, unscaled = 0, realtime = 0;
    double scene_start = 0;
    std::int64_t frames = 0;
    bool fixed = false;
    float frame_delta = 0;
};
Clocks& c() {
    static Clocks clocks;
    return clocks;
}
}  // namespace

float delta() {
    return c().fixed ? FIXED_STEP : c().delta;
}
float unscaled_delta() {
    return c().unscaled_delta;
}
float scale() {
    return c().scale;
}
void scale(float value) {
    c().scale = std::max(0.0f, value);
}
float fixed_delta() {
    return FIXED_STEP;
}
double game_time() {
    return c().game;
}
double unscaled_time() {
    return c().unscaled;
}
float since_scene_load() {
    return static_cast<float>(c().game - c().scene_start);
}
double realtime_since_startup() {
    return c().realtime;
}
std::int64_t frame_count() {
    return c().frames;
}

namespace detail {
void begin_frame(double real_seconds) {
    auto& k = c();
    k.realtime += real_seconds;
    const float capped = static_cast<float>(std::min(real_seconds, static_cast<double>(MAX_FRAME)));
    k.unscaled_delta = capped;
    k.delta = capped * k.scale;
    k.unscaled += capped;
    k.game += k.delta;
    ++k.frames;
}
void begin_fixed_step() {
    c().fixed = true;
}
void end_fixed_step() {
    c().fixed = false;
}
void scene_loaded() {
    c().scene_start = c().game;
}
void reset() {
    c() = Clocks{};
}
}  // namespace detail

}  // namespace engine::time
