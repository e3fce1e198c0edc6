// Start cells by position kind, and the two front lines.
#include <gtest/gtest.h>

#include "base/random.h"
#include "battle/core/battle_data.h"
#include "battle/core/grid.h"
#include "battle/core/unit_base.h"

namespace {

using CHAR_DATA_battle::POSITION_KND;

void side(std::vector<UnitStatePtr>& states, std::initializer_list<POSITION_KND> kinds) {
    states.clear();
    for (auto k : kinds) {
        auto s = std::make_shared<Unit_state_t>();
        s->position_knd = k;
        states.push_back(s);
    }
}

TEST(Roster, StartCellsKeepToTheirSideAndBand) {
    struct Case {
        glm::ivec2 grid;
        std::vector<POSITION_KND> kinds;
        bool friends;
        std::int32_t lo, hi;  // the columns every unit must land in, both included
    };
    const std::vector<Case> cases = {
        {{23, 10}, {POSITION_KND::FRONT, POSITION_KND::FRONT}, true, 7, 10},
        {{23, 10}, {POSITION_KND::BACK, POSITION_KND::BACK}, false, 20, 22},
        {{23, 10}, {POSITION_KND::FRONT}, false, 12, 15},
        // The single FRONT column of a narrow board holds three; the fourth falls back to the whole half.
        {{7, 3}, {POSITION_KND::FRONT, POSITION_KND::FRONT, POSITION_KND::FRONT}, true, 2, 2},
        {{7, 3}, {POSITION_KND::FRONT, POSITION_KND::FRONT, POSITION_KND::FRONT, POSITION_KND::FRONT}, true, 0, 2},
        // Equal bounds give the bound: every band of a three-column board is its side's edge.
        {{3, 2}, {POSITION_KND::MIDDLE, POSITION_KND::BACK}, true, 0, 0},
        {{3, 2}, {POSITION_KND::FRONT, POSITION_KND::RANDUM}, false, 2, 2},
    };
    base::rng::seed(3);
    for (const auto& c : cases) {
        BATTLE_DATA::Grid_NUM_XY = c.grid;
        auto& states = c.friends ? BATTLE_DATA::F_unit_state : BATTLE_DATA::E_unit_state;
        states.clear();
        for (auto k : c.kinds) {
            auto s = std::make_shared<Unit_state_t>();
            s->position_knd = k;
            states.push_back(s);
        }
        Unit_Base roster;
        std::vector<Cell> cells;
        roster.Set_Unit_XY(c.friends, static_cast<std::int32_t>(c.kinds.size()), cells);
        ASSERT_EQ(cells.size(), c.kinds.size());
        for (std::size_t i = 0; i < cells.size(); ++i) {
            EXPECT_GE(cells[i].x, c.lo) << c.grid.x << " unit " << i;
            EXPECT_LE(cells[i].x, c.hi) << c.grid.x << " unit " << i;
            EXPECT_GE(cells[i].y, 0);
            EXPECT_LT(cells[i].y, c.grid.y);
            for (std::size_t j = 0; j < i; ++j) EXPECT_NE(cells[i], cells[j]);
        }
    }
}

TEST(Roster, AFullSideStillGivesEveryUnitAFreeCell) {
    // A 3 x 1 board: pass 2 offers one cell per side, so the second friend takes the free middle cell.
    BATTLE_DATA::Grid_NUM_XY = {3, 1};
    side(BATTLE_DATA::F_unit_state, {POSITION_KND::BACK, POSITION_KND::BACK});
    Unit_Base roster;
    std::vector<Cell> cells;
    roster.Set_Unit_XY(true, 2, cells);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0], Cell(0, 0));
    EXPECT_EQ(cells[1], Cell(1, 0));
}

TEST(Roster, FrontsCountOnlyUnitsThatCanBeTargeted) {
    BATTLE_DATA::Grid_NUM_XY = {9, 4};
    BATTLE_DATA::F_Unit_num = 2;
    BATTLE_DATA::E_Unit_num = 2;
    side(BATTLE_DATA::F_unit_state, {POSITION_KND::FRONT, POSITION_KND::BACK});
    side(BATTLE_DATA::E_unit_state, {POSITION_KND::FRONT, POSITION_KND::BACK});
    Stage_Grid_Base grid;
    grid.build(BATTLE_DATA::Grid_NUM_XY);
    Unit_Base roster;
    roster.create(nullptr, grid);
    ASSERT_EQ(roster.ALL_Batlle_Unit().size(), 4u);
    EXPECT_EQ(roster.E_Unit_list[1]->index, 3);
    roster.F_Unit_list[0]->Grid_XY = {3, 0};
    roster.F_Unit_list[1]->Grid_XY = {1, 0};
    roster.E_Unit_list[0]->Grid_XY = {5, 0};
    roster.E_Unit_list[1]->Grid_XY = {7, 0};
    EXPECT_EQ(roster.F_front(), 3);
    EXPECT_EQ(roster.E_front(), 5);
    // The ground up to a front is that side's; the strips between the fronts alternate light and dark.
    roster.Set_Territory_tint(grid);
    const glm::vec4 blue{0, 0, 1, 1}, red{1, 0, 0, 1}, white{1, 1, 1, 1}, black{0, 0, 0, 1};
    const std::vector<glm::vec4> cells{blue, blue, blue, blue, white, red, red, red, red};
    const std::vector<glm::vec4> strips{blue, blue, blue, blue, black, red, red, red, red};
    for (std::size_t x = 0; x < cells.size(); ++x) {
        EXPECT_EQ(grid.Grid_dat.at(x).at(3).colour, cells[x]) << "column " << x;
        EXPECT_EQ(grid.Thick_grid_dat.at(x).colour, strips[x]) << "column " << x;
    }
    roster.F_Unit_list[0]->SURVIVE_flag(false);
    roster.E_Unit_list[0]->Escape_flag = true;
    EXPECT_EQ(roster.F_front(), 1);
    EXPECT_EQ(roster.E_front(), 7);
    roster.Set_Territory_tint(grid);
    EXPECT_EQ(grid.Thick_grid_dat.at(2).colour, black);
    EXPECT_EQ(grid.Thick_grid_dat.at(3).colour, white);
    EXPECT_EQ(grid.Grid_dat.at(3).at(0).colour, white) << "a fallen unit holds no ground";
    roster.F_Unit_list[1]->SURVIVE_flag(false);
    roster.E_Unit_list[1]->SURVIVE_flag(false);
    EXPECT_EQ(roster.F_front(), 0);
    EXPECT_EQ(roster.E_front(), 8);
}

}  // namespace
