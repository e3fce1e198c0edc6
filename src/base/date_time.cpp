/*
 * Converts between tick counts and civil fields, and between both and text. Parsers collect digits
 * into plain integers and hand them to `from_civil`, which does the range checks and multiplies
 * the day number up to ticks; the getters and `format` go the other way through `civil_from_days`.
 * The device's time zone enters in `from_unix_local` alone, which `now_local` and
 * `parse_iso_to_local` both end in. Text that doesn't fit gives nullopt, while arithmetic that
 * leaves the calendar stops at its first or last instant.
 */
#include "base/date_time.h"

#include <sys/time.h>
#include <charconv>
#include <cmath>
#include <ctime>

#include "base/strings.h"
#include "base/text_format.h"

namespace base {

namespace {

constexpr std::int64_t MAX_TICKS = 3'155'378'975'999'999'999LL;  // 9999-12-31 23:59:59.9999999

// Days from 0001-01-01 for a proleptic Gregorian date.
std::int64_t days_from_civil(int y, int m, int d) {
    // Whole years come first: 365 days each plus one per leap year already finished, which is why
    // the count uses `y - 1`. For 2024-03-01 that is 2023 * 365 + 505 - 20 + 5 = 738885, then 59
    // for January and February and 1 for this year's leap day, giving 738945. The month must be 1
    // to 12, since it indexes the table unchecked.
    std::int64_t days = 0;
    const int yy = y - 1;
    days = static_cast<std::int64_t>(yy) * 365 + yy / 4 - yy / 100 + yy / 400;
    static const int cumulative[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    days += cumulative[m - 1];
    if (m > 2 && DateTime::is_leap(y)) days += 1;
    return days + d - 1;
}

struct Civil {
    int y, m, d;
};

// Peels off cycles of 400, 100, 4 and 1 years, then walks the months of the year that is left. `n`
// must not be negative.
Civil civil_from_days(std::int64_t n) {
    // 400-year cycles of 146097 days from 0001-01-01.
    std::int64_t n400 = n / 146097;
    n %= 146097;
    std::int64_t n100 = n / 36524;
    // The last century of a cycle is one day longer than 36524, so its final day divides to 4. Day
    // 146096 would otherwise land in year 401; held at 3 it comes out as 0400-12-31.
    if (n100 == 4) n100 = 3;
    n -= n100 * 36524;
    std::int64_t n4 = n / 1461;
    n %= 1461;
    std::int64_t n1 = n / 365;
    // The same for the fourth year of a group, which has 366 days: day 1460 gives 4, and must stay
    // in year 4 as December 31.
    if (n1 == 4) n1 = 3;
    n -= n1 * 365;
    int year = static_cast<int>(n400 * 400 + n100 * 100 + n4 * 4 + n1 + 1);
    int month = 1;
    while (true) {
        int dim = DateTime::days_in_month(year, month);
        if (n < dim) break;
        n -= dim;
        ++month;
    }
    return {year, month, static_cast<int>(n) + 1};
}

// Takes digits only. The check is needed because `from_chars` would accept a leading minus; a
// number too large for an int fails as well, so a caller gets either a non-negative value or
// false.
bool read_int(std::string_view s, int& out) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

std::string TimeSpan::text() const {
    // Negation cannot overflow here, because the constructor keeps the lowest 64-bit value out of
    // a span.
    std::int64_t t = ticks_ < 0 ? -ticks_ : ticks_;
    TimeSpan a(t);
    std::string out = ticks_ < 0 ? "-" : "";
    out +=
        padded(a.days(), 2) + ":" + padded(a.hours(), 2) + ":" + padded(a.minutes(), 2) + ":" + padded(a.seconds(), 2);
    return out;
}

std::optional<TimeSpan> TimeSpan::parse(std::string_view text) {
    text = trim(text);
    bool negative = false;
    if (!text.empty() && text[0] == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    std::int64_t days = 0;
    auto dot = text.find('.');
    auto first_colon = text.find(':');
    // A dot counts as the day separator only when it stands before the first colon, so
    // "1.02:03:04" gives 1 day and leaves "02:03:04" for the split below.
    if (dot != std::string_view::npos && (first_colon == std::string_view::npos || dot < first_colon)) {
        int d = 0;
        if (!read_int(text.substr(0, dot), d)) return std::nullopt;
        days = d;
        text = text.substr(dot + 1);
    }
    auto parts = split(text, ':');
    std::int64_t h = 0, m = 0, s = 0;
    int v[4] = {0, 0, 0, 0};
    // The bound of 4 protects `v`; a longer list is refused further down. What a number means
    // depends on how many there are: "5" is days, "5:30" hours and minutes, "1:02:03:04" begins
    // with days.
    for (std::size_t i = 0; i < parts.size() && i < 4; ++i)
        if (!read_int(parts[i], v[i])) return std::nullopt;
    if (parts.size() == 1) {
        days += v[0];
    } else if (parts.size() == 2) {
        h = v[0];
        m = v[1];
    } else if (parts.size() == 3) {
        h = v[0];
        m = v[1];
        s = v[2];
    } else if (parts.size() == 4) {
        days += v[0];
        h = v[1];
        m = v[2];
        s = v[3];
    } else {
        return std::nullopt;
    }
    // Only upper limits are tested, since `read_int` yields no negatives. Days have no limit, as
    // `from_dhms` saturates.
    if (h > 23 || m > 59 || s > 59) return std::nullopt;
    TimeSpan span = from_dhms(days, h, m, s);
    return negative ? -span : span;
}

bool DateTime::is_leap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::days_in_month(int year, int month) {
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && is_leap(year) ? 29 : days[month - 1];
}

// Clamps instead of failing; `add` relies on this to stay inside the calendar.
DateTime DateTime::from_ticks(std::int64_t ticks) {
    return DateTime(ticks < 0 ? 0 : ticks > MAX_TICKS ? MAX_TICKS : ticks);
}

DateTime DateTime::max_value() {
    return DateTime(MAX_TICKS);
}

std::optional<DateTime> DateTime::from_civil(int year, int month, int day, int hour, int minute, int second,
                                             int millisecond) {
    // The month is tested before the day because `days_in_month` indexes its table with it. Second
    // 60 is refused too.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > days_in_month(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999)
        return std::nullopt;
    std::int64_t days = days_from_civil(year, month, day);
    std::int64_t ticks = days * TimeSpan::TICKS_PER_DAY +
                         ((static_cast<std::int64_t>(hour) * 60 + minute) * 60 + second) * TimeSpan::TICKS_PER_SECOND +
                         static_cast<std::int64_t>(millisecond) * 10'000;
    return DateTime(ticks);
}

DateTime DateTime::from_unix_local(double unix_seconds) {
    // Rounding down, not toward zero, keeps the fraction from being negative: -0.5 becomes second
    // -1 plus 0.5.
    std::time_t whole = static_cast<std::time_t>(std::floor(unix_seconds));
    double frac = unix_seconds - static_cast<double>(whole);
    std::tm tm{};
    localtime_r(&whole, &tm);
    // A leap second reported as 60 is lowered to 59, since `from_civil` would refuse it and the
    // result would fall back to the first instant. The fraction is added afterwards as a span,
    // which keeps more than whole milliseconds.
    auto dt = from_civil(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                         tm.tm_sec > 59 ? 59 : tm.tm_sec);
    return dt ? dt->add(TimeSpan::from_seconds(frac)) : DateTime();
}

DateTime DateTime::now_local() {
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return from_unix_local(static_cast<double>(tv.tv_sec) + tv.tv_usec / 1e6);
}

std::optional<DateTime> DateTime::parse_iso_to_local(std::string_view text) {
    text = trim(text);
    // 19 characters is the length of "2025-06-11T09:30:00", so the fixed positions read below all
    // exist.
    if (text.size() < 19) return std::nullopt;
    int y, mo, d, h, mi, s;
    if (!read_int(text.substr(0, 4), y) || text[4] != '-' || !read_int(text.substr(5, 2), mo) || text[7] != '-' ||
        !read_int(text.substr(8, 2), d) || (text[10] != 'T' && text[10] != ' ') || !read_int(text.substr(11, 2), h) ||
        text[13] != ':' || !read_int(text.substr(14, 2), mi) || text[16] != ':' || !read_int(text.substr(17, 2), s))
        return std::nullopt;
    std::string_view rest = text.substr(19);
    double frac = 0;
    if (!rest.empty() && rest[0] == '.') {
        std::size_t n = 1;
        while (n < rest.size() && rest[n] >= '0' && rest[n] <= '9') ++n;
        std::string digits(rest.substr(1, n - 1));
        // The fraction is kept apart from the fields, so it may have more digits than milliseconds
        // can hold.
        if (!digits.empty()) frac = std::stod("0." + digits);
        rest = rest.substr(n);
    }
    int offset_minutes = 0;
    if (rest == "Z" || rest == "z") {
        offset_minutes = 0;
    } else if (rest.size() == 6 && (rest[0] == '+' || rest[0] == '-') && rest[3] == ':') {
        int oh, om;
        if (!read_int(rest.substr(1, 2), oh) || !read_int(rest.substr(4, 2), om)) return std::nullopt;
        offset_minutes = (oh * 60 + om) * (rest[0] == '-' ? -1 : 1);
    } else {
        return std::nullopt;  // a zone is required
    }
    // The fields are first read as if they were UTC; this also checks their ranges. The offset is
    // taken off afterwards, because a zone ahead of UTC shows a later clock: 18:30 at "+09:00" has
    // an offset of 540 minutes and becomes 09:30 UTC.
    auto utc = from_civil(y, mo, d, h, mi, s);
    if (!utc) return std::nullopt;
    // Seconds since 1970-01-01 of the UTC instant.
    const std::int64_t epoch_ticks = days_from_civil(1970, 1, 1) * TimeSpan::TICKS_PER_DAY;
    double unix = static_cast<double>(utc->ticks() - epoch_ticks) / TimeSpan::TICKS_PER_SECOND - offset_minutes * 60.0;
    return from_unix_local(unix + frac);
}

int DateTime::year() const {
    // Each of the three calendar getters repeats the whole day conversion, so code that needs
    // several fields does better to convert once, as `format` does.
    return civil_from_days(ticks_ / TimeSpan::TICKS_PER_DAY).y;
}
int DateTime::month() const {
    return civil_from_days(ticks_ / TimeSpan::TICKS_PER_DAY).m;
}
int DateTime::day() const {
    return civil_from_days(ticks_ / TimeSpan::TICKS_PER_DAY).d;
}
int DateTime::hour() const {
    return static_cast<int>((ticks_ / (TimeSpan::TICKS_PER_SECOND * 3600)) % 24);
}
int DateTime::minute() const {
    return static_cast<int>((ticks_ / (TimeSpan::TICKS_PER_SECOND * 60)) % 60);
}
int DateTime::second() const {
    return static_cast<int>((ticks_ / TimeSpan::TICKS_PER_SECOND) % 60);
}
int DateTime::millisecond() const {
    return static_cast<int>((ticks_ / 10'000) % 1000);
}
int DateTime::day_of_week() const {
    // Day 0, 0001-01-01, is a Monday, hence the 1 added to make Sunday 0.
    return static_cast<int>((ticks_ / TimeSpan::TICKS_PER_DAY + 1) % 7);
}
DateTime DateTime::date() const {
    return DateTime(ticks_ - ticks_ % TimeSpan::TICKS_PER_DAY);
}

DateTime DateTime::add(TimeSpan span) const {
    // Saturates twice: the sum at the span limit, then the result at the calendar's ends.
    return from_ticks(TimeSpan::add(ticks_, span.ticks()));
}

DateTime DateTime::add_months(int months) const {
    auto c = civil_from_days(ticks_ / TimeSpan::TICKS_PER_DAY);
    // Counts months from year 0 with January as 0, so division gives the year and the remainder
    // the month. 2024-01-31 plus 1 gives 24288 + 0 + 1 = 24289, which is year 2024, month 2.
    int total = (c.y * 12 + (c.m - 1)) + months;
    int y = total / 12, m = total % 12 + 1;
    // These tests must come before the day is worked out: a negative total can leave `m` below 1,
    // outside the month table.
    if (y < 1) return DateTime();
    if (y > 9999) return max_value();
    // A day the target month lacks becomes its last day, so January 31 plus one month is February
    // 29 in 2024. The time of day is kept.
    int d = c.d > days_in_month(y, m) ? days_in_month(y, m) : c.d;
    return DateTime(days_from_civil(y, m, d) * TimeSpan::TICKS_PER_DAY + ticks_ % TimeSpan::TICKS_PER_DAY);
}

std::string DateTime::format(std::string_view pattern) const {
    auto c = civil_from_days(ticks_ / TimeSpan::TICKS_PER_DAY);
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        // Length of the run of one letter starting at `i`. It is at least 1 for the letter at `i`,
        // so the loop moves on each time.
        auto run = [&](char ch) {
            std::size_t n = 0;
            while (i + n < pattern.size() && pattern[i + n] == ch) ++n;
            return n;
        };
        char ch = pattern[i];
        std::size_t n = run(ch);
        switch (ch) {
            case 'y': out += padded(c.y, static_cast<int>(n)); break;
            case 'M': out += padded(c.m, static_cast<int>(n)); break;
            case 'd': out += padded(c.d, static_cast<int>(n)); break;
            case 'H': out += padded(hour(), static_cast<int>(n)); break;
            case 'm': out += padded(minute(), static_cast<int>(n)); break;
            case 's': out += padded(second(), static_cast<int>(n)); break;
            // Takes leading digits of the three-digit figure, so "ff" shows 7 ms as "00". A run
            // longer than three still prints three.
            case 'f': out += padded(millisecond(), 3).substr(0, n > 3 ? 3 : n); break;
            default: out.append(n, ch); break;
        }
        i += n;
    }
    return out;
}

std::optional<DateTime> DateTime::parse_exact(std::string_view text, std::string_view pattern) {
    // Fields the pattern leaves out keep these values, so a pattern of only a time gives that time
    // on 0001-01-01.
    int y = 1, mo = 1, d = 1, h = 0, mi = 0, s = 0, ms = 0;
    std::size_t t = 0;
    for (std::size_t i = 0; i < pattern.size();) {
        char ch = pattern[i];
        std::size_t n = 0;
        while (i + n < pattern.size() && pattern[i + n] == ch) ++n;
        int* target = ch == 'y'   ? &y
                      : ch == 'M' ? &mo
                      : ch == 'd' ? &d
                      : ch == 'H' ? &h
                      : ch == 'm' ? &mi
                      : ch == 's' ? &s
                      : ch == 'f' ? &ms
                                  : nullptr;
        if (target) {
            // A run of n letters takes exactly n digits, which lets fields stand side by side:
            // "yyyyMMddHHmmss" splits "20250611093000" at 4, 6, 8, 10 and 12.
            if (t + n > text.size() || !read_int(text.substr(t, n), *target)) return std::nullopt;
            t += n;
        } else {
            for (std::size_t k = 0; k < n; ++k, ++t)
                if (t >= text.size() || text[t] != ch) return std::nullopt;
        }
        i += n;
    }
    // Text left over after the pattern is a failure.
    if (t != text.size()) return std::nullopt;
    return from_civil(y, mo, d, h, mi, s, ms);
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    text = trim(text);
    // Split into numbers at any of / - : space T .
    int v[7] = {0, 0, 0, 0, 0, 0, 0};
    int count = 0;
    std::size_t i = 0;
    // Position alone decides what a number is, not the separator before it: "2025/6/11 9:30" fills
    // `v` with 2025, 6, 11, 9, 30 and leaves the seconds 0.
    while (i < text.size() && count < 7) {
        std::size_t j = i;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
        if (j == i) return std::nullopt;
        if (!read_int(text.substr(i, j - i), v[count])) return std::nullopt;
        ++count;
        if (j == text.size()) {
            i = j;
            break;
        }
        char sep = text[j];
        if (sep != '/' && sep != '-' && sep != ':' && sep != ' ' && sep != 'T' && sep != '.') return std::nullopt;
        i = j + 1;
        while (i < text.size() && text[i] == ' ') ++i;
    }
    // Text after a seventh number leaves `i` short of the end and is refused. Three numbers, a
    // full date, are the least accepted.
    if (i != text.size() || count < 3) return std::nullopt;
    return from_civil(v[0], v[1], v[2], v[3], v[4], v[5], count > 6 ? v[6] : 0);
}

}  // namespace base
