// Facing of café objects and characters; shared by the layout record, the furniture catalogue and the café.
#pragma once
#include <cstdint>

#include "base/enum.h"

namespace CAFE_DATA {

VIRELLE_ENUM(DIRECTION, std::int32_t, None = -1, FRONT = 0, RIGHT = 1, BACK = 2, LEFT = 3, Num = 4)

}  // namespace CAFE_DATA
