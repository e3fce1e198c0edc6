// The catalogue's own storage, for the fill and the lookups only.
#pragma once
#include <memory>
#include <vector>

#include "catalog/items/item_catalog.h"

namespace ITEM_DATA::detail {

// One record per member of the table's enumeration, indexed by value.
template <class T>
using Table = std::vector<std::shared_ptr<const T>>;

Table<ITEM_knd_dat_T>& item_table();
Table<Furniture_knd_dat_t>& furniture_table();
Table<Floor_knd_dat_t>& floor_table();
Table<Wall_knd_dat_t>& wall_table();
std::vector<LIMIT_ITEM_DAT_T>& limit_table();
std::vector<Gimmick_knd_dat_t>& gimmick_table();

}  // namespace ITEM_DATA::detail
