// Caps of the limited shop rows; every rule of this build starts again each week.
#include <vector>

#include "catalog/items/limit_items.h"

namespace ITEM_DATA::tables {

// Holds one rule for each key from 1 to 29, in ascending number order. The enumeration declares
// its members differently, with 24 right after 1, so a new rule is placed here by its number.
std::vector<LIMIT_ITEM_DAT_T> limit_rows() {
    using enum LIMIT_ITEM_KND;
    // Only the key enumeration is opened above; both enumerations have a None, so opening the two
    // in one scope would clash.
    constexpr auto WEEKLY = LIMIT_TIME_KND::WEEKLY;
    // Money, gem and advert rows for the same disc or core have equal caps but separate keys, so
    // one does not use up another: five purchases under NORMAL_DISC_S leave GEM_DISC_S and
    // AD_DISC_S at five each. A cap of 9 with 4 bought leaves 5. limit_num is 16 bits wide, and
    // the braces refuse a constant above 65,535 at compile time.
    return {
        {.item_knd = NORMAL_GACHA_TICKET_BETA, .time_knd = WEEKLY, .limit_num = 5},
        {.item_knd = NORMAL_DISC_S, .time_knd = WEEKLY, .limit_num = 5},
        {.item_knd = NORMAL_DISC_A, .time_knd = WEEKLY, .limit_num = 5},
        {.item_knd = NORMAL_DISC_B, .time_knd = WEEKLY, .limit_num = 10},
        {.item_knd = NORMAL_DISC_C, .time_knd = WEEKLY, .limit_num = 20},
        {.item_knd = NORMAL_DISC_D, .time_knd = WEEKLY, .limit_num = 40},
        {.item_knd = NORMAL_ZBC_B, .time_knd = WEEKLY, .limit_num = 9},
        {.item_knd = NORMAL_ZBC_R, .time_knd = WEEKLY, .limit_num = 3},
        {.item_knd = GEM_DISC_S, .time_knd = WEEKLY, .limit_num = 5},
        {.item_knd = GEM_DISC_A, .time_knd = WEEKLY, .limit_num = 5},
        {.item_knd = GEM_DISC_B, .time_knd = WEEKLY, .limit_num = 10},
        {.item_knd = GEM_DISC_C, .time_knd = WEEKLY, .limit_num = 20},
        {.item_knd = GEM_DISC_D, .time_knd = WEEKLY, .limit_num = 40},
        {.item_knd = GEM_ZBC_B, .time_knd = WEEKLY, .limit_num = 9},
        {.item_knd = GEM_ZBC_R, .time_knd = WEEKLY, .limit_num = 3},
        {.item_knd = AD_GACHA_TICKET_BETA, .time_knd = WEEKLY, .limit_num = 5},
        {.item_knd = AD_DISC_S, .time_knd = WEEKLY, .limit_num = 5},
        {.item_knd = AD_DISC_A, .time_knd = WEEKLY, .limit_num = 5},
        {.item_knd = AD_DISC_B, .time_knd = WEEKLY, .limit_num = 10},
        {.item_knd = AD_DISC_C, .time_knd = WEEKLY, .limit_num = 20},
        {.item_knd = AD_DISC_D, .time_knd = WEEKLY, .limit_num = 40},
        {.item_knd = AD_ZBC_B, .time_knd = WEEKLY, .limit_num = 9},
        {.item_knd = AD_ZBC_R, .time_knd = WEEKLY, .limit_num = 3},
        {.item_knd = NORMAL_CAFE_TICKET_ALPHA, .time_knd = WEEKLY, .limit_num = 5},
        {.item_knd = AD_CAFE_TICKET_ALPHA, .time_knd = WEEKLY, .limit_num = 5},
        {.item_knd = AD_TICKET_UNIT_SUIKAN_8TH, .time_knd = WEEKLY, .limit_num = 5},
        {.item_knd = AD_TICKET_WORKER_SUIKAN_8TH, .time_knd = WEEKLY, .limit_num = 5},
        {.item_knd = AD_TICKET_UNIT_XMAS, .time_knd = WEEKLY, .limit_num = 5},
        {.item_knd = AD_TICKET_WORKER_XMAS, .time_knd = WEEKLY, .limit_num = 5},
    };
}

}  // namespace ITEM_DATA::tables
