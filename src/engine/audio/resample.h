// Pitch by resampling: a clip played at pitch p is the same samples read p times as fast, so it lasts 1/p as long
// and sounds p times as high. Linear interpolation between neighbouring frames.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine::audio {

// Frames of the resampled copy: floor(frames / pitch), at least 1 for a non-empty input.
std::size_t resampled_frames(std::size_t frames, float pitch);
// Interleaved signed 16-bit samples with `channels` per frame.
std::vector<std::int16_t> resample(std::span<const std::int16_t> samples, int channels, float pitch);

}  // namespace engine::audio
