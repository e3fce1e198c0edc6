// Art of the upgrade screens: the performance effects (level-up, magic circle, thunder, the fusion bursts, the
// screen-wide shimmer of an appearance change), the battle's bomb cut-in and level-up, the fusion slot model and
// the spell performance's animation, with the particle textures only they use.
#include <fmt/format.h>
#include <glib.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "baker/assets.h"
#include "baker/glyphs.h"
#include "baker/render.h"
#include "baker/svg_kit.h"
#include "catalog/units/menu_art.h"

namespace bake {

using namespace bake::svg;
using nlohmann::json;

namespace {

// Both the texture assets made in add_menu_art and the texture paths written by to_json begin with
// this, which keeps the two in step.
const char* kTex = "Effect/Texture/";

// One emitter; every argument that the menu effects vary is named at the call through this struct.
struct Em {
    // The bare texture name; to_json adds the folder and ".png".
    std::string texture = "spark";
    std::string shape = "point";
    double radius = 0;
    // Degrees: 0 points right, 90 up and -90 down, as the streaks, the rising motes and the
    // falling shower use them. A spread of 0 sends the particles along one line, and the default
    // 360 leaves every direction open.
    double angle = 0, spread = 360;
    // Particles per second. Each emitter in this file sets either a rate or bursts, not both, and
    // those with a rate also set their own duration.
    double rate = 0;
    std::vector<std::pair<double, int>> bursts;  // (seconds after start, count)
    double life0 = 0.5, life1 = 0.8;
    // A negative speed drives particles towards the centre of their shape, which is how the magic
    // circle draws its sparks in.
    double speed0 = 0, speed1 = 0;
    // Emitters whose particles go on rising use a positive value here, and those whose sparks fall
    // back use a negative one.
    double gravity = 0;
    // Keys are (share of the particle's life from 0 to 1, size in effect units). The colour keys
    // below use the same share, with colours written as #rrggbbaa.
    std::vector<std::pair<double, double>> sizes = {{0, 0.3}, {1, 0.05}};
    std::vector<std::pair<double, std::string>> colours;
    double start = 0, duration = 0.05;
    bool add = true;  // light adds to what lies below; smoke lies over it
};

json to_json(const Em& e) {
    // The lists start as explicit arrays because a default json value is null: an emitter without
    // bursts has to write [] and not null.
    json bursts = json::array(), sizes = json::array(), colours = json::array();
    for (auto [t, n] : e.bursts) bursts.push_back({{"time", t}, {"count", n}});
    // json::array keeps a key a plain two-element list. The burst entries above become objects
    // instead, because their inner pairs begin with a string.
    for (auto [t, s] : e.sizes) sizes.push_back(json::array({t, s}));
    for (const auto& [t, c] : e.colours) colours.push_back(json::array({t, c}));
    return {{"texture", std::string(kTex) + e.texture + ".png"},
            {"shape", {{"kind", e.shape}, {"radius", e.radius}, {"angle", e.angle}, {"spread", e.spread}}},
            {"rate", e.rate},
            {"burst", bursts},
            {"lifetime", {e.life0, e.life1}},
            {"speed", {e.speed0, e.speed1}},
            {"gravity", e.gravity},
            {"size_over_life", sizes},
            {"colour_over_life", colours},
            {"start", e.start},
            {"duration", e.duration},
            {"blend", e.add ? "add" : "normal"}};
}

// Colour ramps: in from `a`, through `b`, out transparent.
std::vector<std::pair<double, std::string>> fade(const std::string& a, const std::string& b, double hold = 0.6) {
    // Two opacity digits are appended to the colours, so both have to be plain #rrggbb.
    // fade(white, gold, 0.4) gives #fff6e5ff at 0, #f5b843dd at 0.4 and #f5b84300 at 1, so the
    // particle is at full strength from its first moment.
    return {{0, a + "ff"}, {hold, b + "dd"}, {1, b + "00"}};
}
std::vector<std::pair<double, std::string>> swell(const std::string& a, const std::string& b) {
    // Unlike fade, this starts transparent and is full only at 15 percent of the life, so a large
    // glow grows in and does not pop up.
    return {{0, a + "00"}, {0.15, a + "ff"}, {0.7, b + "cc"}, {1, b + "00"}};
}

// These are six-digit colours, ready for fade and swell to append an opacity. `white` is a warm
// cream; where pure white is wanted the effects write #ffffff. sky_c and jade_c carry a suffix
// because the drawing kit's sky and jade are in scope here as well.
const std::string white = "#fff6e5", gold = "#f5b843", pale_gold = "#ffe49a", sky_c = "#58a8ee", ice = "#bfe6ff",
                  jade_c = "#35b597", mint = "#a8f0d8", coral_c = "#ef6555", rose = "#ffb0a0", violet = "#b48cf0",
                  bolt_c = "#f5e26a";

// Menu effects are drawn inside a canvas: one effect unit is what the screen's object scale makes it (the screens
// use about 100 px). Battle effects are in grid units; `k` scales the level-up to a figure one unit tall.
std::vector<Em> level_up(double k) {
    // k multiplies sizes, radii, speeds and gravity, but not times, counts or rates, so the small
    // version has the same rhythm and as many particles. At k = 0.45 the ring grows to 3.4 * 0.45
    // = 1.53 units, at k = 1 to 3.4.
    std::vector<Em> v;
    v.push_back({.texture = "glow",
                 .bursts = {{0, 1}},
                 .life0 = 0.5,
                 .life1 = 0.5,
                 .sizes = {{0, 0.6 * k}, {0.4, 2.6 * k}, {1, 3.0 * k}},
                 .colours = swell(white, gold)});
    // Two rings a quarter of a second apart, each living 0.6 s, so the second sets out while the
    // first is still spreading.
    v.push_back({.texture = "ring",
                 .bursts = {{0.05, 1}, {0.3, 1}},
                 .life0 = 0.6,
                 .life1 = 0.6,
                 .sizes = {{0, 0.4 * k}, {1, 3.4 * k}},
                 .colours = fade(white, gold, 0.4)});
    // Motes rise from a ring about the feet and the figure's sides.
    v.push_back({.texture = "spark",
                 .shape = "circle",
                 .radius = 0.9 * k,
                 .angle = 90,
                 .spread = 30,
                 .rate = 60,
                 .life0 = 0.5,
                 .life1 = 0.9,
                 .speed0 = 1.2 * k,
                 .speed1 = 2.6 * k,
                 .gravity = 1.5 * k,
                 .sizes = {{0, 0.22 * k}, {1, 0.04 * k}},
                 .colours = fade(white, gold),
                 .start = 0.05,
                 .duration = 0.8});
    // Eight chevrons in three waves. With a spread of 0 they climb straight up, and the box shape
    // places them side by side across the figure.
    v.push_back({.texture = "chevron",
                 .shape = "box",
                 .radius = 0.7 * k,
                 .angle = 90,
                 .spread = 0,
                 .bursts = {{0.1, 3}, {0.35, 3}, {0.6, 2}},
                 .life0 = 0.6,
                 .life1 = 0.8,
                 .speed0 = 1.6 * k,
                 .speed1 = 2.2 * k,
                 .sizes = {{0, 0.5 * k}, {1, 0.35 * k}},
                 .colours = swell(pale_gold, gold)});
    // The stars fly out in all directions and are pulled back by a negative gravity, against the
    // motes above, which keep rising.
    v.push_back({.texture = "star",
                 .shape = "sphere",
                 .radius = 0.3 * k,
                 .bursts = {{0.05, 16}},
                 .life0 = 0.6,
                 .life1 = 1.0,
                 .speed0 = 1.5 * k,
                 .speed1 = 3.5 * k,
                 .gravity = -1.0 * k,
                 .sizes = {{0, 0.35 * k}, {1, 0.08 * k}},
                 .colours = fade(white, pale_gold)});
    return v;
}

std::vector<Em> magic_circle() {
    std::vector<Em> v;
    // The rune ring holds for most of the life, a faster circle inside it, both fading in and out.
    v.push_back({.texture = "rune",
                 .bursts = {{0, 1}},
                 .life0 = 3.8,
                 .life1 = 3.8,
                 .sizes = {{0, 1.6}, {0.12, 3.0}, {0.88, 3.1}, {1, 3.3}},
                 .colours = {{0, sky_c + "00"}, {0.12, ice + "ee"}, {0.85, sky_c + "cc"}, {1, sky_c + "00"}}});
    // The inner circle starts 0.3 s late and lives 3.3 s, so it is gone at 3.6 s, just before the
    // rune ring ends at 3.8 s. Changing one life means checking the other.
    v.push_back({.texture = "circle",
                 .bursts = {{0.3, 1}},
                 .life0 = 3.3,
                 .life1 = 3.3,
                 .sizes = {{0, 0.4}, {0.15, 1.9}, {1, 2.0}},
                 .colours = {{0, jade_c + "00"}, {0.15, mint + "cc"}, {0.85, jade_c + "99"}, {1, jade_c + "00"}}});
    // Sparks drawn in from the rim and motes rising from the centre.
    v.push_back({.texture = "spark",
                 .shape = "circle",
                 .radius = 1.5,
                 .rate = 40,
                 .life0 = 0.6,
                 .life1 = 0.9,
                 .speed0 = -1.8,
                 .speed1 = -1.2,
                 .sizes = {{0, 0.22}, {1, 0.05}},
                 .colours = fade(white, sky_c),
                 .start = 0.3,
                 .duration = 3.2});
    // Emission runs from 0.5 to 3.5 s and a mote lives up to 1.3 s, so the last ones can fade as
    // late as 4.8 s, a second after the rune ring.
    v.push_back({.texture = "glow",
                 .shape = "circle",
                 .radius = 0.6,
                 .angle = 90,
                 .spread = 20,
                 .rate = 18,
                 .life0 = 0.8,
                 .life1 = 1.3,
                 .speed0 = 0.8,
                 .speed1 = 1.6,
                 .gravity = 0.6,
                 .sizes = {{0, 0.35}, {1, 0.1}},
                 .colours = swell(mint, jade_c),
                 .start = 0.5,
                 .duration = 3.0});
    return v;
}

std::vector<Em> thunder() {
    std::vector<Em> v;
    // Three bolts, each living 0.22 s. The second strikes at 0.18 s, while the first is still
    // fading, and the third at 0.4 s, just as the second goes out.
    for (double at : {0.0, 0.18, 0.4})
        v.push_back({.texture = "bolt",
                     .shape = "box",
                     .radius = 0.25,
                     .angle = -90,
                     .spread = 0,
                     .bursts = {{at, 1}},
                     .life0 = 0.22,
                     .life1 = 0.22,
                     .sizes = {{0, 2.6}, {1, 2.4}},
                     .colours = {{0, "#ffffffff"}, {0.5, bolt_c + "ff"}, {1, bolt_c + "00"}}});
    // The flash comes with the first and the third bolt only. The sparks below follow the same two
    // strikes 0.02 s later, so all these times have to move together.
    v.push_back({.texture = "glow",
                 .bursts = {{0, 1}, {0.4, 1}},
                 .life0 = 0.3,
                 .life1 = 0.3,
                 .sizes = {{0, 1.5}, {1, 3.2}},
                 .colours = fade("#ffffff", bolt_c, 0.3)});
    v.push_back({.texture = "spark",
                 .shape = "sphere",
                 .radius = 0.2,
                 .bursts = {{0.02, 26}, {0.42, 18}},
                 .life0 = 0.25,
                 .life1 = 0.5,
                 .speed0 = 2.5,
                 .speed1 = 6,
                 .gravity = -3,
                 .sizes = {{0, 0.2}, {1, 0.04}},
                 .colours = fade("#ffffff", bolt_c)});
    return v;
}

// A slot's item breaks into light.
std::vector<Em> d_eff() {
    std::vector<Em> v;
    // The glow is over after 0.45 s while the sparks below last up to 0.72 s, so the burst ends in
    // flying sparks and not in a patch of light.
    v.push_back({.texture = "glow",
                 .bursts = {{0, 1}},
                 .life0 = 0.45,
                 .life1 = 0.45,
                 .sizes = {{0, 0.3}, {0.3, 1.6}, {1, 1.9}},
                 .colours = swell("#ffffff", sky_c)});
    v.push_back({.texture = "spark",
                 .shape = "sphere",
                 .radius = 0.15,
                 .bursts = {{0.02, 24}},
                 .life0 = 0.35,
                 .life1 = 0.7,
                 .speed0 = 1.5,
                 .speed1 = 3.5,
                 .gravity = -1,
                 .sizes = {{0, 0.2}, {1, 0.04}},
                 .colours = fade(white, sky_c)});
    v.push_back({.texture = "ring",
                 .bursts = {{0.05, 1}},
                 .life0 = 0.4,
                 .life1 = 0.4,
                 .sizes = {{0, 0.3}, {1, 2.0}},
                 .colours = fade(ice, sky_c, 0.3)});
    return v;
}

// The unit takes the items' light: a blast and smoke.
std::vector<Em> d2_eff() {
    std::vector<Em> v;
    // The same build as d_eff at about twice the size: the glow ends at 4.2 units against 1.9, and
    // 60 sparks fly against 24.
    v.push_back({.texture = "glow",
                 .bursts = {{0, 1}},
                 .life0 = 0.7,
                 .life1 = 0.7,
                 .sizes = {{0, 0.8}, {0.25, 3.6}, {1, 4.2}},
                 .colours = swell("#ffffff", coral_c)});
    v.push_back({.texture = "ring",
                 .bursts = {{0, 1}, {0.15, 1}},
                 .life0 = 0.55,
                 .life1 = 0.55,
                 .sizes = {{0, 0.6}, {1, 4.6}},
                 .colours = fade(white, rose, 0.3)});
    v.push_back({.texture = "spark",
                 .shape = "sphere",
                 .radius = 0.3,
                 .bursts = {{0.02, 60}},
                 .life0 = 0.4,
                 .life1 = 0.9,
                 .speed0 = 2.5,
                 .speed1 = 6.5,
                 .gravity = -2,
                 .sizes = {{0, 0.28}, {1, 0.05}},
                 .colours = fade(white, coral_c)});
    // The one emitter here that does not add its light: these dark colours would hardly show if
    // they were added to what lies below. Its ramp is written out because it starts half
    // transparent, which neither fade nor swell does.
    v.push_back({.texture = "smoke",
                 .shape = "sphere",
                 .radius = 0.6,
                 .bursts = {{0.1, 14}},
                 .life0 = 0.7,
                 .life1 = 1.2,
                 .speed0 = 0.5,
                 .speed1 = 1.4,
                 .gravity = 0.4,
                 .sizes = {{0, 0.9}, {1, 2.4}},
                 .colours = {{0, "#6a3a3a88"}, {0.6, "#3a2a4a55"}, {1, "#2a214000"}},
                 .add = false});
    return v;
}

// A won ability's frame lights up.
std::vector<Em> d3_eff() {
    // Small and short, the last star being gone by 0.82 s, with jade and mint in place of the gold
    // and coral of the other bursts.
    std::vector<Em> v;
    v.push_back({.texture = "ring",
                 .bursts = {{0, 1}},
                 .life0 = 0.5,
                 .life1 = 0.5,
                 .sizes = {{0, 0.4}, {1, 2.4}},
                 .colours = fade(white, jade_c, 0.4)});
    v.push_back({.texture = "star",
                 .shape = "circle",
                 .radius = 0.6,
                 .bursts = {{0.02, 12}},
                 .life0 = 0.5,
                 .life1 = 0.8,
                 .speed0 = 0.8,
                 .speed1 = 1.8,
                 .sizes = {{0, 0.3}, {1, 0.06}},
                 .colours = fade(white, mint)});
    v.push_back({.texture = "glow",
                 .bursts = {{0, 1}},
                 .life0 = 0.4,
                 .life1 = 0.4,
                 .sizes = {{0, 0.5}, {1, 1.8}},
                 .colours = swell(mint, jade_c)});
    return v;
}

// The unit comes out renewed: a column of light, stars and a long shower of gold.
std::vector<Em> d4_eff() {
    std::vector<Em> v;
    // The column is a single tall texture that stands still: its speed stays 0 and only its size
    // changes, from 1.5 to 7 units.
    v.push_back({.texture = "streak",
                 .angle = 90,
                 .spread = 0,
                 .bursts = {{0, 1}},
                 .life0 = 0.9,
                 .life1 = 0.9,
                 .sizes = {{0, 1.5}, {0.3, 6.5}, {1, 7.0}},
                 .colours = swell("#ffffff", pale_gold)});
    v.push_back({.texture = "glow",
                 .bursts = {{0.05, 1}},
                 .life0 = 1.0,
                 .life1 = 1.0,
                 .sizes = {{0, 1.0}, {0.3, 4.4}, {1, 4.8}},
                 .colours = swell("#ffffff", gold)});
    v.push_back({.texture = "star",
                 .shape = "sphere",
                 .radius = 0.4,
                 .bursts = {{0.05, 36}},
                 .life0 = 0.8,
                 .life1 = 1.4,
                 .speed0 = 2,
                 .speed1 = 5,
                 .gravity = -2.5,
                 .sizes = {{0, 0.4}, {1, 0.1}},
                 .colours = fade(white, gold)});
    // The shower falls from a wide box for 1.2 s at 50 a second, so about 60 sparks in all. The
    // last of them can live until 2.6 s, which makes this the longest part of the effect.
    v.push_back({.texture = "spark",
                 .shape = "box",
                 .radius = 2.2,
                 .angle = -90,
                 .spread = 20,
                 .rate = 50,
                 .life0 = 0.8,
                 .life1 = 1.2,
                 .speed0 = 0.5,
                 .speed1 = 1.5,
                 .gravity = -1.2,
                 .sizes = {{0, 0.18}, {1, 0.05}},
                 .colours = swell(pale_gold, gold),
                 .start = 0.2,
                 .duration = 1.2});
    // Three rings 0.3 s apart, each living 0.7 s, so two or three are on their way out at once.
    v.push_back({.texture = "ring",
                 .bursts = {{0.05, 1}, {0.35, 1}, {0.65, 1}},
                 .life0 = 0.7,
                 .life1 = 0.7,
                 .sizes = {{0, 0.8}, {1, 5.5}},
                 .colours = fade(white, gold, 0.3)});
    return v;
}

// Over the whole screen (about 16 × 9 units at the screens' scale): a wash of light and a field of rising motes.
std::vector<Em> screen_change() {
    std::vector<Em> v;
    // At 35 percent of its life the glow is 18 units across, wider than the 16 units of the
    // screen, so its edge leaves the picture while it is brightest.
    v.push_back({.texture = "glow",
                 .bursts = {{0, 1}},
                 .life0 = 1.2,
                 .life1 = 1.2,
                 .sizes = {{0, 4}, {0.35, 18}, {1, 20}},
                 .colours = {{0, "#ffffff00"}, {0.3, "#fff6e5cc"}, {1, "#e07ad800"}}});
    // The radius of 8 is half the width of the screen. At 160 a second for 1.4 s this comes to
    // about 224 motes, by far the most of any menu effect.
    v.push_back({.texture = "spark",
                 .shape = "box",
                 .radius = 8,
                 .angle = 90,
                 .spread = 30,
                 .rate = 160,
                 .life0 = 0.6,
                 .life1 = 1.1,
                 .speed0 = 0.8,
                 .speed1 = 2.0,
                 .gravity = 0.8,
                 .sizes = {{0, 0.25}, {1, 0.05}},
                 .colours = swell(white, violet),
                 .start = 0,
                 .duration = 1.4});
    v.push_back({.texture = "star",
                 .shape = "box",
                 .radius = 7,
                 .rate = 40,
                 .life0 = 0.5,
                 .life1 = 0.9,
                 .speed0 = 0.1,
                 .speed1 = 0.4,
                 .sizes = {{0, 0.2}, {0.4, 0.45}, {1, 0.05}},
                 .colours = swell("#ffffff", "#ffd8f4"),
                 .start = 0.1,
                 .duration = 1.2});
    return v;
}

// The bomb cut-in: streaks racing across a band, with a flash at its heart (played at three times its speed).
std::vector<Em> bom_cut_in() {
    // Sized for the battle canvas at 120 px a unit: the band is about 13 units wide.
    std::vector<Em> v;
    // The band opens to 13 units in the first tenth of its 2.2 s and holds until 85 percent. At
    // three times the speed all of it passes in about 0.73 s.
    v.push_back({.texture = "beam",
                 .bursts = {{0, 1}},
                 .life0 = 2.2,
                 .life1 = 2.2,
                 .sizes = {{0, 2}, {0.1, 13}, {0.85, 13}, {1, 14}},
                 .colours = {{0, coral_c + "00"}, {0.1, coral_c + "99"}, {0.85, gold + "77"}, {1, gold + "00"}}});
    // One emitter for each direction, 0 and 180 degrees, otherwise alike. At 14 to 22 units a
    // second for 0.3 to 0.5 s a streak covers between 4.2 and 11 units, enough to cross much of
    // the band.
    for (double angle : {0.0, 180.0})
        v.push_back({.texture = "streak_h",
                     .shape = "box",
                     .radius = 0.9,
                     .angle = angle,
                     .spread = 0,
                     .rate = 24,
                     .life0 = 0.3,
                     .life1 = 0.5,
                     .speed0 = 14,
                     .speed1 = 22,
                     .sizes = {{0, 1.6}, {1, 1.1}},
                     .colours = fade("#ffffff", gold),
                     .start = 0.1,
                     .duration = 1.8});
    v.push_back({.texture = "glow",
                 .bursts = {{0.1, 1}},
                 .life0 = 0.8,
                 .life1 = 0.8,
                 .sizes = {{0, 1}, {1, 6}},
                 .colours = swell("#ffffff", coral_c)});
    // These stars hardly move. They swell until 40 percent of their life and shrink again, so they
    // twinkle in place across the band.
    v.push_back({.texture = "star",
                 .shape = "box",
                 .radius = 5,
                 .rate = 20,
                 .life0 = 0.3,
                 .life1 = 0.5,
                 .speed0 = 0,
                 .speed1 = 0.3,
                 .sizes = {{0, 0.2}, {0.4, 0.5}, {1, 0.1}},
                 .colours = swell("#ffffff", pale_gold),
                 .start = 0.2,
                 .duration = 1.6});
    return v;
}

// Turns a catalogue row into the effect's JSON: the row's kind picks the emitters, while length,
// scale and name come from the row. The result depends on nothing else, which lets add_menu_art
// use the text as the asset's key.
json effect_json(const Menu_art::Menu_eff_dat& row) {
    using enum Menu_art::MENU_EFF;
    std::vector<Em> em;
    switch (row.knd) {
        case MAGIC_CIRCLE: em = magic_circle(); break;
        case THUNDER: em = thunder(); break;
        case D_EFF: em = d_eff(); break;
        case D2_EFF: em = d2_eff(); break;
        case D3_EFF: em = d3_eff(); break;
        case D4_EFF: em = d4_eff(); break;
        case SCREEN_CHANGE: em = screen_change(); break;
        case BOM_CUT_IN: em = bom_cut_in(); break;
        case BATTLE_LEVEL_UP: em = level_up(0.45); break;
        // Kinds without a case of their own get the full-size level-up, so a new MENU_EFF value is
        // drawn as a level-up until it has a case here.
        default: em = level_up(1.0); break;
    }
    json list = json::array();
    for (const auto& e : em) list.push_back(to_json(e));
    const std::string path = row.path;
    // Ticks are sixtieths of a second: a row with 90 ticks lives 1.5 s. The name is what follows
    // the last slash of the path, or the whole path if it has none.
    return {{"format", "virelle-effect"},
            {"version", 1},
            {"name", path.substr(path.rfind('/') + 1)},
            {"pattern", "menu"},
            {"lifetime", row.ticks / 60.0},
            {"scale", row.scale},
            {"inputs", json::array({"x", "y", "z", "power"})},
            {"emitters", list}};
}

// Textures only the menu effects use (the shared ones are made with the battle's).
std::string texture_svg(const std::string& t) {
    // A white disc fading to nothing at its rim, used by the rune's centre and the streak's halo.
    // The textures are white throughout because their colour comes from the emitter's ramp.
    const std::string defs =
        "<radialGradient id=\"r\"><stop offset=\"0\" stop-color=\"#ffffff\" stop-opacity=\"1\"/>"
        "<stop offset=\"1\" stop-color=\"#ffffff\" stop-opacity=\"0\"/></radialGradient>";
    std::string s;
    // The rune is drawn on 256 px and returns early; the other names share the 128-px canvas at
    // the end. add_menu_art names the same sizes when it asks for the pictures.
    if (t == "rune") {
        // Two rims, a band of tick marks and a six-pointed figure: the circle a spell is written in.
        s = circle(128, 128, 120, {"none", "#ffffff", 5, 1}) + circle(128, 128, 104, {"none", "#ffffff", 3, 1}) +
            circle(128, 128, 62, {"none", "#ffffff", 3, 0.9});
        for (int i = 0; i < 24; ++i) {
            // Tick marks stand 15 degrees apart. They start at radius 106, just outside the inner
            // rim at 104, and end at 118 or, for every other one, at 114, which stays inside the
            // outer rim at 120.
            const double a = i * M_PI / 12, r0 = 106, r1 = i % 2 ? 114 : 118;
            s += line(128 + r0 * std::cos(a), 128 + r0 * std::sin(a), 128 + r1 * std::cos(a), 128 + r1 * std::sin(a),
                      "#ffffff", 4);
        }
        // Two triangles turned 60 degrees against each other make the six-pointed figure. SVG's y
        // axis points down, so -90 degrees puts the first corner at the top, at (128, 28).
        for (int tri = 0; tri < 2; ++tri) {
            std::vector<std::pair<double, double>> pts;
            for (int i = 0; i < 3; ++i) {
                const double a = (tri * 60 + i * 120 - 90) * M_PI / 180;
                pts.push_back({128 + 100 * std::cos(a), 128 + 100 * std::sin(a)});
            }
            s += poly(pts, {"none", "#ffffff", 4, 0.95});
        }
        // The dots lie in the same six directions as the triangles' corners, at radius 83, between
        // the inner circle at 62 and the corners at 100.
        for (int i = 0; i < 6; ++i) {
            const double a = (i * 60 - 90) * M_PI / 180;
            s += circle(128 + 83 * std::cos(a), 128 + 83 * std::sin(a), 7, solid("#ffffff"));
        }
        s += circle(128, 128, 18, {"url(#r)", "none", 0, 1});
        return doc(256, 256, s, defs);
    }
    // One branch for each name in add_menu_art's texture list. A name added there needs its branch
    // here, because without one s stays empty and the picture is blank.
    if (t == "bolt")
        s = path("M90,2 L42,60 L64,62 L34,126 L94,50 L72,48 L94,2Z", solid("#ffffff")) +
            path("M66,20 L50,44 L58,44 L48,64Z", {"#ffffff", "none", 0, 0.8});
    else if (t == "chevron")
        s = path("M64,22 L112,72 L92,72 L64,44 L36,72 L16,72Z", solid("#ffffff")) +
            path("M64,62 L112,112 L92,112 L64,84 L36,112 L16,112Z", {"#ffffff", "none", 0, 0.7});
    else if (t == "streak_h")
        s = rect(0, 56, 128, 16, 8, solid("url(#r)")) + rect(24, 61, 104, 6, 3, solid("#ffffff"));
    return doc(128, 128, s, defs);
}

std::string base64(const std::string& bytes) {
    // GLib allocates the result, which belongs to the caller: it is copied into a std::string and
    // then released with g_free, not with delete or free.
    gchar* s = g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    std::string out(s);
    g_free(s);
    return out;
}

// One animated property of one part; keys are (seconds, value). The part has to be a name from the
// model's RoundPart list, since that name is the only link between controller and model.
json track(const std::string& part, const std::string& prop, const std::vector<std::pair<double, double>>& keys) {
    json k = json::array();
    for (auto [t, v] : keys) k.push_back(json::array({t, v}));
    return {{"part", part}, {"property", prop}, {"keys", k}};
}

// A flat model of round parts on one sheet of 256-px cells, every part's pivot at its cell's centre and at the
// model origin.
struct RoundPart {
    // The drawing uses coordinates 0 to 256 with its middle at (128, 128), the pivot that
    // round_model writes for each part. A drawing off that point would swing about when it is
    // turned.
    std::string name, svg;
    int order;
};

json round_model(const std::string& name, const std::vector<RoundPart>& parts, const std::string& png, int w, int h) {
    json list = json::array(), drawables = json::object();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Four cells to a row: part 5 lies at (256, 256). round_sheet places the drawings by the
        // same sum, so a change to the layout has to be made in both or the parts show the wrong
        // cells.
        const int x = static_cast<int>(i % 4) * 256, y = static_cast<int>(i / 4) * 256;
        list.push_back({{"name", parts[i].name},
                        {"parent", "root"},
                        {"rect", {x, y, 256, 256}},
                        {"pivot", {128, 128}},
                        {"position", {0.0, 0.0}},
                        {"rotation", 0.0},
                        {"scale", {1.0, 1.0}},
                        {"alpha", 1.0},
                        {"order", parts[i].order},
                        {"back_order", parts[i].order}});
        drawables[parts[i].name] = parts[i].name;
    }
    // A cell is 256 px and so is a unit, so each part is one unit wide and the positions in the
    // tracks count in cell widths.
    return {{"format", "virelle-model"},
            {"version", 1},
            {"name", name},
            {"pixels_per_unit", 256},
            {"origin_above_feet", 0.5},
            {"sheet", {{"width", w}, {"height", h}, {"png_base64", base64(png)}}},
            {"parts", list},
            {"Drawables", drawables}};
}

// Sets w and h for the caller as well as returning the sheet. The height is rounded up to whole
// rows: 4 parts need one row of 256 px, 5 need two.
std::string round_sheet(const std::vector<RoundPart>& parts, int& w, int& h) {
    w = 1024;
    h = static_cast<int>((parts.size() + 3) / 4) * 256;
    std::string body;
    for (std::size_t i = 0; i < parts.size(); ++i)
        body += group(fmt::format("translate({},{})", (i % 4) * 256, (i / 4) * 256), parts[i].svg);
    // The gradient is defined once for the whole sheet, and parts refer to it as url(#g). It
    // scales to the shape it fills, so the large glow and the small orb both fade out at their own
    // rims.
    const std::string defs =
        "<radialGradient id=\"g\"><stop offset=\"0\" stop-color=\"#ffffff\" stop-opacity=\"1\"/>"
        "<stop offset=\"0.45\" stop-color=\"#bfe6ff\" stop-opacity=\"0.8\"/>"
        "<stop offset=\"1\" stop-color=\"#58a8ee\" stop-opacity=\"0\"/></radialGradient>";
    return doc(w, h, body, defs);
}

// The fusion slot: a glow, a turning rune ring, the orb of light the item becomes and a spark on the ring.
std::vector<RoundPart> fusion_parts() {
    std::string ring = circle(128, 128, 112, {"none", sky, 7, 1}) + circle(128, 128, 96, {"none", ice, 3, 0.9});
    // Twelve dots, 30 degrees apart, on radius 104, midway between the two circles at 112 and 96.
    // Every third one is larger and cream, which makes the turning of the ring visible.
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        ring += circle(128 + 104 * std::cos(a), 128 + 104 * std::sin(a), i % 3 ? 4 : 8, solid(i % 3 ? ice : "#fff6e5"));
    }
    // The last number is the drawing order, with the glow at the back and the spark in front. The
    // names are those used by the tracks in fusion_controller.
    return {{"glow", circle(128, 128, 126, solid("url(#g)")), 0},
            {"ring", ring, 1},
            {"orb", circle(128, 128, 46, solid("url(#g)")) + circle(128, 128, 26, solid("#ffffff")), 2},
            {"spark",
             group("translate(128,128) scale(1.6)",
                   path("M0,-40 L9,-9 L40,0 L9,9 L0,40 L-9,9 L-40,0 L-9,-9Z", solid("#fff6e5"))),
             3}};
}

// A slot's place from the middle of the fusion screen's 3 × 3 grid (280 × 190 px apart), in model units of 140 px.
std::pair<double, double> slot_offset(int i) {
    // Slots are numbered row by row from the top left, and y points up in the model. Slot 0 is at
    // (-2, 1.36), slot 4 in the middle at (0, 0) and slot 8 at (2, -1.36).
    const int column = i % 3, row = i / 3;
    return {(-280.0 + 280.0 * column) / 140.0, (190.0 - 190.0 * row) / 140.0};
}

json fusion_controller() {
    json motions = json::array();
    // The waiting state holds all four parts at alpha 0, so the model is there but shows nothing.
    // It is the only motion asking for MOTION_STATE 0, the default; the start, end and reset
    // motions ask for -1.
    json idle = {
        {"name", "STANBY"},
        {"when", {{"MOTION_STATE", 0}}},
        {"view", "front"},
        {"duration", 1.0},
        {"loop", true},
        {"tracks", json::array({track("glow", "alpha", {{0, 0}, {1, 0}}), track("ring", "alpha", {{0, 0}, {1, 0}}),
                                track("orb", "alpha", {{0, 0}, {1, 0}}), track("spark", "alpha", {{0, 0}, {1, 0}})})}};
    motions.push_back(idle);
    // Each slot gets its own pair of motions. Its starting angle is 40 degrees on from its
    // neighbour's and odd slots turn the other way: slot 1 goes from -40 to -280 degrees in 1.2 s
    // and on to -520 by 4.5 s, so nine rings side by side do not turn in step.
    for (int i = 0; i < 9; ++i) {
        // Start: the ring opens turning (each slot from its own angle), the item's light gathers into the orb, and
        // the slot keeps glowing until its end motion (the draw holds it about 3.5 s).
        const double a0 = -40.0 * i, dir = i % 2 ? -1.0 : 1.0, D = 4.5;
        // The ring turns 240 degrees in the first 1.2 s and as far again in the remaining 3.3 s,
        // so it slows down. Its last keys, and the orb's, are the first keys of the end motion
        // (alpha 1, scale 1, the same angle), so the two sets have to be changed together.
        json tr = json::array({
            track("ring", "alpha", {{0, 0}, {0.15, 1}, {D, 1}}),
            track("ring", "scale_x", {{0, 0.2}, {0.3, 1.15}, {0.45, 1}, {D, 1}}),
            track("ring", "scale_y", {{0, 0.2}, {0.3, 1.15}, {0.45, 1}, {D, 1}}),
            track("ring", "rotation", {{0, a0}, {1.2, a0 + dir * 240}, {D, a0 + dir * 480}}),
            track("glow", "alpha", {{0, 0}, {0.3, 0.9}, {0.6, 0.5}, {1.2, 0.7}, {2.2, 0.45}, {3.2, 0.7}, {D, 0.5}}),
            track("glow", "scale_x", {{0, 0.5}, {0.3, 1.3}, {1.2, 1}, {2.2, 0.9}, {3.2, 1.05}, {D, 1}}),
            track("glow", "scale_y", {{0, 0.5}, {0.3, 1.3}, {1.2, 1}, {2.2, 0.9}, {3.2, 1.05}, {D, 1}}),
            track("orb", "alpha", {{0, 0}, {0.25, 0}, {0.45, 1}, {D, 1}}),
            track("orb", "scale_x", {{0, 0.2}, {0.25, 0.2}, {0.5, 1.1}, {0.8, 0.9}, {1.2, 1}, {2.7, 0.9}, {D, 1}}),
            track("orb", "scale_y", {{0, 0.2}, {0.25, 0.2}, {0.5, 1.1}, {0.8, 0.9}, {1.2, 1}, {2.7, 0.9}, {D, 1}}),
            track("spark", "alpha", {{0, 0}, {0.3, 1}, {0.6, 0}, {D, 0}}),
            track("spark", "rotation", {{0, 0}, {0.6, 90}}),
            track("spark", "scale_x", {{0, 0.3}, {0.3, 1}, {0.6, 0.2}}),
            track("spark", "scale_y", {{0, 0.3}, {0.3, 1}, {0.6, 0.2}}),
        });
        // The name comes from the same function the catalogue offers for starting a slot, so it is
        // not spelled out a second time here.
        motions.push_back({{"name", Menu_art::fusion_start_motion(i)},
                           {"when", {{"MOTION_STATE", -1}}},
                           {"view", "front"},
                           {"duration", D},
                           {"loop", false},
                           {"tracks", tr}});
        // End: the ring closes and the orb flies to the middle of the grid, where the unit's light is gathered.
        const auto [sx, sy] = slot_offset(i);
        // The middle of the grid seen from a slot is its offset negated: slot 0 sends its orb to
        // (2, -1.36), while slot 4 stays where it is. The spark waits unseen at that place from
        // the start and flashes at 0.7 s, the moment the orb gets there.
        json te = json::array({
            track("ring", "alpha", {{0, 1}, {0.3, 0}}),
            track("ring", "scale_x", {{0, 1}, {0.3, 0.3}}),
            track("ring", "scale_y", {{0, 1}, {0.3, 0.3}}),
            track("ring", "rotation", {{0, a0 + dir * 480}, {0.3, a0 + dir * 600}}),
            track("glow", "alpha", {{0, 0.7}, {0.2, 1}, {0.5, 0}}),
            track("orb", "alpha", {{0, 1}, {0.6, 1}, {0.8, 0}}),
            track("orb", "position_x", {{0, 0}, {0.15, 0}, {0.7, -sx}}),
            track("orb", "position_y", {{0, 0}, {0.15, 0.15}, {0.7, -sy}}),
            track("orb", "scale_x", {{0, 1}, {0.15, 1.2}, {0.7, 0.4}}),
            track("orb", "scale_y", {{0, 1}, {0.15, 1.2}, {0.7, 0.4}}),
            track("spark", "alpha", {{0, 0}, {0.65, 0}, {0.7, 1}, {0.8, 0}}),
            track("spark", "position_x", {{0, -sx}, {0.8, -sx}}),
            track("spark", "position_y", {{0, -sy}, {0.8, -sy}}),
        });
        motions.push_back({{"name", Menu_art::fusion_end_motion(i)},
                           {"when", {{"MOTION_STATE", -1}}},
                           {"view", "front"},
                           {"duration", 0.8},
                           {"loop", false},
                           {"tracks", te}});
    }
    // Clears the model by reusing the idle tracks. These hold a constant 0, so cutting them off
    // after 0.05 s changes nothing. The 0 in "next" is both STANBY's state and its place in the
    // motion list.
    motions.push_back({{"name", Menu_art::FUSION_RESET_MOTION},
                       {"when", {{"MOTION_STATE", -1}}},
                       {"view", "front"},
                       {"duration", 0.05},
                       {"loop", false},
                       {"next", 0},
                       {"tracks", idle["tracks"]}});
    return {{"format", "virelle-controller"},   {"version", 1},
            {"model", "Unit_Fusion"},           {"parameters", {{"MOTION_STATE", "int"}}},
            {"default", {{"MOTION_STATE", 0}}}, {"motions", motions}};
}

// The spell performance: a chip turning in a rune ring, with a halo breathing behind it.
std::vector<RoundPart> perform_parts() {
    std::string rune = circle(128, 128, 118, {"none", jade, 6, 1}) + circle(128, 128, 100, {"none", "#a8f0d8", 3, 1});
    // Eight small squares, 45 degrees apart on radius 109, midway between the circles at 118 and
    // 100. The translation comes before the rotation, so each square turns about its own centre
    // and keeps its sides along the ring.
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        rune += group(fmt::format("translate({:.1f},{:.1f}) rotate({})", 128 + 109 * std::cos(a),
                                  128 + 109 * std::sin(a), i * 45 + 90),
                      rect(-7, -7, 14, 14, 2, solid(i % 2 ? "#a8f0d8" : "#fff6e5")));
    }
    std::vector<std::pair<double, double>> hex;
    for (int i = 0; i < 6; ++i) {
        const double a = (i * 60 - 90) * M_PI / 180;
        hex.push_back({128 + 74 * std::cos(a), 128 + 74 * std::sin(a)});
    }
    rune += poly(hex, {"none", "#a8f0d8", 3, 0.9});
    const std::string chip = rect(78, 88, 100, 80, 14, flat("#35b597", 6)) +
                             rect(92, 102, 72, 52, 8, flat("#a8f0d8", 4)) +
                             group("translate(128,128) scale(0.5)",
                                   path("M0,-40 L9,-9 L40,0 L9,9 L0,40 L-9,9 L-40,0 L-9,-9Z", solid("#fff6e5")));
    // Drawn from back to front as glow, rune and chip. perform_controller moves the parts by these
    // names.
    return {{"glow", circle(128, 128, 126, solid("url(#g)")), 0}, {"rune", rune, 1}, {"chip", chip, 2}};
}

json perform_controller() {
    // The tracks end on the values they began with, and -360 degrees is a full turn, so the 4 s
    // loop closes without a jump. The chip's scale_x runs from 1 through 0 to -1 and back, which
    // makes a flat drawing look as if it turns about its upright axis.
    json tr = json::array({
        track("rune", "rotation", {{0, 0}, {4, -360}}),
        track("glow", "scale_x", {{0, 0.9}, {1, 1.15}, {2, 0.9}, {3, 1.15}, {4, 0.9}}),
        track("glow", "scale_y", {{0, 0.9}, {1, 1.15}, {2, 0.9}, {3, 1.15}, {4, 0.9}}),
        track("glow", "alpha", {{0, 0.6}, {1, 1}, {2, 0.6}, {3, 1}, {4, 0.6}}),
        track("chip", "scale_x", {{0, 1}, {1, -1}, {2, 1}, {3, -1}, {4, 1}}),
        track("chip", "position_y", {{0, 0}, {1, 0.06}, {2, 0}, {3, 0.06}, {4, 0}}),
    });
    return {{"format", "virelle-controller"},
            {"version", 1},
            {"model", "Perform_Anim"},
            {"parameters", {{"MOTION_STATE", "int"}}},
            {"default", {{"MOTION_STATE", 0}}},
            {"motions", json::array({{{"name", "STANBY"},
                                      {"when", {{"MOTION_STATE", 0}}},
                                      {"view", "front"},
                                      {"duration", 4.0},
                                      {"loop", true},
                                      {"tracks", tr}}})}};
}

// Adds two assets, the model and its controller. The PNG is rendered only when the model's recipe
// is called, so its key is made from what goes into it: the sheet's SVG, and the source text that
// covers round_model's own numbers.
void add_round_model(std::vector<Asset>& out, const std::string& name, const std::string& prefab,
                     const std::string& controller, const std::vector<RoundPart>& parts, const json& ctl,
                     const std::string& code) {
    int w = 0, h = 0;
    const std::string sheet = round_sheet(parts, w, h);
    // The recipe runs after this function has returned, so it captures copies; references to the
    // parts, the sheet or its size would dangle by then.
    out.push_back({prefab, std::string(kPictureVersion) + "|round-1|" + sheet + code,
                   [=] { return round_model(name, parts, svg_to_png(sheet, w, h), w, h).dump(1); }});
    const std::string text = ctl.dump(1);
    // The controller's text is complete already, so it is its own key and only a real change to
    // the motions makes a new one.
    out.push_back({controller, "ctl-1|" + text,
                   [text] { return text; }});  // NOLINT(performance-no-automatic-move): each call hands out the bytes
}

}  // namespace

// The same effects as add_menu_art writes, by name and as compact JSON, without making assets of
// them.
std::vector<std::pair<std::string, std::string>> menu_effect_texts() {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& row : Menu_art::effect_rows()) {
        const std::string path = row.path;
        // Only the last part of the path is used as the name, so an effect from a Battle_eff
        // folder gets a suffix to keep it apart from a menu effect that ends in the same name.
        out.emplace_back(
            path.substr(path.rfind('/') + 1) + (path.find("Battle_eff") != std::string::npos ? "_battle" : ""),
            effect_json(row).dump());
    }
    return out;
}

void add_menu_art(std::vector<Asset>& out) {
    for (const char* t : {"rune", "bolt", "chevron", "streak_h"}) {
        // The size has to agree with the canvas that texture_svg draws on, which is 256 px for the
        // rune and 128 px for the others.
        const int size = std::string(t) == "rune" ? 256 : 128;
        out.push_back(picture(std::string(kTex) + t + ".png", size, size, texture_svg(t)));
    }
    // The JSON is built now and serves as both key and content. Changing one number in an emitter
    // list therefore remakes only the effects that use it.
    for (const auto& row : Menu_art::effect_rows()) {
        const std::string text = effect_json(row).dump(1);
        out.push_back({std::string(row.path) + ".asset", "eff-1|" + text, [text] {
                           return text;  // NOLINT(performance-no-automatic-move): each call hands out the bytes
                       }});
    }
    // This file's own source goes into the keys of the two models, so any edit here, even to a
    // comment, makes them anew. The effects and controllers are keyed by their text and stay as
    // they are unless that text changes.
    const std::string code = source_text({"menu_art.cpp"});
    add_round_model(out, "Unit_Fusion", Menu_art::UNIT_FUSION_MODEL, Menu_art::UNIT_FUSION_CONTROLLER, fusion_parts(),
                    fusion_controller(), code);
    add_round_model(out, "Perform_Anim", Menu_art::PERFORM_ANIM_MODEL, Menu_art::PERFORM_ANIM_CONTROLLER,
                    perform_parts(), perform_controller(), code);
}

}  // namespace bake
