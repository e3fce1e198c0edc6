// The post box's rules, apart from its screen: what a gift is, whether a post fits the holding limits, taking a post
// whole, and the take-all tally with its summary text.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "catalog/items/dish_kinds.h"
#include "catalog/items/item_kinds.h"
#include "catalog/units/unit_kinds.h"
#include "catalog/units/worker_kinds.h"
#include "record/record_parts.h"

namespace PostBox_scr {

enum class GIFT_KIND { None, UNIT, WORKER, ITEM, DISH };

// A kind the player record can hold.
bool unit_has_record(CHAR_DATA_battle::UNIT_KND knd);
bool worker_has_record(CHAR_DATA_cafe::WORKER_KND knd);

// The first of unit, staff, item and dish that is set. A unit or staff kind without a record (a start-up file may
// name any number) counts as no kind at all.
GIFT_KIND kind_of(const SAVE_DAT_scr::GIFT_T& gift);

// Whether one gift fits the holdings; `earlier` is what the same post already brings of that dish.
bool Judge_Get_GIFT(const SAVE_DAT_scr::GIFT_T& gift, std::int64_t earlier = 0);
// Per gift of the post, in order: whether it fits, two gifts of one dish judged together.
std::vector<bool> judge_gifts(const SAVE_DAT_scr::POST_BOX_T_0_2_50& post);
// Every gift fits; true for a post without gifts.
bool Judge_Get_POST(const SAVE_DAT_scr::POST_BOX_T_0_2_50& post);
// The post has passed its expiry on the server clock.
bool expired(const SAVE_DAT_scr::POST_BOX_T_0_2_50& post);

// Applies every gift, removes the post and saves. Call it only on a post that fits.
bool Get_Post(const SAVE_DAT_scr::PostPtr& post);
// Removes expired posts from the record (not saved); the number removed.
int drop_expired();

// The take-all tally: totals per kind, each group in first-added order.
struct BUFF_GIFT_T {
    base::ordered_map<CHAR_DATA_battle::UNIT_KND, std::int64_t> unit_list;
    base::ordered_map<CHAR_DATA_cafe::WORKER_KND, std::int64_t> worker_list;
    base::ordered_map<ITEM_DATA::ITEM_KND, std::int64_t> item_list;
    base::ordered_map<DISH_DATA::DISH_KND, std::int64_t> dish_list;
    bool empty() const { return unit_list.empty() && worker_list.empty() && item_list.empty() && dish_list.empty(); }
};
void Set_Buff_Gift(BUFF_GIFT_T& tally, const SAVE_DAT_scr::GIFT_T& gift);
// One line per entry: units, staff, items, dishes.
std::string Get_Gift_name(const BUFF_GIFT_T& tally);

struct TakeAllResult {
    BUFF_GIFT_T tally;
    bool skipped = false;  // some post did not fit or had expired
    int taken = 0;         // posts removed, with or without gifts
};
// Takes every post that fits and has not expired, in list order, each judged on the holdings that the posts before
// it left; saves once per post taken.
TakeAllResult take_all();

}  // namespace PostBox_scr
