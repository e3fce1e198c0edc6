// Values a save file holds out of range come back within the record's limits, and each repair is logged, whether the
// value stands alone or inside a list: the reader brings a number within its field's width before it is stored (a
// narrow field would otherwise wrap), and the load's repair brings it within the record's own limits.
#pragma once
#include <cstdint>
#include <limits>
#include <type_traits>

#include "base/log.h"

namespace SAVE_DAT_scr {

// Brings `field` within lo..hi (NaN to lo) and logs the repair with `what`; true when it had to.
template <class T, class L, class H>
bool bring_within(const char* what, T& field, L lo, H hi) {
    const double v = static_cast<double>(field);
    T fixed = field;
    if (!(v >= static_cast<double>(lo)))
        fixed = static_cast<T>(lo);
    else if (v > static_cast<double>(hi))
        fixed = static_cast<T>(hi);
    else
        return false;
    base::log::warningf("範囲外の値を修復しました: {} {} -> {}", what, v, static_cast<double>(fixed));
    field = fixed;
    return true;
}

// A whole number read from a file, for a field of type T: within T's range, saturated and logged when it is not.
template <class T>
T within_width(const char* what, std::int64_t v) {
    static_assert(std::is_integral_v<T>);
    if constexpr (std::is_same_v<T, bool>) {
        return v != 0;
    } else {
        bring_within(what, v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
        return static_cast<T>(v);
    }
}

}  // namespace SAVE_DAT_scr
