/*
 * Checks the dish catalogue: the curve that scales values by level, the values generated for each
 * dish, level gains from experience, and lookup by name or number. The fixture fills the catalogue
 * before each of its tests. The player's own level and experience are reached only through hooks,
 * which FakeDishes points at its map while it lives. A level of -1 asks for the current level
 * through those hooks, so what it returns depends on whether a record is installed.
 */
#include "catalog/items/dish_catalog.h"

#include <gtest/gtest.h>

#include <map>

#include "base/numbers.h"
#include "catalog/items/dish_record_hooks.h"
#include "log_capture.h"

using namespace DISH_DATA;

namespace {

// A stand-in for the player's dish states, clamped as the record clamps them.
struct FakeDishes {
    std::map<DISH_KND, DISH_DAT_T> dat;

    // The hooks capture this object's address, so it must stay where it was built for as long as
    // they are installed. Reading a dish that was never set creates a default entry.
    FakeDishes() {
        auto& hooks = player_dish_hooks();
        hooks.get_DISH_LV = [this](DISH_KND k) { return dat[k].LV; };
        // The highest level is the number of recipes held plus 9, capped at 99: one recipe allows
        // level 10.
        hooks.get_DISH_MAX_LV = [this](DISH_KND k) { return base::limit(dat[k].Have_num + 9, 0, 99); };
        hooks.get_DISH_EXP = [this](DISH_KND k) { return dat[k].EXP; };
        hooks.add_DISH_LV = [this](DISH_KND k, int n) { dat[k].LV = base::limit(dat[k].LV + n, 1, 99); };
        hooks.add_DISH_EXP = [this](DISH_KND k, int n) {
            dat[k].EXP = static_cast<int>(base::add_clamped(dat[k].EXP, n, 0, 999'999'999));
        };
        hooks.set_DISH_EXP = [this](DISH_KND k, int n) { dat[k].EXP = base::limit(n, 0, 999'999'999); };
    }
    // Clearing the hooks here matters because they would otherwise call into a destroyed map, and
    // the test for a missing record needs them empty.
    ~FakeDishes() { player_dish_hooks() = {}; }
};

class DishCatalog : public ::testing::Test {
protected:
    void SetUp() override { Ini_Dish_knd_dat(); }
    static const Dish_knd_dat_t& dish(DISH_KND k) { return *Out_Dish_knd_dat(k); }
};

// The cast drops any fraction, so the expected times are cut down to whole seconds, not rounded.
long long seconds(base::TimeSpan span) {
    return static_cast<long long>(span.total_seconds());
}

}  // namespace

TEST(DishLevelCurve, MultiplierAndExperiencePerLevel) {
    EXPECT_EQ(LV_rate(1), 1.0f);
    EXPECT_EQ(LV_rate(9), 1.25f);
    // The points fit a straight line from 1.25 at level 9 to 2.0 at level 99, or 0.75 / 90 a
    // level, which puts level 10 at about 1.25833.
    EXPECT_FLOAT_EQ(LV_rate(10), 1.2583334f);
    EXPECT_EQ(LV_rate(99), 2.0f);
    const std::vector<std::pair<int, int>> needs = {{0, 0},   {1, 30},  {2, 82},   {3, 151},   {4, 233},
                                                    {5, 324}, {9, 746}, {10, 859}, {20, 2040}, {98, 11400}};
    for (auto [level, need] : needs) EXPECT_EQ(Need_LVup_exp(level), need) << level;
    // From level 18 the need is linear: level 20 gives 120 * 20 - 360 = 2040. The formula does not
    // hold lower down, where level 10 would give 840 but the table has 859.
    for (int level = 18; level <= 99; ++level) EXPECT_EQ(Need_LVup_exp(level), 120 * level - 360) << level;
    EXPECT_EQ(Dish_state_late_per_time(base::TimeSpan::from_dhms(0, 0, 1, 0)), 1.0f);
    EXPECT_EQ(Dish_state_late_per_time(base::TimeSpan::from_dhms(0, 16, 0, 0)), 0.7502604f);
    // The factor falls as cooking gets longer and is not capped at 1, so a dish under one minute
    // gets more than 1.
    EXPECT_GT(Dish_state_late_per_time(base::TimeSpan::from_dhms(0, 0, 0, 30)), 1.0f);
}

TEST_F(DishCatalog, GenerationGivesTheLevelOneValues) {
    struct Expected {
        DISH_KND knd;
        long long cook_s;
        int cook_num, price, worker_exp, cafe_exp;
        long long eat_s;
        int dish_exp;
    };
    // One row per kind of factor: none, all below one, long cooking, the over-one price, the half-minute dish.
    const std::vector<Expected> cases = {
        {DISH_KND::ONIGIRI_00, 60, 3, 10, 1, 1, 30, 25},
        {DISH_KND::KAKIGOORI_00, 180, 7, 11, 2, 1, 37, 74},
        {DISH_KND::TAKOYAKI_00, 1800, 133, 5, 26, 1, 24, 744},
        {DISH_KND::NEWGAME_BREAD_00, 57600, 1793, 9, 648, 1, 135, 18006},
        {DISH_KND::FIRE_TURKEY_00, 2700, 80, 20, 53, 1, 45, 889},
        {DISH_KND::ANNIVERSARY_8TH_00, 30, 1, 9, 1, 1, 26, 11},
    };
    for (const auto& e : cases) {
        const auto& d = dish(e.knd);
        // Names the dish in a failure message, since the checks below are shared by every row.
        SCOPED_TRACE(base::enum_name(e.knd));
        EXPECT_EQ(seconds(d.get_COOK_TIME(1)), e.cook_s);
        EXPECT_EQ(d.get_COOK_NUM(1), e.cook_num);
        EXPECT_EQ(d.get_PRICE(1), e.price);
        EXPECT_EQ(d.get_WORKER_EXP(1), e.worker_exp);
        EXPECT_EQ(d.get_CAFE_EXP(1), e.cafe_exp);
        EXPECT_EQ(seconds(d.get_EAT_TIME(1)), e.eat_s);
        EXPECT_EQ(d.dish_exp, e.dish_exp);
        EXPECT_TRUE(d.preview_flag);
    }
    EXPECT_EQ(dish(DISH_KND::TAKOYAKI_00).correct_XY.at(CAFE_DATA::DIRECTION::BACK), glm::vec2(-0.07f, 0.45f));
    EXPECT_EQ(dish(DISH_KND::ONIGIRI_00).name, "ロシアンおにぎり");
}

TEST_F(DishCatalog, PlateAndNoneAreNotServedAndKeepAtLeastOne) {
    const auto& plate = dish(DISH_KND::PLATE);
    EXPECT_FALSE(plate.preview_flag);
    EXPECT_EQ(seconds(plate.get_COOK_TIME(1)), 0);
    EXPECT_EQ(seconds(plate.get_EAT_TIME(1)), 0);
    // Each of the five values is expected to be at least 1, so a sum of 5 means that each is
    // exactly 1.
    EXPECT_EQ(
        plate.get_COOK_NUM(1) + plate.get_PRICE(1) + plate.get_WORKER_EXP(1) + plate.get_CAFE_EXP(1) + plate.dish_exp,
        5);
    EXPECT_EQ(plate.file_name, "Plate_00");
    const auto& none = dish(DISH_KND::None);
    EXPECT_FALSE(none.preview_flag);
    EXPECT_EQ(seconds(none.get_COOK_TIME(1)), 60);
    EXPECT_EQ(none.get_COOK_NUM(1), 10);
    EXPECT_EQ(none.dish_exp, 1);
    EXPECT_EQ(none.comment, "コメント");
}

TEST_F(DishCatalog, LevelScaledValuesAndTheCurrentLevel) {
    const auto& onigiri = dish(DISH_KND::ONIGIRI_00);
    // Level 9 has the multiplier 1.25. Times are divided by it, 60 / 1.25 = 48 and 30 / 1.25 = 24,
    // while the price is multiplied and cut, 10 * 1.25 = 12.5 to 12.
    EXPECT_EQ(seconds(onigiri.get_COOK_TIME(9)), 48);
    EXPECT_EQ(seconds(onigiri.get_EAT_TIME(9)), 24);
    EXPECT_EQ(onigiri.get_PRICE(9), 12);
    EXPECT_EQ(seconds(onigiri.get_COOK_TIME(2)), 58);
    // The number cooked stays at its level 1 value of 3; the level does not scale it.
    EXPECT_EQ(onigiri.get_COOK_NUM(50), 3);
    const auto& bread = dish(DISH_KND::NEWGAME_BREAD_00);
    // Level 99 doubles the price from 9 to 18 and halves the 57600 seconds to 28800, which is 8
    // hours.
    EXPECT_EQ(bread.get_PRICE(99), 18);
    EXPECT_EQ(seconds(bread.get_COOK_TIME(99)), 8 * 3600);

    FakeDishes record;
    record.dat[DISH_KND::ONIGIRI_00].LV = 9;
    EXPECT_EQ(onigiri.get_PRICE(-1), 12);
    EXPECT_EQ(seconds(onigiri.get_COOK_TIME(-1)), 48);
}

TEST_F(DishCatalog, CurrentLevelWithoutARecordReadsLevelOne) {
    LogCapture log;
    // No FakeDishes exists here, so there is no level to read. The price is the level 1 price of
    // 10, and the fallback leaves a log line.
    EXPECT_EQ(dish(DISH_KND::ONIGIRI_00).get_PRICE(-1), 10);
    EXPECT_FALSE(log.lines.empty());
}

TEST_F(DishCatalog, GainingExperienceLevelsUpWithinTheMaximum) {
    FakeDishes record;
    auto& a = record.dat[DISH_KND::ONIGIRI_00];
    a.Have_num = 1;
    // The level is not set, so it starts at the default of 1. The gain of 112 is exactly 30 + 82,
    // which pays for two levels and leaves nothing.
    EXPECT_TRUE(Get_EXP(DISH_KND::ONIGIRI_00, 112));
    EXPECT_EQ(a.LV, 3);
    EXPECT_EQ(a.EXP, 0);

    auto& b = record.dat[DISH_KND::KAGAMI_00];
    b.Have_num = 1;
    // After the 30 for level 1, 81 remain, one short of the 82 needed to leave level 2.
    EXPECT_TRUE(Get_EXP(DISH_KND::KAGAMI_00, 111));
    EXPECT_EQ(b.LV, 2);
    EXPECT_EQ(b.EXP, 81);

    auto& c = record.dat[DISH_KND::HAMBURG_00];  // one recipe: maximum level 10
    c = {.Have_num = 1, .LV = 9, .EXP = 700};
    // 700 + 100 = 800 covers the 746 needed at level 9. The 54 left over are dropped because level
    // 10 is the maximum, and later gains return false and store nothing.
    EXPECT_TRUE(Get_EXP(DISH_KND::HAMBURG_00, 100));
    EXPECT_EQ(c.LV, 10);
    EXPECT_EQ(c.EXP, 0);
    EXPECT_FALSE(Get_EXP(DISH_KND::HAMBURG_00, 5000));
    EXPECT_EQ(c.LV, 10);
    EXPECT_EQ(c.EXP, 0);

    auto& d = record.dat[DISH_KND::TAKOYAKI_00];  // the dish's own experience per run: 744
    d.Have_num = 1;
    EXPECT_TRUE(Get_EXP(DISH_KND::TAKOYAKI_00));
    EXPECT_EQ(d.LV, 5);
    // The four levels cost 496, leaving 248, which is below the 324 needed to leave level 5.
    EXPECT_EQ(d.EXP, 744 - (30 + 82 + 151 + 233));
}

TEST_F(DishCatalog, KindsByNameAndByNumber) {
    EXPECT_EQ(static_cast<int>(DISH_KND_toString("ONIGIRI_00")), 2);
    // Names must match exactly: case counts, blanks are not trimmed, and a failed match gives None
    // instead of an error.
    for (const char* text : {"onigiri_00", "", "Onigiri_00", "ONIGIRI_00 "})
        EXPECT_EQ(DISH_KND_toString(text), DISH_KND::None) << text;
    EXPECT_EQ(Out_Dish_knd_dat(-1), nullptr);
    EXPECT_EQ(Out_Dish_knd_dat(16), nullptr);
    EXPECT_EQ(Out_Dish_knd_dat(0)->knd, DISH_KND::None);
    EXPECT_EQ(DISH_KND_NUM(), 16);
    EXPECT_EQ(DISH_KND_ALL().back(), DISH_KND::FIRE_TURKEY_00);
    const auto first = Out_Dish_knd_dat(DISH_KND::WOOD_RAMEN);
    Ini_Dish_knd_dat();
    // A second fill must keep the same record object, so that a record looked up earlier still
    // matches a later lookup.
    EXPECT_EQ(Out_Dish_knd_dat(DISH_KND::WOOD_RAMEN), first);
}
