// A stored date-time: six calendar fields, no fraction of a second, no time zone.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "base/date_time.h"

namespace SAVE_DAT_scr {

struct TIME_SAVE_T {
    std::uint16_t year = 1;
    std::uint16_t month = 1;
    std::uint16_t day = 1;
    std::uint16_t hour = 0;
    std::uint16_t minute = 0;
    std::uint16_t second = 0;

    TIME_SAVE_T() = default;
    explicit TIME_SAVE_T(const base::DateTime& t) { set_Datetime(t); }

    // Fields out of the calendar (a damaged file) give the zero date rather than an invalid time.
    base::DateTime get_Datetime() const;
    void set_Datetime(const base::DateTime& t);
    // "yyyyMMddHHmmss", the form every date takes in the save file.
    std::string text() const;
};

using TimePtr = std::shared_ptr<TIME_SAVE_T>;
inline TimePtr make_time(const base::DateTime& t) {
    return std::make_shared<TIME_SAVE_T>(t);
}

}  // namespace SAVE_DAT_scr
