// Ad points: what a finished rewarded video pays, and the uses they buy (stamina, daily-stage attempts), each with
// its own count per day. The café's day change resets the counters; nothing here does.
#pragma once
#include <cstdint>
#include <string>

#include "base/ordered_map.h"
#include "record/outside_kinds.h"

namespace Ad_main {

struct AD_USE_DAT_T {
    std::string name;
    bool use_cnt_flag = false;  // counted per day
    std::uint16_t use_cnt = 1;  // uses per day
    std::uint16_t use_power = 10;
};

inline constexpr std::int32_t AD_POINT_MAX = 10000;
inline constexpr std::int32_t AD_VIEW_MAX = 10;  // videos a day

const base::ordered_map<AD_USE_KND, AD_USE_DAT_T>& Ad_Use_knd_dat();
// The daily-stage path that a use adds an attempt to; empty for the other kinds.
std::string Stage_path(AD_USE_KND knd);

bool Can_watch();
// Whether a finished video would push the points past the cap (the screen warns first).
bool Would_overflow(std::int32_t points);
// Pays one finished video and counts it; saves.
void Finish_video(std::int32_t points);

bool Cheack_Can_Use_Ad(AD_USE_KND knd);
std::int32_t Uses_left(AD_USE_KND knd);
// Spends the points on the use and saves; false (nothing changed) when Cheack_Can_Use_Ad refuses.
bool Use_Ad_Power(AD_USE_KND knd);

}  // namespace Ad_main
