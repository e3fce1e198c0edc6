/*
 * Builds the café's grid of floor tiles, furniture slots and two wall strips, finds cells in it
 * and takes it down again. The size comes from the save, and the flat lists are filled in the same
 * order that the lookups use to compute an index, so both must change together. The lists hold
 * plain pointers to components on the owner's child objects, which is why they are emptied when
 * that owner drops the grid. Floor tiles pass taps on to the layout hook or to the furniture in
 * their cell. Wall pieces check what may hang on them, and a pass over the slots marks which ones
 * can be reached from the entrance.
 */
#include "cafe/grid/cafe_grid.h"

#include <algorithm>

#include "base/text_format.h"
#include "cafe/furniture/furniture.h"
#include "cafe/grid/path_finding.h"
#include "cafe/sim/cafe_eff.h"
#include "catalog/items/item_catalog.h"
#include "engine/scene/time.h"
#include "record/store.h"

namespace cafe {
namespace {
GridSize built_size;
}  // namespace

const GridSize& grid_size() {
    return built_size;
}
void grid_size(const GridSize& size) {
    built_size = size;
}

// Sizes are exclusive: an 8 by 6 grid has x from 0 to 7 and y from 0 to 5.
bool in_grid(Cell c) {
    return c.x >= 0 && c.y >= 0 && c.x < built_size.x && c.y < built_size.y;
}

}  // namespace cafe

namespace Furniture_base {

// Null outside the grid lets callers step over the edge without a check of their own.
Furniture_scr* at(cafe::Cell c) {
    if (!cafe::in_grid(c)) return nullptr;
    // Cells lie column by column: with 6 cells along y, cell (2, 3) is entry 2 * 6 + 3 = 15.
    return Furniture_dat.at(static_cast<std::size_t>(c.x * cafe::grid_size().y + c.y));
}
Furniture_scr* at(std::int32_t x, std::int32_t y) {
    return at(cafe::Cell{x, y});
}

// Each reset also hands back dishes and plates still in use, so this ends all work in progress
// without losing them.
void Reflesh_furniture() {
    for (Furniture_scr* f : Furniture_dat) f->Reset_Furniture();
    Destination_AI::Reset_Desitination_AI();
}

// Tests the way from each working piece to the entrance, stores the result on the piece and warns
// in red where there is none.
void Reset_ALL_Access_flag() {
    using G = ITEM_DATA::GIMMICK_KND;
    bool sink = false, catering = false;
    const cafe::Cell door = CAFE_DATA::ENTERANCE_AREA_XY;
    for (Furniture_scr* f : Furniture_dat) {
        const G g = f->gimmick();
        if (g == G::CHAIR) {
            // A chair without a table is skipped, and its access_flag stays as it was.
            if (!f->Target_Table) continue;
            // A seat counts as reachable only if both the chair and its table have a course to the
            // door; if either fails, both show the warning.
            const bool ok = Destination_AI::Out_Best_Course(f->Grid_XY, door, false) &&
                            Destination_AI::Out_Best_Course(f->Target_Table->Grid_XY, door, false);
            f->access_flag = ok;
            if (!ok) {
                f->Enter_Acccess_eff(true);
                f->Target_Table->Enter_Acccess_eff(true);
                Cafe_EFF::Enter_Eff(Cafe_EFF::EFF_KND::SET_UP_00, f->Base_XYZ, {}, Cafe_EFF::RED);
                Cafe_EFF::Enter_Eff(Cafe_EFF::EFF_KND::SET_UP_00, f->Target_Table->Base_XYZ, {}, Cafe_EFF::RED);
            }
        } else if (g == G::KITCHEN || g == G::SINK || g == G::CATERING) {
            const bool ok = Destination_AI::Out_Best_Course(f->Grid_XY, door, false).has_value();
            f->access_flag = ok;
            if (!ok) {
                f->Enter_Acccess_eff(true);
                Cafe_EFF::Enter_Eff(Cafe_EFF::EFF_KND::SET_UP_00, f->Base_XYZ, {}, Cafe_EFF::RED);
            }
            if (ok && g == G::SINK) sink = true;
            if (ok && g == G::CATERING) catering = true;
        }
    }
    // One reachable sink or catering piece is enough for the café-wide flag. Both are gathered in
    // locals and written once, so they start from false on each run.
    sink_access_flag = sink;
    catering_access_flag = catering;
}

}  // namespace Furniture_base

namespace Floor_base {
Floor_scr* at(std::int32_t x, std::int32_t y) {
    if (!cafe::in_grid({x, y})) return nullptr;
    return Floor_dat.at(static_cast<std::size_t>(x * cafe::grid_size().y + y));
}
}  // namespace Floor_base

void Floor_scr::Set_Floor(cafe::Cell xy, ITEM_DATA::FLOOR_KND floor_knd) {
    XY = xy;
    Change_Floor(floor_knd);
}

void Floor_scr::Change_Floor(ITEM_DATA::FLOOR_KND floor_knd) {
    knd = floor_knd;
    object().position = cafe::cell_point(XY);
}

void Floor_scr::Change_Direction(CAFE_DATA::DIRECTION direc, bool eff_flag) {
    if (eff_flag) {
        cafe::se(SE_control::SE_KND::FURNITURE_ROTATION_01);
        Direction_cnt = 1.0f;
    }
    Floor_direction = direc;
    object().position = cafe::cell_point(XY);
}

void Floor_scr::update() {
    if (Direction_cnt > 0.0f) Direction_cnt = std::max(0.0f, Direction_cnt - engine::time::unscaled_delta());
    const auto state = GameManager_CAFE::Cafe_state();
    const Furniture_scr* f = Furniture_base::at(XY);
    // While arranging, each tile takes taps; in normal running only a tile whose cell holds a
    // piece does.
    tap_enabled = state == GameManager_CAFE::CAFE_STATE::LAYOUT ||
                  (state == GameManager_CAFE::CAFE_STATE::MAIN && f && f->knd != ITEM_DATA::FURNITURE_KND::None);
}

void Floor_scr::Touch_Calc() {
    // In layout mode the tap ends here even when no hook is set, so it never reaches the
    // furniture's work.
    if (GameManager_CAFE::Cafe_state() == GameManager_CAFE::CAFE_STATE::LAYOUT) {
        if (Layout_menu_scr::floor_tap_hook) Layout_menu_scr::floor_tap_hook(*this);
        return;
    }
    if (Furniture_scr* f = Furniture_base::at(XY)) f->Touch_Calc();
}

void Floor_scr::Layout_Change_Direction() {
    using OBJ_base::OBJECT_KND;
    if (Layout_menu_scr::TAB_knd == OBJECT_KND::FLOOR) {
        // Facings wrap around: value 3 is followed by 0.
        Change_Direction(static_cast<CAFE_DATA::DIRECTION>((static_cast<std::int32_t>(Floor_direction) + 1) % 4), true);
    } else if (Layout_menu_scr::TAB_knd == OBJECT_KND::FURNITURE) {
        if (Furniture_scr* f = Furniture_base::at(XY)) f->Touch_Calc();
    }
}

void Wall_scr::Touch_Layout() {
    using OBJ_base::OBJECT_KND;
    if (GameManager_CAFE::Cafe_state() != GameManager_CAFE::CAFE_STATE::LAYOUT) return;
    const auto tab = Layout_menu_scr::TAB_knd;
    if (tab != OBJECT_KND::FURNITURE && tab != OBJECT_KND::WALL && tab != OBJECT_KND::DECORATION) return;
    if (Layout_menu_scr::wall_tap_hook) Layout_menu_scr::wall_tap_hook(*this);
}

void Wall_scr::Set_Wall(std::int32_t x, std::int32_t y, std::int32_t z, ITEM_DATA::WALL_KND wall_knd,
                        bool reverse_flag) {
    Grid_XYZ[0] = x;
    Grid_XYZ[1] = y;
    Grid_XYZ[2] = z;
    Change_Wall(wall_knd, reverse_flag);
}

// Projects the grid diagonally: x and y pull the picture to opposite sides, and both raise it. A
// reversed wall at (2, 5, 1) without a record lands at x = -3 * 2.56 + 1.28 = -6.4 and y = 7 *
// 1.28 + 2.56 + 0.64 = 12.16.
glm::vec3 Wall_scr::point() const {
    const auto rec = ITEM_DATA::Out_Wall_knd_dat(knd);
    const glm::vec2 c = rec ? rec->correct_XY : glm::vec2{1.28f, 0.64f};
    const float x = static_cast<float>(Grid_XYZ[0] - Grid_XYZ[1]) * 2.56f + (Reverse_flag ? c.x : -c.x);
    const float y =
        static_cast<float>(Grid_XYZ[0] + Grid_XYZ[1]) * 1.28f + static_cast<float>(Grid_XYZ[2]) * 2.56f + c.y;
    return {x, y, 0.0f};
}

void Wall_scr::Change_Wall(ITEM_DATA::WALL_KND wall_knd, bool reverse_flag) {
    knd = wall_knd;
    Reverse_flag = reverse_flag;
    // point() reads both the kind and the side, so they have to be stored first.
    object().position = point();
    // Higher rows sort above lower ones, and cells further along the wall sort lower: z = 1 at
    // position 2 gives -100.
    sort_order = (Grid_XYZ[2] - (Reverse_flag ? Grid_XYZ[0] : Grid_XYZ[1])) * 100;
    Set_Wall_Furniture(Wall_Furniture_knd);
}

// Only a known piece of the wall category is kept; anything else clears the spot. The decoration
// is then checked again, since it depends on the piece that holds it.
void Wall_scr::Set_Wall_Furniture(ITEM_DATA::FURNITURE_KND wall_furniture_knd) {
    const auto rec = ITEM_DATA::Out_Furniture_knd_dat(wall_furniture_knd);
    Wall_Furniture_knd = rec && wall_furniture_knd != ITEM_DATA::FURNITURE_KND::None &&
                                 rec->F_category == ITEM_DATA::FURNITURE_CATEGORY::WALL_FURNITURE
                             ? wall_furniture_knd
                             : ITEM_DATA::FURNITURE_KND::None;
    Set_Decoration(Decoration_knd);
}

// Needs a wall piece whose record has Deco_flag and a decoration with a record of its own;
// otherwise the decoration becomes None.
void Wall_scr::Set_Decoration(ITEM_DATA::FURNITURE_KND decoration_knd) {
    const auto host = ITEM_DATA::Out_Furniture_knd_dat(Wall_Furniture_knd);
    const bool ok = decoration_knd != ITEM_DATA::FURNITURE_KND::None && host &&
                    Wall_Furniture_knd != ITEM_DATA::FURNITURE_KND::None && host->Deco_flag &&
                    ITEM_DATA::Out_Furniture_knd_dat(decoration_knd);
    Decoration_knd = ok ? decoration_knd : ITEM_DATA::FURNITURE_KND::None;
}

namespace Wall_base {

// Walls are stored by column and then height: with a z size of 4, x = 3 and z = 2 is entry 14.
Wall_scr* at_X(std::int32_t x, std::int32_t z) {
    const auto& s = cafe::grid_size();
    if (x < 0 || z < 0 || x >= s.x || z >= s.z) return nullptr;
    return Wall_dat_X.at(static_cast<std::size_t>(x * s.z + z));
}
Wall_scr* at_Y(std::int32_t y, std::int32_t z) {
    const auto& s = cafe::grid_size();
    if (y < 0 || z < 0 || y >= s.y || z >= s.z) return nullptr;
    return Wall_dat_Y.at(static_cast<std::size_t>(y * s.z + z));
}

// A piece must hang no lower than its minimum height and never in the last column of its wall: on
// a grid 8 wide, x = 7 is refused on the reversed side. A kind without a record skips only the
// height test.
bool Judge_CanSet_WallFurniture(ITEM_DATA::FURNITURE_KND knd, const Wall_scr& cell) {
    const auto rec = ITEM_DATA::Out_Furniture_knd_dat(knd);
    if (rec && cell.Grid_XYZ[2] < rec->Y_min_heigth) return false;
    const auto& s = cafe::grid_size();
    if (cell.Reverse_flag ? cell.Grid_XYZ[0] == s.x - 1 : cell.Grid_XYZ[1] == s.y - 1) return false;
    return true;
}

void Set_WallFurniture_CanMove(ITEM_DATA::FURNITURE_KND knd, const Wall_scr* source) {
    Reset_ALL_WallFurniture_CanSet_Flag();
    for (auto* strip : {&Wall_dat_X, &Wall_dat_Y})
        for (Wall_scr* c : *strip) {
            bool ok = Judge_CanSet_WallFurniture(knd, *c);
            // When a piece is moved from another spot, the two may trade places, so whatever hangs
            // on the target must fit the source as well.
            if (source && !Judge_CanSet_WallFurniture(c->Wall_Furniture_knd, *source)) ok = false;
            c->WallFurniture_CanSet_flag(ok);
        }
}

void Switch_View_ALL_Wall_Furniture(bool flag) {
    for (auto* strip : {&Wall_dat_X, &Wall_dat_Y})
        for (Wall_scr* c : *strip)
            if (c->Wall_Furniture_knd != ITEM_DATA::FURNITURE_KND::None) c->wall_furniture_shown = flag;
}

// True is the resting value, so walls carry no refusal marks outside a move.
void Reset_ALL_WallFurniture_CanSet_Flag() {
    for (auto* strip : {&Wall_dat_X, &Wall_dat_Y})
        for (Wall_scr* c : *strip) c->WallFurniture_CanSet_flag(true);
}

}  // namespace Wall_base

namespace OBJ_base {
namespace {
engine::Ref<engine::Object> grids_owner;
}  // namespace

// A null owner never matches, not even when no grid is built.
bool owns_grids(const engine::Object* owner) {
    return owner && grids_owner && grids_owner.get() == owner;
}

// Sets the size before creating the pieces, because lookups measure against it, and reports the
// café as built only once the lists are full.
void build_grids(engine::Object& owner) {
    grids_owner = engine::Ref<engine::Object>(&owner);
    cafe::GridSize s{SAVE_DAT_scr::CAFE_SIZE_X(), SAVE_DAT_scr::CAFE_SIZE_Y(), SAVE_DAT_scr::CAFE_SIZE_Z()};
    cafe::grid_size(s);
    Floor_base::Floor_dat.clear();
    Furniture_base::Furniture_dat.clear();
    Wall_base::Wall_dat_X.clear();
    Wall_base::Wall_dat_Y.clear();
    for (int x = 0; x < s.x; ++x)
        for (int y = 0; y < s.y; ++y) {
            auto& fo = owner.add_child(base::cformat("Floor_{0:D2}_{1:D2}", x, y));
            auto& floor = fo.add<Floor_scr>();
            floor.Set_Floor({x, y}, ITEM_DATA::FLOOR_KND::INI_FLOOR_00);
            // Tiles with a larger x + y sort lower: (0, 0) gets 0 and (3, 4) gets -7.
            floor.sort_order = -(x + y);
            Floor_base::Floor_dat.push_back(&floor);
        }
    for (int x = 0; x < s.x; ++x)
        for (int y = 0; y < s.y; ++y) {
            auto& fo = owner.add_child(base::cformat("Furniture_{0:D2}_{1:D2}", x, y));
            auto& f = fo.add<Furniture_scr>();
            Furniture_base::Furniture_dat.push_back(&f);
            f.Set_Furniture({x, y}, ITEM_DATA::FURNITURE_KND::None);
            // The same order as the floor, spread by GRID_LAYER so that each diagonal of slots has
            // a range of layers to itself.
            f.sort_order = -CAFE_DATA::GRID_LAYER * (x + y);
        }
    for (int x = 0; x < s.x; ++x)
        for (int z = 0; z < s.z; ++z) {
            auto& wo = owner.add_child(base::cformat("Wall_{0:D2}_{1:D2}_{2:D2}", x, s.y, z));
            auto& w = wo.add<Wall_scr>();
            // This strip stands at y = s.y, one past the last floor row, and is the reversed side;
            // the other strip stands at x = s.x.
            w.Set_Wall(x, s.y, z, ITEM_DATA::WALL_KND::INI_WALL_00, true);
            // Must follow Set_Wall, which computes a sort order of its own through Change_Wall.
            w.sort_order = 0;
            Wall_base::Wall_dat_X.push_back(&w);
        }
    for (int y = 0; y < s.y; ++y)
        for (int z = 0; z < s.z; ++z) {
            auto& wo = owner.add_child(base::cformat("Wall_{0:D2}_{1:D2}_{2:D2}", s.x, y, z));
            auto& w = wo.add<Wall_scr>();
            w.Set_Wall(s.x, y, z, ITEM_DATA::WALL_KND::INI_WALL_00, false);
            w.sort_order = 0;
            Wall_base::Wall_dat_Y.push_back(&w);
        }
    GameManager_CAFE::cafe_built(true);
}

void drop_grids(const engine::Object* owner) {
    // An owner that no longer holds the grid is ignored, so an old one going away late can't wipe
    // the grid built by its successor. Null drops the grid whoever owns it.
    if (owner && !owns_grids(owner)) return;
    grids_owner.reset();
    Floor_base::Floor_dat.clear();
    Furniture_base::Furniture_dat.clear();
    Wall_base::Wall_dat_X.clear();
    Wall_base::Wall_dat_Y.clear();
    cafe::grid_size({});
    GameManager_CAFE::cafe_built(false);
}

}  // namespace OBJ_base
