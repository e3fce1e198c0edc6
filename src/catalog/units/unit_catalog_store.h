// The catalogue's own storage, for the fill and the lookups only.
#pragma once
#include <memory>

#include "base/ordered_map.h"
#include "catalog/units/unit_records.h"

namespace CHAR_DATA_battle::detail {

using UnitTable = base::ordered_map<UNIT_KND, std::shared_ptr<Unit_base_dat_T>>;
UnitTable& Unit_base_dat();

}  // namespace CHAR_DATA_battle::detail
