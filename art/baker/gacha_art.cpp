// Key art of the gacha front and the stage behind the gacha screens, and the slowly turning patterns behind the
// shops.
#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "baker/assets.h"
#include "baker/glyphs.h"
#include "baker/svg_kit.h"

namespace bake {

using namespace bake::svg;

namespace {

constexpr double pi = std::numbers::pi;

std::string gradient(const std::string& id, const std::string& top, const std::string& low) {
    return fmt::format(
        "<linearGradient id=\"{}\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"{}\"/>"
        "<stop offset=\"1\" stop-color=\"{}\"/></linearGradient>",
        id, top, low);
}

// A two-tone capsule, tilted, with a shine.
std::string capsule(double x, double y, double r, double tilt, const std::string& colour) {
    const std::string body = circle(0, 0, r, flat(text_col, 6)) +
                             path(fmt::format("M{},0 A{},{} 0 0 1 {},0Z", -r, r, r, r), flat(colour, 6)) +
                             line(-r, 0, r, 0, ink, 6) +
                             ellipse(-r * 0.35, -r * 0.45, r * 0.28, r * 0.16, solid("#ffffffaa"));
    return group(fmt::format("translate({},{}) rotate({})", x, y, tilt), body);
}

// A four-pointed sparkle.
std::string sparkle(double x, double y, double s, const std::string& colour) {
    return path(fmt::format("M{0},{1} Q{0},{2} {3},{2} Q{0},{2} {0},{4} Q{0},{2} {5},{2} Q{0},{2} {0},{1}Z", x, y - s,
                            y, x + s, y + s, x - s),
                flat(colour, 4));
}

// The front's two gachas, 640 x 400: a lit stage under a title ribbon, the gacha's emblem in the middle and capsules
// tumbling around it. The featured characters stand over it at run time.
std::string key_art(const std::string& top, const std::string& low, const std::string& ribbon, const std::string& title,
                    const std::string& emblem) {
    std::string s = rect(0, 0, 640, 400, 28, solid("url(#bg)"));
    for (int i = 0; i < 9; ++i) {
        const double a = -pi / 2 + (i - 4) * 0.22;
        s += path(fmt::format("M320,420 L{},{} L{},{}Z", 320 + 700 * std::cos(a - 0.06), 420 + 700 * std::sin(a - 0.06),
                              320 + 700 * std::cos(a + 0.06), 420 + 700 * std::sin(a + 0.06)),
                  solid("#ffffff1c"));
    }
    s += ellipse(320, 360, 250, 46, flat(shade(low, 0.7), 6)) + ellipse(320, 350, 210, 30, solid(shade(low, 1.25)));
    s += circle(320, 220, 96, flat(shade(top, 1.15), 7)) + circle(320, 220, 74, {"none", text_col, 5, 0.7});
    s += glyph::at(emblem, text_col, 320, 220, 120);
    s += capsule(120, 270, 38, -20, coral) + capsule(530, 250, 34, 25, sky) + capsule(64, 180, 24, 40, jade) +
         capsule(584, 170, 22, -35, amber) + capsule(200, 168, 16, 10, "#b58ae8");
    for (const auto& [x, y, z] :
         {std::tuple{250.0, 90.0, 16.0}, {560, 330, 14}, {60, 330, 12}, {400, 60, 12}, {600, 80, 10}})
        s += sparkle(x, y, z, "#fff6e5");
    s += path("M40,18 L600,18 L580,70 L600,122 L40,122 L60,70Z", flat(ribbon, 6)) +
         text(320, 92, title, 46, text_col, "middle", 8);
    s += rect(3, 3, 634, 394, 26, {"none", ink, 6, 1});
    return doc(640, 400, s, gradient("bg", top, low));
}

// The stage behind the gacha screens, 1600 x 900: a deep hall with curtains at either side, spotlights from the
// ceiling onto a round dais, and a scatter of stars.
std::string gacha_stage() {
    std::string s = rect(0, 0, 1600, 900, 0, solid("url(#bg)"));
    for (int i = 0; i < 60; ++i)
        s += circle((i * 173) % 1600, (i * 89) % 520, 1.5 + i % 3, solid(i % 4 ? "#fff6e544" : "#f5b84366"));
    for (int side = 0; side < 2; ++side) {
        const double x0 = side ? 1600 : 0, d = side ? -1 : 1;
        s += path(fmt::format("M{0},0 L{1},0 C{2},260 {3},560 {4},900 L{0},900Z", x0, x0 + d * 250, x0 + d * 190,
                              x0 + d * 230, x0 + d * 150),
                  flat("#6a2f5a", 7));
        for (int k = 1; k < 4; ++k)
            s += path(fmt::format("M{},0 C{},300 {},600 {},900", x0 + d * 60 * k, x0 + d * (60 * k - 20),
                                  x0 + d * (60 * k + 10), x0 + d * (40 * k)),
                      {"none", "#4e2044", 6, 1});
        s += path(fmt::format("M{0},0 L{1},0 L{1},70 Q{2},110 {0},80Z", x0, x0 + d * 320, x0 + d * 160),
                  flat("#8a3b6e", 6));
    }
    s += path("M0,0 L1600,0 L1600,56 Q1200,96 800,70 Q400,96 0,56Z", flat("#8a3b6e", 6));
    for (int i = 0; i < 3; ++i) {
        const double x = 400 + i * 400;
        s += path(fmt::format("M{},60 L{},780 L{},780 L{},60Z", x - 30, x - 260, x + 260, x + 30), solid("#fff6e512"));
    }
    s += ellipse(800, 790, 640, 90, flat("#2d2450", 7)) + ellipse(800, 775, 560, 66, solid("#3b3168")) +
         ellipse(800, 770, 420, 42, solid("#4a3f78"));
    return doc(1600, 900, s, gradient("bg", "#1c1533", "#3a2d5c"));
}

// A faint round pattern for the shop's background, 1024 x 1024: rings of dots and petals in the panel's lighter
// tone, meant to turn slowly.
std::string shop_pattern(int k) {
    std::string s;
    const std::string c = k ? "#4a3f78" : "#3f3566";
    s += circle(512, 512, 500, {"none", c, 10, 0.6}) + circle(512, 512, 380, {"none", c, 6, 0.5});
    const int n = k ? 12 : 18;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * pi * i / n;
        const double r = k ? 300 : 440;
        s += group(
            fmt::format("translate({},{}) rotate({})", 512 + r * std::cos(a), 512 + r * std::sin(a), a * 180 / pi + 90),
            k ? ellipse(0, 0, 34, 90, solid(c)) : circle(0, 0, 26, solid(c)));
    }
    if (k)
        for (int i = 0; i < 6; ++i)
            s += glyph::at(i % 2 ? "star" : "gem", c, 512 + 160 * std::cos(i * pi / 3),
                           512 + 160 * std::sin(i * pi / 3), 90);
    return doc(1024, 1024, group("", s, 0.8));
}

}  // namespace

void add_gacha_art(std::vector<Asset>& out) {
    out.push_back(picture("Img/Gacha/Top_WORKER.png", 640, 400,
                          key_art("#f7c75a", "#c9792e", "#b04a3a", "カフェ店員ガチャ", "cup")));
    out.push_back(picture("Img/Gacha/Top_UNIT.png", 640, 400,
                          key_art("#4fc7a6", "#2a6f8f", "#3b4f9a", "戦闘ユニットガチャ", "sword")));
    out.push_back(picture("Img/Gacha/Stage_bg.png", 1600, 900, gacha_stage()));
    out.push_back(picture("Img/Shop/BackGround_00.png", 1024, 1024, shop_pattern(0)));
    out.push_back(picture("Img/Shop/BackGround_01.png", 1024, 1024, shop_pattern(1)));
}

}  // namespace bake
