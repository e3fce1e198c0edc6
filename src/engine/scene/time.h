// The loop's clocks. Frame time is capped at 1/3 s; fixed steps are 1/60 s of scaled time.
#pragma once
#include <cstdint>

namespace engine::time {

inline constexpr float FIXED_STEP = 1.0f / 60.0f;
inline constexpr float MAX_FRAME = 1.0f / 3.0f;

float delta();           // scaled seconds of this frame (fixed step inside a fixed step)
float unscaled_delta();  // real seconds of this frame, capped
float scale();
void scale(float value);
float fixed_delta();
double game_time();               // scaled seconds since start
double unscaled_time();           // unscaled seconds since start
float since_scene_load();         // scaled seconds since the active scene loaded
double realtime_since_startup();  // real seconds, also counting system sleep; the server clock rests on it
std::int64_t frame_count();

// Driven by the loop.
namespace detail {
void begin_frame(double real_seconds);
void begin_fixed_step();
void end_fixed_step();
void scene_loaded();
void reset();
}  // namespace detail

}  // namespace engine::time
