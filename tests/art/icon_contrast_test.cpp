// The goods' pictures as the lists show them on their dark panels (the shop, the layout editor, the item list, the
// post box, the login bonus and the gacha's prize cards): furniture, floors, walls, dishes, item icons and spell chips.
// Each one's outline can be traced and its body seen against every panel colour that stands behind a list's cells.
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <set>
#include <string>
#include <vector>

#include "base/enum.h"
#include "catalog/items/dish_catalog.h"
#include "catalog/items/item_asset_addresses.h"
#include "catalog/items/item_catalog.h"
#include "catalog/spells/asset_addresses.h"
#include "catalog/spells/effect_catalog.h"
#include "source_tree.h"

namespace {

struct Rgb {
    double r, g, b;
};

double linear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
Rgb rgb(unsigned hex) {
    return {((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0};
}

struct Lab {
    double l, a, b;
};
Lab lab(Rgb c) {
    const double r = linear(c.r), g = linear(c.g), b = linear(c.b);
    auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    const double x = f((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047), y = f(0.2126 * r + 0.7152 * g + 0.0722 * b),
                 z = f((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
    return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
}

// The CIEDE2000 colour difference.
double difference(Lab p, Lab q) {
    constexpr double deg = M_PI / 180;
    const double c7 = std::pow((std::hypot(p.a, p.b) + std::hypot(q.a, q.b)) / 2, 7);
    const double g = 0.5 * (1 - std::sqrt(c7 / (c7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * p.a, a2 = (1 + g) * q.a;
    const double c1 = std::hypot(a1, p.b), c2 = std::hypot(a2, q.b);
    auto hue = [](double b, double a) { return a == 0 && b == 0 ? 0 : std::fmod(std::atan2(b, a) / deg + 360, 360); };
    const double h1 = hue(p.b, a1), h2 = hue(q.b, a2);
    double dh = c1 * c2 == 0 ? 0 : h2 - h1;
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
    const double dl = q.l - p.l, dc = c2 - c1, dhh = 2 * std::sqrt(c1 * c2) * std::sin(dh / 2 * deg);
    const double lm = (p.l + q.l) / 2, cm = (c1 + c2) / 2;
    double hm = h1 + h2;
    if (c1 * c2 != 0) hm = std::abs(h1 - h2) <= 180 ? hm / 2 : (hm < 360 ? (hm + 360) / 2 : (hm - 360) / 2);
    const double t = 1 - 0.17 * std::cos((hm - 30) * deg) + 0.24 * std::cos(2 * hm * deg) +
                     0.32 * std::cos((3 * hm + 6) * deg) - 0.20 * std::cos((4 * hm - 63) * deg);
    const double cm7 = std::pow(cm, 7);
    const double rt = -std::sin(2 * 30 * std::exp(-std::pow((hm - 275) / 25, 2)) * deg) * 2 *
                      std::sqrt(cm7 / (cm7 + std::pow(25.0, 7)));
    const double sl = 1 + 0.015 * (lm - 50) * (lm - 50) / std::sqrt(20 + (lm - 50) * (lm - 50));
    const double sc = 1 + 0.045 * cm, sh = 1 + 0.015 * cm * t;
    return std::sqrt(std::pow(dl / sl, 2) + std::pow(dc / sc, 2) + std::pow(dhh / sh, 2) + rt * dc / sc * dhh / sh);
}

// The colours behind a list's cells: the well of a shop row or an editor cell, the panel of a prize card, the
// lighter panel of an item, gift or login cell, and a chosen shop row (the well under its amber wash).
const std::pair<const char*, Rgb> panels[] = {{"well", rgb(0x211a38)},
                                              {"panel", rgb(0x352c55)},
                                              {"panel_light", rgb(0x433a66)},
                                              {"chosen shop row", rgb(0x3f3039)}};

// A picture brought down to about the size a list cell shows it (its long side near 96 pixels), as premultiplied
// colour and coverage.
struct Small {
    int w = 0, h = 0;
    std::vector<Rgb> colour;  // premultiplied
    std::vector<double> alpha;
};

Small shrink(const std::string& path) {
    GError* error = nullptr;
    GdkPixbuf* pb = gdk_pixbuf_new_from_file(path.c_str(), &error);
    if (!pb) return {};
    const int w = gdk_pixbuf_get_width(pb), h = gdk_pixbuf_get_height(pb), n = gdk_pixbuf_get_n_channels(pb);
    const int stride = gdk_pixbuf_get_rowstride(pb);
    const guchar* px = gdk_pixbuf_get_pixels(pb);
    const int k = static_cast<int>(std::ceil(std::max(w, h) / 96.0));
    Small s{w / k, h / k, {}, {}};
    s.colour.assign(static_cast<std::size_t>(s.w * s.h), {0, 0, 0});
    s.alpha.assign(static_cast<std::size_t>(s.w * s.h), 0);
    for (int y = 0; y < s.h * k; ++y)
        for (int x = 0; x < s.w * k; ++x) {
            const guchar* p = px + static_cast<std::ptrdiff_t>(y) * stride + static_cast<std::ptrdiff_t>(x) * n;
            const double a = n == 4 ? p[3] / 255.0 : 1.0;
            const auto i = static_cast<std::size_t>((y / k) * s.w + x / k);
            s.colour[i].r += a * p[0] / 255.0, s.colour[i].g += a * p[1] / 255.0, s.colour[i].b += a * p[2] / 255.0;
            s.alpha[i] += a;
        }
    for (std::size_t i = 0; i < s.alpha.size(); ++i) {
        s.colour[i].r /= k * k, s.colour[i].g /= k * k, s.colour[i].b /= k * k;
        s.alpha[i] /= k * k;
    }
    g_object_unref(pb);
    return s;
}

// A pixel stands out from the panel when their CIEDE2000 difference is 20 or more. Two broad patches part at a
// difference of a few units, but a list cell shows a picture's edges and details one to three pixels wide, where it
// takes several times that: the black table's top (8 to 14 over the panels) is barely seen, the dark red dress of a
// doll (about 25) and the brown and red furniture (30 and more) read at a glance. Hue counts as well as lightness, so
// a red chair on a violet panel stands out although their luminance is close.
constexpr double kDifference = 20.0;

struct Reading {
    double edge = 0;  // share of the outline along which a standing-out pixel lies within 3 pixels inside
    double body = 0;  // share of the silhouette that stands out
};

Reading read_over(const Small& s, Rgb bg) {
    const Lab behind = lab(bg);
    auto at = [&](int x, int y) { return static_cast<std::size_t>(y * s.w + x); };
    auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < s.w && y < s.h && s.alpha[at(x, y)] >= 0.5; };
    std::vector<char> stands(s.alpha.size(), 0);
    int area = 0, seen = 0;
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) {
            if (!inside(x, y)) continue;
            const Rgb p = s.colour[at(x, y)];
            const double a = s.alpha[at(x, y)];
            const Rgb over{p.r + (1 - a) * bg.r, p.g + (1 - a) * bg.g, p.b + (1 - a) * bg.b};
            stands[at(x, y)] = difference(lab(over), behind) >= kDifference;
            ++area;
            seen += stands[at(x, y)];
        }
    int rim = 0, traced = 0;
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) {
            if (!inside(x, y)) continue;
            if (inside(x - 1, y) && inside(x + 1, y) && inside(x, y - 1) && inside(x, y + 1)) continue;
            ++rim;
            bool any = false;
            for (int dy = -3; dy <= 3 && !any; ++dy)
                for (int dx = -3; dx <= 3 && !any; ++dx) any = inside(x + dx, y + dy) && stands[at(x + dx, y + dy)];
            traced += any;
        }
    return {rim ? static_cast<double>(traced) / rim : 0, area ? static_cast<double>(seen) / area : 0};
}

std::vector<std::pair<std::string, std::string>> listed_pictures() {
    std::vector<std::pair<std::string, std::string>> out;  // name, address
    ITEM_DATA::Ini_ITEM_DATA();
    DISH_DATA::Ini_Dish_knd_dat();
    for (auto k : base::enum_values<ITEM_DATA::ITEM_KND>())
        if (auto r = ITEM_DATA::Out_Item_knd_dat(k); r && k != ITEM_DATA::ITEM_KND::None)
            out.emplace_back(r->name, ITEM_DATA::item_icon_address(k));
    for (auto k : base::enum_values<ITEM_DATA::FURNITURE_KND>())
        if (auto r = ITEM_DATA::Out_Furniture_knd_dat(k); r && k != ITEM_DATA::FURNITURE_KND::None)
            out.emplace_back(r->name, ITEM_DATA::furniture_picture_address(k, 0, 0));
    for (auto k : base::enum_values<ITEM_DATA::FLOOR_KND>())
        if (auto r = ITEM_DATA::Out_Floor_knd_dat(k); r && k != ITEM_DATA::FLOOR_KND::None)
            out.emplace_back(r->name, ITEM_DATA::floor_picture_address(k, 0));
    for (auto k : base::enum_values<ITEM_DATA::WALL_KND>())
        if (auto r = ITEM_DATA::Out_Wall_knd_dat(k); r && k != ITEM_DATA::WALL_KND::None)
            out.emplace_back(r->name, ITEM_DATA::wall_picture_address(k));
    Effect_dat::fill_effect_catalog();
    for (const auto& a : Spell_State::asset_addresses())
        if (a.starts_with("Img/Item/Spell_Chip_")) out.emplace_back("spell chip", a);
    for (auto k : DISH_DATA::DISH_KND_ALL())
        if (auto r = DISH_DATA::Out_Dish_knd_dat(k); r && k != DISH_DATA::DISH_KND::None)
            out.emplace_back(r->name, DISH_DATA::dish_picture_address(k));
    return out;
}

// Measured at the size a list shows a picture (about 96 pixels), where the ink outline is a pixel or two wide and
// blends with the panel: a picture reads when a lit part runs along at least a third of its outline, so that its
// shape can be traced, and at least a sixth of it stands out, so that it does not show as a hole in the panel. A
// black piece meets this with the pale rims and shine an illustrator gives black lacquer.
TEST(GoodsPictures, StandOutOnTheDarkPanels) {
    const std::string dir = test_support::source_dir() + "/build/pack";
    if (!std::ifstream(dir + "/catalogue.json")) GTEST_SKIP() << "no baked pack (VIRELLE_BAKE off)";
    std::set<std::string> done;
    int measured = 0;
    for (const auto& [name, address] : listed_pictures()) {
        if (!done.insert(address).second) continue;
        const Small s = shrink(dir + "/" + address);
        ASSERT_GT(s.w, 0) << address;
        ++measured;
        for (const auto& [panel, bg] : panels) {
            const Reading r = read_over(s, bg);
            EXPECT_TRUE(r.edge >= 1.0 / 3 && r.body >= 1.0 / 6)
                << std::setprecision(2) << name << " (" << address << ") fades into the " << panel
                << ": outline traced " << r.edge << ", body seen " << r.body;
        }
    }
    EXPECT_GT(measured, 150);
}

}  // namespace
