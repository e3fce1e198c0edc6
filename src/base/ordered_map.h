// Maps that keep insertion order; a replaced value keeps its place.
#pragma once
#include <tsl/ordered_map.h>

namespace base {
template <class K, class V>
using ordered_map = tsl::ordered_map<K, V>;
}
