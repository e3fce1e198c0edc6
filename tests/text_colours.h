// The colours a text's glyphs are drawn in and the box they cover, and the contrast ratio of two colours, for the tests
// that ask whether a text reads on the panel behind it, with the real font (GameFont).
#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/platform/textures.h"
#include "engine/render/shapes.h"
#include "engine/render/text.h"
#include "engine/widgets/text.h"

namespace test_support {

// The game's real font, for as long as this lives.
struct GameFont {
    GameFont() { engine::render::Fonts::init(engine::platform::memory_textures(), engine::platform::find_game_font()); }
    ~GameFont() { engine::render::Fonts::shutdown(); }
    GameFont(const GameFont&) = delete;
    GameFont& operator=(const GameFont&) = delete;
};

// One colour per drawn glyph, in drawing order, as the text lays itself out in its object's box.
inline std::vector<engine::render::Color> glyph_colours(engine::Text& text) {
    engine::render::Text probe(text.text(), text.style(), text.object().size);
    std::vector<engine::render::Color> out;
    const engine::render::MeshHook hook = [&](std::span<engine::platform::Vertex> v) {
        for (std::size_t i = 0; i < v.size(); i += 6)
            out.push_back({v[i].r / 255.0f, v[i].g / 255.0f, v[i].b / 255.0f, v[i].a / 255.0f});
    };
    engine::render::DrawList list;
    probe.draw(list, {}, engine::render::transform_2d({0, 0}), engine::render::WHITE, &hook);
    return out;
}

// The box the text's glyphs cover, in its object's units from the object's centre: {left, bottom, right, top}, taking
// either sign of y as up.
inline glm::vec4 glyph_box(engine::Text& text) {
    engine::render::Text probe(text.text(), text.style(), text.object().size);
    glm::vec4 box{1e9f, 1e9f, -1e9f, -1e9f};
    const engine::render::MeshHook hook = [&](std::span<engine::platform::Vertex> v) {
        for (const auto& p : v)
            box = {std::min(box.x, p.x), std::min(box.y, p.y), std::max(box.z, p.x), std::max(box.w, p.y)};
    };
    engine::render::DrawList list;
    probe.draw(list, {}, engine::render::transform_2d({0, 0}), engine::render::WHITE, &hook);
    return box;
}

// (L1 + 0.05) / (L2 + 0.05) of the relative luminances, the lighter over the darker: 1 to 21.
inline double contrast_ratio(engine::render::Color a, engine::render::Color b) {
    auto lin = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    auto lum = [&](engine::render::Color c) { return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b); };
    const double la = lum(a), lb = lum(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The least contrast of any glyph of the text on `behind`.
inline double least_contrast(engine::Text& text, engine::render::Color behind) {
    double least = 21.0;
    for (const auto& c : glyph_colours(text)) least = std::min(least, contrast_ratio(c, behind));
    return least;
}

}  // namespace test_support
