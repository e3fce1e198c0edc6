// The catalogues that the tools read, filled once per process through the game's own fill, so that a tools test
// and a talk test in one program do not fill the unit catalogue twice.
#pragma once
#include "app/catalogue_fill.h"
#include "catalog/items/dish_catalog.h"
#include "catalog/items/item_catalog.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/worker_catalog.h"

inline void fill_catalogues() {
    app::fill_catalogues();
}
