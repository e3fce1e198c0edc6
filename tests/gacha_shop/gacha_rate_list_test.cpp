#include <gtest/gtest.h>

#include <map>

#include "base/text_format.h"
#include "gacha_fixture.h"
#include "gacha_shop/gacha_rate_list.h"

using namespace Gacha_DATA;

TEST_F(GachaTest, RateListSplitsEachBandByWeightFromPickUpDownAndSkipsEmptyBands) {
    // MISS has a rate but no prizes: no rows and no box; the boxes close up from pick-up down.
    const auto dat = banner(
        "R,10,5,82,3,0,0,0\n"
        "item,3_Rare,ZBC_B,1\n"
        "item,3_Rare,ZBC_R,1\n"
        "item,3_Rare,DISC_UP_S,2\n"
        "item,2_Common,ZBC_B,1\n"
        "item,0_BigError,ZBC_R,1\n");
    const auto rows = Gacha_main::Rate_rows(dat);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].band, GACHA_RARE_KND::RARE);
    EXPECT_EQ(base::cformat("{0:F2}%", rows[0].chance), "0.75%");
    EXPECT_EQ(base::cformat("{0:F2}%", rows[1].chance), "0.75%");
    EXPECT_EQ(base::cformat("{0:F2}%", rows[2].chance), "1.50%");
    EXPECT_EQ(rows[3].band, GACHA_RARE_KND::COMMON);
    EXPECT_EQ(rows[4].band, GACHA_RARE_KND::BIG_ERROR);
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].Index_NUM, static_cast<std::int32_t>(i));
    const std::vector<GACHA_RARE_KND> boxes{GACHA_RARE_KND::RARE, GACHA_RARE_KND::COMMON, GACHA_RARE_KND::BIG_ERROR};
    EXPECT_EQ(Gacha_main::Rate_boxes(dat), boxes);

    // Every shipped banner's rows add up, band by band, to the band's rate.
    for (const auto& [k, d] : Out_Gacha_dat_LIST()) {
        std::map<GACHA_RARE_KND, float> sum;
        for (const auto& r : Gacha_main::Rate_rows(*d)) sum[r.band] += r.chance;
        for (const auto& [band, s] : sum) EXPECT_NEAR(s, d->Gacha_rate.at(band), 1e-3f) << base::enum_name(k);
    }
}

TEST_F(GachaTest, RateListGivesAllOfAZeroWeightBandToItsFirstPrize) {
    // The draw always takes the first prize of such a band, so the list shows it with the band's whole rate.
    const auto dat = banner(
        "R,60,0,0,40,0,0,0\n"
        "item,3_Rare,ZBC_B,0\n"
        "item,3_Rare,ZBC_R,0\n"
        "item,0_BigError,DISC_UP_D,1\n");
    const auto rows = Gacha_main::Rate_rows(dat);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(base::cformat("{0:F2}%", rows[0].chance), "40.00%");
    EXPECT_EQ(base::cformat("{0:F2}%", rows[1].chance), "0.00%");
    EXPECT_EQ(base::cformat("{0:F2}%", rows[2].chance), "60.00%");
}
