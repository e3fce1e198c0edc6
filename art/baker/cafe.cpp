// Café pictures: floors, walls, furniture (both views, working frames, front parts), dishes and balloons.
#include <fmt/format.h>

#include <array>
#include <cmath>
#include <set>

#include "baker/assets.h"
#include "baker/glyphs.h"
#include "baker/svg_kit.h"
#include "base/enum.h"
#include "catalog/items/dish_catalog.h"
#include "catalog/items/item_asset_addresses.h"
#include "catalog/items/item_catalog.h"

namespace bake {

using namespace bake::svg;

namespace {

// Scattered points for speckled surfaces: a hash, so they fall without a visible lattice.
double scatter(int i, int salt, double range) {
    // The hash turns i and salt into 0..9999, which is scaled to a value from 0 up to but not
    // including range. With range 512 the steps are about 0.05 pixels. The same i and salt give
    // the same point in each run, so the baked pictures stay reproducible. A caller that needs an
    // x and a y for one dot passes two different salts.
    return static_cast<double>(svg::name_hash(std::to_string(i * 7919 + salt)) % 10000) / 10000.0 * range;
}

// Plain, case-sensitive substring test. The drawing code picks its variant by asking this about
// catalogue names, so "Cake" and "cake" are different words here, and a short word also matches
// inside a longer one.
bool has(const std::string& s, const std::string& p) {
    return s.find(p) != std::string::npos;
}

std::string colour_word(const std::string& name, const std::string& fallback) {
    // The list is searched in order and the first word found wins, so a name holding both "white"
    // and "red" comes out white. The fallback is used just when none of the words occurs.
    static const std::vector<std::pair<std::string, std::string>> words = {
        {"white", "#f3efe6"},  {"black", "#4a4358"}, {"red", "#e0594c"},  {"blue", "#5a9fe0"},
        {"yellow", "#f2c94c"}, {"green", "#5cb87a"}, {"blown", "#a9744a"}};
    for (auto& [w, c] : words)
        if (has(name, w)) return c;
    return fallback;
}

using Points = std::vector<std::pair<double, double>>;

// A convex outline moved inwards by d pixels on every side.
Points inset(const Points& pts, double d) {
    // Works in two passes: each side is shifted inwards as an endless line, then neighbouring
    // lines are intersected to get the new corners. Points that follow each other must differ and
    // neighbouring sides must not be parallel, because the code divides by the side's length and
    // by the cross product of the two directions.
    const std::size_t n = pts.size();
    double area = 0;
    for (std::size_t i = 0; i < n; ++i)
        area += pts[i].first * pts[(i + 1) % n].second - pts[(i + 1) % n].first * pts[i].second;
    // The sum above is twice the signed area, and its sign tells which way round the points run.
    // The unit square (0,0), (1,0), (1,1), (0,1) gives a sum of 2, so side is 1 and its first
    // side, which runs along +x, moves towards +y, into the square. With the points in reverse
    // order side is -1 and the shift still goes inwards.
    const double side = area > 0 ? 1 : -1;
    // Each side as a point moved inwards and its direction.
    std::vector<std::array<double, 4>> sides;
    for (std::size_t i = 0; i < n; ++i) {
        const auto [x0, y0] = pts[i];
        const auto [x1, y1] = pts[(i + 1) % n];
        const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
        sides.push_back({x0 - side * dy / len * d, y0 + side * dx / len * d, dx, dy});
    }
    Points out;
    for (std::size_t i = 0; i < n; ++i) {
        // Corner i lies where the side arriving at it meets the side leaving it, so out keeps the
        // order and count of pts. Adding n before taking off 1 keeps the unsigned index from
        // wrapping below zero when i is 0.
        const auto& a = sides[(i + n - 1) % n];
        const auto& b = sides[i];
        const double cross = a[2] * b[3] - a[3] * b[2];
        // Solves a + t * (direction of a) = some point on line b. Crossing both sides of that
        // equation with b's direction removes b's own unknown and leaves t.
        const double t = ((b[0] - a[0]) * b[3] - (b[1] - a[1]) * b[2]) / cross;
        out.emplace_back(a[0] + t * a[2], a[1] + t * a[3]);
    }
    return out;
}

// The light a black lacquered face catches: a pale line just inside its outline, so that black furniture reads on
// the dark panels of the lists as well as on the floor.
std::string rim(const Points& face, const std::string& colour, double width = 8, double in = 8) {
    // The stroke is centred on the inset outline, so with the default width 8 and inset 8 it
    // covers the band from 4 to 12 pixels inside the face and leaves the face's own dark outline
    // free.
    return poly(inset(face, in), {"none", colour, width, 1});
}

// Isometric drawing around a cell centre (cx, cy) in pixels: u along x (up-right), v along y (up-left), z up, all
// in pixels of a cell's half diagonal (one cell spans u, v in -0.5..0.5).
struct Iso {
    // Pixel position of the cell centre at floor level in the picture. Each coordinate that p
    // returns is measured from here, so moving this point moves the whole drawing.
    double cx, cy;
    std::pair<double, double> p(double u, double v, double z) const {
        // Picture y grows downwards, so u, v and z are all subtracted from cy. The cell's right
        // corner p(0.5, -0.5, 0) is (cx + 256, cy) and its nearest corner p(-0.5, -0.5, 0) is (cx,
        // cy + 128), which makes a cell 512 wide and 256 high. There is no perspective: z moves a
        // point straight up by its own number of pixels.
        return {cx + u * 256 - v * 256, cy - u * 128 - v * 128 - z};
    }
    // A box u0..u1, v0..v1, z0..z1 with its three visible faces.
    std::string box(double u0, double u1, double v0, double v1, double z0, double z1, const std::string& c,
                    double w = 5) const {
        // The bounds must be given low to high, since the low u and low v sides are the ones taken
        // as facing the viewer. The faces are opaque and nothing sorts them by depth, so callers
        // draw far boxes before near ones and lower boxes before those standing on them.
        std::string s;
        // Face at v = v0 (towards the viewer, on the right side) and at u = u0 (left side), then the top.
        s += poly({p(u0, v0, z0), p(u1, v0, z0), p(u1, v0, z1), p(u0, v0, z1)}, flat(shade(c, -0.18), w));
        s += poly({p(u0, v0, z0), p(u0, v1, z0), p(u0, v1, z1), p(u0, v0, z1)}, flat(shade(c, -0.32), w));
        s += poly({p(u0, v0, z1), p(u1, v0, z1), p(u1, v1, z1), p(u0, v1, z1)}, flat(c, w));
        return s;
    }
    std::string cylinder(double u, double v, double r, double z0, double z1, const std::string& c, double w = 5) const {
        auto [x0, y0] = p(u, v, z0);
        auto [x1, y1] = p(u, v, z1);
        // A circle of radius r on the floor becomes an ellipse, because u - v reaches r times the
        // square root of 2 on it; 1.41 stands for that root. A radius of 0.4 gives rx of about 144
        // and ry of about 72, the same 2:1 flattening as the cell.
        const double rx = r * 256 * 1.41, ry = rx / 2;
        // The outline goes down the left side, round the near edge of the base, up the right side
        // and back along the near edge of the top. The ellipse added afterwards covers the open
        // upper end, so it has to come second.
        std::string s =
            path(fmt::format("M{:.1f},{:.1f} L{:.1f},{:.1f} A{:.1f},{:.1f} 0 0 0 {:.1f},{:.1f} L{:.1f},{:.1f} "
                             "A{:.1f},{:.1f} 0 0 1 {:.1f},{:.1f}Z",
                             x1 - rx, y1, x0 - rx, y0, rx, ry, x0 + rx, y0, x1 + rx, y1, rx, ry, x1 - rx, y1),
                 flat(shade(c, -0.2), w));
        s += ellipse(x1, y1, rx, ry, flat(c, w));
        return s;
    }
    // The corners run round the face in order, as both poly and inset need. The same holds for
    // front.
    Points top(double u0, double u1, double v0, double v1, double z) const {
        return {p(u0, v0, z), p(u1, v0, z), p(u1, v1, z), p(u0, v1, z)};
    }
    // The face at v, towards the viewer on the right side.
    Points front(double u0, double u1, double v, double z0, double z1) const {
        return {p(u0, v, z0), p(u1, v, z0), p(u1, v, z1), p(u0, v, z1)};
    }
    // Uses the same 1.41 factor as cylinder, so equal radii line up: a ring of radius 0.28 sits
    // inside the top of a cylinder of radius 0.4. Passing "none" as the colour leaves just the
    // outline, which is how the log furniture gets its rings.
    std::string top_ellipse(double u, double v, double z, double r, const std::string& c, double w = 5) const {
        auto [x, y] = p(u, v, z);
        return ellipse(x, y, r * 256 * 1.41, r * 128 * 1.41, flat(c, w));
    }
};

// Picture size and the anchors of a furniture kind, from its catalogue offsets.
struct Frame {
    int w = 512, h = 512;
    Iso iso{};
    double top = 0;  // height of its top surface or seat above the cell centre, in pixels
};

// The catalogue offsets are in units of 100 pixels with y upwards. correct_XY is undone here: the
// cell centre is put as far from the picture's middle as the offset says, in the opposite
// direction. The entries for RIGHT are used for both views, so front and back pictures of a kind
// share one cell centre and one size.
Frame frame_for(const ITEM_DATA::Furniture_knd_dat_t& f) {
    const glm::vec2 c = f.correct_XY.at(CAFE_DATA::DIRECTION::RIGHT);
    const glm::vec2 h = f.Have_XY.at(CAFE_DATA::DIRECTION::RIGHT);
    Frame fr;
    // The limit follows from the cell's near corner, 128 pixels below its centre. With c.y = 1.28
    // in a 512-high picture the centre is at 256 + 128 = 384 and the corner at 512, exactly the
    // lower edge. A larger offset would cut it off, so the picture grows to 640, which lasts up to
    // c.y = 1.92. Trees take 832 whatever their offset.
    if (has(f.file_name, "Tree"))
        fr.h = 832;
    else if (c.y > 1.28f)
        fr.h = 640;
    fr.iso = {fr.w / 2.0 - 100.0 * c.x, fr.h / 2.0 + 100.0 * c.y};
    // Both offsets count: with c.y = 0.5 and h.y = 0.3 the surface lies 80 pixels above the cell
    // centre. The drawing functions build up to this height, so changing either catalogue value
    // changes the shape of the furniture as well as its place.
    fr.top = 100.0 * c.y + 100.0 * h.y;
    return fr;
}

// A translucent diamond at z = 0 with half side r; the default 0.42 makes it about 430 pixels
// wide. The last two hex digits are the alpha, 2a being about 16 percent. It must come first in a
// picture so that the furniture covers it.
std::string floor_shadow(const Iso& iso, double r = 0.42) {
    return poly({iso.p(-r, -r, 0), iso.p(r, -r, 0), iso.p(r, r, 0), iso.p(-r, r, 0)}, solid("#2a21402a"));
}

// The log and halloween tables have shapes of their own and return early; the rest share four legs
// and a square top, with extras laid over it. A table looks the same from both sides, so back does
// not change the drawing.
std::string table_svg(const std::string& name, const Frame& fr, bool back) {
    const Iso& I = fr.iso;
    // The lower limit of 40 keeps the parts measured down from the top in order. At t = 40 the
    // legs still reach 26, and the shine on a black leg runs from 8 to 20.
    const double t = std::max(40.0, fr.top);
    // The first matching word decides, so material and theme words come before the plain colours
    // of colour_word. A name holding "wood" and "white" therefore gets the wood colour.
    std::string wood = has(name, "log")         ? "#b07a46"
                       : has(name, "wood")      ? "#c58a52"
                       : has(name, "mono")      ? "#f3efe6"
                       : has(name, "pipe")      ? "#cfd6df"
                       : has(name, "halloween") ? "#f08a2c"
                       : has(name, "Xmas")      ? "#d94a4a"
                                                : colour_word(name, "#c58a52");
    std::string s = floor_shadow(I);
    if (has(name, "log")) {
        s += I.cylinder(0, 0, 0.12, 0, t - 24, "#8a5a32");
        s += I.cylinder(0, 0, 0.4, t - 26, t, wood);
        s += I.top_ellipse(0, 0, t, 0.28, "none", 3) + I.top_ellipse(0, 0, t, 0.16, "none", 3);
        return s;
    }
    if (has(name, "halloween")) {
        // The pumpkin is centred at half the table's height but is 0.55 t high each way, so it
        // reaches a little above t. The board drawn last hides that overlap and gives the flat
        // surface at exactly t.
        auto [x, y] = I.p(0, 0, t * 0.5);
        s += ellipse(x, y, 150, t * 0.55, flat("#f08a2c")) +
             path(fmt::format("M{0},{1} C{2},{3} {4},{3} {5},{1}", x - 60, y - t * 0.5, x - 20, y + t * 0.3, x + 20,
                              x + 60),
                  {"none", "#c96a1a", 5, 1});
        s += path(fmt::format("M{:.1f},{:.1f} l-26,-12 l10,24 l16,-12 M{:.1f},{:.1f} l26,-12 l-10,24 l-16,-12", x - 50,
                              y - 10, x + 50, y - 10),
                  flat(ink, 3));
        s += path(fmt::format("M{:.1f},{:.1f} q50,24 100,0 q-50,12 -100,0", x - 50, y + 26), flat(ink, 3));
        s += I.box(-0.42, 0.42, -0.42, 0.42, t - 12, t, "#6b4a8a");
        return s;
    }
    const double legw = has(name, "pipe") ? 0.04 : 0.07;
    const std::string leg = has(name, "pipe") ? "#8d96a3" : shade(wood, -0.25);
    // Black lacquer catches the light along its edges: a pale rim round the top, a line down each leg's near corner
    // and two streaks of shine across the top.
    const bool black = has(name, "black");
    const std::string light = shade(wood, 0.45);
    // Listed from the far corner to the near one, because each leg is painted over those before
    // it. Swapping the entries would let a rear leg cover a front one.
    for (auto [u, v] :
         std::vector<std::pair<double, double>>{{0.32, 0.32}, {-0.32, 0.32}, {0.32, -0.32}, {-0.32, -0.32}}) {
        s += I.box(u - legw, u + legw, v - legw, v + legw, 0, t - 14, leg);
        if (!black) continue;
        auto [x0, y0] = I.p(u - legw, v - legw, 8);
        auto [x1, y1] = I.p(u - legw, v - legw, t - 20);
        s += line(x0, y0, x1, y1, light, 9);
    }
    // The board starts at t - 16 while the legs end at t - 14, so they overlap by 2 pixels and no
    // gap shows. It has to follow the legs to cover their upper ends.
    s += I.box(-0.42, 0.42, -0.42, 0.42, t - 16, t, wood);
    // Appending "99" to the colour sets its alpha to 60 percent, which needs light to be a
    // six-digit hex colour. The streaks and the rim lie on the plane of the top, so they must come
    // after the board.
    if (black)
        s += rim(I.top(-0.42, 0.42, -0.42, 0.42, t), light) +
             poly(I.top(-0.26, -0.08, -0.3, 0.3, t), solid(light + "99")) +
             poly(I.top(-0.02, 0.04, -0.3, 0.3, t), solid(light + "99"));
    // The cloth is one sheet over the whole top and two strips hanging 30 pixels down the sides
    // that face the viewer. The left strip is a little darker, in keeping with the shading of box.
    if (has(name, "Xmas")) {
        s += poly({I.p(-0.42, -0.42, t), I.p(0.42, -0.42, t), I.p(0.42, 0.42, t), I.p(-0.42, 0.42, t)},
                  flat("#f3efe6", 5));
        s += poly({I.p(-0.42, -0.42, t), I.p(0.42, -0.42, t), I.p(0.42, -0.42, t - 30), I.p(-0.42, -0.42, t - 30)},
                  flat("#f3efe6", 5));
        s += poly({I.p(-0.42, -0.42, t), I.p(-0.42, 0.42, t), I.p(-0.42, 0.42, t - 30), I.p(-0.42, -0.42, t - 30)},
                  flat("#e4ddd0", 5));
    }
    // Darkens the half of the pale top with u below 0, so the two tones meet along the middle of
    // the table.
    if (has(name, "mono")) {
        s += poly({I.p(-0.42, -0.42, t), I.p(0, -0.42, t), I.p(0, 0.42, t), I.p(-0.42, 0.42, t)}, flat("#4a4358", 4));
    }
    (void)back;
    return s;
}

// The back rest is built first and kept apart in rest, since it is needed in three ways: painted
// before the seat when it stands behind it, after the seat when it stands in front, or returned
// alone as the front layer. The front layer uses the same Frame, so it lines up with the full
// picture pixel for pixel.
std::string chair_svg(const std::string& name, const Frame& fr, bool back, bool front_only) {
    const Iso& I = fr.iso;
    // The lower limit of 28 keeps the leg highlight of a black chair the right way up: it runs
    // from 6 to seat - 16, which is 12 at the lowest seat.
    const double seat = std::max(28.0, fr.top);
    std::string c = has(name, "log")         ? "#b07a46"
                    : has(name, "wood")      ? "#c58a52"
                    : has(name, "mono")      ? "#f3efe6"
                    : has(name, "pipe")      ? "#7d8794"
                    : has(name, "halloween") ? "#f08a2c"
                    : has(name, "Xmas")      ? "#d94a4a"
                                             : colour_word(name, "#c58a52");
    // F faces down-right (towards -v): the back rest stands on the +v side. B faces up-left: rest on the -v side.
    const double rv = back ? -0.3 : 0.3;
    std::string rest;
    // A log stool has no back rest, so its front layer comes out with nothing drawn in it.
    if (has(name, "log"))
        rest = "";
    else if (has(name, "Xmas"))
        rest = I.box(-0.4, 0.4, rv - 0.09, rv + 0.09, seat - 10, seat + 130, c) +
               I.box(-0.4, 0.4, rv - 0.09, rv + 0.09, seat + 120, seat + 138, "#f3efe6");
    else if (has(name, "halloween"))
        rest = I.box(-0.3, 0.3, rv - 0.05, rv + 0.05, seat, seat + 150, "#f08a2c") + [&] {
            auto [x, y] = I.p(0, rv, seat + 100);
            return path(
                fmt::format("M{:.1f},{:.1f} l-20,-12 l6,22Z M{:.1f},{:.1f} l20,-12 l-6,22Z", x - 26, y, x + 26, y),
                flat(ink, 3));
        }();
    else
        // The yin-yang chair is light with a dark top rail, so that it reads on dark panels as well as on the floor.
        rest = I.box(-0.3, 0.3, rv - 0.04, rv + 0.04, seat, seat + 150, has(name, "pipe") ? "#8d96a3" : c) +
               I.box(-0.3, 0.3, rv - 0.05, rv + 0.05, seat + 110, seat + 150, has(name, "mono") ? "#4a4358" : c);
    // Black lacquer catches the light along its edges, as the black table does.
    const bool black = has(name, "black");
    const std::string light = shade(c, 0.45);
    // The shine goes into rest rather than into the finished picture, so the front layer carries
    // it too. It lies on the plane rv - 0.05, the viewer's side of the top rail, which is slightly
    // thicker than the panel below it.
    if (black)
        rest += rim(I.front(-0.3, 0.3, rv - 0.05, seat, seat + 150), light) +
                poly({I.p(-0.16, rv - 0.05, seat + 24), I.p(-0.04, rv - 0.05, seat + 24),
                      I.p(0.1, rv - 0.05, seat + 126), I.p(-0.02, rv - 0.05, seat + 126)},
                     solid(light + "99"));
    // Leaves before the shadow, legs and seat are added; in a front layer they would cover
    // whatever is drawn between the two pictures.
    if (front_only) return rest;
    std::string s = floor_shadow(I, 0.34);
    if (has(name, "log")) return s + I.cylinder(0, 0, 0.26, 0, seat, c) + I.top_ellipse(0, 0, seat, 0.16, "none", 3);
    // In the front view the rest stands at v = 0.3, behind the seat, so it is painted before legs
    // and seat and they cover its foot. In the back view it stands at v = -0.3, nearer than the
    // seat, and is added at the very end instead.
    if (!back) s += rest;
    const std::string leg = has(name, "pipe") ? "#8d96a3" : shade(c, -0.3);
    for (auto [u, v] :
         std::vector<std::pair<double, double>>{{0.24, 0.24}, {-0.24, 0.24}, {0.24, -0.24}, {-0.24, -0.24}}) {
        s += I.box(u - 0.04, u + 0.04, v - 0.04, v + 0.04, 0, seat - 12, leg);
        if (!black) continue;
        auto [x0, y0] = I.p(u - 0.04, v - 0.04, 6);
        auto [x1, y1] = I.p(u - 0.04, v - 0.04, seat - 16);
        s += line(x0, y0, x1, y1, light, 6);
    }
    // The armchair body reaches from the floor to the seat and is wider than the legs, so it hides
    // them completely. The arms stand 40 pixels above the seat at both ends.
    if (has(name, "Xmas"))
        s += I.box(-0.42, 0.42, -0.34, 0.34, 0, seat, c) + I.box(-0.44, -0.32, -0.34, 0.34, seat, seat + 40, c) +
             I.box(0.32, 0.44, -0.34, 0.34, seat, seat + 40, c);
    else
        s += I.box(-0.3, 0.3, -0.3, 0.3, seat - 12, seat, c);
    if (black)
        s += rim(I.top(-0.3, 0.3, -0.3, 0.3, seat), light) +
             poly(I.top(-0.18, -0.06, -0.2, 0.2, seat), solid(light + "99"));
    if (has(name, "mono"))
        s += poly({I.p(-0.3, -0.3, seat), I.p(0, -0.3, seat), I.p(0, 0.3, seat), I.p(-0.3, 0.3, seat)},
                  flat("#4a4358", 4));
    if (back) s += rest;
    return s;
}

// The frame number chooses the state: 0 is idle, 1 is waiting, and from 2 on the stove is cooking,
// each further frame being one step of the steam. The stove body or camp fire is painted first and
// the pot last, because the pot stands on it.
std::string kitchen_svg(const std::string& name, const Frame& fr, int frame, bool back) {
    const Iso& I = fr.iso;
    const std::string body = has(name, "wood") ? "#c58a52" : has(name, "log") ? "#8a5a32" : "#c9d2de";
    std::string s = floor_shadow(I, 0.46);
    double top = 110;
    if (has(name, "log")) {
        // A camp fire with a pot on a stand.
        s += I.cylinder(-0.1, 0.1, 0.1, 0, 20, "#8a5a32") + I.cylinder(0.12, -0.05, 0.1, 0, 20, "#7a4a2a");
        auto [x, y] = I.p(0, 0, 20);
        const bool lit = frame >= 2;
        // The flame is a closed curve mirrored about x. Cooking raises its tip from 60 to 100
        // pixels and its upper control points from 40 to 70, and turns it from yellow to red, so
        // fire and pot change state at the same frame.
        s += path(fmt::format("M{0:.1f},{1:.1f} C{2:.1f},{3:.1f} {4:.1f},{5:.1f} {0:.1f},{6:.1f} C{7:.1f},{5:.1f} "
                              "{8:.1f},{3:.1f} {0:.1f},{1:.1f}Z",
                              x, y, x - 50, y - 10, x - 30, y - (lit ? 70 : 40), y - (lit ? 100 : 60), x + 30, x + 50),
                  flat(lit ? "#ef6555" : "#f5b843"));
        s += line(x - 90, y + 10, x - 60, y - 150, ink, 8) + line(x + 90, y + 10, x + 60, y - 150, ink, 8) +
             line(x - 66, y - 140, x + 66, y - 140, ink, 8);
        top = 150;
    } else {
        s += I.box(-0.45, 0.45, -0.45, 0.45, 0, top, body);
        // The oven door on the side the cook stands.
        const double v = back ? 0.45 : -0.45;
        // Seen from behind, the door would be on the far side at v = 0.45, which the body hides,
        // so nothing is drawn. In the front view the pane glows from frame 2 on, together with the
        // steam.
        if (!back) {
            auto a = I.p(-0.3, v, 20), b = I.p(0.3, v, 20), c = I.p(0.3, v, 80), d = I.p(-0.3, v, 80);
            s += poly({a, b, c, d}, flat(shade(body, -0.4), 4));
            const bool on = frame >= 2;
            s += poly({I.p(-0.22, v, 32), I.p(0.22, v, 32), I.p(0.22, v, 68), I.p(-0.22, v, 68)},
                      solid(on ? "#f5b84399" : "#2a214066"));
        }
        s += poly({I.p(-0.45, -0.45, top), I.p(0.45, -0.45, top), I.p(0.45, 0.45, top), I.p(-0.45, 0.45, top)},
                  flat(has(name, "wood") ? "#d9a56e" : "#3d3552", 5));
        s += I.top_ellipse(0.15, 0.15, top, 0.14, "#2a2140", 3) + I.top_ellipse(-0.18, -0.18, top, 0.1, "#2a2140", 3);
    }
    // The pot: idle empty, waiting with a lid and a shine, cooking with steam that moves frame by frame.
    const double pu = has(name, "log") ? 0 : 0.15, pz = has(name, "log") ? 150 : top;
    s += I.cylinder(pu, pu, 0.16, pz, pz + 60, frame == 0 ? "#9aa3b0" : "#e0594c");
    if (frame >= 1) s += I.top_ellipse(pu, pu, pz + 60, 0.16, shade("#e0594c", -0.2), 4);
    auto [px, py] = I.p(pu, pu, pz + 70);
    if (frame == 1) s += glyph::at("star", amber, px, py - 40, 44);
    if (frame >= 2) {
        // Each frame lifts the three wisps by 8 pixels. The sway changes sign with k + i, so
        // neighbouring wisps bend opposite ways and each one bends the other way in the next
        // frame, which makes the steam waver.
        const int k = frame - 2;
        for (int i = 0; i < 3; ++i) {
            const double x = px - 30 + i * 30, y = py - 10 - k * 8;
            const double sway = (k + i) % 2 ? 10 : -10;
            s += path(fmt::format("M{:.1f},{:.1f} c{:.1f},-20 {:.1f},-30 0,-60 c{:.1f},-20 {:.1f},-30 0,-50", x, y,
                                  sway, -sway, sway, -sway),
                      {"none", "#fff6e5", 7, 0.9});
        }
    }
    return s;
}

// The basin is the same in each frame and the state is laid over it: 0 is idle, 1 and 2 drip, 3
// and 4 wash, 5 shows the stack of dirty plates. Any other number draws the bare basin.
std::string sink_svg(const std::string& name, const Frame& fr, int frame) {
    const Iso& I = fr.iso;
    std::string s = floor_shadow(I, 0.46);
    const bool tub = has(name, "wood") || has(name, "log");
    const std::string body = has(name, "log") ? "#8a5a32" : has(name, "wood") ? "#c58a52" : "#c9d2de";
    // Log sinks count as tubs as well, so their height of 150 has to be set after the general
    // choice between 90 and 110.
    double top = tub ? 90 : 110;
    if (has(name, "log")) top = 150;
    if (tub) {
        s += I.cylinder(0, 0, 0.4, 0, top, body);
        s += I.top_ellipse(0, 0, top, 0.32, "#8ecdf5", 4);
        auto [x, y] = I.p(0, 0, top * 0.5);
        s += line(x - 150, y - 10, x + 150, y - 10, ink, 6) + line(x - 150, y + 10, x + 150, y + 10, ink, 4);
    } else {
        s += I.box(-0.45, 0.45, -0.45, 0.45, 0, top, body);
        s += poly({I.p(-0.32, -0.32, top), I.p(0.32, -0.32, top), I.p(0.32, 0.32, top), I.p(-0.32, 0.32, top)},
                  flat("#8ecdf5", 5));
        s += I.box(0.3, 0.4, 0.3, 0.4, top, top + 80, "#9aa3b0") +
             I.box(0.1, 0.4, 0.32, 0.38, top + 70, top + 82, "#9aa3b0");
    }
    auto [cx, cy] = I.p(0, 0, top);
    if (frame == 1 || frame == 2) {
        // Waiting: a drip falls from the tap.
        s += glyph::at("drop", "#8ecdf5", cx + (frame == 1 ? 10 : 0), cy - 30 + (frame == 2 ? 20 : 0), 26);
    }
    if (frame == 3 || frame == 4) {
        for (int i = 0; i < 6; ++i) {
            // Six steps of 1.05 radians come to nearly a full turn, so the bubbles spread evenly
            // round an ellipse of 70 by 25 pixels. Adding frame turns the ring by one radian
            // between frames 3 and 4. It also shifts the sizes, which go through radii 12, 18 and
            // 24, so the foam seems to churn.
            const double a = i * 1.05 + frame;
            s += circle(cx + 70 * std::cos(a), cy - 20 + 25 * std::sin(a) - (i % 3) * 12, 12 + (i + frame) % 3 * 6,
                        flat("#ffffffcc", 3));
        }
        s += ellipse(cx, cy - 8, 60, 20, flat("#f3efe6", 4));
    }
    // Four plates from the bottom up, each 16 pixels higher and 4 further right, with a brown
    // stain on each. The upper plates are painted later and so cover the ones below.
    if (frame == 5)
        for (int i = 0; i < 4; ++i)
            s += ellipse(cx - 10 + i * 4, cy - 10 - i * 16, 70, 24, flat(i % 2 ? "#f3efe6" : "#e4ddd0", 4)) +
                 ellipse(cx + 10 + i * 4, cy - 14 - i * 16, 14, 5, solid("#b48a50"));
    return s;
}

std::string tree_svg(const Frame& fr, int frame) {
    const Iso& I = fr.iso;
    auto [x, y] = I.p(0, 0, 0);
    std::string s = floor_shadow(I, 0.3) + I.box(-0.12, 0.12, -0.12, 0.12, 0, 60, "#b04a3a");
    s += rect(x - 16, y - 130, 32, 80, 4, flat("#8a5a32"));
    for (int i = 0; i < 4; ++i) {
        // Each tier starts 110 pixels above the last but is 180 high, so it overlaps the one below
        // by 70. Half widths run 200, 158, 116, 74. The last tip is 620 pixels above the cell
        // centre, and the tall picture that frame_for gives trees must leave room for it.
        const double w = 200 - i * 42, yb = y - 110 - i * 110;
        s += path(fmt::format("M{:.1f},{:.1f} L{:.1f},{:.1f} L{:.1f},{:.1f}Z", x - w, yb, x, yb - 180, x + w, yb),
                  flat(i % 2 ? "#3e9b5e" : "#35a86a"));
    }
    static const char* lights[] = {"#ef6555", "#f5b843", "#58a8ee", "#fff6e5"};
    for (int i = 0; i < 14; ++i) {
        // The multiples taken modulo 420 and 140 spread the lights without a random source. The
        // sideways spread shrinks with height so that they follow the cone: light 5 is 185 above
        // the lowest and 55 * (1 - 185 / 600), about 38 pixels, right of the trunk.
        const double ly = y - 140 - (i * 37) % 420, lx = x + ((i * 53) % 140 - 70) * (1 - (y - 140 - ly) / 600.0);
        // Just the colour index depends on frame, so the lights stay in place while their colours
        // move along. The cycle repeats after four frames.
        s += circle(lx, ly, 11, flat(lights[(i + frame) % 4], 3));
    }
    s += glyph::at("star", amber, x, y - 580, 90);
    return s;
}

std::string wall_piece_svg(const std::string& name) {
    // The back-right wall slopes down to the right at 1:2.
    std::string s;
    // An upright panel on that wall: x and y are its upper left corner, and its right edge lies w
    // / 2 lower. Pieces built with it run parallel to the wall's own edges.
    auto slant = [](double x, double y, double w, double h) {
        return std::vector<std::pair<double, double>>{{x, y}, {x + w, y + w / 2}, {x + w, y + w / 2 + h}, {x, y + h}};
    };
    if (has(name, "Shelf")) {
        // x0 and y0 are chosen so that the middle of the board's back edge lands at (128, top).
        // For a small shelf w = 130 gives x0 = 63 and y0 = 70.5, and half way along the slope adds
        // 32.5, which makes 103.
        const double w = has(name, "_S") ? 130 : 190, x0 = 128 - w / 2;
        const double top = has(name, "_S") ? 103 : 111;
        const double y0 = top - w / 4;
        s += poly({{x0, y0}, {x0 + w, y0 + w / 2}, {x0 + w - 40, y0 + w / 2 + 20}, {x0 - 40, y0 + 20}},
                  flat("#c58a52", 5));
        s += poly(
            {{x0 - 40, y0 + 20}, {x0 + w - 40, y0 + w / 2 + 20}, {x0 + w - 40, y0 + w / 2 + 34}, {x0 - 40, y0 + 34}},
            flat("#8a5a32", 5));
        s += poly(slant(x0 + 10, y0 + 30, 12, 40), flat("#8a5a32", 4)) +
             poly(slant(x0 + w - 30, y0 + w / 2 + 20, 12, 40), flat("#8a5a32", 4));
        return s;
    }
    if (has(name, "Painting")) {
        s += poly(slant(48, 50, 160, 130), flat("#c9a36a", 6)) + poly(slant(62, 64, 132, 102), flat("#fff6e5", 4));
        // Rei: a round robot face in the frame.
        s += ellipse(128, 152, 36, 40, flat("#9fb4d8", 4)) + circle(116, 146, 6, solid(ink)) +
             circle(140, 154, 6, solid(ink)) + line(128, 112, 128, 98, ink, 4) + circle(128, 96, 6, flat(coral, 3));
        return s;
    }
    // A name with neither word leaves s empty, so the caller gets a blank picture.
    return s;
}

// These pieces are drawn face on, without Iso. base is the height in the picture on which they
// stand, and everything is measured upwards from it. The name is tested from special to general:
// snow globe, doll, then "01", with the vase for all other names.
std::string decoration_svg(const std::string& name, double base) {
    const double x = 256, y = base;
    std::string s = ellipse(x, y, 110, 30, solid("#2a21402a"));
    if (has(name, "SnowGlobe")) {
        s += path(fmt::format("M{:.1f},{:.1f} L{:.1f},{:.1f} L{:.1f},{:.1f} L{:.1f},{:.1f}Z", x - 130, y, x - 110,
                              y - 70, x + 110, y - 70, x + 130, y),
                  flat("#8a5a32"));
        s += circle(x, y - 200, 150, flat("#d8efff", 7)) + ellipse(x, y - 90, 120, 30, flat("#fff6e5", 4));
        s += ellipse(x, y - 150, 44, 60, flat("#c9a36a", 5)) + circle(x - 14, y - 170, 7, solid(ink)) +
             circle(x + 14, y - 170, 7, solid(ink)) + ellipse(x, y - 142, 8, 12, solid(ink));
        for (int i = 0; i < 10; ++i)
            s += circle(x - 110 + (i * 47) % 220, y - 300 + (i * 71) % 180, 8, flat("#ffffff", 2));
        s += path(fmt::format("M{:.1f},{:.1f} A110,110 0 0 1 {:.1f},{:.1f}", x - 100, y - 250, x - 20, y - 330),
                  {"none", "#ffffffcc", 14, 1});
        return s;
    }
    if (has(name, "Doll")) {
        const bool dera = has(name, "Dera");
        const std::string hair = dera ? "#7a2030" : "#5a5a66", cloth = dera ? "#5e1216" : "#3a3a44";
        // One scale for the whole doll. As sizes and heights above the base are both multiplied by
        // it, the small doll stays on the ground: at 0.6 the head has radius 66 and its centre is
        // 156 above the base, against 110 and 260.
        const double h = dera ? 1.0 : 0.6;
        s += rect(x - 70 * h, y - 180 * h, 140 * h, 180 * h, 40 * h, flat(cloth));
        s += circle(x, y - 260 * h, 110 * h, flat("#ffe3cf")) +
             path(fmt::format("M{0:.1f},{1:.1f} C{0:.1f},{2:.1f} {3:.1f},{2:.1f} {3:.1f},{1:.1f} L{4:.1f},{5:.1f} "
                              "L{6:.1f},{5:.1f}Z",
                              x - 114 * h, y - 240 * h, y - 400 * h, x + 114 * h, x + 60 * h, y - 300 * h, x - 60 * h),
                  flat(hair));
        s +=
            circle(x - 38 * h, y - 240 * h, 12 * h, solid(ink)) + circle(x + 38 * h, y - 240 * h, 12 * h, solid(ink)) +
            path(fmt::format("M{:.1f},{:.1f} q{:.1f},{:.1f} {:.1f},0", x - 16 * h, y - 200 * h, 16 * h, 12 * h, 32 * h),
                 {"none", ink, 4, 1});
        s += ellipse(x - 60 * h, y - 212 * h, 16 * h, 9 * h, solid("#f59aa066")) +
             ellipse(x + 60 * h, y - 212 * h, 16 * h, 9 * h, solid("#f59aa066"));
        return s;
    }
    // The test decorations: a vase with a flower and a ball.
    if (has(name, "01"))
        return s + circle(x, y - 80, 80, flat(sky)) +
               path(fmt::format("M{:.1f},{:.1f} A80,80 0 0 1 {:.1f},{:.1f}", x - 80, y - 80, x + 80, y - 80),
                    {"none", "#fff6e5", 10, 1});
    s += path(fmt::format("M{:.1f},{:.1f} C{:.1f},{:.1f} {:.1f},{:.1f} {:.1f},{:.1f} L{:.1f},{:.1f} C{:.1f},{:.1f} "
                          "{:.1f},{:.1f} {:.1f},{:.1f}Z",
                          x - 50, y, x - 100, y - 80, x - 40, y - 140, x - 30, y - 180, x + 30, y - 180, x + 40,
                          y - 140, x + 100, y - 80, x + 50, y),
              flat(jade));
    s += line(x, y - 180, x, y - 300, "#3e9b5e", 8) + glyph::at("star", coral, x, y - 320, 80);
    return s;
}

std::string showcase_svg(const Frame& fr, bool front_only) {
    const Iso& I = fr.iso;
    // The case rises 60 pixels above the surface height from the catalogue. The glass starts at
    // 40, on top of the wooden base.
    const double top = fr.top + 60;
    std::string glass =
        poly({I.p(-0.45, -0.45, 40), I.p(0.45, -0.45, 40), I.p(0.45, -0.45, top), I.p(-0.45, -0.45, top)},
             {"#cfeaff55", ink, 5, 1}) +
        poly({I.p(-0.45, -0.45, 40), I.p(-0.45, 0.45, 40), I.p(-0.45, 0.45, top), I.p(-0.45, -0.45, top)},
             {"#cfeaff44", ink, 5, 1}) +
        line(I.p(-0.3, -0.45, top - 30).first, I.p(-0.3, -0.45, top - 30).second, I.p(-0.1, -0.45, 80).first,
             I.p(-0.1, -0.45, 80).second, "#ffffffaa", 8);
    // The two near panes exist just in this front layer. The full picture has the base, the two
    // far walls and the roof but no glass, so goods can be drawn between the two pictures and
    // appear behind the panes.
    if (front_only) return glass;
    std::string s = floor_shadow(I, 0.48) + I.box(-0.45, 0.45, -0.45, 0.45, 0, 40, "#8a5a32");
    s += poly({I.p(0.45, -0.45, 40), I.p(0.45, 0.45, 40), I.p(0.45, 0.45, top), I.p(0.45, -0.45, top)},
              flat("#e8e0d0", 5));
    s += poly({I.p(-0.45, 0.45, 40), I.p(0.45, 0.45, 40), I.p(0.45, 0.45, top), I.p(-0.45, 0.45, top)},
              flat("#f3efe6", 5));
    s += I.box(-0.47, 0.47, -0.47, 0.47, top, top + 16, "#8a5a32");
    return s;
}

// A serving counter: a panelled wooden body under an overhanging top, with a jade band beneath the top.
std::string counter_svg(const std::string& name, const Frame& fr) {
    const Iso& I = fr.iso;
    const bool log = has(name, "log"), wood = has(name, "wood");
    const std::string body = log ? "#9a6a3e" : wood ? "#b07a46" : "#a8744a";
    const std::string top = log || wood ? shade(body, 0.3) : "#f3efe6";
    // The parts hang from the top downwards: board t to t - 16, band to t - 30, body below, each
    // one wider than the part under it (0.44, 0.46, 0.49). The panels end at t - 50 and begin at
    // 18, so t has to be greater than 68 for them to keep their shape.
    const double t = fr.top;
    std::string s = floor_shadow(I, 0.46) + I.box(-0.44, 0.44, -0.44, 0.44, 0, t - 30, body);
    for (int i = 0; i < 2; ++i) {
        // Two panels per visible side, from -0.38 to -0.04 and from 0.04 to 0.38, which leaves
        // 0.06 to each edge of the body and 0.08 between them. They are shaded a little lighter
        // than the box face they lie on, so the right and left sides keep their different light.
        const double a = -0.38 + i * 0.42, b = a + 0.34;
        s += poly({I.p(a, -0.44, 18), I.p(b, -0.44, 18), I.p(b, -0.44, t - 50), I.p(a, -0.44, t - 50)},
                  {shade(body, -0.08), shade(body, -0.5), 4, 1});
        s += poly({I.p(-0.44, a, 18), I.p(-0.44, b, 18), I.p(-0.44, b, t - 50), I.p(-0.44, a, t - 50)},
                  {shade(body, -0.24), shade(body, -0.6), 4, 1});
    }
    s += I.box(-0.46, 0.46, -0.46, 0.46, t - 30, t - 16, log ? "#4caf6e" : jade);
    s += I.box(-0.49, 0.49, -0.49, 0.49, t - 16, t, top);
    return s;
}

std::string pedestal_svg(const std::string& name, const Frame& fr) {
    const Iso& I = fr.iso;
    const double t = fr.top;
    std::string s = floor_shadow(I, 0.4);
    // "00" in the name gives a round column with a ring on top; other names get a square block
    // with a wider slab in its top 10 pixels.
    if (has(name, "00"))
        return s + I.cylinder(0, 0, 0.36, 0, t, "#e4ddd0") + I.top_ellipse(0, 0, t, 0.28, "#f3efe6", 3);
    return s + I.box(-0.36, 0.36, -0.36, 0.36, 0, t, "#e4ddd0") + I.box(-0.4, 0.4, -0.4, 0.4, t - 10, t, "#f3efe6");
}

std::string test_svg(const Frame& fr, int frame) {
    const Iso& I = fr.iso;
    static const char* cs[] = {"#ef6555", "#58a8ee", "#35b597"};
    // Each frame makes the block 20 pixels higher and changes its colour, so a running animation
    // is easy to see. Frame 0 is 120 high and red, frame 1 is 140 and blue.
    return floor_shadow(I) + I.box(-0.35, 0.35, -0.35, 0.35, 0, 120 + frame * 20, cs[frame % 3]);
}

// The category is tested first and the name second, so a word such as "Tree" counts just for
// pieces outside the listed categories. A name that nothing recognises ends as the coloured block
// of test_svg. Wall pieces and decorations return early, because they have fixed picture sizes and
// do not use Iso.
std::string furniture_svg(const ITEM_DATA::Furniture_knd_dat_t& f, int frame, int dire) {
    const Frame fr = frame_for(f);
    const std::string& n = f.file_name;
    // dire is 0 for the front view, 1 for the back view, and 2 and 3 for their front layers.
    // Chairs and showcases are the kinds that act on front_only; another kind asked for dire 2 or
    // 3 is drawn whole.
    const bool back = dire == 1 || dire == 3, front_only = dire >= 2;
    std::string s;
    using C = ITEM_DATA::FURNITURE_CATEGORY;
    if (f.F_category == C::WALL_FURNITURE) return doc(256, 256, wall_piece_svg(n));
    if (f.F_category == C::DECORATION) {
        const double cy = f.correct_XY.at(CAFE_DATA::DIRECTION::RIGHT).y;
        return doc(512, 512, decoration_svg(n, 256 + 100 * cy));
    }
    if (f.F_category == C::TABLE)
        s = table_svg(n, fr, back);
    else if (f.F_category == C::CHAIR)
        s = chair_svg(n, fr, back, front_only);
    else if (f.F_category == C::KITCHEN)
        s = kitchen_svg(n, fr, frame, back);
    else if (f.F_category == C::SINK)
        s = sink_svg(n, fr, frame);
    else if (f.F_category == C::CATERING)
        s = counter_svg(n, fr);
    else if (has(n, "Tree"))
        s = tree_svg(fr, frame);
    else if (has(n, "Showcase"))
        s = showcase_svg(fr, front_only);
    else if (has(n, "Pedestal"))
        s = pedestal_svg(n, fr);
    else
        s = test_svg(fr, frame);
    return doc(fr.w, fr.h, s);
}

// Must agree with the sizes that furniture_svg passes to doc. Both get the free-standing sizes
// from frame_for; the fixed 256 and 512 are written in both places and have to be changed
// together.
int furniture_size(const ITEM_DATA::Furniture_knd_dat_t& f, bool height) {
    using C = ITEM_DATA::FURNITURE_CATEGORY;
    if (f.F_category == C::WALL_FURNITURE) return 256;
    if (f.F_category == C::DECORATION) return 512;
    const Frame fr = frame_for(f);
    return height ? fr.h : fr.w;
}

// Floors: a 512 x 256 diamond with a pattern clipped to it.
std::string floor_svg(const std::string& name) {
    // The id "d" is what the group below refers to by url(#d). Thanks to the clip the patterns may
    // run over the edge, and the base can be a plain rectangle.
    const std::string clip = "<clipPath id=\"d\"><polygon points=\"256,0 512,128 256,256 0,128\"/></clipPath>";
    std::string base = "#d9a56e", lines;
    // Draws the n - 1 inner lines that cut the diamond into n strips, running up to the right. For
    // n = 2 that is a single line from (128, 192) to (384, 64), the midpoints of two opposite
    // edges. along_y does the same for lines running down to the right.
    auto along_x = [&](int n, const std::string& c, double w) {
        std::string s;
        for (int i = 1; i < n; ++i) {
            const double t = i / static_cast<double>(n);
            s += line(256 * t, 128 + 128 * t, 256 + 256 * t, 128 * t, c, w);
        }
        return s;
    };
    auto along_y = [&](int n, const std::string& c, double w) {
        std::string s;
        for (int i = 1; i < n; ++i) {
            const double t = i / static_cast<double>(n);
            s += line(256 * t, 128 - 128 * t, 256 + 256 * t, 256 - 128 * t, c, w);
        }
        return s;
    };
    // The first matching word decides, and its branch sets base and lines together. Where the two
    // are joined by a comma, base is assigned before lines, which the tile branch relies on when
    // it shades its grout from base.
    if (has(name, "ini_floor") || has(name, "wood_00"))
        base = "#e2b47c", lines = along_x(6, "#b98550", 3) + along_y(2, "#c99660", 2);
    else if (has(name, "wood_01"))
        base = "#9a6538", lines = along_x(6, "#6e4424", 3) + along_y(3, "#7d502c", 2);
    else if (has(name, "log")) {
        base = "#a87444";
        lines = along_x(5, "#6e4424", 6);
        for (int i = 0; i < 5; ++i)
            lines += ellipse(60 + i * 90, 128 + (i % 2 ? 30 : -30), 20, 10, {"none", "#6e4424", 3, 1});
    } else if (has(name, "soil")) {
        base = "#9c7a52";
        for (int i = 0; i < 40; ++i)
            lines +=
                ellipse((i * 97) % 512, (i * 53) % 256, 6 + i % 5, 3 + i % 3, solid(i % 2 ? "#836342" : "#b08c62"));
    } else if (has(name, "flat"))
        base = colour_word(name, "#f3efe6"), lines = "";
    else if (has(name, "tile"))
        base = colour_word(name, "#f3efe6"),
        lines = along_x(4, shade(base, -0.25), 3) + along_y(4, shade(base, -0.25), 3);
    else if (has(name, "mono") || has(name, "Xmas")) {
        const std::string a = has(name, "Xmas") ? "#d94a4a" : "#4a4358", b = "#f3efe6";
        base = b;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                if ((i + j) % 2) {
                    // Maps the unit square onto the diamond: P(0,0) is the left corner, P(1,0) the
                    // bottom, P(0,1) the top and P(1,1) the right. Square i = 1, j = 0 gets the
                    // corners (64,160), (128,192), (192,160) and (128,128).
                    auto P = [](double u, double v) {
                        return std::pair<double, double>{256 * u + 256 * v, 128 + 128 * u - 128 * v};
                    };
                    lines += poly({P(i / 4.0, j / 4.0), P((i + 1) / 4.0, j / 4.0), P((i + 1) / 4.0, (j + 1) / 4.0),
                                   P(i / 4.0, (j + 1) / 4.0)},
                                  solid(a));
                }
    } else if (has(name, "concrete")) {
        base = "#b7b4bd";
        // x and y use different salts. With the same salt both would come from one hash, and all
        // the specks would lie on a single slanted line.
        for (int i = 0; i < 30; ++i)
            lines += circle(scatter(i, 3, 512), scatter(i, 4, 256), 2 + i % 3, solid(i % 2 ? "#9d9aa5" : "#cfccd4"));
        lines += along_x(2, "#9d9aa5", 2) + along_y(2, "#9d9aa5", 2);
    } else if (has(name, "tatami")) {
        base = "#c9cf86";
        lines = along_x(2, "#5a7a3a", 10) + along_y(8, "#b4ba72", 2);
    } else if (has(name, "Square")) {
        base = "#8c6fe0";
        lines = along_x(3, "#6a50b8", 6) + along_y(3, "#6a50b8", 6);
    } else {
        // The remaining floors are told apart by the last character of their name, so the name
        // must not be empty here.
        base = name.back() == '0'   ? "#ef6555"
               : name.back() == '1' ? "#58a8ee"
               : name.back() == '2' ? "#35b597"
                                    : "#f5b843";
        lines = along_x(2, "#2a214055", 2) + along_y(2, "#2a214055", 2);
    }
    // A black floor is polished: pale grout or a pale seam and a streak of shine, where a light floor has dark seams.
    const bool black = has(name, "black");
    const std::string seam = black ? shade(base, 0.45) : shade(base, -0.3);
    if (black) {
        auto P = [](double u, double v) {
            return std::pair<double, double>{256 * u + 256 * v, 128 + 128 * u - 128 * v};
        };
        // For black floors lines is replaced, not extended, so the dark seams chosen above
        // disappear. Tiles get pale grout and one streak in each of the 16 tiles; other black
        // floors get two long streaks.
        if (has(name, "tile")) {
            lines = along_x(4, seam, 5) + along_y(4, seam, 5);
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j)
                    lines += poly({P((i + 0.2) / 4, (j + 0.55) / 4), P((i + 0.35) / 4, (j + 0.55) / 4),
                                   P((i + 0.35) / 4, (j + 0.85) / 4), P((i + 0.2) / 4, (j + 0.85) / 4)},
                                  solid(seam + "aa"));
        } else
            lines = poly({P(0.15, 0.56), P(0.8, 0.56), P(0.8, 0.68), P(0.15, 0.68)}, solid(seam + "aa")) +
                    poly({P(0.3, 0.74), P(0.7, 0.74), P(0.7, 0.79), P(0.3, 0.79)}, solid(seam + "aa"));
    }
    // The pattern goes inside the clipped group, but the edge line is added after it, so the clip
    // does not trim its stroke.
    std::string s = "<g clip-path=\"url(#d)\">" + rect(0, 0, 512, 256, 0, solid(base)) + lines + "</g>";
    s += poly({{256, 1}, {511, 128}, {256, 255}, {1, 128}}, {"none", seam, black ? 8.0 : 2.0, black ? 0.9 : 0.6});
    return doc(512, 256, s, clip);
}

// Walls: the 256 x 384 parallelogram of the back-right wall.
std::string wall_svg(const std::string& name) {
    const std::string clip = "<clipPath id=\"w\"><polygon points=\"0,0 256,128 256,384 0,256\"/></clipPath>";
    std::string base = "#f8e7c8", deco;
    // The line drops 128 over the width of 256, like the wall's edges, and y is its height at the
    // left side. Values from 0 to 256 lie on the wall; rows that begin outside that range are
    // clipped away, so the loops below can start above the wall and run past its foot.
    auto slant_line = [](double y, const std::string& c, double w) { return line(0, y, 256, y + 128, c, w, "butt"); };
    auto vertical = [](double x, const std::string& c, double w) { return line(x, 0, x, 400, c, w, "butt"); };
    const bool wainscot = has(name, "ini_wall") || has(name, "window");
    if (wainscot) {
        // Stripes at 16, 48, up to 240 leave 16 pixels at each side, so the spacing of 32 carries
        // on across two walls set side by side. The green panel comes afterwards and covers their
        // lower part.
        for (int x = 16; x < 256; x += 32) deco += vertical(x, "#ecd6ae", 6);
        deco += poly({{0, 180}, {256, 308}, {256, 384}, {0, 256}}, solid("#2f8f7a")) + slant_line(180, "#2a2140", 5);
        if (has(name, "window")) {
            deco += poly({{64, 58}, {192, 122}, {192, 250}, {64, 186}}, flat("#8a5a32", 7));
            deco += poly({{76, 78}, {180, 130}, {180, 236}, {76, 184}}, flat("#bfe6ff", 4)) +
                    line(128, 104, 128, 210, "#8a5a32", 7);
            deco += line(92, 150, 120, 110, "#ffffffcc", 8);
        }
    } else if (has(name, "wood_00") || has(name, "wood_01")) {
        base = has(name, "01") ? "#8a5a32" : "#d9a56e";
        for (int x = 32; x < 256; x += 32) deco += vertical(x, shade(base, -0.25), 4);
    } else if (has(name, "log")) {
        base = "#a87444";
        for (int y = -100; y < 400; y += 40) deco += slant_line(y, "#6e4424", 6) + slant_line(y + 8, "#c08a5a", 3);
    } else if (has(name, "bricks")) {
        base = "#c4664e";
        for (int r = 0; r < 16; ++r) {
            const double y = -100 + r * 28;
            deco += slant_line(y, "#f3e0cc", 4);
            // Odd rows start half a brick further right. Adding x / 2 makes the joints follow the
            // slope: in row 5, where y is 40, the joint at x = 72 runs from 76 to 104, one row
            // height of 28.
            for (int x = (r % 2) * 24; x < 256; x += 48)
                deco += line(x, y + x / 2.0, x, y + x / 2.0 + 28, "#f3e0cc", 4, "butt");
        }
    } else if (has(name, "ash")) {
        base = "#a9a5b3";
        for (int i = 0; i < 30; ++i)
            deco += circle(scatter(i, 5, 256), scatter(i, 6, 384), 3 + i % 4, solid(i % 2 ? "#98949f" : "#bcb8c4"));
        deco += poly({{0, 220}, {256, 348}, {256, 384}, {0, 256}}, solid("#7d7988"));
    } else if (has(name, "halloween")) {
        // Night-violet stripes, the pale ones light enough to show the wall on a dark panel.
        base = "#5a3f7a";
        // The loop includes both 0 and 256. The clip cuts those two stripes in half, and the
        // halves of neighbouring walls join into one full stripe of 14.
        for (int x = 0; x <= 256; x += 32) deco += vertical(x, "#9e7fd6", 14);
        for (int i = 0; i < 5; ++i) {
            // x / 2 is added so that the moons and pumpkins descend with the wall instead of
            // drifting up from it towards the right.
            const double x = 40 + (i * 53) % 180, y = 60 + i * 50 + x / 2;
            deco += i % 2 ? glyph::at("moon", "#f5d443", x, y, 40) : circle(x, y, 18, flat("#f08a2c", 4));
        }
        deco += poly({{0, 200}, {256, 328}, {256, 384}, {0, 256}}, solid("#3a2858")) + slant_line(200, "#f08a2c", 6);
    } else if (has(name, "Xmas")) {
        base = "#f3efe6";
        for (int x = 0; x < 256; x += 64)
            deco += poly({{double(x), 0}, {x + 32.0, 0}, {x + 32.0, 400}, {double(x), 400}}, solid("#d94a4a"));
        for (int i = 0; i < 5; ++i) deco += glyph::at("snowflake", "#ffffff", 32 + i * 48, 100 + i * 40, 30);
        deco += poly({{0, 200}, {256, 328}, {256, 384}, {0, 256}}, solid("#2f8f5a"));
    } else {
        base = has(name, "01") ? "#9fc3e8" : "#e8b0a8";
        deco = slant_line(128, "#2a214055", 3);
    }
    std::string s = "<g clip-path=\"url(#w)\">" + rect(0, 0, 256, 384, 0, solid(base)) + deco + "</g>";
    s += poly({{1, 1}, {255, 128}, {255, 383}, {1, 256}}, {"none", ink, 3, 0.8});
    return doc(256, 384, s, clip);
}

// Dishes: the plate's base point sits at the catalogue offset, the plate about 200 wide.
std::string dish_svg(const std::string& name, glm::vec2 off) {
    // The same rule as in frame_for: 100 pixels per unit, taken from the picture's middle, with y
    // turned over. An offset of (0.1, 0.5) puts the base point at (150, 210).
    const double x = 160 - 100 * off.x, y = 160 + 100 * off.y;
    std::string s =
        ellipse(x, y - 16, 100, 40, flat("#f3efe6", 6)) + ellipse(x, y - 20, 70, 26, {"none", "#d8d0c4", 4, 1});
    // Level at which the food rests, a little above the plate's middle. All the food shapes are
    // measured from it, so the food moves with the plate.
    const double fy = y - 30;
    auto has_n = [&](const char* k) { return name.find(k) != std::string::npos; };
    // The first match wins and case matters. "Cake" leads to the plain strawberry cake, while
    // "cake" passes that test and reaches the later branch with the wavy icing. A name with both
    // "Cake" and "Halloween" is drawn as cake, so a new special dish may need its test placed
    // higher up.
    if (has_n("ONIGIRI") || has_n("Onigiri"))
        s += path(fmt::format("M{0:.1f},{1:.1f} C{2:.1f},{1:.1f} {3:.1f},{4:.1f} {0:.1f},{5:.1f} C{6:.1f},{4:.1f} "
                              "{7:.1f},{1:.1f} {0:.1f},{1:.1f}Z",
                              x, fy, x + 64, x + 40, fy - 60, fy - 96, x - 40, x - 64),
                  flat("#ffffff")) +
             rect(x - 22, fy - 36, 44, 36, 4, flat("#2f4a3a", 4));
    else if (has_n("KAKIGOORI") || has_n("Kakigoori"))
        s += path(fmt::format("M{:.1f},{:.1f} L{:.1f},{:.1f} L{:.1f},{:.1f}Z", x - 44, fy - 40, x + 44, fy - 40, x, fy),
                  flat("#c9e8ff")) +
             path(fmt::format("M{0:.1f},{1:.1f} C{0:.1f},{2:.1f} {3:.1f},{2:.1f} {3:.1f},{1:.1f}Z", x - 56, fy - 40,
                              fy - 130, x + 56),
                  flat("#ef6555"));
    else if (has_n("TAKOYAKI") || has_n("Takoyaki"))
        for (int i = 0; i < 5; ++i) {
            // Three balls in the lower row and two in the upper one, 30 pixels higher. The lower
            // row is painted first, so the upper balls lie on it.
            const int column = i % 3, row = i / 3;
            s += circle(x - 44 + column * 44, fy - 18 - row * 30, 26, flat("#c98a4a", 5)) +
                 path(fmt::format("M{:.1f},{:.1f} l12,-6 l12,6", x - 56 + column * 44, fy - 24 - row * 30),
                      {"none", "#5a3a2a", 5, 1});
        }
    else if (has_n("CAKE") || has_n("Cake"))
        s += rect(x - 44, fy - 70, 88, 64, 8, flat("#fff0dc")) + rect(x - 44, fy - 46, 88, 10, 0, solid("#ef6555")) +
             circle(x, fy - 80, 14, flat("#e0473a", 4));
    else if (has_n("CURRY") || has_n("Curry"))
        s += ellipse(x, fy + 4, 70, 24, flat("#fff6e5", 4)) +
             path(fmt::format("M{:.1f},{:.1f} C{:.1f},{:.1f} {:.1f},{:.1f} {:.1f},{:.1f}Z", x - 10, fy - 10, x + 30,
                              fy - 40, x + 90, fy - 10, x + 60, fy + 10),
                  flat("#d08a2a", 4));
    else if (has_n("COFFEE") || has_n("Coffee") || has_n("TEA") || has_n("Tea"))
        s += glyph::at("cup", "#fff6e5", x, fy - 40, 100);
    else if (has_n("Plate")) {
    } else if (has_n("Halloween"))
        s += ellipse(x, fy - 34, 62, 46, flat("#f08a2c")) +
             path(fmt::format("M{0:.1f},{1:.1f} C{2:.1f},{3:.1f} {2:.1f},{4:.1f} {0:.1f},{5:.1f}", x, fy - 78, x - 24,
                              fy - 50, fy - 20, fy + 10),
                  {"none", "#c96a1a", 4, 1}) +
             rect(x - 6, fy - 96, 12, 20, 3, flat("#5a7a3a", 4)) +
             path(fmt::format("M{:.1f},{:.1f} l-14,-8 l4,16Z M{:.1f},{:.1f} l14,-8 l-4,16Z", x - 18, fy - 40, x + 18,
                              fy - 40),
                  flat(ink, 2));
    else if (has_n("Kagami"))
        s += ellipse(x, fy - 20, 60, 30, flat("#fffaf0")) + ellipse(x, fy - 52, 44, 24, flat("#fffaf0")) +
             circle(x, fy - 84, 18, flat("#f5a623", 4)) +
             path(fmt::format("M{:.1f},{:.1f} l12,-14 l6,14", x - 6, fy - 100), flat("#5cb87a", 3));
    else if (has_n("Hamburg"))
        s += ellipse(x, fy - 14, 58, 30, flat("#7a4a2a")) +
             path(fmt::format("M{:.1f},{:.1f} C{:.1f},{:.1f} {:.1f},{:.1f} {:.1f},{:.1f}", x - 40, fy - 24, x - 10,
                              fy - 40, x + 10, fy - 10, x + 40, fy - 26),
                  {"none", "#c23a2e", 9, 1}) +
             circle(x + 56, fy - 4, 14, flat("#5cb87a", 4)) + circle(x - 60, fy, 12, flat("#f08a2c", 4));
    else if (has_n("Morning_wa"))
        s += path(fmt::format("M{:.1f},{:.1f} C{:.1f},{:.1f} {:.1f},{:.1f} {:.1f},{:.1f}Z", x - 70, fy - 30, x - 70,
                              fy + 10, x - 10, fy + 10, x - 10, fy - 30),
                  flat("#fffaf0")) +
             ellipse(x - 40, fy - 30, 30, 10, flat("#ffffff", 4)) +
             path(fmt::format("M{:.1f},{:.1f} C{:.1f},{:.1f} {:.1f},{:.1f} {:.1f},{:.1f}Z", x + 10, fy - 30, x + 10,
                              fy + 10, x + 70, fy + 10, x + 70, fy - 30),
                  flat("#8a3a2a")) +
             ellipse(x + 40, fy - 30, 30, 10, flat("#c98a4a", 4)) + rect(x - 30, fy + 2, 60, 14, 4, flat("#ef7a5a", 3));
    else if (has_n("Morning_you"))
        s += rect(x - 62, fy - 66, 70, 64, 16, flat("#e8b06a")) + rect(x - 54, fy - 58, 54, 50, 10, solid("#fbe3b0")) +
             ellipse(x + 34, fy - 18, 40, 22, flat("#ffffff")) + circle(x + 34, fy - 22, 13, flat("#f5b843", 3));
    else if (has_n("ramen"))
        s += path(fmt::format("M{:.1f},{:.1f} C{:.1f},{:.1f} {:.1f},{:.1f} {:.1f},{:.1f}Z", x - 80, fy - 50, x - 70,
                              fy + 20, x + 70, fy + 20, x + 80, fy - 50),
                  flat("#c58a52")) +
             ellipse(x, fy - 50, 80, 22, flat("#e8b45a")) +
             path(fmt::format("M{:.1f},{:.1f} q10,-8 20,0 q10,8 20,0 q10,-8 20,0 q10,8 20,0", x - 40, fy - 50),
                  {"none", "#fff0b3", 5, 1}) +
             circle(x + 36, fy - 54, 12, flat("#ffffff", 3)) + line(x + 30, fy - 120, x - 10, fy - 40, "#8a5a32", 6) +
             line(x + 46, fy - 118, x + 6, fy - 40, "#8a5a32", 6);
    else if (has_n("cake") || has_n("Anniversary"))
        s += rect(x - 54, fy - 76, 108, 72, 10, flat("#fff0dc")) +
             path(fmt::format("M{:.1f},{:.1f} q13,14 27,0 q13,14 27,0 q13,14 27,0 q13,14 27,0", x - 54, fy - 70),
                  {"none", has_n("Anniversary") ? "#35b597" : "#e07ad8", 8, 1}) +
             (has_n("Anniversary")
                  ? text(x, fy - 18, "8", 44, amber, "middle", 6) + rect(x - 4, fy - 110, 8, 32, 3, flat(sky, 3)) +
                        glyph::at("flame", amber, x, fy - 118, 20)
                  : glyph::at("star", amber, x, fy - 90, 34));
    else if (has_n("bread"))
        s += path(fmt::format("M{:.1f},{:.1f} C{:.1f},{:.1f} {:.1f},{:.1f} {:.1f},{:.1f}Z", x - 76, fy - 6, x - 70,
                              fy - 100, x + 70, fy - 100, x + 76, fy - 6),
                  flat("#d9984a")) +
             path(fmt::format("M{:.1f},{:.1f} l16,-30 M{:.1f},{:.1f} l16,-34 M{:.1f},{:.1f} l16,-30", x - 40, fy - 20,
                              x - 8, fy - 24, x + 24, fy - 20),
                  {"none", "#a86a2a", 6, 1}) +
             glyph::at("star", amber, x + 50, fy - 80, 30);
    else if (has_n("parfait"))
        s += path(fmt::format("M{:.1f},{:.1f} L{:.1f},{:.1f} L{:.1f},{:.1f} L{:.1f},{:.1f}Z", x - 40, fy - 110, x + 40,
                              fy - 110, x + 20, fy - 20, x - 20, fy - 20),
                  flat("#e8f4ff")) +
             rect(x - 34, fy - 84, 68, 18, 0, solid("#e07ad8")) + rect(x - 30, fy - 60, 60, 16, 0, solid("#f5d443")) +
             circle(x, fy - 124, 26, flat("#fff6e5", 4)) + circle(x + 6, fy - 150, 10, flat("#e0473a", 3)) +
             rect(x - 14, fy - 22, 28, 18, 3, flat("#e8f4ff", 4));
    else if (has_n("Turkey"))
        s += ellipse(x, fy - 34, 70, 44, flat("#b8642a")) + ellipse(x - 20, fy - 50, 24, 14, solid("#d8884a")) +
             line(x + 50, fy - 60, x + 86, fy - 90, ink, 16) + line(x + 50, fy - 60, x + 86, fy - 90, "#fff6e5", 8) +
             glyph::at("flame", coral, x - 60, fy - 90, 36);
    else {
        // Dishes without a picture of their own get a mound whose colour comes from the hash of
        // the name, so a dish keeps its colour in each run. The modulus has to match the number of
        // entries in foods.
        const std::uint32_t h = name_hash(name);
        static const char* foods[] = {"#f5b843", "#ef6555", "#8bd05a", "#c98a4a", "#e07ad8", "#58a8ee"};
        const std::string c = foods[h % 6];
        s += path(fmt::format("M{0:.1f},{1:.1f} C{2:.1f},{1:.1f} {3:.1f},{4:.1f} {0:.1f},{5:.1f} C{6:.1f},{4:.1f} "
                              "{7:.1f},{1:.1f} {0:.1f},{1:.1f}Z",
                              x, fy + 6, x + 70, x + 50, fy - 50, fy - 70, x - 50, x - 70),
                  flat(c));
        s += circle(x - 14, fy - 30, 10, solid(shade(c, 0.5)));
    }
    return doc(320, 320, s);
}

// The bubble is the same for each kind, with its tail pointing down to (128, 236), and the sign is
// painted over it. An unknown kind gives an empty bubble.
std::string balloon_svg(const std::string& kind) {
    std::string s = path(
        "M128,236 L104,196 C40,196 16,160 16,112 C16,56 64,20 128,20 C192,20 240,56 240,112 C240,160 216,196 152,196Z",
        flat("#fff6e5", 8));
    if (kind == "excla")
        s += text(128, 160, "!", 130, coral, "middle", 0);
    else if (kind == "finish")
        s += glyph::at("star", amber, 128, 108, 120);
    else if (kind == "cross")
        s += line(88, 68, 168, 148, coral, 22) + line(168, 68, 88, 148, coral, 22);
    else if (kind == "check")
        s += path("M74,108 L112,146 L184,70", {"none", jade, 24, 1});
    return doc(256, 256, s);
}

}  // namespace

void add_cafe_pictures(std::vector<Asset>& out) {
    // Both catalogues are filled before the loops below, which read their records and addresses.
    ITEM_DATA::Ini_ITEM_DATA();
    DISH_DATA::Ini_Dish_knd_dat();
    for (auto knd : base::enum_values<ITEM_DATA::FURNITURE_KND>()) {
        const auto f = ITEM_DATA::Out_Furniture_knd_dat(knd);
        if (!f || knd == ITEM_DATA::FURNITURE_KND::None) continue;
        // Each frame gives between one and four pictures. The front view is always made, the
        // others as the record's flags say; a kind with img_cnt 3, FB_flag and both front flags
        // set yields 12.
        for (int frame = 0; frame < f->img_cnt; ++frame)
            for (int dire = 0; dire < 4; ++dire) {
                const bool wanted = dire == 0 || (dire == 1 && f->FB_flag) || (dire == 2 && f->front_flag_F) ||
                                    (dire == 3 && f->front_flag_B);
                if (!wanted) continue;
                const std::string address = ITEM_DATA::furniture_picture_address(knd, frame, dire);
                // The size passed here and the size inside the drawing are worked out separately,
                // by furniture_size and furniture_svg, and have to match.
                out.push_back(picture(address, furniture_size(*f, false), furniture_size(*f, true),
                                      furniture_svg(*f, frame, dire)));
            }
    }
    for (auto knd : base::enum_values<ITEM_DATA::FLOOR_KND>()) {
        const auto f = ITEM_DATA::Out_Floor_knd_dat(knd);
        if (!f || knd == ITEM_DATA::FLOOR_KND::None) continue;
        // A floor kind can have several addresses; each of them receives the same picture.
        for (const auto& a : ITEM_DATA::floor_picture_addresses(knd))
            out.push_back(picture(a, 512, 256, floor_svg(f->file_name)));
    }
    for (auto knd : base::enum_values<ITEM_DATA::WALL_KND>()) {
        const auto w = ITEM_DATA::Out_Wall_knd_dat(knd);
        if (!w || knd == ITEM_DATA::WALL_KND::None) continue;
        out.push_back(picture(ITEM_DATA::wall_picture_address(knd), 256, 384, wall_svg(w->file_name)));
    }
    for (auto d : DISH_DATA::DISH_KND_ALL()) {
        if (d == DISH_DATA::DISH_KND::None) continue;
        const auto rec = DISH_DATA::Out_Dish_knd_dat(d);
        // Dishes take their offset from the BACK entry, unlike furniture, which is placed by its
        // RIGHT entry.
        const glm::vec2 off = rec->correct_XY.at(CAFE_DATA::DIRECTION::BACK);
        out.push_back(picture(DISH_DATA::dish_picture_address(d), 320, 320, dish_svg(rec->file_name, off)));
    }
    // These words are both the end of the file name and the key that balloon_svg compares, so a
    // new balloon needs its word here and a branch there.
    for (const char* b : {"excla", "finish", "cross", "check"})
        out.push_back(picture(std::string("Img/Cafe/UI/Balloon_") + b + ".png", 256, 256, balloon_svg(b)));
    out.push_back(picture(
        "Img/Cafe/UI/WorkerUP.png", 256, 256,
        doc(256, 256, glyph::at("arrow_up", jade, 128, 118, 180) + text(128, 236, "UP", 64, amber, "middle", 10))));
}

}  // namespace bake
