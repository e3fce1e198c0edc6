// The café's menus: the serving order of the catering list, the cooking menu's figures and decision, and the
// kitchen view's time left, time-cut cards, collection and destruction.
#include "cafe/ui/menus/catering_window.h"
#include "cafe/ui/menus/cooking_menu.h"
#include "cafe/ui/menus/kitchen_menu.h"
#include "cafe_fixture.h"

using DK = DISH_DATA::DISH_KND;
using FS = ITEM_DATA::FURNITURE_STATE;
using WS = Worker_base::WORKER_STATE;
using I = ITEM_DATA::ITEM_KND;

namespace {
std::vector<DK> serving_order() {
    std::vector<DK> out;
    for (const auto& r : cafe_menus::catering_rows()) out.push_back(r.knd);
    return out;
}
// Leaves exactly the given dishes in stock, four servings each, queued in the order given. The
// kind's number doubles as its index in the catering list.
void stock_dishes(std::initializer_list<DK> kinds) {
    auto& list = SAVE_DAT_scr::CATERING_LIST();
    for (auto& e : list) e->num(0);
    // Sorting while every count is zero takes all dishes out of the queue, so no order from an
    // earlier call carries over.
    SAVE_DAT_scr::Sort_CATERING_LIST();
    for (DK k : kinds) {
        list.at(static_cast<std::size_t>(k))->num(4);
        // The position passed is the number of dish kinds, beyond any place in use, so each dish
        // joins at the end.
        SAVE_DAT_scr::interrupt_CATERING_DAT(k, DISH_DATA::DISH_KND_NUM());
    }
}
}  // namespace

TEST_F(CafeSim, UpAndDownSwapADishWithItsNeighbour) {
    const DK A = DK::ONIGIRI_00, B = DK::TAKOYAKI_00, C = DK::HAMBURG_00;
    stock_dishes({A, B, C});
    ASSERT_EQ(serving_order(), (std::vector<DK>{A, B, C}));
    EXPECT_TRUE(cafe_menus::move_dish_up(C));
    EXPECT_EQ(serving_order(), (std::vector<DK>{A, C, B}));
    // Restocked so that the move down starts from A, B, C and does not depend on the move up.
    stock_dishes({A, B, C});
    EXPECT_TRUE(cafe_menus::move_dish_down(A));
    EXPECT_EQ(serving_order(), (std::vector<DK>{B, A, C}));
    // At the ends nothing changes.
    EXPECT_FALSE(cafe_menus::move_dish_up(B));
    cafe_menus::move_dish_down(C);
    EXPECT_EQ(serving_order(), (std::vector<DK>{B, A, C}));
    // A dish whose last serving went leaves the list and the others close up.
    SAVE_DAT_scr::CATERING_LIST().at(static_cast<std::size_t>(A))->num(0);
    // No sort is called after the count drops, so catering_rows itself must skip the empty dish
    // and renumber: B 0, A 1, C 2 becomes B 0, C 1.
    const auto rows = cafe_menus::catering_rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].knd, C);
    EXPECT_EQ(rows[1].order, 1);
    stock_dishes({});
    EXPECT_TRUE(cafe_menus::catering_rows().empty());
    // With no rows the content still keeps a minimum height.
    EXPECT_FLOAT_EQ(cafe_menus::catering_content_height(0), 320.0f);
}

TEST_F(CafeSim, ATapOnTheCateringTableOpensTheListAndPausesTheCafe) {
    open_cafe();
    int opened = 0;
    // Counting the calls, rather than noting that one happened, lets the second touch show that
    // the list is not opened again.
    GameManager_CAFE::Start_Catering_hook = [&opened] { ++opened; };
    slot(3, 4).Touch_Calc();
    frames(1);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(GameManager_CAFE::Cafe_state(), GameManager_CAFE::CAFE_STATE::CATERING);
    slot(3, 4).Touch_Calc();  // the café is no longer in its main state: nothing opens twice
    frames(1);
    EXPECT_EQ(opened, 1);
    GameManager_CAFE::Start_Catering_hook = nullptr;
}

TEST_F(CafeSim, CookingFiguresFollowTheDishLevelAndTheCleanPlates) {
    using cafe_menus::cook_duration_text;
    EXPECT_EQ(cook_duration_text(base::TimeSpan{}), "");
    EXPECT_EQ(cook_duration_text(base::TimeSpan::from_seconds(90)), "1m30s");
    // Units that are zero are left out, here the minutes, and a zero duration gives an empty text.
    EXPECT_EQ(cook_duration_text(base::TimeSpan::from_dhms(1, 2, 0, 5)), "1d2h5s");
    EXPECT_EQ(cafe_menus::clock_text(68), "00:01:08");
    // 90061 is 86400 + 3600 + 60 + 1, so a day part with a dot appears in front; below one day it
    // is absent.
    EXPECT_EQ(cafe_menus::clock_text(90061), "1.01:01:01");

    const std::string figures = cafe_menus::cook_figures(DK::ONIGIRI_00);
    EXPECT_EQ(figures, "調理時間:1m\r\n調理数:3\r\n単価:10\r\n店員EXP:1\r\nカフェEXP:1\r\n食事時間:30s");
    // A batch makes 3 and needs a clean plate for each. With 2 plates the figure and the dish name
    // turn red; exactly 3 is already enough.
    SAVE_DAT_scr::PLATE_NOW(2);
    EXPECT_NE(cafe_menus::cook_figures(DK::ONIGIRI_00).find("<color=red>調理数:3</color>"), std::string::npos);
    EXPECT_EQ(cafe_menus::dish_cell_name(DK::ONIGIRI_00).rfind("<color=red>", 0), 0u);
    SAVE_DAT_scr::PLATE_NOW(3);
    EXPECT_EQ(cafe_menus::dish_cell_name(DK::ONIGIRI_00).find("<color"), std::string::npos);
    EXPECT_EQ(cafe_menus::owned_recipes(), (std::vector<DK>{DK::ONIGIRI_00}));
}

TEST_F(CafeSim, DecidingCooksOnlyWithEnoughPlatesAndThenRestoresTheCafe) {
    open_cafe();
    Furniture_scr& k = slot(6, 4);
    Worker_scr& w = *Worker_base::Worker_dat.at(0);
    Worker_base::Set_Sel_Worker_obj(&w);
    engine::Object host;
    auto& menu = host.add<Cooking_Menu_scr>();
    k.Touch_Calc();  // a kitchen at rest with a member selected opens the menu
    ASSERT_EQ(GameManager_CAFE::Cafe_state(), GameManager_CAFE::CAFE_STATE::COOKING);
    // These statics are the menu's choice of kitchen and dish, set by hand here in place of the
    // taps that would pick them.
    Cooking_Menu_scr::sel_Kitchin_obj = &k;
    Cooking_Menu_scr::now_sel_dish = DK::ONIGIRI_00;
    SAVE_DAT_scr::PLATE_NOW(2);
    // With 2 plates for a batch of 3 the decision is refused, and the menu stays open so that
    // another dish can be chosen.
    menu.Decidion_Cooking();
    EXPECT_EQ(GameManager_CAFE::Cafe_state(), GameManager_CAFE::CAFE_STATE::COOKING);
    EXPECT_EQ(k.Furniture_state, FS::None);
    SAVE_DAT_scr::PLATE_NOW(90);
    // Lowered first, so that finding it raised afterwards proves the decision asked for a save.
    GameManager_CAFE::SAVE_flag = false;
    menu.Decidion_Cooking();
    EXPECT_EQ(GameManager_CAFE::Cafe_state(), GameManager_CAFE::CAFE_STATE::MAIN);
    EXPECT_FLOAT_EQ(engine::time::scale(), 1.0f);
    EXPECT_EQ(Worker_base::Out_Sel_Worker(), nullptr);
    EXPECT_TRUE(GameManager_CAFE::SAVE_flag);
    EXPECT_EQ(SAVE_DAT_scr::PLATE_NOW(), 87);
    // The kitchen only stands by until its cook arrives, though the 3 plates are already taken.
    EXPECT_EQ(k.Furniture_state, FS::KITCHEN_STANBY);
    EXPECT_EQ(w.Worker_state, WS::KITCHEN_MOVE);
    // The kitchen is gone with the scene: deciding again does nothing.
    menu.on_destroy();
    menu.Decidion_Cooking();
    EXPECT_EQ(SAVE_DAT_scr::PLATE_NOW(), 87);
}

TEST_F(CafeSim, TimeCutCardsShortenOnlyAnUnfinishedCooking) {
    open_cafe();
    Furniture_scr& k = slot(6, 4);
    Worker_base::Set_Sel_Worker_obj(Worker_base::Worker_dat.at(0));
    ASSERT_TRUE(k.Begin_cooking(DK::ONIGIRI_00));
    // Without a cook on its way the kitchen counts at speed 100.
    k.Target_Searver.reset();
    k.bar_max = 3000.0f;
    k.bar_value = 2400.0f;
    // At speed 100 one unit of the bar is one second: 3000 - 2400 = 600. The five-minute card adds
    // 300, which leaves 300.
    EXPECT_EQ(cafe_menus::seconds_left(k), 600);
    SAVE_DAT_scr::Add_ITEM_NORMAL(I::TIME_CUT_5M, 2);
    EXPECT_TRUE(cafe_menus::use_time_cut_card(k, I::TIME_CUT_5M));
    EXPECT_FLOAT_EQ(k.bar_value, 2700.0f);
    EXPECT_EQ(cafe_menus::clock_text(cafe_menus::seconds_left(k)), "00:05:00");
    EXPECT_EQ(SAVE_DAT_scr::get_ITEM_NORMAL(I::TIME_CUT_5M), 1);
    // A card without stock, or on a kitchen that finished meanwhile, is kept.
    EXPECT_FALSE(cafe_menus::use_time_cut_card(k, I::TIME_CUT_1H));
    k.Set_Furniture_state(FS::KITCHEN_FINISH);
    EXPECT_FALSE(cafe_menus::use_time_cut_card(k, I::TIME_CUT_5M));
    EXPECT_EQ(SAVE_DAT_scr::get_ITEM_NORMAL(I::TIME_CUT_5M), 1);
    // The whole-bar card fills a waiting kitchen.
    k.Set_Furniture_state(FS::KITCHEN_STANBY);
    SAVE_DAT_scr::Add_ITEM_NORMAL(I::TIME_CUT_ALL, 1);
    EXPECT_TRUE(cafe_menus::use_time_cut_card(k, I::TIME_CUT_ALL));
    EXPECT_FLOAT_EQ(k.bar_value, k.bar_max);
    // Once the bar is full no further card may be spent on it, even though the state has not yet
    // moved to finished.
    EXPECT_FALSE(cafe_menus::card_usable(k));
}

TEST_F(CafeSim, TheKitchenViewSendsACollectorAndThrowsCookingAway) {
    open_cafe();
    Furniture_scr& k = slot(6, 4);
    Worker_scr& w = *Worker_base::Worker_dat.at(0);
    Worker_base::Set_Sel_Worker_obj(&w);
    ASSERT_TRUE(k.Begin_cooking(DK::ONIGIRI_00));
    engine::Object host;
    auto& view = host.add<Kitchin_menu_scr>();
    Kitchin_menu_scr::SetUp(k);
    bool closed = false;
    Kitchin_menu_scr::close_panel_hook = [&closed] { closed = true; };
    // The cook is busy walking to the kitchen: nobody is free to collect.
    EXPECT_EQ(cafe_menus::nearest_collector(k), nullptr);
    ASSERT_TRUE(run_until([&] { return k.Furniture_state == FS::KITCHEN_FINISH; }, 200));
    ASSERT_TRUE(run_until([&] { return w.Worker_state == WS::None; }, 5));
    EXPECT_EQ(cafe_menus::nearest_collector(k), &w);
    view.Click_Collect_Button();
    EXPECT_EQ(w.Worker_state, WS::KITCHEN_MOVE);
    ASSERT_TRUE(run_until(
        [&] {
            // The view's host stands outside the café's scene, so the test steps the view itself;
            // it has to see the kitchen change to close the panel.
            view.update();
            return k.Furniture_state == FS::None;
        },
        60));
    view.update();
    EXPECT_TRUE(closed) << "collecting the shown kitchen's dish closes the panel";

    // Read again here because the first batch's plates now hold stocked servings and are not
    // clean.
    const auto plates = SAVE_DAT_scr::PLATE_NOW();
    Worker_base::Set_Sel_Worker_obj(&w);
    ASSERT_TRUE(k.Begin_cooking(DK::ONIGIRI_00));
    ASSERT_EQ(SAVE_DAT_scr::PLATE_NOW(), plates - 3);
    Kitchin_menu_scr::SetUp(k);
    closed = false;
    view.Destory_Cooking();
    // Throwing the cooking away returns its 3 plates and also releases the cook, who would
    // otherwise walk on to a kitchen with nothing to cook.
    EXPECT_EQ(SAVE_DAT_scr::PLATE_NOW(), plates);
    EXPECT_EQ(k.Furniture_state, FS::None);
    EXPECT_NE(w.Worker_state, WS::KITCHEN_MOVE);
    EXPECT_FALSE(k.Target_Searver);
    EXPECT_TRUE(closed);
    // Ending the menu clears the static kitchen, and the hook goes too because it refers to a
    // local of this test.
    Kitchin_menu_scr::End_Kitchin_menu();
    Kitchin_menu_scr::close_panel_hook = nullptr;
    EXPECT_FALSE(Kitchin_menu_scr::Sel_Kitchin);
}
