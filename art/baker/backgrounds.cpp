// Battle backgrounds, one place for each kind. The board stands on the lower half, so every place keeps a calm floor
// band from the horizon (y 400) down, and puts what names the place above it and along the sides. The battle's
// captions cover the top middle, and the camera frames a figure in the middle with its head just under them: that
// patch holds only soft light, so that nothing with an edge seems to grow out of a head.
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

// Round the head of a framed figure, where nothing with an edge may stand; `margin` widens it by a thing's size.
bool round_the_head(double x, double y, double margin = 0) {
    return x > 640 - margin && x < 960 + margin && y > 160 - margin && y < 264 + margin;
}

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

std::string stars(std::uint32_t seed, int count, double bottom, const std::string& colour, double top = 0) {
    Scatter r{seed | 1};
    std::string s;
    for (int i = 0; i < count; ++i) {
        const double x = r.in(0, W), y = r.in(top, bottom), k = r.in(1.5, 4.5);
        if (round_the_head(x, y, k * 3)) continue;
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
    // The crack in the far wall, glowing violet, the cave's way between worlds; left of the middle, where a framed
    // figure leaves it in view.
    s += ellipse(470, 270, 200, 160, solid("url(#rift)"));
    s += path("M462,174 L488,220 L470,256 L500,304 L478,354 L460,314 L440,276 L456,238 L438,204Z", flat("#e6d8ff", 5));
    // The ceiling, hung with stalactites.
    {
        std::string d = "M-10,-10 L1610,-10 L1610,90";
        Scatter r{0x51a7u};
        for (double x = 1610; x > -10;) {
            // Short over the middle: the captions hide the ceiling there, and a long stone would hang into a head.
            const double w = r.in(50, 120), depth = std::abs(x - 800) < 260 ? r.in(30, 60) : r.in(40, 150);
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
// Its eye is a soft light behind the middle, the arms coming out of it and running on past the screen's edges or
// under the floor, so that no arm ends in view.
std::string vortex() {
    std::string defs = vgrad("sky", "#2f2768", "#f0a86a") + glow("eye", "#ffe0a8") + glow("core", "#fff6e5") +
                       "<radialGradient id=\"away\" cx=\"800\" cy=\"210\" r=\"320\" gradientUnits=\"userSpaceOnUse\">"
                       "<stop offset=\"0.45\" stop-color=\"#000\"/><stop offset=\"1\" stop-color=\"#fff\"/>"
                       "</radialGradient><mask id=\"out\"><rect x=\"0\" y=\"0\" width=\"1600\" height=\"900\" "
                       "fill=\"url(#away)\"/></mask>";
    std::string s = rect(0, 0, W, H, 0, solid("url(#sky)"));
    s += circle(800, 210, 300, solid("url(#eye)")) + circle(800, 210, 120, solid("url(#core)"));
    // The spiral arms, fading in away from the eye.
    std::string arms;
    for (int arm = 0; arm < 3; ++arm) {
        std::string d;
        for (int i = 0; i <= 120; ++i) {
            const double t = i / 120.0, a = arm * 2 * PI / 3 + t * 4.4 * PI, r = 30 + t * 1150;
            d += fmt::format("{}{:.1f},{:.1f}", i == 0 ? "M" : " L", 800 + std::cos(a) * r,
                             210 + std::sin(a) * r * 0.55);
        }
        arms += path(d, {"none", arm == 1 ? "#ffd9a866" : "#c9a8ff55", 26.0 - arm * 4, 1});
        arms += path(d, {"none", "#fff3d844", 6, 1});
    }
    s += "<g mask=\"url(#out)\">" + arms + "</g>";
    // Clocks drifting, tilted and stopped at different times.
    s += clock_face(300, 150, 78, -18, 10, 10) + clock_face(1290, 120, 96, 14, 4, 40) +
         clock_face(560, 330, 40, 30, 7, 25) + clock_face(1080, 320, 52, -28, 2, 50) +
         clock_face(130, 330, 48, 8, 12, 0) + clock_face(1490, 300, 44, -12, 6, 15);
    // Broken stones floating on the wind.
    Scatter r{0x70a2u};
    for (int i = 0; i < 9; ++i) {
        const double x = r.in(40, 1560), y = r.in(60, 360), k = r.in(12, 26);
        if (round_the_head(x, y, k)) continue;
        s += poly({{x - k, y}, {x - k * 0.3, y - k * 0.8}, {x + k, y - k * 0.4}, {x + k * 0.6, y + k * 0.6}},
                  flat("#8a7ab8", 4));
    }
    // The floating floor: its far edge against the sky, its underside showing at the horizon.
    s += path("M-10,396 L1610,396 L1560,440 L40,440Z", flat("#5a4a86", 6));
    s += floor_band(HORIZON + 30, "#8578b8", true);
    return doc(1600, 900, s, defs);
}

// The colourless meadow: sky and grass in ink and paper, drawn as a wash. Mountains stand in layers of grey that fade
// into mist at their feet, rising at the sides round a low valley in the middle; brush pines along the horizon, a
// sun with its colour taken, and pale ink washed into the grass.
std::string monochrome() {
    std::string defs = vgrad("sky", "#f4f1ea", "#dcd8cf") + vgrad("far", "#aeaaa1", "#e4e0d7") +
                       vgrad("near", "#7f7b73", "#d2cec5") + glow("mist", "#f7f5f0");
    std::string s = rect(0, 0, W, H, 0, solid("url(#sky)"));
    // A sun with its colour taken, and bands of wash across the sky.
    s += circle(1260, 130, 64, {"#fbfaf6", "#6a675f", 4, 1}) + circle(1260, 130, 92, {"none", "#9a989455", 3, 1});
    for (auto [x, y, w] : {std::tuple{300.0, 120.0, 260.0},
                           {480.0, 160.0, 180.0},
                           {1120.0, 220.0, 220.0},
                           {1400.0, 250.0, 160.0},
                           {800.0, 70.0, 300.0}})
        s += ellipse(x, y, w, 9, solid("#8a877f2e")) + ellipse(x + w * 0.2, y + 14, w * 0.6, 5, solid("#8a877f22"));
    // The far range: peaks at the sides, a valley in the middle, a darker brush line along the crest.
    const std::string far =
        "M-10,250 L60,210 L170,150 L250,200 L330,175 L430,250 L540,300 L700,320 L900,316 L1060,290 L1150,220 "
        "L1230,170 L1300,205 L1400,140 L1500,190 L1610,230";
    s += path(far + " L1610,430 L-10,430Z", solid("url(#far)"));
    s += path(far, {"none", "#8d8980", 4, 1});
    // The near hills, lower and darker.
    const std::string near =
        "M-10,330 Q120,280 260,320 T520,350 Q700,372 860,366 T1180,345 Q1320,300 1460,330 T1610,320";
    s += path(near + " L1610,430 L-10,430Z", solid("url(#near)"));
    s += path(near, {"none", "#5f5c55", 4, 1});
    // Mist lying over the hills' feet.
    s += ellipse(420, 395, 520, 40, solid("url(#mist)")) + ellipse(1220, 390, 480, 36, solid("url(#mist)"));
    // Brush pines along the horizon, at the sides of the valley.
    Scatter r{0x3030u};
    for (double x : {70.0, 190.0, 330.0, 470.0, 1120.0, 1260.0, 1390.0, 1530.0}) {
        const double bx = x + r.in(-20, 20), y = 402, k = r.in(0.8, 1.15);
        s += path(fmt::format("M{:.1f},{:.1f} q{:.1f},{:.1f} {:.1f},{:.1f}", bx, y, 6 * k, -60 * k, 2 * k, -110 * k),
                  {"none", "#3a3840", 8 * k, 1});
        for (int t = 0; t < 3; ++t) {
            const double ty = y - (40 + t * 26) * k, tw = (46 - t * 10) * k;
            s += ellipse(bx + (t % 2 ? 6 : -6) * k, ty, tw, 11 * k, solid(t == 2 ? "#2f2d35" : "#45434b"));
        }
    }
    s += floor_band(HORIZON + 30, "#c4c0b7", false, 0x3131u);
    // Brush grass and pale ink washed into the meadow, at its sides.
    for (int i = 0; i < 26; ++i) {
        const double x = r.in(0, W), y = r.in(HORIZON + 60, H - 20);
        if (x > 260 && x < 1340) continue;
        s += path(fmt::format("M{0:.1f},{1:.1f} q-4,-14 -10,-26 M{0:.1f},{1:.1f} q2,-18 2,-32 M{0:.1f},{1:.1f} "
                              "q6,-12 12,-24",
                              x, y),
                  {"none", "#6a6760", 4, 1});
    }
    s += ellipse(130, 780, 90, 20, solid("#8d898066")) + ellipse(1480, 600, 70, 16, solid("#8d898066")) +
         ellipse(1510, 830, 60, 14, solid("#8d898055"));
    // Ink splashed across the paper sky, away from the middle.
    for (auto [x, y, k] : {std::tuple{420.0, 250.0, 1.0}, {1080.0, 120.0, 0.7}, {250.0, 300.0, 0.5}}) {
        s += circle(x, y, 14 * k, solid("#2a2830")) + circle(x + 24 * k, y - 12 * k, 5 * k, solid("#2a2830")) +
             circle(x - 20 * k, y + 16 * k, 4 * k, solid("#2a2830")) +
             circle(x + 8 * k, y + 28 * k, 3 * k, solid("#2a2830"));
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
    // Islands at many heights, clear of the middle; the rising ones trail streaks of wind below them, the sinking
    // ones above.
    const std::vector<std::tuple<double, double, double, bool, bool>> isles = {
        {170, 260, 200, true, true},   {520, 150, 120, false, false}, {1100, 200, 150, true, false},
        {1440, 300, 160, false, true}, {430, 320, 80, false, true},   {1320, 175, 90, false, true}};
    for (auto [x, y, w, tree, rising] : isles) {
        for (int i = -1; i <= 1; ++i) {
            const double sx = x + i * w * 0.22, len = w * (0.32 - std::abs(i) * 0.1);
            const double y0 = rising ? y + w * 0.5 + 14 : y - w * 0.45 - 14 - len;
            s += line(sx, y0, sx, y0 + len, "#ffffffaa", 5);
        }
        s += island(x, y, w, tree);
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
    if (roof.empty()) return s;  // an open top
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
    // The evening sun sinking into the right tower's open top, half swallowed behind its battlements.
    s += circle(1200, 200, 190, solid("url(#dusk)"));
    // Clouds banded by the low light, clear of the middle, and far dunes.
    s += cloud(570, 236, 120, "#ffe6c8", 5) + cloud(1010, 110, 130, "#d89ab8", 5) + cloud(160, 250, 110, "#ffe6c8", 5);
    s += path("M0,360 Q300,300 620,350 T1240,340 T1610,330 L1610,430 L0,430Z", flat("#c88a7a", 5));
    s += circle(1200, 214, 70, flat("#ff9a5a", 6)) + circle(1200, 214, 50, solid("#ffb07a"));
    s += tower(400, 150, 250, "#f1dcc0", "#f5b843") + tower(1200, 150, 260, "#8a5a6a", "");
    s += floor_band(HORIZON + 30, "#b08a78", true);
    return doc(1600, 900, s, defs);
}

// The crow castle: a black sky with the sun eclipsed behind the castle, a keep in the shape of a great crow with its
// wings spread as walls, and the castle's dark courtyard. The keep stands right of the middle, where neither the
// battle's captions nor a framed figure hide its head and the black sun behind it.
std::string crow_castle() {
    constexpr double K = 1130;  // the keep's middle
    std::string defs =
        vgrad("sky", "#0d0b1c", "#2e2148") + glow("corona", "#f5b843") + vgrad("shadow", "#1a142c66", "#1a142c00");
    std::string s = rect(0, 0, W, H, 0, solid("url(#sky)"));
    s += stars(0xc0c0u, 50, 360, "#fff6e5aa");
    // The black sun: a dark disc in an amber ring, just above the crow's head.
    s += circle(K, 196, 170, solid("url(#corona)"));
    // Shadow rays thrown out from the castle.
    for (int i = 0; i < 9; ++i) {
        const double a = PI * (0.1 + i * 0.1);
        s += path(
            fmt::format("M{0},300 L{1:.1f},{2:.1f} L{3:.1f},{4:.1f}Z", K, K - std::cos(a - 0.03) * 1200,
                        300 - std::sin(a - 0.03) * 700, K - std::cos(a + 0.03) * 1200, 300 - std::sin(a + 0.03) * 700),
            solid("#0a081455"));
    }
    s += circle(K, 196, 86, {"#100c1e", "#f5b843", 8, 1});
    const std::string wall = "#2b2145", lit = "#3f3262";
    // The wings: walls sweeping out to both sides, the long one to the left, feathered at their ends.
    s += path(fmt::format("M{0},290 C{1},250 640,215 200,150 L250,196 L130,200 L210,246 L90,262 L200,300 L110,330 "
                          "L240,346 L320,410 L{0},410Z",
                          K, K - 220),
              flat(wall, 7));
    s += path(fmt::format("M{0},290 C{1},260 {2},220 1520,170 L1470,210 L1560,226 L1480,262 L1560,290 L1450,320 "
                          "L1400,410 L{0},410Z",
                          K, K + 120, K + 260),
              flat(wall, 7));
    for (int i = 0; i < 6; ++i) s += line(980 - i * 130, 300 + i * 4, 920 - i * 130, 380, lit, 5);
    for (int i = 0; i < 2; ++i) s += line(1290 + i * 110, 300, 1340 + i * 110, 380, lit, 5);
    // The keep: the crow's body and head, its beak turned to the left and one burning eye.
    s += path(fmt::format("M{0},410 L{0},270 L{1},236 L{2},176 L{3},140 L{4},150 L{5},196 L{6},250 L{7},270 "
                          "L{7},410Z",
                          K - 100, K - 70, K - 50, K - 6, K + 40, K + 62, K + 76, K + 100),
              flat("#241b3c", 7));
    s += path(fmt::format("M{0},168 L{1},184 L{0},198Z", K - 46, K - 128), flat("#f5b843", 5));
    s += circle(K - 6, 170, 10, solid("#ef6555"));
    for (int i = 0; i < 3; ++i) s += rect(K - 58 + i * 45, 296, 26, 44, 13, flat("#f5b843", 4));
    s += rect(K - 30, 350, 60, 60, 30, flat("#100c1e", 5));
    // Lit windows along the wings.
    for (int i = 0; i < 6; ++i) s += rect(950 - i * 130, 336 + (i % 2) * 14, 16, 24, 8, flat("#f5b84399", 3));
    for (int i = 0; i < 2; ++i) s += rect(1250 + i * 110, 336 + (i % 2) * 14, 16, 24, 8, flat("#f5b84399", 3));
    s += floor_band(HORIZON + 10, "#3d3358", true);
    // The castle's shadow falling over the near courtyard, fading as it comes.
    s += path(fmt::format("M{},410 L{},410 L{},600 L{},600Z", K - 240, K + 240, K + 460, K - 700),
              solid("url(#shadow)"));
    return doc(1600, 900, s, defs);
}

// The end of time: the stair behind the throne climbing out over a sea of clouds towards the peak, a great clock
// stopped at the horizon, and pages of many stories drifting in the twilight.
std::string end_of_time() {
    std::string defs = vgrad("sky", "#10123a", "#6a4f9a") + glow("peak", "#ffe9b0");
    std::string s = rect(0, 0, W, H, 0, solid("url(#sky)"));
    s += stars(0xe0e0u, 70, 380, "#fff6e5cc");
    // The stopped clock, half under the clouds, left of the middle so that a framed figure leaves its face in view.
    constexpr double cx = 400, cy = 380;
    s += circle(cx, cy, 240, {"#3a3470", ink, 8, 1}) + circle(cx, cy, 205, {"none", "#8a7ac8", 6, 1});
    for (int i = 0; i < 12; ++i) {
        const double a = i * PI / 6;
        s += line(cx + std::sin(a) * 170, cy - std::cos(a) * 170, cx + std::sin(a) * 200, cy - std::cos(a) * 200,
                  "#c9b8ff", i % 3 == 0 ? 12 : 6);
    }
    s += line(cx, cy, cx, cy - 180, "#fff6e5", 12) + line(cx, cy, cx + 80, cy - 138, "#fff6e5", 8);
    s += circle(cx, cy, 14, flat("#fff6e5", 5));
    // A crack running across the face: time has stopped here.
    s += path(fmt::format("M{},{} L{},{} L{},{} L{},{}", cx - 150, cy - 150, cx - 95, cy - 95, cx - 112, cy - 50,
                          cx - 48, cy - 22),
              {"none", ink, 6, 1});
    s += cloud_sea(390, "#b9a8e0", 30, 0x7777u);
    // The stair climbing from the right towards a glow at the top.
    s += circle(1250, 20, 170, solid("url(#peak)"));
    for (int i = 0; i < 9; ++i) {
        const double x = 1040 + i * 26, y = 400 - i * 44, w = 200 - i * 12;
        s += rect(x, y, w, 44, 4, flat(i % 2 ? "#d8cdf5" : "#c4b6ee", 6));
    }
    s += rect(990, 400, 300, 30, 4, flat("#d8cdf5", 6));
    // Pages of other stories drifting by, in the open sky round the clock and the stair.
    for (auto [x, y, a, k] : {std::tuple{170.0, 110.0, -25.0, 0.7},
                              {560.0, 120.0, 18.0, 0.6},
                              {1010.0, 300.0, 15.0, 0.8},
                              {1080.0, 150.0, -30.0, 0.75},
                              {1350.0, 260.0, 30.0, 0.6},
                              {1370.0, 110.0, -18.0, 0.7},
                              {250.0, 280.0, 35.0, 0.55}}) {
        std::string page = rect(-30, -40, 60, 80, 4, flat("#fff6e5", 4));
        for (int l = 0; l < 4; ++l) page += line(-18, -24 + l * 16, 18, -24 + l * 16, "#b3a9d1", 3);
        s += group(fmt::format("translate({:.1f},{:.1f}) rotate({:.1f}) scale({:.2f})", x, y, a, k), page);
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
// swept, cranes crossing the evening. The moon hangs right of the middle, clear of the captions and of a framed head.
std::string peak_stage() {
    std::string defs = vgrad("sky", "#3a3a7a", "#f3c9d8") + glow("moon", "#fff6e5");
    std::string s = rect(0, 0, W, H, 0, solid("url(#sky)"));
    s += stars(0xd00du, 30, 250, "#fff6e5bb", 100);  // below the valance
    s += circle(1110, 200, 170, solid("url(#moon)")) + circle(1110, 200, 92, flat("#fff4dc", 7));
    s += ellipse(1078, 182, 19, 12, solid("#f0e2c4")) + ellipse(1144, 228, 25, 13, solid("#f0e2c4"));
    // Cranes crossing the evening towards the moon.
    for (auto [x, y, k] : {std::tuple{400.0, 200.0, 1.0}, {500.0, 160.0, 0.7}, {1240.0, 290.0, 0.8}}) {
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
