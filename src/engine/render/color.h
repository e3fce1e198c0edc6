// Colours as four floats 0..1, straight alpha.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine::render {

struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    static constexpr Color rgb(std::uint32_t hex, float alpha = 1.0f) {
        return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, alpha};
    }
    constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color BLACK{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color CLEAR{0.0f, 0.0f, 0.0f, 0.0f};

// "#rrggbb", "#rrggbbaa" or a name: red, yellow, cyan, white, black, magenta, green, blue (and a few more).
std::optional<Color> parse_color(std::string_view text);

// One channel as a byte, rounded and clamped.
std::uint8_t color_byte(float channel);

}  // namespace engine::render
