// Faults the café guards against: stranded servings, stale collectors, missing selections, saves without a café,
// damaged saves, the leaving fade, windows under a fade, and a café that grows while it runs.
#include "cafe_fixture.h"
#include "shell/liner.h"
#include "shell/scene_load.h"

using DK = DISH_DATA::DISH_KND;
using FS = ITEM_DATA::FURNITURE_STATE;
using WS = Worker_base::WORKER_STATE;
using FK = ITEM_DATA::FURNITURE_KND;

// Entry 2 of the catering list belongs to ONIGIRI_00. Sorting with no servings left sets its ORDER
// to -1, so it is out of the queue. Giving one back must therefore raise NUM and also queue the
// dish at order 0; with the count alone, catering_head would still answer None.
TEST_F(CafeSim, AServingGivenBackIsQueuedAgainEvenWhenItWasTheLast) {
    auto& list = SAVE_DAT_scr::CATERING_LIST();
    list.at(2)->num(0);
    SAVE_DAT_scr::Sort_CATERING_LIST();
    ASSERT_EQ(list.at(2)->ORDER, -1);
    EXPECT_EQ(cafe::catering_head(), DK::None);
    cafe::give_back_dish(DK::ONIGIRI_00);
    EXPECT_EQ(list.at(2)->NUM, 1);
    EXPECT_EQ(list.at(2)->ORDER, 0);
    EXPECT_EQ(cafe::catering_head(), DK::ONIGIRI_00);
}

// Setting the walking collector to None must also clear the kitchen's Target_Searver, while the
// kitchen stays at KITCHEN_FINISH with its batch waiting. Both are needed for the second sending
// to work.
TEST_F(CafeSim, StoppingTheCollectorOfAFinishedKitchenLetsAnotherBeSent) {
    open_cafe();
    Furniture_scr& k = slot(6, 4);
    Worker_scr& w = *Worker_base::Worker_dat.at(0);
    Worker_base::Set_Sel_Worker_obj(&w);
    ASSERT_TRUE(k.Begin_cooking(DK::ONIGIRI_00));
    ASSERT_TRUE(run_until([&] { return k.Furniture_state == FS::KITCHEN_FINISH; }, 200));
    // The cook comes back to None separately from the kitchen finishing, so the test waits for
    // both before using the same member as collector.
    ASSERT_TRUE(run_until([&] { return w.Worker_state == WS::None; }, 5));
    k.Set_Collect_Kitchin(&w);
    ASSERT_EQ(w.Worker_state, WS::KITCHEN_MOVE);
    w.Set_Worker_State(WS::None);  // the stop button on the way
    EXPECT_FALSE(k.Target_Searver);
    EXPECT_EQ(k.Furniture_state, FS::KITCHEN_FINISH);
    ASSERT_TRUE(run_until([&] { return w.Worker_state == WS::None; }, 5));
    k.Set_Collect_Kitchin(&w);  // sent again: accepted, and the batch is collected
    ASSERT_TRUE(run_until([&] { return k.Furniture_state == FS::None; }, 60));
    // The record starts with 10 servings and the batch adds 3. A batch collected twice would give
    // 16.
    EXPECT_EQ(stock(DK::ONIGIRI_00), 13);
}

// The refusal has to come before any plates are taken: a started batch would leave 87 of the 90.
// Touching the kitchen must not open the cooking menu either.
TEST_F(CafeSim, NoSelectionStartsNothing) {
    open_cafe();
    Worker_base::Set_Sel_Worker_obj(nullptr);
    EXPECT_FALSE(slot(6, 4).Begin_cooking(DK::ONIGIRI_00));
    EXPECT_EQ(SAVE_DAT_scr::PLATE_NOW(), 90);
    slot(6, 4).Touch_Calc();
    EXPECT_EQ(GameManager_CAFE::Cafe_state(), GameManager_CAFE::CAFE_STATE::MAIN);
}

TEST_F(CafeSim, ASaveWithoutACafeKeepsTheStoredTeamAndLayout) {
    auto& e = *SAVE_DAT_scr::WORKER_CHEAM_LIST().at(0);
    e.state = WS::KITCHEN_COOKING;
    e.target_XY = {6, 4};
    // The hook makes open_cafe end with no café built, so there are no live staff or furniture to
    // copy. Save_CAFE must then leave the stored entries as they are, or a failed load would wipe
    // the team and layout.
    GameManager_CAFE::Load_failed_flag = [] { return true; };
    open_cafe();
    GameManager_CAFE::Load_failed_flag = nullptr;
    EXPECT_FALSE(GameManager_CAFE::cafe_built());
    frames(10);
    GameManager_CAFE::Save_CAFE();
    EXPECT_EQ(e.state, WS::KITCHEN_COOKING);
    EXPECT_EQ(SAVE_DAT_scr::get_Layout_Furniture(6, 4)->knd, FK::NORMAL_KITCHEN);
}

TEST_F(CafeSim, DamagedSaveValuesLoadAsDefaults) {
    // Neither number names a known kind or direction, so the slot must load as an empty cell
    // facing FRONT.
    auto bad = std::make_shared<SAVE_DAT_scr::FURNITURE_SAVE_T_0_2_30>(static_cast<FK>(999),
                                                                       static_cast<CAFE_DATA::DIRECTION>(7));
    SAVE_DAT_scr::set_Layout_Furniture(1, 1, bad);
    auto kitchen = SAVE_DAT_scr::get_Layout_Furniture(6, 4);
    // A kitchen cannot go on cooking an unknown dish, so the state is dropped along with it and
    // the kitchen loads at rest.
    kitchen->status = FS::KITCHEN_COOKING;
    kitchen->dish = static_cast<DK>(77);
    auto& team = SAVE_DAT_scr::WORKER_CHEAM_LIST();
    // Cell (40, -3) lies off the 7 × 5 grid, so the member is placed at (2, 0) instead.
    team.at(0)->grid_XY = {40, -3};
    team.at(0)->state = WS::SINK_WASHING;
    team.at(0)->target_XY = {1, 1};  // no sink there
    // A member of unknown kind is not created, which is why just one worker is expected below.
    team.at(1)->knd = static_cast<CHAR_DATA_cafe::WORKER_KND>(55);
    open_cafe();
    EXPECT_EQ(slot(1, 1).knd, FK::None);
    EXPECT_EQ(slot(1, 1).Funiture_direction, CAFE_DATA::DIRECTION::FRONT);
    EXPECT_EQ(slot(6, 4).Furniture_state, FS::None);
    ASSERT_EQ(Worker_base::Worker_dat.size(), 1u);
    EXPECT_EQ(Worker_base::Worker_dat.at(0)->Grid_XY, (cafe::Cell{2, 0}));
    EXPECT_NE(Worker_base::Worker_dat.at(0)->Worker_state, WS::SINK_WASHING);
}

TEST_F(CafeSim, NothingStepsOnceTheLeavingFadeStarts) {
    open_cafe();
    Worker_base::Set_Sel_Worker_obj(Worker_base::Worker_dat.at(0));
    ASSERT_TRUE(slot(6, 4).Begin_cooking(DK::ONIGIRI_00));
    ASSERT_TRUE(run_until([] { return slot(6, 4).Furniture_state == FS::KITCHEN_FINISH; }, 200));
    // The touch below sends the selected member, so the selection has to be in place before it.
    Worker_base::Set_Sel_Worker_obj(Worker_base::Worker_dat.at(0));
    frames(2);
    slot(6, 4).Touch_Calc();  // the collector is on its way
    SceneChanger::fade_in_flag = true;
    // The record is written as the fade starts. Any step after this would let the live café drift
    // from what was saved.
    GameManager_CAFE::Save_CAFE();
    frames(60 * 30);  // the fade would have let it arrive and collect
    SceneChanger::fade_in_flag = false;
    EXPECT_EQ(slot(6, 4).Furniture_state, FS::KITCHEN_FINISH);
    // 10 rather than 13 shows that the batch was not collected during the fade.
    EXPECT_EQ(stock(DK::ONIGIRI_00), 10);
    EXPECT_EQ(SAVE_DAT_scr::get_Layout_Furniture(6, 4)->status, FS::KITCHEN_FINISH);
}

TEST_F(CafeSim, TheLevelUpWindowWaitsForTheFadesAndTheDayChangeForBoth) {
    int opened = 0;
    GameManager_CAFE::Open_LVup_window_hook = [&] { ++opened; };
    open_cafe();
    // Both flags are raised together: the window must wait for the fade, then a single opening
    // serves both and takes the day flag down.
    SAVE_DAT_scr::CAFE_LVUP_FLAG(true);
    SAVE_DAT_scr::CHANGE_DAY_FLAG(true);
    SceneChanger::fade_out_flag = true;
    frames(5);
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(SAVE_DAT_scr::CHANGE_DAY_FLAG());
    SceneChanger::fade_out_flag = false;
    frames(1);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(SAVE_DAT_scr::CHANGE_DAY_FLAG());
    // The hook captures a local by reference, so it must not outlive the test.
    GameManager_CAFE::Open_LVup_window_hook = nullptr;
}

TEST_F(CafeSim, ACafeThatGrowsWhileOpenKeepsItsSizeUntilTheNextVisit) {
    open_cafe();
    // The item widens the record to 8 columns at once, but the running café has slots for 7.
    // Stepping, saving and route finding must keep to the built size, so cell (7, 0) has no route
    // until the café is opened again.
    SAVE_DAT_scr::Add_ITEM_NORMAL(ITEM_DATA::ITEM_KND::CAFE_EXTEND_X_01, 1);
    ASSERT_EQ(SAVE_DAT_scr::CAFE_SIZE_X(), 8);
    EXPECT_EQ(cafe::grid_size().x, 7);
    frames(60);
    GameManager_CAFE::Save_CAFE();
    EXPECT_FALSE(Destination_AI::Out_Best_Course({0, 0}, {7, 0}, false));
    leave_cafe();
    open_cafe();
    EXPECT_EQ(cafe::grid_size().x, 8);
    EXPECT_EQ(slot(7, 0).knd, FK::None);
}

TEST_F(CafeSim, TheWalkingBonusShortensLegsAndStaffIgnoreTapsWhenFurnitureIsSelected) {
    // The bonus comes from the second team entry but is measured on the first, since it applies to
    // the whole team. It multiplies speed by 1.1, so a leg that took 1.1 seconds takes 1.
    SAVE_DAT_scr::WORKER_CHEAM_LIST().at(1)->knd = CHAR_DATA_cafe::WORKER_KND::KUROHEBI_QZ;
    open_cafe();
    Worker_scr& w = *Worker_base::Worker_dat.at(0);
    w.Set_Target_Grid({5, 0});
    w.Set_Worker_State(WS::WALK);
    frames(2);  // the route's first cell is its own
    const auto* liner = w.object().get<Liner_01>();
    const float speed = CHAR_DATA_cafe::Out_Worker_base_dat(w.Char_knd)->get_MOVE_SPD(w.level());
    EXPECT_FLOAT_EQ(liner->time, 100.0f / speed / 1.1f);
    GameManager_CAFE::Click_Furniture_Sel_Button();
    frames(1);
    EXPECT_FALSE(w.tap_enabled);
    EXPECT_TRUE(w.tinted);
    // This calls the handler directly, past tap_enabled, so the handler itself must refuse to
    // select while furniture is being chosen.
    w.Touch_Calc();
    EXPECT_EQ(Worker_base::Out_Sel_Worker(), nullptr);
    GameManager_CAFE::Click_Furniture_Sel_Button();
    frames(1);
    EXPECT_TRUE(w.tap_enabled);
}

// These statics hold plain pointers to objects the scene owns. An entry left behind would point at
// a destroyed object when the next scene reads it.
TEST_F(CafeSim, LeavingTheSceneEmptiesEveryStaticThatHeldItsObjects) {
    open_cafe();
    Worker_base::Set_Sel_Worker_obj(Worker_base::Worker_dat.at(0));
    leave_cafe();
    EXPECT_TRUE(Worker_base::Worker_dat.empty());
    EXPECT_EQ(Worker_base::Out_Sel_Worker(), nullptr);
    EXPECT_TRUE(Furniture_base::Furniture_dat.empty());
    EXPECT_TRUE(Customer_base::Customer_dat.empty());
    EXPECT_FALSE(GameManager_CAFE::cafe_built());
}

// A scene is built before the one it replaces ends: the café built in the background must survive the end of the
// café (or any scene) that was showing, and then run.
TEST_F(CafeSim, ACafeBuiltBeforeTheOldOneEndsKeepsItsGridsAndRuns) {
    open_cafe();
    auto load = engine::World::get().load_scene_async("cafe");
    ASSERT_TRUE(GameManager_CAFE::cafe_built());
    // The ending café clears its statics while the new one is already using them, so it must not
    // take away the newcomer's entries.
    frames(2);  // the old café ends, the new one wakes and starts
    ASSERT_TRUE(load->done());
    EXPECT_TRUE(GameManager_CAFE::cafe_built());
    // One slot for each cell of the 7 × 5 grid: more would mean old slots stayed, fewer that the
    // old café's end removed new ones.
    EXPECT_EQ(Furniture_base::Furniture_dat.size(), 35u);
    ASSERT_EQ(Worker_base::Worker_dat.size(), 1u);
    EXPECT_EQ(Customer_base::Customer_dat.size(), 25u);
    // Full lists show only that the café was built. A customer turning active shows that it is
    // also stepping.
    EXPECT_TRUE(run_until(
        [] {
            for (const Customer_scr* c : Customer_base::Customer_dat)
                if (c->object().active_self()) return true;
            return false;
        },
        60));
}
