// The master catalogues are filled once per process, and a second fill is refused or changes nothing. A test that
// fills one itself, or works on an empty or made-up one, sets the tables it found aside and has them back when it
// ends, so that the tests after it find the real ones.
#pragma once
#include <utility>
#include <vector>

#include "catalog/items/item_catalog_store.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/unit_catalog_store.h"

namespace catalog_test {

// Leaves the table empty until this goes out of scope, then puts back what it held.
template <class Table>
class SetAside {
public:
    explicit SetAside(Table& table) : table_(table), saved_(std::move(table)) { table_.clear(); }
    ~SetAside() { table_ = std::move(saved_); }
    SetAside(const SetAside&) = delete;
    SetAside& operator=(const SetAside&) = delete;

private:
    Table& table_;
    Table saved_;
};

// The unit catalogue, empty.
struct EmptyUnits : SetAside<CHAR_DATA_battle::detail::UnitTable> {
    EmptyUnits() : SetAside(CHAR_DATA_battle::detail::Unit_base_dat()) {}
};

// The goods catalogue, empty: every table the goods fill fills.
struct EmptyGoods {
    SetAside<ITEM_DATA::detail::Table<ITEM_DATA::ITEM_knd_dat_T>> items{ITEM_DATA::detail::item_table()};
    SetAside<ITEM_DATA::detail::Table<ITEM_DATA::Furniture_knd_dat_t>> furniture{ITEM_DATA::detail::furniture_table()};
    SetAside<ITEM_DATA::detail::Table<ITEM_DATA::Floor_knd_dat_t>> floors{ITEM_DATA::detail::floor_table()};
    SetAside<ITEM_DATA::detail::Table<ITEM_DATA::Wall_knd_dat_t>> walls{ITEM_DATA::detail::wall_table()};
    SetAside<std::vector<ITEM_DATA::LIMIT_ITEM_DAT_T>> limits{ITEM_DATA::detail::limit_table()};
    SetAside<std::vector<ITEM_DATA::Gimmick_knd_dat_t>> gimmicks{ITEM_DATA::detail::gimmick_table()};
};

// The real unit catalogue, filled by the first test that needs it.
inline void fill_units() {
    if (!CHAR_DATA_battle::is_filled()) CHAR_DATA_battle::Set_Unit_base_dat();
}

}  // namespace catalog_test
