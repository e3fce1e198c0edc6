/*
 * Checks the rules that the live record keeps for currencies, items, units, staff, café growth,
 * catering and missions. Each test starts from the new record and fixed clock set by the fixture,
 * then calls the SAVE_DAT_scr functions and reads the result back through them or through live().
 * Fields are written through live() where a state has to be set without going through a setter's
 * clamp or its mission counting. Steps inside a test build on the ones before, so moving or adding
 * a call changes the numbers expected later on.
 */
#include "record/missions.h"
#include "record_fixture.h"

using namespace SAVE_DAT_scr;
using ITEM_DATA::ITEM_KND;

// The fixture has called Create_Records but not INI_Calc, so these are the values a record is
// built with, before any start-up calculation.
TEST_F(RecordTest, NewRecordHoldsTheNewGameValues) {
    auto& r = live();
    EXPECT_EQ(r.cafe_lv, 1);
    EXPECT_EQ(r.cafe_exp, 1);
    EXPECT_EQ(r.stamina_now, 150);
    EXPECT_EQ(r.plate_now, 100);
    EXPECT_EQ(r.Battle_Speed, 10);
    EXPECT_EQ(r.unit_formation_num, 10);
    EXPECT_EQ(r.cafe_name, "翠環カフェ(仮)");
    EXPECT_EQ(r.Screen_Rotaion_flag, std::vector<bool>(4, true));
    // A kind's number is its index in this list, so there must be one slot for each enum value.
    EXPECT_EQ(r.Item_Normal.size(), base::enum_count<ITEM_KND>());
    EXPECT_EQ(r.Item_Spell_Chip.size(), 83u);
    EXPECT_EQ(r.have_Furniture.size(), base::enum_count<ITEM_DATA::FURNITURE_KND>());
    EXPECT_EQ(r.Worker_dat.size(), 18u);
    EXPECT_EQ(r.Dish_dat.size(), 16u);
    EXPECT_EQ(r.stage_dat.size(), 99u);
    EXPECT_EQ(r.Limit_Item_num.size(), 30u);
    EXPECT_EQ(r.Daily_mission_save_dat.size(), 13u);
    EXPECT_EQ(r.Weekly_mission_save_dat.size(), 17u);
    EXPECT_EQ(r.Normal_mission_save_dat.size(), 79u);
    EXPECT_EQ(r.Unit_dat.size(), 61u);
    EXPECT_TRUE(r.Unit_dat.contains(0) && r.Unit_dat.contains(55));
    // The qualified name picks the Unit_dat declared in PLAYER_DAT_T even where the record's own
    // type declares another of the same name, so both containers are checked.
    EXPECT_EQ(r.PLAYER_DAT_T::Unit_dat.size(), 61u);
    for (const auto& c : r.Catering_dat) EXPECT_EQ(std::pair(c->NUM, c->ORDER), std::pair(0, 0));
    // Stops the test here if the list is short, since the lines below index slot 7.
    ASSERT_EQ(r.Unit_Formation_09.size(), 10u);
    EXPECT_EQ(r.Unit_Formation_09[7]->name, "オーバー編成＿07");
    EXPECT_EQ(r.Unit_Formation_09[7]->Unit_knd.size(), 9u);
    EXPECT_EQ(r.Unit_Formation_01[0]->Unit_knd[0], CHAR_DATA_battle::UNIT_KND::RURIRUZA_ZE);
    EXPECT_EQ(r.Furniture_dat.size(), 16u);
    EXPECT_EQ(r.Wall_Y_dat.size(), 14u);
    EXPECT_EQ(r.Wall_Y_dat[0].size(), 8u);
    // A new record's Next_Day is the moment of its creation, here the fixture's 2025-06-11
    // 10:00:00, and not the following midnight.
    EXPECT_EQ(r.Next_Day->text(), "20250611100000");
    EXPECT_EQ(TIME_SAVE_T().get_Datetime(), base::DateTime());
}

// Setters clamp to 0 through 99,999,999, while the battle money mission counts what was gained and
// ignores what was spent.
TEST_F(RecordTest, CurrencySettersClampAndBattleMoneyCountsRises) {
    GEM(-5);
    EXPECT_EQ(GEM(), 0);
    GEM(100000000);
    EXPECT_EQ(GEM(), 99999999);
    // A reference into the record's own mission entry, so it follows each BATTLE_MONEY call and
    // can be zeroed below.
    auto& cnt = live().Normal_mission_save_dat.at(static_cast<int>(NORMAL_MISSION_KND::BATTLE_MONEY_1000))->cnt;
    BATTLE_MONEY(1000);
    BATTLE_MONEY(1500);
    BATTLE_MONEY(800);
    // The rises are 1,000 and then 500; the fall to 800 takes nothing off the count.
    EXPECT_EQ(cnt, 1500);
    // Written straight to the field so that this jump is not counted as a rise.
    live().battle_money = 99999000;
    cnt = 0;
    BATTLE_MONEY(120000000);
    // The rise is measured from the amount asked for, before the cap: 120,000,000 - 99,999,000 =
    // 20,001,000. Measured after the cap it would be only 999.
    EXPECT_EQ(cnt, 20001000);
    EXPECT_EQ(BATTLE_MONEY(), 99999999);
    NOW_STAMINA(1200);
    // The setter's limit is a fixed 999, not the maximum for the café level, so stamina may stand
    // far above MAX_STAMINA.
    EXPECT_EQ(NOW_STAMINA(), 999);
    // The maximum is 150 plus the café level: 151 at level 1, 249 at 99 and 250 at 100.
    EXPECT_EQ(MAX_STAMINA(), 151);
    CAFE_LV(99);
    EXPECT_EQ(MAX_STAMINA(), 249);
    CAFE_LV(100);
    EXPECT_EQ(MAX_STAMINA(), 250);
}

// Money items turn into wallet money, while other items stop at their own limit and the surplus
// goes to the post box as a gift.
TEST_F(RecordTest, ItemsOverflowToThePostBoxAndLargeCountsDoNotWrap) {
    EXPECT_TRUE(Add_ITEM_NORMAL(ITEM_KND::CAFE_MONEY_10000, 3));
    // Three items of 10,000 each are paid into the wallet at once, which is why the item's own
    // count stays 0 on the next line.
    EXPECT_EQ(CAFE_MONEY(), 30000);
    EXPECT_EQ(get_ITEM_NORMAL(ITEM_KND::CAFE_MONEY_10000), 0);
    // The gem item has no separate count: asking for it gives the gem balance.
    EXPECT_EQ(get_ITEM_NORMAL(ITEM_KND::GEM_STONE), GEM());

    const auto limit = ITEM_DATA::Out_Item_knd_dat(ITEM_KND::STAMINU_50)->limit_num;
    Add_ITEM_NORMAL(ITEM_KND::STAMINU_50, limit - 4);
    // Landing exactly on the limit still counts as a full success and posts nothing; only the next
    // add goes over.
    EXPECT_TRUE(Add_ITEM_NORMAL(ITEM_KND::STAMINU_50, 4));
    EXPECT_TRUE(out_POST_BOX_DAT().empty());
    EXPECT_FALSE(Add_ITEM_NORMAL(ITEM_KND::STAMINU_50, 6));
    EXPECT_EQ(get_ITEM_NORMAL(ITEM_KND::STAMINU_50), limit);
    // Guards the access to the first post below.
    ASSERT_EQ(out_POST_BOX_DAT().size(), 1u);
    const auto& post = *out_POST_BOX_DAT()[0];
    EXPECT_EQ(post.name, "所持数限界[" + ITEM_DATA::Out_Item_knd_dat(ITEM_KND::STAMINU_50)->name + "]");
    // The count was already at its limit, so all 6 pieces are posted, none lost.
    EXPECT_EQ(post.gift_list.at(0)->num, 6);
    // The post runs out seven days after the fixed clock's 2025-06-11 10:00:00.
    EXPECT_EQ(post.limit_time->text(), "20250618100000");

    // Taking more than is held returns false and yet empties the count to 0, so a caller cannot
    // read false as "nothing changed".
    EXPECT_FALSE(Add_ITEM_NORMAL(ITEM_KND::STAMINU_50, -5000));
    EXPECT_EQ(get_ITEM_NORMAL(ITEM_KND::STAMINU_50), 0);
    // 3,000,000,000 packs of 1,000 would wrap in 32 bits; in 64 bits they fill the wallet.
    EXPECT_TRUE(Add_ITEM_NORMAL(ITEM_KND::CAFE_MONEY_1000, 2000000000));
    // An add that overfills the wallet is clamped and still returns true, unlike the STAMINU_50
    // add that went over its limit.
    EXPECT_EQ(CAFE_MONEY(), 99999999);
    EXPECT_FALSE(add_ITEM_SPELL_CHIP(Spell_State::SPELL_KND::None, 0, 1));
    // Frame 4 is refused and frame 3 accepted; a count above 99 is clamped and still reported as a
    // success.
    EXPECT_FALSE(add_ITEM_SPELL_CHIP(Spell_State::SPELL_KND::IG, 4, 1));
    EXPECT_TRUE(add_ITEM_SPELL_CHIP(Spell_State::SPELL_KND::IG, 3, 500));
    EXPECT_EQ(get_ITEM_SPELL_CHIP(Spell_State::SPELL_KND::IG)->frame_num[3], 99);
    EXPECT_EQ(get_ITEM_DISC(GAME_define::RANK_KND::None), 0);
}

// Covers the caps on discs, staff and formations, and how each lookup answers a kind or index out
// of range: by a throw, a null, a 0 or false.
TEST_F(RecordTest, UnitsStaffAndFormations) {
    using CHAR_DATA_battle::UNIT_KND;
    Add_Unit(UNIT_KND::TSUBAKURA_QZ, 3);
    EXPECT_TRUE(UNIT_DAT(UNIT_KND::TSUBAKURA_QZ)->get_flag);
    // The first of the three copies unlocks the unit and the other two become 100 discs each. Once
    // it is owned, all three copies do, which gives 200 + 300 = 500 below.
    EXPECT_EQ(UNIT_DAT(UNIT_KND::TSUBAKURA_QZ)->DISC_NUM(), 200);
    Add_Unit(UNIT_KND::TSUBAKURA_QZ, 3);
    EXPECT_EQ(UNIT_DAT(UNIT_KND::TSUBAKURA_QZ)->DISC_NUM(), 500);
    // Adding zero copies must not unlock the unit.
    Add_Unit(UNIT_KND::REI_KUN, 0);
    EXPECT_FALSE(UNIT_DAT(UNIT_KND::REI_KUN)->get_flag);
    Add_DISC(UNIT_KND::TSUBAKURA_QZ, 5000000000LL);
    EXPECT_EQ(UNIT_DAT(UNIT_KND::TSUBAKURA_QZ)->DISC_NUM(), 9999);
    EXPECT_EQ(Have_Unit_num(), 1);
    // An unknown unit throws, whereas an unknown formation further down gives nullptr, so callers
    // need different checks.
    EXPECT_THROW(UNIT_DAT(static_cast<UNIT_KND>(700)), std::out_of_range);

    Add_Worker(CHAR_DATA_cafe::WORKER_KND::TSUBAKURA_QZ, 15);
    EXPECT_EQ(WORKER_DAT(CHAR_DATA_cafe::WORKER_KND::TSUBAKURA_QZ)->HAVE_NUM(), 10);
    EXPECT_EQ(Have_Worker_num(), 1);
    // The team grows from 2 at level 0 to 10 at level 50 and no further; 49 and 50 pin the last
    // step.
    for (auto [lv, n] : {std::pair{0, 2}, {3, 3}, {10, 5}, {49, 9}, {50, 10}, {999, 10}})
        EXPECT_EQ(WORKER_CHEAM_MAX_NUM(lv), n) << lv;

    // Held by reference, because Reset_Worker_Cheam has to be seen changing this same team member.
    auto& w = *WORKER_CHEAM_LIST()[1];
    w.state = Worker_base::WORKER_STATE::SINK_WASHING;
    w.target_XY = {4, 2};
    w.grid_XY = {9, 9};
    EXPECT_TRUE(Reset_Worker_Cheam(1));
    // The sink at the worker's target (4, 2) is set waiting again; the worker's own place (9, 9)
    // only matters for the return to the entrance.
    EXPECT_EQ(get_Layout_Furniture(4, 2)->status, ITEM_DATA::FURNITURE_STATE::SINK_WAIT);
    EXPECT_EQ(w.grid_XY, GameManager_CAFE::Entrance_grid_XY);
    EXPECT_FALSE(Reset_Worker_Cheam(10));
    // The layout has 16 columns, 0 to 15, so column 16 gives null.
    EXPECT_EQ(get_Layout_Furniture(16, 0), nullptr);

    EXPECT_EQ(UNIT_FORMATION(static_cast<GAME_DATA::BATTLE_MAMBER>(5)), nullptr);
    EXPECT_EQ(out_SEL_UNIT_FROMATION(static_cast<GAME_DATA::BATTLE_MAMBER>(5)), 0);
    Unit_Formation_num(3);
    // The number of formations is held between 5 and 30.
    EXPECT_EQ(Unit_Formation_num(), 5);
    Unit_Formation_num(40);
    EXPECT_EQ(Unit_Formation_num(), 30);
}

TEST_F(RecordTest, CafeCurvesAndLevelUp) {
    // Pairs of level and experience needed for the next one. Levels of 0 and below need nothing,
    // and at 771 the result stops at the largest 32-bit value rather than wrapping.
    const std::pair<int, int> cafe[] = {{0, 0},          {-3, 0},          {1, 5},           {2, 15},    {3, 30},
                                        {6, 106},        {10, 284},        {20, 1148},       {50, 8235}, {100, 43988},
                                        {564, 99691104}, {565, 101189296}, {771, 2147483647}};
    for (auto [l, n] : cafe) EXPECT_EQ(Need_LVup_cafe_exp(l), n) << l;
    const std::pair<int, int> pop[] = {{0, 10}, {1, 17},   {2, 27},   {3, 40},   {4, 55},
                                       {5, 71}, {10, 162}, {20, 360}, {50, 960}, {100, 1960}};
    for (auto [l, n] : pop) EXPECT_EQ(Need_POPULAR_LVup_exp(l), n) << l;

    // A new record already holds 1 experience, so 4 more meet the 5 that level 1 needs.
    EXPECT_TRUE(add_CAFE_EXP(4));
    EXPECT_EQ(std::pair(CAFE_LV(), CAFE_EXP()), std::pair(2, 0));
    live().cafe_lv = 1;
    live().cafe_exp = 0;
    // One add can climb several levels: levels 1 to 3 take 5 + 15 + 30 = 50, and the other 50
    // carry level 4 to level 5 with nothing left.
    EXPECT_TRUE(add_CAFE_EXP(100));
    EXPECT_EQ(std::pair(CAFE_LV(), CAFE_EXP()), std::pair(5, 0));
    // Experience stops at 99,999,999, below need(565): the curve alone never passes level 565.
    live().cafe_lv = 565;
    EXPECT_FALSE(add_CAFE_EXP(200000000));
    EXPECT_EQ(std::pair(CAFE_LV(), CAFE_EXP()), std::pair(565, 99999999));
    // At level 999 there is no further level, so the add returns false and experience reads 0.
    live().cafe_lv = 999;
    EXPECT_FALSE(add_CAFE_EXP(5));
    EXPECT_EQ(CAFE_EXP(), 0);

    live().cafe_lv = 3;
    // Put in the field directly, above what level 3 allows, to show that PLATE_NOW limits the
    // value when it is read.
    live().plate_now = 450;
    EXPECT_EQ(PLATE_NOW(), 300);
    live().Item_Normal[static_cast<int>(ITEM_KND::CAFE_EXTEND_X_01)] = 3;
    live().Item_Normal[static_cast<int>(ITEM_KND::CAFE_EXTEND_X_04)] = 1;
    EXPECT_EQ(CAFE_SIZE_X(), 9);
}

// Popularity is kept as one running total; the level and the remainder are worked out from it, and
// the level's cap depends on the dishes in stock and the staff placed.
TEST_F(RecordTest, PopularityCapAndCateringOrder) {
    // Cap 10: one dish ready, no staff placed; surplus points are lost at the cap.
    CATERING_LIST()[2]->NUM = 1;
    EXPECT_EQ(calc_POPULAR_MAX_LV(), 10);
    POPULAR_TORTAL_VAL(100000);
    EXPECT_EQ(calc_POPULAR_LV(), 10);
    int sum = 0;
    for (int i = 0; i < 10; ++i) sum += Need_POPULAR_LVup_exp(i);
    // The total itself is cut to the cost of levels 0 to 9, so raising the cap later does not
    // bring the surplus back.
    EXPECT_EQ(POPULAR_TORTAL_VAL(), sum);
    calc_POPULAR_REM_VAL();
    EXPECT_EQ(POPULAR_REM, 0);
    WORKER_CHEAM_LIST()[0]->knd = CHAR_DATA_cafe::WORKER_KND::RURIRUZA_ZE;  // cap 20
    // Levels 0 to 3 cost 10 + 17 + 27 + 40 = 94, so 100 points give level 4 with 6 over.
    POPULAR_TORTAL_VAL(100);
    EXPECT_EQ(calc_POPULAR_LV(), 4);
    calc_POPULAR_REM_VAL();
    EXPECT_EQ(POPULAR_REM, 6);

    // Clears the dish set earlier, so that only the four entries below take part in the order.
    for (auto& c : CATERING_LIST()) c->NUM = 0, c->ORDER = 0;
    auto set = [](int k, int num, int order) {
        CATERING_LIST()[k]->NUM = num;
        CATERING_LIST()[k]->ORDER = order;
    };
    set(2, 5, 3);
    set(3, 4, 1);
    set(4, 0, 0);
    set(5, 7, 1);
    Sort_CATERING_LIST();
    auto order = [](int k) { return CATERING_LIST()[k]->ORDER; };
    // Sorting closes the gaps and numbers from 0. Entries 3 and 5 tie at 1 and keep their list
    // order, entry 2 follows, and entry 4 has no stock and gets -1.
    EXPECT_EQ(std::vector<int>({order(3), order(5), order(2), order(4)}), std::vector<int>({0, 1, 2, -1}));
    CATERING_LIST()[4]->NUM = 6;
    // Puts entry 4 at the front, and the others each move back one place.
    interrupt_CATERING_DAT(DISH_DATA::DISH_KND::TAKOYAKI_00, 0);
    EXPECT_EQ(std::vector<int>({order(4), order(3), order(5), order(2)}), std::vector<int>({0, 1, 2, 3}));
    // A position past the end of the queue leaves the dish where it was.
    interrupt_CATERING_DAT(DISH_DATA::DISH_KND::TAKOYAKI_00, 17);
    EXPECT_EQ(order(4), 0);
    // The stock of all four entries: 5 + 4 + 6 + 7 = 22.
    EXPECT_EQ(CATERING_NUM(), 22);
    EXPECT_EQ(out_CATERING_ORDER(1)->knd, DISH_DATA::DISH_KND::KAKIGOORI_00);
}

TEST_F(RecordTest, MissionsCountEvaluateAndRestart) {
    // The fixture does not call this, and the mission tables read below depend on it.
    Ini_Mission_dat();
    EXPECT_EQ(Daily_mission_dat.size(), 13u);
    EXPECT_EQ(Weekly_mission_dat.size(), 17u);
    EXPECT_EQ(Normal_mission_dat.size(), 79u);
    EXPECT_EQ(Weekly_mission_dat.at(WEEKLY_MISSION_KND::DAILY_CLEAR_40).text, "デイリークエストを４０個クリアする");
    std::int64_t gems = 0;
    for (const auto& [k, m] : Normal_mission_dat)
        for (const auto& p : m.prize_list) gems += p.Item_knd == ITEM_KND::GEM_STONE ? p.Num : 0;
    EXPECT_EQ(gems, 54900);
    // 2025-06-11 is a Wednesday: daily deadline Thursday midnight, weekly Monday the 16th.
    EXPECT_EQ(DAILY_MISSION_SAVE()[0]->Limit->text(), "20250612000000");
    EXPECT_EQ(WEEKLY_MISSION_SAVE()[0]->Limit->text(), "20250616000000");
    // The clock now stands on the deadline's own day, a Monday; the reset must pick the Monday
    // after, not the same day again.
    set_now(at(2025, 6, 16, 8));
    Reset_Weekly_MISSION();
    EXPECT_EQ(WEEKLY_MISSION_SAVE()[0]->Limit->text(), "20250623000000");

    // These look the entry up afresh at each call, so they see the current entry after a reset as
    // well.
    auto daily = [](DAILY_MISSION_KND k) { return DAILY_MISSION_SAVE()[static_cast<int>(k)]; };
    auto weekly = [](WEEKLY_MISSION_KND k) { return WEEKLY_MISSION_SAVE()[static_cast<int>(k)]; };
    auto normal = [](NORMAL_MISSION_KND k) { return NORMAL_MISSION_SAVE()[static_cast<int>(k)]; };
    add_MISSION_STAGE_CLEAR(STAGE_DAT::STAGE_KND::EX_BATTLE_KUROHEBI, GAME_DATA::DIFF_KND::HARD, 1);
    // A clear at HARD does not count for this mission; the UNREAL clear that follows does.
    EXPECT_EQ(normal(NORMAL_MISSION_KND::REKISEN_KUROHEBI)->cnt, 0);
    add_MISSION_STAGE_CLEAR(STAGE_DAT::STAGE_KND::EX_BATTLE_KUROHEBI, GAME_DATA::DIFF_KND::UNREAL, 1);
    add_MISSION_STAGE_CLEAR(STAGE_DAT::STAGE_KND::BN_QZ_YABUSAME_EX_05, GAME_DATA::DIFF_KND::EXTRA, 1);
    add_MISSION_STAGE_CLEAR(STAGE_DAT::STAGE_KND::BN_QZ_TSUBAKURA_EX_05, GAME_DATA::DIFF_KND::HARD, 3);
    add_MISSION_STAGE_CLEAR(STAGE_DAT::STAGE_KND::SPELL_STRIKE, GAME_DATA::DIFF_KND::EASY, 1);
    add_MISSION_STAGE_CLEAR(STAGE_DAT::STAGE_KND::SPELL_DARK, GAME_DATA::DIFF_KND::EASY, 1);
    EXPECT_EQ(normal(NORMAL_MISSION_KND::REKISEN_KUROHEBI)->cnt, 1);
    EXPECT_EQ(normal(NORMAL_MISSION_KND::QZ_TSUBAKURA_HARD)->cnt, 3);
    EXPECT_EQ(normal(NORMAL_MISSION_KND::QZ_YABUSAME_EASY)->cnt, 0);
    // Two SPELL_ stages were cleared, but only one of them adds to this weekly count.
    EXPECT_EQ(weekly(WEEKLY_MISSION_KND::STAGE_SPELL_5)->cnt, 1);
    // The daily stage count takes every clear at any difficulty, including the one at HARD that
    // the first mission refused: 1 + 1 + 1 + 3 + 1 + 1 = 8.
    EXPECT_EQ(daily(DAILY_MISSION_KND::STAGE_05)->cnt, 8);
    add_MISSION_ENEMY_KILL(2147483647);
    add_MISSION_ENEMY_KILL(10);
    // The count stops at the 32-bit maximum instead of wrapping to a negative number.
    EXPECT_EQ(weekly(WEEKLY_MISSION_KND::ENEMY_50)->cnt, 2147483647);

    // Reaching the number does not complete a mission; the mark is set only when Cheack_MISSION
    // runs.
    EXPECT_FALSE(daily(DAILY_MISSION_KND::STAGE_05)->complete_flag);
    set_DISH_HAVE_NUM(DISH_DATA::DISH_KND::ONIGIRI_00, 1);
    set_DISH_HAVE_NUM(DISH_DATA::DISH_KND::TAKOYAKI_00, 1);
    set_DISH_HAVE_NUM(DISH_DATA::DISH_KND::PLATE, 1);
    UNIT_DAT(CHAR_DATA_battle::UNIT_KND::REI_KUN)->LV(60);  // not owned: does not count
    Cheack_MISSION();
    EXPECT_TRUE(daily(DAILY_MISSION_KND::STAGE_05)->complete_flag);
    EXPECT_TRUE(normal(NORMAL_MISSION_KND::RECIPE_03)->complete_flag);
    EXPECT_EQ(normal(NORMAL_MISSION_KND::UNIT_LV_50_01)->cnt, 0);
    set_DISH_HAVE_NUM(DISH_DATA::DISH_KND::PLATE, 0);
    Cheack_MISSION();
    EXPECT_TRUE(normal(NORMAL_MISSION_KND::RECIPE_03)->complete_flag);  // a mark stays
    // A daily reset clears both the count and the mark, unlike a recount, which leaves the mark
    // alone.
    Reset_Daily_MISSION();
    EXPECT_EQ(daily(DAILY_MISSION_KND::STAGE_05)->cnt, 0);
    EXPECT_FALSE(daily(DAILY_MISSION_KND::STAGE_05)->complete_flag);
}
