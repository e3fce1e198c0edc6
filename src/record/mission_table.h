// Rows of the mission catalogue, one per member of each mission kind in value order.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "catalog/items/item_kinds.h"
#include "record/mission_kinds.h"

namespace SAVE_DAT_scr {

template <class K>
struct Row {
    K knd;
    std::int32_t goal;
    const char* text;
    std::vector<std::pair<ITEM_DATA::ITEM_KND, std::int32_t>> prizes;
};

const std::vector<Row<DAILY_MISSION_KND>>& daily_rows();
const std::vector<Row<WEEKLY_MISSION_KND>>& weekly_rows();
const std::vector<Row<NORMAL_MISSION_KND>>& normal_rows();

}  // namespace SAVE_DAT_scr
