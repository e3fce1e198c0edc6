// The server clock, stamina recovery and the day, week and month change. The clock is a base time fetched once from
// the backend plus the whole seconds the app has run since; both the device clock and the run time can be replaced
// from outside, so a run repeats exactly.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/date_time.h"

namespace record::clock {

// The device's local time; replaceable (playtest --now, tests).
base::DateTime local_now();
void set_local_now_source(std::function<base::DateTime()> source);
// Real seconds since the app started, unscaled; replaceable.
double run_seconds();
void set_run_seconds_source(std::function<double()> source);

}  // namespace record::clock

namespace GAME_DATA {

inline base::DateTime server_base_time = record::clock::local_now();
inline bool Finish_RELOAD_SERVER_TIME_flag = true;
inline bool Success_RELOAD_SERVER_TIME_flag = false;
inline float stamina_time = 0.0f;

// Local time with SERVER_FLAG off, else the base time plus the whole seconds since start.
base::DateTime SERVER_TIME();
void SERVER_TIME(base::DateTime value);

// Asks the backend for "Date_get.js"; the answer sets the base time and both flags later.
void RELOAD_SERVER_BASE_TIME();
// The answer's handler (also used by tests): the bytes of the JSON answer, or nothing after an error.
void On_Server_Time_Answer(const std::string* answer, std::string_view error_message);

// One stamina step, with the frame's scaled time.
void Update_Stamina(float frame_seconds);
base::TimeSpan Get_Next_Stamina_time();
void calc_Change_Date();
void Reset_Stage_Challenge_num();

}  // namespace GAME_DATA
