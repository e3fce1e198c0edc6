// States a spell can leave on battle grid cells. Declared here, below the battle, because spell records hold them;
// the battle grid uses this same enumeration.
#pragma once
#include <cstdint>

#include "base/enum.h"

namespace Stage_Grid {

VIRELLE_ENUM(GRID_STATE_KND, std::int32_t, None = 0, FIRE = 1)

}  // namespace Stage_Grid
