// The layout editor's shared state and rules: the open tab, the selected piece, the remove and move modes, the move
// cells, the lists of pieces still free (owned minus placed) and the taps on floor tiles and wall cells while the
// café is in its layout state. The panel (layout_panel.h) draws the lists and binds the buttons; everything here
// works without it, so the grid's taps and the tests reach the same rules.
//
// Seams: a floor tile's Touch_Calc and a wall cell's Touch_Layout reach Touch_Floor / Touch_Wall through
// Layout_menu_scr::floor_tap_hook / wall_tap_hook (install_grid_hooks()); the café's world view draws the move
// markers from the marker fields.
#pragma once
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "base/enum.h"
#include "cafe/grid/cafe_grid.h"
#include "catalog/items/floor_wall_kinds.h"
#include "catalog/items/furniture_kinds.h"

namespace Layout_menu_scr {

using OBJ_base::OBJECT_KND;

struct WallCell {
    std::int32_t x = -1, y = -1, z = -1;
    bool operator==(const WallCell&) const = default;
};
inline constexpr WallCell NO_WALL{-1, -1, -1};

// One entry of a piece list: the kind it stands for (exactly one is not None) and its free count.
struct ListEntry {
    ITEM_DATA::FURNITURE_KND Furniture_knd = ITEM_DATA::FURNITURE_KND::None;
    ITEM_DATA::FLOOR_KND Floor_knd = ITEM_DATA::FLOOR_KND::None;
    ITEM_DATA::WALL_KND Wall_knd = ITEM_DATA::WALL_KND::None;
    std::int32_t free = 0;
    bool selected = false;  // the highlight
};

inline OBJECT_KND Sel_OBJECT_knd = OBJECT_KND::FURNITURE;
inline ITEM_DATA::FURNITURE_KND sel_Furniture_knd = ITEM_DATA::FURNITURE_KND::None;
inline ITEM_DATA::FLOOR_KND sel_Floor_knd = ITEM_DATA::FLOOR_KND::None;
inline ITEM_DATA::WALL_KND sel_Wall_knd = ITEM_DATA::WALL_KND::None;
inline bool RemoveMODE_flag = false;
inline bool MoveMODE_flag = false;
inline cafe::Cell Move_layout_base = cafe::NO_CELL;
inline cafe::Cell Move_layout_desti = cafe::NO_CELL;
inline WallCell Move_layout_base_Wall = NO_WALL;
inline WallCell Move_layout_desti_Wall = NO_WALL;
// The move markers: shown, where, and (the wall one) mirrored.
inline bool base_marker_shown = false;
inline glm::vec3 base_marker_point{0.0f};
inline bool wall_marker_shown = false;
inline glm::vec3 wall_marker_point{0.0f};
inline bool wall_marker_mirrored = false;
inline bool List_Reset_flag = false;
inline std::vector<ListEntry> Furniture_list, Floor_list, Wall_list, Deco_list;
// Bumped at every rebuild of the lists, so that the panel knows when to make its cells anew.
inline std::int64_t list_generation = 0;

inline constexpr float List_X_start = -660.0f;
inline constexpr float List_X_space = 150.0f;
inline constexpr std::int32_t List_display_num = 5;
inline float List_X = 0.0f;
// The category the furniture list is filtered by (the toggle that is on).
inline ITEM_DATA::FURNITURE_CATEGORY category = ITEM_DATA::FURNITURE_CATEGORY::None;

// The info panel's content: the selected kind (None of all three: closed).
struct Info {
    ITEM_DATA::FURNITURE_KND furniture = ITEM_DATA::FURNITURE_KND::None;
    ITEM_DATA::FLOOR_KND floor = ITEM_DATA::FLOOR_KND::None;
    ITEM_DATA::WALL_KND wall = ITEM_DATA::WALL_KND::None;
    bool shown() const {
        return furniture != ITEM_DATA::FURNITURE_KND::None || floor != ITEM_DATA::FLOOR_KND::None ||
               wall != ITEM_DATA::WALL_KND::None;
    }
};
inline Info info;

// Free counts: owned minus placed (negative when more are placed than owned).
std::int32_t Count_Layout(ITEM_DATA::FURNITURE_KND knd);
std::int32_t Count_Layout(ITEM_DATA::FLOOR_KND knd);
std::int32_t Count_Layout(ITEM_DATA::WALL_KND knd);

// The lists and their rebuild; the category filters only the furniture list.
void Reset_list(ITEM_DATA::FURNITURE_CATEGORY category_knd);
void Change_Category_Furniture(ITEM_DATA::FURNITURE_CATEGORY category_knd, bool se_flag);
const std::vector<ListEntry>& Now_List();
std::int32_t Now_List_num();
void Set_List_X(float v);
float Out_List_X();
// The scroll bar's width and centre for the open list.
float scroll_bar_width();
float scroll_bar_x();

// The editor opens: the furniture tab, all categories, nothing selected, both modes off.
void Reset_Layout();
void Set_Tag(OBJECT_KND tab);

void Set_Info(ITEM_DATA::FURNITURE_KND knd);
void Set_Info(ITEM_DATA::FLOOR_KND knd);
void Set_Info(ITEM_DATA::WALL_KND knd);
void Reflesh_Sel_ITEM(ITEM_DATA::FURNITURE_KND knd);
void Reflesh_Sel_ITEM(ITEM_DATA::FLOOR_KND knd);
void Reflesh_Sel_ITEM(ITEM_DATA::WALL_KND knd);
void ALL_Reset_Sel_ITEM();

void Sel_Furniture(ITEM_DATA::FURNITURE_KND knd);
void Sel_Floor(ITEM_DATA::FLOOR_KND knd);
void Sel_Wall(ITEM_DATA::WALL_KND knd);
// A tap on a list cell.
void Touch_Layout_ITEM(const ListEntry& cell);

void Set_RemoveMODE_flag(bool flag);
void Set_MoveMODE_flag(bool flag);
void Switc_RemoveMODE_flag();
void Switc_MoveMODE_flag();
void Set_Move_layout_base(cafe::Cell xy, glm::vec3 position);
void Set_Move_layout_base_Wall(WallCell xyz, glm::vec3 position, bool return_flag);
void Info_Cancel_button();
void Click_Access_Check_Button();

// Taps on the grid in layout mode.
void Touch_Floor(Floor_scr& tile);
// Whether a tap on the tile is refused the floor piece it would place now, the selected one or one on the move: the
// entrance takes none. The view marks such tiles with a cross on the floor; wall cells that refuse the wall
// furniture carry their own seals.
bool Floor_refuses(const Floor_scr& tile);
void Touch_Wall(Wall_scr& cell);
void install_grid_hooks();

// The editor's step each frame while it is open: a requested rebuild, then the exchange of a chosen move.
void frame_step();
void Exchange_Move();

// The wall object of a wall cell (null outside the grids).
Wall_scr* wall_at(WallCell c);
WallCell wall_cell(const Wall_scr& w);

// The café scene ends: nothing of it is kept.
void drop();

}  // namespace Layout_menu_scr
