/*
 * Reads mission progress from the save, joins it with the catalogue by index, and pays claims back
 * into the save. The screen asks list_order for its rows and calls Get_Item or claim_all to pay;
 * both rest on claimable, which looks at the live record each time. Paying sets get_flag on that
 * same record, so a second claim finds nothing to pay.
 */
#include "cafe/home/mission_rules.h"

#include "base/text_format.h"
#include "cafe/home/post_rules.h"
#include "cafe/home/time_left.h"
#include "catalog/items/item_catalog.h"
#include "record/game_clock.h"
#include "record/store.h"

namespace Mission_main {

namespace {

// Null both for a number that names no kind and for a kind without an entry. The pointer leads
// into the map itself, so it is not the caller's to free.
template <class K>
const SAVE_DAT_scr::MISSION_DAT_T* find(const base::ordered_map<K, SAVE_DAT_scr::MISSION_DAT_T>& map, int index) {
    const auto knd = base::enum_from_int<K>(index);
    if (!knd) return nullptr;
    auto it = map.find(*knd);
    return it == map.end() ? nullptr : &it->second;
}

constexpr int DISH_HOLD_MAX = 90;

}  // namespace

std::vector<SAVE_DAT_scr::MissionPtr>& progress(MISSION_TAB tab) {
    switch (tab) {
        case MISSION_TAB::WEEKLY: return SAVE_DAT_scr::WEEKLY_MISSION_SAVE();
        case MISSION_TAB::NORMAL: return SAVE_DAT_scr::NORMAL_MISSION_SAVE();
        default: return SAVE_DAT_scr::DAILY_MISSION_SAVE();
    }
}

const SAVE_DAT_scr::MISSION_DAT_T* catalogue(MISSION_TAB tab, int index) {
    switch (tab) {
        case MISSION_TAB::WEEKLY: return find(SAVE_DAT_scr::Weekly_mission_dat, index);
        case MISSION_TAB::NORMAL: return find(SAVE_DAT_scr::Normal_mission_dat, index);
        default: return find(SAVE_DAT_scr::Daily_mission_dat, index);
    }
}

// The pointer shares the saved record, so a write through it, as at the end of Get_Item, changes
// the save's data.
SAVE_DAT_scr::MissionPtr record(MISSION_TAB tab, int index) {
    auto& list = progress(tab);
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list.at(static_cast<std::size_t>(index));
}

// Goes over the list three times, each pass keeping one group, which leaves every group in index
// order. If mission 0 is claimed, 1 is in progress and 2 is complete but unclaimed, the result is
// 2, 1, 0. Indexes without a record or a catalogue entry are left out.
std::vector<int> list_order(MISSION_TAB tab) {
    const auto& list = progress(tab);
    std::vector<int> out;
    auto pass = [&](auto keep) {
        for (int i = 0; i < static_cast<int>(list.size()); ++i) {
            const auto& m = list.at(static_cast<std::size_t>(i));
            if (m && catalogue(tab, i) && keep(*m)) out.push_back(i);
        }
    };
    pass([](const SAVE_DAT_scr::MISSION_SAVE_T& m) { return !m.get_flag && m.complete_flag; });
    pass([](const SAVE_DAT_scr::MISSION_SAVE_T& m) { return !m.get_flag && !m.complete_flag; });
    pass([](const SAVE_DAT_scr::MISSION_SAVE_T& m) { return m.get_flag; });
    return out;
}

bool claimable(MISSION_TAB tab, int index) {
    const auto m = record(tab, index);
    // The catalogue test matters to Get_Item, which dereferences the entry without testing it
    // again.
    return m && m->complete_flag && !m->get_flag && catalogue(tab, index);
}

bool expired(MISSION_TAB tab, int index) {
    if (tab == MISSION_TAB::NORMAL) return false;
    const auto m = record(tab, index);
    // A record without a limit does not expire, and a time left of exactly zero still counts as in
    // time.
    return m && m->Limit && cafe::home::time_left(m->Limit->get_Datetime()).ticks() < 0;
}

// Carries one prize, so two prizes that do not fit make two posts. A prize without an item kind is
// taken for a dish; Get_Item calls this for those two kinds alone.
SAVE_DAT_scr::PostPtr prize_post(const SAVE_DAT_scr::MISSION_DAT_T& mission, const ITEM_DATA::ITEM_DAT_T& prize) {
    auto post = std::make_shared<SAVE_DAT_scr::POST_BOX_T_0_2_50>();
    post->name = "ミッション報酬";
    post->text = base::cformat("ミッション\n[{0}]\nの達成報酬です", mission.text);
    post->index = -1;
    // The post's own deadline is seven days from the server's time at the claim, whatever the
    // mission's limit was.
    post->limit_time = SAVE_DAT_scr::make_time(GAME_DATA::SERVER_TIME().add_days(7));
    if (prize.Item_knd != ITEM_DATA::ITEM_KND::None)
        post->gift_list.push_back(std::make_shared<SAVE_DAT_scr::GIFT_T_0_2_50>(prize.Item_knd, prize.Num));
    else
        post->gift_list.push_back(std::make_shared<SAVE_DAT_scr::GIFT_T_0_2_50>(prize.Dish_knd, prize.Num));
    return post;
}

bool Get_Item(MISSION_TAB tab, int index) {
    if (!claimable(tab, index)) return false;
    const auto& mission = *catalogue(tab, index);
    if (tab == MISSION_TAB::DAILY) SAVE_DAT_scr::add_DAIRY_MISSION_CLEAR(1);
    if (tab == MISSION_TAB::WEEKLY) SAVE_DAT_scr::add_WEEKLY_MISSION_CLEAR(1);
    for (const auto& prize : mission.prize_list) {
        if (prize.Item_knd != ITEM_DATA::ITEM_KND::None) {
            const auto dat = ITEM_DATA::Out_Item_knd_dat(prize.Item_knd);
            // An item without a catalogue entry gets the limit 0, so the test below sends it to
            // the post box.
            const int limit = dat ? dat->limit_num : 0;
            if (SAVE_DAT_scr::get_ITEM_NORMAL(prize.Item_knd) < limit)
                SAVE_DAT_scr::Add_ITEM_NORMAL(prize.Item_knd, prize.Num);
            else
                SAVE_DAT_scr::out_POST_BOX_DAT().push_back(prize_post(mission, prize));
        } else if (prize.Dish_knd != DISH_DATA::DISH_KND::None) {
            // The count held before the prize decides: with 89 held the whole prize is added, with
            // 90 the whole prize is posted. It is not split.
            if (SAVE_DAT_scr::get_DISH_HAVE_NUM(prize.Dish_knd) >= DISH_HOLD_MAX)
                SAVE_DAT_scr::out_POST_BOX_DAT().push_back(prize_post(mission, prize));
            else
                SAVE_DAT_scr::add_DISH_HAVE_NUM(prize.Dish_knd, prize.Num);
        } else if (prize.Unit_knd != CHAR_DATA_battle::UNIT_KND::None) {
            // The catalogue holds none today; a unit or staff prize is paid, never only marked.
            if (PostBox_scr::unit_has_record(prize.Unit_knd)) {
                if (prize.DISC_flag)
                    SAVE_DAT_scr::Add_DISC(prize.Unit_knd, prize.Num);
                else
                    SAVE_DAT_scr::Add_Unit(prize.Unit_knd, prize.Num);
            }
        } else if (prize.Worker_knd != CHAR_DATA_cafe::WORKER_KND::None) {
            if (PostBox_scr::worker_has_record(prize.Worker_knd)) SAVE_DAT_scr::Add_Worker(prize.Worker_knd, prize.Num);
        }
    }
    // Set once all prizes have been gone through; from here claimable is false for this mission.
    record(tab, index)->get_flag = true;
    return true;
}

int claim_all(MISSION_TAB tab) {
    int paid = 0;
    const int n = static_cast<int>(progress(tab).size());
    // Get_Item refuses what cannot be claimed, so the loop can try every index.
    for (int i = 0; i < n; ++i)
        if (Get_Item(tab, i)) ++paid;
    return paid;
}

}  // namespace Mission_main
