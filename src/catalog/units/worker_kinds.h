// The vocabulary of café staff. Kind numbers index the player's staff list in the save file: never renumber.
#pragma once
#include <cstdint>

#include "base/enum.h"

namespace CHAR_DATA_cafe {

// The member name is the kind's text form in the staff offsets table.
VIRELLE_ENUM(WORKER_KND, std::int32_t, None = 0, RURIRUZA_ZE = 1, TSUBAKURA_QZ = 2, KUROHEBI_QZ = 3, AOJI_QZ = 4,
             HOOAKA_QZ = 5, KUROJI_QZ = 6, CLAUSE_QZ = 7, TSURUBAMI_QZ = 8, TEST_MOB_01 = 9, TEST_MOB_02 = 10,
             TEST_MOB_03 = 11, MOB_YABUSAME = 12, MOB_TSUBAKURA = 13, YABUSAME_COOKING = 14, TSUBAKURA_WAITER = 15,
             CLAUSE_XMAS = 16, YUUREI_XMAS = 17)

// Motions of café characters.
VIRELLE_ENUM(CHAR_ANIM_KND, std::int32_t, STANBY = 0, WALK = 1, CARRY = 2, ACTION = 3, SIT = 4, EAT = 5, num = 6)

// Staff level caps: a new record's and the highest.
VIRELLE_ENUM(WORKER_enum, std::int32_t, LVcap_ini = 9, LVcap_max = 99)

}  // namespace CHAR_DATA_cafe
