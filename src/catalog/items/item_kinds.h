// Item kinds and goods categories. Kind numbers reach the save files and CSV tables name the members: never renumber.
#pragma once
#include <cstdint>

#include "base/enum.h"

namespace ITEM_DATA {

// item_table.cpp reaches many members by adding an offset to the first of a run, so these runs
// must stay consecutive and in this order: the five levels of each CAFE_EXTEND axis,
// BATTLE_EXP_100 to BATTLE_EXP_10000, DISC_UP_KY to DISC_UP_D, and the SU_RANK members. For
// SU_RANK_02_SHOT the sum is 73 + 3 * 2 + 1 = 80. Declaration order is not number order, as
// GACHA_TICKET_UNIT_BETA = 62 stands right after 20, but together the values fill 0 to 91 with no
// gap or duplicate.
VIRELLE_ENUM(ITEM_KND, std::uint16_t, None = 0, GEM_STONE = 1, VIP_PASS = 2, CAFE_EXTEND_X_01 = 3, CAFE_EXTEND_X_02 = 4,
             CAFE_EXTEND_X_03 = 5, CAFE_EXTEND_X_04 = 6, CAFE_EXTEND_X_05 = 7, CAFE_EXTEND_Y_01 = 8,
             CAFE_EXTEND_Y_02 = 9, CAFE_EXTEND_Y_03 = 10, CAFE_EXTEND_Y_04 = 11, CAFE_EXTEND_Y_05 = 12,
             CAFE_EXTEND_Z_01 = 13, CAFE_EXTEND_Z_02 = 14, CAFE_EXTEND_Z_03 = 15, CAFE_EXTEND_Z_04 = 16,
             CAFE_EXTEND_Z_05 = 17, GACHA_TICKET_NORMAL = 18, GACHA_TICKET_RARE = 19, GACHA_TICKET_CAFE_ALPHA = 20,
             GACHA_TICKET_UNIT_BETA = 62, GACHA_TICKET_UNIT_SUIKAN_08 = 65, GACHA_TICKET_WORKER_SUIKAN_08 = 66,
             GACHA_TICKET_WORKER_XMAS = 67, GACHA_TICKET_UNIT_XMAS = 68, GACHA_TICKET_UNIT_SHOUGATSU_2022 = 69,
             GACHA_TICKET_UNIT_MELON = 91, WORKER_LVUP = 21, TIME_CUT_5M = 22, TIME_CUT_30M = 23, TIME_CUT_1H = 24,
             TIME_CUT_3H = 25, TIME_CUT_5H = 26, TIME_CUT_10H = 27, TIME_CUT_24H = 28, TIME_CUT_ALL = 29,
             CAFE_EXP_00 = 30, CAFE_EXP_01 = 31, CAFE_EXP_02 = 32, CAFE_EXP_03 = 33, CAFE_MONEY = 34,
             CAFE_MONEY_1000 = 35, CAFE_MONEY_10000 = 36, CAFE_MONEY_30000 = 37, CAFE_MONEY_50000 = 38,
             BATTLE_MONEY = 39, BATTLE_MONEY_1000 = 40, BATTLE_MONEY_10000 = 41, BATTLE_MONEY_30000 = 42,
             BATTLE_MONEY_50000 = 43, ZBC_B = 44, ZBC_R = 45, BATTLE_EXP_100 = 46, BATTLE_EXP_1000 = 47,
             BATTLE_EXP_5000 = 48, BATTLE_EXP_10000 = 49, DISC_UP_KY = 50, DISC_UP_XXX = 51, DISC_UP_XX = 52,
             DISC_UP_X = 53, DISC_UP_SSS = 54, DISC_UP_SS = 55, DISC_UP_S = 56, DISC_UP_A = 57, DISC_UP_B = 58,
             DISC_UP_C = 59, DISC_UP_D = 60, STAMINU_50 = 61, STAGE_SKIP_TICKET = 63, AD_POWER = 64,
             SU_RANK_01_ALL = 70, SU_RANK_02_ALL = 71, SU_RANK_03_ALL = 72, SU_RANK_01_STRIKE = 73,
             SU_RANK_02_STRIKE = 74, SU_RANK_03_STRIKE = 75, SU_RANK_01_SLASH = 76, SU_RANK_02_SLASH = 77,
             SU_RANK_03_SLASH = 78, SU_RANK_01_SHOT = 79, SU_RANK_02_SHOT = 80, SU_RANK_03_SHOT = 81,
             SU_RANK_01_MAGIC = 82, SU_RANK_02_MAGIC = 83, SU_RANK_03_MAGIC = 84, SU_RANK_01_SCIENCE = 85,
             SU_RANK_02_SCIENCE = 86, SU_RANK_03_SCIENCE = 87, SU_RANK_01_TRICK = 88, SU_RANK_02_TRICK = 89,
             SU_RANK_03_TRICK = 90)

// Which catalogue a good belongs to; the first column of the shop lists.
VIRELLE_ENUM(ITEM_CATEGORY, std::int32_t, None = 0, ITEM = 1, FURNITURE = 2, FLOOR = 3, WALL = 4, INTERIOR = 5,
             SPECIAL = 6, SPELL_CHIP = 7, SPELL_UPGRADE = 8, Num = 9)

// Number of item kinds, None included (92); item scans loop from 0 to this bound.
inline int ITEM_KND_Num() {
    // The count works as a loop bound only while the values have no gap: 92 members, highest value
    // 91. The next new kind therefore has to take 92; with 100 instead, the count would be 93 and
    // a scan from 0 to 92 would stop before reaching it.
    return static_cast<int>(base::enum_count<ITEM_KND>());
}

}  // namespace ITEM_DATA
