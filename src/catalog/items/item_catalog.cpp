// Filling and reading the goods tables. Each table holds one record per member of its enumeration, indexed by value.
#include "catalog/items/item_catalog.h"

#include <algorithm>
#include <map>

#include "base/log.h"
#include "base/numbers.h"
#include "catalog/items/catalog_rows.h"
#include "catalog/items/item_catalog_store.h"
#include "catalog/items/item_rows.h"

namespace ITEM_DATA {

namespace tables {
// Rules may come in any order and with gaps; Setup_Limit_Item sorts them by kind and fills in the
// missing ones.
std::vector<LIMIT_ITEM_DAT_T> limit_rows();
}

namespace detail {

// Each table is a function-local static, built on first use, so code running during static
// initialisation in another source file can reach it. It starts empty, and the INI functions rely
// on that to know that filling is still due.
Table<ITEM_knd_dat_T>& item_table() {
    static Table<ITEM_knd_dat_T> table;
    return table;
}
Table<Furniture_knd_dat_t>& furniture_table() {
    static Table<Furniture_knd_dat_t> table;
    return table;
}
Table<Floor_knd_dat_t>& floor_table() {
    static Table<Floor_knd_dat_t> table;
    return table;
}
Table<Wall_knd_dat_t>& wall_table() {
    static Table<Wall_knd_dat_t> table;
    return table;
}
std::vector<LIMIT_ITEM_DAT_T>& limit_table() {
    static std::vector<LIMIT_ITEM_DAT_T> table;
    return table;
}
std::vector<Gimmick_knd_dat_t>& gimmick_table() {
    static std::vector<Gimmick_knd_dat_t> table;
    return table;
}

}  // namespace detail

namespace {

using detail::floor_table;
using detail::furniture_table;
using detail::gimmick_table;
using detail::item_table;
using detail::limit_table;
using detail::Table;
using detail::wall_table;

// Rows keyed by kind; a kind without a row keeps the record's defaults.
template <class Row, class KND>
std::map<KND, Row> by_kind(std::vector<Row> rows) {
    // emplace keeps the first row of a kind; a later duplicate is ignored.
    std::map<KND, Row> map;
    for (auto& row : rows) map.emplace(row.knd, std::move(row));
    return map;
}

// Walks the enumeration in ascending order and adds a record for every kind the table lacks.
template <class KND, class T, class Make>
void fill(Table<T>& table, Make make) {
    // Using the value as index works only while the members run from 0 without gaps, in whatever
    // order they are declared. FURNITURE_KND has 49 members with values 0 to 48, so PEDESTAL_01 =
    // 48 lands in the last slot. A value beyond the count would make at() throw.
    table.resize(base::enum_count<KND>());
    for (KND knd : base::enum_values<KND>()) {
        auto& slot = table.at(static_cast<std::size_t>(knd));
        // A record that already exists is kept, so pointers handed out earlier still refer to the
        // one in the table.
        if (!slot) slot = make(knd);
    }
}

// Gives null for a negative kind, one past the end, or any kind while the table is empty. The
// result shares ownership, so the record stays alive as long as the caller holds it.
template <class T, class KND>
std::shared_ptr<const T> lookup(const Table<T>& table, KND knd) {
    const auto index = static_cast<std::int64_t>(knd);
    if (index < 0 || index >= static_cast<std::int64_t>(table.size())) return nullptr;
    return table[static_cast<std::size_t>(index)];
}

// Text that names no member becomes None, so callers cannot tell an unknown name from the text
// "None".
template <class KND>
KND parse(std::string_view text) {
    return base::enum_parse<KND>(text).value_or(KND::None);
}

// Copies only the three texts; each caller sets the further fields that its own rows provide.
template <class Record>
void apply_common(Record& record, const auto& row) {
    record.name = row.name;
    record.file_name = row.file_name;
    record.info_text = row.info_text;
}

}  // namespace

void INI_NORMAL() {
    // fill works in ascending order, so the last slot is set last and a non-null back() means the
    // whole table is done. If a fill were cut short by an exception, the next call would go on
    // with the empty slots.
    if (!item_table().empty() && item_table().back()) return;
    const auto rows = by_kind<tables::ItemRow, ITEM_KND>(tables::item_rows());
    fill<ITEM_KND>(item_table(), [&](ITEM_KND knd) {
        auto record = std::make_shared<ITEM_knd_dat_T>();
        // Set before the row is looked up, so that a kind without a row still carries its own
        // number.
        record->Knd = knd;
        if (auto it = rows.find(knd); it != rows.end()) {
            const auto& row = it->second;
            apply_common(*record, row);
            record->Icon_scale = row.Icon_scale;
            record->category = row.category;
            record->limit_num = row.limit_num;
            record->view_flag = row.view_flag;
        }
        return record;
    });
}

void INI_Furniture() {
    if (!furniture_table().empty() && furniture_table().back()) return;
    const auto rows = by_kind<tables::FurnitureRow, FURNITURE_KND>(tables::furniture_rows());
    fill<FURNITURE_KND>(furniture_table(), [&](FURNITURE_KND knd) {
        auto record = std::make_shared<Furniture_knd_dat_t>();
        if (auto it = rows.find(knd); it != rows.end()) {
            const auto& row = it->second;
            apply_common(*record, row);
            record->Icon_scale = row.Icon_scale;
            record->debug_flag = row.debug_flag;
            record->FB_flag = row.FB_flag;
            record->Scale = row.Scale;
            // One point from the row is spread over all facings.
            record->correct_XY = same_for_every_direction(row.correct_XY);
            record->pass_flag = row.pass_flag;
            record->F_category = row.F_category;
            record->gimmick_knd = row.gimmick_knd;
            record->Have_XY = same_for_every_direction(row.Have_XY);
            // Must follow the line that fills Have_XY for all facings, since it replaces single
            // points in that map. at() finds every direction because the map has an entry for each
            // member, None and Num included.
            for (const auto& [direction, point] : row.Have_XY_facing) record->Have_XY.at(direction) = point;
            record->img_cnt = row.img_cnt;
            record->front_flag_F = row.front_flag_F;
            record->front_flag_B = row.front_flag_B;
            record->always_anim_flag = row.always_anim_flag;
            record->Deco_flag = row.Deco_flag;
            record->Deco_scale = row.Deco_scale;
            record->Y_min_heigth = row.Y_min_heigth;
        }
        return record;
    });
    // One role entry per GIMMICK_KND None..SINK; kitchens, counters and sinks open their work when touched.
    if (gimmick_table().empty()) {
        // Roles are appended in ascending order from None = 0, so the position equals the role
        // value: KITCHEN = 1 is entry 1. Skipping Num leaves six entries.
        for (GIMMICK_KND role : base::enum_values<GIMMICK_KND>()) {
            if (role == GIMMICK_KND::Num) continue;
            gimmick_table().push_back({.touch_event = role == GIMMICK_KND::KITCHEN || role == GIMMICK_KND::CATERING ||
                                                      role == GIMMICK_KND::SINK});
        }
    }
}

// Floor rows supply only the texts and debug_flag. Offsets, FB_flag and img_cnt keep the defaults
// of Floor_knd_dat_t, and its constructor has already set the category.
void INI_Floor() {
    if (!floor_table().empty() && floor_table().back()) return;
    const auto rows = by_kind<tables::FloorWallRow<FLOOR_KND>, FLOOR_KND>(tables::floor_rows());
    fill<FLOOR_KND>(floor_table(), [&](FLOOR_KND knd) {
        auto record = std::make_shared<Floor_knd_dat_t>();
        if (auto it = rows.find(knd); it != rows.end()) {
            apply_common(*record, it->second);
            record->debug_flag = it->second.debug_flag;
        }
        return record;
    });
}

// Works like INI_Floor; the picture offset stays at the default of Wall_knd_dat_t.
void INI_Wall() {
    if (!wall_table().empty() && wall_table().back()) return;
    const auto rows = by_kind<tables::FloorWallRow<WALL_KND>, WALL_KND>(tables::wall_rows());
    fill<WALL_KND>(wall_table(), [&](WALL_KND knd) {
        auto record = std::make_shared<Wall_knd_dat_t>();
        if (auto it = rows.find(knd); it != rows.end()) {
            apply_common(*record, it->second);
            record->debug_flag = it->second.debug_flag;
        }
        return record;
    });
}

void Setup_Limit_Item() {
    auto& table = limit_table();
    // These rules are stored by value, so there is no null slot to test and the size tells whether
    // the table is complete. Returning here also keeps pointers from Out_Limit_Item_dat valid, as
    // a rebuild would invalidate them.
    if (table.size() == base::enum_count<LIMIT_ITEM_KND>()) return;
    std::map<LIMIT_ITEM_KND, LIMIT_ITEM_DAT_T> rows;
    for (const auto& row : tables::limit_rows()) rows.emplace(row.item_knd, row);
    table.clear();
    for (LIMIT_ITEM_KND knd : base::enum_values<LIMIT_ITEM_KND>()) {
        auto it = rows.find(knd);
        // A kind without a rule still gets an entry, because Out_Limit_Item_dat uses the kind
        // value as position and a gap would shift all later kinds.
        table.push_back(it != rows.end() ? it->second : LIMIT_ITEM_DAT_T{.item_knd = knd});
    }
}

// No filler reads another's table, so their order is free. Each returns at once when its table is
// complete, which makes repeated calls cheap.
void Ini_ITEM_DATA() {
    INI_NORMAL();
    INI_Furniture();
    INI_Floor();
    INI_Wall();
    Setup_Limit_Item();
}

std::shared_ptr<const ITEM_knd_dat_T> Out_Item_knd_dat(ITEM_KND knd) {
    auto record = lookup(item_table(), knd);
    // Only the item lookup logs a miss; the furniture, floor, wall and limit lookups return null
    // silently.
    if (!record) base::log::infof("範囲外：ITEM_base_dat:index={0}", base::enum_name(knd));
    return record;
}

std::shared_ptr<const Furniture_knd_dat_t> Out_Furniture_knd_dat(FURNITURE_KND knd) {
    return lookup(furniture_table(), knd);
}

std::shared_ptr<const Floor_knd_dat_t> Out_Floor_knd_dat(FLOOR_KND knd) {
    return lookup(floor_table(), knd);
}

std::shared_ptr<const Wall_knd_dat_t> Out_Wall_knd_dat(WALL_KND knd) {
    return lookup(wall_table(), knd);
}

// The pointer refers to an element inside the table and owns nothing; do not delete it or add to
// the table while it is in use.
const LIMIT_ITEM_DAT_T* Out_Limit_Item_dat(LIMIT_ITEM_KND knd) {
    const auto index = static_cast<std::int64_t>(knd);
    if (index < 0 || index >= static_cast<std::int64_t>(limit_table().size())) return nullptr;
    return &limit_table()[static_cast<std::size_t>(index)];
}

// No value means unlimited, while 0 means sold out, so callers must keep the two apart. None, a
// kind without an entry and a limit_num of 0 all count as unlimited.
std::optional<int> Limit_Item_remaining(LIMIT_ITEM_KND knd, int bought) {
    const auto* rule = Out_Limit_Item_dat(knd);
    if (knd == LIMIT_ITEM_KND::None || !rule || rule->limit_num == 0) return std::nullopt;
    // Clamped because bought may exceed the limit: with a limit of 5 and 7 bought, 5 - 7 = -2
    // becomes 0.
    return std::max(0, static_cast<int>(rule->limit_num) - bought);
}

bool Limit_Item_resets(LIMIT_ITEM_KND knd, bool new_day, bool new_week, bool new_month) {
    const auto* rule = Out_Limit_Item_dat(knd);
    if (!rule) return false;
    // Each period looks at its own flag only, so a weekly limit does not reset on new_month alone.
    // Any other time_knd never resets.
    switch (rule->time_knd) {
        case LIMIT_TIME_KND::DAYLY: return new_day;
        case LIMIT_TIME_KND::WEEKLY: return new_week;
        case LIMIT_TIME_KND::MONTHLY: return new_month;
        default: return false;
    }
}

// This and the getters below return the live tables, not copies. They are empty until the matching
// INI function has run, and afterwards the index is the kind value.
const std::vector<std::shared_ptr<const ITEM_knd_dat_T>>& ITEM_base_dat() {
    return item_table();
}
const std::vector<std::shared_ptr<const Furniture_knd_dat_t>>& Furniture_knd_dat() {
    return furniture_table();
}
const std::vector<std::shared_ptr<const Floor_knd_dat_t>>& Floor_knd_dat() {
    return floor_table();
}
const std::vector<std::shared_ptr<const Wall_knd_dat_t>>& Wall_knd_dat() {
    return wall_table();
}
const std::vector<LIMIT_ITEM_DAT_T>& Limit_Item_dat() {
    return limit_table();
}
const std::vector<Gimmick_knd_dat_t>& Gimmick_knd_dat() {
    return gimmick_table();
}

ITEM_KND get_SpellUpgrade_ALL(int rank) {
    if (rank < 1 || rank > 3) {
        base::log::warningf("スペル強化アイテムの引値が異常です:{0}", rank);
        return ITEM_KND::None;
    }
    // Relies on the three rank members having consecutive values: rank 1 gives SU_RANK_01_ALL
    // itself, rank 3 the member two above it.
    return static_cast<ITEM_KND>(static_cast<int>(ITEM_KND::SU_RANK_01_ALL) + rank - 1);
}

ITEM_KND get_SpellUpgrade_TYPE(Spell_State::TYPE_KND type, int rank) {
    const int t = static_cast<int>(type);
    // Types outside STRIKE to TRICK are refused along with bad ranks, because the formula below
    // would turn them into the number of some unrelated item.
    if (t < static_cast<int>(Spell_State::TYPE_KND::STRIKE) || t > static_cast<int>(Spell_State::TYPE_KND::TRICK) ||
        rank < 1 || rank > 3) {
        base::log::warningf("スペル強化アイテムの引値が異常です:{0},{1}", base::enum_name(type), rank);
        return ITEM_KND::None;
    }
    // Each type owns a block of three consecutive item numbers, one per rank. For t = 2 and rank 3
    // this is 72 + 3 + 3 = 78, and t = 3 starts at 79. Renumbering either enumeration breaks this
    // mapping.
    return static_cast<ITEM_KND>(72 + 3 * (t - 1) + rank);
}

// This and the functions below go from text to kind, with None for an unknown name.
ITEM_KND ITEM_KND_toString(std::string_view text) {
    return parse<ITEM_KND>(text);
}
ITEM_CATEGORY ITEM_CATEGORY_toString(std::string_view text) {
    const auto category = parse<ITEM_CATEGORY>(text);
    // Num is a real member name and would parse successfully, but it is only the count, so it is
    // turned into None.
    return category == ITEM_CATEGORY::Num ? ITEM_CATEGORY::None : category;
}
FURNITURE_KND FURNITURE_KND_toString(std::string_view text) {
    return parse<FURNITURE_KND>(text);
}
FLOOR_KND FLOOR_KND_toString(std::string_view text) {
    return parse<FLOOR_KND>(text);
}
WALL_KND WALL_KND_toString(std::string_view text) {
    return parse<WALL_KND>(text);
}
LIMIT_ITEM_KND LIMIT_ITEM_KND_toString(std::string_view text) {
    return parse<LIMIT_ITEM_KND>(text);
}

DirectionMap same_for_every_direction(glm::vec2 point) {
    DirectionMap map;
    for (auto direction : base::enum_values<CAFE_DATA::DIRECTION>()) map.emplace(direction, point);
    return map;
}

std::int32_t Furniture_knd_dat_t::anim_frame(float anim_time) const {
    // Prevents a remainder by zero and a division by zero; such a record simply shows frame 0.
    if (img_cnt <= 0 || anim_spd <= 0.0f) return 0;
    // Whole frames elapsed, wrapped to the cycle: at time 3.0 with anim_spd 0.5 and 4 frames, 6 %
    // 4 gives frame 2. The remainder takes the sign of the time, so anim_time must not be
    // negative.
    return base::f2i(anim_time / anim_spd) % img_cnt;
}

}  // namespace ITEM_DATA
