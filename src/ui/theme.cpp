#include "ui/theme.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace theme {

engine::render::TextStyle style(const TextRole& role, engine::render::HorizontalAlign align) {
    engine::render::TextStyle s;
    s.size = role.size;
    s.color = role.color;
    s.align = align;
    s.vertical = engine::render::VerticalAlign::Middle;
    s.wrap = true;
    // A text too long for its box shrinks, down to the smallest size the theme allows.
    s.best_fit = true;
    s.max_size = role.size;
    s.min_size = std::min(role.size, text_floor);
    return s;
}

namespace {

float linear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float luminance(Color c) {
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

// Hue in degrees and saturation (HSV) of a colour.
std::pair<float, float> hue_and_saturation(Color c) {
    const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b}), span = hi - lo;
    if (span <= 0.0f) return {0.0f, 0.0f};
    float h = 0.0f;
    if (hi == c.r)
        h = 60.0f * std::fmod((c.g - c.b) / span + 6.0f, 6.0f);
    else if (hi == c.g)
        h = 60.0f * ((c.b - c.r) / span + 2.0f);
    else
        h = 60.0f * ((c.r - c.g) / span + 4.0f);
    return {h, span / hi};
}

constexpr float kReads = 3.0f;

// The accent whose hue lies nearest `hue`, within `reach` degrees round the wheel; none further off.
const Color* nearest_accent(float hue, float reach) {
    const Color* nearest = nullptr;
    float best = reach;
    for (const Color* accent : {&coral, &amber, &jade, &sky}) {
        const float d = std::abs(hue - hue_and_saturation(*accent).first);
        const float round = std::min(d, 360.0f - d);
        if (round <= best) best = round, nearest = accent;
    }
    return nearest;
}

}  // namespace

float contrast(Color a, Color b) {
    const float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color tag_on_panel(Color tag) {
    if (contrast(tag, panel_light) >= kReads) return tag;
    const auto [hue, saturation] = hue_and_saturation(tag);
    if (saturation < 0.25f) return muted.with_alpha(tag.a);
    // An accent further round the wheel would change what the tag means.
    if (const Color* nearest = nearest_accent(hue, 45.0f)) return nearest->with_alpha(tag.a);
    for (float t = 0.1f; t < 1.0f; t += 0.1f) {
        const Color lighter{tag.r + (text.r - tag.r) * t, tag.g + (text.g - tag.g) * t, tag.b + (text.b - tag.b) * t,
                            tag.a};
        if (contrast(lighter, panel_light) >= kReads) return lighter;
    }
    return text.with_alpha(tag.a);
}

Color edge_on_panel(Color edge) {
    const auto [hue, saturation] = hue_and_saturation(edge);
    if (saturation >= 0.25f)
        if (const Color* nearest = nearest_accent(hue, 60.0f)) return nearest->with_alpha(edge.a);
    return tag_on_panel(edge);
}

Color fill_on_panel(Color fill) {
    auto mix = [&](Color a, Color b, float t) {
        return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, fill.a};
    };
    const auto [hue, saturation] = hue_and_saturation(fill);
    if (saturation < 0.25f) {
        // Black is the panel; a quarter of white and lighter is the lightest panel.
        const float lightness = std::max({fill.r, fill.g, fill.b});
        return mix(panel, panel_light, std::clamp(lightness / 0.25f, 0.0f, 1.0f));
    }
    return mix(well, *nearest_accent(hue, 180.0f), 0.3f);
}

float floor_at(float drawn_scale) {
    return std::ceil(text_floor / std::max(drawn_scale, 0.05f) - 0.01f);
}

}  // namespace theme
