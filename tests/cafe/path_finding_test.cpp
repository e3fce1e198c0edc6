// Routes on the new café's grid (7 × 5: table (3, 2), chair (4, 2), kitchen (6, 4), catering (3, 4), sink (0, 4)).
#include "cafe/grid/path_finding.h"

#include "cafe/grid/map_chip.h"
#include "cafe_fixture.h"

using cafe::Cell;
using Destination_AI::Out_Best_Course;
using Destination_AI::Route;

namespace {
Route route(std::initializer_list<Cell> cells) {
    return Route(cells);
}
}  // namespace

TEST_F(CafeSim, RoutesAreShortestAndBreakTiesByNeighbourOrder) {
    open_cafe();
    // Walkable goals: the start itself, a neighbour, and a tie where x + 1 is queued before y + 1.
    EXPECT_EQ(*Out_Best_Course({1, 1}, {1, 1}, false), route({{1, 1}}));
    EXPECT_EQ(*Out_Best_Course({1, 1}, {2, 1}, false), route({{1, 1}, {2, 1}}));
    EXPECT_EQ(*Out_Best_Course({1, 1}, {2, 2}, false), route({{1, 1}, {2, 1}, {2, 2}}));
    // A goal that blocks its cell: the route ends on its nearest neighbour, the earlier one on a tie.
    EXPECT_EQ(Out_Best_Course({2, 0}, {3, 2}, false)->back(), (Cell{2, 2}));
    EXPECT_EQ(Out_Best_Course({6, 0}, {6, 4}, false)->back(), (Cell{6, 3}));
    // From a blocked start (a chair) and from just outside the grid.
    EXPECT_EQ(Out_Best_Course({4, 2}, {2, 0}, false)->front(), (Cell{4, 2}));
    EXPECT_EQ(*Out_Best_Course({2, -1}, {2, 0}, false), route({{2, -1}, {2, 0}}));
    // Outside the grid or fully walled in: no route.
    EXPECT_FALSE(Out_Best_Course({0, 0}, {7, 0}, false));
    EXPECT_FALSE(Out_Best_Course({0, 0}, {-1, 0}, false));
}

TEST_F(CafeSim, StreetRoutesGoXFirstAndLeaveOutTheStart) {
    EXPECT_EQ(*Out_Best_Course({3, -1}, {0, -4}, true), route({{2, -1}, {1, -1}, {0, -1}, {0, -2}, {0, -3}, {0, -4}}));
    EXPECT_TRUE(Out_Best_Course({5, 5}, {5, 5}, true)->empty());
}

TEST_F(CafeSim, WalledInPiecesAreUnreachableAndNearestObjectsTieToSmallerCells) {
    open_cafe();
    // Wall the kitchen in at (6, 4): (5, 4) and (6, 3) are its only open neighbours.
    cafe::enter_layout();
    slot(5, 4).Change_Furniture(ITEM_DATA::FURNITURE_KND::WOOD_CHAIR);
    slot(6, 3).Change_Furniture(ITEM_DATA::FURNITURE_KND::WOOD_CHAIR);
    cafe::leave_layout();
    EXPECT_FALSE(Out_Best_Course({0, 0}, {6, 4}, false));
    EXPECT_FALSE(slot(6, 4).access_flag);
    EXPECT_TRUE(slot(6, 4).Access_eff_flag);
    EXPECT_TRUE(slot(0, 4).access_flag);
    EXPECT_TRUE(Furniture_base::sink_access_flag);
    // Two sinks equally near: the smaller x wins.
    cafe::enter_layout();
    slot(6, 0).Change_Furniture(ITEM_DATA::FURNITURE_KND::NORMAL_SINK);
    cafe::leave_layout();
    EXPECT_EQ(Destination_AI::Search_Near_Object({3, 0}, ITEM_DATA::GIMMICK_KND::SINK), &slot(6, 0));
    EXPECT_EQ(Destination_AI::Search_Near_Object({2, 3}, ITEM_DATA::GIMMICK_KND::SINK), &slot(0, 4));
}

TEST(MapChips, SnapPicturesToFloorCellsAndWallPiecesToWallCells) {
    std::vector<glm::vec3> ground{{3.0f, 1.5f, 0.4f}, {1.28f, 0.64f, 0.0f}, {-1.28f, -0.64f, 0.0f}};
    std::vector<glm::vec3> top{{-5.0f, 5.2f, 0.0f}};
    std::vector<MapCipCreater::Wall_piece> walls{{{-3.6f, 7.2f, 0.0f}, false}, {{6.5f, 5.7f, 0.0f}, true}};
    MapCipCreater::MagnetButton(ground, top, walls);
    auto near = [](glm::vec3 a, glm::vec3 b) { return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f; };
    EXPECT_TRUE(near(ground[0], {2.56f, 1.28f, 0.0f}));  // cell (1, 0)
    EXPECT_EQ(ground[0].z, 0.0f);
    // Halves go away from zero: (0.5, 0) becomes cell (1, 0), (-0.5, 0) cell (-1, 0).
    EXPECT_TRUE(near(ground[1], {2.56f, 1.28f, 0.0f}));
    EXPECT_TRUE(near(ground[2], {-2.56f, -1.28f, 0.0f}));
    EXPECT_TRUE(near(top[0], {-5.12f, 5.12f, 0.0f}));             // cell (1, 3)
    EXPECT_TRUE(near(walls[0].position, {-3.84f, 7.04f, 0.0f}));  // cell (2, 3), raised half a level
    EXPECT_TRUE(near(walls[1].position, {6.4f, 5.76f, 0.0f}));    // mirrored cell (4, 1), lowered
    EXPECT_EQ(MapCipCreater::Grid_XY, (cafe::Cell{4, 1}));
}
