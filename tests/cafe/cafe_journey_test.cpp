// The new game's café from its first customer to the washed plate, and what leaving and coming back keeps.
#include "cafe_fixture.h"

using DK = DISH_DATA::DISH_KND;
using FS = ITEM_DATA::FURNITURE_STATE;
using WS = Worker_base::WORKER_STATE;

TEST_F(CafeSim, FirstCustomerSitsIsServedPaysAndThePlateIsWashed) {
    open_cafe();
    ASSERT_EQ(Worker_base::Worker_dat.size(), 1u);
    EXPECT_EQ(SAVE_DAT_scr::PLATE_NOW(), 90);
    EXPECT_EQ(stock(DK::ONIGIRI_00), 10);
    EXPECT_TRUE(slot(4, 2).access_flag);
    EXPECT_EQ(slot(4, 2).Target_Table, &slot(3, 2));

    ASSERT_TRUE(run_until([] { return slot(3, 2).Furniture_state == FS::TABLE_DISH_EAT; }, 600));
    EXPECT_EQ(stock(DK::ONIGIRI_00), 9);
    ASSERT_TRUE(run_until([] { return SAVE_DAT_scr::CAFE_MONEY() > 0; }, 120));
    EXPECT_EQ(SAVE_DAT_scr::CAFE_MONEY(), 10);
    EXPECT_EQ(SAVE_DAT_scr::CAFE_EXP(), 2);  // a new café starts at 1
    EXPECT_EQ(slot(3, 2).eff_text, "+10金");

    // The plate goes to the sink: one dirty plate, and the member has earned 2 experience.
    ASSERT_TRUE(run_until([] { return GameManager_CAFE::Now_wash_num() == 1; }, 120));
    EXPECT_EQ(SAVE_DAT_scr::WORKER_DAT(CHAR_DATA_cafe::WORKER_KND::RURIRUZA_ZE)->exp, 2);

    // Sent to the sink, the member washes it in 36 s (0.8 speed at level 1) and a clean plate returns.
    Worker_scr& w = *Worker_base::Worker_dat.at(0);
    ASSERT_TRUE(run_until([&] { return w.Worker_state == WS::None && !w.Move_couse_flag; }, 60));
    Worker_base::Set_Sel_Worker_obj(&w);
    slot(0, 4).Touch_Calc();
    EXPECT_EQ(w.Worker_state, WS::SINK_WALK);
    ASSERT_TRUE(run_until([&] { return w.Worker_state == WS::SINK_WASHING; }, 60));
    const int plates = SAVE_DAT_scr::PLATE_NOW();
    ASSERT_TRUE(run_until([] { return GameManager_CAFE::Now_wash_num() == 0; }, 40));
    EXPECT_EQ(SAVE_DAT_scr::PLATE_NOW(), plates + 1);
    w.Set_Worker_State(WS::None);
    EXPECT_EQ(slot(0, 4).Furniture_state, FS::None);
}

TEST_F(CafeSim, CookingSurvivesQuittingAndFinishesOnTheServerClock) {
    open_cafe();
    Worker_scr& w = *Worker_base::Worker_dat.at(0);
    Worker_base::Set_Sel_Worker_obj(&w);
    Furniture_scr& kitchen = slot(6, 4);
    ASSERT_TRUE(kitchen.Begin_cooking(DK::ONIGIRI_00));
    EXPECT_EQ(SAVE_DAT_scr::PLATE_NOW(), 87);
    EXPECT_EQ(kitchen.Furniture_state, FS::KITCHEN_STANBY);
    ASSERT_TRUE(run_until([&] { return w.Worker_state == WS::KITCHEN_COOKING; }, 60));
    leave_cafe();
    const auto team = SAVE_DAT_scr::WORKER_CHEAM_LIST().at(0);
    EXPECT_EQ(team->state, WS::KITCHEN_COOKING);
    EXPECT_EQ(team->target_XY, (std::array<std::int32_t, 2>{6, 4}));
    EXPECT_EQ(SAVE_DAT_scr::get_Layout_Furniture(6, 4)->status, FS::KITCHEN_COOKING);

    away(5 * 60);
    open_cafe();
    frames(2);
    EXPECT_EQ(slot(6, 4).Furniture_state, FS::KITCHEN_FINISH);
    EXPECT_EQ(Worker_base::Worker_dat.at(0)->Worker_state, WS::None);  // the kitchen released its cook
    EXPECT_FALSE(GameManager_CAFE::Auto_Sales_window_shown);           // cooks are not free staff
    // Collecting it gives the batch once; the plates are all accounted for.
    Worker_scr& again = *Worker_base::Worker_dat.at(0);
    ASSERT_TRUE(run_until([&] { return again.Worker_state == WS::None; }, 5));
    Worker_base::Set_Sel_Worker_obj(&again);
    slot(6, 4).Touch_Calc();
    ASSERT_TRUE(run_until([] { return slot(6, 4).Furniture_state == FS::None; }, 60));
    EXPECT_EQ(stock(DK::ONIGIRI_00) + SAVE_DAT_scr::PLATE_NOW(), 100);
    EXPECT_GE(GameManager_CAFE::unaccounted_plates(), 0);
}

TEST_F(CafeSim, ACookSentToABusyKitchenTakesOverAndCooksOnArrival) {
    SAVE_DAT_scr::WORKER_CHEAM_LIST().at(1)->knd = CHAR_DATA_cafe::WORKER_KND::KUROHEBI_QZ;
    open_cafe();
    Worker_scr& first = *Worker_base::Worker_dat.at(0);
    Worker_scr& second = *Worker_base::Worker_dat.at(1);
    Furniture_scr& kitchen = slot(6, 4);
    Worker_base::Set_Sel_Worker_obj(&first);
    ASSERT_TRUE(kitchen.Begin_cooking(DK::ONIGIRI_00));
    ASSERT_TRUE(run_until([&] { return kitchen.Furniture_state == FS::KITCHEN_COOKING; }, 60));
    // The second member is sent: the first one is relieved and the kitchen waits for its new cook.
    Worker_base::Set_Sel_Worker_obj(&second);
    kitchen.Touch_Calc();
    EXPECT_EQ(second.Worker_state, WS::KITCHEN_MOVE);
    EXPECT_EQ(first.Worker_state, WS::None);
    EXPECT_EQ(kitchen.Furniture_state, FS::KITCHEN_STANBY);
    EXPECT_EQ(kitchen.Target_Searver.get(), &second);
    ASSERT_TRUE(run_until([&] { return second.Worker_state != WS::KITCHEN_MOVE; }, 60));
    EXPECT_EQ(second.Worker_state, WS::KITCHEN_COOKING);
    EXPECT_EQ(kitchen.Furniture_state, FS::KITCHEN_COOKING);
}

TEST_F(CafeSim, AWasherRelievedByAMemberWhoCannotReachTheSinkLeavesItIdle) {
    SAVE_DAT_scr::WORKER_CHEAM_LIST().at(1)->knd = CHAR_DATA_cafe::WORKER_KND::KUROHEBI_QZ;
    open_cafe();
    Worker_scr& washer = *Worker_base::Worker_dat.at(0);
    Worker_scr& other = *Worker_base::Worker_dat.at(1);
    Furniture_scr& sink = slot(0, 4);
    Worker_base::Set_Sel_Worker_obj(&washer);
    sink.Touch_Calc();
    ASSERT_TRUE(run_until([&] { return washer.Worker_state == WS::SINK_WASHING; }, 60));
    // The other member stands walled in at (5, 0): it cannot be sent, and the washer it was to relieve has stopped.
    other.Set_Worker(1, {5, 0}, other.Char_knd);
    for (const cafe::Cell c : {cafe::Cell{4, 0}, cafe::Cell{6, 0}, cafe::Cell{5, 1}})
        slot(c.x, c.y).Change_Furniture(ITEM_DATA::FURNITURE_KND::WOOD_CHAIR);
    Worker_base::Set_Sel_Worker_obj(&other);
    sink.Touch_Calc();
    EXPECT_EQ(other.Worker_state, WS::None);
    EXPECT_EQ(washer.Worker_state, WS::None);
    EXPECT_EQ(sink.Furniture_state, FS::None);
    EXPECT_FALSE(sink.Target_Searver);
}

TEST_F(CafeSim, OfflineSalesAfterEightHours) {
    open_cafe();
    leave_cafe();
    away(8 * 3600);
    open_cafe();
    EXPECT_TRUE(GameManager_CAFE::Auto_Sales_window_shown);
    EXPECT_EQ(GameManager_CAFE::Auto_Sales_text, "料理 → -5\nお金 → +50\nカフェEXP → +5\n店員EXP → 平均+10(1人)");
    EXPECT_EQ(stock(DK::ONIGIRI_00), 5);
    EXPECT_EQ(SAVE_DAT_scr::CAFE_MONEY(), 50);
    EXPECT_TRUE(SAVE_DAT_scr::CAFE_LVUP_FLAG());
    EXPECT_EQ(engine::time::scale(), 0.0f);
    GameManager_CAFE::Click_Auto_Sales_Button();
    EXPECT_EQ(engine::time::scale(), 1.0f);
}
