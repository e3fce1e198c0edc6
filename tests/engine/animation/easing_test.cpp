#include "engine/animation/easing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using engine::Ease;
using engine::ease;

// Every ease starts at 0 and ends at 1, except a flash with an even count, which ends dark.
TEST(Easing, EndsAndFlashes) {
    for (Ease k : {Ease::Linear, Ease::OutCubic, Ease::OutExpo, Ease::InOutQuint, Ease::OutBounce, Ease::InOutSine}) {
        EXPECT_FLOAT_EQ(ease(k, 0.0f), 0.0f);
        EXPECT_NEAR(ease(k, 1.0f), 1.0f, 1e-3f);
    }
    for (int flashes : {1, 3, 4}) {
        const float end = flashes % 2 == 0 ? 0.0f : 1.0f;
        EXPECT_FLOAT_EQ(ease(Ease::InOutFlash, 1.0f, flashes), end);
        // No jump just before the end, and the curve reaches both 0 and 1 on the way.
        EXPECT_NEAR(ease(Ease::InOutFlash, 0.9999f, flashes), end, 1e-3f);
        float lo = 1.0f, hi = 0.0f, last = 0.0f, worst_step = 0.0f;
        for (int i = 0; i <= 1000; ++i) {
            const float v = ease(Ease::InOutFlash, static_cast<float>(i) / 1000.0f, flashes);
            lo = std::min(lo, v), hi = std::max(hi, v);
            worst_step = std::max(worst_step, std::fabs(v - last));
            last = v;
        }
        EXPECT_LT(lo, 0.01f);
        EXPECT_GT(hi, 0.99f);
        EXPECT_LT(worst_step, 0.05f);
    }
}
