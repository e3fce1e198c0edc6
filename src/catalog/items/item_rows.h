// One row of the item table: the fields a kind sets, defaults left out. Internal to the catalogue.
#pragma once
#include <string>
#include <vector>

#include "catalog/items/item_record.h"

namespace ITEM_DATA::tables {

struct ItemRow {
    ITEM_KND knd = ITEM_KND::None;
    std::string name{};
    std::string file_name{};
    std::string info_text = "詳細説明";
    float Icon_scale = 1.0f;
    ITEM_CATEGORY category = ITEM_CATEGORY::ITEM;
    int limit_num = 999;
    bool view_flag = true;
};

std::vector<ItemRow> item_rows();

}  // namespace ITEM_DATA::tables
