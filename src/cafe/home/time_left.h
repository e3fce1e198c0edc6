// Time left on the server clock, as the mission rows and post rows show it.
#pragma once
#include <string>

#include "base/date_time.h"

namespace cafe::home {

// "あと{0}日" from one day on, "あと{0}:{1:D2}:{2:D2}" below a day, "期限切れ" once passed.
std::string time_left_text(base::TimeSpan span);

// What is left until `limit` on the server clock now.
base::TimeSpan time_left(const base::DateTime& limit);

}  // namespace cafe::home
