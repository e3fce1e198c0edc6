// Mono float samples to an MP3 file in memory.
#pragma once
#include <string>
#include <vector>

namespace bake {

inline constexpr int kSampleRate = 32000;

// quality 0 (small) .. 1 (best)
std::string encode_mp3(const std::vector<float>& samples, int rate = kSampleRate, double quality = 0.5);

}  // namespace bake
