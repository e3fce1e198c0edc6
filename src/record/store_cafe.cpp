// Café progression: level curve, popularity, dishes, catering order, plates, café size, interior goods, layout.
#include <vector>

#include "base/log.h"
#include "base/numbers.h"
#include "catalog/items/dish_catalog.h"
#include "record/store.h"

namespace SAVE_DAT_scr {

namespace {

std::int32_t clamp32(std::int64_t v, std::int64_t lo, std::int64_t hi) {
    return static_cast<std::int32_t>(base::limit(v, lo, hi));
}

// Both curves are float32 recurrences truncated at each step; tables keep repeated lookups cheap.
const std::vector<std::int32_t>& cafe_curve() {
    static const std::vector<std::int32_t> t = [] {
        std::vector<std::int32_t> v(1001, 0);
        v[1] = 5;
        for (int L = 2; L <= 1000; ++L) {
            float prev = static_cast<float>(v[L - 1]);
            float tenL = static_cast<float>(10 * L);
            v[L] = base::f2i((prev * 2.03f + tenL) * 0.5f);
        }
        return v;
    }();
    return t;
}

// Popularity needed to leave each level, starting at level 0 with 10. Level 1 gives (10 * 1.5 +
// 20) * 0.5 = 17.5, kept as 17, and level 2 gives (17 * 1.5 + 30) * 0.5 = 27.75, kept as 27.
// Computing in another precision or rounding differently would shift later levels.
const std::vector<std::int32_t>& popular_curve() {
    static const std::vector<std::int32_t> t = [] {
        std::vector<std::int32_t> v(10001, 0);
        v[0] = 10;
        for (int L = 1; L <= 10000; ++L) {
            float prev = static_cast<float>(v[L - 1]);
            float add = static_cast<float>(L) * 10.0f + 10.0f;
            v[L] = base::f2i((prev * 1.5f + add) * 0.5f);
        }
        return v;
    }();
    return t;
}

// Common lookup for the dish accessors. A kind outside the list and an empty entry are treated
// alike: a warning and nullptr. The record keeps ownership, so the pointer is for immediate use
// only.
DISH_DATA::DISH_DAT_T* dish(DISH_DATA::DISH_KND knd) {
    auto& list = live().Dish_dat;
    const auto i = static_cast<std::int64_t>(knd);
    if (i < 0 || i >= static_cast<std::int64_t>(list.size()) || !list[static_cast<std::size_t>(i)]) {
        base::log::warningf("料理の種類が範囲外です: {}", i);
        return nullptr;
    }
    return list[static_cast<std::size_t>(i)].get();
}

// Shared by furniture, floor and wall counts, whose lists all hold 16-bit numbers; callers must
// handle the nullptr returned for a kind outside the list.
template <class E>
std::uint16_t* interior(std::vector<std::uint16_t>& list, E knd) {
    const auto i = static_cast<std::int64_t>(knd);
    if (i < 0 || i >= static_cast<std::int64_t>(list.size())) {
        base::log::warningf("インテリアの種類が範囲外です: {}", i);
        return nullptr;
    }
    return &list[static_cast<std::size_t>(i)];
}

// The second bound is checked against row a itself, so rows may differ in length, and the first
// check must pass before that row is touched. The returned pointer shares the stored object, so
// changes made through it reach the record.
template <class T>
std::shared_ptr<T> cell(Grid<T>& g, std::int32_t a, std::int32_t b) {
    if (a < 0 || b < 0 || a >= static_cast<std::int32_t>(g.size()) ||
        b >= static_cast<std::int32_t>(g[static_cast<std::size_t>(a)].size())) {
        base::log::warningf("レイアウトの位置が範囲外です: {}, {}", a, b);
        return nullptr;
    }
    return g[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
}

// Replaces a cell only where one already exists. A null value is refused, so this path cannot
// empty a cell, and the dimensions of the grid never change.
template <class T>
void put(Grid<T>& g, std::int32_t a, std::int32_t b, std::shared_ptr<T> value) {
    if (!cell(g, a, b) || !value) return;
    g[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] = std::move(value);
}

}  // namespace

std::int32_t CAFE_LV() {
    return live().cafe_lv;
}
void CAFE_LV(std::int64_t v) {
    live().cafe_lv = clamp32(v, 0, lim(P_DAT::CAFE_LV_MAX));
}
std::int32_t CAFE_EXP() {
    return live().cafe_exp;
}

// Levels below 1 cost nothing, and levels past the table reuse its last entry, so any argument
// gives an answer.
std::int32_t Need_LVup_cafe_exp(std::int32_t L) {
    if (L < 1) return 0;
    const auto& t = cafe_curve();
    if (L < static_cast<std::int32_t>(t.size())) return t[static_cast<std::size_t>(L)];
    return t.back();
}

// Adds experience, then spends it on as many levels as it covers. From level 1 with 0 experience,
// adding 22 pays 5 for level 2 and 15 for level 3, then stops with 2 left because level 3 needs
// 30. A negative val can lower the experience to 0 but never the level. Returns whether at least
// one level was gained.
bool add_CAFE_EXP(std::int64_t val) {
    auto& r = live();
    r.cafe_exp = clamp32(static_cast<std::int64_t>(r.cafe_exp) + val, 0, lim(P_DAT::CAFE_EXP_MAX));
    bool gained = false;
    // Each pass raises the level by one, so the loop ends at CAFE_LV_MAX at the latest. Testing
    // the level before the cost keeps experience from being spent on a level that CAFE_LV would
    // clamp away.
    while (r.cafe_lv < lim(P_DAT::CAFE_LV_MAX)) {
        const std::int32_t n = Need_LVup_cafe_exp(r.cafe_lv);
        if (r.cafe_exp < n) break;
        r.cafe_exp -= n;
        CAFE_LV(static_cast<std::int64_t>(r.cafe_lv) + 1);
        // Stays set until someone clears it through CAFE_LVUP_FLAG, so the level-up can be noticed
        // after this call has returned.
        r.cafe_lvup_flag = true;
        GameManager_CAFE::SAVE_flag = true;
        gained = true;
    }
    // From level 999 on no leftover experience is kept, even when this call gained no level.
    if (r.cafe_lv > 998) r.cafe_exp = 0;
    return gained;
}

bool CAFE_LVUP_FLAG() {
    return live().cafe_lvup_flag;
}
void CAFE_LVUP_FLAG(bool v) {
    live().cafe_lvup_flag = v;
}

std::int32_t POPULAR_TORTAL_VAL() {
    return clamp32(live().Popular_now_val, 0, 99999999);
}
void POPULAR_TORTAL_VAL(std::int64_t v) {
    live().Popular_now_val = clamp32(v, 0, 99999999);
}

// Unlike the café curve, level 0 has a real cost here, so only negative levels return 0.
std::int32_t Need_POPULAR_LVup_exp(std::int32_t L) {
    if (L < 0) return 0;
    const auto& t = popular_curve();
    if (L < static_cast<std::int32_t>(t.size())) return t[static_cast<std::size_t>(L)];
    return t.back();
}

// The ceiling grows by 10 for each catering entry with stock and 10 for each worker slot that is
// filled: three dishes and two workers give 50. It changes as stock runs out or workers are
// removed, so it is counted afresh on each call.
std::int32_t calc_POPULAR_MAX_LV() {
    std::int64_t a = 0, b = 0;
    for (const auto& c : live().Catering_dat)
        if (c && c->NUM > 0) ++a;
    for (const auto& w : live().Worker_Cheam_list)
        if (w && w->knd != CHAR_DATA_cafe::WORKER_KND::None) ++b;
    return clamp32(base::limit<std::int64_t>(10 * a, 0, 9999) + 10 * b, 0, 9999);
}

// Recomputes the shared POPULAR_LV from the total by paying for one level after another. A total
// of 30 pays 10 and 17, reaches level 2 and stops, since 3 is less than 27. Despite its name it
// can also write the stored total, when the ceiling is reached.
std::int32_t calc_POPULAR_LV() {
    POPULAR_LV = 0;
    std::int64_t p = POPULAR_TORTAL_VAL();
    const std::int32_t cap = calc_POPULAR_MAX_LV();
    while (p > 0) {
        const std::int32_t n = Need_POPULAR_LVup_exp(POPULAR_LV);
        if (p < n) break;
        ++POPULAR_LV;
        p -= n;
        if (POPULAR_LV >= cap) {
            // At the ceiling the total is cut to exactly what the levels below it cost, so surplus
            // popularity is not banked. With a ceiling of 10 those costs add up to 681, and a
            // total of 900 becomes 681; running again on 681 gives level 10 once more.
            std::int64_t sum = 0;
            for (std::int32_t i = 0; i < cap; ++i) sum += Need_POPULAR_LVup_exp(i);
            POPULAR_TORTAL_VAL(sum);
            break;
        }
    }
    return POPULAR_LV;
}

// Reads POPULAR_LV as left by calc_POPULAR_LV, so call that first whenever the total has changed.
// With a total of 30 at level 2 the remainder is 30 - (10 + 17) = 3.
void calc_POPULAR_REM_VAL() {
    std::int64_t sum = 0;
    for (std::int32_t i = 0; i < POPULAR_LV; ++i) sum += Need_POPULAR_LVup_exp(i);
    POPULAR_REM = clamp32(POPULAR_TORTAL_VAL() - sum, 0, 999999999);
}

std::int32_t get_DISH_HAVE_NUM(DISH_DATA::DISH_KND knd) {
    auto* d = dish(knd);
    return d ? d->Have_num : 0;
}
void set_DISH_HAVE_NUM(DISH_DATA::DISH_KND knd, std::int64_t v) {
    if (auto* d = dish(knd)) d->Have_num = clamp32(v, 0, lim(P_DAT::DISH_MAX_NUM));
}
// The outer clamp adds a fixed ceiling of 90 on top of DISH_MAX_NUM, so the smaller of the two
// wins. set_DISH_HAVE_NUM applies only DISH_MAX_NUM.
void add_DISH_HAVE_NUM(DISH_DATA::DISH_KND knd, std::int64_t v) {
    if (auto* d = dish(knd))
        d->Have_num = clamp32(base::add_clamped(d->Have_num, v, 0, lim(P_DAT::DISH_MAX_NUM)), 0, 90);
}
// A missing dish reads as level 1, which is also the lowest level the setters store.
std::int32_t get_DISH_LV(DISH_DATA::DISH_KND knd) {
    auto* d = dish(knd);
    return d ? d->LV : 1;
}
void set_DISH_LV(DISH_DATA::DISH_KND knd, std::int64_t v) {
    if (auto* d = dish(knd)) d->LV = clamp32(v, 1, lim(P_DAT::DISH_MAX_LV));
}
void add_DISH_LV(DISH_DATA::DISH_KND knd, std::int64_t v) {
    if (auto* d = dish(knd)) d->LV = clamp32(base::add_clamped(d->LV, v, 1, lim(P_DAT::DISH_MAX_LV)), 1, 99);
}
// The level ceiling follows the number held: 0 gives 9, 1 gives 10, and 90 gives 99, where it
// stops. The setters for the level do not consult it.
std::int32_t get_DISH_MAX_LV(DISH_DATA::DISH_KND knd) {
    return clamp32(static_cast<std::int64_t>(get_DISH_HAVE_NUM(knd)) + 9, 0, 99);
}
std::int32_t get_DISH_EXP(DISH_DATA::DISH_KND knd) {
    auto* d = dish(knd);
    return d ? d->EXP : 0;
}
void set_DISH_EXP(DISH_DATA::DISH_KND knd, std::int64_t v) {
    if (auto* d = dish(knd)) d->EXP = clamp32(v, 0, 999999999);
}
void add_DISH_EXP(DISH_DATA::DISH_KND knd, std::int64_t v) {
    if (auto* d = dish(knd)) d->EXP = clamp32(base::add_clamped(d->EXP, v, 0, 999999999), 0, 999999999);
}

std::vector<CateringPtr>& CATERING_LIST() {
    return live().Catering_dat;
}
// Sorting straight after the swap normalises the queue positions of the incoming list. Edits made
// through the reference from the getter above do not trigger this.
void CATERING_LIST(std::vector<CateringPtr> v) {
    live().Catering_dat = std::move(v);
    Sort_CATERING_LIST();
}

// Rebuilds the queue so that positions run 0, 1, 2 and so on without gaps. With 50 dish kinds and
// orders A 3, B 0, C 3, D -1, the entries are parked as B 150, A 151, C 152 and end as B 0, A 1, C
// 2, while D stays out. The list itself is not reordered; only the ORDER values change.
void Sort_CATERING_LIST() {
    auto& list = live().Catering_dat;
    for (auto& c : list) {
        if (!c) continue;
        auto rec = DISH_DATA::Out_Dish_knd_dat(c->knd);
        // An entry leaves the queue when its stock is gone or its catalogue record has
        // preview_flag off. A dish without a catalogue record is judged by stock alone. This must
        // run before the numbering, so that dropped entries leave no gap.
        if ((rec && !rec->preview_flag) || c->NUM <= 0) {
            c->order(-1);
            c->num(0);
        }
    }
    // Passes with a rising threshold park the queued entries at n + 100 + k in ascending order of ORDER, list
    // order breaking ties; entries above n take no part and end at -1 (values below n + 100).
    const std::int32_t n = DISH_DATA::DISH_KND_NUM();
    std::int32_t k = 0;
    for (std::int32_t t = 0; t <= n; ++t) {
        for (auto& c : list) {
            if (c && c->ORDER >= 0 && c->ORDER <= t) {
                c->order(static_cast<std::int64_t>(n) + 100 + k);
                ++k;
                // Starting over after each hit lets the next lowest entry be found. It terminates
                // because a parked value is above n and can never match the threshold again.
                t = 0;
            }
        }
    }
    for (auto& c : list)
        if (c && c->ORDER >= 0) c->order(static_cast<std::int64_t>(c->ORDER) - (n + 100));
}

std::int32_t CATERING_NUM() {
    std::int64_t sum = 0;
    for (const auto& c : live().Catering_dat)
        if (c) sum += c->NUM;
    // Summed in 64 bits first, so many large stocks saturate instead of overflowing.
    return clamp32(sum, INT32_MIN, INT32_MAX);
}

// Searches by queue position, not by place in the list, and returns nullptr when no entry holds
// that position. Positions are free of duplicates after Sort_CATERING_LIST.
CateringPtr out_CATERING_ORDER(std::int32_t index) {
    for (const auto& c : live().Catering_dat)
        if (c && c->ORDER == index) return c;
    return nullptr;
}

// Puts a dish at a queue position and moves the later ones back. With A 0, B 1, C 2, inserting C
// at 1 shifts B to 2 and C to 3, then sets C to 1, giving A, C, B. The list is indexed by dish
// kind, so an entry must sit at the place of its own kind.
void interrupt_CATERING_DAT(DISH_DATA::DISH_KND knd, std::int32_t index) {
    if (index < 0 || index > DISH_DATA::DISH_KND_NUM()) {
        base::log::warning("範囲外の配膳台indexです");
        return;
    }
    auto& list = live().Catering_dat;
    const auto i = static_cast<std::int64_t>(knd);
    if (i < 0 || i >= static_cast<std::int64_t>(list.size()) || !list[static_cast<std::size_t>(i)]) {
        base::log::warning("範囲外の配膳台indexです");
        return;
    }
    for (auto& c : list)
        if (c && c->ORDER >= index) c->order(static_cast<std::int64_t>(c->ORDER) + 1);
    list[static_cast<std::size_t>(i)]->order(index);
    // Closes the gap left when the dish was already queued, and drops it again if it has no stock.
    Sort_CATERING_LIST();
}

bool Catering_Priority_Top_flag() {
    return live().Catering_priority_Top_flag;
}
void Catering_Priority_Top_flag(bool v) {
    live().Catering_priority_Top_flag = v;
}

std::int32_t PLATE_MAX() {
    return clamp32(static_cast<std::int64_t>(live().cafe_lv) * 100, 0, lim(P_DAT::PLATE_MAX));
}
// Clamped on reading as well, because the ceiling depends on the café level and can differ from
// the one in force when the value was stored.
std::int32_t PLATE_NOW() {
    return clamp32(live().plate_now, 0, PLATE_MAX());
}
void PLATE_NOW(std::int64_t v) {
    live().plate_now = clamp32(v, 0, PLATE_MAX());
}

namespace {
// Counts how many of five consecutive item kinds starting at first are owned, and adds that to the
// base size. Owning two of them on a base of 10 gives 12, whichever two they are; several copies
// of one kind count once. The five enum values must stay adjacent for this to hold.
std::int32_t size_from(ITEM_DATA::ITEM_KND first, std::int32_t base_size, std::int32_t max_size) {
    std::int32_t n = base_size;
    const auto& items = live().Item_Normal;
    for (int i = 0; i < 5; ++i) {
        const auto k = static_cast<std::size_t>(static_cast<int>(first) + i);
        if (k < items.size() && items[k] > 0) ++n;
    }
    return base::limit(n, base_size, max_size);
}
}  // namespace

std::int32_t CAFE_SIZE_X() {
    return size_from(ITEM_DATA::ITEM_KND::CAFE_EXTEND_X_01, lim(P_DAT::CAFE_SIZE_X_INI), lim(P_DAT::CAFE_SIZE_X_MAX));
}
std::int32_t CAFE_SIZE_Y() {
    return size_from(ITEM_DATA::ITEM_KND::CAFE_EXTEND_Y_01, lim(P_DAT::CAFE_SIZE_Y_INI), lim(P_DAT::CAFE_SIZE_Y_MAX));
}
std::int32_t CAFE_SIZE_Z() {
    return size_from(ITEM_DATA::ITEM_KND::CAFE_EXTEND_Z_01, lim(P_DAT::CAFE_SIZE_Z_INI), lim(P_DAT::CAFE_SIZE_Z_MAX));
}

std::int32_t Get_Furniture(ITEM_DATA::FURNITURE_KND knd) {
    auto* s = interior(live().have_Furniture, knd);
    return s ? *s : 0;
}
std::int32_t Get_Floor(ITEM_DATA::FLOOR_KND knd) {
    auto* s = interior(live().have_Floor, knd);
    return s ? *s : 0;
}
std::int32_t Get_Wall(ITEM_DATA::WALL_KND knd) {
    auto* s = interior(live().have_Wall, knd);
    return s ? *s : 0;
}
// Both ends are clamped, so removing more than is held leaves 0 and adding stops at INTERIOR_MAX.
// An unknown kind changes nothing beyond the logged warning.
void Add_Furniture(ITEM_DATA::FURNITURE_KND knd, std::int64_t v) {
    if (auto* s = interior(live().have_Furniture, knd))
        *s = static_cast<std::uint16_t>(base::add_clamped(*s, v, 0, lim(P_DAT::INTERIOR_MAX)));
}
void Add_Floor(ITEM_DATA::FLOOR_KND knd, std::int64_t v) {
    if (auto* s = interior(live().have_Floor, knd))
        *s = static_cast<std::uint16_t>(base::add_clamped(*s, v, 0, lim(P_DAT::INTERIOR_MAX)));
}
void Add_Wall(ITEM_DATA::WALL_KND knd, std::int64_t v) {
    if (auto* s = interior(live().have_Wall, knd))
        *s = static_cast<std::uint16_t>(base::add_clamped(*s, v, 0, lim(P_DAT::INTERIOR_MAX)));
}
// Overwrites the count directly, without applying INTERIOR_MAX as Add_Furniture does.
void Set_Furniture(ITEM_DATA::FURNITURE_KND knd, std::int32_t v) {
    if (auto* s = interior(live().have_Furniture, knd)) *s = static_cast<std::uint16_t>(v);
}
void Set_Floor(ITEM_DATA::FLOOR_KND knd, std::int32_t v) {
    if (auto* s = interior(live().have_Floor, knd)) *s = static_cast<std::uint16_t>(v);
}
void Set_Wall(ITEM_DATA::WALL_KND knd, std::int32_t v) {
    if (auto* s = interior(live().have_Wall, knd)) *s = static_cast<std::uint16_t>(v);
}

// Yields nullptr outside the grid, so callers need a check even for coordinates taken from the
// café size.
std::shared_ptr<FURNITURE_SAVE_T_0_2_30> get_Layout_Furniture(std::int32_t x, std::int32_t y) {
    return cell(live().Furniture_dat, x, y);
}
void set_Layout_Furniture(std::int32_t x, std::int32_t y, std::shared_ptr<FURNITURE_SAVE_T_0_2_30> c) {
    put(live().Furniture_dat, x, y, std::move(c));
}
std::shared_ptr<FLOOR_SAVE_T> get_Layout_Floor(std::int32_t x, std::int32_t y) {
    return cell(live().Floor_dat, x, y);
}
void set_Layout_Floor(std::int32_t x, std::int32_t y, std::shared_ptr<FLOOR_SAVE_T> c) {
    put(live().Floor_dat, x, y, std::move(c));
}
// The two wall grids have different first axes: this one is indexed by x, Wall_Y by y, and both
// use z second.
std::shared_ptr<WALL_SAVE_T_0_2_30> get_Layout_Wall_X(std::int32_t x, std::int32_t z) {
    return cell(live().Wall_X_dat, x, z);
}
void set_Layout_Wall_X(std::int32_t x, std::int32_t z, std::shared_ptr<WALL_SAVE_T_0_2_30> c) {
    put(live().Wall_X_dat, x, z, std::move(c));
}
std::shared_ptr<WALL_SAVE_T_0_2_30> get_Layout_Wall_Y(std::int32_t y, std::int32_t z) {
    return cell(live().Wall_Y_dat, y, z);
}
void set_Layout_Wall_Y(std::int32_t y, std::int32_t z, std::shared_ptr<WALL_SAVE_T_0_2_30> c) {
    put(live().Wall_Y_dat, y, z, std::move(c));
}

}  // namespace SAVE_DAT_scr
