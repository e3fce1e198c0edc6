// The set-up the unit screens' tests share: a fresh world and record, then a scene whose canvas the test fills.
#pragma once
#include <functional>

#include "app/catalogue_fill.h"
#include "catalog/units/unit_catalog.h"
#include "engine/scene/world.h"
#include "record/store.h"
#include "record/store_life.h"
#include "units/unit_sort.h"

namespace test_support {

// An empty world, the catalogues, a new record in which the first unit is owned, and the list's sort as at start.
inline void fresh_unit_record() {
    engine::World::get().reset();
    app::fill_catalogues();
    SAVE_DAT_scr::link_catalogues();
    SAVE_DAT_scr::Create_Records();
    SAVE_DAT_scr::UNIT_DAT(CHAR_DATA_battle::UNIT_KND::RURIRUZA_ZE)->get_flag = true;
    unit_sort::choice = {};
}

// Loads a scene whose 1600×900 canvas `mount` fills, and runs its first frame.
inline void open_unit_screen(std::function<void(engine::Object& canvas)> mount) {
    engine::World::get().register_scene("A", [mount = std::move(mount)](engine::Scene& s) {
        auto& root = s.add("Canvas");
        root.size = {1600.0f, 900.0f};
        mount(root);
    });
    engine::World::get().load_scene("A");
    engine::World::get().frame(1.0 / 60);
}

}  // namespace test_support
