// Music tracks. Story nodes name them, so the kinds come before the music service itself.
#pragma once
#include <cstdint>

#include "base/enum.h"

namespace BGM_control {

VIRELLE_ENUM(BGM_KND, std::int32_t, None = -1, CAFE_OP = 0, CAFE_MAIN = 1, MENU_ETC = 2, BATTLE_NORMAL = 3,
             QZ_STAGE_01 = 4, QZ_KUROHEBI = 5, QZ_STAGE_02 = 6, QZ_AOJI = 7, QZ_STAGE_03 = 8, QZ_YABUSAME = 9,
             QZ_TSUBAKURA = 10, QZ_STAGE_04 = 11, QZ_HOOAKA = 12, QZ_STAGE_05 = 13, QZ_KUROJI = 14, QZ_STAGE_06 = 15,
             QZ_CLAUSE = 16, QZ_STAGE_EX_01 = 17, QZ_STAGE_EX_02 = 18, QZ_TSURUBAMI = 19)

}  // namespace BGM_control
