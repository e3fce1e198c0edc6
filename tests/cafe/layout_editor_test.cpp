// The layout editor: free counts, the lists and their scrolling, selection and the modes, placing, removing and
// moving pieces on the grid, and what the editor leaves behind when the café scene ends.
#include "cafe/ui/editor/layout_editor.h"
#include "cafe/home/side_menu.h"
#include "cafe/ui/editor/layout_panel.h"
#include "cafe_fixture.h"

namespace L = Layout_menu_scr;
using FK = ITEM_DATA::FURNITURE_KND;
using FLK = ITEM_DATA::FLOOR_KND;
using WK = ITEM_DATA::WALL_KND;
using D = CAFE_DATA::DIRECTION;
using OK = OBJ_base::OBJECT_KND;

namespace {

class LayoutEditor : public CafeSim {
protected:
    void SetUp() override {
        CafeSim::SetUp();
        open_cafe();
        cafe::enter_layout();
        L::install_grid_hooks();
        L::Reset_Layout();
    }
    static Floor_scr& tile(int x, int y) { return *Floor_base::at(x, y); }
    static void tap(int x, int y) { tile(x, y).Touch_Calc(); }
    static const L::ListEntry* cell_of(const std::vector<L::ListEntry>& list, FK k) {
        for (const auto& e : list)
            if (e.Furniture_knd == k) return &e;
        return nullptr;
    }
};

}  // namespace

TEST_F(LayoutEditor, RemovingAChairAndPlacingItElsewhereReachesTheSave) {
    EXPECT_TRUE(L::Furniture_list.empty());
    L::Switc_RemoveMODE_flag();
    tap(4, 2);
    EXPECT_EQ(slot(4, 2).knd, FK::None);
    L::frame_step();
    const auto* chair = cell_of(L::Furniture_list, FK::WOOD_CHAIR);
    ASSERT_NE(chair, nullptr);
    EXPECT_EQ(chair->free, 1);
    L::Touch_Layout_ITEM(*chair);
    EXPECT_FALSE(L::RemoveMODE_flag);
    EXPECT_EQ(L::sel_Furniture_knd, FK::WOOD_CHAIR);
    tap(2, 0);  // the entrance takes nothing
    EXPECT_EQ(slot(2, 0).knd, FK::None);
    tap(3, 3);
    EXPECT_EQ(slot(3, 3).knd, FK::WOOD_CHAIR);
    EXPECT_EQ(slot(3, 3).Funiture_direction, D::RIGHT);
    L::frame_step();
    // The last free chair was placed: its cell and the selection are gone.
    EXPECT_TRUE(L::Furniture_list.empty());
    EXPECT_EQ(L::Sel_OBJECT_knd, OK::None);
    EXPECT_FALSE(L::info.shown());

    cafe::leave_layout();
    frames(1);
    const auto placed = SAVE_DAT_scr::get_Layout_Furniture(3, 3);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->knd, FK::WOOD_CHAIR);
    EXPECT_EQ(placed->direction, D::RIGHT);
    EXPECT_EQ(SAVE_DAT_scr::get_Layout_Furniture(4, 2)->knd, FK::None);
    // The chair now faces the table at (3, 2) and can take a guest.
    EXPECT_EQ(slot(3, 3).Target_Table, &slot(3, 2));
}

TEST_F(LayoutEditor, FreeCountsAreOwnedMinusPlacedAndOnlyUsableKindsAreListed) {
    SAVE_DAT_scr::Add_Furniture(FK::WOOD_TABLE, 2);         // three owned, one placed
    SAVE_DAT_scr::Add_Furniture(FK::TEST_00, 5);            // a test kind
    SAVE_DAT_scr::Add_Furniture(FK::Wall_TANA_00_M, 1);     // wall furniture, hung below
    SAVE_DAT_scr::Add_Furniture(FK::Deco_SNOWGLOBE_00, 1);  // a decoration, put on the shelf
    Wall_scr& w = *Wall_base::at_X(1, 1);
    w.Set_Wall_Furniture(FK::Wall_TANA_00_M);
    w.Set_Decoration(FK::Deco_SNOWGLOBE_00);
    ASSERT_EQ(w.Decoration_knd, FK::Deco_SNOWGLOBE_00) << "the shelf takes decorations";
    L::Reset_list(ITEM_DATA::FURNITURE_CATEGORY::None);
    EXPECT_EQ(L::Count_Layout(FK::WOOD_TABLE), 2);
    EXPECT_EQ(L::Count_Layout(FK::Wall_TANA_00_M), 0);
    EXPECT_EQ(L::Count_Layout(FK::Deco_SNOWGLOBE_00), 0);
    EXPECT_EQ(L::Count_Layout(FK::WOOD_CHAIR), 0);
    ASSERT_EQ(L::Furniture_list.size(), 1u);
    EXPECT_EQ(L::Furniture_list[0].Furniture_knd, FK::WOOD_TABLE);
    EXPECT_TRUE(L::Deco_list.empty());
    // A chair placed beyond what is owned makes a negative count and no cell.
    slot(5, 0).Change_Furniture(FK::WOOD_CHAIR);
    EXPECT_EQ(L::Count_Layout(FK::WOOD_CHAIR), -1);
    // Taking the decoration off frees it; the category filter leaves the decoration tab alone.
    w.Set_Decoration(FK::None);
    L::Reset_list(ITEM_DATA::FURNITURE_CATEGORY::CHAIR);
    EXPECT_TRUE(L::Furniture_list.empty());
    ASSERT_EQ(L::Deco_list.size(), 1u);
    EXPECT_EQ(L::Deco_list[0].Furniture_knd, FK::Deco_SNOWGLOBE_00);
}

TEST_F(LayoutEditor, TheListScrollsOnlyPastFiveCells) {
    struct Case {
        int kinds;
        float drag;
        float list_x;
        float bar_w;
        float bar_x;
    };
    const FK kinds[] = {FK::NORMAL_TABLE_BLOWN, FK::NORMAL_TABLE_WHITE, FK::NORMAL_TABLE_BLACK,
                        FK::NORMAL_TABLE_RED,   FK::NORMAL_TABLE_BLUE,  FK::NORMAL_TABLE_YELLOW};
    for (const Case c : {Case{5, -500.0f, 0.0f, 1500.0f, 0.0f}, Case{6, 40.0f, 0.0f, 1250.0f, -125.0f},
                         Case{6, -75.0f, -75.0f, 1250.0f, 0.0f}, Case{6, -900.0f, -150.0f, 1250.0f, 125.0f}}) {
        for (FK k : kinds) SAVE_DAT_scr::Add_Furniture(k, -SAVE_DAT_scr::Get_Furniture(k));
        for (int i = 0; i < c.kinds; ++i) SAVE_DAT_scr::Add_Furniture(kinds[i], 1);
        L::Reset_Layout();
        ASSERT_EQ(L::Now_List_num(), c.kinds);
        L::Set_List_X(L::Out_List_X() + c.drag);
        EXPECT_FLOAT_EQ(L::Out_List_X(), c.list_x) << c.kinds << " cells, drag " << c.drag;
        EXPECT_FLOAT_EQ(L::scroll_bar_width(), c.bar_w);
        EXPECT_FLOAT_EQ(L::scroll_bar_x(), c.bar_x);
    }
    // A rebuild asked for by the grid returns the list to its start.
    L::Set_List_X(-150.0f);
    L::List_Reset_flag = true;
    L::frame_step();
    EXPECT_FLOAT_EQ(L::Out_List_X(), 0.0f);
}

TEST_F(LayoutEditor, SelectionAndModesExcludeEachOther) {
    SAVE_DAT_scr::Add_Furniture(FK::WOOD_TABLE, 1);
    L::Reset_list(ITEM_DATA::FURNITURE_CATEGORY::None);
    const L::ListEntry table = *cell_of(L::Furniture_list, FK::WOOD_TABLE);
    L::Touch_Layout_ITEM(table);
    EXPECT_EQ(L::Sel_OBJECT_knd, OK::FURNITURE);
    EXPECT_TRUE(L::Furniture_list[0].selected);
    EXPECT_TRUE(L::info.shown());
    L::Touch_Layout_ITEM(table);  // the same cell again deselects
    EXPECT_EQ(L::Sel_OBJECT_knd, OK::None);
    EXPECT_FALSE(L::Furniture_list[0].selected);
    EXPECT_FALSE(L::info.shown());

    L::Touch_Layout_ITEM(table);
    L::Switc_RemoveMODE_flag();  // clears the selection first
    EXPECT_TRUE(L::RemoveMODE_flag);
    EXPECT_EQ(L::sel_Furniture_knd, FK::None);
    L::Switc_MoveMODE_flag();
    EXPECT_TRUE(L::MoveMODE_flag);
    EXPECT_FALSE(L::RemoveMODE_flag);
    tap(3, 2);  // the table becomes the source
    EXPECT_EQ(L::Move_layout_base, (cafe::Cell{3, 2}));
    EXPECT_TRUE(L::base_marker_shown);
    L::Set_Tag(OK::DECORATION);  // a tab change forgets the source and keeps move mode
    EXPECT_EQ(L::Move_layout_base, cafe::NO_CELL);
    EXPECT_FALSE(L::base_marker_shown);
    EXPECT_TRUE(L::MoveMODE_flag);
    L::Switc_RemoveMODE_flag();
    L::Set_Tag(OK::FURNITURE);
    EXPECT_TRUE(L::RemoveMODE_flag) << "the furniture tab keeps remove mode";
    L::Set_Tag(OK::FLOOR);
    EXPECT_FALSE(L::RemoveMODE_flag);
    // A list cell switches both modes off, even when its tap only deselects.
    L::Switc_MoveMODE_flag();
    L::Touch_Layout_ITEM(L::ListEntry{.Floor_knd = FLK::INI_FLOOR_00});
    EXPECT_FALSE(L::MoveMODE_flag);
}

TEST_F(LayoutEditor, TheEntranceMarkerShowsWhileFurnitureOrDecorationsArePlaced) {
    auto* found = engine::World::get().active_scene().find("Game_Screen/GameManager_CAFE");
    ASSERT_NE(found, nullptr);
    const auto& manager = *found->get<GameManager_CAFE::Manager>();
    const struct {
        OK tab;
        bool shown;
    } cases[] = {{OK::FLOOR, false}, {OK::FURNITURE, true}, {OK::WALL, false}, {OK::DECORATION, true}};
    for (const auto& c : cases) {
        L::Set_Tag(c.tab);
        frames(1);
        EXPECT_EQ(manager.entrance_marker_shown, c.shown) << base::enum_name(c.tab);
    }
    // Outside the editor the furniture tab stays chosen, and the marker goes.
    L::Set_Tag(OK::FURNITURE);
    cafe::leave_layout();
    frames(1);
    EXPECT_FALSE(manager.entrance_marker_shown);
}

// What the editor marks as refusing the chosen piece: for a piece of the floor the one tile that takes none, the
// entrance, and never a wall cell; for wall furniture the wall cells it may not hang on, and never a floor tile.
TEST_F(LayoutEditor, BlockedCellsAreMarkedWhereThePieceCannotGo) {
    auto refused_tiles = [] {
        std::vector<cafe::Cell> out;
        for (const Floor_scr* t : Floor_base::Floor_dat)
            if (L::Floor_refuses(*t)) out.push_back(t->XY);
        return out;
    };
    auto sealed_walls = [] {
        int n = 0;
        for (auto* strip : {&Wall_base::Wall_dat_X, &Wall_base::Wall_dat_Y})
            for (const Wall_scr* w : *strip) n += w->WallFurniture_CanSet_flag() ? 0 : 1;
        return n;
    };
    const auto& g = cafe::grid_size();
    SAVE_DAT_scr::Add_Furniture(FK::NORMAL_KITCHEN, 1);
    SAVE_DAT_scr::Add_Furniture(FK::Wall_TANA_00_S, 1);
    L::Reset_list(ITEM_DATA::FURNITURE_CATEGORY::None);
    EXPECT_TRUE(refused_tiles().empty());

    L::Touch_Layout_ITEM(*cell_of(L::Furniture_list, FK::NORMAL_KITCHEN));
    EXPECT_EQ(sealed_walls(), 0);
    EXPECT_EQ(refused_tiles(), (std::vector<cafe::Cell>{CAFE_DATA::ENTERANCE_AREA_XY}));
    tap(2, 0);
    EXPECT_EQ(slot(2, 0).knd, FK::None);

    // A shelf hangs from level 2 up and never on the last cell of a strip by the back corner.
    L::Touch_Layout_ITEM(*cell_of(L::Furniture_list, FK::Wall_TANA_00_S));
    EXPECT_TRUE(refused_tiles().empty());
    EXPECT_EQ(sealed_walls(), 2 * g.x + 2 * g.y + 2 * (g.z - 2));
    EXPECT_FALSE(Wall_base::at_X(g.x - 1, g.z - 1)->WallFurniture_CanSet_flag());
    EXPECT_TRUE(Wall_base::at_X(0, 2)->WallFurniture_CanSet_flag());

    // A piece on the move is refused the entrance too, until the move is done or dropped.
    L::Touch_Layout_ITEM(*cell_of(L::Furniture_list, FK::Wall_TANA_00_S));
    L::Switc_MoveMODE_flag();
    EXPECT_TRUE(refused_tiles().empty());
    tap(3, 2);
    EXPECT_EQ(refused_tiles(), (std::vector<cafe::Cell>{CAFE_DATA::ENTERANCE_AREA_XY}));
    tap(3, 2);
    EXPECT_TRUE(refused_tiles().empty());
    EXPECT_EQ(sealed_walls(), 0);
}

TEST_F(LayoutEditor, MovingExchangesPiecesAndTilesWithTheirFacings) {
    L::Switc_MoveMODE_flag();
    // Onto an empty cell: the piece moves, the source is left empty.
    tap(6, 4);
    tap(6, 0);
    L::frame_step();
    EXPECT_EQ(slot(6, 4).knd, FK::None);
    EXPECT_EQ(slot(6, 0).knd, FK::NORMAL_KITCHEN);
    EXPECT_TRUE(L::MoveMODE_flag);
    EXPECT_EQ(L::Move_layout_base, cafe::NO_CELL);
    // Onto another piece: the two trade places and facings.
    slot(6, 0).Change_Direction(D::LEFT);
    tap(6, 0);
    tap(3, 4);
    L::frame_step();
    EXPECT_EQ(slot(3, 4).knd, FK::NORMAL_KITCHEN);
    EXPECT_EQ(slot(3, 4).Funiture_direction, D::LEFT);
    EXPECT_EQ(slot(6, 0).knd, FK::NORMAL_CATERING);
    EXPECT_EQ(slot(6, 0).Funiture_direction, D::RIGHT);
    // The entrance never receives a piece; a tap on the source itself cancels.
    tap(3, 4);
    tap(2, 0);
    EXPECT_EQ(L::Move_layout_desti, cafe::NO_CELL);
    tap(3, 4);
    EXPECT_EQ(L::Move_layout_base, cafe::NO_CELL);

    L::Set_Tag(OK::FLOOR);
    const D plain = tile(5, 3).Floor_direction;
    tile(1, 1).Change_Floor(FLK::TEST_00);
    tile(1, 1).Change_Direction(D::BACK, false);
    tap(1, 1);
    tap(5, 3);
    L::frame_step();
    EXPECT_EQ(tile(5, 3).knd, FLK::TEST_00);
    EXPECT_EQ(tile(5, 3).Floor_direction, D::BACK);
    EXPECT_EQ(tile(1, 1).knd, FLK::INI_FLOOR_00);
    EXPECT_EQ(tile(1, 1).Floor_direction, plain);
}

TEST_F(LayoutEditor, WallsTradedBetweenStripsTakeTheMirroringOfTheirNewStrip) {
    const auto& s = cafe::grid_size();
    Wall_scr& x_cell = *Wall_base::at_X(2, 0);
    Wall_scr& y_cell = *Wall_base::at_Y(1, 1);
    ASSERT_EQ(x_cell.Grid_XYZ[1], s.y);
    x_cell.Change_Wall(WK::WOOD_00, true);
    x_cell.Set_Wall_Furniture(FK::Wall_TANA_00_S);
    L::Set_Tag(OK::WALL);
    L::Switc_MoveMODE_flag();
    x_cell.Touch_Layout();
    EXPECT_TRUE(L::wall_marker_shown);
    EXPECT_TRUE(L::wall_marker_mirrored);
    y_cell.Touch_Layout();
    L::frame_step();
    EXPECT_EQ(y_cell.knd, WK::WOOD_00);
    EXPECT_FALSE(y_cell.Reverse_flag);
    EXPECT_EQ(x_cell.knd, WK::INI_WALL_00);
    EXPECT_TRUE(x_cell.Reverse_flag);
    EXPECT_FALSE(x_cell.wall_furniture_shown) << "the wall tab hides wall furniture";
    EXPECT_EQ(L::Move_layout_base_Wall, L::NO_WALL);
}

TEST_F(LayoutEditor, AGrownCafeAndTheSceneEndLeaveNothingStale) {
    // An extension taken inside the café enlarges the record, not the grids of this visit.
    SAVE_DAT_scr::Add_ITEM_NORMAL(ITEM_DATA::ITEM_KND::CAFE_EXTEND_X_01, 1);
    SAVE_DAT_scr::Add_ITEM_NORMAL(ITEM_DATA::ITEM_KND::CAFE_EXTEND_Y_01, 1);
    ASSERT_GT(SAVE_DAT_scr::CAFE_SIZE_X(), cafe::grid_size().x);
    SAVE_DAT_scr::Add_Furniture(FK::WOOD_TABLE, 1);
    L::Reset_list(ITEM_DATA::FURNITURE_CATEGORY::None);
    EXPECT_EQ(L::Count_Layout(FK::WOOD_TABLE), 1);
    EXPECT_EQ(cafe::home::dishes_to_lose(), 0);

    L::Switc_MoveMODE_flag();
    tap(3, 2);
    ASSERT_NE(L::Move_layout_base, cafe::NO_CELL);
    leave_cafe();
    L::drop();  // the panel's end, as the scene's destruction runs it
    EXPECT_TRUE(L::Furniture_list.empty());
    EXPECT_EQ(L::Move_layout_base, cafe::NO_CELL);
    EXPECT_FALSE(L::base_marker_shown);
}

TEST_F(LayoutEditor, TheWarningCountsKitchensWhoseDishesWouldBeLost) {
    cafe::leave_layout();
    EXPECT_EQ(cafe::home::layout_warning_text(0).find("破棄される料理"), std::string::npos);
    Worker_base::Set_Sel_Worker_obj(Worker_base::Worker_dat.at(0));
    ASSERT_TRUE(slot(6, 4).Begin_cooking(DISH_DATA::DISH_KND::ONIGIRI_00));
    EXPECT_EQ(cafe::home::dishes_to_lose(), 1);
    EXPECT_NE(cafe::home::layout_warning_text(3).find("破棄される料理が<b>3</b>つあります"), std::string::npos);
    // Entering the editor throws the cooking away and gives the plates back.
    cafe::enter_layout();
    EXPECT_EQ(cafe::home::dishes_to_lose(), 0);
    EXPECT_EQ(SAVE_DAT_scr::PLATE_NOW(), 90);
}
