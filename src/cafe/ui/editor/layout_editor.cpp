/*
 * Runs the café's layout editor: it lists the pieces still free to place, keeps the selection and
 * the remove and move modes, and turns taps on floor and wall cells into placements, turns,
 * removals and swaps. All state is in namespace variables shared by the functions. A tap changes a
 * cell at once and raises List_Reset_flag, or stores a source and then a destination for a move.
 * frame_step() must run each frame: it rebuilds the lists when the flag is up and carries out a
 * complete move. A selected piece takes precedence over the modes, which in turn exclude each
 * other.
 */
#include "cafe/ui/editor/layout_editor.h"

#include <algorithm>

#include "base/log.h"
#include "cafe/furniture/furniture.h"
#include "cafe/sim/cafe_eff.h"
#include "cafe/sim/manager.h"
#include "catalog/items/item_catalog.h"
#include "record/store.h"

namespace Layout_menu_scr {

namespace {

using FK = ITEM_DATA::FURNITURE_KND;
using FLK = ITEM_DATA::FLOOR_KND;
using WK = ITEM_DATA::WALL_KND;
using CAT = ITEM_DATA::FURNITURE_CATEGORY;
using SE = SE_control::SE_KND;
using D = CAFE_DATA::DIRECTION;

using FLASH_KND = Cafe_EFF::EFF_KND;

// A placement flash: white where something was placed, red where something was removed.
void flash(FLASH_KND k, glm::vec3 point, bool red) {
    Cafe_EFF::Enter_Eff(k, point, {0.0f, 0.0f, 0.0f}, red ? Cafe_EFF::RED : Cafe_EFF::WHITE);
}

glm::vec3 tile_point(cafe::Cell c) {
    return cafe::cell_point(c);
}

FLASH_KND wall_flash(const Wall_scr& w) {
    return w.Reverse_flag ? FLASH_KND::SET_UP_01_L : FLASH_KND::SET_UP_01_R;
}

// A kind without a catalogue record counts as not being wall furniture, so callers treat it like a
// piece for the floor.
bool is_wall_furniture(FK k) {
    const auto rec = ITEM_DATA::Out_Furniture_knd_dat(k);
    return rec && rec->F_category == CAT::WALL_FURNITURE;
}

// An empty cell has no host and takes no decoration; otherwise the catalogue's Deco_flag decides.
bool takes_decoration(FK host) {
    if (host == FK::None) return false;
    const auto rec = ITEM_DATA::Out_Furniture_knd_dat(host);
    return rec && rec->Deco_flag;
}

// A piece turns one step; only the furniture tab turns pieces.
void turn_piece(Furniture_scr& f) {
    if (TAB_knd != OBJECT_KND::FURNITURE || f.knd == FK::None) return;
    cafe::se(SE::FURNITURE_ROTATION_01);
    f.Roling_Direction(true);
    List_Reset_flag = true;
}

bool floor_source_set() {
    return Move_layout_base != cafe::NO_CELL;
}
bool wall_source_set() {
    return Move_layout_base_Wall != NO_WALL;
}

// The second tap of a move. A tap on the source itself cancels the move; any other cell becomes
// the destination, and the swap itself waits for Exchange_Move(). With a wall source
// Move_layout_base is NO_CELL, so every tile counts as a destination.
void floor_target(cafe::Cell c) {
    if (Move_layout_base != c)
        Move_layout_desti = c;
    else
        Set_Move_layout_base(cafe::NO_CELL, {0.0f, 0.0f, 0.0f});
}

void wall_target(WallCell c) {
    if (Move_layout_base_Wall != c)
        Move_layout_desti_Wall = c;
    else
        Set_Move_layout_base_Wall(NO_WALL, {0.0f, 0.0f, 0.0f}, false);
}

void floor_source(const Floor_scr& tile) {
    // The marker is raised 1.28 above the tile's point.
    Set_Move_layout_base(tile.XY, tile_point(tile.XY) + glm::vec3{0.0f, 1.28f, 0.0f});
}

void wall_source(const Wall_scr& w) {
    Set_Move_layout_base_Wall(wall_cell(w), w.point(), w.Reverse_flag);
}

// A kind gets a cell in the list only if at least one is free, its record exists and it is not a
// debug item. A count of zero or below hides it.
template <class K, class Rec>
bool listable(K knd, std::int32_t free, const Rec& rec) {
    return knd != K::None && free >= 1 && rec && !rec->debug_flag;
}

// The kind's type picks the field to compare at compile time. Lists hold no None entries, so
// passing None clears every highlight.
template <class K>
void highlight(std::vector<ListEntry>& list, K knd) {
    for (auto& e : list) {
        if constexpr (std::is_same_v<K, FK>) e.selected = e.Furniture_knd == knd;
        if constexpr (std::is_same_v<K, FLK>) e.selected = e.Floor_knd == knd;
        if constexpr (std::is_same_v<K, WK>) e.selected = e.Wall_knd == knd;
    }
}

template <class Pred>
bool any_of(const std::vector<ListEntry>& list, Pred p) {
    return std::any_of(list.begin(), list.end(), p);
}

}  // namespace

// Walls form two strips, told apart by the y of the cell. On a grid with s.y = 8, {3, 8, 1} is on
// the X strip and becomes at_X(3, 1), while a cell with y = 3 and z = 1 becomes at_Y(3, 1).
// NO_WALL is turned away before that test.
Wall_scr* wall_at(WallCell c) {
    const auto& s = cafe::grid_size();
    if (c == NO_WALL) return nullptr;
    if (c.y == s.y) return Wall_base::at_X(c.x, c.z);
    return Wall_base::at_Y(c.y, c.z);
}

WallCell wall_cell(const Wall_scr& w) {
    return {w.Grid_XYZ[0], w.Grid_XYZ[1], w.Grid_XYZ[2]};
}

// Pieces left to place: those owned less those standing in the café, where a piece used as
// decoration counts too. With 5 owned, two on tiles and one as a decoration on a wall piece, 2 are
// free. Nothing is stored, so a removed piece becomes free again simply by being recounted.
std::int32_t Count_Layout(FK knd) {
    // Only the cells of the grids as they were built count: a café that grew meanwhile appears at the next visit.
    const auto& s = cafe::grid_size();
    std::int32_t placed = 0;
    for (int x = 0; x < s.x; ++x)
        for (int y = 0; y < s.y; ++y)
            if (const Furniture_scr* f = Furniture_base::at(x, y); f && (f->knd == knd || f->Decoration_knd == knd))
                ++placed;
    for (auto* strip : {&Wall_base::Wall_dat_X, &Wall_base::Wall_dat_Y})
        for (const Wall_scr* w : *strip)
            if (w->Wall_Furniture_knd == knd || w->Decoration_knd == knd) ++placed;
    return SAVE_DAT_scr::Get_Furniture(knd) - placed;
}

std::int32_t Count_Layout(FLK knd) {
    std::int32_t placed = 0;
    for (const Floor_scr* t : Floor_base::Floor_dat)
        if (t->knd == knd) ++placed;
    return SAVE_DAT_scr::Get_Floor(knd) - placed;
}

std::int32_t Count_Layout(WK knd) {
    std::int32_t placed = 0;
    for (auto* strip : {&Wall_base::Wall_dat_X, &Wall_base::Wall_dat_Y})
        for (const Wall_scr* w : *strip)
            if (w->knd == knd) ++placed;
    return SAVE_DAT_scr::Get_Wall(knd) - placed;
}

// Rebuilds all four lists from the save and the grids, then brings the selection in line with
// them. The category filters only the furniture list; None lets every category through.
void Reset_list(CAT category_knd) {
    Furniture_list.clear();
    Floor_list.clear();
    Wall_list.clear();
    Deco_list.clear();
    for (FK k : base::enum_values<FK>()) {
        const auto rec = ITEM_DATA::Out_Furniture_knd_dat(k);
        const std::int32_t free = k == FK::None ? 0 : Count_Layout(k);
        if (!listable(k, free, rec)) continue;
        // Sorted out before the category test, so the decoration list stays complete whichever
        // furniture category is chosen.
        if (rec->F_category == CAT::DECORATION) {
            Deco_list.push_back({.Furniture_knd = k, .free = free});
            continue;
        }
        if (category_knd != CAT::None && rec->F_category != category_knd) continue;
        Furniture_list.push_back({.Furniture_knd = k, .free = free});
    }
    for (FLK k : base::enum_values<FLK>()) {
        const std::int32_t free = k == FLK::None ? 0 : Count_Layout(k);
        if (listable(k, free, ITEM_DATA::Out_Floor_knd_dat(k))) Floor_list.push_back({.Floor_knd = k, .free = free});
    }
    for (WK k : base::enum_values<WK>()) {
        const std::int32_t free = k == WK::None ? 0 : Count_Layout(k);
        if (listable(k, free, ITEM_DATA::Out_Wall_knd_dat(k))) Wall_list.push_back({.Wall_knd = k, .free = free});
    }
    // Goes up on each rebuild, so a changed number tells a reader that entries taken earlier
    // belong to an old list.
    ++list_generation;
    // The selection survives a rebuild only while its kind still has a cell.
    switch (Sel_OBJECT_knd) {
        // Placing the last free chair, for example, drops its count to 0 and its entry from the
        // list, so the selection ends and further taps place nothing. Choosing a category that
        // lacks the selected kind ends it as well.
        case OBJECT_KND::FURNITURE:
            Reflesh_Sel_ITEM(
                any_of(Furniture_list, [](const ListEntry& e) { return e.Furniture_knd == sel_Furniture_knd; })
                    ? sel_Furniture_knd
                    : FK::None);
            break;
        case OBJECT_KND::FLOOR:
            Reflesh_Sel_ITEM(any_of(Floor_list, [](const ListEntry& e) { return e.Floor_knd == sel_Floor_knd; })
                                 ? sel_Floor_knd
                                 : FLK::None);
            break;
        case OBJECT_KND::WALL:
            Reflesh_Sel_ITEM(any_of(Wall_list, [](const ListEntry& e) { return e.Wall_knd == sel_Wall_knd; })
                                 ? sel_Wall_knd
                                 : WK::None);
            break;
        // Decorations share sel_Furniture_knd with furniture but are listed apart, so this case
        // has to search Deco_list.
        case OBJECT_KND::DECORATION:
            Reflesh_Sel_ITEM(any_of(Deco_list, [](const ListEntry& e) { return e.Furniture_knd == sel_Furniture_knd; })
                                 ? sel_Furniture_knd
                                 : FK::None);
            break;
        default: break;
    }
}

// Scrolls back to the start before rebuilding. frame_step() calls it with the current category and
// no sound to refresh the lists after a change.
void Change_Category_Furniture(CAT category_knd, bool se_flag) {
    List_X = 0.0f;
    category = category_knd;
    Reset_list(category_knd);
    if (se_flag) cafe::se(SE::BUTTON_01);
}

// Returns the live list of the open tab, not a copy: a rebuild invalidates references to its
// entries. A tab without a list gets a shared empty one.
const std::vector<ListEntry>& Now_List() {
    static const std::vector<ListEntry> none;
    switch (TAB_knd) {
        case OBJECT_KND::FURNITURE: return Furniture_list;
        case OBJECT_KND::FLOOR: return Floor_list;
        case OBJECT_KND::WALL: return Wall_list;
        case OBJECT_KND::DECORATION: return Deco_list;
        default: return none;
    }
}

std::int32_t Now_List_num() {
    return static_cast<std::int32_t>(Now_List().size());
}

// The offset runs from 0 at the start down to a negative limit at the end. With three entries more
// than fit, the limit is -3 × List_X_space, so the last entry stops at the edge. A list that fits
// does not scroll.
void Set_List_X(float v) {
    const std::int32_t n = Now_List_num();
    if (v >= 0.0f || n <= List_display_num)
        List_X = 0.0f;
    else
        List_X = std::max(v, -List_X_space * static_cast<float>(n - List_display_num));
}

float Out_List_X() {
    return List_X;
}

float scroll_bar_width() {
    const std::int32_t n = Now_List_num();
    if (n <= List_display_num) return 1500.0f;
    // The bar takes the visible share of a 1500 track: with twice as many entries as fit, it is
    // 750 wide.
    return static_cast<float>(List_display_num) / static_cast<float>(n) * 1500.0f;
}

float scroll_bar_x() {
    const std::int32_t n = Now_List_num();
    // Also keeps the division below away from zero when the entries just fit.
    if (n <= List_display_num) return 0.0f;
    const float w = scroll_bar_width();
    // The scrolled share of the way, measured from the centre of the track. With a 750 bar, the
    // start gives -375 and the end of the list 375.
    return (-List_X / (List_X_space * static_cast<float>(n - List_display_num))) * (1500.0f - w) - (1500.0f - w) / 2.0f;
}

// Puts the editor into its opening state. The lists are rebuilt here for certain, because
// Set_Tag() rebuilds them only if another category was still on.
void Reset_Layout() {
    Reset_list(CAT::None);
    Set_Tag(OBJECT_KND::FURNITURE);
    Set_RemoveMODE_flag(false);
    Set_MoveMODE_flag(false);
}

void Set_Tag(OBJECT_KND tab) {
    // Must come before TAB_knd changes: clearing a furniture selection picks the list whose
    // highlight it removes by the tab that is still open.
    ALL_Reset_Sel_ITEM();
    TAB_knd = tab;
    List_X = 0.0f;
    // Drops a half-made move, since a stored cell would mean something else on the new tab: a
    // piece on one, the tile under it on another.
    Set_Move_layout_base(cafe::NO_CELL, {0.0f, 0.0f, 0.0f});
    Set_Move_layout_base_Wall(NO_WALL, {0.0f, 0.0f, 0.0f}, false);
    cafe::se(SE::LAYOUT_TAG_01);
    switch (tab) {
        case OBJECT_KND::FURNITURE:
            // The ALL toggle is switched on; it rebuilds only when another category was on.
            if (category != CAT::None) Change_Category_Furniture(CAT::None, false);
            Wall_base::Switch_View_ALL_Wall_Furniture(true);
            break;
        case OBJECT_KND::FLOOR:
        case OBJECT_KND::WALL:
            // Floors and walls can only be replaced, not removed, so remove mode ends here. Wall
            // furniture is hidden to leave the walls themselves in view.
            Set_RemoveMODE_flag(false);
            Wall_base::Switch_View_ALL_Wall_Furniture(false);
            break;
        case OBJECT_KND::DECORATION: Wall_base::Switch_View_ALL_Wall_Furniture(true); break;
        default: break;
    }
}

// The info shows one kind at a time: setting one empties the other two fields, and None of any
// type empties it all.
void Set_Info(FK knd) {
    info = knd == FK::None ? Info{} : Info{.furniture = knd};
}
void Set_Info(FLK knd) {
    info = knd == FLK::None ? Info{} : Info{.floor = knd};
}
void Set_Info(WK knd) {
    info = knd == WK::None ? Info{} : Info{.wall = knd};
}

// Updates the info and the highlight. None also ends the selection, but a real kind does not start
// one here: Sel_Furniture() sets the selection fields itself, after this call.
void Reflesh_Sel_ITEM(FK knd) {
    Set_Info(knd);
    if (knd == FK::None) {
        Sel_OBJECT_knd = OBJECT_KND::None;
        sel_Furniture_knd = FK::None;
        Wall_base::Reset_ALL_WallFurniture_CanSet_Flag();
    }
    if (TAB_knd == OBJECT_KND::FURNITURE) highlight(Furniture_list, knd);
    if (TAB_knd == OBJECT_KND::DECORATION) highlight(Deco_list, knd);
}

void Reflesh_Sel_ITEM(FLK knd) {
    Set_Info(knd);
    if (knd == FLK::None) {
        Sel_OBJECT_knd = OBJECT_KND::None;
        sel_Floor_knd = FLK::None;
    }
    highlight(Floor_list, knd);
}

void Reflesh_Sel_ITEM(WK knd) {
    Set_Info(knd);
    if (knd == WK::None) {
        Sel_OBJECT_knd = OBJECT_KND::None;
        sel_Wall_knd = WK::None;
    }
    highlight(Wall_list, knd);
}

// Each overload clears the highlights and the selected kind of its own type, so all three are
// needed.
void ALL_Reset_Sel_ITEM() {
    Reflesh_Sel_ITEM(FK::None);
    Reflesh_Sel_ITEM(FLK::None);
    Reflesh_Sel_ITEM(WK::None);
    Wall_base::Reset_ALL_WallFurniture_CanSet_Flag();
}

void Sel_Furniture(FK knd) {
    // A second tap on the selected entry deselects it, and the wall cells lose their marks with
    // it.
    if (knd == sel_Furniture_knd) {
        Reflesh_Sel_ITEM(FK::None);
        Wall_base::Reset_ALL_WallFurniture_CanSet_Flag();
        return;
    }
    Reflesh_Sel_ITEM(knd);
    if (TAB_knd == OBJECT_KND::FURNITURE) {
        Sel_OBJECT_knd = OBJECT_KND::FURNITURE;
        // Only wall furniture is refused wall cells; a piece for the floor marks the tiles that refuse it instead.
        if (is_wall_furniture(knd))
            Wall_base::Set_WallFurniture_CanMove(knd, nullptr);
        else
            Wall_base::Reset_ALL_WallFurniture_CanSet_Flag();
    } else if (TAB_knd == OBJECT_KND::DECORATION) {
        Sel_OBJECT_knd = OBJECT_KND::DECORATION;
    }
    // One kind is selected at a time: the other two are emptied, so that the first tap on another
    // floor or wall kind later is not taken for a deselection.
    sel_Furniture_knd = knd;
    sel_Floor_knd = FLK::None;
    sel_Wall_knd = WK::None;
    cafe::se(SE::LAYOUT_DRAG_01);
}

// Works like Sel_Furniture(), without wall marks to update.
void Sel_Floor(FLK knd) {
    if (knd == sel_Floor_knd) {
        Reflesh_Sel_ITEM(FLK::None);
        return;
    }
    Reflesh_Sel_ITEM(knd);
    Sel_OBJECT_knd = OBJECT_KND::FLOOR;
    sel_Furniture_knd = FK::None;
    sel_Floor_knd = knd;
    sel_Wall_knd = WK::None;
    cafe::se(SE::LAYOUT_DRAG_01);
}

void Sel_Wall(WK knd) {
    if (knd == sel_Wall_knd) {
        Reflesh_Sel_ITEM(WK::None);
        return;
    }
    Reflesh_Sel_ITEM(knd);
    Sel_OBJECT_knd = OBJECT_KND::WALL;
    sel_Furniture_knd = FK::None;
    sel_Floor_knd = FLK::None;
    sel_Wall_knd = knd;
    cafe::se(SE::LAYOUT_DRAG_01);
}

void Touch_Layout_ITEM(const ListEntry& cell) {
    const ListEntry e = cell;  // the lists may be rebuilt below
    // Choosing an entry ends both modes, because the touch handlers look at the selection first
    // and a mode left on would have no effect until it ended.
    Set_RemoveMODE_flag(false);
    Set_MoveMODE_flag(false);
    switch (TAB_knd) {
        case OBJECT_KND::FURNITURE:
        case OBJECT_KND::DECORATION: Sel_Furniture(e.Furniture_knd); break;
        case OBJECT_KND::FLOOR: Sel_Floor(e.Floor_knd); break;
        case OBJECT_KND::WALL: Sel_Wall(e.Wall_knd); break;
        default: base::log::errorf("レイアウトのタグが以上です[{}]", base::enum_name(TAB_knd)); break;
    }
}

void Set_RemoveMODE_flag(bool flag) {
    if (flag) {
        RemoveMODE_flag = true;
        // The two setters call each other, but only with false, and the false branch calls nothing
        // back, so the chain stops after one step.
        Set_MoveMODE_flag(false);
        base_marker_shown = false;
        wall_marker_shown = false;
    } else {
        RemoveMODE_flag = false;
    }
}

void Set_MoveMODE_flag(bool flag) {
    if (flag) {
        MoveMODE_flag = true;
        Set_RemoveMODE_flag(false);
    } else {
        // Leaving the mode hides the markers but keeps the stored cells; Switc_MoveMODE_flag()
        // empties them whenever the mode is switched by its button.
        MoveMODE_flag = false;
        base_marker_shown = false;
        wall_marker_shown = false;
    }
}

void Switc_RemoveMODE_flag() {
    // The selection goes first: while one stands, the touch handlers would place the selected
    // piece instead of removing anything.
    ALL_Reset_Sel_ITEM();
    if (RemoveMODE_flag) {
        Set_RemoveMODE_flag(false);
        cafe::se(SE::CANCEL_03);
    } else {
        Set_RemoveMODE_flag(true);
        cafe::se(SE::CAFE_LAYOUT_BUTTON_DASTORY);
    }
}

void Switc_MoveMODE_flag() {
    ALL_Reset_Sel_ITEM();
    // Emptied whether the mode goes on or off, so the first tap of a new move is always read as a
    // source.
    Move_layout_base = Move_layout_desti = cafe::NO_CELL;
    Move_layout_base_Wall = Move_layout_desti_Wall = NO_WALL;
    if (MoveMODE_flag) {
        Set_MoveMODE_flag(false);
        cafe::se(SE::CANCEL_03);
    } else {
        Set_MoveMODE_flag(true);
        cafe::se(SE::BUTTON_04);
    }
}

// NO_CELL cancels: it empties source and destination and hides the marker without a sound. Any
// other cell becomes the source only; destinations are set in floor_target().
void Set_Move_layout_base(cafe::Cell xy, glm::vec3 position) {
    if (xy == cafe::NO_CELL) {
        Move_layout_base = Move_layout_desti = cafe::NO_CELL;
        base_marker_shown = false;
        return;
    }
    Move_layout_base = xy;
    base_marker_shown = true;
    base_marker_point = position;
    cafe::se(SE::SELECT_03);
}

void Set_Move_layout_base_Wall(WallCell xyz, glm::vec3 position, bool return_flag) {
    if (xyz == NO_WALL) {
        Move_layout_base_Wall = Move_layout_desti_Wall = NO_WALL;
        wall_marker_shown = false;
        return;
    }
    Move_layout_base_Wall = xyz;
    wall_marker_shown = true;
    wall_marker_point = position;
    // The marker takes over the wall's mirroring so that it fits the side the wall stands on.
    wall_marker_mirrored = return_flag;
    cafe::se(SE::SELECT_03);
}

void Info_Cancel_button() {
    ALL_Reset_Sel_ITEM();
}

void Click_Access_Check_Button() {
    Furniture_base::Reset_ALL_Access_flag();
    cafe::se(SE::COOKING_FINISH_01);
}

// Tells whether the entrance tile turns away what the player is about to put there; every other
// tile gives false. Floor tiles and wall furniture are not affected. Touch_Floor() uses the same
// answer to ignore the tap.
bool Floor_refuses(const Floor_scr& tile) {
    if (GameManager_CAFE::Cafe_state() != GameManager_CAFE::CAFE_STATE::LAYOUT) return false;
    if (!(tile.XY == CAFE_DATA::ENTERANCE_AREA_XY)) return false;
    // A selected piece for the floor.
    if (Sel_OBJECT_knd == OBJECT_KND::FURNITURE)
        return sel_Furniture_knd != FK::None && !is_wall_furniture(sel_Furniture_knd);
    // A piece on the move, unless the move started here (a tap there cancels it).
    return Sel_OBJECT_knd == OBJECT_KND::None && TAB_knd == OBJECT_KND::FURNITURE && MoveMODE_flag &&
           !RemoveMODE_flag && floor_source_set() && !(Move_layout_base == tile.XY);
}

// Handles a tap in two stages: a selected entry is placed first of all, and only without a
// selection do the tab and the modes decide. A tile needs its furniture cell at the same place,
// even if only the floor is to change.
void Touch_Floor(Floor_scr& tile) {
    if (GameManager_CAFE::Cafe_state() != GameManager_CAFE::CAFE_STATE::LAYOUT) return;
    Furniture_scr* f = Furniture_base::at(tile.XY);
    if (!f) return;
    const glm::vec3 p = tile_point(tile.XY);
    const bool refused = Floor_refuses(tile);
    switch (Sel_OBJECT_knd) {
        case OBJECT_KND::FURNITURE:
            if (is_wall_furniture(sel_Furniture_knd) || refused) return;
            // Tapping a tile that already holds the selected kind turns the piece instead of
            // placing it anew, so repeated taps on one tile place and then rotate.
            if (f->knd == sel_Furniture_knd && f->knd != FK::None) {
                turn_piece(*f);
                return;
            }
            if (sel_Furniture_knd == FK::None) return;
            f->Change_Furniture(sel_Furniture_knd);
            // A new piece starts facing right, whichever way the tile's former piece faced.
            f->Change_Direction(D::RIGHT);
            flash(FLASH_KND::SET_UP_00, p, false);
            f->Direction_EFF();
            cafe::se(SE::FURNITURE_SET_02);
            List_Reset_flag = true;
            return;
        case OBJECT_KND::FLOOR:
            // As with furniture, a tile that already has the selected floor is turned instead of
            // replaced.
            if (tile.knd == sel_Floor_knd && tile.knd != FLK::None) {
                tile.Layout_Change_Direction();
                return;
            }
            if (sel_Floor_knd == FLK::None) return;
            tile.Change_Floor(sel_Floor_knd);
            flash(FLASH_KND::SET_UP_00, p, false);
            tile.Direction_cnt = 1.0f;
            cafe::se(SE::FURNITURE_SET_02);
            List_Reset_flag = true;
            return;
        case OBJECT_KND::WALL: return;
        case OBJECT_KND::DECORATION:
            // A decoration needs a host that takes one. An earlier decoration on it is replaced
            // and comes back to the list at the next count.
            if (!takes_decoration(f->knd) || sel_Furniture_knd == FK::None) return;
            f->Set_Decoration(sel_Furniture_knd);
            flash(FLASH_KND::SET_UP_00, p, false);
            cafe::se(SE::FURNITURE_SET_01);
            List_Reset_flag = true;
            return;
        default: break;
    }
    switch (TAB_knd) {
        case OBJECT_KND::DECORATION:
            // Applies to both ends of a move: source and destination tiles must each hold a piece
            // that takes decorations.
            if (!takes_decoration(f->knd)) return;
            if (RemoveMODE_flag && f->Decoration_knd != FK::None) {
                f->Set_Decoration(FK::None);
                flash(FLASH_KND::SET_UP_00, p, true);
                cafe::se(SE::CAFE_LAYOUT_DASTORY);
                List_Reset_flag = true;
            }
            if (!MoveMODE_flag) return;
            // A decoration may move between floor and wall pieces, so a source of either sort
            // makes this tap the destination.
            if (!floor_source_set() && !wall_source_set())
                floor_source(tile);
            else
                floor_target(tile.XY);
            return;
        case OBJECT_KND::FLOOR:
            if (RemoveMODE_flag) return;
            if (!MoveMODE_flag) {
                tile.Layout_Change_Direction();
                return;
            }
            if (!floor_source_set())
                floor_source(tile);
            else
                floor_target(tile.XY);
            return;
        case OBJECT_KND::FURNITURE:
            if (RemoveMODE_flag) {
                if (f->knd == FK::None) return;
                f->Change_Furniture(FK::None);
                flash(FLASH_KND::SET_UP_00, p, true);
                cafe::se(SE::CAFE_LAYOUT_DASTORY);
                List_Reset_flag = true;
                return;
            }
            if (!MoveMODE_flag) {
                turn_piece(*f);
                return;
            }
            if (!floor_source_set() && !wall_source_set()) {
                // An empty tile cannot start a move, but it may end one: the swap then simply
                // leaves the source empty.
                if (f->knd != FK::None) floor_source(tile);
                return;
            }
            // Here the source is a wall cell. A wall piece does not move to the floor, so the tap
            // is ignored and the move stays open.
            if (!floor_source_set()) return;
            // The entrance never takes a piece; a tap on it only cancels a move that started there.
            if (refused) return;
            floor_target(tile.XY);
            return;
        default: return;
    }
}

// The wall's counterpart of Touch_Floor(): the selection first, then remove mode, then move mode
// by tab.
void Touch_Wall(Wall_scr& w) {
    const glm::vec3 p = w.point();
    const WallCell here = wall_cell(w);
    switch (Sel_OBJECT_knd) {
        case OBJECT_KND::FURNITURE:
            // Takes wall furniture only, and only on cells that the marks made when the piece was
            // selected still allow.
            if (!is_wall_furniture(sel_Furniture_knd) || !w.WallFurniture_CanSet_flag()) return;
            w.Set_Wall_Furniture(sel_Furniture_knd);
            flash(wall_flash(w), p, false);
            cafe::se(SE::FURNITURE_SET_01);
            List_Reset_flag = true;
            return;
        case OBJECT_KND::FLOOR: return;
        case OBJECT_KND::WALL:
            if (sel_Wall_knd == WK::None) return;
            w.Change_Wall(sel_Wall_knd, w.Reverse_flag);
            flash(wall_flash(w), p, false);
            Wall_base::Switch_View_ALL_Wall_Furniture(false);
            cafe::se(SE::FURNITURE_SET_01);
            List_Reset_flag = true;
            return;
        case OBJECT_KND::DECORATION:
            if (!takes_decoration(w.Wall_Furniture_knd) || sel_Furniture_knd == FK::None) return;
            w.Set_Decoration(sel_Furniture_knd);
            flash(wall_flash(w), p, false);
            cafe::se(SE::FURNITURE_SET_01);
            List_Reset_flag = true;
            return;
        default: break;
    }
    // A wall cell can hold a piece and a decoration at once; the open tab decides which of the two
    // is removed.
    if (RemoveMODE_flag) {
        if (TAB_knd == OBJECT_KND::FURNITURE && w.Wall_Furniture_knd != FK::None) {
            w.Set_Wall_Furniture(FK::None);
            flash(wall_flash(w), p, true);
            cafe::se(SE::CAFE_LAYOUT_DASTORY);
            List_Reset_flag = true;
        }
        if (TAB_knd == OBJECT_KND::DECORATION && w.Decoration_knd != FK::None) {
            w.Set_Decoration(FK::None);
            flash(wall_flash(w), p, true);
            cafe::se(SE::CAFE_LAYOUT_DASTORY);
            List_Reset_flag = true;
        }
    }
    if (!MoveMODE_flag) return;
    switch (TAB_knd) {
        case OBJECT_KND::DECORATION:
            if (w.Wall_Furniture_knd == FK::None) return;
            if (!floor_source_set() && !wall_source_set())
                wall_source(w);
            else
                wall_target(here);
            return;
        case OBJECT_KND::WALL:
            if (!wall_source_set())
                wall_source(w);
            else
                wall_target(here);
            return;
        case OBJECT_KND::FURNITURE:
            if (!w.WallFurniture_CanSet_flag()) return;
            if (!floor_source_set() && !wall_source_set()) {
                wall_source(w);
                // Marks the cells for the piece being moved and passes its own cell along, so that
                // the next tap is checked against this piece.
                Wall_base::Set_WallFurniture_CanMove(w.Wall_Furniture_knd, &w);
                return;
            }
            if (!wall_source_set()) return;
            wall_target(here);
            // The marks go whether the tap set a destination or cancelled the move, since both end
            // the choice of a cell.
            Wall_base::Reset_ALL_WallFurniture_CanSet_Flag();
            return;
        default: return;
    }
}

void install_grid_hooks() {
    // The lambdas capture nothing and work on the cell they are given, so the static hooks hold on
    // to no scene object.
    floor_tap_hook = [](Floor_scr& t) { Touch_Floor(t); };
    wall_tap_hook = [](Wall_scr& w) { Touch_Wall(w); };
}

// Carries out a move as a swap once both ends are known, and returns at once on frames where
// either is missing. Neither piece is lost: what stood at the destination goes to the source.
void Exchange_Move() {
    const bool source = floor_source_set() || wall_source_set();
    const bool desti = Move_layout_desti != cafe::NO_CELL || Move_layout_desti_Wall != NO_WALL;
    if (!source || !desti) return;
    // Runs after every case, also when a cell was not found, so a move that cannot be done is
    // dropped instead of being tried again on each frame.
    auto clear = [] {
        Set_Move_layout_base(cafe::NO_CELL, {0.0f, 0.0f, 0.0f});
        Set_Move_layout_base_Wall(NO_WALL, {0.0f, 0.0f, 0.0f}, false);
        cafe::se(SE::FURNITURE_ROTATION_01);
        List_Reset_flag = true;
    };
    switch (TAB_knd) {
        case OBJECT_KND::FURNITURE:
            if (floor_source_set()) {
                Furniture_scr* a = Furniture_base::at(Move_layout_base);
                Furniture_scr* b = Furniture_base::at(Move_layout_desti);
                if (!a || !b) break;
                // Both kinds and directions are read before either cell changes; otherwise the
                // second write would copy back what the first had just put there. Moving a table
                // onto an empty tile gives the source None and the destination the table with its
                // old direction.
                const FK ak = a->knd, bk = b->knd;
                const D ad = a->Funiture_direction, bd = b->Funiture_direction;
                a->Change_Furniture(bk);
                a->Change_Direction(bd);
                flash(FLASH_KND::SET_UP_00, tile_point(a->Grid_XY), false);
                // The source may receive nothing, so it shows the direction effect only for a real
                // piece. The destination receives what the source held, and an empty tile cannot
                // be a floor source.
                if (bk != FK::None) a->Direction_EFF();
                b->Change_Furniture(ak);
                b->Change_Direction(ad);
                flash(FLASH_KND::SET_UP_00, tile_point(b->Grid_XY), false);
                b->Direction_EFF();
            } else {
                Wall_scr* a = wall_at(Move_layout_base_Wall);
                Wall_scr* b = wall_at(Move_layout_desti_Wall);
                if (!a || !b) break;
                const FK ak = a->Wall_Furniture_knd, bk = b->Wall_Furniture_knd;
                a->Set_Wall_Furniture(bk);
                flash(wall_flash(*a), a->point(), false);
                b->Set_Wall_Furniture(ak);
                flash(wall_flash(*b), b->point(), false);
                Set_Move_layout_base_Wall(NO_WALL, {0.0f, 0.0f, 0.0f}, false);
                cafe::se(SE::FURNITURE_ROTATION_01);
            }
            break;
        case OBJECT_KND::FLOOR: {
            Floor_scr* a = Floor_base::at(Move_layout_base.x, Move_layout_base.y);
            Floor_scr* b = Floor_base::at(Move_layout_desti.x, Move_layout_desti.y);
            if (!a || !b) break;
            // Floors swap by the same rule as furniture: read both ends, then write both.
            const FLK ak = a->knd, bk = b->knd;
            const D ad = a->Floor_direction, bd = b->Floor_direction;
            a->Change_Floor(bk);
            a->Change_Direction(bd, true);
            flash(FLASH_KND::SET_UP_00, tile_point(a->XY), false);
            b->Change_Floor(ak);
            b->Change_Direction(ad, true);
            flash(FLASH_KND::SET_UP_00, tile_point(b->XY), false);
            cafe::se(SE::FURNITURE_SET_02);
            break;
        }
        case OBJECT_KND::WALL: {
            Wall_scr* a = wall_at(Move_layout_base_Wall);
            Wall_scr* b = wall_at(Move_layout_desti_Wall);
            if (!a || !b) break;
            const WK ak = a->knd, bk = b->knd;
            const auto& s = cafe::grid_size();
            // Each cell draws its new wall mirrored by its own strip.
            a->Change_Wall(bk, a->Grid_XYZ[1] == s.y);
            flash(wall_flash(*a), a->point(), false);
            b->Change_Wall(ak, b->Grid_XYZ[1] == s.y);
            flash(wall_flash(*b), b->point(), false);
            Wall_base::Switch_View_ALL_Wall_Furniture(false);
            break;
        }
        case OBJECT_KND::DECORATION: {
            // Each end is either a floor piece or a wall piece: the floor pointer is looked up if
            // a floor cell is set, the wall pointer otherwise. That covers floor to floor, wall to
            // wall and both mixed moves with one swap.
            Furniture_scr* fa = floor_source_set() ? Furniture_base::at(Move_layout_base) : nullptr;
            Wall_scr* wa = floor_source_set() ? nullptr : wall_at(Move_layout_base_Wall);
            Furniture_scr* fb = Move_layout_desti != cafe::NO_CELL ? Furniture_base::at(Move_layout_desti) : nullptr;
            Wall_scr* wb = Move_layout_desti != cafe::NO_CELL ? nullptr : wall_at(Move_layout_desti_Wall);
            // Past this line exactly one pointer of each pair is set, which is why the branches
            // below use them without another test.
            if ((!fa && !wa) || (!fb && !wb)) break;
            const FK ak = fa ? fa->Decoration_knd : wa->Decoration_knd;
            const FK bk = fb ? fb->Decoration_knd : wb->Decoration_knd;
            if (fa) {
                fa->Set_Decoration(bk);
                flash(FLASH_KND::SET_UP_00, tile_point(fa->Grid_XY), false);
            } else {
                wa->Set_Decoration(bk);
                flash(wall_flash(*wa), wa->point(), false);
            }
            if (fb) {
                fb->Set_Decoration(ak);
                flash(FLASH_KND::SET_UP_00, tile_point(fb->Grid_XY), false);
            } else {
                wb->Set_Decoration(ak);
                flash(wall_flash(*wb), wb->point(), false);
            }
            break;
        }
        default: break;
    }
    clear();
}

void frame_step() {
    // Several changes within one frame cost a single rebuild. A move made below raises the flag
    // again after this test, so its lists are rebuilt on the next frame.
    if (List_Reset_flag) {
        Change_Category_Furniture(category, false);
        List_Reset_flag = false;
    }
    Exchange_Move();
}

// Empties the lists, the info, the move cells and the pending rebuild, which are static and
// outlive a scene. The tab, the modes and the selected kinds are left alone; Reset_Layout() sets
// those afresh.
void drop() {
    Furniture_list.clear();
    Floor_list.clear();
    Wall_list.clear();
    Deco_list.clear();
    info = {};
    Move_layout_base = Move_layout_desti = cafe::NO_CELL;
    Move_layout_base_Wall = Move_layout_desti_Wall = NO_WALL;
    base_marker_shown = wall_marker_shown = false;
    List_Reset_flag = false;
    ++list_generation;
}

}  // namespace Layout_menu_scr
