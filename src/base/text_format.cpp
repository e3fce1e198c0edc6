/*
 * Turns numbers into text and fills patterns with placeholders such as "{0:F2}". cformat_list cuts
 * the pattern apart and hands each code to FormatArg::format, which chooses between padded for
 * whole numbers, fixed for decimals and group for thousands commas. Rounding to a number of
 * decimals happens in fixed_exact, on decimal digits rather than in floating point, so that halves
 * go away from zero.
 */
#include "base/text_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace base {

namespace {

// to_chars writes a small 'e', so 1e+10 becomes 1E+10.
std::string exponent_upper(std::string s) {
    for (auto& c : s)
        if (c == 'e') c = 'E';
    return s;
}

// Exact decimal digits of a double, then rounded half away from zero at `decimals`.
std::string fixed_exact(double value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[512];
    // Enough digits that the text is exact for every float and for doubles in the game's ranges.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed, decimals + 60);
    std::string digits(buf, res.ptr);
    auto point = digits.find('.');
    std::string int_part = digits.substr(0, point);
    std::string frac = point == std::string::npos ? std::string() : digits.substr(point + 1);
    // The first dropped digit decides: 2.5 at no decimals gives 3. The digits are those of the
    // stored double, so 1.005 at two decimals gives 1.00, as the double lies just below 1.005.
    bool round_up = frac.size() > static_cast<std::size_t>(decimals) && frac[decimals] >= '5';
    // Cuts off the digit that decides the rounding, so round_up has to be worked out before this.
    frac.resize(decimals, '0');
    std::string all = int_part + frac;
    if (round_up) {
        // The carry runs leftwards through fraction and integer digits as one number. 9.996 at two
        // decimals starts as "999", turns into "000" and gets a '1' in front, which gives 10.00.
        int i = static_cast<int>(all.size()) - 1;
        for (; i >= 0; --i) {
            if (all[i] == '9') {
                all[i] = '0';
            } else {
                ++all[i];
                break;
            }
        }
        if (i < 0) all.insert(all.begin(), '1');
    }
    std::string out = all.substr(0, all.size() - decimals);
    if (decimals > 0) out += "." + all.substr(all.size() - decimals);
    // A value that rounds to zero loses its sign: -0.004 at two decimals gives 0.00.
    bool zero = out.find_first_not_of("0.") == std::string::npos;
    if (value < 0 && !zero) out.insert(out.begin(), '-');
    return out;
}

std::string group(std::string text) {
    // text: optional '-', digits, optional fraction
    std::string sign;
    // The sign comes off before digits are counted; otherwise -123 would turn into "-,123".
    if (!text.empty() && text[0] == '-') {
        sign = "-";
        text.erase(0, 1);
    }
    auto point = text.find('.');
    std::string int_part = text.substr(0, point);
    std::string rest = point == std::string::npos ? "" : text.substr(point);
    std::string out;
    int n = 0;
    for (auto it = int_part.rbegin(); it != int_part.rend(); ++it, ++n) {
        // n counts digits from the right, so 1234567 becomes 1,234,567. The fraction in rest gets
        // no commas.
        if (n > 0 && n % 3 == 0) out.insert(out.begin(), ',');
        out.insert(out.begin(), *it);
    }
    return sign + out + rest;
}

// Reads the number after a format letter. Empty text, trailing characters as in "2x" or a value
// too large for int give the fallback.
int parse_count(std::string_view s, int fallback) {
    if (s.empty()) return fallback;
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return fallback;
    return v;
}

}  // namespace

std::string float_text(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    // Seven significant digits hide the binary tail of a float: 0.1f gives 0.1. Larger numbers
    // switch to an exponent, so 12345678 gives 1.234568E+07.
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7);
    return exponent_upper(std::string(buf, res.ptr));
}

std::string double_text(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    // Fifteen digits do the same for doubles: 0.1 + 0.2 gives 0.3.
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    return exponent_upper(std::string(buf, res.ptr));
}

std::string thousands(std::int64_t value) {
    return group(std::to_string(value));
}

std::string fixed(double value, int decimals) {
    // parse_count lets a minus sign through, so the code "F-1" arrives here as -1 and counts as 0.
    return fixed_exact(value, decimals < 0 ? 0 : decimals);
}

std::string padded(std::int64_t value, int digits) {
    // Negated as unsigned, because the smallest int64 has no positive counterpart. The width
    // leaves out the sign: -5 with three digits gives -005.
    std::string body =
        std::to_string(value < 0 ? -static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value));
    if (static_cast<int>(body.size()) < digits) body.insert(0, digits - body.size(), '0');
    return value < 0 ? "-" + body : body;
}

std::string FormatArg::format(std::string_view code) const {
    // Text ignores its format code.
    if (const auto* s = std::get_if<std::string>(&value_)) return *s;
    const bool is_int = std::holds_alternative<std::int64_t>(value_) || std::holds_alternative<std::uint64_t>(value_);
    // Whole numbers fill both forms: as_int serves 'D', while as_double serves 'F', 'N' and the
    // zero patterns and is exact up to 2^53.
    double as_double = 0;
    std::int64_t as_int = 0;
    if (const auto* i = std::get_if<std::int64_t>(&value_)) {
        as_int = *i;
        as_double = static_cast<double>(*i);
    } else if (const auto* u = std::get_if<std::uint64_t>(&value_)) {
        as_int = static_cast<std::int64_t>(*u);
        as_double = static_cast<double>(*u);
    } else if (const auto* f = std::get_if<float>(&value_)) {
        as_double = *f;
    } else {
        as_double = std::get<double>(value_);
    }
    if (code.empty()) {
        // Read from value_ again, since a number above the int64 range would be negative in
        // as_int.
        if (const auto* u = std::get_if<std::uint64_t>(&value_)) return std::to_string(*u);
        if (is_int) return std::to_string(as_int);
        // Printed as a float for its seven digits; through as_double, 0.1f would show as
        // 0.100000001490116.
        if (const auto* f = std::get_if<float>(&value_)) return float_text(*f);
        return double_text(as_double);
    }
    const char kind = code[0];
    const std::string_view count = code.substr(1);
    // A float or double with 'D' matches no branch below and ends at double_text in the last line.
    if ((kind == 'D' || kind == 'd') && is_int) return padded(as_int, parse_count(count, 0));
    // "F" alone means two decimals, "F0" none.
    if (kind == 'F' || kind == 'f') return fixed(as_double, parse_count(count, 2));
    if (kind == 'N' || kind == 'n') return group(fixed(as_double, parse_count(count, 2)));
    if (code == "#,0" || code == "#,##0") return group(fixed(as_double, 0));
    // Custom zero patterns: "00", "000", "0.0", "00.00".
    if (code.find_first_not_of("0.#,") == std::string_view::npos) {
        auto point = code.find('.');
        std::string_view int_code = code.substr(0, point);
        int decimals = point == std::string_view::npos ? 0 : static_cast<int>(code.size() - point - 1);
        int min_int = 0;
        for (char c : int_code)
            if (c == '0') ++min_int;
        std::string text = fixed(as_double, decimals);
        bool negative = !text.empty() && text[0] == '-';
        // Set aside so that padding and grouping see digits only: -5 with "000" gives -005.
        if (negative) text.erase(0, 1);
        auto p = text.find('.');
        std::size_t int_len = p == std::string::npos ? text.size() : p;
        // Only digits before the point count towards the width: 3.14159 with "00.00" becomes 3.14,
        // then 03.14.
        if (static_cast<int>(int_len) < min_int) text.insert(0, min_int - int_len, '0');
        // Without a '0' before the point in the pattern, a lone leading zero goes: 0.5 with "#.0"
        // gives .5.
        if (min_int == 0 && text.size() > 1 && text[0] == '0' && text[1] == '.') text.erase(0, 1);
        if (int_code.find(',') != std::string_view::npos) text = group(text);
        return negative ? "-" + text : text;
    }
    return is_int ? std::to_string(as_int) : double_text(as_double);
}

std::string cformat_list(std::string_view pattern, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        // Doubled braces are tested before placeholders, so "{{0}}" gives the plain text "{0}".
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        auto close = pattern.find('}', i);
        if (close == std::string_view::npos) {
            // An opening brace that is never closed is kept as plain text with everything after
            // it.
            out.append(pattern.substr(i));
            break;
        }
        std::string_view inner = pattern.substr(i + 1, close - i - 1);
        auto colon = inner.find(':');
        std::string_view index_text = inner.substr(0, colon);
        // A width after a comma is accepted but has no effect: "{0,5:F1}" acts like "{0:F1}".
        if (auto comma = index_text.find(','); comma != std::string_view::npos)
            index_text = index_text.substr(0, comma);
        std::string_view code = colon == std::string_view::npos ? std::string_view() : inner.substr(colon + 1);
        int index = -1;
        auto [p, ec] = std::from_chars(index_text.data(), index_text.data() + index_text.size(), index);
        // The whole index text must be a number that fits args; otherwise the placeholder is
        // copied unchanged, so a mistake in a pattern shows in the result and reads nothing out of
        // range.
        if (ec != std::errc() || p != index_text.data() + index_text.size() || index < 0 ||
            index >= static_cast<int>(args.size())) {
            out.append(pattern.substr(i, close - i + 1));
        } else {
            out += args[index].format(code);
        }
        // Lands on the closing brace; the loop's own step then moves past it.
        i = close;
    }
    return out;
}

// Swaps single bytes, which leaves UTF-8 whole: '@' never occurs inside a multi-byte character.
std::string at_to_newline(std::string_view text) {
    std::string out(text);
    for (auto& c : out)
        if (c == '@') c = '\n';
    return out;
}

}  // namespace base
