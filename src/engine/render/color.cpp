/*
 * Turns colour text into four floats and a float channel back into a byte. Text starting with `#`
 * is read as hex digits and anything else is looked up in a table; bad input gives an empty result
 * instead of a default colour.
 */
#include "engine/render/color.h"

#include <cmath>

namespace engine::render {

namespace {

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct Named {
    std::string_view name;
    Color color;
};

// The names rich text accepts.
constexpr Named NAMED[] = {
    {"red", {1.0f, 0.0f, 0.0f, 1.0f}},
    {"yellow", {1.0f, 0.92156863f, 0.015686275f, 1.0f}},
    {"cyan", {0.0f, 1.0f, 1.0f, 1.0f}},
    {"white", {1.0f, 1.0f, 1.0f, 1.0f}},
    {"black", {0.0f, 0.0f, 0.0f, 1.0f}},
    {"magenta", {1.0f, 0.0f, 1.0f, 1.0f}},
    {"green", {0.0f, 0.5019608f, 0.0f, 1.0f}},
    {"blue", {0.0f, 0.0f, 1.0f, 1.0f}},
    {"orange", {1.0f, 0.64705884f, 0.0f, 1.0f}},
    {"grey", {0.5019608f, 0.5019608f, 0.5019608f, 1.0f}},
    {"gray", {0.5019608f, 0.5019608f, 0.5019608f, 1.0f}},
    {"purple", {0.5019608f, 0.0f, 0.5019608f, 1.0f}},
};

}  // namespace

std::optional<Color> parse_color(std::string_view text) {
    if (!text.empty() && text.front() == '#') {
        const std::string_view digits = text.substr(1);
        // Just these two lengths pass, so the loop can read digits in pairs without running past
        // the end.
        if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
        // Alpha starts at 1 and stays there when six digits are given.
        float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        for (std::size_t i = 0; i < digits.size(); i += 2) {
            const int hi = hex_digit(digits[i]), lo = hex_digit(digits[i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            // For "#ff8000" the second pair is 8 * 16 + 0 = 128, which gives about 0.502.
            channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return Color{channels[0], channels[1], channels[2], channels[3]};
    }
    // Names must match exactly, lower case included.
    for (const Named& n : NAMED)
        if (n.name == text) return n.color;
    return std::nullopt;
}

std::uint8_t color_byte(float channel) {
    // The negated test also sends NaN to 0, which must not reach the conversion below.
    if (!(channel > 0.0f)) return 0;
    if (channel >= 1.0f) return 255;
    return static_cast<std::uint8_t>(std::lround(channel * 255.0f));
}

}  // namespace engine::render
