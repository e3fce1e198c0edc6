/*
 * Tracks mission progress in three lists of the live() record, indexed by mission kind, against
 * catalogues of goals and prizes built from the row tables. Progress arrives in two ways: the add
 * functions raise counts as events happen, while Cheack_MISSION overwrites the counts that can be
 * read off the present state of the cafe, staff and units. Completion is marked only in
 * Cheack_MISSION, so a goal reached through an add function shows after the next evaluation. The
 * catalogues must be built before that, since a kind without a catalogue entry is passed over.
 */
#include "record/missions.h"

#include <initializer_list>

#include "base/numbers.h"
#include "catalog/items/dish_catalog.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/worker_catalog.h"
#include "record/game_clock.h"
#include "record/mission_table.h"
#include "record/store.h"

namespace SAVE_DAT_scr {

namespace {

using D = DAILY_MISSION_KND;
using W = WEEKLY_MISSION_KND;
using N = NORMAL_MISSION_KND;

// Uses the kind's value as the list index. A list that is too short or an empty slot gives
// nullptr, which add, set and mark skip, so a record with fewer missions than the enumeration has
// kinds is tolerated.
template <class K>
MISSION_SAVE_T* entry(std::vector<MissionPtr>& list, K knd) {
    const auto i = static_cast<std::size_t>(knd);
    return i < list.size() && list[i] ? list[i].get() : nullptr;
}

// Counts stop at the largest 32-bit value (and at the smallest, for a negative argument).
void add(MISSION_SAVE_T* m, std::int64_t value) {
    if (m) m->cnt = static_cast<std::int32_t>(base::add_clamped(m->cnt, value, INT32_MIN, INT32_MAX));
}
// Overwrites instead of adding, so evaluating twice does not count twice. The value is cast
// without clamping and must fit 32 bits.
void set(MISSION_SAVE_T* m, std::int64_t value) {
    if (m) m->cnt = static_cast<std::int32_t>(value);
}

void daily(std::initializer_list<D> ks, std::int64_t v) {
    for (auto k : ks) add(entry(live().Daily_mission_save_dat, k), v);
}
void weekly(std::initializer_list<W> ks, std::int64_t v) {
    for (auto k : ks) add(entry(live().Weekly_mission_save_dat, k), v);
}
void normal(std::initializer_list<N> ks, std::int64_t v) {
    for (auto k : ks) add(entry(live().Normal_mission_save_dat, k), v);
}
void normal_set(std::initializer_list<N> ks, std::int64_t v) {
    for (auto k : ks) set(entry(live().Normal_mission_save_dat, k), v);
}
// Steps through enumerators by value, so each family used with it must stay consecutive and in
// order in NORMAL_MISSION_KND.
N nth(N first, int i) {
    return static_cast<N>(static_cast<int>(first) + i);
}

// Clears the map first, so a repeated build leaves no stale entries; if two rows share a kind, the
// later one wins.
template <class K>
void build(base::ordered_map<K, MISSION_DAT_T>& map, const std::vector<Row<K>>& rows) {
    map.clear();
    for (const auto& r : rows) {
        MISSION_DAT_T m;
        m.goal_cnt = r.goal;
        m.text = r.text;
        for (const auto& [k, n] : r.prizes) m.prize_list.emplace_back(k, n, 100.0f);
        map.insert_or_assign(r.knd, std::move(m));
    }
}

// Only ever raises complete_flag: a count that later drops below its goal leaves the mission
// complete. Reaching the goal exactly is enough.
template <class K>
void mark(std::vector<MissionPtr>& list, const base::ordered_map<K, MISSION_DAT_T>& catalogue) {
    for (auto k : base::enum_values<K>()) {
        auto* m = entry(list, k);
        auto it = catalogue.find(k);
        if (m && it != catalogue.end() && m->cnt >= it->second.goal_cnt) m->complete_flag = true;
    }
}

// Fills empty slots with new entries but does not lengthen the list; an empty list stays empty.
// Completion and get_flag are cleared with the count, so the mission starts afresh.
void restart(std::vector<MissionPtr>& list, const base::DateTime& limit) {
    for (auto& m : list) {
        if (!m) m = std::make_shared<MISSION_SAVE_T>();
        m->cnt = 0;
        m->complete_flag = false;
        m->get_flag = false;
        m->Limit = make_time(limit);
    }
}

}  // namespace

// Each call wipes daily and weekly progress in the live record, whatever their limits say; normal
// missions keep theirs.
void Ini_Mission_dat() {
    build(Daily_mission_dat, daily_rows());
    build(Weekly_mission_dat, weekly_rows());
    build(Normal_mission_dat, normal_rows());
    Reset_Daily_MISSION();
    Reset_Weekly_MISSION();
}

void add_MISSION_COOK_NUM(std::int32_t v) {
    daily({D::COOK_01, D::COOK_03}, v);
    weekly({W::COOK_30, W::COOK_50}, v);
}
void add_MISSION_EAT_NUM(std::int32_t v) {
    daily({D::EAT_01, D::EAT_10}, v);
    weekly({W::EAT_50, W::EAT_100}, v);
}
void add_MISSION_WASH_NUM(std::int32_t v) {
    daily({D::WASH_01, D::WASH_10}, v);
    weekly({W::WASH_50, W::WASH_100}, v);
}
void add_MISSION_WORKER_UPGRADE_NUM(std::int32_t) {}
void add_MISSION_PROFIT_NUM(std::int32_t v) {
    normal({N::PROFIT_1000, N::PROFIT_3000, N::PROFIT_5000, N::PROFIT_10000, N::PROFIT_50000, N::PROFIT_100000}, v);
}
void add_MISSION_GACHA_NUM(std::int32_t v) {
    normal({N::GACHA_1, N::GACHA_10, N::GACHA_100}, v);
}
void add_MISSION_BUY_PRICE(std::int32_t v) {
    normal({N::BUY_PRICE_1000, N::BUY_PRICE_10000, N::BUY_PRICE_30000, N::BUY_PRICE_50000, N::BUY_PRICE_100000}, v);
}
void add_MISSION_TRY_LAYOUT(std::int32_t v) {
    normal({N::TRY_LAYOUT}, v);
}
void add_MISSION_UNIQUE_CUSTOMER(std::int32_t v) {
    normal({N::UNIWUE_CUSOMER}, v);
}
void add_MISSION_BATTLE_MONEY(std::int64_t v) {
    normal({N::BATTLE_MONEY_1000, N::BATTLE_MONEY_10000, N::BATTLE_MONEY_100000, N::BATTLE_MONEY_1000000,
            N::BATTLE_MONEY_10000000},
           v);
}
void add_MISSION_SPELL_INSTALL(std::int32_t v) {
    normal({N::SPELL_INSTALL_10, N::SPELL_INSTALL_20, N::SPELL_INSTALL_30}, v);
}
void add_MISSION_Tier_UP(std::int32_t v) {
    normal({N::TIER_UP_05, N::TIER_UP_10, N::TIER_UP_20}, v);
}
void add_MISSION_Ability_get(std::int32_t v) {
    weekly({W::ABILITY_01, W::ABILITY_10}, v);
}
// A cleared daily mission counts towards one daily and one weekly mission, whose counts restart
// separately.
void add_DAIRY_MISSION_CLEAR(std::int32_t v) {
    daily({D::DAILY_CLEAR_08}, v);
    weekly({W::DAILY_CLEAR_40}, v);
}
void add_WEEKLY_MISSION_CLEAR(std::int32_t v) {
    weekly({W::WEEKLY_CLEAR_10}, v);
}
void add_MISSION_ENEMY_KILL(std::int32_t v) {
    weekly({W::ENEMY_50, W::ENEMY_100, W::ENEMY_200}, v);
}

// Each clear counts for the general daily and weekly stage missions, whatever the stage; the
// switch then adds to the missions tied to particular stages.
void add_MISSION_STAGE_CLEAR(STAGE_DAT::STAGE_KND stage, GAME_DATA::DIFF_KND diff, std::int32_t v) {
    using S = STAGE_DAT::STAGE_KND;
    using F = GAME_DATA::DIFF_KND;
    daily({D::STAGE_05, D::STAGE_10}, v);
    weekly({W::STAGE_50, W::STAGE_100}, v);
    // The difficulty's value becomes an offset from the EASY mission below, so other difficulties
    // must be kept out or they would hit unrelated missions. A difficulty of value 2 selects the
    // third mission of the family.
    const bool four = diff == F::EASY || diff == F::NORMAL || diff == F::HARD || diff == F::UNREAL;
    switch (stage) {
        case S::BN_QZ_YABUSAME_EX_05:
            if (four) normal({nth(N::QZ_YABUSAME_EASY, static_cast<int>(diff))}, v);
            break;
        case S::BN_QZ_TSUBAKURA_EX_05:
            if (four) normal({nth(N::QZ_TSUBAKURA_EASY, static_cast<int>(diff))}, v);
            break;
        case S::DY_MONEY_01: daily({D::STAGE_MONEY_01}, v); break;
        case S::DY_EXP_01: daily({D::STAGE_EXP_01}, v); break;
        case S::EX_BATTLE_KUROHEBI:
            if (diff == F::UNREAL) normal({N::REKISEN_KUROHEBI}, v);
            break;
        case S::ZBC_01: daily({D::STAGE_ZBC_01}, v); break;
        case S::SPELL_FIRE:
        case S::SPELL_WATER:
        case S::SPELL_THUNDER:
        case S::SPELL_EARTH:
        case S::SPELL_WIND:
        case S::SPELL_SPIRIT:
        case S::SPELL_SAINT:
        case S::SPELL_DARK:
        case S::SPELL_NORMAL: weekly({W::STAGE_SPELL_5, W::STAGE_SPELL_10}, v); break;
        case S::DISC_01: daily({D::STAGE_DISC_01}, v); break;
        default: break;
    }
}

void Cheack_MISSION() {
    // All nine level missions receive the same cafe level; their catalogue goals tell them apart.
    for (int i = 0; i <= 8; ++i) normal_set({nth(N::CAFE_LV_02, i)}, CAFE_LV());
    std::int64_t recipes = 0;
    for (int d = 0; d < DISH_DATA::DISH_KND_NUM(); ++d)
        if (get_DISH_HAVE_NUM(static_cast<DISH_DATA::DISH_KND>(d)) > 0) ++recipes;
    normal_set({N::RECIPE_03, N::RECIPE_05}, recipes);
    normal_set({N::WORKER_HAVE_03, N::WORKER_HAVE_05, N::WORKER_HAVE_10}, Have_Worker_num());
    std::int64_t lv5 = 0, lv9 = 0;
    for (int k = 0; k < CHAR_DATA_cafe::WORKER_KND_NUM; ++k) {
        const auto lv = WORKER_DAT(static_cast<CHAR_DATA_cafe::WORKER_KND>(k))->LV;
        // The thresholds overlap: a worker at level 9 counts in both lv5 and lv9.
        if (lv >= 5) ++lv5;
        if (lv >= 9) ++lv9;
    }
    normal_set({N::WORKER_LV05_01, N::WORKER_LV05_03}, lv5);
    normal_set({N::WORKER_LV09_01, N::WORKER_LV09_03}, lv9);
    normal_set({N::UNIT_GET_10, N::UNIT_GET_20, N::UNIT_GET_30}, Have_Unit_num());
    std::int64_t lv50 = 0, lv90 = 0, tier[5] = {0, 0, 0, 0, 0};
    for (auto k : CHAR_DATA_battle::UNIT_KND_ALL()) {
        auto u = UNIT_DAT(k);
        if (!u->get_flag) continue;
        if (u->LV() >= 50) ++lv50;
        if (u->LV() >= 90) ++lv90;
        // Counts are cumulative: a unit of tier 3 adds to tier[1], tier[2] and tier[3], so raising
        // a unit's tier never lowers a count for a lower tier. Slot 0 stays unused.
        for (int t = 1; t <= 4; ++t)
            if (u->TIER() >= t) ++tier[t];
    }
    for (int i = 0; i < 5; ++i) {
        normal_set({nth(N::UNIT_LV_50_01, i)}, lv50);
        normal_set({nth(N::UNIT_LV_90_01, i)}, lv90);
    }
    // The tier missions lie in groups of three per tier: t = 2 with i = 1 gives offset 4, the
    // second mission of tier 2.
    for (int t = 1; t <= 4; ++t)
        for (int i = 0; i < 3; ++i) normal_set({nth(N::UNIT_TIER_1_01, (t - 1) * 3 + i)}, tier[t]);

    // Marking comes last, so that it judges the counts just refreshed above.
    mark(live().Daily_mission_save_dat, Daily_mission_dat);
    mark(live().Weekly_mission_save_dat, Weekly_mission_dat);
    mark(live().Normal_mission_save_dat, Normal_mission_dat);
}

// The new limit is the day after the server's date, not 24 hours after the call.
void Reset_Daily_MISSION() {
    restart(live().Daily_mission_save_dat, GAME_DATA::SERVER_TIME().date().add_days(1));
}

// Steps at least one day before testing, so a restart on a day numbered 1 sets the limit a full
// week ahead instead of on the same day.
void Reset_Weekly_MISSION() {
    base::DateTime d = GAME_DATA::SERVER_TIME().date();
    do {
        d = d.add_days(1);
    } while (d.day_of_week() != 1);
    restart(live().Weekly_mission_save_dat, d);
}

}  // namespace SAVE_DAT_scr
