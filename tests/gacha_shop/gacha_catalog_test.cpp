/*
 * Checks the gacha banners, their prize files and the shop lists, both with small hand-written
 * rows and with the shipped data. The reader tests fix which rows are skipped, which stop a file
 * and what is logged. The data tests then walk every banner and shop, and one of them collects
 * what players can obtain into sets and compares these with the enums and the mission goals. Dates
 * are passed in explicitly, so results do not depend on the clock.
 */
#include <gtest/gtest.h>

#include <set>

#include "catalog/units/unit_catalog.h"
#include "gacha_fixture.h"
#include "gacha_shop/shop_list.h"
#include "record/common/csv.h"
#include "record/common/text_resource.h"
#include "record/missions.h"

using namespace Gacha_DATA;

namespace {

// Splits literal text with the CSV parser, so the row readers can be tested without files.
std::vector<std::vector<std::string>> rows(std::string_view text) {
    return My_Library::my_CSV::Parse_CSV(text);
}

// Counts prizes over all rarity bands; a prize listed twice counts twice.
std::size_t prize_count(const GACHA_DAT_T& d) {
    std::size_t n = 0;
    for (const auto& [band, list] : d.GACHA_LIST) n += list.size();
    return n;
}

}  // namespace

TEST_F(GachaTest, BannerTableHoldsEveryKindWithItsPayOptions) {
    EXPECT_EQ(Out_Gacha_dat(GACHA_KND::None), nullptr);
    EXPECT_EQ(Out_Gacha_dat_LIST().size(), 17u);
    for (auto k : base::enum_values<GACHA_KND>()) {
        if (k == GACHA_KND::None) continue;
        ASSERT_NE(Out_Gacha_dat(k), nullptr) << base::enum_name(k);
    }
    // Pay options are checked by position: index 1 is the ten-draw for 1000 gems and index 3 the
    // ticket, so reordering them in the table breaks this test.
    const auto beta = Out_Gacha_dat(GACHA_KND::UNIT_BETA);
    ASSERT_EQ(beta->Pay_dat.size(), 4u);
    EXPECT_EQ(beta->Pay_dat[1]->Cost_knd, ITEM_DATA::ITEM_KND::GEM_STONE);
    EXPECT_EQ(beta->Pay_dat[1]->Cost_num, 1000);
    EXPECT_EQ(beta->Pay_dat[1]->Draw_num, 10);
    EXPECT_EQ(beta->Pay_dat[3]->Cost_knd, ITEM_DATA::ITEM_KND::GACHA_TICKET_UNIT_BETA);
    const auto xmas = Out_Gacha_dat(GACHA_KND::WORKER_XMAS_TICKET);
    ASSERT_EQ(xmas->Pay_dat.size(), 2u);
    EXPECT_EQ(xmas->Pay_dat[0]->button_XY[0], 160.0f);
    EXPECT_EQ(Out_Gacha_dat(GACHA_KND::UNIT_SHOUGATSU_2022)->Pay_dat.size(), 1u);

    // The sale starts with the first second of 24 May. At the end, 23:59:58 on 30 June is the last
    // second at which the banner counts as open.
    const auto melon = Out_Gacha_dat(GACHA_KND::UNIT_MELON);
    EXPECT_TRUE(Is_open(*melon, at(2022, 6, 1)));
    EXPECT_TRUE(Is_open(*melon, at(2022, 5, 24)));
    EXPECT_FALSE(Is_open(*melon, at(2022, 5, 23, 23, 59, 59)));
    EXPECT_TRUE(Is_open(*melon, at(2022, 6, 30, 23, 59, 58)));
    // At its end a banner no longer joins the rail, but one already shown seals only after that second.
    EXPECT_FALSE(Is_open(*melon, at(2022, 6, 30, 23, 59, 59)));
    // During this one second the banner is neither open nor ended, so Has_ended() is not simply
    // the opposite of Is_open().
    EXPECT_FALSE(Has_ended(*melon, at(2022, 6, 30, 23, 59, 59)));
    EXPECT_TRUE(Has_ended(*melon, at(2022, 7, 1)));
    // Years later the seasonal banners are closed, while the beta banner is still open.
    EXPECT_FALSE(Is_open(*melon, at(2026, 12, 26)));
    EXPECT_TRUE(Is_open(*beta, at(2026, 12, 26)));
    EXPECT_FALSE(Is_open(*Out_Gacha_dat(GACHA_KND::UNIT_XMAS), at(2026, 12, 26)));

    EXPECT_EQ(Get_GACHA_RARE_KND("6_PickUp"), GACHA_RARE_KND::PICK_UP);
    // Band words are case-sensitive, and an unmatched one gives BIG_ERROR instead of failing.
    EXPECT_EQ(Get_GACHA_RARE_KND("6_pickup"), GACHA_RARE_KND::BIG_ERROR);
    EXPECT_EQ(GACHA_RARE_KND_name(GACHA_RARE_KND::Num), "");
    // The leading space is not trimmed, so the name matches nothing and gives None.
    EXPECT_EQ(GACHA_KND_toString(" UNIT_MELON"), GACHA_KND::None);
    EXPECT_EQ(Banner_picture_addresses().front(), "Img/Gacha/MemoryDevice_UNIT_BETA.png");
}

TEST_F(GachaTest, PrizeReaderSkipsBadRowsAndStopsAtAnUnknownKindWord) {
    // prizes is the number of prizes left in the entry after reading, and logged the number of log
    // lines the read must produce.
    struct Case {
        const char* text;
        bool result;
        std::size_t prizes;
        std::size_t logged;
    };
    // In the second case the valid AOJI_QZ row after the bad word is not read. In the third, six
    // rows are skipped with a line each and the last is kept. The final three fail at the rate
    // row: three rates instead of seven, a rate that is no number, and no row at all, which fails
    // without a log line.
    const Case cases[] = {
        // blank and comment lines before the rate row; a number and padded names parse
        {"\n// c\nR,0,0,50,0,0,0,50\nunit,2_Common, 3 ,2\nunit,6_PickUp,4,1\n", true, 2, 0},
        // an unknown kind word stops the file (logged at information level, not counted here)
        {"R,0,0,100,0,0,0,0\nUnit,2_Common,KUROHEBI_QZ,1\nunit,2_Common,AOJI_QZ,1\n", false, 0, 0},
        // None, 0, Test, an unknown name, a short row and a weight that is no number: each skipped with a line
        {"R,0,0,100,0,0,0,0\nunit,2_Common,None,1\nunit,2_Common,0,1\nunit,2_Common,Test,1\n"
         "item,2_Common,NOPE,1\nitem,2_Common\nitem,2_Common,ZBC_B,x\nitem,2_Common,ZBC_B,1\n",
         true, 1, 6},
        {"R,0,0,100\nunit,2_Common,AOJI_QZ,1\n", false, 0, 1},
        {"R,0,0,abc,0,0,0,0\nunit,2_Common,AOJI_QZ,1\n", false, 0, 1},
        {"", false, 0, 0},
    };
    for (const auto& c : cases) {
        // Log lines and the entry start empty for each case, so the counts belong to that case
        // alone.
        lines.clear();
        GACHA_DAT_T d;
        EXPECT_EQ(Read_Gacha_rows(d, rows(c.text)), c.result) << c.text;
        EXPECT_EQ(prize_count(d), c.prizes) << c.text;
        EXPECT_EQ(lines.size(), c.logged) << c.text;
    }
    GACHA_DAT_T d;
    // An unknown band does not drop the prize: both rows land under BIG_ERROR. They name the same
    // unit and still stay two entries, each with its own weight, and 2.5 shows that weights may be
    // fractions.
    ASSERT_TRUE(Read_Gacha_rows(d, rows("R,1,2,3,4,5,6,79\nunit,9_Typo,AOJI_QZ,2.5\nunit,9_Typo,AOJI_QZ,1\n")));
    ASSERT_EQ(d.GACHA_LIST.at(GACHA_RARE_KND::BIG_ERROR).size(), 2u);
    EXPECT_EQ(d.GACHA_LIST.at(GACHA_RARE_KND::BIG_ERROR)[0].Weight, 2.5f);
    // The seventh number of the rate row belongs to PICK_UP.
    EXPECT_EQ(d.Gacha_rate.at(GACHA_RARE_KND::PICK_UP), 79.0f);
    EXPECT_EQ(d.Gacha_rate.begin()->first, GACHA_RARE_KND::BIG_ERROR);
}

TEST_F(GachaTest, ShippedPrizeFilesAreSoundAndListTheOpenBanners) {
    for (const auto& [k, d] : Out_Gacha_dat_LIST()) {
        if (k == GACHA_KND::None) continue;
        lines.clear();
        // The file is read again into a fresh entry with the log cleared, so a logged line can be
        // traced to this banner's file.
        GACHA_DAT_T fresh;
        fresh.file_name = d->file_name;
        EXPECT_TRUE(Load_Gacha_dat(fresh)) << d->file_name;
        EXPECT_TRUE(lines.empty()) << d->file_name << ": " << (lines.empty() ? "" : lines.front());
        float sum = 0.0f;
        for (const auto& [band, rate] : d->Gacha_rate) {
            sum += rate;
            float weights = 0.0f;
            // Each band with a rate must also have a list, since at() throws on a missing key.
            for (const auto& p : d->GACHA_LIST.at(band)) {
                weights += p.Weight;
                EXPECT_NE(p.Item_knd, ITEM_DATA::ITEM_KND::AD_POWER);
            }
            // A band that can be rolled needs some weight to pick from; a band at rate 0 may be
            // empty.
            if (rate > 0.0f) {
                EXPECT_GT(weights, 0.0f) << d->file_name << " " << base::enum_name(band);
            }
        }
        // Rates are percentages, so together they must make 100.
        EXPECT_FLOAT_EQ(sum, 100.0f) << d->file_name;
        // The preview cycles through characters.
        std::int32_t shown = 0;
        for (auto band : {GACHA_RARE_KND::PICK_UP, GACHA_RARE_KND::SUPER_RARE})
            for (const auto& p : d->GACHA_LIST.at(band))
                if (p.Unit_knd != CHAR_DATA_battle::UNIT_KND::None || p.Worker_knd != CHAR_DATA_cafe::WORKER_KND::None)
                    ++shown;
        // Two characters are enough for a longer preview: a preview_num of 5 asks for 2, a
        // preview_num of 1 for just 1.
        EXPECT_GE(shown, std::min(d->preview_num, 2)) << d->file_name;
    }
    const auto unit_tab = Load_Gacha_list("Gacha_list_unit");
    const auto worker_tab = Load_Gacha_list("Gacha_list_worker");
    // Both lists are dereferenced below, so a failed load has to end the test here.
    ASSERT_TRUE(unit_tab && worker_tab);
    // The set merges both tabs, so a banner listed twice counts once and the 15 are distinct
    // banners.
    std::set<GACHA_KND> listed(unit_tab->begin(), unit_tab->end());
    listed.insert(worker_tab->begin(), worker_tab->end());
    EXPECT_EQ(listed.size(), 15u);  // every banner but the test entry
    EXPECT_FALSE(listed.contains(GACHA_KND::TEST_01));
    for (auto k : *unit_tab) EXPECT_EQ(Out_Gacha_dat(k)->gacha_pattern, GACHA_PATTAERN::UNIT);
    for (auto k : *worker_tab) EXPECT_EQ(Out_Gacha_dat(k)->gacha_pattern, GACHA_PATTAERN::WORKER);
    EXPECT_FALSE(Load_Gacha_list("Gacha_list_missing"));
}

// Every unit, staff member, dish, furniture piece, floor, wall and café extension meant for players can be had
// today: from a banner that is open or whose ticket has a source, or from a shop row.
TEST_F(GachaTest, EverythingMeantForPlayersHasASource) {
    const base::DateTime today = at(2026, 12, 26);
    // Each row or prize adds all its kind fields, including those left at None, so these sets can
    // hold None. The enum loops for furniture, floors and walls skip it.
    std::set<ITEM_DATA::ITEM_KND> sold;
    std::set<ITEM_DATA::FURNITURE_KND> furniture;
    std::set<ITEM_DATA::FLOOR_KND> floors;
    std::set<ITEM_DATA::WALL_KND> walls;
    std::vector<Shop_main::ShopRow> interior;
    for (auto shop : base::enum_values<Shop_main::SHOP_KND>()) {
        const auto list = Shop_main::Load_Shop_list(shop);
        ASSERT_TRUE(list) << base::enum_name(shop);
        EXPECT_FALSE(list->bad_row) << base::enum_name(shop);
        for (const auto& r : list->rows) {
            EXPECT_TRUE(r.sells_something()) << base::enum_name(shop);
            EXPECT_GT(r.Cost, 0);
            EXPECT_NE(r.Item_knd, ITEM_DATA::ITEM_KND::AD_POWER);
            sold.insert(r.Item_knd);
            furniture.insert(r.Furniture_knd);
            floors.insert(r.Floor_knd);
            walls.insert(r.Wall_knd);
            // The interior rows are kept whole, because the later checks need their level, cost
            // and currency and not just the kinds sold.
            if (shop == Shop_main::SHOP_KND::INTERIOR) interior.push_back(r);
        }
    }
    // Tickets a player can come by: gifts of stages and missions, and what the shops sell.
    std::set<ITEM_DATA::ITEM_KND> tickets = sold;
    // A copy of what the shops sell, extended by the four tickets that come as gifts.
    tickets.insert({ITEM_DATA::ITEM_KND::GACHA_TICKET_UNIT_BETA, ITEM_DATA::ITEM_KND::GACHA_TICKET_CAFE_ALPHA,
                    ITEM_DATA::ITEM_KND::GACHA_TICKET_UNIT_XMAS, ITEM_DATA::ITEM_KND::GACHA_TICKET_WORKER_XMAS});
    // The start, a story key and a season stage give these three.
    std::set<CHAR_DATA_battle::UNIT_KND> units{CHAR_DATA_battle::UNIT_KND::RURIRUZA_ZE,
                                               CHAR_DATA_battle::UNIT_KND::TSUBAKURA_QZ,
                                               CHAR_DATA_battle::UNIT_KND::REI_KUN};
    std::set<CHAR_DATA_cafe::WORKER_KND> staff;
    std::set<DISH_DATA::DISH_KND> always_dishes{DISH_DATA::DISH_KND::ONIGIRI_00};
    for (const auto& [k, d] : Out_Gacha_dat_LIST()) {
        if (k == GACHA_KND::None || k == GACHA_KND::TEST_01) continue;
        // At this point always means open today. The pay options are judged with that value first,
        // and only afterwards is it narrowed to banners without an end date, so the two steps
        // cannot be swapped.
        bool reachable = false, always = Is_open(*d, today);
        // Paying with gems counts only while the banner is open; a ticket with a source counts
        // even when the banner's dates have passed.
        for (const auto& p : d->Pay_dat)
            reachable |= (always && p->Cost_knd == ITEM_DATA::ITEM_KND::GEM_STONE) || tickets.contains(p->Cost_knd);
        // An End_Date of min_value marks a banner without an end.
        always &= d->End_Date == base::DateTime::min_value();
        if (!reachable) continue;
        for (const auto& [band, list] : d->GACHA_LIST)
            for (const auto& p : list) {
                units.insert(p.Unit_knd);
                staff.insert(p.Worker_knd);
                furniture.insert(p.Furniture_knd);
                floors.insert(p.Floor_knd);
                walls.insert(p.Wall_knd);
                // Dishes are held to a stricter rule than the other prizes: they count only from
                // banners that stay open, not from seasonal ones or those reached by ticket alone.
                if (always) always_dishes.insert(p.Dish_knd);
            }
    }
    // Units whose cost kind is NORMAL are left out of the check and need no source.
    for (auto u : base::enum_values<CHAR_DATA_battle::UNIT_KND>())
        if (CHAR_DATA_battle::Out_Unit_base_dat(u).cost_knd != CHAR_DATA_battle::UNIT_COST_KND::NORMAL) {
            EXPECT_TRUE(units.contains(u)) << base::enum_name(u);
        }
    // Numbers 9 to 13 are exempt, which leaves twelve staff members to be found. The raw number is
    // printed on failure.
    for (int w = 1; w <= 17; ++w)
        if (w < 9 || w > 13) {
            EXPECT_TRUE(staff.contains(static_cast<CHAR_DATA_cafe::WORKER_KND>(w))) << w;
        }
    for (int d = 2; d <= 15; ++d) EXPECT_TRUE(always_dishes.contains(static_cast<DISH_DATA::DISH_KND>(d))) << d;
    // Entries with TEST in their enum name are not meant for players and need no source.
    auto is_test = [](const std::string& n) { return n.find("TEST") != std::string::npos; };
    for (auto f : base::enum_values<ITEM_DATA::FURNITURE_KND>())
        if (f != ITEM_DATA::FURNITURE_KND::None && !is_test(base::enum_name(f))) {
            EXPECT_TRUE(furniture.contains(f)) << base::enum_name(f);
        }
    for (auto f : base::enum_values<ITEM_DATA::FLOOR_KND>())
        if (f != ITEM_DATA::FLOOR_KND::None && !is_test(base::enum_name(f))) {
            EXPECT_TRUE(floors.contains(f)) << base::enum_name(f);
        }
    for (auto f : base::enum_values<ITEM_DATA::WALL_KND>())
        if (f != ITEM_DATA::WALL_KND::None && !is_test(base::enum_name(f))) {
            EXPECT_TRUE(walls.contains(f)) << base::enum_name(f);
        }
    EXPECT_TRUE(sold.contains(ITEM_DATA::ITEM_KND::WORKER_LVUP));

    // One café extension for each announced level 1, 4, .. 43, sold on the special tab.
    std::vector<std::int32_t> ext_levels;
    for (const auto& r : interior)
        if (base::enum_name(r.Item_knd).starts_with("CAFE_EXTEND_")) {
            EXPECT_EQ(r.Item_category, ITEM_DATA::ITEM_CATEGORY::SPECIAL);
            ext_levels.push_back(r.LV);
        }
    ASSERT_EQ(ext_levels.size(), 15u);
    // Levels are compared in file order, so the rows must be sorted as well as complete: index 0
    // is level 1 and index 14 is 1 + 3 x 14 = 43.
    for (std::size_t i = 0; i < ext_levels.size(); ++i) EXPECT_EQ(ext_levels[i], static_cast<int>(1 + 3 * i));
    // Something to buy at level 1 in the first minutes: a table and a chair.
    int cheap = 0;
    // The whole condition is added as 0 or 1, so this counts furniture rows open at level 1 for at
    // most 500.
    for (const auto& r : interior)
        cheap += r.LV <= 1 && r.Cost <= 500 && r.Furniture_knd != ITEM_DATA::FURNITURE_KND::None;
    EXPECT_GE(cheap, 2);

    // The achievements that the gacha and the shops feed can be reached with what has a source.
    SAVE_DAT_scr::Ini_Mission_dat();
    using N = SAVE_DAT_scr::NORMAL_MISSION_KND;
    // Looks goals up with at(), which throws for a missing mission, so it is called only after
    // Ini_Mission_dat() above.
    const auto goal = [](N k) { return SAVE_DAT_scr::Normal_mission_dat.at(k).goal_cnt; };
    // None would otherwise count as a staff member; units are treated the same way below.
    staff.erase(CHAR_DATA_cafe::WORKER_KND::None);
    staff.insert(CHAR_DATA_cafe::WORKER_KND::RURIRUZA_ZE);  // the starting member
    EXPECT_GE(static_cast<int>(staff.size()), goal(N::WORKER_HAVE_10));
    EXPECT_GE(static_cast<int>(always_dishes.size()), goal(N::RECIPE_05));
    units.erase(CHAR_DATA_battle::UNIT_KND::None);
    EXPECT_GE(static_cast<int>(units.size()), goal(N::UNIT_GET_30));
    // Each row counts as 999 purchases, so a row costing 500 adds 499,500. The sum is 64-bit
    // because many such rows could overflow 32 bits.
    std::int64_t cafe_money_goods = 0;  // what the café-money rows take at their holding caps
    for (const auto& r : interior)
        if (r.Cost_knd == Shop_main::COST_KND::CAFE_MONEY) cafe_money_goods += std::int64_t{r.Cost} * 999;
    EXPECT_GE(cafe_money_goods, goal(N::BUY_PRICE_100000));
}

TEST_F(GachaTest, ShopListsSellInTheirOwnCurrencyAndCarryEveryLimitedKey) {
    using Shop_main::COST_KND;
    using Shop_main::SHOP_KND;
    const std::pair<SHOP_KND, COST_KND> natural[] = {{SHOP_KND::NORMAL, COST_KND::BATTLE_MONEY},
                                                     {SHOP_KND::INTERIOR, COST_KND::CAFE_MONEY},
                                                     {SHOP_KND::GEM, COST_KND::GEM},
                                                     {SHOP_KND::AD, COST_KND::AD_POWER}};
    // Shared by all four shops, so a limited key used twice is caught even when the two rows are
    // in different shops.
    std::set<ITEM_DATA::LIMIT_ITEM_KND> limited;
    for (const auto& [shop, cost] : natural) {
        const auto list = Shop_main::Load_Shop_list(shop);
        ASSERT_TRUE(list);
        for (const auto& r : list->rows) {
            EXPECT_EQ(r.Cost_knd, cost) << base::enum_name(shop);
            if (r.Limit_item_knd == ITEM_DATA::LIMIT_ITEM_KND::None) continue;
            const std::string key = base::enum_name(r.Limit_item_knd);
            // A key carries its shop's name in front, so a limited row in the GEM shop needs a key
            // starting with "GEM_".
            EXPECT_TRUE(key.starts_with(shop == SHOP_KND::NORMAL ? "NORMAL_" : base::enum_name(shop) + "_")) << key;
            EXPECT_TRUE(limited.insert(r.Limit_item_knd).second) << key;
        }
    }
    EXPECT_EQ(limited.size(), 29u);
    // A spelling slip does not pass: category and name both name a member.
    const auto bad = Shop_main::Read_Shop_rows(
        rows("ITEM,ZBC_B,GEM,10,1,None\nITEM,ZBC_B,GEM,ten,1,None\nITEM,ZBC_R,GEM,10,1,None\n"));
    // Only the first row comes through. The second has a word for its price, and bad_row is 1, the
    // position of that row counted from zero.
    EXPECT_EQ(bad.rows.size(), 1u);
    EXPECT_EQ(bad.bad_row, 1u);
    // These rows are read without an error but sell nothing, even though the first has an
    // unreadable price; its level is still taken. This is why the shipped lists are checked with
    // sells_something() as well as bad_row.
    const auto nothing = Shop_main::Read_Shop_rows(rows("SPELL_CHIP,X,GEM,x,3\nNum,ZBC_B,GEM,10,1,None\n"));
    ASSERT_EQ(nothing.rows.size(), 2u);
    EXPECT_FALSE(nothing.rows[0].sells_something());
    EXPECT_EQ(nothing.rows[0].LV, 3);
    EXPECT_FALSE(nothing.rows[1].sells_something());
}
