// Zoneless civil date and time with 100 ns ticks from 0001-01-01 00:00:00, and spans of the same ticks.
// All game dates are local times; arithmetic works on civil fields, never on a time zone. Spans saturate at
// +-`TimeSpan::MAX_TICKS` and dates at their first and last instant, so no figure read from a file can overflow.
#pragma once
#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace base {

class TimeSpan {
public:
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr std::int64_t TICKS_PER_DAY = TICKS_PER_SECOND * 86'400;
    // The longest span either way; the lowest 64-bit value is left out so that every span can be negated.
    static constexpr std::int64_t MAX_TICKS = std::numeric_limits<std::int64_t>::max();

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks < -MAX_TICKS ? -MAX_TICKS : ticks) {}
    static constexpr TimeSpan from_seconds(double s) { return TimeSpan(ticks_of(s * TICKS_PER_SECOND)); }
    static constexpr TimeSpan from_dhms(std::int64_t d, std::int64_t h, std::int64_t m, std::int64_t s) {
        return TimeSpan(mul(add(mul(add(mul(add(mul(d, 24), h), 60), m), 60), s), TICKS_PER_SECOND));
    }
    // Whole ticks of a figure in ticks, truncated toward zero; NaN is 0.
    static constexpr std::int64_t ticks_of(double ticks) {
        if (!(ticks == ticks)) return 0;
        if (ticks >= 9.2e18) return MAX_TICKS;
        if (ticks <= -9.2e18) return -MAX_TICKS;
        return static_cast<std::int64_t>(ticks);
    }
    // Saturating sum and product of tick counts.
    static constexpr std::int64_t add(std::int64_t a, std::int64_t b) {
        std::int64_t r = 0;
        if (__builtin_add_overflow(a, b, &r)) return a < 0 ? -MAX_TICKS : MAX_TICKS;
        return r < -MAX_TICKS ? -MAX_TICKS : r;
    }
    static constexpr std::int64_t mul(std::int64_t a, std::int64_t b) {
        std::int64_t r = 0;
        if (__builtin_mul_overflow(a, b, &r)) return (a < 0) != (b < 0) ? -MAX_TICKS : MAX_TICKS;
        return r < -MAX_TICKS ? -MAX_TICKS : r;
    }

    constexpr std::int64_t ticks() const { return ticks_; }
    constexpr double total_seconds() const { return static_cast<double>(ticks_) / TICKS_PER_SECOND; }
    constexpr double total_minutes() const { return total_seconds() / 60.0; }
    // Components, truncated toward zero as a span's fields are.
    constexpr std::int64_t days() const { return ticks_ / TICKS_PER_DAY; }
    constexpr std::int64_t hours() const { return (ticks_ / (TICKS_PER_SECOND * 3600)) % 24; }
    constexpr std::int64_t minutes() const { return (ticks_ / (TICKS_PER_SECOND * 60)) % 60; }
    constexpr std::int64_t seconds() const { return (ticks_ / TICKS_PER_SECOND) % 60; }

    // "dd:hh:mm:ss"; negative spans lead with "-".
    std::string text() const;
    // Reads "d.hh:mm:ss", "hh:mm:ss", "dd:hh:mm:ss" or a whole number of days.
    static std::optional<TimeSpan> parse(std::string_view text);

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(add(ticks_, o.ticks_)); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(add(ticks_, -o.ticks_)); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks_ = 0;
};

class DateTime {
public:
    constexpr DateTime() = default;  // 0001-01-01 00:00:00
    static DateTime from_ticks(std::int64_t ticks);
    // Fields out of range are not normalised: the result is nullopt.
    static std::optional<DateTime> from_civil(int year, int month, int day, int hour = 0, int minute = 0,
                                              int second = 0, int millisecond = 0);
    static DateTime min_value() { return DateTime(); }
    static DateTime max_value();
    // The device's local time.
    static DateTime now_local();
    // A Unix time converted to the device's local time.
    static DateTime from_unix_local(double unix_seconds);
    // ISO 8601 with a zone ("2025-06-11T09:30:00Z", "+09:00"), converted to the device's local time.
    static std::optional<DateTime> parse_iso_to_local(std::string_view text);

    std::int64_t ticks() const { return ticks_; }
    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    int millisecond() const;
    // Sunday 0 .. Saturday 6.
    int day_of_week() const;
    DateTime date() const;  // midnight of the same day
    // year * 10000 + month * 100 + day: how day rules compare dates.
    int date_number() const { return year() * 10000 + month() * 100 + day(); }

    DateTime add_days(double days) const { return add(TimeSpan(TimeSpan::ticks_of(days * TimeSpan::TICKS_PER_DAY))); }
    DateTime add_seconds(double s) const { return add(TimeSpan::from_seconds(s)); }
    DateTime add_months(int months) const;
    DateTime add(TimeSpan span) const;

    // Patterns: yyyy MM dd HH mm ss fff, other characters literal ("yyyyMMddHHmmss", "yyyy/MM/dd-HH:mm:ss").
    std::string format(std::string_view pattern) const;
    static std::optional<DateTime> parse_exact(std::string_view text, std::string_view pattern);
    // Lenient: "yyyy/MM/dd HH:mm:ss", "yyyy-MM-dd HH:mm:ss", "yyyy/M/d", with or without seconds.
    static std::optional<DateTime> parse(std::string_view text);

    TimeSpan operator-(const DateTime& o) const { return TimeSpan(ticks_ - o.ticks_); }
    DateTime operator+(TimeSpan s) const { return add(s); }
    DateTime operator-(TimeSpan s) const { return add(-s); }
    auto operator<=>(const DateTime&) const = default;

    static bool is_leap(int year);
    static int days_in_month(int year, int month);

private:
    explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}
    std::int64_t ticks_ = 0;
};

}  // namespace base
