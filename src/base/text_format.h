// Numbers as text, the same in every locale, and the composite pattern "{0}", "{0:D9}", "{1:#,0}", "{0:F2}".
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace base {

// 7 significant digits, "." as the point, exponent as "1E-05"; the float's own text wherever one is written.
std::string float_text(float value);
// 15 significant digits for doubles.
std::string double_text(double value);

// Integer with thousands separators: 1234567 -> "1,234,567".
std::string thousands(std::int64_t value);
// Fixed decimals, halves rounded away from zero on the exact stored value.
std::string fixed(double value, int decimals);
// Integer padded with zeros to `digits` digits; the sign stays in front.
std::string padded(std::int64_t value, int digits);

class FormatArg {
public:
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T> FormatArg(T v) {  // NOLINT(google-explicit-constructor)
        if constexpr (std::is_same_v<T, bool>)
            value_ = std::string(v ? "True" : "False");
        else if constexpr (std::is_unsigned_v<T> && sizeof(T) == 8)
            value_ = static_cast<std::uint64_t>(v);
        else
            value_ = static_cast<std::int64_t>(v);
    }
    FormatArg(float v) : value_(v) {}                          // NOLINT(google-explicit-constructor)
    FormatArg(double v) : value_(v) {}                         // NOLINT(google-explicit-constructor)
    FormatArg(std::string_view v) : value_(std::string(v)) {}  // NOLINT(google-explicit-constructor)
    FormatArg(const std::string& v) : value_(v) {}             // NOLINT(google-explicit-constructor)
    FormatArg(const char* v) : value_(std::string(v)) {}       // NOLINT(google-explicit-constructor)

    std::string format(std::string_view code) const;

private:
    std::variant<std::int64_t, std::uint64_t, float, double, std::string> value_;
};

// Composite pattern: {n} or {n:code}; "{{" and "}}" are literal braces. A missing argument leaves the placeholder.
// Codes: D<k>, F<k>, N<k>, "#,0", "0", "00", "0.00" and the like.
std::string cformat_list(std::string_view pattern, const std::vector<FormatArg>& args);

template <class... Args>
std::string cformat(std::string_view pattern, const Args&... args) {
    return cformat_list(pattern, std::vector<FormatArg>{FormatArg(args)...});
}

// Data texts use "@" for a line break.
std::string at_to_newline(std::string_view text);

}  // namespace base
