/*
 * Drives an Ads object by hand, with update() as its clock, and checks which outcome a video ends
 * in and when it is told. Heard registers itself as the listener and collects placement and
 * outcome pairs, so a test can see that show() and skip() report nothing themselves and that the
 * outcome comes from a later update(). Banners are checked through their visibility alone.
 */
#include <gtest/gtest.h>

#include "backend/ads.h"

namespace {

using backend::AdOutcome;
using backend::Ads;

struct Heard {
    std::vector<std::pair<std::string, AdOutcome>> outcomes;
    // The listener captures `this`, so a Heard must stay where it is for as long as the Ads can
    // still report.
    void listen(Ads& ads) {
        ads.set_listener([this](const std::string& p, AdOutcome o) { outcomes.emplace_back(p, o); });
    }
};

TEST(Ads, AVideoFinishesAfterItsLengthOrIsSkippedAndTheOutcomeComesLater) {
    Ads ads;
    Heard heard;
    heard.listen(ads);
    EXPECT_FALSE(ads.is_ready("rewardedVideo"));
    ads.initialize("1234567");
    ASSERT_TRUE(ads.is_ready("rewardedVideo"));

    ads.show("rewardedVideo");
    EXPECT_TRUE(ads.showing());
    EXPECT_EQ(ads.showing_placement(), "rewardedVideo");
    EXPECT_FALSE(ads.is_ready("rewardedVideo"));
    // Four steps of 1.0 leave the video running at 4.0 seconds; the fifth ends it and reports
    // Finished.
    for (int i = 0; i < 4; ++i) ads.update(1.0f);
    EXPECT_TRUE(heard.outcomes.empty());
    EXPECT_FLOAT_EQ(ads.elapsed(), 4.0f);
    ads.update(1.0f);
    ASSERT_EQ(heard.outcomes.size(), 1u);
    EXPECT_EQ(heard.outcomes[0], std::pair(std::string("rewardedVideo"), AdOutcome::Finished));
    EXPECT_FALSE(ads.showing());
    EXPECT_TRUE(ads.is_ready("rewardedVideo"));

    ads.show("rewardedVideo");
    ads.update(0.5f);
    ads.skip();
    EXPECT_EQ(heard.outcomes.size(), 1u);  // not inside skip()
    ads.update(0.016f);
    ASSERT_EQ(heard.outcomes.size(), 2u);
    EXPECT_EQ(heard.outcomes[1].second, AdOutcome::Skipped);
}

TEST(Ads, TestsCanForceFailureOrNotReady) {
    Ads ads;
    Heard heard;
    heard.listen(ads);
    // Not initialised: failed, later.
    ads.show("rewardedVideo");
    EXPECT_TRUE(heard.outcomes.empty());
    ads.update(0);
    ASSERT_EQ(heard.outcomes.size(), 1u);
    EXPECT_EQ(heard.outcomes[0].second, AdOutcome::Failed);

    ads.initialize("1234567");
    ads.force_not_ready("rewardedVideo");
    EXPECT_FALSE(ads.is_ready("rewardedVideo"));
    ads.show("rewardedVideo");
    EXPECT_FALSE(ads.showing());
    ads.force_not_ready("rewardedVideo", false);

    ads.force_fail_next();
    ads.show("rewardedVideo");
    ads.update(0);
    // One update(0) has delivered both waiting failures, the placement held not ready and the
    // forced one; the forced failure is then used up, so the next show() starts.
    ASSERT_EQ(heard.outcomes.size(), 3u);
    EXPECT_EQ(heard.outcomes[1].second, AdOutcome::Failed);
    EXPECT_EQ(heard.outcomes[2].second, AdOutcome::Failed);
    ads.show("rewardedVideo");
    EXPECT_TRUE(ads.showing());
}

TEST(Ads, BannerShowsAndHides) {
    Ads ads;
    ads.show_banner("banner");
    EXPECT_FALSE(ads.banner_visible());
    ads.initialize("1234567");
    ads.show_banner("banner");
    EXPECT_TRUE(ads.banner_visible());
    EXPECT_EQ(ads.banner_placement(), "banner");
    ads.hide_banner();
    EXPECT_FALSE(ads.banner_visible());
    ads.force_not_ready("banner");
    ads.show_banner("banner");
    EXPECT_FALSE(ads.banner_visible());
}

}  // namespace
