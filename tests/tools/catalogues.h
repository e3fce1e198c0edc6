// The catalogues that the tools read, filled once per process.
#pragma once
#include "catalog/items/dish_catalog.h"
#include "catalog/items/item_catalog.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/worker_catalog.h"

inline void fill_catalogues() {
    static bool filled = false;
    if (filled) return;
    if (!CHAR_DATA_battle::is_filled()) CHAR_DATA_battle::Set_Unit_base_dat();
    CHAR_DATA_cafe::Set_Worker_base_dat();
    ITEM_DATA::Ini_ITEM_DATA();
    DISH_DATA::Ini_Dish_knd_dat();
    filled = true;
}
