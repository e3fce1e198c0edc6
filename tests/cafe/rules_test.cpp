// Team bonuses, line length, spawn interval and the dirty-plate count.
#include "cafe_fixture.h"

using K = CHAR_DATA_cafe::WORKER_KND;

namespace {
void team(std::initializer_list<K> kinds) {
    auto& list = SAVE_DAT_scr::WORKER_CHEAM_LIST();
    for (auto& e : list) e->knd = K::None;
    std::size_t i = 0;
    for (K k : kinds) list.at(i++)->knd = k;
}
}  // namespace

TEST_F(CafeSim, TeamFactorsCombineAsTheTableSays) {
    struct Case {
        std::initializer_list<K> kinds;
        float up, down, eat, walk, cook, wash, price;
    };
    const Case cases[] = {
        {{}, 1, 1, 1, 1, 1, 1, 1},
        {{K::RURIRUZA_ZE, K::YABUSAME_COOKING}, 1.5f * 1.2f, 1, 1, 1, 1, 1, 1},
        {{K::YABUSAME_COOKING}, 1.2f, 1, 1, 1, 1, 1, 1},
        {{K::TSUBAKURA_QZ, K::TSUBAKURA_WAITER, K::YUUREI_XMAS}, 1, 0.561f * 0.5f, 1, 1, 1, 1, 1},
        {{K::TSUBAKURA_WAITER}, 1, 0.85f, 1, 1, 1, 1, 1},
        {{K::CLAUSE_QZ, K::CLAUSE_XMAS, K::KUROHEBI_QZ, K::HOOAKA_QZ, K::AOJI_QZ, K::KUROJI_QZ},
         1,
         1,
         0.75f * 0.9f,
         1.1f,
         0.9f,
         1.1f,
         1.25f},
    };
    for (const auto& c : cases) {
        team(c.kinds);
        EXPECT_EQ(GameManager_CAFE::Popular_UP_rate(), c.up);
        EXPECT_EQ(GameManager_CAFE::Popular_DOWN_rate(), c.down);
        EXPECT_EQ(GameManager_CAFE::Eat_Time_Late(), c.eat);
        EXPECT_EQ(GameManager_CAFE::Walk_Speed_Late(), c.walk);
        EXPECT_EQ(GameManager_CAFE::Cook_Time_Late(), c.cook);
        EXPECT_EQ(GameManager_CAFE::Wash_Speed_Late(), c.wash);
        EXPECT_EQ(GameManager_CAFE::Dish_price_Late(), c.price);
    }
}

TEST_F(CafeSim, LineLengthAndSpawnIntervalFollowPopularity) {
    const std::pair<int, int> lines[] = {{0, 1}, {16, 1}, {17, 2}, {100, 7}, {149, 9}, {150, 10}, {400, 10}};
    for (auto [lv, len] : lines) {
        SAVE_DAT_scr::POPULAR_LV = lv;
        EXPECT_EQ(GameManager_CAFE::CUSTOMER_LINE_MAX(), len) << lv;
    }
    const std::pair<int, float> intervals[] = {{0, 13}, {30, 13}, {45, 12}, {150, 5}, {200, 5}};
    for (auto [lv, s] : intervals) {
        SAVE_DAT_scr::POPULAR_LV = lv;
        EXPECT_NEAR(Customer_base::Calc_Customer_Interval(), s, 1e-4f) << lv;
    }
    SAVE_DAT_scr::POPULAR_LV = 31;
    EXPECT_NEAR(Customer_base::Calc_Customer_Interval(), 12.9333f, 1e-3f);
}

TEST_F(CafeSim, DirtyPlatesAreWhatNoOtherPlaceHolds) {
    open_cafe();
    EXPECT_EQ(GameManager_CAFE::Now_wash_num(), 0);  // 90 clean, 10 stocked
    // A batch of 3 in the kitchen takes its plates from the clean ones: still nothing dirty.
    Worker_base::Set_Sel_Worker_obj(Worker_base::Worker_dat.at(0));
    ASSERT_TRUE(slot(6, 4).Begin_cooking(DISH_DATA::DISH_KND::ONIGIRI_00));
    EXPECT_EQ(GameManager_CAFE::Now_wash_num(), 0);
    // A served dish that was eaten leaves a plate on the table, then a dirty one once it is cleared.
    SAVE_DAT_scr::PLATE_NOW(SAVE_DAT_scr::PLATE_NOW() - 4);
    EXPECT_EQ(GameManager_CAFE::Now_wash_num(), 4);
    // More plates accounted for than owned never gives a negative count.
    SAVE_DAT_scr::CATERING_LIST().at(2)->num(500);
    EXPECT_EQ(GameManager_CAFE::Now_wash_num(), 0);
    EXPECT_LT(GameManager_CAFE::unaccounted_plates(), 0);
}
