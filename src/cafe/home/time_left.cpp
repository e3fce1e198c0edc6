/*
 * Measures the time left to a limit on the server clock and words it: 47 hours reads あと1日, and
 * exactly zero still reads あと0:00:00.
 */
#include "cafe/home/time_left.h"

#include "base/text_format.h"
#include "record/game_clock.h"

namespace cafe::home {

std::string time_left_text(base::TimeSpan span) {
    if (span.ticks() < 0) return "期限切れ";
    if (span.days() >= 1) return base::cformat("あと{0}日", span.days());
    return base::cformat("あと{0}:{1:D2}:{2:D2}", span.hours(), span.minutes(), span.seconds());
}

base::TimeSpan time_left(const base::DateTime& limit) {
    return limit - GAME_DATA::SERVER_TIME();
}

}  // namespace cafe::home
