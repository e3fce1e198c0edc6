// Keys and rules of the purchase counters of limited shop rows; the counters live in the player record.
#pragma once
#include <cstdint>

#include "base/enum.h"

namespace ITEM_DATA {

// The numbers key the player's counters in the save file.
VIRELLE_ENUM(LIMIT_ITEM_KND, std::int32_t, None = 0, NORMAL_GACHA_TICKET_BETA = 1, NORMAL_CAFE_TICKET_ALPHA = 24,
             NORMAL_DISC_S = 2, NORMAL_DISC_A = 3, NORMAL_DISC_B = 4, NORMAL_DISC_C = 5, NORMAL_DISC_D = 6,
             NORMAL_ZBC_B = 7, NORMAL_ZBC_R = 8, GEM_DISC_S = 9, GEM_DISC_A = 10, GEM_DISC_B = 11, GEM_DISC_C = 12,
             GEM_DISC_D = 13, GEM_ZBC_B = 14, GEM_ZBC_R = 15, AD_GACHA_TICKET_BETA = 16, AD_CAFE_TICKET_ALPHA = 25,
             AD_TICKET_UNIT_SUIKAN_8TH = 26, AD_TICKET_WORKER_SUIKAN_8TH = 27, AD_TICKET_UNIT_XMAS = 28,
             AD_TICKET_WORKER_XMAS = 29, AD_DISC_S = 17, AD_DISC_A = 18, AD_DISC_B = 19, AD_DISC_C = 20, AD_DISC_D = 21,
             AD_ZBC_B = 22, AD_ZBC_R = 23)

// After which period a counter starts again.
VIRELLE_ENUM(LIMIT_TIME_KND, std::int32_t, None = 0, ONLY_ONCE = 1, DAYLY = 2, WEEKLY = 3, MONTHLY = 4)

struct LIMIT_ITEM_DAT_T {
    LIMIT_ITEM_KND item_knd = LIMIT_ITEM_KND::None;
    LIMIT_TIME_KND time_knd = LIMIT_TIME_KND::None;
    std::uint16_t limit_num = 0;  // per period; 0 shows no cap
};

}  // namespace ITEM_DATA
