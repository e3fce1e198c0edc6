// Kinds and statics that higher folders own but the player record stores or sets: the café's staff states, its
// entrance cell and save request, and the ad-point uses. They are declared here so the record can hold them; the
// café and the ad screens use these very declarations.
#pragma once
#include <array>
#include <cstdint>

#include "base/enum.h"

namespace Worker_base {
VIRELLE_ENUM(WORKER_STATE, std::int32_t, None = 0, WALK = 1, KITCHEN_MOVE = 2, KITCHEN_COOKING = 3, TABLE_CATERING = 4,
             TABLE_DISH = 5, TABLE_PLANE = 6, TABLE_SINK = 7, SINK_WALK = 8, SINK_WASHING = 9, SIT = 10, NUM = 11)
}  // namespace Worker_base

namespace GameManager_CAFE {
// The floor cell of the entrance; a new or reset staff-team position stands there.
inline std::array<std::int32_t, 2> Entrance_grid_XY{2, 0};
// The café polls it each frame, saves and clears it; the store's café level-up sets it.
inline bool SAVE_flag = false;
}  // namespace GameManager_CAFE

namespace Ad_main {
VIRELLE_ENUM(AD_USE_KND, std::int32_t, None = 0, STAMINA_HEAL_25 = 1, EXP_CHALENGE = 2, MONEY_CHALENGE = 3,
             ZBC_CHALENGE = 4, DISC_CHALENGE = 5)
}  // namespace Ad_main
