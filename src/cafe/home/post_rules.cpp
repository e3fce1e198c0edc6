/*
 * Decides what a post's gifts are, whether they fit and what taking them does to the record.
 * kind_of sorts each gift and the other functions build on its answer, so judging, giving and
 * tallying agree on the kind. A post is taken whole: judge_gifts rates gift by gift,
 * Judge_Get_POST asks for all of them, and Get_Post gives, removes and saves without judging
 * again. take_all runs this chain over the list and gathers the tally that Get_Gift_name turns
 * into text.
 */
#include "cafe/home/post_rules.h"

#include "base/text_format.h"
#include "cafe/home/home_save.h"
#include "cafe/home/time_left.h"
#include "catalog/items/dish_catalog.h"
#include "catalog/items/item_catalog.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/worker_catalog.h"
#include "record/store.h"
#include "record/store_life.h"

namespace cafe::home {
// Held in a variable so that the save can be replaced; whatever is assigned must be callable,
// since calling an empty std::function throws.
std::function<bool()> save_record = [] { return SAVE_DAT_scr::Save_SaveData(); };
}  // namespace cafe::home

namespace PostBox_scr {

namespace {
constexpr std::int64_t DISH_HOLD_MAX = 90;

// These three kinds skip the limit check altogether, whatever their catalogue entry says.
bool always_fits(ITEM_DATA::ITEM_KND k) {
    using ITEM_DATA::ITEM_KND;
    return k == ITEM_KND::GEM_STONE || k == ITEM_KND::CAFE_MONEY || k == ITEM_KND::BATTLE_MONEY;
}
}  // namespace

// An entry that exists but is null counts as no record.
bool unit_has_record(CHAR_DATA_battle::UNIT_KND knd) {
    const auto& map = SAVE_DAT_scr::live().Unit_dat;
    auto it = map.find(static_cast<std::int32_t>(knd));
    return it != map.end() && it->second;
}

// The kind itself is the index into the list, so negative and too large values are turned away
// before at().
bool worker_has_record(CHAR_DATA_cafe::WORKER_KND knd) {
    const auto& list = SAVE_DAT_scr::live().Worker_dat;
    const auto i = static_cast<std::int64_t>(knd);
    return i >= 0 && i < static_cast<std::int64_t>(list.size()) && list.at(static_cast<std::size_t>(i));
}

// The first field set wins, in the order unit, worker, item, dish. A unit or worker without a
// record gives None at once, even if the gift names an item too; such a gift blocks nothing and
// brings nothing.
GIFT_KIND kind_of(const SAVE_DAT_scr::GIFT_T& gift) {
    if (gift.unit_knd != CHAR_DATA_battle::UNIT_KND::None)
        return unit_has_record(gift.unit_knd) ? GIFT_KIND::UNIT : GIFT_KIND::None;
    if (gift.server_knd != CHAR_DATA_cafe::WORKER_KND::None)
        return worker_has_record(gift.server_knd) ? GIFT_KIND::WORKER : GIFT_KIND::None;
    if (gift.item_knd != ITEM_DATA::ITEM_KND::None) return GIFT_KIND::ITEM;
    if (gift.dish_knd != DISH_DATA::DISH_KND::None) return GIFT_KIND::DISH;
    return GIFT_KIND::None;
}

// The sum for dishes includes what earlier gifts of the same post bring. With 85 held and two
// gifts of 3, the first reaches 88 and fits, the second reaches 85 + 3 + 3 = 91 and does not.
bool Judge_Get_GIFT(const SAVE_DAT_scr::GIFT_T& gift, std::int64_t earlier) {
    switch (kind_of(gift)) {
        case GIFT_KIND::UNIT:
        case GIFT_KIND::WORKER:
        case GIFT_KIND::None: return true;
        case GIFT_KIND::DISH:
            return static_cast<std::int64_t>(SAVE_DAT_scr::get_DISH_HAVE_NUM(gift.dish_knd)) + earlier + gift.num <=
                   DISH_HOLD_MAX;
        case GIFT_KIND::ITEM: {
            if (always_fits(gift.item_knd)) return true;
            const auto dat = ITEM_DATA::Out_Item_knd_dat(gift.item_knd);
            // An item the catalogue does not know gets limit 0, so a gift of one or more is
            // refused.
            const std::int64_t limit = dat ? dat->limit_num : 0;
            return static_cast<std::int64_t>(SAVE_DAT_scr::get_ITEM_NORMAL(gift.item_knd)) + gift.num <= limit;
        }
    }
    return true;
}

std::vector<bool> judge_gifts(const SAVE_DAT_scr::POST_BOX_T_0_2_50& post) {
    std::vector<bool> out;
    base::ordered_map<DISH_DATA::DISH_KND, std::int64_t> dishes;  // what the post's earlier gifts bring
    for (const auto& g : post.gift_list) {
        if (!g) {
            // A null gift still gets an entry, because Open_Gift_Window reads the result by the
            // gift's position.
            out.push_back(true);
            continue;
        }
        std::int64_t earlier = 0;
        if (kind_of(*g) == GIFT_KIND::DISH) {
            earlier = dishes[g->dish_knd];
            dishes[g->dish_knd] = earlier + g->num;
        }
        out.push_back(Judge_Get_GIFT(*g, earlier));
    }
    return out;
}

// A post without gifts passes and can be taken.
bool Judge_Get_POST(const SAVE_DAT_scr::POST_BOX_T_0_2_50& post) {
    for (bool fits : judge_gifts(post))
        if (!fits) return false;
    return true;
}

bool expired(const SAVE_DAT_scr::POST_BOX_T_0_2_50& post) {
    return post.limit_time && cafe::home::time_left(post.limit_time->get_Datetime()).ticks() < 0;
}

// Checks neither room nor expiry, so callers must do that first. Gifts of kind None are lost with
// the post.
bool Get_Post(const SAVE_DAT_scr::PostPtr& post) {
    if (!post) return true;
    for (const auto& g : post->gift_list) {
        if (!g) continue;
        switch (kind_of(*g)) {
            case GIFT_KIND::UNIT: SAVE_DAT_scr::Add_Unit(g->unit_knd, g->num); break;
            case GIFT_KIND::WORKER: SAVE_DAT_scr::Add_Worker(g->server_knd, g->num); break;
            case GIFT_KIND::ITEM: SAVE_DAT_scr::Add_ITEM_NORMAL(g->item_knd, g->num); break;
            case GIFT_KIND::DISH: SAVE_DAT_scr::add_DISH_HAVE_NUM(g->dish_knd, g->num); break;
            case GIFT_KIND::None: break;
        }
    }
    // Removed before the save, so the saved record holds the gifts without the post and they
    // cannot be taken twice.
    SAVE_DAT_scr::remove_POST_BOX_DAT(post);
    cafe::home::save_record();
    return true;
}

int drop_expired() {
    int n = 0;
    // Walks a copy, because remove_POST_BOX_DAT changes the list itself. Nothing is saved here;
    // that is left to the caller.
    const auto copy = SAVE_DAT_scr::out_POST_BOX_DAT();
    for (const auto& p : copy)
        if (p && expired(*p) && SAVE_DAT_scr::remove_POST_BOX_DAT(p)) ++n;
    return n;
}

void Set_Buff_Gift(BUFF_GIFT_T& tally, const SAVE_DAT_scr::GIFT_T& gift) {
    switch (kind_of(gift)) {
        case GIFT_KIND::UNIT: tally.unit_list[gift.unit_knd] += gift.num; break;
        case GIFT_KIND::WORKER: tally.worker_list[gift.server_knd] += gift.num; break;
        case GIFT_KIND::ITEM: tally.item_list[gift.item_knd] += gift.num; break;
        case GIFT_KIND::DISH: tally.dish_list[gift.dish_knd] += gift.num; break;
        case GIFT_KIND::None: break;
    }
}

std::string Get_Gift_name(const BUFF_GIFT_T& tally) {
    std::string out;
    auto line = [&out](const std::string& head, const std::string& name, std::int64_t total) {
        out += head + "「" + name + "」×" + base::thousands(total) + "\n";
    };
    for (const auto& [k, n] : tally.unit_list) {
        std::string name;
        // A unit whose lookup throws still gets its line, with an empty name, so the summary does
        // not hide a gift that was received.
        try {
            name = CHAR_DATA_battle::Out_Unit_base_dat(k).root_name_jp;
        } catch (const std::exception&) {
        }
        line("【戦闘】", name, n);
    }
    for (const auto& [k, n] : tally.worker_list) {
        const auto dat = CHAR_DATA_cafe::Out_Worker_base_dat(k);
        line("【店員】", dat ? dat->root_name : std::string(), n);
    }
    for (const auto& [k, n] : tally.item_list) {
        const auto dat = ITEM_DATA::Out_Item_knd_dat(k);
        line("", dat ? dat->name : std::string(), n);
    }
    for (const auto& [k, n] : tally.dish_list) {
        const auto dat = DISH_DATA::Out_Dish_knd_dat(k);
        line("", dat ? dat->name : std::string(), n);
    }
    return out;
}

TakeAllResult take_all() {
    TakeAllResult r;
    const auto copy = SAVE_DAT_scr::out_POST_BOX_DAT();
    for (const auto& p : copy) {
        if (!p) continue;
        // Each post is judged after the earlier ones were given. With 85 of a dish held, posts of
        // 4, 4 and 1 go as follows: 89 is taken, 93 is skipped, 90 is taken.
        if (Judge_Get_POST(*p) && !expired(*p)) {
            for (const auto& g : p->gift_list)
                if (g) Set_Buff_Gift(r.tally, *g);
            Get_Post(p);
            ++r.taken;
        } else {
            r.skipped = true;
        }
    }
    return r;
}

}  // namespace PostBox_scr
