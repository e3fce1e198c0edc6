/*
 * Works out the output length first, then builds each output frame from the two source frames
 * around its read position, channel by channel.
 */
#include "engine/audio/resample.h"

#include <cmath>

namespace engine::audio {

std::size_t resampled_frames(std::size_t frames, float pitch) {
    if (frames == 0) return 0;
    // The negated test also catches NaN, which fails every comparison. The step in resample then
    // falls back to 1.0, so a bad pitch gives a plain copy.
    if (!(pitch > 0.0f)) return frames;
    // 100 frames at pitch 1.5 give 66; 1 frame at pitch 2 gives 0 and is raised to 1.
    auto n = static_cast<std::size_t>(std::floor(static_cast<double>(frames) / static_cast<double>(pitch)));
    return n == 0 ? 1 : n;
}

std::vector<std::int16_t> resample(std::span<const std::int16_t> samples, int channels, float pitch) {
    if (channels <= 0) return {};
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    const std::size_t out_frames = resampled_frames(frames, pitch);
    const auto ch = static_cast<std::size_t>(channels);
    std::vector<std::int16_t> out(out_frames * ch);
    const double step = pitch > 0.0f ? static_cast<double>(pitch) : 1.0;
    for (std::size_t i = 0; i < out_frames; ++i) {
        const double x = static_cast<double>(i) * step;
        std::size_t i0 = static_cast<std::size_t>(x);
        // With no frames this would wrap, but then out_frames is 0 and the loop never runs.
        if (i0 >= frames) i0 = frames - 1;
        const std::size_t i1 = i0 + 1 < frames ? i0 + 1 : i0;
        const double t = x - static_cast<double>(i0);
        for (std::size_t c = 0; c < ch; ++c) {
            const double a = samples[i0 * ch + c];
            const double b = samples[i1 * ch + c];
            out[i * ch + c] = static_cast<std::int16_t>(std::lround(a + (b - a) * t));
        }
    }
    return out;
}

}  // namespace engine::audio
