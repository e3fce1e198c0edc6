// The missions screen's rules, apart from its screen: which missions a tab lists and in what order, which can be
// claimed, and the payment of a claim. None of them saves; the screen saves once per claim operation.
#pragma once
#include <cstdint>
#include <vector>

#include "base/enum.h"
#include "record/missions.h"
#include "record/record_parts.h"

namespace Mission_main {

VIRELLE_ENUM(MISSION_TAB, std::int32_t, DAILY = 0, WEEKLY = 1, NORMAL = 2)

// The tab's live progress records, indexed by mission kind.
std::vector<SAVE_DAT_scr::MissionPtr>& progress(MISSION_TAB tab);
// The catalogue entry of a mission of the tab, or null for an index without one.
const SAVE_DAT_scr::MISSION_DAT_T* catalogue(MISSION_TAB tab, int index);
// The live progress record, or null.
SAVE_DAT_scr::MissionPtr record(MISSION_TAB tab, int index);

// Claimable first, then those in progress, then the claimed ones; each group in index order.
std::vector<int> list_order(MISSION_TAB tab);
// Complete and not yet claimed, on the live record.
bool claimable(MISSION_TAB tab, int index);
// The mission's day or week has passed (achievements never expire).
bool expired(MISSION_TAB tab, int index);

// Counts the claim, pays the prizes (an item at its holding limit, or a dish at 90, goes to the post box whole; a unit
// or staff prize through the roster) and
// marks the mission claimed. Does nothing unless the mission is claimable now.
bool Get_Item(MISSION_TAB tab, int index);
// Pays every claimable mission of the tab, in index order; the number paid. No deadline is tested.
int claim_all(MISSION_TAB tab);

// The post that carries a prize that does not fit.
SAVE_DAT_scr::PostPtr prize_post(const SAVE_DAT_scr::MISSION_DAT_T& mission, const ITEM_DATA::ITEM_DAT_T& prize);

}  // namespace Mission_main
