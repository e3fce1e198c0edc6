/*
 * Follows gacha draws from the random pick to the player's record. The long statistical run is
 * checked against chances worked out from the same banner data the draw uses, while the smaller
 * tests feed in hand-written banners whose outcome is certain, or hand a prize straight to the
 * granting step. Start_Gacha is told a kind and not a banner, so the ten-draw test swaps entries
 * of the shared catalogue table and puts the first one back at its end. The record is global too,
 * which is why balances are set, or read beforehand, ahead of each call that changes them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "base/random.h"
#include "gacha_fixture.h"
#include "gacha_shop/gacha_draw.h"
#include "gacha_shop/gacha_scene.h"
#include "record/store.h"

using namespace Gacha_DATA;
using Gacha_main::GACHA_WIN_DAT_T;
using ITEM_DATA::ITEM_KND;

namespace {

// The band and all seven kinds go into the key, so the same item listed in two bands counts as two
// prizes. The slashes keep neighbouring numbers apart: 1 and 12 cannot read like 11 and 2.
// Expected and drawn prizes meet only through this key.
std::string prize_key(const GACHA_WIN_DAT_T& w) {
    return base::enum_name(w.rare_knd) + "/" + std::to_string(base::enum_int(w.unit_knd)) + "/" +
           std::to_string(base::enum_int(w.worker_knd)) + "/" + std::to_string(base::enum_int(w.item_knd)) + "/" +
           std::to_string(base::enum_int(w.dish_knd)) + "/" + std::to_string(base::enum_int(w.furniture_knd)) + "/" +
           std::to_string(base::enum_int(w.floor_knd)) + "/" + std::to_string(base::enum_int(w.wall_knd));
}

}  // namespace

// A million seeded draws from each banner that can be drawn today: every prize comes as often as
// (band rate / rate sum of bands with prizes) × (weight / band weight), within five standard deviations.
TEST_F(GachaTest, AMillionDrawsMatchTheRateList) {
    // The fixed seed makes the run repeatable, so a result near the limit cannot pass once and
    // fail the next time.
    base::rng::seed(20261226);
    for (auto k : {GACHA_KND::UNIT_BETA, GACHA_KND::WORKER_ALPHA}) {
        const auto d = Out_Gacha_dat(k);
        std::map<std::string, double> expected;
        float rate_sum = 0.0f;
        // An empty band's rate stays out of the sum, which spreads its share over the other bands.
        // With 90 on an empty band and 10 on a filled one the sum is 10, and the filled band's
        // chance is 10/10.
        for (const auto& [band, rate] : d->Gacha_rate)
            if (!d->GACHA_LIST.at(band).empty()) rate_sum += rate;
        for (const auto& [band, list] : d->GACHA_LIST) {
            float w_sum = 0.0f;
            for (const auto& p : list) w_sum += p.Weight;
            for (const auto& p : list) {
                GACHA_WIN_DAT_T w{.rare_knd = band};
                w.unit_knd = p.Unit_knd, w.worker_knd = p.Worker_knd, w.item_knd = p.Item_knd;
                w.dish_knd = p.Dish_knd, w.furniture_knd = p.Furniture_knd, w.floor_knd = p.Floor_knd;
                w.wall_knd = p.Wall_knd;
                // Added, not assigned: a prize listed twice in a band has one key and both shares.
                // A band at 10 of 100 with a prize of weight 1 of 4 gives 0.1 × 0.25 = 0.025.
                expected[prize_key(w)] += double(d->Gacha_rate.at(band)) / rate_sum * p.Weight / w_sum;
            }
        }
        constexpr int N = 1'000'000;
        std::map<std::string, int> seen;
        for (int i = 0; i < N; ++i) ++seen[prize_key(*Gacha_main::Run_Gacha(*d))];
        for (const auto& [key, p] : expected) {
            // Spread of a binomial count. For p = 0.01 the mean is 10,000 and sd about 99.5, so
            // the count may be off by about 498. The extra 1 leaves some room when p is 1 and sd
            // falls to 0.
            const double sd = std::sqrt(N * p * (1 - p));
            // A prize that never came up reads as 0 here and is compared like the rest.
            EXPECT_NEAR(seen[key], N * p, 5 * sd + 1) << d->file_name << " " << key;
        }
        // The other direction: nothing may come out that the list does not hold.
        for (const auto& [key, n] : seen) EXPECT_TRUE(expected.contains(key)) << key;
    }
}

TEST_F(GachaTest, WeightedPickEdges) {
    // A band without prizes is never drawn; one with weight-0 prizes gives its first (r = 0 only).
    const auto d = banner("R,90,0,10,0,0,0,0\nitem,2_Common,ZBC_B,0\nitem,2_Common,ZBC_R,0\n");
    // A draw that still counted the empty band's 90 would reach Common about one time in ten, so
    // fifty Commons in a row rule that out.
    for (int i = 0; i < 50; ++i) {
        const auto w = Gacha_main::Run_Gacha(d);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->rare_knd, GACHA_RARE_KND::COMMON);
        EXPECT_EQ(w->item_knd, ITEM_KND::ZBC_B);
    }
    GACHA_DAT_T empty;
    EXPECT_FALSE(Gacha_main::Run_Gacha(empty));
}

TEST_F(GachaTest, TenDrawGrantsConvertsDuplicatesAndChargesAfterThePrizes) {
    auto one_unit = std::make_shared<GACHA_DAT_T>(banner("R,0,0,100,0,0,0,0\nunit,2_Common,AOJI_QZ,1\n"));
    auto& table = const_cast<base::ordered_map<GACHA_KND, std::shared_ptr<GACHA_DAT_T>>&>(Out_Gacha_dat_LIST());
    // Keeps the real banner alive while others stand in its place, for its prices and for putting
    // it back.
    const auto kept = table.at(GACHA_KND::UNIT_BETA);
    table.at(GACHA_KND::UNIT_BETA) = one_unit;
    one_unit->Pay_dat = kept->Pay_dat;

    SAVE_DAT_scr::GEM(1000);
    const auto before = SAVE_DAT_scr::UNIT_DAT(CHAR_DATA_battle::UNIT_KND::AOJI_QZ)->DISC_NUM();
    ASSERT_TRUE(Gacha_main::Start_Gacha(GACHA_KND::UNIT_BETA, one_unit->Pay_dat.at(1)));
    ASSERT_EQ(Gacha_main::Gacha_win_list.size(), 10u);
    EXPECT_FALSE(Gacha_main::Gacha_win_list[0]->change_flag);
    for (std::size_t i = 1; i < 10; ++i) EXPECT_TRUE(Gacha_main::Gacha_win_list[i]->change_flag);
    EXPECT_TRUE(SAVE_DAT_scr::UNIT_DAT(CHAR_DATA_battle::UNIT_KND::AOJI_QZ)->get_flag);
    // Nine converted copies at 100 discs each; the first copy grants the unit and adds none.
    EXPECT_EQ(SAVE_DAT_scr::UNIT_DAT(CHAR_DATA_battle::UNIT_KND::AOJI_QZ)->DISC_NUM(), before + 900);
    EXPECT_EQ(SAVE_DAT_scr::GEM(), 0);
    EXPECT_EQ(Gacha_main::sel_Gacha_knd, GACHA_KND::UNIT_BETA);

    // A ticket drawn as a prize counts before the cost is taken.
    auto tickets = std::make_shared<GACHA_DAT_T>(banner("R,0,0,100,0,0,0,0\nitem,2_Common,GACHA_TICKET_UNIT_BETA,1\n"));
    tickets->Pay_dat = kept->Pay_dat;
    table.at(GACHA_KND::UNIT_BETA) = tickets;
    SAVE_DAT_scr::Add_ITEM_NORMAL(ITEM_KND::GACHA_TICKET_UNIT_BETA, 1);
    ASSERT_TRUE(Gacha_main::Start_Gacha(GACHA_KND::UNIT_BETA, tickets->Pay_dat.at(2)));
    // The count ends where it began: what the draw granted and what it cost cancel out.
    EXPECT_EQ(SAVE_DAT_scr::get_ITEM_NORMAL(ITEM_KND::GACHA_TICKET_UNIT_BETA), 1);

    // A banner without prizes refuses: nothing charged or granted.
    table.at(GACHA_KND::UNIT_BETA) = std::make_shared<GACHA_DAT_T>();
    // With prices in place, only the missing prizes can be the reason for the refusal.
    table.at(GACHA_KND::UNIT_BETA)->Pay_dat = kept->Pay_dat;
    SAVE_DAT_scr::GEM(100);
    EXPECT_FALSE(Gacha_main::Start_Gacha(GACHA_KND::UNIT_BETA, kept->Pay_dat.at(0)));
    EXPECT_EQ(SAVE_DAT_scr::GEM(), 100);
    EXPECT_FALSE(Gacha_main::Start_Gacha(GACHA_KND::None, kept->Pay_dat.at(0)));
    EXPECT_FALSE(Gacha_main::Start_Gacha(GACHA_KND::UNIT_BETA, nullptr));
    table.at(GACHA_KND::UNIT_BETA) = kept;
}

TEST_F(GachaTest, GrantByKind) {
    using W = GACHA_WIN_DAT_T;
    // Every item a shipped banner gives (money packs included) enters a new player's record, not the post box.
    for (const auto& [k, d] : Out_Gacha_dat_LIST())
        for (const auto& [band, list] : d->GACHA_LIST)
            for (const auto& p : list) {
                // None marks a prize of another kind, such as a unit; gems are tested against
                // their own cap below.
                if (p.Item_knd == ITEM_KND::None || p.Item_knd == ITEM_KND::GEM_STONE) continue;
                const auto before = SAVE_DAT_scr::out_POST_BOX_DAT().size();
                W w{.item_knd = p.Item_knd};
                Gacha_main::Grant_prize(w);
                EXPECT_EQ(SAVE_DAT_scr::out_POST_BOX_DAT().size(), before) << base::enum_name(p.Item_knd);
            }

    const auto money = SAVE_DAT_scr::BATTLE_MONEY();
    W staff{.worker_knd = CHAR_DATA_cafe::WORKER_KND::KUROHEBI_QZ};
    // A separate copy, because Grant_prize writes change_flag into the prize it is given.
    W again = staff;
    Gacha_main::Grant_prize(staff);
    Gacha_main::Grant_prize(again);
    EXPECT_FALSE(staff.change_flag);
    EXPECT_TRUE(again.change_flag);
    EXPECT_EQ(SAVE_DAT_scr::WORKER_DAT(CHAR_DATA_cafe::WORKER_KND::KUROHEBI_QZ)->HAVE_NUM(), 1);
    EXPECT_EQ(SAVE_DAT_scr::BATTLE_MONEY(), money + 10000);

    SAVE_DAT_scr::set_DISH_HAVE_NUM(DISH_DATA::DISH_KND::HAMBURG_00, 89);
    W dish{.dish_knd = DISH_DATA::DISH_KND::HAMBURG_00};
    Gacha_main::Grant_prize(dish);
    EXPECT_FALSE(dish.change_flag);
    // The 90th dish still fits. The next grant finds the stock full and converts, leaving its mark
    // on the same prize, whose flag was false until then.
    EXPECT_EQ(SAVE_DAT_scr::get_DISH_HAVE_NUM(DISH_DATA::DISH_KND::HAMBURG_00), 90);
    Gacha_main::Grant_prize(dish);
    EXPECT_TRUE(dish.change_flag);

    // An item at its cap goes to the post box for seven days and sets no flag.
    const auto cap = ITEM_DATA::Out_Item_knd_dat(ITEM_KND::ZBC_R)->limit_num;
    SAVE_DAT_scr::Add_ITEM_NORMAL(ITEM_KND::ZBC_R, cap);
    const auto posts = SAVE_DAT_scr::out_POST_BOX_DAT().size();
    W item{.item_knd = ITEM_KND::ZBC_R};
    Gacha_main::Grant_prize(item);
    EXPECT_FALSE(item.change_flag);
    ASSERT_EQ(SAVE_DAT_scr::out_POST_BOX_DAT().size(), posts + 1);
    EXPECT_EQ(SAVE_DAT_scr::out_POST_BOX_DAT().back()->limit_time->get_Datetime(),
              GAME_DATA::SERVER_TIME().add_days(7));

    // Gems have no cap in the wallet, but a gem prize from the listed cap on waits in the post box too.
    const auto gem_cap = ITEM_DATA::Out_Item_knd_dat(ITEM_KND::GEM_STONE)->limit_num;
    // One below the cap: the first gem brings the wallet to it, the second finds it reached and
    // goes to the post box.
    SAVE_DAT_scr::GEM(gem_cap - 1);
    W gem{.item_knd = ITEM_KND::GEM_STONE};
    Gacha_main::Grant_prize(gem);
    EXPECT_EQ(SAVE_DAT_scr::GEM(), gem_cap);
    Gacha_main::Grant_prize(gem);
    EXPECT_EQ(SAVE_DAT_scr::GEM(), gem_cap);
    // One post from the capped item above and one from the gem.
    ASSERT_EQ(SAVE_DAT_scr::out_POST_BOX_DAT().size(), posts + 2);
    const auto& gift = SAVE_DAT_scr::out_POST_BOX_DAT().back()->gift_list.at(0);
    EXPECT_EQ(gift->item_knd, ITEM_KND::GEM_STONE);
    EXPECT_EQ(gift->num, 1);

    W chair{.furniture_knd = ITEM_DATA::FURNITURE_KND::WOOD_CHAIR};
    SAVE_DAT_scr::Add_Furniture(ITEM_DATA::FURNITURE_KND::WOOD_CHAIR, 999);
    Gacha_main::Grant_prize(chair);
    EXPECT_TRUE(chair.change_flag);
    // A prize with every kind at None converts nothing.
    W none{};
    Gacha_main::Grant_prize(none);
    EXPECT_FALSE(none.change_flag);
}

TEST_F(GachaTest, RailShowsOpenBannersAndTicketBannersOnlyWhileATicketIsHeld) {
    set_now(at(2026, 12, 26, 12));
    EXPECT_TRUE(Gacha_main::Shows_on_rail(*Out_Gacha_dat(GACHA_KND::UNIT_BETA)));
    EXPECT_FALSE(Gacha_main::Shows_on_rail(*Out_Gacha_dat(GACHA_KND::UNIT_MELON)));
    const auto xmas = Out_Gacha_dat(GACHA_KND::UNIT_XMAS_TICKET);
    EXPECT_FALSE(Gacha_main::Shows_on_rail(*xmas));
    SAVE_DAT_scr::Add_ITEM_NORMAL(ITEM_KND::GACHA_TICKET_UNIT_XMAS, 1);
    // The same banner object now shows, so the ticket count is looked up at the call and not
    // stored in the banner.
    EXPECT_TRUE(Gacha_main::Shows_on_rail(*xmas));
    set_now(at(2022, 6, 1));
    EXPECT_TRUE(Gacha_main::Shows_on_rail(*Out_Gacha_dat(GACHA_KND::UNIT_MELON)));
}

TEST_F(GachaTest, PayButtonsStandInTheOrderOfTheirPlaces) {
    using Order = std::vector<std::size_t>;
    // The numbers are indices into Pay_dat, listed from the left.
    EXPECT_EQ(Gacha_main::Pay_button_order(*Out_Gacha_dat(GACHA_KND::UNIT_BETA)), (Order{0, 1, 2, 3}));
    EXPECT_EQ(Gacha_main::Pay_button_order(*Out_Gacha_dat(GACHA_KND::UNIT_XMAS_TICKET)), (Order{0, 1}));
    // This ticket banner places its ten-ticket draw on the left.
    EXPECT_EQ(Gacha_main::Pay_button_order(*Out_Gacha_dat(GACHA_KND::WORKER_XMAS_TICKET)), (Order{1, 0}));
}
