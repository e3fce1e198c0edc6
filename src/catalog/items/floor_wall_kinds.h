// Floor and wall kinds and their records. Kind numbers reach the save files.
#pragma once
#include <glm/vec2.hpp>

#include <cstdint>

#include "base/enum.h"
#include "catalog/items/item_record.h"

namespace ITEM_DATA {

VIRELLE_ENUM(FLOOR_KND, std::int32_t, None = 0, TEST_00 = 1, TEST_01 = 2, TEST_02 = 3, TEST_03 = 4, INI_FLOOR_00 = 5,
             SOIL_00 = 6, FLAT_WHITE = 7, FLAT_BLACK = 8, FLAT_RED = 9, FLAT_BLUE = 10, FLAT_YELLOW = 11,
             FLAT_GREEN = 12, TILE_WHITE = 13, TILE_BLACK = 14, TILE_RED = 15, TILE_BLUE = 16, TILE_YELLOW = 17,
             TILE_GREEN = 18, WOOD_00 = 19, WOOD_01 = 20, LOG_00 = 21, MONO_00 = 22, CONCRETE_00 = 23, TATAMI_00 = 24,
             SQUARE_00 = 25, XMAS_00 = 26)

VIRELLE_ENUM(WALL_KND, std::int32_t, None = 0, TEST_00 = 1, TEST_01 = 2, INI_WALL_00 = 3, WINDOW_00 = 4, WOOD_00 = 5,
             WOOD_01 = 6, LOG_00 = 7, BRICKS_00 = 8, ASH_00 = 9, HALLOWEEN_00 = 10, XMAS_00 = 11)

struct Floor_knd_dat_t : ITEM_knd_dat_T {
    Floor_knd_dat_t() { category = ITEM_CATEGORY::FLOOR; }
    bool FB_flag = false;  // picture chosen per facing
    glm::vec2 correct_XY{0.0f, 0.0f};
    glm::vec2 Have_XY{0.0f, 0.0f};
    std::int32_t img_cnt = 1;  // above 1: numbered views "{0}_{1:D2}"
};

struct Wall_knd_dat_t : ITEM_knd_dat_T {
    Wall_knd_dat_t() { category = ITEM_CATEGORY::WALL; }
    // Picture offset from the wall cell: y added, x added on one strip and subtracted on the mirrored one.
    glm::vec2 correct_XY{1.28f, 0.64f};
};

}  // namespace ITEM_DATA
