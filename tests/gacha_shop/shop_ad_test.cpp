/*
 * Checks the shop's purchase rules, the ad points and the reset countdown. Most tests set balances
 * and holdings through SAVE_DAT_scr, put a hand-written ShopRow through the shop's functions, and
 * read the record back. Calling a balance with a value sets it and calling it without one reads
 * it, while the Add functions add to what is there, so the order of the lines within a test
 * matters. The interior test also walks the shipped list, and the last test builds the ad scene to
 * measure its colours.
 */
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "gacha_fixture.h"
#include "gacha_shop/ad_points.h"
#include "gacha_shop/ad_scene.h"
#include "gacha_shop/shop_list.h"
#include "gacha_shop/shop_scene.h"
#include "record/store.h"
#include "text_colours.h"
#include "ui/theme.h"

using Shop_main::COST_KND;
using Shop_main::ShopRow;

TEST_F(GachaTest, PurchaseCountIsBoundByWalletRoomAndPeriod) {
    // This row names no limited item, so only the wallet and the room left for holdings can bind
    // it.
    const ShopRow chair{.Item_category = ITEM_DATA::ITEM_CATEGORY::FURNITURE,
                        .Furniture_knd = ITEM_DATA::FURNITURE_KND::WOOD_CHAIR,
                        .Cost_knd = COST_KND::CAFE_MONEY,
                        .Cost = 300,
                        .LV = 1};
    SAVE_DAT_scr::CAFE_MONEY(1000);
    // 1000 / 300 leaves 3 whole chairs. Stepping is held between 0 and that bound: 0 + 10 gives 3,
    // and 3 - 10 gives 0.
    EXPECT_EQ(Shop_main::Buy_bound(chair), 3);
    EXPECT_EQ(Shop_main::Step_count(chair, 0, 10), 3);
    EXPECT_EQ(Shop_main::Step_count(chair, 3, -10), 0);
    SAVE_DAT_scr::Add_Furniture(ITEM_DATA::FURNITURE_KND::WOOD_CHAIR, 998);
    // The wallet still allows 3, but with 998 held there is room for just one more.
    EXPECT_EQ(Shop_main::Buy_bound(chair), 1);

    const ShopRow zbc{.Item_category = ITEM_DATA::ITEM_CATEGORY::ITEM,
                      .Item_knd = ITEM_DATA::ITEM_KND::ZBC_R,
                      .Cost_knd = COST_KND::BATTLE_MONEY,
                      .Cost = 10,
                      .LV = 1,
                      .Limit_item_knd = ITEM_DATA::LIMIT_ITEM_KND::NORMAL_ZBC_R};
    SAVE_DAT_scr::BATTLE_MONEY(100000);
    // Read before any use is recorded, as the remainder shrinks with each one. Recording cap - 1
    // then leaves exactly one, while the wallet could pay for 10000.
    const auto cap = *Shop_main::Limit_remaining(zbc);
    SAVE_DAT_scr::add_Limit_Item(ITEM_DATA::LIMIT_ITEM_KND::NORMAL_ZBC_R, cap - 1);
    EXPECT_EQ(Shop_main::Buy_bound(zbc), 1);
    EXPECT_TRUE(Shop_main::Buy(zbc, 1));
    EXPECT_EQ(Shop_main::Check_buy(zbc, 1), "売り切れ");
    EXPECT_FALSE(Shop_main::Buy(zbc, 1));
    // A single charge of 10 shows that the refused second purchase took no money.
    EXPECT_EQ(SAVE_DAT_scr::BATTLE_MONEY(), 100000 - 10);
}

TEST_F(GachaTest, BuyingAddsGoodsAndChargesOnlyWhatIsAllowed) {
    SAVE_DAT_scr::CAFE_MONEY(2000);
    const ShopRow chair{.Item_category = ITEM_DATA::ITEM_CATEGORY::FURNITURE,
                        .Furniture_knd = ITEM_DATA::FURNITURE_KND::CHAIR_MONO,
                        .Cost_knd = COST_KND::CAFE_MONEY,
                        .Cost = 500,
                        .LV = 1};
    const auto had = SAVE_DAT_scr::Get_Furniture(ITEM_DATA::FURNITURE_KND::CHAIR_MONO);
    // Five would cost 2500 out of 2000. The purchase is refused whole, not cut down to the four
    // that can be paid, and the count of had + 4 below shows that it added nothing.
    EXPECT_FALSE(Shop_main::Buy(chair, 5));
    EXPECT_TRUE(Shop_main::Buy(chair, 4));
    EXPECT_EQ(SAVE_DAT_scr::Get_Furniture(ITEM_DATA::FURNITURE_KND::CHAIR_MONO), had + 4);
    EXPECT_EQ(SAVE_DAT_scr::CAFE_MONEY(), 0);

    const ShopRow locked{.Item_category = ITEM_DATA::ITEM_CATEGORY::SPECIAL,
                         .Item_knd = ITEM_DATA::ITEM_KND::CAFE_EXTEND_X_05,
                         .Cost_knd = COST_KND::GEM,
                         .Cost = 1,
                         .LV = 99};
    SAVE_DAT_scr::GEM(10);
    // Check_buy returns the reason for a refusal, so a true value here means the purchase is not
    // allowed. Ten gems cover the price of 1; the level of 99 is what stands in the way.
    EXPECT_TRUE(Shop_main::Check_buy(locked, 1));
    EXPECT_FALSE(Shop_main::Buy(locked, 1));
    EXPECT_EQ(SAVE_DAT_scr::GEM(), 10);
    // An empty row names no goods and cannot be bought.
    EXPECT_FALSE(Shop_main::Buy(ShopRow{}, 1));
}

TEST_F(GachaTest, AdPointsPayForVideosAndBuyLimitedUses) {
    SAVE_DAT_scr::AD_POWER(9950);
    // Reaching the cap exactly is no overflow: 9950 + 50 = 10000 passes, 9960 + 50 = 10010 does
    // not. Finishing a video anyway is still counted, and the points stop at 10000.
    EXPECT_FALSE(Ad_main::Would_overflow(50));
    SAVE_DAT_scr::AD_POWER(9960);
    EXPECT_TRUE(Ad_main::Would_overflow(50));
    Ad_main::Finish_video(50);
    EXPECT_EQ(SAVE_DAT_scr::AD_POWER(), 10000);
    EXPECT_EQ(SAVE_DAT_scr::AD_CNT(), 1);
    // Starts at 1 because one video has been counted above, so the loop ends exactly on the daily
    // maximum.
    for (int i = 1; i < Ad_main::AD_VIEW_MAX; ++i) Ad_main::Finish_video(50);
    EXPECT_FALSE(Ad_main::Can_watch());

    // Six uses at 50 points take 300. The seventh is refused with 9700 points left, so it is the
    // number of uses that runs out, and the refusal costs nothing.
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(Ad_main::Use_Ad_Power(Ad_main::AD_USE_KND::STAMINA_HEAL_25));
    EXPECT_FALSE(Ad_main::Use_Ad_Power(Ad_main::AD_USE_KND::STAMINA_HEAL_25));
    EXPECT_EQ(SAVE_DAT_scr::AD_POWER(), 10000 - 300);

    auto& attempts = SAVE_DAT_scr::Get_Stage_challenge();
    // With no entry for the stage, the use has to create one. The reference is to the live record,
    // so the new value can be read through it.
    attempts.erase("Root/DAILY/EXP");
    EXPECT_TRUE(Ad_main::Use_Ad_Power(Ad_main::AD_USE_KND::EXP_CHALENGE));
    EXPECT_EQ(attempts.at("Root/DAILY/EXP"), 1);
    EXPECT_FALSE(Ad_main::Use_Ad_Power(Ad_main::AD_USE_KND::EXP_CHALENGE));
    EXPECT_EQ(Ad_main::Uses_left(Ad_main::AD_USE_KND::EXP_CHALENGE), 0);
    // This kind has not been used in the test, so what it lacks is points.
    SAVE_DAT_scr::AD_POWER(99);
    EXPECT_FALSE(Ad_main::Cheack_Can_Use_Ad(Ad_main::AD_USE_KND::MONEY_CHALENGE));
}

TEST_F(GachaTest, InteriorTabsFilterTheShippedListByKindAndSealsFollowTheirOrder) {
    using ITEM_DATA::ITEM_CATEGORY;
    using Shop_main::INTERIOR_TAB;
    const auto list = Shop_main::Load_Shop_list(Shop_main::SHOP_KND::INTERIOR);
    ASSERT_TRUE(list && !list->bad_row);
    // Every row shows under at least one tab; floors never show under the working-role tabs 1 to 5, and the café
    // extensions are the "その他" tab.
    int extensions = 0;
    for (const auto& r : list->rows) {
        bool any = false;
        for (int t = 0; t < 10; ++t) any |= Shop_main::Shows_under_tab(r, static_cast<INTERIOR_TAB>(t));
        EXPECT_TRUE(any) << base::enum_name(r.Furniture_knd);
        if (r.Floor_knd != ITEM_DATA::FLOOR_KND::None) {
            for (int t = 1; t <= 5; ++t) EXPECT_FALSE(Shop_main::Shows_under_tab(r, static_cast<INTERIOR_TAB>(t)));
        }
        if (Shop_main::Shows_under_tab(r, INTERIOR_TAB::ETC)) {
            EXPECT_EQ(Shop_main::Goods_category(r), ITEM_CATEGORY::SPECIAL);
            ++extensions;
        }
    }
    // A lower bound, so that the shipped list can grow without breaking the test.
    EXPECT_GE(extensions, 15);
    EXPECT_EQ(Shop_main::INTERIOR_TAB_Name(INTERIOR_TAB::SINK), "流し台");
    // Num is the count of tabs, not a tab, and gets an empty name.
    EXPECT_EQ(Shop_main::INTERIOR_TAB_Name(INTERIOR_TAB::Num), "");

    // The holding cap, then the period cap, then the café level: a later seal wins.
    const ShopRow zbc{.Item_category = ITEM_CATEGORY::ITEM,
                      .Item_knd = ITEM_DATA::ITEM_KND::ZBC_R,
                      .Cost_knd = COST_KND::BATTLE_MONEY,
                      .Cost = 10,
                      .LV = 1,
                      .Limit_item_knd = ITEM_DATA::LIMIT_ITEM_KND::NORMAL_ZBC_R};
    EXPECT_EQ(Shop_main::Seal_of(zbc), "");
    SAVE_DAT_scr::add_Limit_Item(ITEM_DATA::LIMIT_ITEM_KND::NORMAL_ZBC_R, *Shop_main::Limit_remaining(zbc));
    EXPECT_EQ(Shop_main::Seal_of(zbc), "売り切れ");
    // The period's stock is still used up for this copy, so both seals apply and the level's is
    // the one shown.
    ShopRow high = zbc;
    high.LV = 99;
    EXPECT_EQ(Shop_main::Seal_of(high), "Lv.99");
    const ShopRow chair{.Item_category = ITEM_CATEGORY::FURNITURE,
                        .Furniture_knd = ITEM_DATA::FURNITURE_KND::WOOD_CHAIR,
                        .Cost = 300,
                        .LV = 1};
    SAVE_DAT_scr::Add_Furniture(ITEM_DATA::FURNITURE_KND::WOOD_CHAIR, 998);
    EXPECT_EQ(Shop_main::Seal_of(chair), "");
    // 998 + 1 = 999 is the holding cap; one below it there is no seal.
    SAVE_DAT_scr::Add_Furniture(ITEM_DATA::FURNITURE_KND::WOOD_CHAIR, 1);
    EXPECT_EQ(Shop_main::Seal_of(chair), "所持数限界");
}

TEST(ShopCountdown, ReadsDaysThenHoursMinutesAndSecondsAndNeverGoesBelowZero) {
    const auto now = *base::DateTime::from_civil(2026, 12, 26, 12, 0, 0);
    // From noon to midnight a day later is 36 hours, read as 1 day and 12 hours. Both times are
    // passed in, so the test needs neither the fixture nor the game's clock. A reset 5 seconds in
    // the past reads as zero.
    EXPECT_EQ(Shop_main::Next_reset_text(now, *base::DateTime::from_civil(2026, 12, 28, 0, 0, 0)), "01.12:00:00");
    EXPECT_EQ(Shop_main::Next_reset_text(now, now.add_seconds(3 * 86400 + 4 * 3600 + 5 * 60 + 6)), "03.04:05:06");
    EXPECT_EQ(Shop_main::Next_reset_text(now, now.add_seconds(-5)), "00.00:00:00");
}

TEST_F(GachaTest, TheAdPointCapInTheVideoWarningReadsOnEveryPanel) {
    const test_support::GameFont font;
    engine::World::get().register_scene("Ad", [](engine::Scene& s) { gacha_shop::build_ad_scene(s); });
    engine::World::get().load_scene("Ad");
    // One frame runs before the warning is looked up and measured.
    engine::World::get().frame(1.0 / 60);
    auto* warning = engine::World::get().active_scene().root().find_descendant("Ad_Warning_Text");
    ASSERT_TRUE(warning && warning->get<engine::Text>());
    auto& text = *warning->get<engine::Text>();
    // The cap keeps its red tag; the window draws it in the palette's red.
    ASSERT_NE(text.text().find("<color=red>"), std::string::npos) << text.text();
    for (const auto panel : {theme::ink, theme::well, theme::panel, theme::panel_light})
        EXPECT_GE(test_support::least_contrast(text, panel), 3.0);
}
