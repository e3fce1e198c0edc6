/*
 * Checks when a gift fits the player's holdings and what happens to its post when it is taken,
 * refused or expired. The fixture's post() puts posts straight into the recorded box, the tests
 * run the PostBox_scr rules on them, and the results are read from the holdings, the box, the
 * tally and the save count. A post is taken whole or left whole, so one gift that does not fit
 * holds back the others with it.
 */
#include <gtest/gtest.h>

#include "app/catalogue_fill.h"
#include "cafe/home/post_rules.h"
#include "catalog/items/dish_catalog.h"
#include "home_record_fixture.h"
#include "record/game_clock.h"
#include "record/store.h"

namespace {
using DISH_DATA::DISH_KND;
using ITEM_DATA::ITEM_KND;
using SAVE_DAT_scr::GIFT_T_0_2_50;

struct PostRules : HomeRecordTest {
    // Adds the post to the box and returns the same shared pointer, so a test can take that post
    // or recognise it later. A negative days_left makes a post that has already expired.
    static SAVE_DAT_scr::PostPtr post(std::vector<SAVE_DAT_scr::GiftPtr> gifts, int days_left = 7) {
        auto p = std::make_shared<SAVE_DAT_scr::POST_BOX_T_0_2_50>();
        p->name = "テスト";
        p->limit_time = SAVE_DAT_scr::make_time(NOW.add_days(days_left));
        p->gift_list = std::move(gifts);
        SAVE_DAT_scr::out_POST_BOX_DAT().push_back(p);
        return p;
    }
    template <class K>
    static SAVE_DAT_scr::GiftPtr gift(K knd, int n) {
        return std::make_shared<GIFT_T_0_2_50>(knd, n);
    }
};
}  // namespace

TEST_F(PostRules, HoldingLimitsAtTheirEdges) {
    const auto dish = DISH_DATA::DISH_KND_ALL().at(1);
    // With 80 held, 10 more makes 90 and fits, while 11 makes 91 and does not.
    SAVE_DAT_scr::set_DISH_HAVE_NUM(dish, 80);
    SAVE_DAT_scr::Add_ITEM_NORMAL(ITEM_KND::STAMINU_50, 90);  // limit 99
    // Gems have no holding limit. The 4,000,000,000 reached with the gift below exceeds a signed
    // 32-bit integer, so a plain int sum would overflow.
    SAVE_DAT_scr::GEM(2'000'000'000);
    const struct {
        SAVE_DAT_scr::GiftPtr g;
        bool fits;
    } cases[] = {
        {gift(dish, 10), true},
        {gift(dish, 11), false},
        {gift(ITEM_KND::STAMINU_50, 9), true},
        {gift(ITEM_KND::STAMINU_50, 10), false},
        {gift(ITEM_KND::GEM_STONE, 2'000'000'000), true},
        {gift(ITEM_KND::CAFE_MONEY, 2'000'000'000), true},
        {gift(ITEM_KND::BATTLE_MONEY, 2'000'000'000), true},
        {gift(CHAR_DATA_battle::UNIT_KND::RURIRUZA_ZE, 99), true},
        {std::make_shared<GIFT_T_0_2_50>(), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PostBox_scr::Judge_Get_GIFT(*c.g), c.fits) << c.g->knd_name << " " << c.g->num;
}

TEST_F(PostRules, TwoGiftsOfOneDishAreJudgedTogetherAndThePostIsNotTaken) {
    const auto dish = DISH_DATA::DISH_KND_ALL().at(1);
    const auto p = post({gift(dish, 50), gift(ITEM_KND::STAMINU_50, 1), gift(dish, 50)});
    // Gifts are judged in order against a running total: the first 50 dishes fit, but the second
    // 50 would make 100, over the limit of 90.
    EXPECT_EQ(PostBox_scr::judge_gifts(*p), (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(PostBox_scr::Judge_Get_POST(*p));
    const auto r = PostBox_scr::take_all();
    EXPECT_TRUE(r.skipped);
    EXPECT_EQ(r.taken, 0);
    // Not even the first 50 were paid, although they would fit alone.
    EXPECT_EQ(SAVE_DAT_scr::get_DISH_HAVE_NUM(dish), 0);
    EXPECT_EQ(SAVE_DAT_scr::out_POST_BOX_DAT().size(), 1u);
}

TEST_F(PostRules, AUnitKindWithoutARecordIsAGiftOfNothing) {
    // A value with no unit record behind it. Such a gift counts as nothing and must not stop the
    // rest of its post from being paid.
    const auto ghost = static_cast<CHAR_DATA_battle::UNIT_KND>(9999);
    const auto p = post({gift(ITEM_KND::ZBC_B, 2), gift(ghost, 1)});
    EXPECT_EQ(PostBox_scr::kind_of(*p->gift_list.at(1)), PostBox_scr::GIFT_KIND::None);
    EXPECT_TRUE(PostBox_scr::Get_Post(p));
    EXPECT_EQ(SAVE_DAT_scr::get_ITEM_NORMAL(ITEM_KND::ZBC_B), 2);
    EXPECT_TRUE(SAVE_DAT_scr::out_POST_BOX_DAT().empty());
    // Taken once: nothing is left to pay again.
    EXPECT_EQ(PostBox_scr::take_all().taken, 0);
    EXPECT_EQ(SAVE_DAT_scr::get_ITEM_NORMAL(ITEM_KND::ZBC_B), 2);
}

TEST_F(PostRules, TakeAllJudgesEachPostOnWhatTheEarlierOnesLeftAndSumsTheTally) {
    const auto dish = DISH_DATA::DISH_KND_ALL().at(1);
    post({gift(ITEM_KND::STAGE_SKIP_TICKET, 5)});
    post({gift(dish, 60)});
    post({gift(dish, 60)});
    post({gift(ITEM_KND::STAGE_SKIP_TICKET, 3), gift(ITEM_KND::GEM_STONE, 1200)});
    post({gift(ITEM_KND::ZBC_B, 1)}, -1);  // expired
    post({});
    const auto r = PostBox_scr::take_all();
    EXPECT_TRUE(r.skipped);
    // The two ticket posts, the first dish post and the empty one are taken, with one save each.
    // The second dish post would reach 120 and stays, as does the expired one, so two remain in
    // the box.
    EXPECT_EQ(r.taken, 4);
    EXPECT_EQ(saves, 4);
    EXPECT_EQ(SAVE_DAT_scr::out_POST_BOX_DAT().size(), 2u);
    EXPECT_EQ(SAVE_DAT_scr::get_DISH_HAVE_NUM(dish), 60);
    EXPECT_EQ(SAVE_DAT_scr::get_ITEM_NORMAL(ITEM_KND::STAGE_SKIP_TICKET), 8);
    // Items before dishes, each group in the order first met; counts with thousands separators.
    EXPECT_EQ(PostBox_scr::Get_Gift_name(r.tally), "「ステージスキップチケット」×8\n「墨石」×1,200\n「" +
                                                       DISH_DATA::Out_Dish_knd_dat(dish)->name + "」×60\n");
}

TEST_F(PostRules, APostWithoutGiftsIsTakenWithAnEmptyTally) {
    post({});
    const auto r = PostBox_scr::take_all();
    EXPECT_EQ(r.taken, 1);
    EXPECT_TRUE(r.tally.empty());
    // With no gift to refuse, an empty post counts as taken, not skipped.
    EXPECT_FALSE(r.skipped);
    EXPECT_TRUE(SAVE_DAT_scr::out_POST_BOX_DAT().empty());
}

TEST_F(PostRules, ExpiredPostsAreDroppedFromTheRecord) {
    post({gift(ITEM_KND::ZBC_B, 1)}, -1);
    // Zero days left is the edge: a limit equal to the current time still keeps the post.
    const auto kept = post({gift(ITEM_KND::ZBC_B, 1)}, 0);
    EXPECT_EQ(PostBox_scr::drop_expired(), 1);
    ASSERT_EQ(SAVE_DAT_scr::out_POST_BOX_DAT().size(), 1u);
    // Compares pointers, because the two posts differ only in their time limit.
    EXPECT_EQ(SAVE_DAT_scr::out_POST_BOX_DAT().front(), kept);
}
