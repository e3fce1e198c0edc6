// Battle backgrounds, one place for each kind. The board stands on the lower half, so every place keeps a calm floor
// band from the horizon (y 400) down, and puts what names the place above it and along the sides.
#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "baker/assets.h"
#include "baker/svg_kit.h"
#include "base/enum.h"
#include "catalog/stages/stage_kinds.h"

namespace bake {

using namespace bake::svg;

namespace {

constexpr double W = 1600, H = 900, HORIZON = 400;
constexpr double PI = std::numbers::pi;

// A small repeatable sequence of numbers in [0, 1) for scattering things.
struct Scatter {
    std::uint32_t r;
    double next() {
        r = r * 1664525u + 1013904223u;
        return static_cast<double>(r >> 8) / 16777216.0;
    }
    double in(double lo, double hi) { return lo + (hi - lo) * next(); }
};

std::string vgrad(const std::string& id, const std::string& top, const std::string& bottom) {
    return fmt::format(
        "<linearGradient id=\"{}\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"{}\"/>"
        "<stop offset=\"1\" stop-color=\"{}\"/></linearGradient>",
        id, top, bottom);
}

std::string glow(const std::string& id, const std::string& colour) {
    return fmt::format(
        "<radialGradient id=\"{0}\"><stop offset=\"0\" stop-color=\"{1}\" stop-opacity=\"0.75\"/>"
        "<stop offset=\"1\" stop-color=\"{1}\" stop-opacity=\"0\"/></radialGradient>",
        id, colour);
}

// The floor the board stands on: one colour and a lit lip along the horizon. Paved floors get faint seams running
// towards the middle; natural ground gets a few soft patches instead, so the cells stay the clearest lines on it.
std::string floor_band(double top, const std::string& colour, bool paved, std::uint32_t seed = 1) {
    const std::string lip = shade(colour, 0.18), seam = shade(colour, -0.3);
    std::string s = rect(-10, top, W + 20, H - top + 10, 0, {colour, ink, 6, 1});
    s += rect(-10, top + 3, W + 20, 14, 0, solid(lip));
    std::string marks;
    if (paved) {
        for (int i = -6; i <= 6; ++i) marks += line(800 + i * 90, top + 18, 800 + i * 330, H, seam, 3);
        for (double y = top + 60, step = 40; y < H; y += step, step *= 1.35) marks += line(0, y, W, y, seam, 3);
        return s + group("", marks, 0.35);
    }
    Scatter r{seed | 1};
    for (int i = 0; i < 14; ++i) {
        const double y = r.in(top + 40, H), k = 0.4 + (y - top) / (H - top);
        marks += ellipse(r.in(0, W), y, r.in(60, 160) * k, r.in(10, 22) * k, solid(i % 2 ? seam : lip));
    }
    return s + group("", marks, 0.3);
}

// A jagged rock outline between two points along a side, for walls and pillars.
std::string rock_mass(const std::vector<std::pair<double, double>>& pts, const std::string& fill,
                      const std::string& lit) {
    std::string s = poly(pts, flat(fill, 7));
    // Lit facets along the upper edges.
    for (std::size_t i = 0; i + 1 < pts.size(); i += 3) {
        const auto [x0, y0] = pts[i];
        const auto [x1, y1] = pts[i + 1];
        s += line(x0 + (x1 - x0) * 0.15, y0 + (y1 - y0) * 0.15 + 10, x0 + (x1 - x0) * 0.7, y0 + (y1 - y0) * 0.7 + 10,
                  lit, 6);
    }
    return s;
}

std::string crystal(double x, double y, double size, double tilt, const std::string& colour) {
    const std::string body =
        fmt::format("M0,0 L{0},{1} L0,{2} L{3},{1}Z", size * 0.32, -size * 0.7, -size, -size * 0.32);
    std::string s = path(body, flat(colour, 5));
    s += path(fmt::format("M0,0 L0,{} L{},{}Z", -size, -size * 0.32, -size * 0.7), solid(shade(colour, 0.35)));
    return group(fmt::format("translate({:.1f},{:.1f}) rotate({:.1f})", x, y, tilt), s);
}

std::string clock_face(double x, double y, double r, double tilt, double hour, double minute) {
    std::string s = circle(0, 0, r, flat("#fff1d6", 6)) + circle(0, 0, r * 0.82, {"none", "#e0c9a0", 3, 1});
    for (int i = 0; i < 12; ++i) {
        const double a = i * PI / 6;
        const double k = i % 3 == 0 ? 0.62 : 0.72;
        s += line(std::sin(a) * r * k, -std::cos(a) * r * k, std::sin(a) * r * 0.8, -std::cos(a) * r * 0.8, ink,
                  i % 3 == 0 ? 5 : 3);
    }
    const double ah = hour * PI / 6, am = minute * PI / 30;
    s += line(0, 0, std::sin(ah) * r * 0.42, -std::cos(ah) * r * 0.42, ink, 7);
    s += line(0, 0, std::sin(am) * r * 0.64, -std::cos(am) * r * 0.64, coral, 5);
    s += circle(0, 0, r * 0.09, solid(ink));
    return group(fmt::format("translate({:.1f},{:.1f}) rotate({:.1f})", x, y, tilt), s);
}

// A puffy cloud with a flat base: its bumps drawn twice, outline first, so the outline runs only round the whole.
std::string cloud(double x, double y, double w, const std::string& fill, double width = 6) {
    const double k = w / 10;
    const std::vector<std::tuple<double, double, double>> bumps = {
        {-3.2, -1.4, 1.8}, {-0.8, -2.6, 2.6}, {2.0, -1.9, 2.2}, {3.6, -1.0, 1.4}};
    std::string outline, body;
    for (auto [bx, by, br] : bumps) {
        outline += circle(x + bx * k, y + by * k, br * k, {"none", ink, width * 2, 1});
        body += circle(x + bx * k, y + by * k, br * k, solid(fill));
    }
    outline += rect(x - 5 * k, y - 1.6 * k, 10 * k, 1.6 * k, 0.8 * k, {"none", ink, width * 2, 1});
    body += rect(x - 5 * k, y - 1.6 * k, 10 * k, 1.6 * k, 0.8 * k, solid(fill));
    return outline + body + ellipse(x - 1.2 * k, y - 3.4 * k, 1.0 * k, 0.45 * k, solid("#ffffff88"));
}

// A row of soft cloud tops, the sea of clouds seen from above.
std::string cloud_sea(double y, const std::string& fill, double bump, std::uint32_t seed) {
    Scatter r{seed};
    std::string d = fmt::format("M-20,{}", y + bump);
    for (double x = -20; x < W + 20;) {
        const double w = r.in(bump * 1.6, bump * 3.2);
        d += fmt::format(" Q{:.1f},{:.1f} {:.1f},{:.1f}", x + w / 2, y - r.in(bump * 0.5, bump * 1.3), x + w, y + bump);
        x += w;
    }
    d += fmt::format(" L{},{} L-20,{}Z", W + 20, H, H);
    return path(d, flat(fill, 6));
}

std::string stars(std::uint32_t seed, int count, double bottom, const std::string& colour) {
    Scatter r{seed | 1};
    std::string s;
    for (int i = 0; i < count; ++i) {
        const double x = r.in(0, W), y = r.in(0, bottom), k = r.in(1.5, 4.5);
        s += circle(x, y, k, solid(colour));
        if (k > 4)
            s += line(x - k * 2.5, y, x + k * 2.5, y, colour, 2) + line(x, y - k * 2.5, x, y + k * 2.5, colour, 2);
    }
    return s;
}

// The dimension cave: a low rock ceiling hung with icicle-like stones, walls closing in on both sides, a cold crack
// of light in the far wall and crystals giving the only light. No sky anywhere.
std::string cave() {
    std::string defs = vgrad("air", "#0e0c1e", "#2b2d55") + glow("cold", "#7fd8f0") + glow("rift", "#b48cff");
    std::string s = rect(0, 0, W, H, 0, solid("url(#air)"));
    // The far wall: layered rock, darker towards the top.
    s += path(
        "M0,170 L140,210 L260,160 L420,230 L560,190 L700,250 L860,200 L1000,240 L1160,180 L1300,230 L1460,170 "
        "L1600,210 L1600,420 L0,420Z",
        flat("#2f3160", 6));
    s += path(
        "M0,300 L180,280 L330,320 L520,290 L700,330 L900,300 L1100,335 L1280,295 L1450,320 L1600,290 "
        "L1600,420 L0,420Z",
        flat("#3a3d70", 6));
    // The crack in the far wall, glowing violet, the cave's way between worlds.
    s += ellipse(800, 250, 220, 170, solid("url(#rift)"));
    s += path("M792,140 L818,190 L800,228 L830,280 L808,330 L790,290 L770,250 L786,210 L768,172Z", flat("#e6d8ff", 5));
    // The ceiling, hung with stalactites.
    {
        std::string d = "M-10,-10 L1610,-10 L1610,90";
        Scatter r{0x51a7u};
        for (double x = 1610; x > -10;) {
            const double w = r.in(50, 120), depth = r.in(40, 150);
            d += fmt::format(" L{:.1f},{:.1f} L{:.1f},{:.1f}", x - w * 0.35, 80 + depth, x - w, r.in(60, 100));
            x -= w;
        }
        d += " L-10,90Z";
        s += path(d, flat("#26244a", 7));
        for (int i = 0; i < 12; ++i) s += line(60 + i * 135, 40 + (i % 3) * 12, 110 + i * 135, 50, "#2c2b52", 8);
    }
    // Walls closing in at the sides, reaching down past the floor's edge.
    s += rock_mass({{-10, 60}, {150, 110}, {230, 260}, {200, 380}, {260, 520}, {170, 700}, {90, 910}, {-10, 910}},
                   "#24244a", "#3c3e72");
    s += rock_mass(
        {{1610, 60}, {1460, 120}, {1380, 250}, {1420, 400}, {1340, 540}, {1430, 720}, {1510, 910}, {1610, 910}},
        "#24244a", "#3c3e72");
    // Crystal clusters, cold light along the walls and the floor's edge.
    auto cluster = [&](double x, double y, double k, const std::string& c) {
        std::string out = circle(x, y - k * 0.5, k * 1.6, solid("url(#cold)"));
        out += crystal(x - k * 0.45, y, k * 0.8, -24, c) + crystal(x + k * 0.4, y, k * 0.7, 20, c) +
               crystal(x, y + 4, k * 1.1, 0, shade(c, 0.1));
        return out;
    };
    s += cluster(175, 280, 70, "#6fd0ea") + cluster(1420, 330, 80, "#9f8cf0") + cluster(120, 640, 90, "#6fd0ea") +
         cluster(1480, 680, 100, "#6fd0ea") + cluster(420, 415, 46, "#9f8cf0") + cluster(1190, 410, 52, "#6fd0ea");
    // The rock floor.
    s += floor_band(HORIZON + 20, "#44466f", false, 0x0cafu);
    // Cold mist low over the floor.
    s += ellipse(800, HORIZON + 40, 760, 40, solid("#9fd6ff18")) +
         ellipse(420, HORIZON + 90, 360, 26, solid("#9fd6ff14"));
    return doc(1600, 900, s, defs);
}

// The vortex of time: the sky turning round on itself, clocks drifting in it, and a floating floor of old stone.
std::string vortex() {
    std::string defs = vgrad("sky", "#2f2768", "#f0a86a") + glow("eye", "#ffe0a8");
    std::string s = rect(0, 0, W, H, 0, solid("url(#sky)"));
    s += circle(800, 210, 260, solid("url(#eye)"));
    // The spiral arms.
    for (int arm = 0; arm < 3; ++arm) {
        std::string d;
        for (int i = 0; i <= 90; ++i) {
            const double t = i / 90.0, a = arm * 2 * PI / 3 + t * 3.2 * PI, r = 30 + t * 760;
            d += fmt::format("{}{:.1f},{:.1f}", i == 0 ? "M" : " L", 800 + std::cos(a) * r,
                             210 + std::sin(a) * r * 0.55);
        }
        s += path(d, {"none", arm == 1 ? "#ffd9a866" : "#c9a8ff55", 26.0 - arm * 4, 1});
        s += path(d, {"none", "#fff3d844", 6, 1});
    }
    s += circle(800, 210, 34, flat("#fff6e5", 5));
    // Clocks drifting, tilted and stopped at different times.
    s += clock_face(300, 150, 78, -18, 10, 10) + clock_face(1290, 120, 96, 14, 4, 40) +
         clock_face(560, 330, 40, 30, 7, 25) + clock_face(1080, 320, 52, -28, 2, 50) +
         clock_face(130, 330, 48, 8, 12, 0) + clock_face(1490, 300, 44, -12, 6, 15);
    // Broken stones floating on the wind.
    Scatter r{0x70a2u};
    for (int i = 0; i < 9; ++i) {
        const double x = r.in(40, 1560), y = r.in(60, 360), k = r.in(12, 26);
        s += poly({{x - k, y}, {x - k * 0.3, y - k * 0.8}, {x + k, y - k * 0.4}, {x + k * 0.6, y + k * 0.6}},
                  flat("#8a7ab8", 4));
    }
    // The floating floor: its far edge against the sky, its underside showing at the horizon.
    s += path("M-10,396 L1610,396 L1560,440 L40,440Z", flat("#5a4a86", 6));
    s += floor_band(HORIZON + 30, "#8578b8", true);
    return doc(1600, 900, s, defs);
}

// The colourless meadow: grass and sky in ink and paper, puddles of ink about, trees drawn with a brush.
std::string monochrome() {
    std::string defs = vgrad("sky", "#f2f0ec", "#c9c7c2");
    std::string s = rect(0, 0, W, H, 0, solid("url(#sky)"));
    // A sun with its colour taken.
    s += circle(1240, 140, 70, flat("#ffffff", 6)) + circle(1240, 140, 100, {"none", "#9a989466", 4, 1});
    // Ink-wash clouds.
    s += cloud(330, 150, 260, "#e2e0dc", 5) + cloud(820, 100, 200, "#dcdad6", 5) + cloud(1480, 230, 180, "#e2e0dc", 5);
    // Far hills in wash, the near ones darker.
    s += path("M0,330 Q200,230 420,320 T860,300 T1280,310 T1610,290 L1610,430 L0,430Z", flat("#a9a7a2", 5));
    s += path("M0,380 Q260,320 520,370 T1040,360 T1610,350 L1610,430 L0,430Z", flat("#8e8c88", 5));
    // Brush trees along the horizon.
    Scatter r{0x3030u};
    for (int i = 0; i < 8; ++i) {
        const double x = 90 + i * 205 + r.in(-30, 30), y = 392 + r.in(-10, 10), k = r.in(36, 60);
        if (x > 560 && x < 1040) continue;
        s += rect(x - 8, y - 10, 16, 50, 4, flat("#3a3840", 4));
        s += circle(x, y - k * 0.7, k, flat("#4a4850", 6)) +
             ellipse(x - k * 0.3, y - k * 1.1, k * 0.3, k * 0.16, solid("#7a7880"));
    }
    s += floor_band(HORIZON + 30, "#b5b3ae", false, 0x3131u);
    // Grass tufts and ink puddles at the sides of the meadow.
    for (int i = 0; i < 26; ++i) {
        const double x = r.in(0, W), y = r.in(HORIZON + 60, H - 20);
        if (x > 260 && x < 1340) continue;
        s += path(fmt::format("M{0:.1f},{1:.1f} l-10,-26 M{0:.1f},{1:.1f} l2,-32 M{0:.1f},{1:.1f} l12,-24", x, y),
                  {"none", "#5a5860", 5, 1});
    }
    s += ellipse(150, 760, 110, 30, flat("#2a2830", 5)) + ellipse(215, 745, 26, 8, solid("#6a6870")) +
         ellipse(1450, 560, 90, 24, flat("#2a2830", 5)) + ellipse(1500, 820, 70, 20, flat("#2a2830", 5));
    // Ink splashed across the paper sky.
    for (auto [x, y, k] : {std::tuple{420.0, 250.0, 1.0}, {1010.0, 200.0, 0.7}, {700.0, 120.0, 0.5}}) {
        s += circle(x, y, 16 * k, solid("#2a2830")) + circle(x + 26 * k, y - 14 * k, 6 * k, solid("#2a2830")) +
             circle(x - 22 * k, y + 18 * k, 5 * k, solid("#2a2830")) +
             circle(x + 8 * k, y + 30 * k, 4 * k, solid("#2a2830"));
    }
    return doc(1600, 900, s, defs);
}

std::string island(double x, double y, double w, bool tree) {
    const double h = w * 0.5;
    std::string s =
        path(fmt::format("M{:.1f},{:.1f} L{:.1f},{:.1f} L{:.1f},{:.1f} L{:.1f},{:.1f} L{:.1f},{:.1f}Z", x - w / 2, y,
                         x + w / 2, y, x + w * 0.22, y + h * 0.6, x + w * 0.02, y + h, x - w * 0.26, y + h * 0.55),
             flat("#a97c58", 6));
    s += line(x - w * 0.1, y + h * 0.3, x - w * 0.02, y + h * 0.7, "#c99a70", 5);
    if (tree) {
        s += rect(x + w * 0.15 - 5, y - w * 0.3, 10, w * 0.3, 4, flat("#6a4a2a", 4));
        s += circle(x + w * 0.15, y - w * 0.34, w * 0.18, flat("#3e9b5e", 5));
    }
    s += ellipse(x, y, w / 2 + 6, w * 0.08, flat("#7cc86a", 6));
    return s;
}

// The sky of rising and sinking islands: open sky, islands floating at many heights, the board on a wide meadow
// island above a sea of clouds.
std::string islands() {
    std::string defs = vgrad("sky", "#5fb6ee", "#dcf1ff");
    std::string s = rect(0, 0, W, H, 0, solid("url(#sky)"));
    s += cloud(240, 120, 220, "#ffffff") + cloud(1380, 90, 260, "#ffffff") + cloud(820, 60, 160, "#f4fbff");
    s += cloud_sea(360, "#f4fbff", 26, 0x4444u);
    s += island(170, 260, 200, true) + island(520, 150, 120, false) + island(1100, 200, 150, true) +
         island(1440, 300, 160, false) + island(860, 310, 80, false);
    // Arrows of wind marking which way the islands drift.
    for (auto [x, y, up] : {std::tuple{330.0, 300.0, true}, {1270.0, 330.0, false}, {700.0, 230.0, true}}) {
        const double d = up ? -1 : 1;
        s += path(fmt::format("M{0},{1} l0,{2} M{0},{3} l-14,{4} M{0},{3} l14,{4}", x, y, d * 50, y + d * 50, -d * 16),
                  {"none", "#ffffffcc", 6, 1});
    }
    // The meadow island the board stands on.
    s += floor_band(HORIZON + 10, "#8fd070", false, 0x4545u);
    s += path("M-10,410 L1610,410 L1610,428 L-10,428Z", solid("#b8e88f"));
    return doc(1600, 900, s, defs);
}

std::string tower(double x, double w, double top, const std::string& stone, const std::string& roof) {
    std::string s = rect(x - w / 2, top, w, HORIZON + 40 - top, 0, flat(stone, 7));
    for (double y = top + 60; y < HORIZON + 30; y += 70) s += line(x - w / 2, y, x + w / 2, y, shade(stone, -0.2), 3);
    for (double y = top + 70; y < HORIZON - 40; y += 110) s += rect(x - 14, y, 28, 48, 14, flat("#2a2140", 5));
    s += rect(x - w / 2 - 18, top - 24, w + 36, 30, 4, flat(shade(stone, 0.15), 6));
    for (int i = 0; i < 4; ++i) s += rect(x - w / 2 - 18 + i * (w + 16) / 3, top - 54, 20, 32, 3, flat(stone, 5));
    s += path(fmt::format("M{},{} L{},{} L{},{}Z", x - w / 2 - 6, top - 54, x, top - 190, x + w / 2 + 6, top - 54),
              flat(roof, 6));
    return s;
}

// The two towers: one giving birth to the morning sun, the other swallowing the evening one, the sky passing from dawn
// to dusk between them over a courtyard of warm stone.
std::string towers() {
    std::string defs =
        "<linearGradient id=\"sky\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\"><stop offset=\"0\" stop-color=\"#ffd7a0\"/>"
        "<stop offset=\"0.5\" stop-color=\"#e89aa0\"/><stop offset=\"1\" stop-color=\"#5a3a7a\"/></linearGradient>" +
        vgrad("shade", "#00000000", "#2a214055") + glow("dawn", "#fff2b0") + glow("dusk", "#ff8a5a");
    std::string s = rect(0, 0, W, H, 0, solid("url(#sky)")) + rect(0, 0, W, H, 0, solid("url(#shade)"));
    // The morning sun coming out of the left tower's spire, rays and all.
    s += circle(400, 120, 200, solid("url(#dawn)"));
    for (int i = 0; i < 12; ++i) {
        const double a = i * PI / 6;
        s += line(400 + std::cos(a) * 86, 120 + std::sin(a) * 86, 400 + std::cos(a) * 124, 120 + std::sin(a) * 124,
                  "#fff2b0", 10);
    }
    s += circle(400, 120, 68, flat("#ffe27a", 6));
    // The evening sun sinking into the right tower's mouth.
    s += circle(1200, 190, 190, solid("url(#dusk)"));
    // Clouds banded by the low light, and far dunes.
    s += cloud(700, 150, 170, "#ffe6c8", 5) + cloud(930, 90, 150, "#d89ab8", 5);
    s += path("M0,360 Q300,300 620,350 T1240,340 T1610,330 L1610,430 L0,430Z", flat("#c88a7a", 5));
    s += tower(400, 150, 250, "#f1dcc0", "#f5b843") + tower(1200, 150, 280, "#8a5a6a", "#5a2a4a");
    s += circle(1200, 250, 58, flat("#ff9a5a", 6)) + rect(1150, 262, 100, 40, 16, flat("#2a2140", 5));
    s += floor_band(HORIZON + 30, "#b08a78", true);
    return doc(1600, 900, s, defs);
}

// The crow castle: a black sky with the sun eclipsed behind the castle, a keep in the shape of a great crow with its
// wings spread as walls, and the castle's dark courtyard.
std::string crow_castle() {
    std::string defs = vgrad("sky", "#0d0b1c", "#2e2148") + glow("corona", "#f5b843");
    std::string s = rect(0, 0, W, H, 0, solid("url(#sky)"));
    s += stars(0xc0c0u, 50, 360, "#fff6e5aa");
    // The black sun: a dark disc in an amber ring.
    s += circle(800, 150, 170, solid("url(#corona)"));
    s += circle(800, 150, 92, {"#100c1e", "#f5b843", 8, 1});
    // Shadow rays thrown out from the castle.
    for (int i = 0; i < 9; ++i) {
        const double a = PI * (0.1 + i * 0.1);
        s += path(fmt::format("M800,300 L{:.1f},{:.1f} L{:.1f},{:.1f}Z", 800 - std::cos(a - 0.03) * 1000,
                              300 - std::sin(a - 0.03) * 700, 800 - std::cos(a + 0.03) * 1000,
                              300 - std::sin(a + 0.03) * 700),
                  solid("#0a081455"));
    }
    const std::string wall = "#2b2145", lit = "#3f3262";
    // The wings: walls sweeping out and down to both sides, feathered at their ends.
    s += path(
        "M800,250 C640,210 420,170 150,120 L210,170 L90,170 L170,220 L40,230 L150,280 L60,310 L200,330 L300,410 "
        "L800,410Z",
        flat(wall, 7));
    s += path(
        "M800,250 C960,210 1180,170 1450,120 L1390,170 L1510,170 L1430,220 L1560,230 L1450,280 L1540,310 "
        "L1400,330 L1300,410 L800,410Z",
        flat(wall, 7));
    for (int i = 0; i < 5; ++i) {
        s += line(720 - i * 110, 270 + i * 8, 640 - i * 110, 360, lit, 5);
        s += line(880 + i * 110, 270 + i * 8, 960 + i * 110, 360, lit, 5);
    }
    // The keep: the crow's head and body, a beak-shaped spire and one burning eye.
    s += path("M700,410 L700,230 L740,190 L760,120 L800,70 L840,120 L860,190 L900,230 L900,410Z", flat("#241b3c", 7));
    s += path("M800,120 L880,150 L800,160Z", flat("#f5b843", 5));
    s += circle(780, 140, 10, solid("#ef6555"));
    for (int i = 0; i < 3; ++i) s += rect(740 + i * 45, 280, 26, 44, 13, flat("#f5b843", 4));
    s += rect(770, 340, 60, 70, 30, flat("#100c1e", 5));
    // Lit windows along the wings.
    for (int i = 0; i < 6; ++i) {
        s += rect(600 - i * 80, 330 + (i % 2) * 14, 16, 24, 8, flat("#f5b84399", 3));
        s += rect(984 + i * 80, 330 + (i % 2) * 14, 16, 24, 8, flat("#f5b84399", 3));
    }
    s += floor_band(HORIZON + 10, "#3d3358", true);
    // The castle's shadow falling over the near courtyard.
    s += path("M560,410 L1040,410 L1300,560 L300,560Z", solid("#1a142c44"));
    return doc(1600, 900, s, defs);
}

// The end of time: the stair behind the throne climbing out over a sea of clouds towards the peak, a great clock
// stopped at the horizon, and pages of many stories drifting in the twilight.
std::string end_of_time() {
    std::string defs = vgrad("sky", "#10123a", "#6a4f9a") + glow("peak", "#ffe9b0");
    std::string s = rect(0, 0, W, H, 0, solid("url(#sky)"));
    s += stars(0xe0e0u, 70, 380, "#fff6e5cc");
    // The stopped clock, half under the clouds.
    s += circle(660, 380, 280, {"#3a3470", ink, 8, 1}) + circle(660, 380, 240, {"none", "#8a7ac8", 6, 1});
    for (int i = 0; i < 12; ++i) {
        const double a = i * PI / 6;
        s += line(660 + std::sin(a) * 200, 380 - std::cos(a) * 200, 660 + std::sin(a) * 235, 380 - std::cos(a) * 235,
                  "#c9b8ff", i % 3 == 0 ? 12 : 6);
    }
    s += line(660, 380, 660, 170, "#fff6e5", 12) + line(660, 380, 755, 215, "#fff6e5", 8);
    // A crack running across the face: time has stopped here.
    s += path("M500,210 L560,270 L540,320 L610,350", {"none", ink, 6, 1});
    s += cloud_sea(390, "#b9a8e0", 30, 0x7777u);
    // The stair climbing from the right towards a glow at the top.
    s += circle(1250, 20, 170, solid("url(#peak)"));
    for (int i = 0; i < 9; ++i) {
        const double x = 1040 + i * 26, y = 400 - i * 44, w = 200 - i * 12;
        s += rect(x, y, w, 44, 4, flat(i % 2 ? "#d8cdf5" : "#c4b6ee", 6));
    }
    s += rect(990, 400, 300, 30, 4, flat("#d8cdf5", 6));
    // Pages of other stories drifting by.
    Scatter r{0xb00cu};
    for (int i = 0; i < 10; ++i) {
        const double x = r.in(200, 1450), y = r.in(90, 330), a = r.in(-40, 40);
        std::string page = rect(-30, -40, 60, 80, 4, flat("#fff6e5", 4));
        for (int l = 0; l < 4; ++l) page += line(-18, -24 + l * 16, 18, -24 + l * 16, "#b3a9d1", 3);
        s += group(fmt::format("translate({:.1f},{:.1f}) rotate({:.1f}) scale({:.2f})", x, y, a, r.in(0.5, 0.9)), page);
    }
    // A landing of pale stone.
    s += floor_band(HORIZON + 30, "#6a5f9c", true);
    return doc(1600, 900, s, defs);
}

std::string curtain(double x, double w, bool left) {
    std::string s;
    const double edge = left ? x + w : x;
    const double d = left ? -1 : 1;
    s += path(fmt::format("M{0},0 L{1},0 C{1},220 {2},360 {3},560 L{0},560Z", left ? x - 10 : x + w + 10, edge,
                          edge + d * 30, edge + d * w * 0.7),
              flat("#8a2f5a", 7));
    for (int i = 1; i < 4; ++i) {
        const double fx = edge + d * w * 0.22 * i;
        s += line(fx, 20, fx + d * w * 0.12 * i, 540, "#6a2046", 6);
    }
    s += circle(edge + d * w * 0.62, 380, 16, flat("#f5b843", 5));
    return s;
}

// The peak in the mist: a dance stage above the clouds under a pale moon, its curtains drawn back and its boards
// swept, cranes crossing the evening.
std::string peak_stage() {
    std::string defs = vgrad("sky", "#3a3a7a", "#f3c9d8") + glow("moon", "#fff6e5");
    std::string s = rect(0, 0, W, H, 0, solid("url(#sky)"));
    s += stars(0xd00du, 30, 220, "#fff6e5bb");
    s += circle(800, 180, 190, solid("url(#moon)")) + circle(800, 180, 110, flat("#fff4dc", 7));
    s += ellipse(760, 160, 22, 14, solid("#f0e2c4")) + ellipse(840, 215, 30, 16, solid("#f0e2c4"));
    // Cranes crossing the moon.
    for (auto [x, y, k] : {std::tuple{560.0, 120.0, 1.0}, {640.0, 90.0, 0.7}, {1010.0, 240.0, 0.85}}) {
        const std::string bird = fmt::format(
            "M{0},{1} q{2},{3} {4},{5} q{6},{7} {8},{9} q{10},{11} {12},{13} M{0},{1} l{14},{15}", x, y, -30 * k,
            -30 * k, -70 * k, -20 * k, 40 * k, 10 * k, 70 * k, 20 * k, 30 * k, -30 * k, 70 * k, -20 * k, 40 * k, 6 * k);
        s += path(bird, {"none", ink, 6 * k, 1}) + circle(x + 40 * k, y + 6 * k, 5 * k, solid(coral));
    }
    s += cloud_sea(360, "#f8e6ee", 24, 0x5353u);
    // Paper lanterns along the stage's far edge.
    for (int i = 0; i < 8; ++i) {
        const double x = 330 + i * 134;
        s += line(x, 330, x, 352, ink, 4) + ellipse(x, 376, 22, 28, flat(i % 2 ? "#f5b843" : "#ef6555", 5)) +
             line(x - 18, 376, x + 18, 376, "#fff6e588", 3);
    }
    s += line(300, 330, 1300, 330, ink, 4);
    // The stage's boards, and the frame of the stage: pillars and drawn curtains.
    s += floor_band(HORIZON + 10, "#b9845a", true);
    s += rect(-10, 400, W + 20, 24, 0, flat("#8a5a3a", 6));
    s += curtain(-10, 230, true) + curtain(1380, 230, false);
    s += rect(-10, -10, W + 20, 70, 0, flat("#8a2f5a", 7));
    for (int i = 0; i < 16; ++i) s += path(fmt::format("M{},60 q50,46 100,0", i * 100), flat("#a8406e", 6));
    s += rect(-10, 50, W + 20, 12, 0, solid("#f5b843"));
    return doc(1600, 900, s, defs);
}

// The grid world of the daily and event battles: a practice field drawn in light over a deep night, blocks floating
// above a glowing floor.
std::string grid_world() {
    std::string defs = vgrad("sky", "#0c1430", "#1c3868") + glow("sun", "#58a8ee");
    std::string s = rect(0, 0, W, H, 0, solid("url(#sky)"));
    s += circle(800, 380, 420, solid("url(#sun)"));
    for (int i = 0; i < 9; ++i) s += line(0, 60 + i * 40, W, 60 + i * 40, "#58a8ee22", 2);
    for (int i = 0; i <= 16; ++i) s += line(i * 100, 0, i * 100, HORIZON, "#58a8ee1a", 2);
    // Floating blocks, outlined cubes in the game's colours.
    Scatter r{0x6a1du};
    const char* fills[] = {"#58a8ee", "#35b597", "#f5b843", "#b3a9d1"};
    for (int i = 0; i < 9; ++i) {
        const double x = r.in(60, 1540), y = r.in(60, 320), k = r.in(22, 48);
        if (x > 620 && x < 980 && y > 200) continue;
        const std::string c = fills[i % 4];
        s += poly({{x, y - k}, {x + k, y - k * 0.5}, {x, y}, {x - k, y - k * 0.5}}, flat(shade(c, 0.3), 4));
        s += poly({{x - k, y - k * 0.5}, {x, y}, {x, y + k}, {x - k, y + k * 0.5}}, flat(c, 4));
        s += poly({{x + k, y - k * 0.5}, {x, y}, {x, y + k}, {x + k, y + k * 0.5}}, flat(shade(c, -0.25), 4));
    }
    // The floor: glowing lines running to the horizon.
    s += rect(-10, HORIZON, W + 20, H, 0, {"#14244a", ink, 6, 1});
    s += rect(-10, HORIZON, W + 20, 8, 0, solid("#58a8ee"));
    for (int i = -12; i <= 12; ++i) s += line(800 + i * 70, HORIZON, 800 + i * 300, H, "#58a8ee30", 3);
    for (double y = HORIZON + 30, step = 30; y < H; y += step, step *= 1.3) s += line(0, y, W, y, "#58a8ee30", 3);
    return doc(1600, 900, s, defs);
}

// Each kind drawn as the place whose stages use it.
std::string background_svg(const std::string& kind) {
    if (kind == "QZ_01") return cave();
    if (kind == "QZ_02") return vortex();
    if (kind == "QZ_03") return monochrome();
    if (kind == "QZ_04") return islands();
    if (kind == "QZ_05") return towers();
    if (kind == "QZ_06") return crow_castle();
    if (kind == "QZ_EX") return end_of_time();
    if (kind == "QZ_EX_01") return peak_stage();
    return grid_world();
}

}  // namespace

void add_battle_backgrounds(std::vector<Asset>& out) {
    for (auto k : base::enum_values<STAGE_DAT::BACKGROUND_KND>()) {
        const std::string n(base::enum_name(k));
        out.push_back(picture("Img/Battle/3D_book/" + n + "/" + n + ".fbx", 1600, 900, background_svg(n)));
    }
}

}  // namespace bake
