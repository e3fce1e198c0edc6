// Every character model reads on what the game stands it on: the panels of the cards and cells, the icon wells, and
// the dark upper halves of the cave and the castle behind the battle board. Each model's parts are put together from
// its baked sheet as its default pose, brought down to about the size the game draws a figure at, and laid over each
// of those backdrops.
//
// The measure is the contrast ratio of relative luminances, (L1 + 0.05) / (L2 + 0.05), with 3 : 1 as the least that
// lets a shape be made out against what lies next to it (the ratio asked of the parts of a picture one has to see to
// understand it). The ink outline every figure wears is dark by design and vanishes on a dark panel, so what draws the
// shape there is the colour just inside it: a good part of a figure's rim must reach that contrast, and so must a
// share of its body. A dark creature may stay dark inside; its edge may not.
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "art/model_picture.h"
#include "source_tree.h"

namespace {

using namespace model_picture;
using test_support::read_whole;
using test_support::source_dir;

struct Reading {
    double rim = 0;   // share of the silhouette's edge with a pixel of enough contrast just inside it
    double body = 0;  // share of the silhouette's area with enough contrast
};

constexpr double kLeast = 3.0;  // contrast ratio
constexpr int kReach = 4;       // pixels inside the edge, at the drawn size, where the rim must show: past the ink line
// A third of the edge and a fifth of the area. Every figure that reads at a glance in the shots, the witch in her
// dark-blue robe or a fairy in monochrome among them, keeps at least 0.4 and 0.35; the ink creatures with their
// ink-dark bodies had none of their edge.
constexpr double kRim = 1.0 / 3, kBody = 0.2;

Reading read_on(const Canvas& c, const Rgb& back) {
    const double lb = luminance(back);
    std::vector<char> in(static_cast<std::size_t>(c.w) * c.h, 0), lit(in.size(), 0);
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            const double* p = c.at(x, y);
            const std::size_t i = static_cast<std::size_t>(y) * c.w + x;
            in[i] = p[3] >= 0.5;
            const Rgb over{p[0] + back.r * (1 - p[3]), p[1] + back.g * (1 - p[3]), p[2] + back.b * (1 - p[3])};
            lit[i] = in[i] && contrast(luminance(over), lb) >= kLeast;
        }
    auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < c.w && y < c.h && in[y * c.w + x]; };
    int area = 0, lit_area = 0, edge = 0, lit_edge = 0;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            if (!inside(x, y)) continue;
            ++area, lit_area += lit[y * c.w + x];
            if (inside(x - 1, y) && inside(x + 1, y) && inside(x, y - 1) && inside(x, y + 1)) continue;
            ++edge;
            bool seen = false;
            for (int j = -kReach; j <= kReach && !seen; ++j)
                for (int i = -kReach; i <= kReach && !seen; ++i)
                    seen = i * i + j * j <= kReach * kReach && inside(x + i, y + j) && lit[(y + j) * c.w + x + i];
            lit_edge += seen;
        }
    return {edge ? static_cast<double>(lit_edge) / edge : 0, area ? static_cast<double>(lit_area) / area : 0};
}

// The mean colour of a picture's upper half, where the figures' heads rise over the background.
Rgb upper_half(const std::string& path) {
    GError* error = nullptr;
    GdkPixbuf* pb = gdk_pixbuf_new_from_file(path.c_str(), &error);
    if (!pb) return hex(0x000000);
    const int w = gdk_pixbuf_get_width(pb), h = gdk_pixbuf_get_height(pb), n = gdk_pixbuf_get_n_channels(pb);
    const int stride = gdk_pixbuf_get_rowstride(pb);
    const guchar* px = gdk_pixbuf_get_pixels(pb);
    Rgb sum;
    for (int y = 0; y < h / 2; ++y)
        for (int x = 0; x < w; ++x) {
            const guchar* p = px + static_cast<std::ptrdiff_t>(y) * stride + static_cast<std::ptrdiff_t>(x) * n;
            sum.r += p[0], sum.g += p[1], sum.b += p[2];
        }
    g_object_unref(pb);
    const double k = 255.0 * w * (h / 2);
    return {sum.r / k, sum.g / k, sum.b / k};
}

TEST(FigureContrast, EveryModelReadsOnTheDarkPanelsAndBackgrounds) {
    const std::string dir = source_dir() + "/build/pack";
    const std::string text = read_whole(dir + "/catalogue.json");
    if (text.empty()) GTEST_SKIP() << "no baked pack (VIRELLE_BAKE off)";
    const auto catalogue = nlohmann::json::parse(text);
    const std::vector<std::pair<std::string, Rgb>> backdrops = {
        {"panel", hex(0x352c55)},
        {"well", hex(0x211a38)},
        {"cave", upper_half(dir + "/Img/Battle/3D_book/QZ_01/QZ_01.fbx")},
        {"castle", upper_half(dir + "/Img/Battle/3D_book/QZ_06/QZ_06.fbx")},
    };
    int models = 0;
    std::vector<std::string> lost;
    for (const auto& [address, entry] : catalogue["assets"].items()) {
        if (!address.ends_with(".prefab") || address.find("/CHAR/") == std::string::npos) continue;
        ++models;
        const auto model = nlohmann::json::parse(read_whole(dir + "/" + address));
        const Canvas whole = compose(model);
        ASSERT_GT(whole.w, 0) << address;
        // The board, the cards and the café draw a figure at about a third of its sheet size.
        const Canvas drawn = shrink(whole, 3);
        for (const auto& [where, colour] : backdrops) {
            const Reading r = read_on(drawn, colour);
            if (r.rim < kRim || r.body < kBody)
                lost.push_back(fmt::format("{} on the {} (rim {:.2f}, body {:.2f})", address, where, r.rim, r.body));
        }
    }
    EXPECT_GT(models, 50);
    EXPECT_TRUE(lost.empty()) << lost.size() << " figures sink:\n" << fmt::format("{}", fmt::join(lost, "\n"));
}

}  // namespace
