// Pictures that no catalogue addresses but the screens share: title and loading backgrounds, the café street,
// door and markers, battle banners and marks, menu frames and badges. Their names are listed in FORMATS.md.
#include <fmt/format.h>

#include "baker/assets.h"
#include "baker/glyphs.h"
#include "baker/svg_kit.h"

namespace bake {

using namespace bake::svg;

namespace {

// The gradient runs straight down, from top to low. Its id must stay "sky", because cafe_front
// fills its first rectangle with url(#sky).
std::string sky_defs(const std::string& top, const std::string& low) {
    return fmt::format(
        "<linearGradient id=\"sky\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"{}\"/>"
        "<stop offset=\"1\" stop-color=\"{}\"/></linearGradient>",
        top, low);
}

// The café seen from the street: a cream house with a jade awning, trees either side.
std::string cafe_front(bool night) {
    // Pieces are appended back to front, since SVG paints in document order; moving a line changes
    // what covers what.
    std::string s = rect(0, 0, 1600, 900, 0, solid("url(#sky)"));
    // Multiplying and taking the remainder scatters the stars without a random source, so each
    // bake draws the same sky: star 13 lands at 1703 % 1600 = 103 across and 871 % 380 = 111 down.
    if (night)
        for (int i = 0; i < 50; ++i) s += circle((i * 131) % 1600, (i * 67) % 380, 2 + i % 2, solid("#fff6e5cc"));
    else
        s += ellipse(300, 140, 120, 40, solid("#ffffffcc")) + ellipse(1250, 200, 150, 44, solid("#ffffffcc"));
    // The paving covers the lawn from 700 down and leaves a strip of 60 px, on which the trees
    // stand.
    s += rect(0, 640, 1600, 260, 0, solid(night ? "#3d5a4a" : "#8cc56a")) +
         rect(0, 700, 1600, 200, 0, solid(night ? "#4a4560" : "#e4ddd0"));
    for (int x = 0; x < 1600; x += 120) s += line(x, 700, x - 60, 900, night ? "#3a3550" : "#cfc6b8", 4);
    // The walls span 500 to 1100 and end at 700, where the paving starts. The roof overhangs them
    // by 30 px on either side, and the door, the sign and the pair of windows are balanced about
    // the same middle line at 800.
    s += rect(500, 300, 600, 400, 18, flat("#f8e7c8", 8)) + path("M470,300 L800,150 L1130,300Z", flat("#b04a3a", 8));
    s += path("M520,330 L1080,330 L1060,390 L540,390Z", flat("#35b597", 7));
    // The stripes run from 560 to 1040, inside the awning's lower edge of 540 to 1060, so none
    // hangs out where it narrows.
    for (int i = 0; i < 7; ++i) s += line(560 + i * 80, 330, 560 + i * 80, 390, "#2f8f7a", 6);
    s += rect(730, 470, 140, 230, 12, flat("#8a5a32", 7)) + circle(845, 590, 9, solid(amber));
    for (int x : {560, 920}) {
        s += rect(x, 440, 120, 110, 8, flat(night ? "#f5d27a" : "#bfe6ff", 7)) +
             line(x + 60, 440, x + 60, 550, "#8a5a32", 6);
    }
    s += rect(680, 410, 240, 50, 10, flat(ink, 5)) + text(800, 448, "翠環カフェ", 34, amber, "middle", 0);
    for (int i = 0; i < 2; ++i) {
        const double x = i ? 1380 : 220;
        s += rect(x - 14, 520, 28, 150, 8, flat("#8a5a32", 6)) +
             circle(x, 460, 110, flat(i ? "#f29ab8" : "#4caf6e", 7)) + ellipse(x - 36, 410, 30, 18, solid("#ffffff55"));
    }
    // Coming last, the veil tints everything drawn before it, the lit windows included.
    if (night) s += rect(0, 0, 1600, 900, 0, solid("#1a143044"));
    return doc(1600, 900, s, sky_defs(night ? "#1a1640" : "#8fd0f5", night ? "#4a3f78" : "#e8f6ff"));
}

// The title's two drifting rings, 640 x 640, shown faint behind the logo: a wreath of jade leaves with amber
// berries (the café's jade ring), and a sky ring of cups and stars.
std::string title_ring(int k) {
    std::string s;
    if (k == 0) {
        // Both circles share one radius, so the wider ink stroke shows as a rim of (44 - 30) / 2 =
        // 7 px on each side of the jade one.
        s += circle(320, 320, 250, {"none", ink, 44, 1}) + circle(320, 320, 250, {"none", jade, 30, 1});
        for (int i = 0; i < 20; ++i) {
            // SVG applies the last transform first: a leaf is tilted about its own origin, moved
            // to the ring's top at (320, 70), 250 above the centre, and then swung round. Leaf 5,
            // at 90 degrees, ends at (570, 320). Twenty steps of 18 degrees close the circle, and
            // the even count keeps the alternating tilt unbroken at the seam.
            const double a = i * 18.0, out = i % 2 ? 1 : -1;
            s += group(fmt::format("rotate({:.1f} 320 320) translate(320,{:.1f}) rotate({})", a, 70 + 0 * out,
                                   out > 0 ? 35 : -35),
                       glyph::draw("leaf", i % 4 ? "#4caf6e" : "#35b597"), 1);
            // Every fifth leaf brings a pair of berries, four pairs in all, turned a further 9
            // degrees to sit halfway to the next leaf.
            if (i % 5 == 0)
                s += group(fmt::format("rotate({:.1f} 320 320)", a + 9),
                           circle(320, 70, 14, flat(amber, 5)) + circle(340, 84, 12, flat(coral, 5)));
        }
    } else {
        s += circle(320, 320, 240, {"none", ink, 20, 1}) + circle(320, 320, 240, {"none", sky, 10, 1}) +
             circle(320, 320, 190, {"none", "#9fd6ff", 6, 1});
        for (int i = 0; i < 12; ++i)
            s += group(fmt::format("rotate({} 320 320)", i * 30),
                       glyph::at(i % 2 ? "star" : "cup", i % 2 ? "#ffe49a" : "#bfe6ff", 320, 80, 80));
    }
    return doc(640, 640, s);
}

// The loading screens' backdrop: the night sky over the café's counter, a shelf of cups along the floor and faint
// cups and stars above (the loading scene's own drift over it as a pattern instead). The middle is left quiet for
// the tips.
std::string loading(int k, bool with_glyphs = true) {
    // k picks the colours and nothing else; with_glyphs set to false skips just the loop below.
    std::string s = rect(0, 0, 1600, 900, 0, solid(k ? "#211a38" : "#2a2140"));
    for (int i = 0; with_glyphs && i < 10; ++i)
        s += glyph::at(i % 2 ? "cup" : "star", "#352c55", 90 + (i * 157) % 1420, 50 + (i * 211) % 540,
                       56 + 16 * (i % 3));
    // The counter: a wooden top and front, with a row of cups of the café's colours on it.
    s += rect(-10, 700, 1620, 30, 8, flat(k ? "#7a5030" : "#8a5a32", 6)) +
         rect(-10, 726, 1620, 190, 0, flat(k ? "#4e3a5c" : "#5a4468", 6));
    for (int x = 60; x < 1600; x += 260) s += line(x, 740, x, 900, "#4a3656", 5);
    // The loop below takes one colour per cup, so its count of six has to follow this list.
    const char* cups[] = {"#35b597", "#f5b843", "#ef6555", "#58a8ee", "#b48cf0", "#fff6e5"};
    for (int i = 0; i < 6; ++i) {
        const double x = 150 + i * 260;
        // The handle goes first, so that the body drawn after it covers the inner half and a loop
        // is left sticking out.
        s += circle(x + 36, 670, 15, {"none", ink, 14, 1}) + circle(x + 36, 670, 15, {"none", cups[i], 5, 1});
        s += rect(x - 34, 640, 68, 62, 14, flat(cups[i], 6)) + rect(x - 28, 646, 56, 12, 6, solid("#ffffff55"));
    }
    return doc(1600, 900, s);
}

// The faint cups and stars of the loading screen's wall above the shelf, 1600 x 620 and seamless both ways, so that the
// screen can scroll it endlessly: a glyph that crosses an edge comes in again at the opposite one.
std::string loading_pattern() {
    // The count of 14 is repeated in the loop below and has to change with this list. Positions
    // must stay within 1600 x 620, because copies are drawn just one tile away in each direction.
    constexpr double spots[][2] = {{120, 80},  {430, 230}, {760, 50},  {1050, 270}, {1380, 120},
                                   {250, 430}, {610, 500}, {900, 400}, {1240, 460}, {1520, 340},
                                   {60, 300},  {560, 330}, {1150, 30}, {1450, 570}};
    std::string s;
    for (int i = 0; i < 14; ++i) {
        const double x = spots[i][0], y = spots[i][1], size = 52 + 14 * (i % 3);
        // Each glyph is drawn nine times, shifted by exact tile sizes. The one at (60, 300) also
        // goes to (1660, 300), so whatever of it lies beyond the left edge shows at the right.
        // These steps and the size given to doc must stay equal, or the seam shows.
        for (double dx : {-1600.0, 0.0, 1600.0})
            for (double dy : {-620.0, 0.0, 620.0})
                s += glyph::at(i % 2 ? "cup" : "star", i % 3 ? "#3a3060" : "#40356a", x + dx, y + dy, size);
    }
    return doc(1600, 620, s);
}

// The loading screen's rolling piece, 192 x 192: a cup of latte seen from above on its saucer, a heart drawn in the
// foam and a spoon on the rim, so that its turning shows.
std::string loading_cup() {
    // The saucer, cup and coffee are centred on (96, 96), the middle of the canvas, so the picture
    // turns without wobbling.
    std::string s = circle(96, 96, 88, flat("#fff6e5", 7)) + circle(96, 96, 70, {"none", "#e4d8c4", 5, 1});
    // The spoon runs from about 78 px to 115 px from the centre, past the saucer's radius of 88,
    // and so breaks the round outline. The wider ink stroke underneath leaves a rim of 4 px on
    // either side.
    s += path("M150,40 L176,14", {"none", ink, 16, 1}) + path("M150,40 L176,14", {"none", "#b3a9d1", 8, 1});
    s += circle(96, 96, 58, flat("#35b597", 7)) + circle(96, 96, 46, flat("#8a5a32", 5)) +
         circle(96, 96, 38, solid("#a8744a"));
    s += path("M96,120 C70,102 70,80 84,78 C92,77 96,84 96,88 C96,84 100,77 108,78 C122,80 122,102 96,120Z",
              flat("#fff6e5", 4));
    s += ellipse(70, 66, 10, 6, solid("#ffffff88"));
    return doc(192, 192, s);
}

// The corners lie 8 px inside a canvas of 512 x 256, which leaves room for the stroke.
std::string diamond(const std::string& fill, const std::string& stroke, double w) {
    return poly({{256, 8}, {504, 128}, {256, 248}, {8, 128}}, {fill, stroke, w, 1});
}

// The canvas that diamond is laid out for; callers pass the same 512 x 256 to picture.
std::string floor_pic(const std::string& body) {
    return doc(512, 256, body);
}

// colour gets "dd" appended as its alpha, so it has to be a six-digit hex value: "#35b597" becomes
// "#35b597dd". The band runs from 40 to 160, and the two edges of 8 px lie within it.
std::string banner(const std::string& label, const std::string& colour) {
    return doc(1024, 200,
               rect(0, 40, 1024, 120, 0, solid(colour + "dd")) + rect(0, 40, 1024, 8, 0, solid(text_col)) +
                   rect(0, 152, 1024, 8, 0, solid(text_col)) + text(512, 128, label, 80, text_col, "middle", 14));
}

// The gacha machine, 560 x 700: a cabinet with a reel window (centre 240 from the top), a lever and a chute (470).
std::string gacha_machine(const std::string& body, const std::string& trim) {
    // The arguments change colours and leave the layout alone, so whatever is placed over the
    // window or the lever fits each version of the machine.
    std::string s = rect(40, 30, 480, 650, 60, flat(body, 8)) + rect(70, 60, 420, 100, 36, flat(shade(body, 0.8), 6)) +
                    text(280, 128, "MEMORY GACHA", 44, trim, "middle", 6);
    s += rect(80, 180, 400, 130, 24, flat(text_col, 7));
    // The two bars split the window, 400 px wide from 80, into near thirds: 80 + 133 = 213 and 213
    // + 134 = 347.
    for (int i = 0; i < 2; ++i) s += line(213 + i * 134, 190, 213 + i * 134, 300, muted, 4);
    s += rect(200, 400, 160, 150, 40, flat(well, 7)) + rect(220, 420, 120, 110, 30, solid("#3a3160"));
    s += line(516, 262, 532, 206, ink, 12) + circle(532, 200, 18, flat(coral, 5));
    s += rect(90, 590, 380, 60, 24, flat(shade(body, 0.8), 6));
    for (int i = 0; i < 6; ++i) s += circle(130 + i * 60, 620, 12, flat(i % 2 ? trim : text_col, 3));
    return doc(560, 700, s);
}

}  // namespace

// Appends to out and leaves what it already holds. Addresses must not repeat within a list given
// to bake_pack, which throws on a second one. A size is stated both to picture and in the
// document, and the two have to change together. The SVG text is built during this call, not later
// by the baking threads.
void add_scene_pictures(std::vector<Asset>& out) {
    out.push_back(picture("Img/Title/Title_bg_00.png", 1600, 900, cafe_front(false)));
    out.push_back(picture("Img/Title/Title_bg_01.png", 1600, 900, cafe_front(true)));
    out.push_back(picture("Img/Common/Loading_00.png", 1600, 900, loading(0, false)));
    out.push_back(picture("Img/Common/Loading_pattern.png", 1600, 620, loading_pattern()));
    out.push_back(picture("Img/Common/Loading_01.png", 1600, 900, loading(1)));
    out.push_back(picture("Img/Common/Loading_cup.png", 192, 192, loading_cup()));
    out.push_back(picture("Img/Title/Title_ring_00.png", 640, 640, title_ring(0)));
    out.push_back(picture("Img/Title/Title_ring_01.png", 640, 640, title_ring(1)));
    // The same drawing as Loading_01 under another address, so a change to loading(1) shows in
    // both.
    out.push_back(picture("Img/Common/Menu_bg_00.png", 1600, 900, loading(1)));
    out.push_back(
        picture("Img/Common/DISC_00.png", 256, 256,
                doc(256, 256,
                    circle(128, 128, 120, flat("#b3a9d1", 6)) + circle(128, 128, 90, {"none", "#d8d0ee", 10, 1}) +
                        circle(128, 128, 34, flat(well, 6)))));
    // Both stops are white and just the opacity changes, from clear at the top to full at the
    // bottom, so the fade carries no tint of its own.
    out.push_back(picture(
        "Img/Common/gradation_01.png", 256, 256,
        doc(256, 256, rect(0, 0, 256, 256, 0, solid("url(#g)")),
            "<linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"#ffffff\" "
            "stop-opacity=\"0\"/><stop offset=\"1\" stop-color=\"#ffffff\" stop-opacity=\"1\"/></linearGradient>")));
    out.push_back(picture(
        "Img/Common/Frame_12.png", 256, 256,
        doc(256, 256,
            rect(6, 6, 244, 244, 24, {panel, ink, 6, 1}) + rect(18, 18, 220, 220, 16, {"none", "#4a3f78", 4, 1}))));
    out.push_back(picture(
        "Img/Common/Mark_clear.png", 256, 128,
        doc(256, 128, rect(8, 16, 240, 96, 48, flat(jade, 6)) + text(128, 84, "CLEAR", 52, text_col, "middle", 0))));
    out.push_back(picture(
        "Img/Common/Mark_complete.png", 256, 128,
        doc(256, 128, rect(8, 16, 240, 96, 48, flat(amber, 6)) + text(128, 84, "COMPLETE", 40, ink, "middle", 0))));
    // The shackle is stroked twice along one path, ink at 14 and muted at 7, for a rim of 3.5 px.
    // The case comes after it and, starting at 56, covers the open ends at 58.
    out.push_back(picture("Img/Common/Mark_lock.png", 128, 128,
                          doc(128, 128,
                              path("M40,58 L40,40 C40,14 88,14 88,40 L88,58", {"none", ink, 14, 1}) +
                                  path("M40,58 L40,40 C40,14 88,14 88,40 L88,58", {"none", muted, 7, 1}) +
                                  rect(26, 56, 76, 60, 12, flat(amber, 6)) + circle(64, 84, 9, solid(ink)))));
    out.push_back(
        picture("Img/Common/Mark_new.png", 128, 128,
                doc(128, 128, circle(64, 64, 56, flat(coral, 6)) + text(64, 78, "!", 56, text_col, "middle", 0))));
    // The glyph is turned about its own origin first and then moved to the middle; with the two
    // swapped, the turn would carry it off the canvas to (-64, 64).
    out.push_back(picture("Img/Common/Arrow.png", 128, 128,
                          doc(128, 128, group("translate(64,64) rotate(90)", glyph::draw("arrow_up", amber)))));
    // Both ink strokes are laid before either coral one, so no ink cuts through the coral where
    // the arms cross; 44 against 28 leaves 8 px of ink on each side.
    out.push_back(picture("Img/Common/Seal_cross.png", 256, 256,
                          doc(256, 256,
                              line(40, 40, 216, 216, ink, 44) + line(216, 40, 40, 216, ink, 44) +
                                  line(40, 40, 216, 216, coral, 28) + line(216, 40, 40, 216, coral, 28))));
    // The gacha performance.
    out.push_back(picture("Img/Gacha/Machine.png", 560, 700, gacha_machine("#7a58b8", amber)));
    out.push_back(picture("Img/Gacha/Machine_NewYear.png", 560, 700, gacha_machine("#b04a3a", "#ffd86b")));
    out.push_back(picture("Img/Gacha/Lamp.png", 128, 64, doc(128, 64, rect(4, 4, 120, 56, 28, flat(text_col, 6)))));
    // The arc joins (8, 64) and (120, 64) over the top with the shell's own radius of 56, so the
    // pale half fits it exactly. The seam line comes afterwards and covers its straight edge.
    out.push_back(
        picture("Img/Gacha/Capsule.png", 128, 128,
                doc(128, 128,
                    circle(64, 64, 56, flat(text_col, 6)) + path("M8,64 A56,56 0 0 1 120,64Z", flat("#ffffffaa", 0)) +
                        line(10, 64, 118, 64, ink, 6) + circle(64, 64, 12, flat(amber, 4)))));
    // A radial gradient without a centre and radius of its own spans the shape's box, so it
    // reaches zero opacity right at the circle's edge and leaves no visible rim.
    out.push_back(
        picture("Img/Gacha/Flash.png", 256, 256,
                doc(256, 256, circle(128, 128, 128, solid("url(#r)")),
                    "<radialGradient id=\"r\"><stop offset=\"0\" stop-color=\"#ffffff\" stop-opacity=\"1\"/><stop "
                    "offset=\"1\" stop-color=\"#ffffff\" stop-opacity=\"0\"/></radialGradient>")));
    {
        // Each of the twelve wedges is 80 wide at a distance of 256, about 18 degrees, so steps of
        // 30 degrees leave gaps of about 12.
        std::string rays;
        for (int i = 0; i < 12; ++i)
            rays += group("translate(256,256) rotate(" + std::to_string(i * 30) + ")",
                          path("M0,0 L-40,-256 L40,-256Z", solid("#ffffff")));
        out.push_back(picture("Img/Gacha/Rays.png", 512, 512, doc(512, 512, rays)));
    }
    // Café scene pieces on the floor and wall geometry.
    out.push_back(picture("Img/Cafe/Scene/Street.png", 512, 256,
                          floor_pic(diamond("#e4ddd0", "#cfc6b8", 4) + line(132, 68, 380, 188, "#cfc6b8", 4) +
                                    line(132, 188, 380, 68, "#cfc6b8", 4))));
    out.push_back(picture("Img/Cafe/Scene/Ground.png", 512, 256,
                          floor_pic(diamond("#8cc56a", "#7ab55a", 2) + circle(180, 120, 6, solid("#7ab55a")) +
                                    circle(320, 150, 5, solid("#7ab55a")) + circle(260, 90, 4, solid("#a8d88a")))));
    // The door drops 88 px over 176 px and its panel 68 over 136. Both slopes are one half, so the
    // panel's edges stay parallel to the door's.
    out.push_back(picture("Img/Cafe/Scene/Door.png", 256, 384,
                          doc(256, 384,
                              poly({{40, 120}, {216, 208}, {216, 384}, {40, 296}}, flat("#8a5a32", 7)) +
                                  poly({{60, 150}, {196, 218}, {196, 360}, {60, 292}}, flat("#a87444", 4)) +
                                  circle(176, 300, 9, solid(amber)))));
    // The glyph is turned by 45 degrees and then squashed to half its height, so it points two
    // across for one up, along a slanted floor edge. Squashed before the turn, it would point at a
    // steeper 45 degrees.
    out.push_back(picture("Img/Cafe/Scene/Entrance_marker.png", 512, 256,
                          floor_pic(diamond("#35b59755", jade, 8) + group("translate(256,128) scale(1,0.5) rotate(45)",
                                                                          glyph::draw("arrow_up", jade)))));
    out.push_back(picture("Img/Cafe/Scene/Floor_marker.png", 512, 256, floor_pic(diamond("#58a8ee44", sky, 8))));
    out.push_back(picture("Img/Cafe/Scene/Floor_move_marker.png", 512, 256, floor_pic(diamond("#f5b84355", amber, 8))));
    // The left edge runs from 10 to 252 and the right from 132 to 374: both are 242 high, and the
    // drop of 122 over 244 px repeats the door's slope of one half.
    out.push_back(picture("Img/Cafe/Scene/Wall_marker.png", 256, 384,
                          doc(256, 384, poly({{6, 10}, {250, 132}, {250, 374}, {6, 252}}, {"#58a8ee44", sky, 8, 1}))));
    out.push_back(
        picture("Img/Cafe/Scene/Wall_move_marker.png", 256, 384,
                doc(256, 384, poly({{6, 10}, {250, 132}, {250, 374}, {6, 252}}, {"#f5b84355", amber, 8, 1}))));
    // The cross is centred on (128, 192), the middle of the same slanted shape that the wall
    // markers use.
    out.push_back(picture("Img/Cafe/Scene/Seal.png", 256, 384,
                          doc(256, 384,
                              poly({{6, 10}, {250, 132}, {250, 374}, {6, 252}}, {"#ef655555", coral, 8, 1}) +
                                  line(60, 120, 196, 264, coral, 16) + line(196, 120, 60, 264, coral, 16))));
    // y1 is 1 and y2 is 0, so the first stop sits at the foot: opacity 0.9 there, fading to
    // nothing at the top. Both flash pictures embed this text, and their fills depend on the id
    // "f".
    const std::string flash_defs =
        "<linearGradient id=\"f\" x1=\"0\" y1=\"1\" x2=\"0\" y2=\"0\"><stop offset=\"0\" stop-color=\"#fff6e5\" "
        "stop-opacity=\"0.9\"/><stop offset=\"1\" stop-color=\"#fff6e5\" stop-opacity=\"0\"/></linearGradient>";
    out.push_back(picture("Img/Cafe/Scene/Floor_flash.png", 512, 512,
                          doc(512, 512, rect(0, 0, 512, 512, 0, solid("url(#f)")), flash_defs)));
    // The gradient is measured on the shape's upright box, not along its slanted foot: the right
    // foot corner at 384 gets 0.9, while the left one at 256 is a third of the way up and gets
    // 0.6.
    out.push_back(
        picture("Img/Cafe/Scene/Wall_flash.png", 256, 384,
                doc(256, 384, poly({{0, 0}, {256, 128}, {256, 384}, {0, 256}}, solid("url(#f)")), flash_defs)));
    // An upright arrow turned by 63.4 degrees goes two across for one up, since the tangent of
    // 63.4 degrees is about 2. Unlike the entrance marker's, this arrow is not squashed.
    out.push_back(picture("Img/Cafe/Scene/Facing_arrow.png", 256, 256,
                          doc(256, 256, group("translate(128,128) rotate(63.4)", glyph::draw("arrow_up", amber)))));
    // The selected member's marker: an amber gem pointing down at the head, spun about its upright axis.
    out.push_back(
        picture("Img/Cafe/Scene/Select_marker.png", 192, 224,
                doc(192, 224,
                    poly({{96, 208}, {12, 84}, {52, 20}, {140, 20}, {180, 84}}, flat(amber, 8)) +
                        poly({{52, 20}, {12, 84}, {74, 84}}, solid("#ffffff55")) + line(12, 84, 180, 84, "#b9822a", 5) +
                        line(74, 84, 96, 208, "#b9822a", 4) + line(118, 84, 96, 208, "#b9822a", 4) +
                        line(52, 20, 74, 84, "#b9822a", 4) + line(140, 20, 118, 84, "#b9822a", 4))));
    out.push_back(
        picture("Img/Cafe/Scene/Progress_back.png", 256, 32, doc(256, 32, rect(2, 2, 252, 28, 14, flat(well, 4)))));
    // The same rectangle as the back, so the full bar lines up with it on all sides.
    out.push_back(
        picture("Img/Cafe/Scene/Progress_fill.png", 256, 32, doc(256, 32, rect(2, 2, 252, 28, 14, solid(jade)))));
    // Street trees: a shadow, a trunk and a round crown; the foot lies 230 px below the centre.
    for (int i = 0; i < 2; ++i) {
        // The second tree differs in crown colour and in a middle circle of 150 instead of 170.
        // Both trunks end at 550, which is 230 below the centre at 320, so one foot offset serves
        // either tree.
        const std::string crown = i ? "#f29ab8" : "#4caf6e";
        out.push_back(picture(
            std::string("Img/Cafe/Scene/Tree_0") + std::to_string(i) + ".png", 512, 640,
            doc(512, 640,
                ellipse(256, 550, 150, 44, solid("#00000022")) + rect(232, 330, 48, 220, 16, flat("#8a5a32", 8)) +
                    circle(256, 250, i ? 150 : 170, flat(crown, 9)) + circle(170, 300, 90, flat(crown, 9)) +
                    circle(342, 300, 90, flat(crown, 9)) + ellipse(200, 190, 48, 28, solid("#ffffff55")))));
    }
    // The tip lies at (8, 4), not in the corner, so placing it exactly on a point has to allow for
    // that offset.
    out.push_back(picture("Img/Common/Pointer.png", 64, 64,
                          doc(64, 64, path("M8,4 L8,52 L20,40 L30,60 L38,56 L28,36 L46,36Z", flat(text_col, 4)))));
    // Battle banners and marks.
    out.push_back(picture("Img/Battle/UI/Phase_STANDBY.png", 1024, 200, banner("STANDBY PHASE", "#35b597")));
    out.push_back(picture("Img/Battle/UI/Phase_MAIN.png", 1024, 200, banner("MAIN PHASE", "#58a8ee")));
    out.push_back(picture("Img/Battle/UI/Phase_BATTLE.png", 1024, 200, banner("BATTLE PHASE", "#ef6555")));
    out.push_back(picture("Img/Battle/UI/Phase_END.png", 1024, 200, banner("END PHASE", "#7a58b8")));
    out.push_back(picture(
        "Img/Battle/UI/Bomb_full.png", 128, 128,
        doc(128, 128,
            circle(60, 72, 46, flat("#3d3552", 6)) + path("M88,36 C100,20 112,22 116,12", {"none", "#c08a4e", 7, 1}) +
                glyph::at("star", amber, 116, 12, 28))));
    // The same circle as the full bomb's, so the two can take each other's place without a jump.
    out.push_back(
        picture("Img/Battle/UI/Bomb_empty.png", 128, 128, doc(128, 128, circle(60, 72, 46, {"none", muted, 6, 1}))));
    // The battle speed's marks: one, two and three arrowheads, the faster ones in amber.
    for (int n = 1; n <= 3; ++n) {
        std::string marks;
        // Arrowheads are 26 wide and 28 apart, so n of them take 28n - 2 px and start 14n left of
        // the middle at 48: three begin at 6, 34 and 62 and end at 88 of 96.
        const double left = 48 - n * 14;
        for (int i = 0; i < n; ++i)
            marks += poly({{left + i * 28, 8}, {left + i * 28 + 26, 24}, {left + i * 28, 40}},
                          flat(n == 1 ? text_col : amber, 4));
        out.push_back(picture("Img/Battle/UI/Speed_mark_" + std::to_string(n) + ".png", 96, 48, doc(96, 48, marks)));
    }
    out.push_back(
        picture("Img/Battle/UI/Mark_dead.png", 128, 128, doc(128, 128, glyph::at("skull", muted, 64, 64, 100))));
    // The glyph, place and size match Mark_dead; the colour alone tells the two apart.
    out.push_back(
        picture("Img/Battle/UI/Mark_would_die.png", 128, 128, doc(128, 128, glyph::at("skull", coral, 64, 64, 100))));
    out.push_back(picture("Img/Battle/UI/Mark_select.png", 128, 128,
                          doc(128, 128, path("M64,120 L24,60 L48,60 L48,8 L80,8 L80,60 L104,60Z", flat(amber, 6)))));
    out.push_back(picture("Img/Battle/UI/Cell_move.png", 256, 256,
                          doc(256, 256, rect(10, 10, 236, 236, 18, {"#58a8ee66", sky, 8, 1}))));
    out.push_back(picture("Img/Battle/UI/Cell_attack.png", 256, 256,
                          doc(256, 256, rect(10, 10, 236, 236, 18, {"#ef655566", coral, 8, 1}))));
    // The square matches the one in Cell_move and Cell_attack, so the three cover a cell alike;
    // the crosshair sits on its centre at (128, 128).
    out.push_back(picture(
        "Img/Battle/UI/Cell_target.png", 256, 256,
        doc(256, 256,
            rect(10, 10, 236, 236, 18, {"#f5b84366", amber, 8, 1}) + glyph::at("crosshair", amber, 128, 128, 120))));
}

}  // namespace bake
