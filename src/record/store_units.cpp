// Units, staff, the café staff team and the formation sets in the record.
#include <stdexcept>

#include "base/log.h"
#include "base/numbers.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/worker_catalog.h"
#include "record/store.h"

namespace SAVE_DAT_scr {

// Looks the unit up by the integer value of its kind. A missing entry and a null one are treated
// alike: both are logged and thrown as out_of_range, so callers here use the result without a null
// test.
UnitPtr UNIT_DAT(CHAR_DATA_battle::UNIT_KND knd) {
    auto& map = live().Unit_dat;
    auto it = map.find(static_cast<std::int32_t>(knd));
    if (it == map.end() || !it->second) {
        base::log::errorf("ユニットデータのインデックスが異常です：{}", static_cast<int>(knd));
        throw std::out_of_range("unit record missing: " + std::to_string(static_cast<int>(knd)));
    }
    return it->second;
}

// The first copy of a unit not yet owned sets get_flag, and each further copy becomes 100 discs.
// Adding 3 to an unowned unit sets the flag and gives 200 discs; adding 3 to an owned one gives
// 300. Zero or less changes nothing.
void Add_Unit(CHAR_DATA_battle::UNIT_KND knd, std::int64_t num) {
    if (num <= 0) return;
    auto u = UNIT_DAT(knd);
    if (!u->get_flag) {
        u->get_flag = true;
        --num;
    }
    if (num > 0) Add_DISC(knd, num * 100);
}

// The total is held between 0 and 9999: 9950 plus 100 is stored as 9999. A negative num takes
// discs away and stops at 0.
void Add_DISC(CHAR_DATA_battle::UNIT_KND knd, std::int64_t num) {
    auto u = UNIT_DAT(knd);
    u->DISC_NUM(static_cast<std::int32_t>(base::add_clamped(u->DISC_NUM(), num, 0, 9999)));
}

// Goes through UNIT_DAT, so a kind in UNIT_KND_ALL without a record throws instead of counting as
// not owned.
std::int32_t Have_Unit_num() {
    std::int32_t n = 0;
    for (auto k : CHAR_DATA_battle::UNIT_KND_ALL())
        if (UNIT_DAT(k)->get_flag) ++n;
    return n;
}

// Staff records sit in a vector whose position is the kind's number, unlike the units' map, so the
// order of Worker_dat must follow the enum. A number outside the vector is logged and thrown.
WorkerPtr WORKER_DAT(CHAR_DATA_cafe::WORKER_KND knd) {
    auto& list = live().Worker_dat;
    const auto i = static_cast<std::int64_t>(knd);
    if (i < 0 || i >= static_cast<std::int64_t>(list.size())) {
        base::log::errorf("店員データのインデックスが異常です：{}", i);
        throw std::out_of_range("staff record missing: " + std::to_string(i));
    }
    return list[static_cast<std::size_t>(i)];
}

// Marks the worker as obtained even when the held count is already at its limit; the count stops
// at WORKER_HAVE_MAX_EACH.
void Add_Worker(CHAR_DATA_cafe::WORKER_KND knd, std::int64_t num) {
    if (num <= 0) return;
    auto w = WORKER_DAT(knd);
    w->app_flag = true;
    w->HAVE_NUM(static_cast<std::int32_t>(base::add_clamped(w->HAVE_NUM(), num, 0, lim(P_DAT::WORKER_HAVE_MAX_EACH))));
}

// Counts kinds obtained, not copies held; null entries are passed over.
std::int32_t Have_Worker_num() {
    std::int32_t n = 0;
    for (const auto& w : live().Worker_dat)
        if (w && w->app_flag) ++n;
    return n;
}

// Gives the live record's own vector, so a change made through the reference changes the record.
std::vector<WorkerSavePtr>& WORKER_CHEAM_LIST() {
    return live().Worker_Cheam_list;
}
void WORKER_CHEAM_LIST(std::vector<WorkerSavePtr> v) {
    live().Worker_Cheam_list = std::move(v);
}

// Each test relies on those above it having failed, so the limits must stay in rising order.
// Levels 4 to 6 give 4 places, level 7 gives 5, and 50 or more gives 10; zero and negative levels
// give 2 like level 1.
std::int32_t WORKER_CHEAM_MAX_NUM(std::int32_t level) {
    if (level <= 1) return 2;
    if (level <= 3) return 3;
    if (level <= 6) return 4;
    if (level <= 10) return 5;
    if (level <= 15) return 6;
    if (level <= 21) return 7;
    if (level <= 31) return 8;
    if (level <= 49) return 9;
    return 10;
}

bool Reset_Worker_Cheam(std::int32_t index) {
    auto& list = live().Worker_Cheam_list;
    if (index < 0 || index >= static_cast<std::int32_t>(list.size())) return false;
    auto& w = *list[static_cast<std::size_t>(index)];
    w.grid_XY = GameManager_CAFE::Entrance_grid_XY;
    w.direction = CAFE_DATA::DIRECTION::FRONT;
    // A worker at a sink or kitchen is holding that furniture, so it goes back to its waiting
    // state. This must come before state and target_XY are cleared below, as both are read here to
    // find the cell and choose its status.
    if (w.state == Worker_base::WORKER_STATE::SINK_WASHING || w.state == Worker_base::WORKER_STATE::KITCHEN_COOKING) {
        if (auto cell = get_Layout_Furniture(w.target_XY[0], w.target_XY[1]))
            cell->status = w.state == Worker_base::WORKER_STATE::SINK_WASHING
                               ? ITEM_DATA::FURNITURE_STATE::SINK_WAIT
                               : ITEM_DATA::FURNITURE_STATE::KITCHEN_STANBY;
    }
    w.state = Worker_base::WORKER_STATE::None;
    w.target_XY = {0, 0};
    return true;
}

// The pointer leads into the live record, so edits take effect there. A size with no case gives
// null, which the caller must test.
std::vector<FormationPtr>* UNIT_FORMATION(GAME_DATA::BATTLE_MAMBER size) {
    auto& r = live();
    switch (size) {
        case GAME_DATA::BATTLE_MAMBER::MAMBER_01: return &r.Unit_Formation_01;
        case GAME_DATA::BATTLE_MAMBER::MAMBER_02: return &r.Unit_Formation_02;
        case GAME_DATA::BATTLE_MAMBER::MAMBER_03: return &r.Unit_Formation_03;
        case GAME_DATA::BATTLE_MAMBER::MAMBER_04: return &r.Unit_Formation_04;
        case GAME_DATA::BATTLE_MAMBER::MAMBER_06: return &r.Unit_Formation_06;
        case GAME_DATA::BATTLE_MAMBER::MAMBER_09: return &r.Unit_Formation_09;
    }
    return nullptr;
}

std::int32_t Unit_Formation_num() {
    return live().unit_formation_num;
}
void Unit_Formation_num(std::int64_t v) {
    // The limit is applied to the 64-bit value before it is narrowed, so a huge number becomes the
    // maximum instead of wrapping.
    live().unit_formation_num = static_cast<std::int32_t>(
        base::limit<std::int64_t>(v, lim(P_DAT::UNIT_FORMATION_NUM_INI), lim(P_DAT::UNIT_FORMATION_NUM_MAX)));
}

namespace {
// Shared by the getter and setter below, so both agree on which field belongs to a size; null for
// a size with no case.
std::int32_t* selected(GAME_DATA::BATTLE_MAMBER size) {
    auto& r = live();
    switch (size) {
        case GAME_DATA::BATTLE_MAMBER::MAMBER_01: return &r.now_sel_formation_01;
        case GAME_DATA::BATTLE_MAMBER::MAMBER_02: return &r.now_sel_formation_02;
        case GAME_DATA::BATTLE_MAMBER::MAMBER_03: return &r.now_sel_formation_03;
        case GAME_DATA::BATTLE_MAMBER::MAMBER_04: return &r.now_sel_formation_04;
        case GAME_DATA::BATTLE_MAMBER::MAMBER_06: return &r.now_sel_formation_06;
        case GAME_DATA::BATTLE_MAMBER::MAMBER_09: return &r.now_sel_formation_09;
    }
    return nullptr;
}
}  // namespace

// An unknown size reads as 0, and the setter ignores it. The number is not compared with the
// length of the formation list.
std::int32_t out_SEL_UNIT_FROMATION(GAME_DATA::BATTLE_MAMBER size) {
    auto* s = selected(size);
    return s ? *s : 0;
}
void set_SEL_UNIT_FROMATION(GAME_DATA::BATTLE_MAMBER size, std::int32_t num) {
    if (auto* s = selected(size)) *s = num;
}

}  // namespace SAVE_DAT_scr
