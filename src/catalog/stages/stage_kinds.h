// Stage keys, battle backgrounds and stage mission kinds. The key values are stored in the player's record (one
// progress entry per member, indexed by the value), so they are never renumbered.
#pragma once
#include <cstdint>

#include "base/enum.h"

namespace STAGE_DAT {

// Declared by family, not by value; every walk goes in value order.
VIRELLE_ENUM(STAGE_KND, std::int32_t, None = 0, TEST_00 = 1, TEST_01 = 2, TEST_02 = 3, BN_QZ_YABUSAME_01_01 = 4,
             BN_QZ_YABUSAME_01_02 = 5, BN_QZ_YABUSAME_01_03 = 6, BN_QZ_YABUSAME_01_04 = 7, BN_QZ_YABUSAME_01_05 = 8,
             BN_QZ_YABUSAME_02_01 = 9, BN_QZ_YABUSAME_02_02 = 10, BN_QZ_YABUSAME_02_03 = 11, BN_QZ_YABUSAME_02_04 = 12,
             BN_QZ_YABUSAME_02_05 = 13, BN_QZ_YABUSAME_03_01 = 14, BN_QZ_YABUSAME_03_02 = 15, BN_QZ_YABUSAME_03_03 = 16,
             BN_QZ_YABUSAME_03_04 = 17, BN_QZ_YABUSAME_03_05 = 18, BN_QZ_YABUSAME_04_01 = 19, BN_QZ_YABUSAME_04_02 = 20,
             BN_QZ_YABUSAME_04_03 = 21, BN_QZ_YABUSAME_04_04 = 22, BN_QZ_YABUSAME_04_05 = 23, BN_QZ_YABUSAME_05_01 = 24,
             BN_QZ_YABUSAME_05_02 = 25, BN_QZ_YABUSAME_05_03 = 26, BN_QZ_YABUSAME_05_04 = 27, BN_QZ_YABUSAME_05_05 = 28,
             BN_QZ_YABUSAME_06_01 = 29, BN_QZ_YABUSAME_06_02 = 30, BN_QZ_YABUSAME_06_03 = 31, BN_QZ_YABUSAME_06_04 = 32,
             BN_QZ_YABUSAME_06_05 = 33, BN_QZ_YABUSAME_EX_01 = 34, BN_QZ_YABUSAME_EX_02 = 35, BN_QZ_YABUSAME_EX_03 = 36,
             BN_QZ_YABUSAME_EX_04 = 37, BN_QZ_YABUSAME_EX_05 = 38, BN_QZ_TSUBAKURA_01_01 = 39,
             BN_QZ_TSUBAKURA_01_02 = 40, BN_QZ_TSUBAKURA_01_03 = 41, BN_QZ_TSUBAKURA_01_04 = 42,
             BN_QZ_TSUBAKURA_01_05 = 43, BN_QZ_TSUBAKURA_02_01 = 44, BN_QZ_TSUBAKURA_02_02 = 45,
             BN_QZ_TSUBAKURA_02_03 = 46, BN_QZ_TSUBAKURA_02_04 = 47, BN_QZ_TSUBAKURA_02_05 = 48,
             BN_QZ_TSUBAKURA_03_01 = 49, BN_QZ_TSUBAKURA_03_02 = 50, BN_QZ_TSUBAKURA_03_03 = 51,
             BN_QZ_TSUBAKURA_03_04 = 52, BN_QZ_TSUBAKURA_03_05 = 53, BN_QZ_TSUBAKURA_04_01 = 54,
             BN_QZ_TSUBAKURA_04_02 = 55, BN_QZ_TSUBAKURA_04_03 = 56, BN_QZ_TSUBAKURA_04_04 = 57,
             BN_QZ_TSUBAKURA_04_05 = 58, BN_QZ_TSUBAKURA_05_01 = 59, BN_QZ_TSUBAKURA_05_02 = 60,
             BN_QZ_TSUBAKURA_05_03 = 61, BN_QZ_TSUBAKURA_05_04 = 62, BN_QZ_TSUBAKURA_05_05 = 63,
             BN_QZ_TSUBAKURA_06_01 = 64, BN_QZ_TSUBAKURA_06_02 = 65, BN_QZ_TSUBAKURA_06_03 = 66,
             BN_QZ_TSUBAKURA_06_04 = 67, BN_QZ_TSUBAKURA_06_05 = 68, BN_QZ_TSUBAKURA_EX_01 = 69,
             BN_QZ_TSUBAKURA_EX_02 = 70, BN_QZ_TSUBAKURA_EX_03 = 71, BN_QZ_TSUBAKURA_EX_04 = 72,
             BN_QZ_TSUBAKURA_EX_05 = 73, DY_MONEY_01 = 74, DY_EXP_01 = 75, ZBC_01 = 77, DISC_01 = 87, SPELL_FIRE = 78,
             SPELL_WATER = 79, SPELL_THUNDER = 80, SPELL_EARTH = 81, SPELL_WIND = 82, SPELL_SPIRIT = 83,
             SPELL_SAINT = 84, SPELL_DARK = 85, SPELL_NORMAL = 86, SPELL_STRIKE = 91, SPELL_SLASH = 92, SPELL_SHOT = 93,
             SPELL_MAGIC = 94, SPELL_SCIENCE = 95, SPELL_TRICK = 96, SEASON_04_APRIL_FOOL = 97, EX_BATTLE_KUROHEBI = 76,
             EX_BATTLE_AOJI = 88, EX_BATTLE_HAZEWALK = 89, EX_BATTLE_XMAS = 90, EX_BATTLE_MELON = 98)

// The battle loads the background model by the member's name, so the names are part of the asset layout.
VIRELLE_ENUM(BACKGROUND_KND, std::int32_t, QZ_01 = 0, QZ_02 = 1, QZ_03 = 2, QZ_04 = 3, QZ_05 = 4, QZ_06 = 5, QZ_EX = 6,
             QZ_EX_01 = 7, Grid_World = 8)

VIRELLE_ENUM(MISSION_KND, std::int32_t, None = 0, NON_DEATH = 1, TURN_01 = 2, TURN_02 = 3, TURN_03 = 4, TURN_04 = 5,
             TURN_05 = 6, TURN_06 = 7, TURN_07 = 8, TURN_08 = 9, TURN_10 = 10, TURN_12 = 11, TURN_15 = 12,
             NO_ONE_ESCAPE = 13, Num = 14)

// Number of stage keys, None and the unused test keys included: the length of the per-stage progress array.
inline constexpr std::int32_t STAGE_KND_NUM = 99;

}  // namespace STAGE_DAT
