// Every café figure seen from behind is that figure turned round: at the size the café draws it, its rear view has
// the front's outline, its head, body, arms and legs show where the front shows them, and no one flat colour lies
// over it (a head that is one disc of hair, long hair or a hat that covers the back like a board).
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <set>

#include "art/model_picture.h"
#include "source_tree.h"

namespace {

using namespace model_picture;
using test_support::read_whole;
using test_support::source_dir;

// The parts that draw a piece of the figure in either view.
const std::map<std::string, std::set<std::string>> kPieces = {
    {"head", {"head", "head_back"}},
    {"body", {"body", "body_back"}},
    {"arms", {"arm_L", "arm_R"}},
    {"legs", {"leg_L", "leg_R"}},
};

struct Look {
    std::map<std::string, int> area;     // pixels of each piece
    std::map<std::string, double> flat;  // share of a piece in its commonest colour
    double flat_all = 0;                 // the same over the whole figure
    std::vector<char> in;                // the silhouette
};

// Colours closer than this per channel count as one.
int bin(const double* p) {
    auto q = [&](int k) { return static_cast<int>(std::lround(p[k] / p[3] * 255.0)) / 12; };
    return (q(0) * 32 + q(1)) * 32 + q(2);
}

Look look_at(const Canvas& c, const nlohmann::json& model) {
    Look l;
    l.in.assign(static_cast<std::size_t>(c.w) * c.h, 0);
    std::map<std::string, std::map<int, int>> colours;
    std::map<int, int> all;
    int total = 0;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            const double* p = c.at(x, y);
            if (p[3] < 0.5) continue;
            l.in[static_cast<std::size_t>(y) * c.w + x] = 1;
            const int owner = c.owner_at(x, y);
            ++total, ++all[bin(p)];
            if (owner < 0) continue;
            const auto name = model["parts"][static_cast<std::size_t>(owner)]["name"].get<std::string>();
            for (const auto& [piece, names] : kPieces)
                if (names.count(name)) ++l.area[piece], ++colours[piece][bin(p)];
        }
    auto commonest = [](const std::map<int, int>& m, int n) {
        int most = 0;
        for (const auto& [k, v] : m) most = std::max(most, v);
        return n ? static_cast<double>(most) / n : 0.0;
    };
    for (const auto& [piece, m] : colours) l.flat[piece] = commonest(m, l.area[piece]);
    l.flat_all = commonest(all, total);
    return l;
}

// The rear view's outline against the front's turned round: the share of the two silhouettes that they have in common.
double common_outline(const Canvas& front, const Look& f, const Canvas& rear, const Look& r) {
    int both = 0, either = 0;
    for (int y = 0; y < std::min(front.h, rear.h); ++y)
        for (int x = 0; x < std::min(front.w, rear.w); ++x) {
            const bool a = f.in[static_cast<std::size_t>(y) * front.w + (front.w - 1 - x)];
            const bool b = r.in[static_cast<std::size_t>(y) * rear.w + x];
            both += a && b, either += a || b;
        }
    return either ? static_cast<double>(both) / either : 0;
}

// The least share of the front's silhouette the rear keeps, of each piece's front area the rear shows, and the most
// that the rear's commonest colour may cover beyond the front's. The disc heads, hair over the back and arms hidden
// under it came to 0.04 to 0.3 of a piece, heads 0.83 to 0.88 in one colour, whole figures 0.26 to 0.40 more in one
// colour than their front.
constexpr double kOutline = 0.85, kPiece = 0.6, kFlatPiece = 0.7, kFlatMore = 0.15;

TEST(BackView, EveryCafeFigureSeenFromBehindIsItsFigureTurnedRound) {
    const std::string dir = source_dir() + "/build/pack";
    const std::string text = read_whole(dir + "/catalogue.json");
    if (text.empty()) GTEST_SKIP() << "no baked pack (VIRELLE_BAKE off)";
    const auto catalogue = nlohmann::json::parse(text);
    int models = 0;
    std::vector<std::string> wrong;
    for (const auto& [address, entry] : catalogue["assets"].items()) {
        if (!address.starts_with("Img/Cafe/CHAR/") || !address.ends_with(".prefab")) continue;
        ++models;
        const auto model = nlohmann::json::parse(read_whole(dir + "/" + address));
        // The face and the front of the clothes stay in front.
        for (const auto& p : model["parts"]) {
            const auto name = p["name"].get<std::string>();
            if ((name == "head" || name == "body") && p.value("back_order", p["order"].get<int>()) >= 0)
                wrong.push_back(fmt::format("{}: the rear view draws the front's {}", address, name));
        }
        // The café draws a figure at about a third of its sheet size.
        const Canvas front = shrink(compose(model, View::Front), 3), rear = shrink(compose(model, View::Rear), 3);
        ASSERT_GT(front.w, 0) << address;
        const Look f = look_at(front, model), r = look_at(rear, model);
        const double outline = common_outline(front, f, rear, r);
        if (outline < kOutline) wrong.push_back(fmt::format("{}: outline {:.2f} of the front's", address, outline));
        if (r.flat_all > f.flat_all + kFlatMore)
            wrong.push_back(
                fmt::format("{}: {:.2f} of it in one colour (front {:.2f})", address, r.flat_all, f.flat_all));
        for (const auto& [piece, names] : kPieces) {
            const int fa = f.area.count(piece) ? f.area.at(piece) : 0;
            if (fa == 0) continue;
            const int ra = r.area.count(piece) ? r.area.at(piece) : 0;
            if (ra < kPiece * fa) wrong.push_back(fmt::format("{}: {} shows {} of {} pixels", address, piece, ra, fa));
            const double rf = r.flat.count(piece) ? r.flat.at(piece) : 0;
            if (rf > std::max(kFlatPiece, f.flat.at(piece) + 0.1))
                wrong.push_back(
                    fmt::format("{}: {} {:.2f} in one colour (front {:.2f})", address, piece, rf, f.flat.at(piece)));
        }
    }
    EXPECT_GE(models, 17);
    EXPECT_TRUE(wrong.empty()) << fmt::format("{}", fmt::join(wrong, "\n"));
}

}  // namespace
