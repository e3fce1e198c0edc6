// Work orders: one per table, oldest first, and the prioritising variant.
#include "cafe/staff/work_list.h"

#include "cafe_fixture.h"

using WORK_LIST::WORK_KND;

// Both tests empty the list before adding anything, so the counts they expect hold whatever an
// earlier test left behind.
TEST_F(CafeSim, OrdersAreOnePerCellAndServedOldestFirst) {
    WORK_LIST::Remove_ALL_Work();
    EXPECT_EQ(WORK_LIST::Out_Work_order(), nullptr);
    EXPECT_TRUE(WORK_LIST::Add_Work({1, 1}, WORK_KND::CARRY_DISH));
    // The kind differs but the cell is the same, so the order is refused: the cell alone decides,
    // and the count below is 3, not 4.
    EXPECT_FALSE(WORK_LIST::Add_Work({1, 1}, WORK_KND::CLEAR_PLATE));
    EXPECT_TRUE(WORK_LIST::Add_Work({2, 2}, WORK_KND::CLEAR_PLATE));
    EXPECT_TRUE(WORK_LIST::Add_Work({3, 3}, WORK_KND::CARRY_DISH));
    EXPECT_EQ(WORK_LIST::Out_Work_num(), 3);
    EXPECT_EQ(WORK_LIST::Out_Work_order()->Target_XY, (cafe::Cell{1, 1}));
    EXPECT_EQ(WORK_LIST::Out_Work_order()->Target_XY, (cafe::Cell{2, 2}));
    EXPECT_EQ(WORK_LIST::Out_Work_order()->Target_XY, (cafe::Cell{3, 3}));
}

TEST_F(CafeSim, PriorityTakesACarryOnlyWithStockElseTheFirstClear) {
    WORK_LIST::Remove_ALL_Work();
    WORK_LIST::Add_Work({1, 1}, WORK_KND::CARRY_DISH);
    WORK_LIST::Add_Work({2, 2}, WORK_KND::CLEAR_PLATE);
    WORK_LIST::Add_Work({3, 3}, WORK_KND::CARRY_DISH);
    EXPECT_EQ(WORK_LIST::Out_Work_priority()->Target_XY, (cafe::Cell{1, 1}));  // the new game stocks 10
    // The carry at 1,1 has already been taken, leaving 2,2 and 3,3. With the stock at 0 the clear
    // goes out, then null comes back while the carry at 3,3 stays queued and counted.
    SAVE_DAT_scr::CATERING_LIST().at(2)->num(0);
    EXPECT_EQ(WORK_LIST::Out_Work_priority()->Target_XY, (cafe::Cell{2, 2}));
    EXPECT_EQ(WORK_LIST::Out_Work_priority(), nullptr);
    EXPECT_EQ(WORK_LIST::Out_Work_num(), 1);
}
