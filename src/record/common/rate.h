// Chance: a percent test and a weighted pick, both drawing from the game's replaceable random source.
#pragma once
#include <cstdint>
#include <stdexcept>

#include "base/log.h"
#include "base/ordered_map.h"
#include "base/random.h"

namespace My_Library::My_Rate {

// True with a probability of `rate` percent, drawn at the rate's own decimal precision:
// 12.5 draws u in [0, 1000) and passes below 125. 100 and more always passes, 0 and less never.
bool Judge_Rate(float rate);
bool Judge_Rate(std::int32_t rate);

// One key, with probability proportional to its weight, walking the map in insertion order. A roll of exactly 0
// picks the first key. The map must hold a key (an empty one is refused with std::invalid_argument).
template <class K>
K Rate_Dict(const base::ordered_map<K, float>& weights) {
    if (weights.empty()) throw std::invalid_argument("Rate_Dict: no keys to pick from");
    float sum = 0.0f;
    for (const auto& [key, w] : weights) sum += w;
    float r = base::rng::range(0.0f, sum);
    for (const auto& [key, w] : weights) {
        r -= w;
        if (r <= 0.0f) return key;
    }
    base::log::error("エラー");
    return weights.begin()->first;
}

template <class K>
K Rate_Dict(const base::ordered_map<K, std::int32_t>& weights) {
    base::ordered_map<K, float> as_float;
    for (const auto& [key, w] : weights) as_float.insert_or_assign(key, static_cast<float>(w));
    return Rate_Dict(as_float);
}

}  // namespace My_Library::My_Rate
