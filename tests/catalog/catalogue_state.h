// The master catalogues are filled once per process, and a second fill is refused. A test that fills the unit
// catalogue itself, or works on an empty or made-up one, sets the table it found aside and has it back when it ends,
// so that the tests after it find the real one.
#pragma once
#include <utility>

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

// The real unit catalogue, filled by the first test that needs it.
inline void fill_units() {
    if (!CHAR_DATA_battle::is_filled()) CHAR_DATA_battle::Set_Unit_base_dat();
}

}  // namespace catalog_test
