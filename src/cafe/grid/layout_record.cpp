// The layout section of the record, to and from the grids. Only cells inside the built size are touched; values
// that no enumeration or catalogue knows load as a new record's defaults.
#include <algorithm>
#include <vector>

#include "base/numbers.h"

#include "cafe/furniture/furniture.h"
#include "cafe/grid/cafe_grid.h"
#include "catalog/items/dish_catalog.h"
#include "catalog/items/item_catalog.h"
#include "record/store.h"

namespace OBJ_base {
namespace {

using FK = ITEM_DATA::FURNITURE_KND;
using FS = ITEM_DATA::FURNITURE_STATE;
using D = CAFE_DATA::DIRECTION;

// A kind must be declared in the enumeration and have a catalogue entry; failing either, the slot
// loads as empty. The enumeration is tested first, so the catalogue is not asked about an
// undeclared value.
FK known_furniture(FK k) {
    if (!base::enum_contains<FK>(static_cast<std::int64_t>(k)) || !ITEM_DATA::Out_Furniture_knd_dat(k)) return FK::None;
    return k;
}
// Facings run from 0 to 3. A stored 4 or -1 comes back as FRONT, so later code never receives a
// facing outside that range from the record.
D known_direction(D d) {
    const auto v = static_cast<std::int32_t>(d);
    return v >= 0 && v < 4 ? d : D::FRONT;
}
// Unlike furniture, an unknown floor falls back to a real kind rather than to None, so the tile
// still has something to show and is counted as that kind by repair_owned_counts.
ITEM_DATA::FLOOR_KND known_floor(ITEM_DATA::FLOOR_KND k) {
    if (!base::enum_contains<ITEM_DATA::FLOOR_KND>(static_cast<std::int64_t>(k)) || !ITEM_DATA::Out_Floor_knd_dat(k))
        return ITEM_DATA::FLOOR_KND::INI_FLOOR_00;
    return k;
}
ITEM_DATA::WALL_KND known_wall(ITEM_DATA::WALL_KND k) {
    if (!base::enum_contains<ITEM_DATA::WALL_KND>(static_cast<std::int64_t>(k)) || !ITEM_DATA::Out_Wall_knd_dat(k))
        return ITEM_DATA::WALL_KND::INI_WALL_00;
    return k;
}

// Makes one zeroed counter per value from 0 up to the last one listed, indexed by the value
// itself: a last value of 41 gives 42 counters. This relies on the enumeration's last entry being
// its greatest.
template <class E>
std::vector<std::int64_t> counts() {
    return std::vector<std::int64_t>(static_cast<std::size_t>(base::enum_values<E>().back()) + 1, 0);
}

// Raises the owned count of a kind to at least the number standing in the grids and never lowers
// one. With three tiles of a kind placed and one owned, it adds two; with five owned it adds
// nothing. It reads the grid objects, not the record, so the grids must be filled first.
void repair_owned_counts() {
    auto furniture = counts<FK>();
    auto floors = counts<ITEM_DATA::FLOOR_KND>();
    auto walls = counts<ITEM_DATA::WALL_KND>();
    // at() throws on a kind outside the counters, so the kinds in the grids must already have been
    // through the known_ functions or come from the enumeration.
    auto add = [](std::vector<std::int64_t>& v, auto k) { v.at(static_cast<std::size_t>(k)) += 1; };
    for (const Furniture_scr* f : Furniture_base::Furniture_dat) {
        add(furniture, f->knd);
        add(furniture, f->Decoration_knd);
    }
    // Wall furniture and decorations go into the same tally as the floor's furniture, because they
    // share one enumeration and one owned count. A kind used in both places must be summed before
    // it is compared.
    for (auto* strip : {&Wall_base::Wall_dat_X, &Wall_base::Wall_dat_Y})
        for (const Wall_scr* w : *strip) {
            add(furniture, w->Wall_Furniture_knd);
            add(furniture, w->Decoration_knd);
            add(walls, w->knd);
        }
    for (const Floor_scr* f : Floor_base::Floor_dat) add(floors, f->knd);
    for (FK k : base::enum_values<FK>()) {
        const auto placed = furniture.at(static_cast<std::size_t>(k));
        if (SAVE_DAT_scr::Get_Furniture(k) < placed)
            SAVE_DAT_scr::Add_Furniture(k, placed - SAVE_DAT_scr::Get_Furniture(k));
    }
    for (auto k : base::enum_values<ITEM_DATA::FLOOR_KND>()) {
        const auto placed = floors.at(static_cast<std::size_t>(k));
        if (SAVE_DAT_scr::Get_Floor(k) < placed) SAVE_DAT_scr::Add_Floor(k, placed - SAVE_DAT_scr::Get_Floor(k));
    }
    for (auto k : base::enum_values<ITEM_DATA::WALL_KND>()) {
        const auto placed = walls.at(static_cast<std::size_t>(k));
        if (SAVE_DAT_scr::Get_Wall(k) < placed) SAVE_DAT_scr::Add_Wall(k, placed - SAVE_DAT_scr::Get_Wall(k));
    }
}

}  // namespace

// Without a built café there are no grids to fill, and the call does nothing. The cell lookups
// below are dereferenced unchecked, which holds because the loops stay inside grid_size(), the
// size the grids were built at.
void Load_Layout_SaveData() {
    if (!GameManager_CAFE::cafe_built()) return;
    Furniture_base::Load_Furniture_dat();
    const auto& s = cafe::grid_size();
    for (int x = 0; x < s.x; ++x)
        for (int y = 0; y < s.y; ++y) {
            Floor_scr& f = *Floor_base::at(x, y);
            const auto rec = SAVE_DAT_scr::get_Layout_Floor(x, y);
            f.Change_Floor(known_floor(rec->knd));
            f.Change_Direction(known_direction(rec->direction), false);
        }
    for (int z = 0; z < s.z; ++z) {
        for (int x = 0; x < s.x; ++x) {
            Wall_scr& w = *Wall_base::at_X(x, z);
            const auto rec = SAVE_DAT_scr::get_Layout_Wall_X(x, z);
            // The strip, not the record, decides the mirroring: x cells are set reversed, y cells
            // are not.
            w.Change_Wall(known_wall(rec->knd), true);
            w.Set_Wall_Furniture(known_furniture(rec->furniture_knd));
            w.Set_Decoration(known_furniture(rec->deco_knd));
        }
        for (int y = 0; y < s.y; ++y) {
            Wall_scr& w = *Wall_base::at_Y(y, z);
            const auto rec = SAVE_DAT_scr::get_Layout_Wall_Y(y, z);
            w.Change_Wall(known_wall(rec->knd), false);
            w.Set_Wall_Furniture(known_furniture(rec->furniture_knd));
            w.Set_Decoration(known_furniture(rec->deco_knd));
        }
    }
    // Has to come last: it counts what now stands in the furniture, floor and wall grids, so an
    // earlier call would count kinds that the load is about to replace.
    repair_owned_counts();
}

// Writes the grids back cell by cell. A new record object is made for each cell, so a field not
// assigned here takes its type's default instead of keeping an earlier saved value.
void Save_Layout_SaveData() {
    if (!GameManager_CAFE::cafe_built()) return;
    const auto& s = cafe::grid_size();
    for (int x = 0; x < s.x; ++x)
        for (int y = 0; y < s.y; ++y) {
            const Furniture_scr& f = *Furniture_base::at(x, y);
            auto rec = std::make_shared<SAVE_DAT_scr::FURNITURE_SAVE_T_0_2_30>(f.knd, f.Funiture_direction);
            rec->deco_knd = f.Decoration_knd;
            rec->status = f.Furniture_state;
            rec->dish = f.Dish_knd;
            // The time is converted to the record's own form here; Load_Furniture_dat turns it
            // back with get_Datetime.
            rec->base_time = SAVE_DAT_scr::make_time(f.base_time);
            // The bar's maximum is not saved. The load works it out again from the dish's cooking
            // time or the washing time, and caps this value with it.
            rec->grenn_bar_val = f.bar_value;
            SAVE_DAT_scr::set_Layout_Furniture(x, y, rec);
            const Floor_scr& fl = *Floor_base::at(x, y);
            auto frec = std::make_shared<SAVE_DAT_scr::FLOOR_SAVE_T>();
            frec->knd = fl.knd;
            frec->direction = fl.Floor_direction;
            SAVE_DAT_scr::set_Layout_Floor(x, y, frec);
        }
    for (int z = 0; z < s.z; ++z) {
        for (int x = 0; x < s.x; ++x) {
            const Wall_scr& w = *Wall_base::at_X(x, z);
            auto rec = std::make_shared<SAVE_DAT_scr::WALL_SAVE_T_0_2_30>();
            // The wall's mirroring is left out of the record, since the load derives it from the
            // strip the cell belongs to.
            rec->knd = w.knd;
            rec->furniture_knd = w.Wall_Furniture_knd;
            rec->deco_knd = w.Decoration_knd;
            SAVE_DAT_scr::set_Layout_Wall_X(x, z, rec);
        }
        for (int y = 0; y < s.y; ++y) {
            const Wall_scr& w = *Wall_base::at_Y(y, z);
            auto rec = std::make_shared<SAVE_DAT_scr::WALL_SAVE_T_0_2_30>();
            rec->knd = w.knd;
            rec->furniture_knd = w.Wall_Furniture_knd;
            rec->deco_knd = w.Decoration_knd;
            SAVE_DAT_scr::set_Layout_Wall_Y(y, z, rec);
        }
    }
}

}  // namespace OBJ_base

namespace Furniture_base {

using FS = ITEM_DATA::FURNITURE_STATE;
using D = CAFE_DATA::DIRECTION;

// The furniture half of the load: kinds, decorations and work states first, then every facing (a chair finds its
// table from its facing, so facings wait until every kind is in place).
void Load_Furniture_dat() {
    const auto& s = cafe::grid_size();
    // Facings are collected in visiting order, x outside and y inside. The second pass below must
    // walk the cells in the same order, or facings land on the wrong furniture: with a y size of
    // 5, cell (2, 3) owns entry 13.
    std::vector<D> facings;
    for (int x = 0; x < s.x; ++x)
        for (int y = 0; y < s.y; ++y) {
            Furniture_scr& f = *Furniture_base::at(x, y);
            const auto rec = SAVE_DAT_scr::get_Layout_Furniture(x, y);
            f.Change_Furniture(OBJ_base::known_furniture(rec->knd));
            f.Set_Decoration(OBJ_base::known_furniture(rec->deco_knd));
            facings.push_back(OBJ_base::known_direction(rec->direction));
            const auto dish_rec = DISH_DATA::Out_Dish_knd_dat(rec->dish);
            // None and PLATE are dish values that nothing can be cooking, so a kitchen state saved
            // with one of them is not restored.
            const bool cooking_dish =
                dish_rec && rec->dish != DISH_DATA::DISH_KND::None && rec->dish != DISH_DATA::DISH_KND::PLATE;
            // Asked after Change_Furniture, so the work state is matched against the furniture
            // that was really loaded, including a slot emptied because its kind was unknown.
            const auto g = f.gimmick();
            const bool kitchen_state = rec->status == FS::KITCHEN_STANBY || rec->status == FS::KITCHEN_COOKING ||
                                       rec->status == FS::KITCHEN_FINISH;
            // State, furniture and dish must all agree before cooking resumes; a kitchen state on
            // a table, or one with an unknown dish, drops to the idle branch at the end.
            if (kitchen_state && g == ITEM_DATA::GIMMICK_KND::KITCHEN && cooking_dish) {
                f.Dish_knd = rec->dish;
                f.bar_max = static_cast<float>(base::f2i(dish_rec->get_COOK_TIME(-1).total_seconds()));
                // The cap matters when the dish's cooking time is shorter than the saved progress:
                // a saved 500 against a maximum of 300 becomes 300.
                f.bar_value = std::min(rec->grenn_bar_val, f.bar_max);
                f.Set_Furniture_state(rec->status);
                // Assigned after the state change, so the saved start time is the one that stands
                // whatever Set_Furniture_state does.
                f.base_time = rec->base_time->get_Datetime();
            } else if (rec->status == FS::SINK_WASHING && g == ITEM_DATA::GIMMICK_KND::SINK) {
                // Washing is restored by writing the state and its change flag directly, not
                // through Set_Furniture_state. Its bar runs to a fixed washing time, as no dish
                // sets the length.
                f.change_state_flag = true;
                f.Furniture_state = FS::SINK_WASHING;
                f.bar_max = CAFE_DATA::WASHING_TIME;
                f.bar_value = std::min(rec->grenn_bar_val, f.bar_max);
                f.base_time = rec->base_time->get_Datetime();
            } else {
                // Any other combination, such as a washing state on furniture that is no sink,
                // loads idle and without a dish.
                f.Dish_knd = DISH_DATA::DISH_KND::None;
                f.Set_Furniture_state(FS::None);
            }
        }
    std::size_t i = 0;
    for (int x = 0; x < s.x; ++x)
        for (int y = 0; y < s.y; ++y) Furniture_base::at(x, y)->Change_Direction(facings.at(i++));
    // Access is reset once, after the last facing is set, so it starts from the complete layout.
    Furniture_base::Reset_ALL_Access_flag();
}

}  // namespace Furniture_base
