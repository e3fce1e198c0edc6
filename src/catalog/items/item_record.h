// The common record of every holdable kind; furniture, floor and wall records derive from it.
#pragma once
#include <cstdint>
#include <string>

#include "catalog/items/item_kinds.h"

namespace ITEM_DATA {

struct ITEM_knd_dat_T {
    std::string name;
    std::string file_name;  // picture base name; "None" is an ordinary name shared by kinds without an icon
    ITEM_KND Knd = ITEM_KND::None;
    std::string info_text = "詳細説明";
    float Icon_scale = 1.0f;
    ITEM_CATEGORY category = ITEM_CATEGORY::ITEM;
    std::int32_t limit_num = 999;  // holding cap
    bool view_flag = true;         // listed in the item list while held
    bool debug_flag = false;       // test kind: never offered by the layout menu

    virtual ~ITEM_knd_dat_T() = default;
};

}  // namespace ITEM_DATA
