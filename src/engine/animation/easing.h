// Easing functions over normalised time, and keyframed curves (Hermite, as authored curves are).
#pragma once
#include <vector>

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutExpo,
    InOutQuint,
    OutBounce,
    OutBack,
    InOutSine,
    InOutFlash
};

// `t` in 0..1. InOutFlash blinks `flashes` times between 0 and 1.
float ease(Ease kind, float t, int flashes = 4);

// A curve of keys (time, value, in and out tangents), evaluated by cubic Hermite between keys and held flat
// outside them.
class Curve {
public:
    struct Key {
        float time = 0, value = 0, in_tangent = 0, out_tangent = 0;
    };
    Curve() = default;
    explicit Curve(std::vector<Key> keys) : keys_(std::move(keys)) {}
    static Curve linear() { return Curve({{0, 0, 1, 1}, {1, 1, 1, 1}}); }
    static Curve ease_in_out() { return Curve({{0, 0, 0, 0}, {1, 1, 0, 0}}); }
    static Curve ease_out() { return Curve({{0, 0, 2, 2}, {1, 1, 0, 0}}); }
    float evaluate(float t) const;
    bool empty() const { return keys_.empty(); }

private:
    std::vector<Key> keys_;
};

}  // namespace engine
