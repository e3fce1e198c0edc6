// The café's grids of cell objects: floor tiles, furniture slots and the two wall strips. They are built when the
// café scene starts, at the size the record gives at that moment, and that size holds until the scene ends: a café
// that grows meanwhile appears at the next visit.
//
// Seams for drawing: Floor_scr (knd, XY, Floor_direction, sort_order), Wall_scr (knd, Grid_XYZ, Reverse_flag,
// Wall_Furniture_knd, Decoration_knd, WallFurniture_CanSet_flag, sort_order, point()).
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "base/enum.h"
#include "cafe/sim/cafe_data.h"
#include "catalog/items/floor_wall_kinds.h"
#include "catalog/items/furniture_kinds.h"
#include "engine/scene/object.h"

class Furniture_scr;

namespace OBJ_base {
VIRELLE_ENUM(OBJECT_KND, std::int32_t, None = -1, FURNITURE = 0, FLOOR = 1, WALL = 2, DECORATION = 3, NUM = 4)
}

namespace cafe {

struct GridSize {
    std::int32_t x = 0, y = 0, z = 0;
};
// The size at which the grids were built (all zero without a built café).
const GridSize& grid_size();
void grid_size(const GridSize& size);  // the grid builder's
bool in_grid(Cell c);

}  // namespace cafe

class Floor_scr : public engine::Cloneable<Floor_scr> {
public:
    ITEM_DATA::FLOOR_KND knd = ITEM_DATA::FLOOR_KND::None;
    cafe::Cell XY;
    CAFE_DATA::DIRECTION Floor_direction = CAFE_DATA::DIRECTION::RIGHT;
    float Direction_cnt = 0.0f;  // the facing arrow's fade, seconds of real time
    std::int32_t sort_order = 0;
    bool tap_enabled = false;  // in layout mode, and in café mode over a piece of furniture

    // A tap on the cell: in café mode it goes to the furniture there; in layout mode to the editor.
    void Touch_Calc();
    // A tap in layout mode on a tile that already has the selected kind: the floor tab turns the tile one step,
    // the furniture tab hands the tap to the furniture slot (which ignores taps in layout mode).
    void Layout_Change_Direction();

    void Set_Floor(cafe::Cell xy, ITEM_DATA::FLOOR_KND floor_knd);
    void Change_Floor(ITEM_DATA::FLOOR_KND floor_knd);
    void Change_Direction(CAFE_DATA::DIRECTION direc, bool eff_flag);
    void update() override;
};

class Wall_scr : public engine::Cloneable<Wall_scr> {
public:
    ITEM_DATA::WALL_KND knd = ITEM_DATA::WALL_KND::None;
    std::int32_t Grid_XYZ[3] = {-1, -1, -1};
    bool Reverse_flag = false;  // the x strip is drawn mirrored
    ITEM_DATA::FURNITURE_KND Wall_Furniture_knd = ITEM_DATA::FURNITURE_KND::None;
    ITEM_DATA::FURNITURE_KND Decoration_knd = ITEM_DATA::FURNITURE_KND::None;
    std::int32_t sort_order = 0;
    bool wall_furniture_shown = true;

    void Set_Wall(std::int32_t x, std::int32_t y, std::int32_t z, ITEM_DATA::WALL_KND wall_knd, bool reverse_flag);
    void Change_Wall(ITEM_DATA::WALL_KND wall_knd, bool reverse_flag);
    void Set_Wall_Furniture(ITEM_DATA::FURNITURE_KND wall_furniture_knd);
    void Set_Decoration(ITEM_DATA::FURNITURE_KND decoration_knd);
    bool WallFurniture_CanSet_flag() const { return can_set_; }
    void WallFurniture_CanSet_flag(bool v) { can_set_ = v; }
    // Where the cell's picture stands, in the owner's units.
    glm::vec3 point() const;
    // A tap on the cell: only in layout mode with the furniture, wall or decoration tab open; the editor's rules
    // decide what it does.
    void Touch_Layout();

private:
    bool can_set_ = true;
};

namespace Furniture_base {
// [x * size.y + y]; cleared when the café scene ends.
inline std::vector<Furniture_scr*> Furniture_dat;
inline bool sink_access_flag = true;
inline bool catering_access_flag = true;
// Checked: null outside the built grid.
Furniture_scr* at(cafe::Cell c);
Furniture_scr* at(std::int32_t x, std::int32_t y);
void Reflesh_furniture();
void Reset_ALL_Access_flag();
}  // namespace Furniture_base

namespace Floor_base {
inline std::vector<Floor_scr*> Floor_dat;  // [x * size.y + y]
Floor_scr* at(std::int32_t x, std::int32_t y);
}  // namespace Floor_base

namespace Wall_base {
inline std::vector<Wall_scr*> Wall_dat_X;  // [x * size.z + z]
inline std::vector<Wall_scr*> Wall_dat_Y;  // [y * size.z + z]
Wall_scr* at_X(std::int32_t x, std::int32_t z);
Wall_scr* at_Y(std::int32_t y, std::int32_t z);
bool Judge_CanSet_WallFurniture(ITEM_DATA::FURNITURE_KND knd, const Wall_scr& cell);
void Set_WallFurniture_CanMove(ITEM_DATA::FURNITURE_KND knd, const Wall_scr* source);
void Reset_ALL_WallFurniture_CanSet_Flag();
void Switch_View_ALL_Wall_Furniture(bool flag);
}  // namespace Wall_base

namespace Layout_menu_scr {
// The layout editor's open tab.
inline OBJ_base::OBJECT_KND TAB_knd = OBJ_base::OBJECT_KND::FURNITURE;
// The layout editor's handlers of taps on floor and wall cells (the editor hooks them).
inline std::function<void(Floor_scr&)> floor_tap_hook;
inline std::function<void(Wall_scr&)> wall_tap_hook;
}  // namespace Layout_menu_scr

namespace OBJ_base {

// Builds the three grids under `owner` at the record's current size.
void build_grids(engine::Object& owner);
// Forgets every grid. A scene that ends passes its own grid owner, so that it never drops the grids a café scene
// built after it (a scene is built before the one it replaces ends); null forgets them whatever built them.
void drop_grids(const engine::Object* owner = nullptr);
// Whether the standing grids were built under this object.
bool owns_grids(const engine::Object* owner);
void Load_Layout_SaveData();
void Save_Layout_SaveData();

}  // namespace OBJ_base
