// Characters: layered chibi figures put together from shared parts by a look per kind; baked as a sprite sheet
// model, a motion controller, icons, standing pictures and talk portraits (see FORMATS.md).
#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "baker/assets.h"
#include "baker/glyphs.h"
#include "baker/icon_frame.h"
#include "baker/render.h"
#include "baker/svg_kit.h"
#include "base/enum.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/worker_catalog.h"

namespace bake {

using namespace bake::svg;
using nlohmann::json;

namespace {

bool has(const std::string& s, const char* p) {
    return s.find(p) != std::string::npos;
}

enum class Family { Human, Fairy, Ghost, Weapon, Robot, Ink };

struct Look {
    Family family = Family::Human;
    std::string hair = "#c9a36a", eyes = "#5a4a3a", outfit = "#9aa3b0", style = "short", hat = "none", prop = "none";
    std::string element = "NORMAL";
    double scale = 1.0;  // fairies are small
};

Look look_for(const std::string& file) {
    Look L;
    for (const auto& row : read_list("cast"))
        if (has(file, row.at(0).c_str())) {
            L.hair = row.at(1), L.eyes = row.at(2), L.outfit = row.at(3), L.style = row.at(4), L.hat = row.at(5),
            L.prop = row.at(6);
            break;
        }
    // Family units carry their element letter after the family word.
    auto letter = [&](std::size_t at) { return at < file.size() ? element_name(file[at]) : std::string("NORMAL"); };
    if (file.rfind("Yuurei", 0) == 0) {
        L.family = Family::Ghost;
        L.element = has(file, "Gold") ? "GOLD" : has(file, "Metal") ? "METAL" : has(file, "Xmas") ? "SAINT" : letter(7);
        if (has(file, "Xmas")) L.hat = "santa";
    } else if (file.rfind("Yousei", 0) == 0) {
        L.family = Family::Fairy;
        L.scale = has(file, "Big") ? 1.0 : has(file, "Shiki") ? 0.85 : 0.75;
        L.prop = has(file, "slash") ? "sword" : has(file, "shot") ? "gun" : has(file, "magic") ? "staff" : "fan";
        L.element = has(file, "mono") ? "DARK" : has(file, "magic") ? "SPIRIT" : has(file, "shot") ? "THUNDER" : "WIND";
        L.hair = element_colour(L.element), L.outfit = mix("#fff6e5", L.hair, 0.25), L.eyes = shade(L.hair, -0.3);
        L.style = has(file, "Big") ? "long" : "bob";
        if (has(file, "Shiki")) L.hat = "ribbon";
    } else if (file.rfind("Slash_", 0) == 0 || file.rfind("Strike_", 0) == 0 || file.rfind("Shot_", 0) == 0 ||
               file.rfind("Magic_", 0) == 0 || file.rfind("Science_", 0) == 0) {
        L.family = Family::Weapon;
        const auto us = file.find('_');
        L.element = letter(us + 1);
        L.prop = file.rfind("Slash", 0) == 0    ? "sword"
                 : file.rfind("Strike", 0) == 0 ? "hammer"
                 : file.rfind("Shot", 0) == 0   ? "gun"
                 : file.rfind("Magic", 0) == 0  ? "staff"
                                                : "flask";
    } else if (has(file, "Rei_Kun")) {
        L.family = Family::Robot;
    } else if (has(file, "Tri_Element") || has(file, "ink") || has(file, "Ink")) {
        L.family = Family::Ink;
        L.element = has(file, "Tri") ? "FIRE" : "DARK";
        if (has(file, "bird")) L.prop = "beak";
    }
    if (has(file, "Xmas") && L.family == Family::Human) L.hat = "santa", L.outfit = "#d94a4a";
    if (has(file, "COOKING")) L.hat = "chef", L.outfit = "#fff6e5", L.prop = "none";
    if (has(file, "WAITER")) L.outfit = "#3a3a44", L.prop = "tray";
    if (has(file, "NISE")) L.outfit = "#4a4358";
    if (has(file, "E_")) L.outfit = shade(L.outfit, -0.25);
    return L;
}

bool has_tri(const Look& L) {
    return L.family == Family::Ink && L.element == "FIRE";
}

std::string el_colour(const Look& L) {
    if (L.element == "GOLD") return "#f5c842";
    if (L.element == "METAL") return "#b8c0cc";
    return element_colour(L.element);
}

// Contrast against the panels the game stands figures on (cards, cells, wells; the dark battle backgrounds are no
// lighter): the ratio of relative luminances. Below 3 : 1 a colour's shape is lost there, its ink outline with it.
double luminance(const std::string& colour) {
    const Rgb c = parse(colour);
    auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}
bool sinks(const std::string& colour) {
    return (luminance(colour) + 0.05) / (luminance(panel) + 0.05) < 3.0;
}

// A shape in its fill with a band of `light` just inside its ink outline, so that a dark shape keeps its outline on a
// dark panel. `shape` draws the shape in a style; `id` names its clip, unique within the figure.
using Shape = std::function<std::string(const Style&)>;
std::string edge_lit(const std::string& id, const Shape& shape, const std::string& fill, double ink_w,
                     const std::string& light, double band) {
    return fmt::format("<clipPath id=\"{}\">{}</clipPath>", id, shape(solid("#000000"))) + shape(solid(fill)) +
           fmt::format("<g clip-path=\"url(#{})\">{}</g>", id, shape({"none", light, 2 * band + ink_w, 1})) +
           shape({"none", ink, ink_w, 1});
}

// The shape as `flat` draws it, edge-lit when its fill sinks into the panels.
std::string lit_if_dark(const std::string& id, const Shape& shape, const std::string& fill, double ink_w,
                        const std::string& light, double band = 12) {
    return sinks(fill) ? edge_lit(id, shape, fill, ink_w, light, band) : shape(flat(fill, ink_w));
}

Shape path_shape(const std::string& d) {
    return [d](const Style& s) { return path(d, s); };
}

// The light along the edge of dark hair or clothes: a sheen of the muted lilac.
std::string sheen(const std::string& colour) {
    return mix(colour, muted, 0.75);
}

// A figure dark from head to foot: its hair and its clothes both sink into the panels, and nothing is left to draw
// its shape there. Its hair and clothes take the sheen along their edges; a figure with either light keeps its look.
bool dark_figure(const Look& L) {
    return sinks(L.hair) && sinks(L.outfit);
}

std::string hair_shape(const Look& L, const std::string& id, const Shape& shape, const std::string& fill) {
    return dark_figure(L) ? edge_lit(id, shape, fill, 7, sheen(fill), 12) : shape(flat(fill, 7));
}

// Each part is drawn around its own pivot (0, 0), figure pixels, y down.
struct PartDef {
    std::string name, parent;
    double px, py;    // pivot in the figure, from the feet centre
    std::string svg;  // drawn around the pivot
    int order;        // draw order in the front view
    int back_order;   // in the rear view; -1 hides it there
};

std::string eyes_svg(const Look& L, int face, double y, double spread = 42, double size = 1) {
    std::string s;
    for (int side : {-1, 1}) {
        const double x = side * spread;
        if (face == 2)
            s += path(fmt::format("M{:.1f},{:.1f} q16,-18 32,0", x - 16, y + 6), {"none", ink, 7, 1});
        else {
            s += ellipse(x, y, 17 * size, 22 * size, flat(L.eyes, 5)) +
                 ellipse(x, y + 6 * size, 9 * size, 11 * size, solid(shade(L.eyes, -0.45)));
            s += circle(x - 6 * size, y - 8 * size, 6 * size, solid("#ffffff"));
            if (face == 3) s += line(x - 18, y - 34 + side * -6, x + 18, y - 34 - side * -6, ink, 6);
        }
    }
    s += ellipse(-spread - 18, y + 30, 18, 10, solid("#f59aa088")) +
         ellipse(spread + 18, y + 30, 18, 10, solid("#f59aa088"));
    return s;
}

std::string mouth_svg(int face, double y) {
    if (face == 1 || face == 2) return path(fmt::format("M-16,{:.1f} q16,18 32,0 Z", y), flat("#c23a3a", 4));
    if (face == 3) return path(fmt::format("M-14,{:.1f} q14,-12 28,0", y + 6), {"none", ink, 5, 1});
    if (face == 4) return ellipse(0, y + 4, 10, 13, flat("#c23a3a", 4));
    return path(fmt::format("M-12,{:.1f} q12,10 24,0", y), {"none", ink, 5, 1});
}

// The human head: face, front hair and side locks; `face` 0 plain, 1 happy, 2 laughing, 3 cross, 4 surprised.
std::string head_svg(const Look& L, int face) {
    const std::string hair = L.hair, dark = shade(hair, -0.25);
    std::string s;
    s += ellipse(0, -120, 126, 116, flat("#ffe6d2", 7));
    // Fringe.
    s += hair_shape(L, "fringe",
                    path_shape("M-132,-110 C-140,-210 -60,-250 0,-250 C60,-250 140,-210 132,-110 C110,-150 80,-170 "
                               "40,-160 C30,-185 10,-190 0,-175 C-20,-195 -60,-190 -70,-160 C-100,-165 -120,-140 "
                               "-132,-110Z"),
                    hair);
    s += path("M-90,-200 C-60,-225 -20,-232 10,-228", {"none", shade(hair, 0.35), 10, 1});
    if (L.style == "ahoge")
        s += path("M0,-248 C10,-300 50,-300 40,-270", {"none", ink, 13, 1}) +
             path("M0,-248 C10,-300 50,-300 40,-270", {"none", hair, 7, 1});
    // Side locks.
    s += path("M-128,-130 C-142,-80 -136,-40 -118,-10 C-108,-50 -104,-90 -104,-120Z", flat(dark, 6));
    s += path("M128,-130 C142,-80 136,-40 118,-10 C108,-50 104,-90 104,-120Z", flat(dark, 6));
    s += eyes_svg(L, face, -96);
    s += mouth_svg(face, -50);
    return s;
}

// The back of the head: the hair over the crown in its own shape and colour, a darker under-layer whose tips show at
// the nape, the side locks and the neck, the strands running down from the crown and the sheen across it;
// the ahoge and the ties of twin tails where the figure has them. Drawn around the same pivot as the front head, to
// the same outline.
std::string head_back_svg(const Look& L) {
    const std::string hair = L.hair, dark = shade(hair, -0.25), under = shade(hair, -0.15);
    const std::string skin = "#ffe6d2";
    const bool nape = L.style != "bob" && L.style != "long";
    std::string s;
    if (nape) s += path("M-46,-80 L-40,-8 C-20,4 20,4 40,-8 L46,-80Z", flat(skin, 6));
    // The under-layer reaches down to the nape, its tips pointed, or over it in a bob's straight cut; long hair
    // carries on down the back instead.
    const std::string lower = nape ? "C130,-60 120,-36 100,-22 L80,-40 L62,-16 L44,-42 L22,-20 L0,-44 L-22,-20 "
                                     "L-44,-42 L-62,-16 L-80,-40 L-100,-22 C-120,-36 -130,-60 -132,-110Z"
                                   : "C134,-50 124,-14 104,-4 L-104,-4 C-124,-14 -134,-50 -132,-110Z";
    if (L.style != "long")
        s += hair_shape(L, "nape",
                        path_shape("M-132,-110 C-140,-210 -60,-252 0,-252 C60,-252 140,-210 132,-110 " + lower), under);
    // The crown over it, its lower edge in locks.
    s += hair_shape(L, "crown",
                    path_shape("M-132,-110 C-140,-210 -60,-252 0,-252 C60,-252 140,-210 132,-110 C128,-90 122,-76 "
                               "112,-66 Q96,-84 78,-58 Q60,-84 40,-62 Q20,-86 0,-64 Q-20,-86 -40,-62 Q-60,-84 -78,-58 "
                               "Q-96,-84 -112,-66 C-122,-76 -128,-90 -132,-110Z"),
                    hair);
    if (L.style == "twin")
        // Parted down the middle, each half drawn to its tail.
        s += path("M0,-250 L0,-66", {"none", dark, 7, 1}) +
             path("M-8,-226 C-50,-214 -84,-190 -110,-160 M8,-226 C50,-214 84,-190 110,-160", {"none", dark, 6, 1});
    else
        // Strands from the whorl on the crown.
        s += path(
            "M14,-216 a10,10 0 1 1 16,8 M14,-216 C-20,-180 -50,-130 -60,-74 M14,-216 C10,-170 4,-120 0,-70 "
            "M14,-216 C44,-176 70,-130 76,-70",
            {"none", dark, 6, 1});
    s += path("M-92,-196 C-56,-226 14,-236 66,-214", {"none", shade(hair, 0.35), 16, 1});
    s += path("M-128,-130 C-142,-80 -136,-40 -118,-10 C-108,-50 -104,-90 -104,-120Z", flat(dark, 6));
    s += path("M128,-130 C142,-80 136,-40 118,-10 C108,-50 104,-90 104,-120Z", flat(dark, 6));
    if (L.style == "ahoge")
        s += path("M0,-248 C10,-300 50,-300 40,-270", {"none", ink, 13, 1}) +
             path("M0,-248 C10,-300 50,-300 40,-270", {"none", hair, 7, 1});
    if (L.style == "twin")
        for (int side : {-1, 1}) s += rect(side * 118 - 14, -196, 28, 34, 8, flat(coral, 5));
    return s;
}

// Long hair and tails as they fall down the back: narrower than the shoulders' reach, so that arms and the back of the
// clothes show beside and below them, with the strands drawn in.
std::string hair_fall_svg(const Look& L) {
    const std::string c = shade(L.hair, -0.15), dark = shade(L.hair, -0.35);
    if (L.style == "long")
        return hair_shape(L, "fall",
                          path_shape("M-124,-170 C-138,-80 -118,-10 -90,44 L-66,26 L-44,56 L-22,30 L0,62 L22,30 "
                                     "L44,56 L66,26 L90,44 C118,-10 138,-80 124,-170Z"),
                          c) +
               path("M-60,-110 C-66,-40 -58,10 -44,50 M0,-110 L0,56 M60,-110 C66,-40 58,10 44,50",
                    {"none", dark, 6, 1});
    if (L.style == "twin") {
        std::string s;
        for (int side : {-1, 1}) {
            const int k = side;
            s += hair_shape(L, side < 0 ? "fall_L" : "fall_R",
                            path_shape(fmt::format("M{},-190 C{},-160 {},-20 {},60 C{},0 {},-60 {},-120Z", 110 * k,
                                                   200 * k, 200 * k, 150 * k, 140 * k, 120 * k, 100 * k)),
                            c) +
                 path(fmt::format("M{},-170 C{},-120 {},-40 {},30", 126 * k, 170 * k, 168 * k, 150 * k),
                      {"none", dark, 6, 1});
        }
        return s;
    }
    return "";
}

// The back of the clothes: the coat's outline, the belt with the bow of its ties, the collar and the seam down the
// middle, in place of the front's tie.
std::string coat_back_svg(const Look& L, double k, const std::function<std::string(const Shape&)>& cloth) {
    const std::string dark = shade(L.outfit, -0.3);
    return cloth(path_shape(
               fmt::format("M-60,0 L-46,{0:.1f} C-30,{1:.1f} 30,{1:.1f} 46,{0:.1f} L60,0 C40,14 -40,14 -60,0Z",
                           -125 * k, -145 * k))) +
           path(fmt::format("M0,{:.1f} L0,{:.1f}", -136 * k, -34 * k), {"none", dark, 5, 1}) +
           path(fmt::format("M-34,{0:.1f} Q0,{1:.1f} 34,{0:.1f}", -138 * k, -118 * k), {"none", dark, 6, 1}) +
           rect(-54, -34 * k, 108, 14, 4, solid(dark)) +
           path(fmt::format("M0,{0:.1f} C-20,{1:.1f} -36,{2:.1f} -30,{3:.1f} C-24,{4:.1f} -10,{5:.1f} 0,{0:.1f}Z "
                            "M0,{0:.1f} C20,{1:.1f} 36,{2:.1f} 30,{3:.1f} C24,{4:.1f} 10,{5:.1f} 0,{0:.1f}Z",
                            -27 * k, -50 * k, -44 * k, -18 * k, -8 * k, -14 * k),
                flat(coral, 4)) +
           circle(0, -27 * k, 8, flat(coral, 4));
}

std::string hair_back_svg(const Look& L) {
    const std::string c = shade(L.hair, -0.15);
    auto lock = [&](const char* id, const char* d) { return hair_shape(L, id, path_shape(d), c); };
    if (L.style == "twin")
        return lock("tail_L", "M-110,-190 C-200,-160 -200,-20 -150,60 C-140,0 -120,-60 -100,-120Z") +
               lock("tail_R", "M110,-190 C200,-160 200,-20 150,60 C140,0 120,-60 100,-120Z");
    if (L.style == "long")
        return lock("hair_long", "M-120,-200 C-150,-80 -140,20 -110,70 L110,70 C140,20 150,-80 120,-200Z");
    if (L.style == "bob")
        return lock("hair_bob", "M-126,-180 C-150,-100 -140,-40 -110,-20 L110,-20 C140,-40 150,-100 126,-180Z");
    return "";
}

std::string hat_svg(const Look& L) {
    if (L.hat == "witch")
        return path("M-150,0 C-100,-20 100,-20 150,0 C100,14 -100,14 -150,0Z", flat("#4a6fc0", 6)) +
               path("M-80,-6 L-20,-170 C0,-190 30,-170 20,-150 L80,-6Z", flat("#4a6fc0", 6)) +
               rect(-78, -34, 156, 24, 6, flat(amber, 5));
    if (L.hat == "chef")
        return rect(-80, -40, 160, 44, 10, flat("#ffffff", 6)) + circle(-50, -80, 50, flat("#ffffff", 6)) +
               circle(40, -90, 56, flat("#ffffff", 6)) + circle(0, -110, 50, flat("#ffffff", 6));
    if (L.hat == "santa")
        return path("M-110,0 C-80,-130 60,-150 110,-60 L120,0Z", flat("#d94a4a", 6)) +
               rect(-120, -20, 240, 36, 18, flat("#ffffff", 6)) + circle(120, -60, 22, flat("#ffffff", 5));
    if (L.hat == "cap")
        return path("M-110,0 C-110,-90 110,-90 110,0Z", flat(shade(L.outfit, -0.1), 6)) +
               path("M40,-6 L170,6 L40,16Z", flat(shade(L.outfit, -0.3), 6));
    if (L.hat == "ribbon")
        return path("M0,0 L-70,-40 L-70,40Z M0,0 L70,-40 L70,40Z", flat(coral, 6)) + circle(0, 0, 18, flat(coral, 5));
    return "";
}

std::string prop_svg(const Look& L, double size = 1) {
    const std::string c = L.family == Family::Human ? amber : el_colour(L);
    std::string s;
    // Family weapons take their element's colour into the steel too.
    const std::string steel = L.family == Family::Human ? std::string("#e8eef5") : mix("#e8eef5", c, 0.35);
    const std::string metal = L.family == Family::Human ? std::string("#7a7088") : mix("#7a7088", c, 0.45);
    if (L.prop == "sword")
        s = path("M-9,-20 L-9,-230 L0,-250 L9,-230 L9,-20Z", flat(steel, 6)) + rect(-36, -24, 72, 16, 6, flat(c, 5)) +
            rect(-8, -8, 16, 40, 5, flat(shade(c, -0.35), 5));
    else if (L.prop == "staff")
        s = rect(-7, -200, 14, 240, 6, flat("#8a5a32", 5)) + circle(0, -214, 30, flat(c, 6)) +
            circle(-8, -222, 9, solid("#ffffffaa"));
    else if (L.prop == "gun")
        s = rect(-10, -20, 24, 50, 6, flat("#5a5068", 5)) + rect(-10, -50, 90, 34, 8, flat(metal, 6)) +
            rect(74, -44, 18, 22, 4, flat(c, 4));
    else if (L.prop == "hammer")
        s = rect(-7, -160, 14, 190, 5, flat("#8a5a32", 5)) +
            lit_if_dark(
                "hammer_head", [](const Style& st) { return rect(-60, -210, 120, 64, 12, st); }, c, 6, shade(c, 0.5),
                8);
    else if (L.prop == "fan")
        s = path("M0,0 L-80,-110 A136,136 0 0 1 80,-110Z", flat(c, 6)) +
            path("M0,0 L-40,-128 M0,0 L0,-134 M0,0 L40,-128", {"none", ink, 4, 1});
    else if (L.prop == "book")
        s = rect(-50, -80, 100, 80, 8, flat("#8a3a3a", 6)) + rect(-40, -72, 80, 64, 4, flat("#fff6e5", 4));
    else if (L.prop == "flask")
        s = glyph::at("flask", c, 0, -60, 120);
    else if (L.prop == "tray")
        s = ellipse(0, -10, 90, 24, flat("#c9d2de", 6));
    else if (L.prop == "melon")
        s = circle(0, -50, 50, flat("#7fcf5a", 6)) +
            path("M-40,-80 C-20,-60 -20,-30 -40,-10 M0,-100 C10,-70 10,-30 0,0 M40,-80 C20,-60 20,-30 40,-10",
                 {"none", "#3e7a2a", 4, 1});
    return size == 1 ? s : group(fmt::format("scale({:.3f})", size), s);
}

// `rear`: the parts that only the rear view draws (the backs of the head, the clothes and the hair) join the figure;
// only the café turns its figures round.
std::vector<PartDef> build_parts(const Look& L, bool rear = false) {
    std::vector<PartDef> p;
    const std::string skin = "#ffe6d2", outfit = L.outfit, dark = shade(outfit, -0.3);
    if (L.family == Family::Human || L.family == Family::Fairy) {
        const double k = L.family == Family::Fairy ? 0.8 : 1.0;
        const double hip = -110 * k, shoulder = -235 * k, neck = -250 * k;
        // Seen from behind: legs, the prop and the far arm, the back of the clothes, the hair falling over it, the
        // near arm, the back of the head and the hat.
        p.push_back({"hair_back", "head", 0, 0, hair_back_svg(L), 0, -1});
        if (L.family == Family::Fairy) {
            const std::string w = mix("#f4fbff", element_colour(L.element), 0.3);
            p.push_back({"wing_L", "body", -20, -90 * k,
                         path("M0,0 C-120,-120 -200,-60 -150,10 C-110,60 -40,30 0,0Z", {w + "", ink, 6, 1}), 1, 9});
            p.push_back({"wing_R", "body", 20, -90 * k,
                         path("M0,0 C120,-120 200,-60 150,10 C110,60 40,30 0,0Z", {w, ink, 6, 1}), 1, 9});
        }
        for (int side : {-1, 1}) {
            const std::string n = side < 0 ? "leg_L" : "leg_R";
            p.push_back(
                {n, "root", side * 28 * k, hip,
                 rect(-20, 0, 40, 100 * k, 14, flat("#3d3552", 6)) + ellipse(0, 104 * k, 26, 14, flat("#2a2140", 4)), 2,
                 2});
        }
        auto cloth = [&](const std::string& id, const Shape& shape, double ink_w, double band) {
            return dark_figure(L) ? edge_lit(id, shape, outfit, ink_w, sheen(outfit), band)
                                  : shape(flat(outfit, ink_w));
        };
        p.push_back(
            {"body", "root", 0, hip,
             cloth("coat",
                   path_shape(
                       fmt::format("M-60,0 L-46,{0:.1f} C-30,{1:.1f} 30,{1:.1f} 46,{0:.1f} L60,0 C40,14 -40,14 -60,0Z",
                                   -125 * k, -145 * k)),
                   7, 10) +
                 rect(-54, -34 * k, 108, 14, 4, solid(dark)) +
                 path(fmt::format("M-14,{0:.1f} L0,{1:.1f} L14,{0:.1f} L0,{2:.1f}Z", -140 * k, -126 * k, -112 * k),
                      flat(coral, 4)),
             3, -1});
        if (rear)
            p.push_back({"body_back", "body", 0, 0,
                         coat_back_svg(L, k, [&](const Shape& shape) { return cloth("coat_back", shape, 7, 10); }), -1,
                         5});
        for (int side : {-1, 1}) {
            const std::string n = side < 0 ? "arm_L" : "arm_R";
            p.push_back({n, "body", side * 50 * k, shoulder - hip,
                         cloth(
                             side < 0 ? "sleeve_L" : "sleeve_R",
                             [k](const Style& st) { return rect(-14, -4, 28, 90 * k, 12, st); }, 6, 5) +
                             circle(0, 92 * k, 17, flat(skin, 5)),
                         side < 0 ? 4 : 7, side < 0 ? 7 : 4});
        }
        p.push_back({"head", "body", 0, neck - hip,
                     group(fmt::format("scale({:.2f})", L.family == Family::Fairy ? 0.95 : 1.0), head_svg(L, 0)), 5,
                     -1});
        if (rear) {
            p.push_back({"head_back", "head", 0, 0, head_back_svg(L), -1, 8});
            if (const std::string fall = hair_fall_svg(L); !fall.empty())
                p.push_back({"hair_fall", "head", 0, 0, fall, -1, 6});
        }
        if (L.hat != "none") p.push_back({"hat", "head", 0, -232, hat_svg(L), 6, 10});
        // Held tilted outwards, so the prop never hides the face.
        if (L.prop != "none") p.push_back({"prop", "arm_R", 0, 92 * k, group("rotate(32)", prop_svg(L, k)), 8, 3});
        return p;
    }
    const std::string c = L.family == Family::Robot ? "#9fb4d8" : el_colour(L);
    if (L.family == Family::Ghost) {
        const Shape ghost = path_shape(
            "M-130,0 C-130,-260 -80,-340 0,-340 C80,-340 130,-260 130,0 C110,-20 90,-20 70,0 C50,-20 30,-20 0,0 "
            "C-30,-20 -50,-20 -70,0 C-90,-20 -110,-20 -130,0Z");
        p.push_back({"body", "root", 0, -20,
                     lit_if_dark("ghost", ghost, c, 8, shade(c, 0.5), 14) +
                         ellipse(-60, -270, 30, 18, solid(shade(c, 0.5))) + eyes_svg(L, 0, -190, 44, 0.9) +
                         mouth_svg(1, -140),
                     3, -1});
        // Its back: the same sheet of cloth without the face, the light on the far shoulder and the folds of its hem.
        if (rear)
            p.push_back({"body_back", "body", 0, 0,
                         lit_if_dark("ghost_back", ghost, c, 8, shade(c, 0.5), 14) +
                             ellipse(60, -270, 34, 20, solid(shade(c, 0.5))) +
                             path("M-96,-40 C-70,-90 -60,-150 -66,-210 M0,-30 C6,-90 4,-160 -6,-230 M96,-40 C74,-90 "
                                  "64,-150 70,-210",
                                  {"none", shade(c, -0.18), 8, 1}) +
                             path("M-108,-26 C-60,-50 60,-50 108,-26", {"none", shade(c, -0.12), 12, 1}),
                         -1, 3});
        for (int side : {-1, 1})
            p.push_back(
                {side < 0 ? "arm_L" : "arm_R", "body", side * 126.0, -150,
                 lit_if_dark(
                     side < 0 ? "hand_L" : "hand_R",
                     [side](const Style& st) { return ellipse(side * 20, 0, 34, 22, st); }, c, 6, shade(c, 0.5), 8),
                 side < 0 ? 2 : 4, 4});
        if (L.hat != "none") p.push_back({"hat", "body", 0, -330, hat_svg(L), 6, 6});
        return p;
    }
    if (L.family == Family::Weapon) {
        const Look& w = L;
        p.push_back({"body", "root", 0, -40,
                     group("scale(1.6)", prop_svg(w)) + circle(-20, -150, 40, flat("#fff6e5", 5)) +
                         circle(22, -150, 40, flat("#fff6e5", 5)) + circle(-16, -146, 14, solid(ink)) +
                         circle(26, -146, 14, solid(ink)),
                     3, 3});
        for (int side : {-1, 1})
            p.push_back({side < 0 ? "arm_L" : "arm_R", "body", side * 60.0, -120, circle(side * 24, 0, 20, flat(c, 5)),
                         side < 0 ? 2 : 4, 4});
        p.push_back({"leg_L", "root", -30, -40, rect(-12, 0, 24, 40, 8, flat(shade(c, -0.3), 5)), 2, 2});
        p.push_back({"leg_R", "root", 30, -40, rect(-12, 0, 24, 40, 8, flat(shade(c, -0.3), 5)), 2, 2});
        return p;
    }
    if (L.family == Family::Robot) {
        p.push_back({"body", "root", 0, -60,
                     rect(-100, -180, 200, 180, 40, flat(c, 8)) + rect(-60, -140, 120, 80, 14, flat("#2a2140", 5)) +
                         circle(-28, -100, 14, solid("#58e8ff")) + circle(28, -100, 14, solid("#58e8ff")) +
                         line(0, -180, 0, -240, ink, 8) + circle(0, -250, 16, flat(coral, 5)),
                     3, 3});
        for (int side : {-1, 1}) {
            p.push_back({side < 0 ? "arm_L" : "arm_R", "body", side * 100.0, -120,
                         rect(-16, 0, 32, 90, 12, flat(shade(c, -0.2), 6)) + circle(0, 96, 22, flat(shade(c, -0.3), 5)),
                         side < 0 ? 2 : 4, 4});
            p.push_back({side < 0 ? "leg_L" : "leg_R", "root", side * 50.0, -60,
                         rect(-20, 0, 40, 60, 10, flat(shade(c, -0.3), 6)), 1, 1});
        }
        return p;
    }
    // Ink creatures: a blob of ink with a glowing core and bat wings. The ink stays dark; a light runs round the
    // blob just inside its outline (the three elements' colours on the three-element one, a violet glow on the
    // others), and the wings' membranes are a dusk violet between lit ribs, so the figure keeps its shape on a dark
    // panel or a night sky.
    const bool tri = has_tri(L);
    const std::string glow = mix(element_colour("DARK"), text_col, 0.35);
    std::string blob;
    auto ball = [](const Style& st) { return circle(0, -150, 140, st); };
    if (tri) {
        std::string arcs;
        const char* colours[] = {"FIRE", "WATER", "THUNDER"};
        for (int i = 0; i < 3; ++i) {
            const double a0 = (-150 + 120 * i) * M_PI / 180, a1 = (-30 + 120 * i) * M_PI / 180;
            arcs += path(fmt::format("M{:.1f},{:.1f} A140,140 0 0 1 {:.1f},{:.1f}", 140 * std::cos(a0),
                                     -150 + 140 * std::sin(a0), 140 * std::cos(a1), -150 + 140 * std::sin(a1)),
                         {"none", element_colour(colours[i]), 2 * 14 + 8, 1});
        }
        blob = "<clipPath id=\"ink_ball\">" + ball(solid("#000000")) + "</clipPath>" + ball(solid(ink)) +
               "<g clip-path=\"url(#ink_ball)\">" + arcs + "</g>" + ball({"none", ink, 8, 1});
    } else {
        blob = edge_lit("ink_ball", ball, ink, 8, glow, 14);
    }
    p.push_back({"body", "root", 0, -40,
                 blob +
                     lit_if_dark(
                         "ink_core", [](const Style& st) { return circle(0, -150, 60, st); }, c, 6, glow, 10) +
                     circle(-20, -170, 18, solid("#ffffffaa")),
                 3, 3});
    const std::string membrane = mix("#3d3552", glow, 0.3), rib = tri ? el_colour(L) : glow;
    for (int side : {-1, 1}) {
        // A bat's wing: an arched leading edge to the tip, the membrane scalloped between three fingers.
        const int k = side;
        const std::string d =
            fmt::format("M0,0 C{},-80 {},-110 {},-70 Q{},-40 {},-6 Q{},-20 {},12 Q{},-6 {},14 Q{},0 0,0Z", 30 * k,
                        110 * k, 170 * k, 140 * k, 140 * k, 110 * k, 88 * k, 60 * k, 36 * k, 20 * k);
        p.push_back({side < 0 ? "wing_L" : "wing_R", "body", side * 120.0, -180,
                     edge_lit(side < 0 ? "web_L" : "web_R", path_shape(d), membrane, 6, rib, 8) +
                         path(fmt::format("M0,0 L{},-70 M0,0 L{},-6 M0,0 L{},12", 170 * k, 140 * k, 88 * k),
                              {"none", rib, 5, 1}),
                     1, 1});
    }
    if (L.prop == "beak") p.push_back({"prop", "body", 118, -150, path("M0,-26 L72,0 L0,26Z", flat(amber, 6)), 4, -1});
    return p;
}

// Where a part's pivot sits in the figure after its parents (positions only; the default pose has no rotation).
std::map<std::string, std::pair<double, double>> pivots(const std::vector<PartDef>& parts) {
    std::map<std::string, std::pair<double, double>> abs;
    abs["root"] = {0, 0};
    for (int pass = 0; pass < 4; ++pass)
        for (const auto& p : parts)
            if (abs.count(p.parent)) abs[p.name] = {abs[p.parent].first + p.px, abs[p.parent].second + p.py};
    return abs;
}

// The figure drawn whole, feet centre at (0, 0).
std::string figure_svg(const std::vector<PartDef>& parts, bool back, const std::string& head_override = "") {
    auto abs = pivots(parts);
    std::vector<const PartDef*> order;
    for (const auto& p : parts)
        if ((back ? p.back_order : p.order) >= 0) order.push_back(&p);
    std::stable_sort(order.begin(), order.end(), [&](auto a, auto b) {
        return (back ? a->back_order : a->order) < (back ? b->back_order : b->order);
    });
    std::string s = ellipse(0, 8, 110, 22, solid("#2a214033"));
    for (auto* p : order) {
        auto [x, y] = abs[p->name];
        const std::string body = p->name == "head" && !head_override.empty() ? head_override : p->svg;
        s += group(fmt::format("translate({:.1f},{:.1f}){}", x, y, back ? " scale(-1,1)" : ""), body);
    }
    return s;
}

// Cells are roomy, so that no part reaches into its neighbour's; the packing takes the empty space out again.
constexpr int kCell = 768, kCols = 4;

struct Sheet {
    std::string svg;
    int w = 0, h = 0;
    json parts = json::array();
};

// Every part in its own cell with its pivot on the cell's middle line.
Sheet sprite_sheet(const std::vector<PartDef>& parts, double ppu, double origin_above_feet) {
    Sheet sh;
    const int n = static_cast<int>(parts.size());
    sh.w = kCols * kCell;
    sh.h = ((n + kCols - 1) / kCols) * kCell;
    std::string body;
    for (int i = 0; i < n; ++i) {
        const auto& p = parts[static_cast<std::size_t>(i)];
        const int cx = (i % kCols) * kCell, cy = (i / kCols) * kCell;
        // Hanging parts keep their pivot near the cell's top, wings in the middle, the rest near the bottom.
        const bool hangs = p.name.rfind("arm", 0) == 0 || p.name.rfind("leg", 0) == 0;
        const int pivot_y = hangs ? 128 : p.name.rfind("wing", 0) == 0 ? 396 : 576;
        body += group(fmt::format("translate({},{})", cx + kCell / 2, cy + pivot_y), p.svg);
        const bool root_child = p.parent == "root";
        json part = {{"name", p.name},
                     {"parent", p.parent},
                     {"rect", {cx, cy, kCell, kCell}},
                     {"pivot", {kCell / 2, pivot_y}},
                     {"position", {p.px / ppu, -(p.py + (root_child ? origin_above_feet : 0)) / ppu}},
                     {"rotation", 0.0},
                     {"scale", {1.0, 1.0}},
                     {"alpha", 1.0},
                     {"order", p.order},
                     {"back_order", p.back_order}};
        sh.parts.push_back(part);
    }
    sh.svg = doc(sh.w, sh.h, body);
    return sh;
}

// Cuts and places keep to multiples of this, so that every smaller level the game makes of the sheet reduces each
// part exactly as on the whole sheet and never blends two parts.
constexpr int kGrain = 32;

// The sheet with its empty space taken out: each part's cell shrinks to its visible pixels and moves next to the
// others; its pivot moves with it. Most of a cell is empty, and the game holds the sheet's every pixel.
std::string pack_sheet(Sheet& sh, const std::string& model) {
    std::vector<PixelBox> cells;
    for (const auto& p : sh.parts) {
        const auto& r = p["rect"];
        cells.push_back({r[0].get<int>(), r[1].get<int>(), r[2].get<int>(), r[3].get<int>()});
    }
    PackedSheet packed = svg_to_packed_sheet(sh.svg, sh.w, sh.h, cells, kGrain);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        json& part = sh.parts[i];
        const PixelBox &cut = packed.cut[i], &at = packed.placed[i];
        // A drawing that comes this close to its cell's edge may be cut off there, or reach into the next cell.
        if (cut.w > 0 && (cut.x == 0 || cut.y == 0 || cut.x + cut.w == cells[i].w || cut.y + cut.h == cells[i].h))
            throw std::runtime_error(
                fmt::format("{}: part {} fills its sheet cell to the edge", model, part["name"].get<std::string>()));
        const double px = part["pivot"][0].get<double>(), py = part["pivot"][1].get<double>();
        part["rect"] = {at.x, at.y, at.w, at.h};
        // A part with nothing to show keeps an empty cell; its pivot still says where it would hang.
        part["pivot"] = {px - cut.x, py - cut.y};
    }
    sh.w = packed.w, sh.h = packed.h;
    return std::move(packed.png);
}

std::string base64(const std::string& bytes) {
    gchar* s = g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    std::string out(s);
    g_free(s);
    return out;
}

json key(double t, double v) {
    return json::array({t, v});
}

json track(const std::string& part, const std::string& prop, const std::vector<std::pair<double, double>>& keys) {
    json k = json::array();
    for (auto [t, v] : keys) k.push_back(key(t, v));
    return {{"part", part}, {"property", prop}, {"keys", k}};
}

// Motions by name; every one visibly moves: legs swing in walks, a hand lifts when eating, the prop swings in attacks.
json motion(const std::string& name, double speed = 1) {
    json tr = json::array();
    double dur = 1.0;
    bool loop = true;
    auto walk = [&](double swing, double period) {
        dur = period;
        tr.push_back(track("leg_L", "rotation", {{0, swing}, {period / 2, -swing}, {period, swing}}));
        tr.push_back(track("leg_R", "rotation", {{0, -swing}, {period / 2, swing}, {period, -swing}}));
        tr.push_back(track("body", "position_y",
                           {{0, 0}, {period / 4, 0.012}, {period / 2, 0}, {period * 0.75, 0.012}, {period, 0}}));
        tr.push_back(
            track("arm_L", "rotation", {{0, -swing * 0.6}, {period / 2, swing * 0.6}, {period, -swing * 0.6}}));
    };
    if (name == "STANBY") {
        dur = 1.6;
        tr.push_back(track("body", "scale_y", {{0, 1}, {0.8, 1.025}, {1.6, 1}}));
        tr.push_back(track("arm_L", "rotation", {{0, 3}, {0.8, -3}, {1.6, 3}}));
        tr.push_back(track("arm_R", "rotation", {{0, -3}, {0.8, 3}, {1.6, -3}}));
        tr.push_back(track("head", "rotation", {{0, 0}, {0.8, 2}, {1.6, 0}}));
    } else if (name == "MOVE_FRONT" || name == "WALK") {
        walk(24, 0.6);
        tr.push_back(track("arm_R", "rotation", {{0, 14}, {0.3, -14}, {0.6, 14}}));
    } else if (name == "MOVE_BACK") {
        walk(16, 0.8);
        tr.push_back(track("body", "rotation", {{0, 6}, {0.8, 6}}));
    } else if (name == "CARRY") {
        walk(20, 0.6);
        tr.push_back(track("arm_R", "rotation", {{0, -80}, {0.6, -80}}));
    } else if (name == "ATTACK") {
        dur = 0.7, loop = false;
        tr.push_back(track("arm_R", "rotation", {{0, 0}, {0.18, 150}, {0.36, -60}, {0.7, 0}}));
        tr.push_back(track("body", "rotation", {{0, 0}, {0.18, 8}, {0.36, -10}, {0.7, 0}}));
        tr.push_back(track("body", "position_x", {{0, 0}, {0.36, 0.08}, {0.7, 0}}));
    } else if (name == "SPELL") {
        dur = 1.0, loop = false;
        tr.push_back(track("arm_R", "rotation", {{0, 0}, {0.3, 160}, {0.8, 160}, {1.0, 0}}));
        tr.push_back(track("arm_L", "rotation", {{0, 0}, {0.3, -160}, {0.8, -160}, {1.0, 0}}));
        tr.push_back(track("body", "position_y", {{0, 0}, {0.3, 0.04}, {0.8, 0.04}, {1.0, 0}}));
    } else if (name == "DAMAGE") {
        dur = 0.5, loop = false;
        tr.push_back(track("body", "rotation", {{0, 0}, {0.08, -14}, {0.5, 0}}));
        tr.push_back(track("body", "position_x", {{0, 0}, {0.08, -0.06}, {0.5, 0}}));
        tr.push_back(track("body", "alpha", {{0, 1}, {0.1, 0.3}, {0.2, 1}, {0.3, 0.3}, {0.4, 1}}));
    } else if (name == "ACTION") {
        dur = 0.5;
        tr.push_back(track("arm_R", "rotation", {{0, -40}, {0.25, -100}, {0.5, -40}}));
        tr.push_back(track("arm_L", "rotation", {{0, 40}, {0.25, 90}, {0.5, 40}}));
    } else if (name == "SIT") {
        // Seated, the legs reach forward (+x, the way the figure faces), under the table it sits at.
        dur = 2.0;
        tr.push_back(track("leg_L", "rotation", {{0, 80}, {2, 80}}));
        tr.push_back(track("leg_R", "rotation", {{0, 80}, {2, 80}}));
        tr.push_back(track("body", "position_y", {{0, -0.03}, {2, -0.03}}));
        tr.push_back(track("head", "rotation", {{0, 0}, {1, 3}, {2, 0}}));
    } else if (name == "EAT") {
        dur = 1.2;
        tr.push_back(track("leg_L", "rotation", {{0, 80}, {1.2, 80}}));
        tr.push_back(track("leg_R", "rotation", {{0, 80}, {1.2, 80}}));
        tr.push_back(track("body", "position_y", {{0, -0.03}, {1.2, -0.03}}));
        tr.push_back(track("arm_R", "rotation", {{0, 0}, {0.4, 150}, {0.7, 150}, {1.2, 0}}));
        tr.push_back(track("head", "rotation", {{0, 0}, {0.5, -4}, {0.7, 0}}));
    }
    (void)speed;
    return {{"name", name}, {"duration", dur}, {"loop", loop}, {"tracks", tr}};
}

struct Character {
    std::string model, controller, sheet_key;
    std::string sheet_png_svg;
    int sheet_w, sheet_h;
};

json model_json(const std::string& name, const Sheet& sh, double ppu, double origin, const std::string& png) {
    json drawables = json::object();
    for (const auto& p : sh.parts) drawables[p["name"].get<std::string>()] = p["name"];
    // The optional leg parts that authoring tools look up by their long names.
    drawables["B_R_leg_01"] = "leg_R";
    drawables["B_L_leg_01"] = "leg_L";
    return {{"format", "virelle-model"},
            {"version", 1},
            {"name", name},
            {"pixels_per_unit", ppu},
            {"origin_above_feet", origin / ppu},
            {"sheet", {{"width", sh.w}, {"height", sh.h}, {"png_base64", base64(png)}}},
            {"parts", sh.parts},
            {"Drawables", drawables}};
}

json controller_json(const std::string& name, bool staff) {
    json motions = json::array();
    const std::vector<std::string> unit_m = {"STANBY", "MOVE_FRONT", "MOVE_BACK", "ATTACK", "SPELL", "DAMAGE"};
    const std::vector<std::string> staff_m = {"STANBY", "WALK", "CARRY", "ACTION", "SIT", "EAT"};
    const auto& ms = staff ? staff_m : unit_m;
    for (std::size_t i = 0; i < ms.size(); ++i) {
        if (staff) {
            for (int view : {1, -1}) {
                json m = motion(ms[i]);
                m["when"] = {{"para_X", static_cast<double>(i)}, {"para_Y", static_cast<double>(view)}};
                m["view"] = view > 0 ? "front" : "back";
                motions.push_back(m);
            }
        } else {
            json m = motion(ms[i]);
            m["when"] = {{"MOTION_STATE", static_cast<int>(i)}};
            m["view"] = "front";
            m["next"] = m["loop"].get<bool>() ? json(nullptr) : json(0);
            motions.push_back(m);
        }
    }
    return {{"format", "virelle-controller"},
            {"version", 1},
            {"model", name},
            {"parameters", {{"MOTION_STATE", "int"}, {"para_X", "float"}, {"para_Y", "float"}, {"Rare_val", "int"}}},
            {"default", staff ? json({{"para_X", 0.0}, {"para_Y", 1.0}}) : json({{"MOTION_STATE", 0}})},
            {"motions", motions}};
}

// How high above the feet the face (between the eyes and the mouth; the eyes of a figure without a mouth, the core of
// an ink creature) is drawn.
double face_height(const Look& L, const std::vector<PartDef>& parts) {
    const auto abs = pivots(parts);
    switch (L.family) {
        case Family::Human:
        case Family::Fairy: {
            const double head_scale = L.family == Family::Fairy ? 0.95 : 1.0;
            return -(abs.at("head").second + head_scale * (-96 - 50) / 2);  // eyes and mouth of head_svg
        }
        case Family::Ghost: return -(abs.at("body").second + (-190 - 140) / 2.0);
        case Family::Weapon: return -(abs.at("body").second - 150);
        case Family::Robot: return -(abs.at("body").second - 100);
        case Family::Ink: return -(abs.at("body").second - 150);
    }
    return 0;
}

void add_character(std::vector<Asset>& out, const std::string& dir, const std::string& file, bool staff, double stand_h,
                   bool icons) {
    const Look L = look_for(file);
    const auto parts = build_parts(L, staff);
    const double ppu = staff ? 1300 : 560;
    const double origin = staff ? 130 * stand_h : 0.35 * 560;
    const Sheet sh = sprite_sheet(parts, ppu, origin);
    const std::string base_key = std::string(kPictureVersion) + "|char-1|" + sh.svg;
    const std::string cache = source_text({"characters.cpp", "render.cpp"});
    const std::string prefab = dir + "/" + file + "/" + file + ".prefab";
    out.push_back({prefab, base_key + cache, [=] {
                       Sheet packed = sh;
                       const std::string png = pack_sheet(packed, file);
                       return model_json(file, packed, ppu, origin, png).dump(1);
                   }});
    out.push_back({dir + "/" + file + "/" + file + "_anim.controller", "ctl-1|" + cache + std::to_string(staff),
                   [=] { return controller_json(file, staff).dump(1); }});
    const std::string whole = figure_svg(parts, false);
    const double face = face_height(L, parts);
    auto icon = [&](const std::string& address) { return unit_icon(address, whole, face); };
    const std::string stand_svg = doc(512, 768, group("translate(256,700) scale(1.0)", whole));
    if (!staff) out.push_back(icon(dir + "/" + file + "/" + file + "_icon.png"));
    if (staff && icons) {
        out.push_back(icon(dir + "/" + file + "/icon_" + file + ".png"));
        out.push_back(picture(dir + "/" + file + "/stand_" + file + ".png", 512, 768, stand_svg));
    }
}

}  // namespace

void add_characters(std::vector<Asset>& out) {
    if (!CHAR_DATA_battle::is_filled()) CHAR_DATA_battle::Set_Unit_base_dat();
    for (auto k : CHAR_DATA_battle::UNIT_KND_ALL()) {
        if (k == CHAR_DATA_battle::UNIT_KND::None || k == CHAR_DATA_battle::UNIT_KND::Test) continue;
        add_character(out, "Img/Battle/CHAR", CHAR_DATA_battle::Out_Unit_base_dat(k).file_name, false, 0, false);
    }
    CHAR_DATA_cafe::Set_Worker_base_dat();
    for (auto k : CHAR_DATA_cafe::WORKER_KND_ALL()) {
        if (k == CHAR_DATA_cafe::WORKER_KND::None) continue;
        const auto w = CHAR_DATA_cafe::Out_Worker_base_dat(k);
        const int n = static_cast<int>(k);
        const float h = w->correct_Stand_Front_XY.y > 0 ? w->correct_Stand_Front_XY.y : 2.3f;
        add_character(out, "Img/Cafe/CHAR", w->file_name, true, h, n < 9 || n > 13);
    }
    // Talk portraits: a standing picture and four faces for each cast member.
    for (const auto& row : read_list("talk_cast")) {
        const std::string opus = row.at(0), name = row.at(1);
        const Look L = look_for(name);
        const auto parts = build_parts(L);
        const std::string dir = "Img/Talk_img/" + opus + "/" + name + "/Talk_" + opus + "_" + name;
        out.push_back(picture(dir + "_Stand.png", 512, 768,
                              doc(512, 768, group("translate(256,748) scale(1.2)", figure_svg(parts, false)))));
        for (int face = 1; face <= 4; ++face) {
            const std::string head = head_svg(L, face);
            const std::string s =
                rect(0, 0, 256, 256, 0, solid(shade(L.outfit, 0.55))) +
                group("translate(128,250) scale(0.78)",
                      hair_back_svg(L) + head + (L.hat == "none" ? "" : group("translate(0,-232)", hat_svg(L))));
            out.push_back(picture(fmt::format("{}_{:02}.png", dir, face), 256, 256, doc(256, 256, s)));
        }
    }
}

}  // namespace bake

namespace bake {

std::vector<SheetItem> write_character_previews(const std::string& dir) {
    std::vector<SheetItem> items;
    CHAR_DATA_cafe::Set_Worker_base_dat();
    std::filesystem::create_directories(dir);
    for (auto k : CHAR_DATA_cafe::WORKER_KND_ALL()) {
        if (k == CHAR_DATA_cafe::WORKER_KND::None) continue;
        const std::string file = CHAR_DATA_cafe::Out_Worker_base_dat(k)->file_name;
        const auto parts = build_parts(look_for(file), true);
        const std::string svg = doc(1024, 768,
                                    group("translate(256,700)", figure_svg(parts, false)) +
                                        group("translate(768,700)", figure_svg(parts, true)));
        const std::string path = dir + "/" + file + "_front_back.png";
        write_file(path, svg_to_png(svg, 1024, 768));
        items.push_back({file + " front / rear", path});
    }
    return items;
}

}  // namespace bake
