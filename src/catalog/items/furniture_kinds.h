// Furniture kinds and the enumerations that describe a piece's role. Kind numbers reach the save files.
#pragma once
#include <cstdint>

#include "base/enum.h"

namespace ITEM_DATA {

VIRELLE_ENUM(FURNITURE_KND, std::int32_t, None = 0, TEST_00 = 1, TABLE_MONO = 2, CHAIR_MONO = 3, TABLE_PIPE = 4,
             CHAIR_PIPE = 5, NORMAL_TABLE_BLOWN = 6, NORMAL_TABLE_WHITE = 7, NORMAL_TABLE_BLACK = 8,
             NORMAL_TABLE_RED = 9, NORMAL_TABLE_BLUE = 10, NORMAL_TABLE_YELLOW = 11, NORMAL_TABLE_GREEN = 12,
             NORMAL_CHAIR_BLOWN = 13, NORMAL_CHAIR_WHITE = 14, NORMAL_CHAIR_BLACK = 15, NORMAL_CHAIR_RED = 16,
             NORMAL_CHAIR_BLUE = 17, NORMAL_CHAIR_YELLOW = 18, NORMAL_CHAIR_GREEN = 19, NORMAL_KITCHEN = 20,
             NORMAL_CATERING = 21, NORMAL_SINK = 22, WOOD_TABLE = 23, WOOD_CHAIR = 24, WOOD_KITCHEN = 25,
             WOOD_CATERING = 26, WOOD_SINK = 27, LOG_TABLE = 28, LOG_CHAIR = 29, LOG_KITCHEN = 30, LOG_CATERING = 31,
             LOG_SINK = 32, HALLOWEEN_TABLE = 33, HALLOWEEN_CHAIR = 34, XMAS_TABLE_00 = 35, XMAS_CHAIR_00 = 36,
             XMAS_TREE_00 = 37, SHOWCASE_00 = 46, PEDESTAL_00 = 47, PEDESTAL_01 = 48, Wall_TANA_00_S = 38,
             Wall_TANA_00_M = 39, Wall_PAINTING_REI = 45, Deco_TEST_00 = 40, Deco_TEST_01 = 41, Deco_SNOWGLOBE_00 = 42,
             Deco_DERA = 43, Deco_TOM = 44)

// Layout-editor tabs and interior-shop groups.
VIRELLE_ENUM(FURNITURE_CATEGORY, std::int32_t, None = 0, TABLE = 1, CHAIR = 2, KITCHEN = 3, CATERING = 4, SINK = 5,
             WALL_FURNITURE = 6, DECORATION = 7, ETC = 8, Num = 9)

// The working role a piece has in the café simulation; None is pure decoration.
VIRELLE_ENUM(GIMMICK_KND, std::int32_t, None = 0, KITCHEN = 1, CATERING = 2, TABLE = 3, CHAIR = 4, SINK = 5, Num = 6)

VIRELLE_ENUM(DECORATION_KND, std::int32_t, NORMAL = 0, WIDE = 1, HIGH = 2, CORNER = 3)

// Work state of a placed piece; used by the café's furniture and stored in the layout record.
VIRELLE_ENUM(FURNITURE_STATE, std::int32_t, None = 0, KITCHEN_STANBY = 1, KITCHEN_COOKING = 2, KITCHEN_FINISH = 3,
             TABLE_CUSTOMER_WAIT = 4, TABLE_CUSTOMER_SET = 5, TABLE_DISH_WAIT = 6, TABLE_DISH_EAT = 7,
             TABLE_PLANE_SET = 8, TABLE_PLANE_WAIT = 9, SINK_WAIT = 10, SINK_WASHING = 11, Num = 12)

}  // namespace ITEM_DATA
