/*
 * Maps element letters and names to colours, and draws small named symbols as SVG fragments. The
 * symbols share one coordinate system, centred on the origin and roughly 100 units across, so a
 * single helper can scale a symbol and set it down anywhere in a larger picture. Within a symbol,
 * shapes are joined as text and later ones paint over earlier ones, so the order of the pieces
 * matters. Unknown names do not fail: an element falls back to grey and a symbol to a plain disc.
 */
#include "baker/glyphs.h"

#include <fmt/format.h>
#include <cmath>
#include <map>

#include "baker/svg_kit.h"

namespace bake {

// Only these capital letters are known. A lower-case 'r' gives "None", which is itself a key in
// the colour table below.
std::string element_name(char letter) {
    switch (letter) {
        case 'R': return "FIRE";
        case 'C': return "WATER";
        case 'Y': return "THUNDER";
        case 'B': return "EARTH";
        case 'G': return "WIND";
        case 'W': return "SAINT";
        case 'D': return "DARK";
        case 'P': return "SPIRIT";
        case 'N': return "NORMAL";
        default: return "None";
    }
}

// Accepts either a one-letter code or a full name. "R" becomes "FIRE" and then "#ef6555", while
// "FIRE" is looked up directly. An empty string is treated as a name, is not found and gets the
// grey.
std::string element_colour(const std::string& e) {
    // The table is static, so it is built on the first call and reused by later ones.
    static const std::map<std::string, std::string> colours = {
        {"FIRE", "#ef6555"},  {"WATER", "#58a8ee"}, {"THUNDER", "#f5d443"}, {"EARTH", "#c08a4e"},  {"WIND", "#5cc87a"},
        {"SAINT", "#fff0b3"}, {"DARK", "#7a58b8"},  {"SPIRIT", "#e07ad8"},  {"NORMAL", "#cfc8de"}, {"None", "#9a93ad"}};
    const std::string name = e.size() == 1 ? element_name(e[0]) : e;
    auto it = colours.find(name);
    // The fallback repeats the colour of "None"; change both together, or unknown names and "None"
    // will differ.
    return it == colours.end() ? "#9a93ad" : it->second;
}

}  // namespace bake

namespace bake::glyph {

using namespace bake::svg;

namespace {

// Returns path data for a star of n tips, r1 being the radius of the tips and r2 that of the
// notches between them. The default rotation of -90 puts the first tip at the top, because SVG's y
// axis points down.
std::string star_points(double r1, double r2, int n, double rot = -90) {
    std::string d;
    for (int i = 0; i < 2 * n; ++i) {
        // Tips and notches alternate every 180 / n degrees. For radii 46 and 20 with n = 5 the
        // path starts "M0.00,-46.00 L11.76,-16.18": a tip straight up, then a notch 36 degrees
        // further on.
        const double a = (rot + i * 180.0 / n) * M_PI / 180, r = i % 2 ? r2 : r1;
        d += fmt::format("{}{:.2f},{:.2f} ", i ? "L" : "M", r * std::cos(a), r * std::sin(a));
    }
    // Z draws the last edge, from the final notch back to the first tip.
    return d + "Z";
}

}  // namespace

// The name is compared exactly and the first match returns. How far the colour reaches differs: it
// fills most symbols, tints only a part of some (the sand of the hourglass, the liquid of the
// flask) and has no effect on the coin. A new symbol should stay within about 50 units of the
// origin, so that it comes out at the size asked of the placing helper.
std::string draw(const std::string& n, const std::string& c) {
    const Style f = flat(c, 6), dark = flat(shade(c, -0.35), 6), white = flat("#fff6e5", 5);
    const std::string hi = shade(c, 0.45);
    if (n == "heart")
        return path("M0,38 C-60,-5 -45,-48 -20,-45 C-8,-44 -2,-35 0,-28 C2,-35 8,-44 20,-45 C45,-48 60,-5 0,38Z", f) +
               ellipse(-22, -25, 9, 6, solid(hi));
    if (n == "drop")
        return path("M0,-45 C20,-15 34,2 34,18 C34,38 18,46 0,46 C-18,46 -34,38 -34,18 C-34,2 -20,-15 0,-45Z", f) +
               ellipse(-12, 14, 6, 10, solid(hi));
    if (n == "sword")
        return path("M-6,22 L-6,-38 L0,-48 L6,-38 L6,22Z", flat("#e8eef5")) + rect(-22, 18, 44, 9, 4, flat(c)) +
               rect(-5, 27, 10, 16, 3, flat(shade(c, -0.3)));
    // The highlight star's tips reach radius 20, where the outer star has its notches, so the
    // highlight stays inside the core.
    if (n == "star") return path(star_points(46, 20, 5), f) + path(star_points(20, 9, 5), solid(hi));
    if (n == "shield")
        return path("M0,-44 L36,-30 C36,10 24,32 0,46 C-24,32 -36,10 -36,-30Z", f) +
               path("M0,-30 L22,-21 C22,4 14,20 0,30Z", solid(hi));
    // Uses the same outline as "shield", with a star in place of the inner panel; a change to one
    // outline has to be copied to the other.
    if (n == "magic_shield")
        return path("M0,-44 L36,-30 C36,10 24,32 0,46 C-24,32 -36,10 -36,-30Z", f) +
               path(star_points(18, 8, 5), flat("#fff6e5", 4));
    if (n == "wing")
        return path(
            "M-30,30 C-40,-10 -10,-40 40,-42 C30,-30 34,-26 24,-18 C32,-16 28,-8 16,-4 C22,0 16,8 4,8 C0,20 -14,28 "
            "-30,30Z",
            f);
    // The wider stroke goes down first and the narrower coloured ring over it, leaving 1.5 units
    // of the wider one showing on each side.
    if (n == "crosshair")
        return circle(0, 0, 32, flat("none", 8)) + circle(0, 0, 32, {"none", c, 5, 1}) + line(0, -46, 0, -18, ink, 10) +
               line(0, 18, 0, 46, ink, 10) + line(-46, 0, -18, 0, ink, 10) + line(18, 0, 46, 0, ink, 10) +
               circle(0, 0, 8, f);
    if (n == "clover")
        return circle(-16, -14, 17, f) + circle(16, -14, 17, f) + circle(-16, 14, 17, f) + circle(16, 14, 17, f) +
               line(6, 20, 22, 44, ink, 7);
    if (n == "foot")
        return ellipse(0, 12, 20, 30, f) + circle(-18, -28, 7, f) + circle(-5, -34, 7, f) + circle(9, -33, 7, f) +
               circle(21, -26, 6, f);
    // The frame and the glass have fixed colours. The last path is the sand, drawn after the glass
    // so that it lies on top.
    if (n == "hourglass")
        return rect(-30, -46, 60, 9, 3, flat("#c08a4e")) + rect(-30, 37, 60, 9, 3, flat("#c08a4e")) +
               path("M-24,-37 L24,-37 L4,0 L24,37 L-24,37 L-4,0Z", flat("#e8f4ff")) +
               path("M-14,-20 L14,-20 L2,-2 L-2,-2Z M-16,34 L16,34 L0,14Z", solid(c));
    if (n == "skull")
        return path(
                   "M-34,0 C-34,-30 -18,-44 0,-44 C18,-44 34,-30 34,0 C34,14 26,18 22,22 L22,38 L-22,38 L-22,22 "
                   "C-26,18 -34,14 -34,0Z",
                   f) +
               circle(-14, -4, 10, solid(ink)) + circle(14, -4, 10, solid(ink)) +
               path("M-4,14 L0,6 L4,14Z", solid(ink)) + line(-10, 30, -10, 38, ink, 4) + line(0, 30, 0, 38, ink, 4) +
               line(10, 30, 10, 38, ink, 4);
    if (n == "flame")
        return path(
                   "M0,46 C-30,46 -38,24 -34,6 C-30,-10 -18,-16 -16,-32 C-4,-24 -2,-14 0,-6 C4,-20 12,-34 6,-48 "
                   "C26,-36 38,-12 36,14 C34,34 22,46 0,46Z",
                   f) +
               path("M0,40 C-14,40 -18,28 -14,18 C-10,8 -4,6 -2,-4 C8,6 16,16 14,26 C12,36 8,40 0,40Z",
                    solid("#fff0b3"));
    // The arms meet in the middle, so all the ink lines are drawn in a first pass and the coloured
    // ones in a second. In a single loop, the ink of a later arm would cut across the colour of
    // earlier ones.
    if (n == "snowflake") {
        std::string s;
        for (int i = 0; i < 6; ++i) {
            const double a = i * M_PI / 3;
            const double x = 44 * std::cos(a), y = 44 * std::sin(a);
            s += line(0, 0, x, y, ink, 13);
        }
        for (int i = 0; i < 6; ++i) {
            const double a = i * M_PI / 3;
            // The side twigs branch off at radius 26 of the arm's 44 and lean 0.9 radians, about
            // 52 degrees, to either side. On the first arm the upper and lower twigs end near x
            // 33.5 and y 9.4 or -9.4.
            const double x = 44 * std::cos(a), y = 44 * std::sin(a), mx = 26 * std::cos(a), my = 26 * std::sin(a);
            s += line(0, 0, x, y, c, 6);
            s += line(mx, my, mx + 12 * std::cos(a + 0.9), my + 12 * std::sin(a + 0.9), c, 5);
            s += line(mx, my, mx + 12 * std::cos(a - 0.9), my + 12 * std::sin(a - 0.9), c, 5);
        }
        // The disc comes last to cover the point where the six arms cross.
        return s + circle(0, 0, 9, f);
    }
    if (n == "bolt") return path("M8,-48 L-28,6 L-4,6 L-12,48 L28,-8 L4,-8Z", f);
    // The same curve is stroked twice, 14 wide in ink and 7 wide in colour, which leaves a 3.5
    // unit edge on each side. Both copies of the path must stay identical.
    if (n == "swirl")
        return path("M0,0 C0,-10 14,-10 14,0 C14,16 -12,18 -16,0 C-20,-24 20,-30 28,-4 C36,24 6,42 -16,36",
                    {"none", ink, 14, 1}) +
               path("M0,0 C0,-10 14,-10 14,0 C14,16 -12,18 -16,0 C-20,-24 20,-30 28,-4 C36,24 6,42 -16,36",
                    {"none", c, 7, 1});
    // The colour passed in reaches only the iris; the bar struck across the eye is coral whatever
    // the caller asks for.
    if (n == "eye_cross")
        return path("M-44,0 C-24,-30 24,-30 44,0 C24,30 -24,30 -44,0Z", flat("#fff6e5")) + circle(0, 0, 14, f) +
               line(-38, -34, 38, 34, ink, 14) + line(-38, -34, 38, 34, coral, 7);
    if (n == "zz") return text(-10, 10, "Z", 56, c, "middle", 10) + text(22, -14, "z", 36, c, "middle", 8);
    // The drop is a fixed light blue and only the exclamation mark takes the colour.
    if (n == "sweat")
        return path("M10,-44 C26,-18 36,-2 36,14 C36,32 22,42 10,42 C-4,42 -16,32 -16,14 C-16,-2 -6,-18 10,-44Z",
                    flat("#9fd6ff")) +
               text(-26, 28, "!", 56, c, "middle", 9);
    if (n == "hammer")
        return rect(-5, -10, 12, 56, 4, flat("#c08a4e")) + rect(-34, -40, 68, 32, 8, f) +
               rect(-28, -36, 20, 8, 3, solid(hi));
    if (n == "fist")
        return path(
                   "M-30,-10 C-30,-30 -20,-34 -10,-30 C-8,-40 4,-42 8,-32 C12,-40 24,-38 26,-28 C34,-30 38,-22 36,-10 "
                   "L36,20 C36,36 22,44 4,44 C-20,44 -30,34 -30,20Z",
                   f) +
               path("M-10,-30 L-10,-8 M8,-32 L8,-8 M26,-28 L26,-8", {"none", ink, 5, 1});
    if (n == "bullet")
        return path("M-14,44 L-14,-8 C-14,-30 0,-46 0,-46 C0,-46 14,-30 14,-8 L14,44Z", f) +
               rect(-18, 30, 36, 14, 3, flat(shade(c, -0.3)));
    if (n == "flask")
        return path("M-10,-44 L10,-44 L10,-14 L36,34 C40,42 34,46 28,46 L-28,46 C-34,46 -40,42 -36,34 L-10,-14Z",
                    flat("#e8f4ff")) +
               path("M-24,14 L24,14 L32,34 C35,40 31,42 27,42 L-27,42 C-31,42 -35,40 -32,34Z", solid(c)) +
               circle(-6, 26, 5, solid(hi)) + circle(8, 32, 4, solid(hi));
    // The rotation wraps card and emblem together so that they tilt as one; a negative angle turns
    // anticlockwise in SVG.
    if (n == "card")
        return group("rotate(-10)", rect(-28, -42, 56, 84, 8, flat("#fff6e5")) +
                                        path("M0,-22 C10,-10 22,0 22,10 C22,20 10,22 4,14 L8,26 L-8,26 L-4,14 C-10,22 "
                                             "-22,20 -22,10 C-22,0 -10,-10 0,-22Z",
                                             solid(c)));
    // One loop is enough here, unlike the snowflake: the rays start at radius 30, where neighbours
    // are about 23 units apart, so ink strokes 13 wide cannot touch each other.
    if (n == "sun") {
        std::string s;
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            s += line(30 * std::cos(a), 30 * std::sin(a), 46 * std::cos(a), 46 * std::sin(a), ink, 13);
            s += line(30 * std::cos(a), 30 * std::sin(a), 46 * std::cos(a), 46 * std::sin(a), c, 6);
        }
        return s + circle(0, 0, 26, f) + circle(-8, -8, 8, solid(shade(c, 0.6)));
    }
    if (n == "moon")
        return path(
            "M14,-44 C-16,-40 -38,-16 -38,8 C-38,32 -16,46 8,46 C28,46 40,36 44,24 C16,32 -8,14 -6,-12 C-4,-28 4,-38 "
            "14,-44Z",
            f);
    // The outline is the same as that of the "wisp" particle texture in effects.cpp, which leaves
    // out the eyes; keep the two alike if the shape changes.
    if (n == "wisp")
        return path("M0,44 C-28,44 -36,24 -30,6 C-24,-12 -4,-20 -6,-46 C18,-30 34,-10 34,12 C34,32 20,44 0,44Z", f) +
               circle(-8, 14, 5, solid(ink)) + circle(10, 14, 5, solid(ink));
    if (n == "rock")
        return path("M-40,34 L-30,-8 L-8,-34 L18,-28 L38,0 L42,34Z", f) +
               path("M-8,-34 L0,0 L38,0 M0,0 L-30,34", {"none", ink, 4, 1});
    if (n == "leaf")
        return path("M-36,36 C-40,-10 -6,-40 40,-40 C40,6 10,38 -36,36Z", f) +
               path("M-36,36 C-10,10 10,-10 30,-30", {"none", ink, 4, 1});
    // The inner disc sets this symbol apart from the plain disc that unknown names get.
    if (n == "circle") return circle(0, 0, 40, f) + circle(0, 0, 20, flat(hi, 4));
    if (n == "gem")
        return path("M-40,-12 L-22,-36 L22,-36 L40,-12 L0,42Z", f) +
               path("M-40,-12 L40,-12 M-22,-36 L-10,-12 L0,42 L10,-12 L22,-36", {"none", ink, 4, 1}) +
               path("M-22,-32 L-12,-14 L-34,-14Z", solid(hi));
    // Only the rim takes the colour. The hands follow it, and the hub is drawn last to hide where
    // they join.
    if (n == "clock")
        return circle(0, 0, 40, flat("#fff6e5")) + circle(0, 0, 40, {"none", c, 6, 1}) + line(0, 0, 0, -26, ink, 7) +
               line(0, 0, 18, 8, ink, 7) + circle(0, 0, 5, solid(ink));
    if (n == "coin")
        return ellipse(0, 0, 40, 40, flat("#f5b843")) + ellipse(0, 0, 28, 28, {"none", "#c98a1c", 5, 1}) +
               ellipse(-12, -14, 8, 6, solid("#ffe39a"));
    if (n == "book")
        return path("M-40,-30 L0,-22 L40,-30 L40,34 L0,42 L-40,34Z", f) + path("M0,-22 L0,42", {"none", ink, 5, 1}) +
               path("M-32,-20 L-6,-15 L-6,30 L-32,25Z M32,-20 L6,-15 L6,30 L32,25Z", solid("#fff6e5"));
    if (n == "chip")
        return rect(-30, -40, 60, 80, 8, f) + rect(-18, -24, 36, 30, 4, flat(shade(c, 0.5), 4)) +
               path("M-20,20 L-20,34 M-7,20 L-7,34 M7,20 L7,34 M20,20 L20,34", {"none", ink, 5, 1});
    if (n == "arrow_up") return path("M0,-46 L38,0 L14,0 L14,44 L-14,44 L-14,0 L-38,0Z", f);
    // This is "arrow_up" with the sign of each y turned round.
    if (n == "arrow_down") return path("M0,46 L38,0 L14,0 L14,-44 L-14,-44 L-14,0 L-38,0Z", f);
    if (n == "megaphone")
        return path("M-36,-12 L-8,-12 L32,-38 L32,38 L-8,12 L-36,12Z", f) +
               rect(-30, 12, 14, 24, 4, flat(shade(c, -0.3)));
    if (n == "fast") return path("M-44,-30 L0,0 L-44,30Z M-4,-30 L40,0 L-4,30Z", f);
    if (n == "plus")
        return path("M-12,-40 L12,-40 L12,-12 L40,-12 L40,12 L12,12 L12,40 L-12,40 L-12,12 L-40,12 L-40,-12 L-12,-12Z",
                    f);
    if (n == "cup")
        return path("M-30,-24 L30,-24 L24,30 C22,38 -22,38 -24,30Z", f) +
               path("M30,-12 C46,-12 46,14 26,14", {"none", ink, 7, 1}) +
               path("M-10,-32 C-14,-40 -6,-42 -10,-50 M8,-32 C4,-40 12,-42 8,-50", {"none", ink, 4, 1});
    if (n == "battery")
        return rect(-24, -36, 48, 80, 8, f) + rect(-10, -46, 20, 12, 3, flat(shade(c, -0.3))) +
               path("M4,-22 L-10,4 L0,4 L-4,28 L12,0 L2,0Z", solid("#fff6e5"));
    if (n == "question") return text(0, 30, "?", 90, c, "middle", 10);
    // A misspelt name ends up here, so a bare disc in a picture points to a name that is not in
    // this list.
    return circle(0, 0, 40, f);
}

// The size s is the width that 100 glyph units take up in the target picture, and x, y is where
// the glyph's centre goes.
std::string at(const std::string& name, const std::string& colour, double x, double y, double s) {
    // SVG applies the rightmost transform first, so the glyph is scaled about its own centre and
    // then moved; in the other order the position would be scaled as well. A size of 60 gives a
    // scale of 0.6, which also thins a stroke of 6 units to 3.6.
    return group(fmt::format("translate({:.2f},{:.2f}) scale({:.4f})", x, y, s / 100.0), draw(name, colour));
}

}  // namespace bake::glyph
