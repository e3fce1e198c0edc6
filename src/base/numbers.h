// The game's number rules: float32 in written order, one saturating float-to-int, one tolerant clamp.
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

namespace base {

// Truncates toward zero and saturates; NaN gives 0. Every float-to-int conversion of the game goes through here.
template <class I = std::int32_t>
constexpr I f2i(double value) {
    static_assert(std::is_integral_v<I>);
    if (value != value) return 0;
    if (value >= static_cast<double>(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
    if (value <= static_cast<double>(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
    return static_cast<I>(value);
}

// x < a ? a : x > b ? b : x. Unlike std::clamp this is defined for a > b (a value below a gives a).
template <class T>
constexpr T limit(T x, T a, T b) {
    // GCC 12 at -O2 rewrites this into max(min(x, b), a) when it knows b >= 0 (an unsigned field widened), which is
    // wrong for a > b: limit(5, 1, 0) gave 1. Hiding b's range from the optimizer keeps the written rule.
    if (!std::is_constant_evaluated()) asm("" : "+g"(b));
    return x < a ? a : x > b ? b : x;
}

// Clamps a wide value into a narrow field before narrowing, so no field ever wraps on write.
template <class Narrow, class Wide>
constexpr Narrow clamp_to(Wide value) {
    using L = std::numeric_limits<Narrow>;
    if constexpr (std::is_floating_point_v<Wide>) {
        return f2i<Narrow>(value);
    } else {
        if (std::cmp_less(value, L::min())) return L::min();
        if (std::cmp_greater(value, L::max())) return L::max();
        return static_cast<Narrow>(value);
    }
}

// Adds in 64 bits and clamps the result to [lo, hi]; counters never wrap.
constexpr std::int64_t add_clamped(std::int64_t a, std::int64_t b, std::int64_t lo, std::int64_t hi) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        sum = b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return limit(sum, lo, hi);
}

// v - length * floor(v / length), as float.
inline float repeat(float v, float length) {
    return v - std::floor(v / length) * length;
}

}  // namespace base
