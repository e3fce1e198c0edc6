/*
 * Turns progress or time into a value in two ways: ease applies a fixed formula to progress from 0
 * to 1, and Curve::evaluate interpolates between keys. Both hold their end values outside their
 * range and keep no state between calls.
 */
#include "engine/animation/easing.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float PI = 3.14159265f;

// Four parabolas that meet at height 1. Since 7.5625 is 2.75 squared, the first reaches 1 at t =
// 1/2.75; the next three dip to 0.75, 0.9375 and 0.984375 and return to 1.
float out_bounce(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
}  // namespace

float ease(Ease kind, float t, int flashes) {
    if (t <= 0.0f) return 0.0f;
    // An even flash count ends dark, at 0; a count below 1 is taken as 1. The other kinds end at
    // exactly 1, even OutExpo, whose formula would give about 0.999.
    if (t >= 1.0f) return kind == Ease::InOutFlash ? (std::max(flashes, 1) % 2 == 0 ? 0.0f : 1.0f) : 1.0f;
    switch (kind) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::InOutCubic: return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
        case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutQuint:
            return t < 0.5f ? 16.0f * t * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 5.0f) / 2.0f;
        case Ease::OutBounce: return out_bounce(t);
        // Overshoots before settling: t = 0.5 gives about 1.088, so callers must accept values
        // above 1.
        case Ease::OutBack: {
            const float c1 = 1.70158f, c3 = c1 + 1.0f;
            return 1.0f + c3 * std::pow(t - 1.0f, 3.0f) + c1 * std::pow(t - 1.0f, 2.0f);
        }
        case Ease::InOutSine: return -(std::cos(PI * t) - 1.0f) / 2.0f;
        case Ease::InOutFlash: {
            // Each flash is one change between 0 and 1, eased in and out, so an odd count ends lit (as at t = 1).
            const float phase = t * static_cast<float>(std::max(flashes, 1));
            // With 3 flashes, t = 0.4 gives phase 1.2: step 1 is odd and therefore falls, a fifth
            // of the way through, at about 0.90.
            const float f = phase - std::floor(phase);
            const int n = static_cast<int>(std::floor(phase));
            const float smooth = -(std::cos(PI * f) - 1.0f) / 2.0f;
            return (n % 2 == 0) ? smooth : 1.0f - smooth;
        }
    }
    return t;
}

// Cubic Hermite interpolation; the keys must be in ascending time order for the search to find the
// right segment.
float Curve::evaluate(float t) const {
    if (keys_.empty()) return 0.0f;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    for (std::size_t i = 0; i + 1 < keys_.size(); ++i) {
        const Key& a = keys_[i];
        const Key& b = keys_[i + 1];
        // The first segment ending at or after t is used, so of two keys at the same time the
        // earlier one answers for that exact time.
        if (t > b.time) continue;
        const float dt = b.time - a.time;
        if (dt <= 0.0f) return b.value;
        const float s = (t - a.time) / dt;
        const float s2 = s * s, s3 = s2 * s;
        // Tangents are slopes per unit of time, hence the factor dt. Between (0, 0) and (2, 10)
        // with flat tangents, t = 1 gives 5.
        const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
        return h00 * a.value + h10 * dt * a.out_tangent + h01 * b.value + h11 * dt * b.in_tangent;
    }
    return keys_.back().value;
}

}  // namespace engine
